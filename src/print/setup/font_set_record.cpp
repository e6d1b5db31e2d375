#include "print/setup/font_set_record.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <system_error>

#include "foundation/damaged_file.h"
#include "foundation/message_dialog.h"
#include "foundation/program_globals.h"
#include "foundation/replace_file.h"
#include "foundation/text_fields.h"
#include "foundation/text_numbers.h"

namespace nrx {

TFontSpec FontOfSet(const TFontSetRec& set, int n) {
  TFontSpec font;
  const auto bytes = set.Get(font_set::Font(n));
  std::copy(bytes.begin(), bytes.end(), font.bytes.begin());
  return font;
}

void SetFontOfSet(TFontSetRec& set, int n, const TFontSpec& font) {
  set.Set(font_set::Font(n), font.bytes);
}

float PackTextEffect(int effect, int depth) {
  depth = std::clamp(depth, 0, kMaxShadowDepth);
  const double d = depth / 150.0;
  if (effect >= 4 && effect <= 8) return static_cast<float>((effect - 4) + d + 0.00001);
  if (effect >= 1 && effect <= 3) return static_cast<float>((effect - 3) - d - 0.00001);
  return 0;
}

void UnpackTextEffect(float value, int& effect, int& depth) {
  const double v = value;
  // Rounding halves to even, as the stored values were made.
  const int whole = static_cast<int>(std::nearbyint(v));
  if (v < 0)
    effect = whole + 3;
  else if (v > 0)
    effect = whole + 4;
  else
    effect = 0;
  effect = std::clamp(effect, 0, kTextEffects - 1);
  double integral = 0;
  const double frac = std::modf(std::fabs(v), &integral);
  depth = std::clamp(static_cast<int>(std::nearbyint(frac * 150)), 0, kMaxShadowDepth);
}

std::int16_t ClampFontSize(long long typed) {
  return static_cast<std::int16_t>(std::clamp<long long>(typed, 5, 99));
}

TColor ContrastColor(TColor colour) {
  TColor out = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    const int channel = (colour >> shift) & 0xFF;
    if (channel <= 0x80) out |= 0xFF << shift;
  }
  return out;
}

TColor ComplementColor(TColor colour) {
  return ~colour & 0xFFFFFF;
}

void ShowNegativeColours(TFontSpec& font) {
  namespace f = font_spec;
  if (font.Get(f::Color) < 0) font.Set(f::Color, 0);
  if (font.Get(f::EffectColor1) < 0) font.Set(f::EffectColor1, 0x0000FF);
  if (font.Get(f::EffectColor2) < 0) font.Set(f::EffectColor2, 0xFF0000);
  if (font.Get(f::EffectColor3) < 0) font.Set(f::EffectColor3, 0x00FFFF);
}

void NormaliseShownFont(TFontSpec& font) {
  namespace f = font_spec;
  if ((font.Get(f::Color) & 0xFFFFFF) == 0xFFFFFF && font.Get(f::Effect) == 0 &&
      font.Get(f::EffectKind) == 0)
    font.Set(f::Color, 0);
  if (font.Get(f::EffectColor3) == font.Get(f::Color))
    font.Set(f::EffectColor3, ContrastColor(font.Get(f::Color)));
  ShowNegativeColours(font);
}

std::filesystem::path FontSetFilePath(std::string_view setName) {
  // Only letters, digits, "@" and "_" are kept, so the name stays a plain file name in
  // the program folder.
  const std::string name = UnderscoreText(TrimText(setName));
  if (name.find_first_not_of('_') == std::string::npos) return {};
  return Program().SystemFolder / (name + ".fnt");
}

TFontSetSave SaveFontSetFile(const TFontSetRec& set, bool fromDone) {
  const std::string name = set.Get(font_set::SetName);
  const std::filesystem::path path = FontSetFilePath(name);
  if (path.empty()) {
    if (fromDone) return TFontSetSave::NoFile;
    ShowInfo("You must enter something for the name of this set of fonts");
    return TFontSetSave::Stay;
  }
  std::error_code ec;
  if (std::filesystem::exists(path, ec)) {
    const int answer = ShowDialog("Save changes to \"" + TrimText(name) + "\"", kKindQuestion,
                                  kBtnYes | kBtnNo | kBtnCancel);
    if (answer == kResultNo) return fromDone ? TFontSetSave::Declined : TFontSetSave::Stay;
    if (answer != kResultYes) return TFontSetSave::Stay;
  }
  TRecordFile file;
  RecFileInit(file, sizeof(TFontSetRec), path);
  if (ReplaceRecordFile(file, set.data(), 1) != 0) return TFontSetSave::Stay;
  FontGraphics().CurrentFontSetFile = path.filename().string();
  ShowInfo("The font set has been saved");
  return TFontSetSave::Saved;
}

int ReadFontSetFile(const std::filesystem::path& path, TFontSetRec& set) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    ShowInfo("File is missing. Unable to load font set...\n" + path.string());
    return -1;
  }
  TFontSetRec read;
  in.read(reinterpret_cast<char*>(read.data()), static_cast<std::streamsize>(read.bytes.size()));
  if (in.gcount() != static_cast<std::streamsize>(read.bytes.size())) {
    ReportDamagedFile(path);
    return -1;
  }
  set = read;
  return 0;
}

}  // namespace nrx
