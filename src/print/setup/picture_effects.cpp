#include "print/setup/picture_effects.h"

#include <algorithm>
#include <system_error>

#include "foundation/file_groups.h"
#include "foundation/message_dialog.h"
#include "foundation/text_case.h"
#include "foundation/text_numbers.h"

namespace nrx {

namespace pe = picture_effects;

TPictureOptions AsPictureOptions(const TPictureEffects& effects) {
  TPictureOptions options;
  options.bytes = effects.bytes;
  return options;
}

int SliderPosition(std::uint8_t percent) {
  return std::min(percent / 5, 20);
}

void StoreSliderEffects(TPictureEffects& effects, int lighten, int removeColour, TColor blend,
                        int blendAmount) {
  const auto percent = [](int position) {
    return static_cast<std::uint8_t>(std::clamp(position, 0, 20) * 5);
  };
  effects.Set(pe::Lighten, percent(lighten));
  effects.Set(pe::RemoveColour, percent(removeColour));
  effects.Set(pe::BlendColour, blend);
  effects.Set(pe::BlendAmount, percent(blendAmount));
  const std::uint8_t zeros[2] = {0, 0};
  effects.Set(pe::ClearedByPicker, zeros);
}

TColor ContrastCaptionColor(TColor colour) {
  TColor out = 0;
  for (int shift = 0; shift < 24; shift += 8)
    if (((colour >> shift) & 0xFF) <= 128) out |= 0xFF << shift;
  return out;
}

namespace {

std::string Folded(const std::filesystem::path& p) {
  return LowerCaseText(p.lexically_normal().string());
}

std::string FoldedFolder(const std::filesystem::path& p) {
  std::filesystem::path folder = p.lexically_normal();
  if (!folder.has_filename()) folder = folder.parent_path();
  return LowerCaseText(folder.string());
}

bool Exists(const std::filesystem::path& p) {
  std::error_code ec;
  return std::filesystem::exists(p, ec);
}

}  // namespace

bool ClipArtCopyWanted(const std::filesystem::path& chosen, const std::filesystem::path& current,
                       const std::filesystem::path& clipArtFolder) {
  if (TrimText(chosen.filename().string()).empty()) return false;
  if (Folded(chosen) == Folded(current)) return false;
  const std::string folder = FoldedFolder(chosen.parent_path());
  if (!current.empty() && folder == FoldedFolder(current.parent_path())) return false;
  return folder != FoldedFolder(clipArtFolder);
}

std::filesystem::path FreeClipArtName(const std::filesystem::path& folder,
                                      const std::filesystem::path& fileName) {
  std::filesystem::path target = folder / fileName;
  for (int n = 2; Exists(target); ++n)
    target = folder /
             (fileName.stem().string() + "_" + std::to_string(n) + fileName.extension().string());
  return target;
}

std::filesystem::path CopyIntoClipArt(const std::filesystem::path& chosen,
                                      const std::filesystem::path& clipArtFolder,
                                      bool copySetting) {
  if (!copySetting &&
      ShowDialog("It would be convenient of this clip art were copied to your clip art folder. "
                 "Should I do that now?",
                 kKindQuestion, kBtnYes | kBtnNo) != kResultYes)
    return chosen;
  std::filesystem::path target = clipArtFolder / chosen.filename();
  if (Exists(target)) {
    const std::filesystem::path other = FreeClipArtName(clipArtFolder, chosen.filename());
    const int answer = ShowDialog(
        "Your clip art folder already has a picture named \"" + chosen.filename().string() +
            "\".\nYes: keep it and copy this one as \"" + other.filename().string() +
            "\"\nNo: replace the picture in the clip art folder\nCancel: use the picture "
            "where it is",
        kKindQuestion, kBtnYes | kBtnNo | kBtnCancel);
    if (answer == kResultYes)
      target = other;
    else if (answer != kResultNo)
      return chosen;
  }
  std::error_code ec;
  std::filesystem::create_directories(clipArtFolder, ec);
  if (!CopyFileTo(chosen, target)) {
    ShowInfo("Unable to copy " + chosen.string() + " to " + target.string());
    return chosen;
  }
  return target;
}

}  // namespace nrx
