// The 16 bytes of picture effects kept with each picture of a report (lighten, remove
// colour, blend with a colour), the image selector's slider rules, and the clip-art
// folder's copy rules.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "print/engine/paint_device.h"
#include "print/engine/print_ports.h"
#include "print/engine/style_record.h"

namespace nrx {

namespace picture_effects {
inline constexpr At<std::uint8_t> Lighten{0};
inline constexpr At<std::uint8_t> RemoveColour{1};
inline constexpr At<std::int32_t> BlendColour{2};
inline constexpr At<std::uint8_t> BlendAmount{6};
inline constexpr BytesAt ClearedByPicker{10, 2};
inline constexpr TColor kNewBlendColour = 0xFFFF00;  // aqua
}  // namespace picture_effects

struct TPictureEffects : TStyleImage<16> {};

// The print library reads the same bytes as its picture options.
TPictureOptions AsPictureOptions(const TPictureEffects& effects);

// A stored percent as a slider position (0 to 20, steps of 5), and back into the
// record: the three percents and the blend colour; the picker's reserved bytes 0.
int SliderPosition(std::uint8_t percent);
void StoreSliderEffects(TPictureEffects& effects, int lighten, int removeColour, TColor blend,
                        int blendAmount);

// The caption colour on a colour button: each channel of 128 or less becomes 255, the
// others 0.
TColor ContrastCaptionColor(TColor colour);

// Whether a picture chosen in the selector is to be copied into the clip-art folder:
// it is a new choice (not the current file, compared without regard to case) with a
// file name, and it lies neither in the current file's folder nor in the clip-art
// folder.
bool ClipArtCopyWanted(const std::filesystem::path& chosen, const std::filesystem::path& current,
                       const std::filesystem::path& clipArtFolder);

// The first of "name.ext", "name_2.ext", "name_3.ext" ... not yet in the folder.
std::filesystem::path FreeClipArtName(const std::filesystem::path& folder,
                                      const std::filesystem::path& fileName);

// Copies a chosen picture into the clip-art folder when the copy setting is on or the
// user agrees, never over a picture already there without asking: such a name is
// offered as a new name or an explicit replacement. Returns the path to use: the copy,
// or the chosen file when nothing was copied.
std::filesystem::path CopyIntoClipArt(const std::filesystem::path& chosen,
                                      const std::filesystem::path& clipArtFolder, bool copySetting);

}  // namespace nrx
