// A button that shows and picks a colour: its face is the colour, its caption in the
// contrasting colour; a click opens the colour dialog.
#pragma once

#include <QPushButton>

#include "print/engine/paint_device.h"

namespace nrx {

class TColourButton final : public QPushButton {
  Q_OBJECT

 public:
  TColourButton(QWidget* parent, const char* name, const QString& caption = {});

  TColor Colour() const { return colour_; }
  // Shows the colour; `announce` emits ColourPicked as a pick by the user does.
  void SetColour(TColor colour, bool announce = false);

 signals:
  void ColourPicked(TColor colour);

 private:
  TColor colour_ = 0;
};

}  // namespace nrx
