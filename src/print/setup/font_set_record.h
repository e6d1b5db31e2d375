// The font set record (1153 bytes, 20 report fonts and a name) as the editors see it:
// its named fields, the packing of text effect and shadow depth into one float, the
// size and colour rules of the font controls, and saving and loading ".fnt" files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "foundation/font_set_file.h"
#include "print/engine/paint_device.h"
#include "print/engine/style_record.h"

namespace nrx {

namespace font_set {
inline constexpr TextAt SetName{0, 50};
inline constexpr BytesAt Reserved{991, 162};
constexpr BytesAt Font(int n) {
  return {51 + static_cast<std::size_t>(n - 1) * 47, 47};
}
inline constexpr int kFonts = 20;
inline constexpr std::size_t kNameInEditor = 38;
}  // namespace font_set

// Font n (1 to 20) of a set, and storing one.
TFontSpec FontOfSet(const TFontSetRec& set, int n);
void SetFontOfSet(TFontSetRec& set, int n, const TFontSpec& font);

// Text effects, the editors' list in order ("No text effects" ... "Black outline and
// colored shadow"), and the gradient kinds ("None" ... "White Boxed Text").
inline constexpr int kTextEffects = 9;
inline constexpr int kGradientKinds = 8;
inline constexpr int kMaxShadowDepth = 15;
inline constexpr std::uint8_t kWhiteBoxedText = 7;

// Effect e (0 to 8) and shadow depth d (0 to 15) as one value, and back.
float PackTextEffect(int effect, int depth);
void UnpackTextEffect(float value, int& effect, int& depth);

// A size typed in a size box: below 5 gives 5, 100 and more gives 99.
std::int16_t ClampFontSize(long long typed);

// Each channel above 0x80 becomes 0, every other 0xFF.
TColor ContrastColor(TColor colour);
// The 24 colour bits inverted.
TColor ComplementColor(TColor colour);

// Negative colours become what the colour buttons show: text 0, shadow 0x0000FF,
// second colour 0xFF0000, gradient colour 0x00FFFF.
void ShowNegativeColours(TFontSpec& font);

// What the font set editor does to a font it shows: a white font without effect and
// gradient kind becomes black, a gradient colour equal to the text colour becomes its
// contrast colour, and negative colours as above.
void NormaliseShownFont(TFontSpec& font);

// The font set file of a set name: the program folder + the name with blanks and
// underscores normalised + ".fnt"; empty for a blank name.
std::filesystem::path FontSetFilePath(std::string_view setName);

// Saving from the editor: "Save" (fromDone false) or "Done" before closing.
enum class TFontSetSave {
  Saved,     // written, "The font set has been saved" shown
  NoFile,    // "Done" with a blank name: becomes current without a file
  Declined,  // the file was there and the user answered No
  Stay,      // Cancel, a blank name from "Save", or the write failed: stay on the form
};
TFontSetSave SaveFontSetFile(const TFontSetRec& set, bool fromDone);

// Reads the first 1153 bytes of a font set file into `set` (0), or shows "File is
// missing. Unable to load font set..." with the path, or reports a short file as
// damaged, and leaves `set` as it was (-1).
int ReadFontSetFile(const std::filesystem::path& path, TFontSetRec& set);

}  // namespace nrx
