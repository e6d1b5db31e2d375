#include "print/ui/set_pictures.h"

#include <QImage>
#include <QToolButton>

#include <filesystem>
#include <string>
#include <system_error>

#include "print/setup/font_graphics_record.h"
#include "print/ui/image_helpers.h"
#include "print/ui/image_selector.h"

namespace nrx {

using namespace font_graphics;

QToolButton* MakePictureButton(QWidget* parent, const char* name) {
  auto* b = new QToolButton(parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setIconSize(QSize(96, 72));
  b->setFixedSize(100, 76);
  return b;
}

bool SetPictureExists(const TFontGraphicsSet& set, int entry) {
  const std::string path = set.Get(PictureFile(entry));
  std::error_code ec;
  return !path.empty() && std::filesystem::exists(path, ec);
}

bool PickSetPicture(TFontGraphicsSet& set, int entry) {
  TPictureEffects effects = EffectsOfPicture(set, entry);
  std::string chosen;
  if (PickImageFile(set.Get(PictureFile(entry)), effects, chosen)) {
    SetPictureFile(set, entry, chosen);
    SetEffectsOfPicture(set, entry, effects);
  }
  return SetPictureExists(set, entry);
}

QPixmap SetPictureImage(const TFontGraphicsSet& set, int entry, QSize size, int border,
                        TColor background) {
  QImage box(size, QImage::Format_RGB32);
  const TPictureEffects fx = EffectsOfPicture(set, entry);
  TPictureBoxEffects effects;
  effects.LightenPercent = fx.Get(picture_effects::Lighten);
  effects.GrayPercent = fx.Get(picture_effects::RemoveColour);
  effects.TintPercent = fx.Get(picture_effects::BlendAmount);
  effects.Tint = fx.Get(picture_effects::BlendColour);
  DrawPictureInImage(box, set.Get(PictureFile(entry)), false, effects, border, background);
  return QPixmap::fromImage(box);
}

}  // namespace nrx
