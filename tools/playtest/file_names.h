// How a command line's path names a file: one of the program's own
// descriptors, or a place on disk once its links are followed.
#pragma once
#include <string>

// The descriptor `path` names when it is one of the program's own
// (/dev/stdin, /dev/stdout, /dev/stderr, /dev/fd/N, /proc/self/fd/N, or a link
// to one of those); -1 otherwise. Such a path is used through the descriptor:
// opening it again would start a file anew that the shell opened to append.
int OwnDescriptor(const std::string& path);

// The absolute path `path` leads to, its folders and a chain of links in its
// last part followed, where the file at the end need not exist yet (a
// dangling link names the file it would make).
std::string ResolvedPath(const std::string& path);
