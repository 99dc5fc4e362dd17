/*
 * Reads the local date and time, free disk space and memory, the OS version and the desktop depth
 * through the platform layer, and checks at start-up whether a windowed run has enough colours.
 * GetDate and GetTimeOfDay each read the local time once and fill only the outputs that are not
 * null. CheckWindowDepth compares the desktop's bit depth with FullScreenDepth and, when the
 * desktop has fewer bits, warns and then either switches to full screen or shuts the program down.
 */
#include "engine/machine.h"

#include <cstring>
#include <string>

#include "engine/error_box.h"
#include "engine/files.h"
#include "engine/globals.h"
#include "engine/screen.h"
#include "engine/shutdown.h"
#include "platform/clock.h"
#include "platform/system.h"

namespace engSystem {

void GetDate(int* year, int* month, int* day, const char** weekday) {
  static const char* const kWeekdays[7] = {"日", "月", "火", "水", "木", "金", "土"};
  plat::SystemTime t = plat::GetLocalTime();
  if (year) *year = t.year;
  if (month) *month = t.month;
  if (day) *day = t.day;
  // The weekday name comes from a seven-entry table; the modulo keeps the index inside it.
  if (weekday) *weekday = kWeekdays[t.dayOfWeek % 7];
}

void GetTimeOfDay(int* hour, int* minute, int* second) {
  plat::SystemTime t = plat::GetLocalTime();
  if (hour) *hour = t.hour;
  if (minute) *minute = t.minute;
  if (second) *second = t.second;
}

// Drives have no letters here: every letter asks about the program's own file system.
std::uint64_t DiskFree(char) { return plat::DiskFreeBytes(ModuleDirectory(0)); }

std::uint64_t FreePhysicalMemory() { return plat::FreePhysicalMemoryBytes(); }

int WindowsVersion() {
  plat::OsVersion v = plat::GetOsVersion();
  // Versions are packed into one number per platform id: id 1 with major 4 gives 950 or 980 by
  // minor, id 2 with major 5 gives 2000, other id 2 versions give major * 1000 + minor * 10, so
  // 6.1 gives 6010.
  switch (v.platformId) {
    case 0:
      return 310;
    case 1:
      if (v.major == 4) return v.minor == 0 ? 950 : 980;
      return v.major * 100 + v.minor;
    case 2:
      if (v.major == 5) return 2000;
      return v.major * 1000 + v.minor * 10;
    default:
      return -1;
  }
}

int DesktopDepth() { return plat::DesktopBitsPerPixel(); }

int EnableIme(int flag) { return plat::EnableIme(flag != 0) ? 1 : 0; }

int CheckWindowDepth(const char* fileName) {
  static const char* const kColours[4] = {"16", "256", "65536", "1670万"};
  int required;
  // The depth picks the colour count the warning names; depths other than 8, 16, 24 and 32 pass
  // unchecked.
  switch (FullScreenDepth) {
    case 8:
      required = 1;
      break;
    case 16:
      required = 2;
      break;
    case 24:
    case 32:
      required = 3;
      break;
    default:
      return 1;
  }
  // Only a windowed run on a shallower desktop goes on to the warning.
  if (!(FullScreen == 0 && DesktopDepth() < FullScreenDepth)) return 1;
  WarningBox("%s%s\n%s%s", "　ウィンドウ状態で実行しようとしていますが、",
             (std::string("画面が") + kColours[required - 1] + "色以下に設定されています。").c_str(),
             (std::string("正しく動作させるには、") + kColours[required] + "色以上に設定するか、").c_str(),
             "フルスクリーンで実行させて下さい。");
  const char* question = nullptr;
  // A null or empty file name asks nothing and shuts down; "*" asks to switch for this run, and
  // any other name also writes 1 into that file.
  if (fileName && fileName[0] != 0) {
    question =
        std::strcmp(fileName, "*") == 0 ? "フルスクリーンに切り換えますか？" : "フルスクリーンに設定し直しますか？";
  }
  if (!question || !QuestionBox("%s", question)) {
    // Declining, or having no question, shuts down and returns 0.
    Shutdown();
    return 0;
  }
  if (std::strcmp(fileName, "*") != 0) WriteNumberFile(fileName, 1);
  FullScreen = 1;
  return 1;
}

}  // namespace engSystem
