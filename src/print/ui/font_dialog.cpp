#include "print/ui/font_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include "foundation/ui/qt_text.h"
#include "print/setup/font_set_record.h"
#include "print/ui/font_sample.h"

namespace nrx {

namespace f = font_spec;

namespace {

const char* const kGradientKindNames[kGradientKinds] = {
    "None",         "Left Right Grad.", "Top Down Grad.",     "Center Out Grad.",
    "Reverse Text", "Cut-Out Text",     "Only text reversed", "White Boxed Text"};

const char* const kTextEffectNames[kTextEffects] = {"No text effects",
                                                    "Hairline shadow",
                                                    "Outlined w/hairline shadow",
                                                    "White 3-D extrude",
                                                    "Colored 3-D extrude, black outline",
                                                    "Shadow and colored outline",
                                                    "Shadow without outline",
                                                    "3-D extrude, no outline",
                                                    "Black outline and colored shadow"};

// The faces the print library maps to fonts of this computer, offered first.
const char* const kFaces[] = {"Arial", "Courier New", "Times New Roman", "MS Sans Serif",
                              kDingbatFace};

}  // namespace

TfrmFont::TfrmFont(TFontSpec& font, bool gradient, bool shadow, QWidget* parent)
    : TScreenForm(parent, "Font_Setup"), font_(font), entry_(font), work_(font) {
  setObjectName(QStringLiteral("frmFont"));
  setWindowTitle(QStringLiteral("Font Setting"));
  auto* top = new QVBoxLayout(this);

  auto* fontRow = new QHBoxLayout;
  FontCombo2 = new QComboBox(this);
  FontCombo2->setObjectName(QStringLiteral("FontCombo2"));
  FontCombo2->setEditable(true);
  for (const char* face : kFaces) FontCombo2->addItem(QString::fromLatin1(face));
  SizeCombo = new QComboBox(this);
  SizeCombo->setObjectName(QStringLiteral("SizeCombo"));
  SizeCombo->setEditable(true);
  SizeCombo->setInsertPolicy(QComboBox::NoInsert);
  for (int size = 8; size <= 72; size += size < 12 ? 1 : (size < 28 ? 2 : 8))
    SizeCombo->addItem(QString::number(size));
  auto* styleBox = new QGroupBox(this);
  styleBox->setObjectName(QStringLiteral("StyleBox2"));
  auto* styleRow = new QHBoxLayout(styleBox);
  ckBold = new QCheckBox(QStringLiteral("Bold"), styleBox);
  ckBold->setObjectName(QStringLiteral("ckBold"));
  ckItalic = new QCheckBox(QStringLiteral("Italic"), styleBox);
  ckItalic->setObjectName(QStringLiteral("ckItalic"));
  styleRow->addWidget(ckBold);
  styleRow->addWidget(ckItalic);
  FontColBtn2 = new TColourButton(this, "FontColBtn2", QStringLiteral("Color"));
  fontRow->addWidget(FontCombo2, 3);
  fontRow->addWidget(SizeCombo, 1);
  fontRow->addWidget(styleBox);
  fontRow->addWidget(FontColBtn2);
  top->addLayout(fontRow);

  grpGradient = new QGroupBox(QStringLiteral(" Gradient "), this);
  grpGradient->setObjectName(QStringLiteral("grpGradient"));
  auto* g = new QGridLayout(grpGradient);
  GradCombo = new QComboBox(grpGradient);
  GradCombo->setObjectName(QStringLiteral("GradCombo"));
  for (const char* kind : kGradientKindNames) GradCombo->addItem(QString::fromLatin1(kind));
  lblFrom = new QLabel(QStringLiteral("From"), grpGradient);
  lblFrom->setObjectName(QStringLiteral("lblFrom"));
  lblTo = new QLabel(QStringLiteral("To"), grpGradient);
  lblTo->setObjectName(QStringLiteral("lblTo"));
  Grad0ColBtn2 = new TColourButton(grpGradient, "Grad0ColBtn2");
  GradColBtn2 = new TColourButton(grpGradient, "GradColBtn2");
  g->addWidget(GradCombo, 0, 0, 1, 4);
  g->addWidget(lblFrom, 1, 0);
  g->addWidget(Grad0ColBtn2, 1, 1);
  g->addWidget(lblTo, 1, 2);
  g->addWidget(GradColBtn2, 1, 3);
  top->addWidget(grpGradient);

  grpShadow = new QGroupBox(QStringLiteral(" Shadow Effects "), this);
  grpShadow->setObjectName(QStringLiteral("grpShadow"));
  auto* s = new QGridLayout(grpShadow);
  FontEffects = new QComboBox(grpShadow);
  FontEffects->setObjectName(QStringLiteral("FontEffects"));
  for (const char* effect : kTextEffectNames) FontEffects->addItem(QString::fromLatin1(effect));
  ShadowDepth = new QSlider(Qt::Horizontal, grpShadow);
  ShadowDepth->setObjectName(QStringLiteral("ShadowDepth"));
  ShadowDepth->setRange(0, kMaxShadowDepth);
  ShadColBtn2 = new TColourButton(grpShadow, "ShadColBtn2", QStringLiteral("Shadow"));
  BlendColBtn2 = new TColourButton(grpShadow, "BlendColBtn2", QStringLiteral("Second"));
  s->addWidget(FontEffects, 0, 0, 1, 2);
  s->addWidget(ShadowDepth, 1, 0, 1, 2);
  s->addWidget(ShadColBtn2, 2, 0);
  s->addWidget(BlendColBtn2, 2, 1);
  top->addWidget(grpShadow);

  auto* sampleBox = new QGroupBox(QStringLiteral(" Sample "), this);
  auto* sampleLayout = new QVBoxLayout(sampleBox);
  FontSample = new QLabel(sampleBox);
  FontSample->setObjectName(QStringLiteral("FontSample"));
  FontSample->setMinimumSize(400, 80);
  sampleLayout->addWidget(FontSample);
  top->addWidget(sampleBox);

  auto* buttons = new QHBoxLayout;
  btnOK = new QPushButton(QStringLiteral("&OK"), this);
  btnOK->setObjectName(QStringLiteral("btnOK"));
  btnCancel = new QPushButton(QStringLiteral("&Cancel"), this);
  btnCancel->setObjectName(QStringLiteral("btnCancel"));
  btnOK->setAutoDefault(false);
  btnCancel->setAutoDefault(false);
  buttons->addStretch();
  buttons->addWidget(btnOK);
  buttons->addWidget(btnCancel);
  top->addLayout(buttons);

  // A group not offered is hidden, and the form shrinks to what is left.
  grpGradient->setVisible(gradient);
  grpGradient->setEnabled(gradient);
  grpShadow->setVisible(shadow);
  grpShadow->setEnabled(shadow);

  connect(btnOK, &QPushButton::clicked, this, &TfrmFont::btnOKClick);
  connect(btnCancel, &QPushButton::clicked, this, &TfrmFont::btnCancelClick);
  connect(FontCombo2, &QComboBox::currentTextChanged, this, [this](const QString& text) {
    if (loading_) return;
    work_.Set(f::FontName, FromQString(text).substr(0, 20));
    Edited();
  });
  connect(SizeCombo->lineEdit(), &QLineEdit::editingFinished, this, [this] {
    if (loading_) return;
    const std::int16_t size = ClampFontSize(SizeCombo->currentText().toLongLong());
    work_.Set(f::Size, size);
    const bool was = loading_;
    loading_ = true;
    SizeCombo->setEditText(QString::number(size));
    loading_ = was;
    Edited();
  });
  connect(SizeCombo, &QComboBox::activated, this, [this](int) {
    if (loading_) return;
    work_.Set(f::Size, ClampFontSize(SizeCombo->currentText().toLongLong()));
    Edited();
  });
  for (QCheckBox* box : {ckBold, ckItalic})
    connect(box, &QCheckBox::toggled, this, [this] {
      if (loading_) return;
      work_.Set(f::FontStyle, static_cast<std::uint8_t>((ckBold->isChecked() ? kFontBold : 0) |
                                                        (ckItalic->isChecked() ? kFontItalic : 0)));
      Edited();
    });
  connect(FontColBtn2, &TColourButton::ColourPicked, this, [this](TColor c) {
    if (work_.Get(f::EffectKind) == 0) work_.Set(f::EffectColor3, c);
    work_.Set(f::Color, c);
    Grad0ColBtn2->SetColour(c);
    GradColBtn2->SetColour(work_.Get(f::EffectColor3));
    Edited();
  });
  connect(Grad0ColBtn2, &TColourButton::ColourPicked, this, [this](TColor c) {
    work_.Set(f::Color, c);
    FontColBtn2->SetColour(c);
    Edited();
  });
  connect(GradColBtn2, &TColourButton::ColourPicked, this, [this](TColor c) {
    work_.Set(f::EffectColor3, c);
    Edited();
  });
  connect(GradCombo, &QComboBox::currentIndexChanged, this, [this](int kind) {
    if (loading_ || kind < 0) return;
    work_.Set(f::EffectKind, static_cast<std::uint8_t>(kind));
    const TColor text = work_.Get(f::Color);
    if (kind == 0 || kind == kWhiteBoxedText || (kind >= 4 && work_.Get(f::EffectColor3) == text))
      work_.Set(f::EffectColor3, ComplementColor(text));
    GradColBtn2->SetColour(work_.Get(f::EffectColor3));
    ShowGradientControls();
    Edited();
  });
  const auto effectEdited = [this] {
    if (loading_) return;
    work_.Set(f::Effect, PackTextEffect(FontEffects->currentIndex(), ShadowDepth->value()));
    ShowEffectControls();
    Edited();
  };
  connect(FontEffects, &QComboBox::currentIndexChanged, this, effectEdited);
  connect(ShadowDepth, &QSlider::valueChanged, this, effectEdited);
  connect(ShadColBtn2, &TColourButton::ColourPicked, this, [this](TColor c) {
    work_.Set(f::EffectColor1, c);
    Edited();
  });
  connect(BlendColBtn2, &TColourButton::ColourPicked, this, [this](TColor c) {
    work_.Set(f::EffectColor2, c);
    Edited();
  });

  LoadControls();
  adjustSize();
}

void TfrmFont::LoadControls() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  loading_ = true;
  // The buttons show a colour for "none"; the font keeps its own value until the user
  // picks one, so OK without a change changes nothing.
  TFontSpec shown = work_;
  ShowNegativeColours(shown);
  int effect = 0, depth = 0;
  UnpackTextEffect(work_.Get(f::Effect), effect, depth);
  FontEffects->setCurrentIndex(effect);
  ShadowDepth->setValue(depth);
  FontCombo2->setEditText(ToQString(work_.Get(f::FontName)));
  SizeCombo->setEditText(QString::number(work_.Get(f::Size)));
  ckBold->setChecked((work_.Get(f::FontStyle) & kFontBold) != 0);
  ckItalic->setChecked((work_.Get(f::FontStyle) & kFontItalic) != 0);
  FontColBtn2->SetColour(shown.Get(f::Color));
  Grad0ColBtn2->SetColour(shown.Get(f::Color));
  GradColBtn2->SetColour(shown.Get(f::EffectColor3));
  ShadColBtn2->SetColour(shown.Get(f::EffectColor1));
  BlendColBtn2->SetColour(shown.Get(f::EffectColor2));
  GradCombo->setCurrentIndex(std::min<int>(work_.Get(f::EffectKind), kGradientKinds - 1));
  ShowGradientControls();
  ShowEffectControls();
  loading_ = false;
  QApplication::restoreOverrideCursor();
  DrawSample();
}

