// The pictures placed on the standing sheet's pages: four slots for each of the first,
// middle and last pages in the sheet's font and graphics set, and how the picture
// designer turns a slot's inches into pixels on its page image and back.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/font_set_file.h"
#include "foundation/record_image.h"
#include "print/setup/picture_effects.h"

namespace nrx {

inline constexpr int kPicturesPerPage = 4;
inline constexpr float kSmallestPictureIn = 0.25f;

// Page kinds 1 first, 2 middle, 3 last; slots 1..4, slot 1 at the back.
constexpr int PictureSlotEntry(int pageKind, int slot) {
  return 4 * pageKind + slot - 1;
}

namespace picture_slot {
constexpr At<std::uint8_t> Kind(int entry) {
  return {font_graphics::PictureEntry(entry) + 62};
}
constexpr At<float> Width(int entry) {
  return {font_graphics::PictureEntry(entry) + 63};
}
constexpr At<float> Height(int entry) {
  return {font_graphics::PictureEntry(entry) + 67};
}
constexpr At<float> Left(int entry) {
  return {font_graphics::PictureEntry(entry) + 71};
}
constexpr At<float> Top(int entry) {
  return {font_graphics::PictureEntry(entry) + 75};
}
inline constexpr std::uint8_t kPictureItem = 7;
}  // namespace picture_slot

// One placed picture, in inches from the page's margins.
struct TPlacedPicture {
  std::string File;
  float Width = 1, Height = 1, Left = 0, Top = 0;
  TPictureEffects Effects;
};

struct TSheetPixelRect {
  int Left = 0, Top = 0, Width = 0, Height = 0;
  bool operator==(const TSheetPixelRect&) const = default;
};

// The page image's geometry: the engine's resolution, scale and margins.
struct TDesignerPage {
  int PpiX = 96, PpiY = 96;
  float Scale = 0.45f;
  float LeftMargin = 0.25f, TopMargin = 0.25f;
};

// The pictures of a page kind whose file is named and exists, in stacking order. A
// picture all but outside the page comes back at the margin, and one smaller than a
// quarter inch grows to it; both are written back to the slot.
std::vector<TPlacedPicture> LoadPageSlots(TFontGraphicsSet& set, int pageKind,
                                          const TDesignerPage& page);
// The page kind's slots rewritten from the pictures, back to front; the rest cleared.
void StorePageSlots(TFontGraphicsSet& set, int pageKind,
                    const std::vector<TPlacedPicture>& pictures);

TSheetPixelRect PictureOnPage(const TPlacedPicture& picture, const TDesignerPage& page);
// A picture the user moved or sized takes its inches from its rectangle on the page.
void PlacePicture(TPlacedPicture& picture, const TSheetPixelRect& rect, const TDesignerPage& page);

// "Graphics are limited to 4 per page" when the page is full; true when one more fits.
bool RoomForPicture(int picturesOnPage);

// The designer's zoom steps: in by 0.1 below 0.9, out by 0.1 above 0.4.
float ZoomedIn(float scale);
float ZoomedOut(float scale);

// The page the designer draws for a page kind (1 first, 2 middle, 3 last) of a sheet of
// totalPages pages: the first, the second and the last, within the pages there are.
int DesignerShownPage(int pageKind, int totalPages);

}  // namespace nrx
