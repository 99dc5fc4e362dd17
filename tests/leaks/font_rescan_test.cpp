// fontconfig re-reads its configuration once its rescan interval has passed
// and a font folder changed, losing blocks as its first read does, but outside
// the pause of the leak check that read has. The game's font code reads it
// once: a folder changed while it runs leaves its end's leak check clean.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/leaks/leak_checked_run.h"
#include "tests/temp_folder.h"

namespace {

// A font to copy: IPAGothic, as scripts/install-deps.sh installs it.
const char* const kFont = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf";

TEST(FontRescan, AFontFolderChangedWhileTheGameRunsLeavesNoLeak) {
  ASSERT_TRUE(std::filesystem::exists(kFont)) << kFont << " is not installed";
  const TempFolder folder("font-rescan");
  const std::string fonts = folder / "fonts";
  std::filesystem::create_directory(fonts);
  // The system's configuration, as the game reads it (its parse is what loses
  // blocks), with the test's folder and a rescan due after a second; the
  // caches of what fontconfig scans go to the test's folder, not the system's.
  const std::string configuration = folder / "fonts.conf";
  std::ofstream(configuration) << "<fontconfig>\n"
                               << "  <cachedir>" << (folder / "cache") << "</cachedir>\n"
                               << "  <include>/etc/fonts/fonts.conf</include>\n"
                               << "  <dir>" << fonts << "</dir>\n"
                               << "  <config><rescan><int>1</int></rescan></config>\n"
                               << "</fontconfig>\n";
  KeptStderr said;
  std::string gaveUp;
  const int status = RunLeakChecked(
      {"/usr/bin/env", "FONTCONFIG_FILE=" + configuration, LOOKS_FONTS_UP_AGAIN, kFont, fonts}, said, gaveUp);
  const std::string ending = Ending(status, gaveUp, said.Said());
  ASSERT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) == 3) << "no font found: nothing was looked up" << ending;
  ASSERT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) == 4) << "fontconfig saw no folder change" << ending;
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << ending;
}

}  // namespace
