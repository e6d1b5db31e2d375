#include "brackets/ui/bracket_diagram_picture.h"

#include "print/engine/print_engine.h"
#include "print/ui/qt_paint_device.h"

namespace nrx {

QImage DrawBracketDiagramPicture(QSize size, TDiagramLayout& layout,
                                 const std::vector<TDiagramBracket>& brackets) {
  QImage picture(size, QImage::Format_RGB32);
  picture.fill(Qt::white);
  TPrintEngine& e = PrintEngine();
  auto device = PaintOnImage(picture);
  if (!device) return picture;
  e.PrnBeginCanvas(*device, kWhite);
  LayoutBracketDiagram(layout);
  int position = 0;
  for (const TDiagramBracket& b : brackets) {
    if (++position > layout.PerColumn) break;
    if (b.Bracket)
      DrawBracketDiagram(layout, position, *b.Bracket, b.Title, b.Caption1, b.Caption2, b.Caption3);
  }
  // Drawing on a canvas has no routine of its own that ends it.
  e.PrnCloseReport(false, false, 0);
  return picture;
}

}  // namespace nrx
