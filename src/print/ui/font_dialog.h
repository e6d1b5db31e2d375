// The font setting dialog TfrmFont ("Font Setting"): edits one report font of a font
// set or of a font and graphics set, with its sample drawn as it prints.
#pragma once

#include <QImage>

#include "print/engine/style_record.h"
#include "print/ui/colour_button.h"
#include "screens/ui/screen_frame.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;

namespace nrx {

class TfrmFont final : public TScreenForm {
  Q_OBJECT

 public:
  TfrmFont(TFontSpec& font, bool gradient, bool shadow, QWidget* parent = nullptr);

  // True once the dialog closed with OK and the font differs from what it was.
  bool Changed() const { return changed_; }
  const TFontSpec& WorkFont() const { return work_; }

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void LoadControls();
  void ShowGradientControls();
  void ShowEffectControls();
  void DrawSample();
  void Edited();
  void btnOKClick();
  void btnCancelClick();

  TFontSpec& font_;
  TFontSpec entry_;
  TFontSpec work_;
  bool loading_ = false;
  bool changed_ = false;

  QComboBox* FontCombo2;
  QComboBox* SizeCombo;
  QCheckBox* ckBold;
  QCheckBox* ckItalic;
  TColourButton* FontColBtn2;
  QGroupBox* grpGradient;
  QComboBox* GradCombo;
  QLabel* lblFrom;
  QLabel* lblTo;
  TColourButton* Grad0ColBtn2;
  TColourButton* GradColBtn2;
  QGroupBox* grpShadow;
  QComboBox* FontEffects;
  QSlider* ShadowDepth;
  TColourButton* ShadColBtn2;
  TColourButton* BlendColBtn2;
  QLabel* FontSample;
  QPushButton* btnOK;
  QPushButton* btnCancel;
};

// Shows the dialog on the font; true when the user pressed OK and the font differs
// from what it was on entry (all 47 bytes compared). Cancel and Esc leave it as it was.
bool EditFont(TFontSpec& font, bool gradient, bool shadow);

}  // namespace nrx
