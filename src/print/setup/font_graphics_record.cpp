#include "print/setup/font_graphics_record.h"

#include "foundation/text_numbers.h"
#include "print/engine/print_engine.h"

namespace nrx {

using namespace font_graphics;

const char* ReportClassCaption(int reportClass) {
  static const char* const captions[kReportClasses] = {"This is MY Default Font/Graphics Set",
                                                       "Standing Sheet",
                                                       "Bowler/Team Histories",
                                                       "Official Reports (Final Average, etc.)",
                                                       "Misc. Reports (Bowler lists, ID lists)",
                                                       "Recap Sheets",
                                                       "League Rules,  Lane Assignments",
                                                       "Financial Reports",
                                                       "Score Sheets",
                                                       "My custom report set #1"};
  if (reportClass < 0 || reportClass >= kReportClasses) return "";
  return captions[reportClass];
}

void ClearFontGraphicsSet(TFontGraphicsSet& set, int reportClass) {
  set.Clear();
  set.Set(ReportClass, static_cast<std::uint8_t>(reportClass));
  set.Set(CompactHeading, std::uint8_t{1});
}

void ResetToFactoryDefaults(TFontGraphicsSet& set, int reportClass) {
  InitFactoryFontSet(FontGraphics().CurrentFontSet);
  ResetFontGraphicsSet(set, reportClass);
}

TPictureEffects EffectsOfPicture(const TFontGraphicsSet& set, int entry) {
  TPictureEffects effects;
  const auto bytes = set.Get(PictureEffects(entry));
  std::copy(bytes.begin(), bytes.end(), effects.bytes.begin());
  return effects;
}

void SetEffectsOfPicture(TFontGraphicsSet& set, int entry, const TPictureEffects& effects) {
  set.Set(PictureEffects(entry), effects.bytes);
}

bool WatermarkOnFirstPage(const TFontGraphicsSet& set) {
  return (set.Get(WatermarkPages) & kWatermarkFirstPage) != 0;
}

bool WatermarkOnLaterPages(const TFontGraphicsSet& set) {
  return (set.Get(WatermarkPages) & 2) != 0;
}

namespace {
void SetPageBits(TFontGraphicsSet& set, std::uint8_t bits, bool on) {
  std::uint8_t pages = set.Get(WatermarkPages);
  pages = on ? static_cast<std::uint8_t>(pages | bits) : static_cast<std::uint8_t>(pages & ~bits);
  set.Set(WatermarkPages, pages);
  set.Set(PicturePrinted(kWatermark), static_cast<std::uint8_t>(pages != 0 ? 1 : 0));
}
}  // namespace

void SetWatermarkOnFirstPage(TFontGraphicsSet& set, bool on) {
  SetPageBits(set, kWatermarkFirstPage, on);
}

void SetWatermarkOnLaterPages(TFontGraphicsSet& set, bool on) {
  SetPageBits(set, kWatermarkLaterPages, on);
}

void ClearWatermark(TFontGraphicsSet& set) {
  set.Set(WatermarkPages, std::uint8_t{0});
  set.Set(PicturePrinted(kWatermark), std::uint8_t{0});
}

void SetPictureFile(TFontGraphicsSet& set, int entry, const std::string& path) {
  set.Set(PictureFile(entry), path.substr(0, 59));
}

void UseClassSetPictures(TPrintEngine& engine, const TFontGraphicsSet& set) {
  THeaderTexts& h = engine.Header;
  const std::string logo = set.Get(PictureFile(kLogo));
  h.LogoPath = set.Get(PicturePrinted(kLogo)) != 0 ? logo : std::string();
  h.LogoPresent = !TrimText(h.LogoPath).empty();
  const bool watermark = set.Get(PicturePrinted(kWatermark)) != 0;
  h.WatermarkPath = watermark ? set.Get(PictureFile(kWatermark)) : std::string();
  h.WatermarkFirst = watermark && WatermarkOnFirstPage(set);
  h.WatermarkLater = watermark && WatermarkOnLaterPages(set);
}

}  // namespace nrx
