// The folder a run reads the game's pictures, sounds and music from, and how
// many of them it lacks.
#pragma once
#include <string>

// --assets's folder, or the program's own when it is empty, as the game finds it.
std::string AssetFolder(const std::string& assetsDir);

struct GameFilesFound {
  int unreadable = 0;  // missing, or no file that can be read
  int total = 0;
};
GameFilesFound FindGameFiles(const std::string& folder);

// False, saying where and how the files are made, for a folder that holds none
// of them: a run there would only show load errors.
bool CheckAssetFolder(const std::string& assetsDir, std::string& error);
