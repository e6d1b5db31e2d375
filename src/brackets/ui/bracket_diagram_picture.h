// The screen renderer's canvas: brackets drawn off-screen on a picture of the view's
// size, copied to the view in one step.
#pragma once

#include <QImage>
#include <QSize>

#include <string>
#include <vector>

#include "brackets/bracket_diagram.h"

namespace nrx {

struct TDiagramBracket {
  const TBracketObject* Bracket = nullptr;
  std::string Title, Caption1, Caption2, Caption3;
};

// A white picture of `size` with the layout's empty ladders and the brackets filled in
// at positions 1, 2, ... (at most PerColumn of them).
QImage DrawBracketDiagramPicture(QSize size, TDiagramLayout& layout,
                                 const std::vector<TDiagramBracket>& brackets);

}  // namespace nrx
