#include "reports/standing/sheet_pictures.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "foundation/message_dialog.h"
#include "print/setup/font_graphics_record.h"

namespace nrx {

namespace {

int Round(double v) {
  return static_cast<int>(std::lround(v));
}

bool FileThere(const std::string& name) {
  std::error_code ec;
  return !name.empty() && std::filesystem::is_regular_file(name, ec);
}

}  // namespace

std::vector<TPlacedPicture> LoadPageSlots(TFontGraphicsSet& set, int pageKind,
                                          const TDesignerPage& page) {
  using namespace picture_slot;
  std::vector<TPlacedPicture> pictures;
  for (int slot = 1; slot <= kPicturesPerPage; ++slot) {
    const int e = PictureSlotEntry(pageKind, slot);
    TPlacedPicture p;
    p.File = set.Get(font_graphics::PictureFile(e));
    if (!FileThere(p.File)) continue;
    p.Width = set.Get(Width(e));
    p.Height = set.Get(Height(e));
    p.Left = set.Get(Left(e));
    p.Top = set.Get(Top(e));
    // Stored values that are no numbers are taken as the smallest picture.
    if (!std::isfinite(p.Width)) p.Width = 0;
    if (!std::isfinite(p.Height)) p.Height = 0;
    if (!std::isfinite(p.Left)) p.Left = 0;
    if (!std::isfinite(p.Top)) p.Top = 0;
    if (p.Left + p.Width < kSmallestPictureIn) p.Left = page.LeftMargin;
    if (p.Top + p.Height < kSmallestPictureIn) p.Top = page.TopMargin;
    p.Width = std::max(p.Width, kSmallestPictureIn);
    p.Height = std::max(p.Height, kSmallestPictureIn);
    set.Set(Width(e), p.Width);
    set.Set(Height(e), p.Height);
    set.Set(Left(e), p.Left);
    set.Set(Top(e), p.Top);
    p.Effects = EffectsOfPicture(set, e);
    pictures.push_back(p);
  }
  return pictures;
}

void StorePageSlots(TFontGraphicsSet& set, int pageKind,
                    const std::vector<TPlacedPicture>& pictures) {
  using namespace picture_slot;
  for (int slot = 1; slot <= kPicturesPerPage; ++slot) {
    const int e = PictureSlotEntry(pageKind, slot);
    set.Set(font_graphics::PicturePrinted(e), std::uint8_t{0});
    set.Set(font_graphics::PictureFile(e), std::string());
  }
  const std::size_t count = std::min<std::size_t>(pictures.size(), kPicturesPerPage);
  for (std::size_t i = 0; i < count; ++i) {
    const TPlacedPicture& p = pictures[i];
    const int e = PictureSlotEntry(pageKind, static_cast<int>(i) + 1);
    set.Set(font_graphics::PicturePrinted(e), std::uint8_t{1});
    set.Set(font_graphics::PictureSecondFlag(e), std::uint8_t{0});
    SetPictureFile(set, e, p.File);
    set.Set(Kind(e), kPictureItem);
    set.Set(Width(e), std::max(p.Width, kSmallestPictureIn));
    set.Set(Height(e), std::max(p.Height, kSmallestPictureIn));
    set.Set(Left(e), p.Left);
    set.Set(Top(e), p.Top);
    TPictureEffects effects = p.Effects;
    std::fill(effects.bytes.begin() + 10, effects.bytes.end(), std::uint8_t{0});
    SetEffectsOfPicture(set, e, effects);
  }
}

TSheetPixelRect PictureOnPage(const TPlacedPicture& p, const TDesignerPage& page) {
  const double sx = page.PpiX * double(page.Scale);
  const double sy = page.PpiY * double(page.Scale);
  return {Round(sx * (p.Left + page.LeftMargin)), Round(sy * (p.Top + page.TopMargin)),
          Round(sx * p.Width), Round(sy * p.Height)};
}

void PlacePicture(TPlacedPicture& p, const TSheetPixelRect& rect, const TDesignerPage& page) {
  const double sx = page.PpiX * double(page.Scale);
  const double sy = page.PpiY * double(page.Scale);
  if (sx <= 0 || sy <= 0) return;
  p.Width = std::max(static_cast<float>(rect.Width / sx), kSmallestPictureIn);
  p.Height = std::max(static_cast<float>(rect.Height / sy), kSmallestPictureIn);
  p.Left = static_cast<float>(rect.Left / sx) - page.LeftMargin;
  p.Top = static_cast<float>(rect.Top / sy) - page.TopMargin;
}

bool RoomForPicture(int picturesOnPage) {
  if (picturesOnPage < kPicturesPerPage) return true;
  ShowInfo("Graphics are limited to 4 per page");
  return false;
}

float ZoomedIn(float scale) {
  return scale < 0.9f ? scale + 0.1f : scale;
}

float ZoomedOut(float scale) {
  return scale > 0.4f ? scale - 0.1f : scale;
}

int DesignerShownPage(int pageKind, int totalPages) {
  const int pages = std::max(1, totalPages);
  return pageKind == 3 ? pages : std::min(pageKind, pages);
}

}  // namespace nrx
