// A program folder longer than any path the system takes: each load that
// builds a path from it names that path in its error box, the file's own name
// kept at the end, rather than cutting it into another file's name.
#include <climits>
#include <functional>
#include <string>

#include "engine/midi.h"
#include "engine/object_table.h"
#include "engine/picture_pack.h"
#include "engine/sound_objects.h"
#include "engine/sound_pack.h"
#include "headless_fixture.h"

namespace {

using LongPathTest = HeadlessTest;

TEST_F(LongPathTest, EveryLoadNamesThePathItCannotUse) {
  const std::string folder = "/" + std::string(PATH_MAX, 'p');
  plat::headless::SetProgramDirectory(folder);
  ASSERT_EQ(SoundInit(), 1);
  const struct {
    std::function<void()> load;
    std::string says;
    std::string endsWith;
  } cases[] = {
      {[] { engDraw::LoadObject("IMAGE/FLZ01_l.BMP", 1); }, "engDraw::LoadObject : BMPファイルを読み込めません : ...",
       "ppp/IMAGE/FLZ01_l.BMP"},
      {[] { engSound::LoadObject("SOUND/SHOT.WAV", 1); }, "engSound::LoadObject : WAVEリソースが見つかりません : ...",
       "ppp/SOUND/SHOT.WAV"},
      {[] { engSound::PlayMidi("MIDI/ZKMG1.MID", 1); }, "engSound::PlayMidi : パスが長すぎます : ...",
       "ppp/MIDI/ZKMG1.MID"},
      {[] { engDraw::SetPackFile("PICTURE.PAK"); }, "engDraw::SetPackFile : パスが長すぎます : ...", "ppp/PICTURE.PAK"},
      {[] { SetSoundPackFile("SOUND.PAK"); }, "engSound::SetPackFile : パスが長すぎます : ...", "ppp/SOUND.PAK"},
  };
  for (const auto& c : cases) {
    plat::headless::ClearShownBoxes();
    c.load();
    ASSERT_EQ(plat::headless::ShownBoxes().size(), 1u) << c.says;
    const std::string& text = plat::headless::ShownBoxes()[0].text;
    EXPECT_EQ(text.rfind(c.says, 0), 0u) << text;
    EXPECT_EQ(text.substr(text.size() - c.endsWith.size()), c.endsWith) << text;
    EXPECT_LE(text.size(), 255u);
  }
  EXPECT_EQ(PicturePackPath[0], 0);
  EXPECT_EQ(SoundPackPath[0], 0);
}

}  // namespace
