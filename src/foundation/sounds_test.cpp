#include "foundation/sounds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/program_globals.h"
#include "support/scripted_messages.h"
#include "support/temp_folder.h"

namespace nrx {
namespace {

class SoundsTest : public test::PortsTest {
 protected:
  void SetUp() override {
    PortsTest::SetUp();
    Program().ProgramFolder = folder.Path();
  }
  // The played files relative to the program folder, with "(wait)" for a synchronous one.
  std::vector<std::string> Played() const {
    std::vector<std::string> out;
    for (const auto& p : sounds.played)
      out.push_back(p.File.lexically_relative(folder.Path()).generic_string() +
                    (p.Wait ? " (wait)" : ""));
    return out;
  }
  test::TempFolder folder;
};

TEST(SoundFileNames, NumbersOneToSeventeenAndNoSoundElse) {
  struct Case {
    int number;
    const char* want;
  } cases[] = {{1, "Strike.Wav"},
               {4, "Chime.Wav"},
               {11, "triangle.Wav"},
               {16, "bong.Wav"},
               {17, "strike3.Wav"},
               {0, "x"},
               {18, "x"},
               {-1, "x"}};
  for (const Case& c : cases) EXPECT_EQ(c.want, GetSoundFileName(c.number)) << c.number;
}

TEST_F(SoundsTest, FileFoundInProgramFolderThenMediaThenSounds) {
  struct Case {
    std::vector<const char*> files;
    const char* want;
  } cases[] = {
      {{"sounds/Chime.Wav"}, "sounds/Chime.Wav"},
      {{"media/Chime.Wav", "sounds/Chime.Wav"}, "media/Chime.Wav"},
      {{"Chime.Wav", "media/Chime.Wav"}, "Chime.Wav"},
      {{"Sounds/CHIME.WAV"}, "Sounds/CHIME.WAV"},
  };
  for (const Case& c : cases) {
    test::TempFolder f;
    Program().ProgramFolder = f.Path();
    for (const char* file : c.files) f.Write(file);
    sounds.played.clear();
    EXPECT_TRUE(PlayWave(4, 1)) << c.want;
    ASSERT_EQ(1u, sounds.played.size()) << c.want;
    EXPECT_EQ(c.want, sounds.played[0].File.lexically_relative(f.Path()).generic_string());
  }
}

TEST_F(SoundsTest, FallbackNumberWhenTheFileOrNumberIsMissing) {
  folder.Write("bong.Wav");
  EXPECT_TRUE(PlayWave(99, 16));
  EXPECT_TRUE(PlayWaveSync(4, 16));
  EXPECT_FALSE(PlayWave(4, 1));
  EXPECT_EQ((std::vector<std::string>{"bong.Wav", "bong.Wav (wait)"}), Played());
}

TEST_F(SoundsTest, NothingPlaysWhileSoundsAreOff) {
  folder.Write("media/Chime.Wav");
  Program().SoundsOff = true;
  EXPECT_FALSE(PlayWave(4, 1));
  EXPECT_FALSE(PlayWaveSync(4, 1));
  EXPECT_FALSE(PlaySoundPath(folder.Path() / "media" / "Chime.Wav", kSoundAsync));
  EXPECT_EQ(std::vector<std::string>{}, Played());

  Program().SoundsOff = false;
  EXPECT_TRUE(PlaySoundPath(folder.Path() / "media" / "Chime.Wav", kSoundAsync));
  EXPECT_EQ(std::vector<std::string>{"media/Chime.Wav"}, Played());
}

}  // namespace
}  // namespace nrx
