#include "print/ui/font_sample.h"

#include "print/engine/print_engine.h"
#include "print/ui/qt_paint_device.h"

namespace nrx {

QImage DrawFontSample(const TFontSpec& font, std::string_view text, int height) {
  constexpr int kScreenPpi = 96;
  QImage image(800, height, QImage::Format_RGB32);
  image.setDotsPerMeterX(static_cast<int>(kScreenPpi / 0.0254 + 0.5));
  image.setDotsPerMeterY(static_cast<int>(kScreenPpi / 0.0254 + 0.5));
  image.fill(Qt::white);
  auto device = PaintOnImage(image);
  if (!device) return image;
  // An engine of its own, so that drawing a sample never disturbs the report engine.
  TPrintEngine e;
  e.PrnBeginCanvas(*device, 0xFFFFFF);
  TStyleRec s;
  s.SetFontPart(font);
  s.Set(style::Size, static_cast<std::int16_t>(font.Get(font_spec::Size) * 2));
  e.CurX = 4;
  e.CurY = 4;
  e.SpaceWidthPx = 0;
  e.TextWidthPx = 800 - 8;
  e.PrnEffectTextBitmap(s, text);
  device.reset();
  return image;
}

}  // namespace nrx
