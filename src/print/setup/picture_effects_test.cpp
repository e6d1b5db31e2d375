#include "print/setup/picture_effects.h"

#include <gtest/gtest.h>

#include "support/file_bytes.h"
#include "support/scripted_messages.h"
#include "support/temp_folder.h"

namespace nrx {
namespace {

using test::Bytes;

TEST(PictureEffects, SlidersStoreMultiplesOfFiveAndClearThePickersBytes) {
  TPictureEffects fx;
  fx.bytes.fill(0x77);
  // Stored values that are not multiples of 5 come back rounded down.
  const int lighten = SliderPosition(23), remove = SliderPosition(100), blend = SliderPosition(4);
  StoreSliderEffects(fx, lighten, remove, 0x123456, blend);
  const Bytes expected = {20,   100,  0x56, 0x34, 0x12, 0x00, 0,    0x77,
                          0x77, 0x77, 0,    0,    0x77, 0x77, 0x77, 0x77};
  EXPECT_EQ(expected, Bytes(fx.bytes.begin(), fx.bytes.end()));
  EXPECT_EQ(20, SliderPosition(255)) << "a damaged percent stays on the slider";
}

TEST(PictureEffects, CaptionColourContrastsEachChannel) {
  EXPECT_EQ(0x000000, ContrastCaptionColor(0xFFFFFF));
  EXPECT_EQ(0xFFFFFF, ContrastCaptionColor(0x808080));
  EXPECT_EQ(0x0000FF, ContrastCaptionColor(0xFFFF00));  // aqua gets red
}

TEST(ClipArt, OnlyANewPictureFromElsewhereIsCopied) {
  struct Case {
    const char *chosen, *current;
    bool copy;
  } cases[] = {
      {"/pics/logo.png", "/pics/LOGO.PNG", false},   // the same file in any case
      {"/art/logo.png", "", false},                  // already in the clip-art folder
      {"/Art/other.png", "/pics/logo.png", false},   // the clip-art folder in any case
      {"/pics/other.png", "/pics/logo.png", false},  // the caller's own folder
      {"/elsewhere/logo.png", "/pics/logo.png", true},
      {"/elsewhere/logo.png", "", true},
      {"", "/pics/logo.png", false},  // the picture removed
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.copy, ClipArtCopyWanted(c.chosen, c.current, "/art/")) << c.chosen;
}

class ClipArtCopy : public test::PortsTest {
 protected:
  void SetUp() override {
    PortsTest::SetUp();
    std::filesystem::create_directories(art);
    std::filesystem::create_directories(dir.Path() / "pics");
    test::WriteBytes(chosen, Bytes{1, 2, 3});
  }
  test::TempFolder dir;
  std::filesystem::path art = dir.Path() / "art";
  std::filesystem::path chosen = dir.Path() / "pics" / "logo.png";
  const char* question =
      "It would be convenient of this clip art were copied to your clip art folder. Should I do "
      "that now?";
};

TEST_F(ClipArtCopy, TheSettingOrAYesCopiesThePicture) {
  EXPECT_EQ(art / "logo.png", CopyIntoClipArt(chosen, art, true));
  ExpectNoMessages();
  std::filesystem::remove(art / "logo.png");
  messages.Answer(kResultNo);
  EXPECT_EQ(chosen, CopyIntoClipArt(chosen, art, false));
  ExpectMessages({question});
  EXPECT_FALSE(std::filesystem::exists(art / "logo.png"));
  messages.Answer(kResultYes);
  EXPECT_EQ(art / "logo.png", CopyIntoClipArt(chosen, art, false));
  ExpectMessages({question});
  EXPECT_EQ((Bytes{1, 2, 3}), test::ReadBytes(art / "logo.png"));
}

TEST_F(ClipArtCopy, APictureAlreadyThereIsReplacedOnlyWhenTheUserSaysSo) {
  struct Case {
    int answer;
    const char* used;  // the file name the caller gets, "" for the chosen file
    Bytes keptThere;
  } cases[] = {{kResultYes, "logo_2.png", {9}},
               {kResultCancel, "", {9}},
               {kResultNo, "logo.png", {1, 2, 3}}};
  for (const Case& c : cases) {
    test::WriteBytes(art / "logo.png", Bytes{9});
    std::filesystem::remove(art / "logo_2.png");
    messages.Answer(c.answer);
    const auto used = CopyIntoClipArt(chosen, art, true);
    EXPECT_EQ(*c.used ? art / c.used : chosen, used) << "answer " << c.answer;
    EXPECT_EQ(c.keptThere, test::ReadBytes(art / "logo.png")) << "answer " << c.answer;
    const auto shown = messages.Take();
    ASSERT_EQ(1u, shown.size());
    EXPECT_NE(std::string::npos, shown[0].Message.find("\"logo_2.png\"")) << shown[0].Message;
  }
}

}  // namespace
}  // namespace nrx
