#include "controls/control_states.h"

#include <cmath>

namespace nrx {

int CaptionLineY(int textHeight) {
  return static_cast<int>(std::lround(textHeight * 1.2));
}

int CaptionX(TAlignment alignment, int width, int captionWidth) {
  switch (alignment) {
    case taRightJustify:
      return width - captionWidth - 2;
    case taCenter:
      return (width - captionWidth) / 2;
    case taLeftJustify:
      break;
  }
  return 2;
}

int CaptionedEditMinHeight(TLineStyle style, int textHeight, int captionFontHeight) {
  if (style == lsNone) return 0;
  return (captionFontHeight < 0 ? -captionFontHeight : captionFontHeight) +
         CaptionLineY(textHeight) + 3;
}

TCheckBoxState ToggledState(TCheckBoxState state) {
  return state == cbChecked ? cbUnchecked : cbChecked;
}

TCheckMark ToggledMark(TCheckMark mark) {
  switch (mark) {
    case ckNone:
      return ckUnchecked;
    case ckChecked:
      return ckUnchecked;
    case ckUnchecked:
      break;
  }
  return ckChecked;
}

}  // namespace nrx