void TfrmFont::ShowGradientControls() {
  const int kind = work_.Get(f::EffectKind);
  const bool none = kind == 0 || kind == kWhiteBoxedText;
  const bool boxed = kind >= 4 && !none;
  lblFrom->setVisible(!none && !boxed);
  Grad0ColBtn2->setVisible(!none && !boxed);
  lblTo->setVisible(!none);
  lblTo->setText(boxed ? QStringLiteral("Background") : QStringLiteral("To"));
  GradColBtn2->setVisible(!none);
}

void TfrmFont::ShowEffectControls() {
  const int effect = FontEffects->currentIndex();
  ShadowDepth->setEnabled(effect != 0);
  ShadColBtn2->setVisible(effect != 0);
  BlendColBtn2->setVisible(effect != 0 && effect != 1 && effect != 6 && effect != 8);
}

void TfrmFont::DrawSample() {
  FontSample->setPixmap(QPixmap::fromImage(DrawFontSample(work_, "Bowling")));
}

void TfrmFont::Edited() {
  DrawSample();
}

void TfrmFont::btnOKClick() {
  font_ = work_;
  changed_ = work_.bytes != entry_.bytes;
  accept();
}

void TfrmFont::btnCancelClick() {
  font_ = entry_;
  changed_ = false;
  reject();
}

void TfrmFont::keyPressEvent(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Escape:  // cancels, as every dialog does
      btnCancelClick();
      return;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_End:
    case Qt::Key_Home:
    case Qt::Key_Up:
    case Qt::Key_Down:
      return;
    default:
      if (e->key() >= Qt::Key_F2 && e->key() <= Qt::Key_F12 && e->key() != Qt::Key_F7) return;
      TScreenForm::keyPressEvent(e);
  }
}

bool EditFont(TFontSpec& font, bool gradient, bool shadow) {
  TfrmFont form(font, gradient, shadow);
  form.exec();
  return form.Changed();
}

}  // namespace nrx
