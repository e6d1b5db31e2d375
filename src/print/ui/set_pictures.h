// The pictures of a font/graphics set (logo, watermark, message icon) as the screens
// that choose them show and pick them.
#pragma once

#include <QPixmap>
#include <QSize>

#include "foundation/font_set_file.h"
#include "print/engine/paint_device.h"

class QToolButton;
class QWidget;

namespace nrx {

// The button that shows a set's picture (96 by 72) and opens its selector.
QToolButton* MakePictureButton(QWidget* parent, const char* name);

// The entry names a file that exists.
bool SetPictureExists(const TFontGraphicsSet& set, int entry);
// The image selector on the entry's file and effects, kept after OK; true when the
// entry's file exists afterwards.
bool PickSetPicture(TFontGraphicsSet& set, int entry);
// The entry's picture fitted into a box of the size, with its effects, a frame of the
// border width and the background colour around it.
QPixmap SetPictureImage(const TFontGraphicsSet& set, int entry, QSize size, int border,
                        TColor background);

}  // namespace nrx
