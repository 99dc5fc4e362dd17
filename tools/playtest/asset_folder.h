// The folder a run reads the game's pictures, sounds and music from, and how
// many of them it lacks.
#pragma once
#include <string>

// --assets's folder, or the program's own when it is empty, as the game finds it.
std::string AssetFolder(const std::string& assetsDir);

struct GameFilesFound {
  // Missing, no file that opens, or a picture or sound that the engine's
  // reader refuses. A tune counts only when it does not open: the platform's
  // synthesiser reads it, and the headless run's plays nothing.
  int unreadable = 0;
  int total = 0;
};
GameFilesFound FindGameFiles(const std::string& folder);

// False, saying where and how the files are made, for a folder that holds none
// of them that opens: a run there would only show load errors.
bool CheckAssetFolder(const std::string& assetsDir, std::string& error);
