// The font and graphics set of a report class (3072 bytes) as its editor sees it: the
// picture entries (logo, watermark, message icon, the placed pictures), their effects,
// the icon switches and the rules of the page switches.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/font_set_file.h"
#include "print/setup/picture_effects.h"

namespace nrx {

namespace font_graphics {
constexpr At<std::uint8_t> PictureSecondFlag(int e) {
  return {PictureEntry(e) + 1};
}
constexpr TextAt PictureFile(int e) {
  return {PictureEntry(e) + 2, 59};
}
constexpr BytesAt PicturePlacement(int e) {
  return {PictureEntry(e) + 62, 17};
}
constexpr BytesAt PictureEffects(int e) {
  return {2628 + 16 * static_cast<std::size_t>(e), 16};
}
inline constexpr int kPictureEntries = 20;
inline constexpr int kMessageIcon = 2;
// The logo's second flag: omit the bowling center's name.
inline constexpr At<std::uint8_t> OmitCenterName{PictureEntry(kLogo) + 1};
inline constexpr At<std::uint8_t> MirrorIcon{2948};
inline constexpr At<std::uint8_t> FlipIcons{2949};
inline constexpr At<std::uint8_t> MessageBoxAuto{2950};
// FontSource: 0 this set, 1 the factory set, 2 "MY Default".
inline constexpr std::uint8_t kUseThisSet = 0;
inline constexpr std::uint8_t kUseFactorySet = 1;
inline constexpr std::uint8_t kUseMyDefault = 2;
inline constexpr int kReportClasses = 10;
}  // namespace font_graphics

// The captions of the report classes 0 to 9.
const char* ReportClassCaption(int reportClass);

// Clears the set, stores the class and turns the compact heading on.
void ClearFontGraphicsSet(TFontGraphicsSet& set, int reportClass);
// "Factory Defaults": the set reset for the class, and the current font set made the
// factory set.
void ResetToFactoryDefaults(TFontGraphicsSet& set, int reportClass);

TPictureEffects EffectsOfPicture(const TFontGraphicsSet& set, int entry);
void SetEffectsOfPicture(TFontGraphicsSet& set, int entry, const TPictureEffects& effects);

// The two watermark boxes: "on page 1" sets or clears page bit 1, "on subsequent pages"
// bits 2 and 4 together; the watermark prints while any bit is set.
bool WatermarkOnFirstPage(const TFontGraphicsSet& set);
bool WatermarkOnLaterPages(const TFontGraphicsSet& set);
void SetWatermarkOnFirstPage(TFontGraphicsSet& set, bool on);
void SetWatermarkOnLaterPages(TFontGraphicsSet& set, bool on);
void ClearWatermark(TFontGraphicsSet& set);

// The picture file of an entry, cut to its 59 characters.
void SetPictureFile(TFontGraphicsSet& set, int entry, const std::string& path);

class TPrintEngine;

// The page header's logo and watermark taken from a class set: the logo when its flag
// is on, the watermark on the pages its bits name; a blank file name prints nothing.
void UseClassSetPictures(TPrintEngine& engine, const TFontGraphicsSet& set);

}  // namespace nrx
