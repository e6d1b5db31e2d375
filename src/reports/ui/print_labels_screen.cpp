#include "reports/ui/print_labels_screen.h"

#include <fmt/format.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <string>

#include "foundation/help_calls.h"
#include "foundation/money.h"
#include "foundation/text_fields.h"
#include "foundation/text_numbers.h"
#include "foundation/ui/qt_text.h"
#include "league/rosters/bowler_search_list.h"
#include "print/engine/print_engine.h"
#include "print/engine/report_printer.h"
#include "print/styles/style_report.h"
#include "print/ui/report_styles_screen.h"
#include "reports/lists/label_printing.h"
#include "reports/lists/list_printing.h"
#include "screens/ui/form_helpers.h"
#include "settings/program_settings.h"

namespace nrx {

namespace {

namespace f = label_form;

constexpr int kPixelsPerInch = 16;
constexpr int kDefaultLabelStyle = 120;
constexpr int kAwardReport = 5;
const QSize kPlainSize{634, 353};
const QSize kCustomizeSize{640, 500};

int LabelInchesToPixels(double inches) {
  return static_cast<int>(std::lround(inches * kPixelsPerInch));
}

std::string Inches(double value) {
  return fmt::format("{:.2f}", value);
}

QLineEdit* NumberField(QWidget* parent, const char* name, int maxLength = 6) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setMaxLength(maxLength);
  return edit;
}

QGroupBox* Group(QWidget* parent, const char* caption, std::initializer_list<QWidget*> widgets) {
  auto* box = new QGroupBox(QString::fromLatin1(caption), parent);
  auto* layout = new QHBoxLayout(box);
  for (QWidget* w : widgets) layout->addWidget(w);
  return box;
}

}  // namespace

TfrmPrintLBL::TfrmPrintLBL(int mode, QWidget* parent)
    : TScreenForm(parent, "Printing_a_mailing_label"),
      mode_(std::clamp(mode, 0, kLabelRunModes - 1)) {
  setObjectName(QStringLiteral("frmPrintLBL"));
  setProperty("Tag", mode_);
  static const char* const kCaptions[] = {"Print Mailing Labels", "Print Membership Cards",
                                          "Print Gift Certificates"};
  static const char* const kGroups[] = {" Label: ", " Membership Card: ", " Certificate: "};
  setWindowTitle(QString::fromLatin1(kCaptions[mode_]));

  comLabelType = new QComboBox(this);
  comLabelType->setObjectName(QStringLiteral("comLabelType"));
  btnCustomize = MakeToolButton(this, "btnCustomize", "Customize", "Change or add label forms");
  PaperImage = new QLabel(this);
  PaperImage->setObjectName(QStringLiteral("PaperImage"));
  const auto label = [this](const char* name) {
    auto* l = new QLabel(this);
    l->setObjectName(QString::fromLatin1(name));
    return l;
  };
  lblAcross = label("lblAcross");
  lblDown = label("lblDown");
  lblHigh = label("lblHigh");
  lblWide = label("lblWide");
  lblType = label("lblType");
  lblPerPage = label("lblPerPage");
  lblHowMany = label("lblHowMany");
  lblNumPages = label("lblNumPages");
  lblWhatPrinter = label("lblWhatPrinter");
  txtLM = NumberField(this, "txtLM", 5);
  txtTM = NumberField(this, "txtTM", 5);
  btnPrint = MakeToolButton(this, "btnPrint", "Print", "Print the labels");
  btnPdf = MakeToolButton(this, "btnPdf", "PDF", "Print the labels into a PDF file");
  btnSetup = MakeToolButton(this, "btnSetup", "Setup", "Choose the printer");
  btnAlignment = MakeToolButton(this, "btnAlignment", "Test", "Print one page to test alignment");
  btnDone = MakeToolButton(this, "btnDone", "Done", "Close this screen");
  btnHelp = MakeToolButton(this, "btnHelp", "Help", "F1 -- Help on this program");

  grpForm = new QGroupBox(QString::fromLatin1(kGroups[mode_]), this);
  grpForm->setObjectName(QStringLiteral("grpForm"));
  auto* formLayout = new QGridLayout(grpForm);
  formLayout->addWidget(comLabelType, 0, 0, 1, 2);
  formLayout->addWidget(btnCustomize, 0, 2);
  formLayout->addWidget(PaperImage, 1, 0, 6, 1);
  int row = 1;
  for (QLabel* l : {lblAcross, lblDown, lblHigh, lblWide, lblType, lblPerPage})
    formLayout->addWidget(l, row++, 1, 1, 2);

  auto* margins = Group(this, " Margins ",
                        {new QLabel(QStringLiteral("Left"), this), txtLM,
                         new QLabel(QStringLiteral("Top"), this), txtTM});
  margins->setStatusTip(
      QStringLiteral("Change the margins to position the printing in the right place"));
  txtLM->setStatusTip(margins->statusTip());
  txtTM->setStatusTip(margins->statusTip());

  edMessage = new QLineEdit(this);
  edMessage->setObjectName(QStringLiteral("edMessage"));
  edMessage->setMaxLength(60);
  GroupBox4 = Group(this, " Coupon is Good For... ", {edMessage});
  GroupBox4->setObjectName(QStringLiteral("GroupBox4"));
  edExpires = new QLineEdit(this);
  edExpires->setObjectName(QStringLiteral("edExpires"));
  edExpires->setInputMask(QStringLiteral("99/99/99"));
  edExpires->setStatusTip(QStringLiteral("Expiration date for the certificate"));
  GroupBox5 = Group(this, " Expires ", {edExpires});
  GroupBox5->setObjectName(QStringLiteral("GroupBox5"));
  chkNoExp = MakeCheckBox(this, "chkNoExp", "NoExpiration Date",
                          "Certificate expires on a specific date or \"No Expiration Date\"");

  Panel1 = new QWidget(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  txtHeight = NumberField(Panel1, "txtHeight");
  txtWidth = NumberField(Panel1, "txtWidth");
  txtItemHi = NumberField(Panel1, "txtItemHi");
  txtItemWide = NumberField(Panel1, "txtItemWide");
  txtItemY = NumberField(Panel1, "txtItemY");
  txtItemX = NumberField(Panel1, "txtItemX");
  txtQtyX = NumberField(Panel1, "txtQtyX", 1);
  txtQtyY = NumberField(Panel1, "txtQtyY", 2);
  txtFormName = NumberField(Panel1, "txtFormName", 44);
  txtStyle = NumberField(Panel1, "txtStyle", 3);
  chkLaser = MakeCheckBox(Panel1, "chkLaser", "Laser Form", "");
  listFormClass = new QComboBox(Panel1);
  listFormClass->setObjectName(QStringLiteral("listFormClass"));
  listFormClass->addItems({QStringLiteral("Labels"), QStringLiteral("Cards"),
                           QStringLiteral("Certificates"), QStringLiteral("Paper")});
  btnSaveNew = MakeToolButton(Panel1, "btnSaveNew", "Save New",
                              "Add this as a new form to your library of forms");
  btnSaveForm =
      MakeToolButton(Panel1, "btnSaveForm", "Save", "Save your changes to the current form");
  btnStyles = MakeToolButton(Panel1, "btnStyles", "Styles", "Go to the library of styles");
  auto* editor = new QGridLayout(Panel1);
  editor->addWidget(Group(Panel1, " Page Size ", {txtHeight, txtWidth}), 0, 0);
  editor->addWidget(Group(Panel1, " Item Size ", {txtItemHi, txtItemWide}), 0, 1);
  editor->addWidget(Group(Panel1, " Spacing ", {txtItemY, txtItemX}), 0, 2);
  editor->addWidget(Group(Panel1, " Layout ", {txtQtyX, txtQtyY}), 1, 0);
  editor->addWidget(Group(Panel1, " Name ", {txtFormName}), 1, 1);
  editor->addWidget(Group(Panel1, " Style # ", {txtStyle, btnStyles}), 1, 2);
  editor->addWidget(chkLaser, 2, 0);
  editor->addWidget(listFormClass, 2, 1);
  auto* saves = new QHBoxLayout;
  saves->addWidget(btnSaveNew);
  saves->addWidget(btnSaveForm);
  editor->addLayout(saves, 2, 2);
  Panel1->hide();

  auto* right = new QVBoxLayout;
  right->addWidget(lblHowMany);
  right->addWidget(lblNumPages);
  right->addWidget(margins);
  right->addWidget(GroupBox4);
  right->addWidget(chkNoExp);
  right->addWidget(GroupBox5);
  right->addWidget(lblWhatPrinter);
  right->addStretch(1);
  auto* top = new QHBoxLayout;
  top->addWidget(grpForm, 1);
  top->addLayout(right);
  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {btnPrint, btnPdf, btnSetup, btnAlignment, btnHelp, btnDone})
    buttons->addWidget(b);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top, 1);
  layout->addWidget(Panel1);
  layout->addLayout(buttons);
  layout->addWidget(MakeStatusPane("StatusBar1"));

  // FormShow.
  resize(kPlainSize);
  GroupBox4->hide();
  GroupBox5->hide();
  chkNoExp->hide();
  LoadLabelFormList();
  SelectLabelForm(RememberedForm());
  TProgramSettings& settings = ProgramSettings();
  if (mode_ == 2) {
    GroupBox4->show();
    chkNoExp->show();
    chkNoExp->setChecked(settings.CouponExpires);
    GroupBox5->setVisible(!settings.CouponExpires);
    edExpires->setText(ToQString(settings.CouponExpDate));
    if (ListReport().ReportNumber == kAwardReport) {
      edMessage->setText(QStringLiteral("(Coupon is for award earned.)"));
      edMessage->setReadOnly(true);
    } else {
      edMessage->setText(ToQString(settings.CouponMessage));
    }
  }
  // A remembered form of another class gives way to the first form of the mode's.
  if (form_.Get(f::FormClass) != mode_ && comLabelType->count() > 0) {
    comLabelType->setCurrentIndex(0);
    SelectLabelFormByName(comLabelType->currentText());
  }
  IReportPrinter* printer = PrintEngine().ReportPrinter();
  lblWhatPrinter->setText(printer != nullptr ? ToQString(printer->PrinterName()) : QString());
  // Printing needs a printer; a PDF file can be written without one.
  btnPrint->setVisible(printer == nullptr || printer->HasPrinter());
  changed_ = marginsChanged_ = false;
  RefreshLabelForm();

  connect(comLabelType, &QComboBox::activated, this, [this](int) {
    SaveLabelForm(record_);
    SelectLabelFormByName(comLabelType->currentText());
    changed_ = marginsChanged_ = false;
  });
  connect(btnCustomize, &QPushButton::clicked, this, [this] {
    SaveLabelForm(record_);
    if (!Panel1->isVisible()) {
      Panel1->show();
      resize(kCustomizeSize);
      txtHeight->setFocus();
      txtHeight->setCursorPosition(0);
    } else {
      Panel1->hide();
      resize(kPlainSize);
    }
  });
  for (auto [edit, field] : {std::pair{txtHeight, f::PageHeight},
                             {txtWidth, f::PageWidth},
                             {txtItemHi, f::ItemHeight},
                             {txtItemWide, f::ItemWidth},
                             {txtItemY, f::SpacingDown},
                             {txtItemX, f::SpacingAcross}}) {
    connect(edit, &QLineEdit::textEdited, this,
            [this, edit = edit, field = field] { RealFieldChanged(edit, field); });
  }
  connect(txtLM, &QLineEdit::textEdited, this, [this] { MarginChanged(txtLM, f::LeftMargin); });
  connect(txtTM, &QLineEdit::textEdited, this, [this] { MarginChanged(txtTM, f::TopMargin); });
  connect(txtQtyX, &QLineEdit::textEdited, this, [this] {
    if (refreshing_) return;
    changed_ = true;
    form_.Set(f::Across, static_cast<std::int16_t>(
                             std::clamp(StrToLongInt(FromQString(txtQtyX->text())), 0, 9)));
    RefreshLabelForm();
  });
  connect(txtQtyY, &QLineEdit::textEdited, this, [this] {
    if (refreshing_) return;
    changed_ = true;
    const int down = std::clamp(StrToLongInt(FromQString(txtQtyY->text())), 0, 99);
    if (down > 0 || form_.Get(f::Down) == 0)
      form_.Set(f::Down, static_cast<std::int16_t>(std::max(down, 1)));
    RefreshLabelForm();
  });
  connect(txtStyle, &QLineEdit::textEdited, this, [this] {
    if (refreshing_) return;
    changed_ = true;
    const int style = std::clamp(StrToLongInt(FromQString(txtStyle->text())), 0, 255);
    if (style > 0)
      form_.Set(f::Style, static_cast<std::uint8_t>(style));
    else if (form_.Get(f::Style) == 0)
      form_.Set(f::Style, static_cast<std::uint8_t>(kDefaultLabelStyle));
  });
  connect(txtFormName, &QLineEdit::textEdited, this, [this] {
    if (refreshing_) return;
    changed_ = true;
    form_.Set(f::FormName, FromQString(txtFormName->text()));
  });
  connect(chkLaser, &QCheckBox::clicked, this, [this](bool on) {
    if (refreshing_) return;
    changed_ = true;
    form_.Set(f::LaserForm, static_cast<std::uint8_t>(on ? 1 : 0));
    RefreshLabelForm();
  });
  connect(listFormClass, &QComboBox::activated, this, [this](int index) {
    if (refreshing_) return;
    form_.Set(f::FormClass, static_cast<std::uint8_t>(index));
  });
  connect(chkNoExp, &QCheckBox::clicked, this, [this](bool on) {
    ProgramSettings().CouponExpires = on;
    GroupBox5->setVisible(!on);
  });
  connect(edExpires, &QLineEdit::textEdited, this, [this] {
    ProgramSettings().CouponExpDate = FromQString(edExpires->text()).substr(0, 8);
    changed_ = true;
  });
  connect(edMessage, &QLineEdit::textEdited, this, [this] {
    ProgramSettings().CouponMessage = FromQString(edMessage->text()).substr(0, 60);
    changed_ = true;
  });
  connect(btnSaveNew, &QPushButton::clicked, this, [this] {
    changed_ = true;
    SaveLabelForm(formCount_);
  });
  connect(btnSaveForm, &QPushButton::clicked, this, [this] { SaveLabelForm(record_); });
  connect(btnStyles, &QPushButton::clicked, this, [this] {
    SaveLabelForm(record_);
    const int current = form_.Get(f::Style);
    const int chosen = ShowReportStyles(current);
    if (chosen != current && chosen >= 1 && chosen <= 255) {
      changed_ = true;
      form_.Set(f::Style, static_cast<std::uint8_t>(chosen));
    }
    RefreshLabelForm();
  });
  connect(btnSetup, &QPushButton::clicked, this, [this] {
    SaveLabelForm(record_);
    IReportPrinter* p = PrintEngine().ReportPrinter();
    if (p == nullptr) return;
    p->PrinterSetupDialog();
    lblWhatPrinter->setText(ToQString(p->PrinterName()));
  });
  connect(btnPrint, &QPushButton::clicked, this, [this] { RunLabels(false, false); });
  connect(btnPdf, &QPushButton::clicked, this, [this] { RunLabels(false, true); });
  connect(btnAlignment, &QPushButton::clicked, this, [this] { RunLabels(true, false); });
  connect(btnHelp, &QPushButton::clicked, this, [this] {
    SaveLabelForm(record_);
    ShowHelpTopic("Printing_a_mailing_label");
  });
  connect(btnDone, &QPushButton::clicked, this, [this] { done(0); });
  ApplyHints(this);
}

int& TfrmPrintLBL::RememberedForm() {
  TProgramSettings& s = ProgramSettings();
  return mode_ == 1 ? s.CardType : mode_ == 2 ? s.CouponType : s.LabelType;
}

void TfrmPrintLBL::LoadLabelFormList() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const TLabelForms forms = LoadLabelForms(mode_);
  formCount_ = static_cast<int>(forms.Forms.size());
  comLabelType->clear();
  for (int n : forms.Listed)
    comLabelType->addItem(ToQString(forms.Forms[static_cast<std::size_t>(n)].Get(f::FormName)), n);
  if (comLabelType->count() > 0) comLabelType->setCurrentIndex(0);
  QApplication::restoreOverrideCursor();
}

void TfrmPrintLBL::SelectLabelForm(int record) {
  const TLabelForms forms = LoadLabelForms(mode_);
  if (record >= 0 && record < static_cast<int>(forms.Forms.size())) {
    form_ = forms.Forms[static_cast<std::size_t>(record)];
    record_ = record;
  } else {
    MakeFactoryLabelForm(form_, 0);
    record_ = 0;
  }
  const std::string name = form_.Get(f::FormName);
  for (int i = 0; i < comLabelType->count(); ++i)
    if (CompareTrimmedText(FromQString(comLabelType->itemText(i)), name) == 0) {
      comLabelType->setCurrentIndex(i);
      break;
    }
  RefreshLabelForm();
}

void TfrmPrintLBL::SelectLabelFormByName(const QString& name) {
  const TLabelForms forms = LoadLabelForms(mode_);
  const std::string wanted = FromQString(name);
  for (std::size_t n = 0; n < forms.Forms.size(); ++n)
    if (CompareTrimmedText(forms.Forms[n].Get(f::FormName), wanted) == 0) {
      form_ = forms.Forms[n];
      record_ = static_cast<int>(n);
      break;
    }
  RememberedForm() = record_;
  RefreshLabelForm();
}

void TfrmPrintLBL::SaveLabelForm(int n) {
  if (!changed_ && !marginsChanged_) return;
  changed_ = marginsChanged_ = false;
  if (nrx::SaveLabelForm(form_, n) != 0) return;
  record_ = n;
  if (form_.Get(f::FormClass) == mode_) {
    const QString name = ToQString(form_.Get(f::FormName));
    if (n == formCount_) {
      comLabelType->addItem(name, n);
      comLabelType->setCurrentIndex(comLabelType->count() - 1);
    } else if (comLabelType->currentIndex() >= 0) {
      comLabelType->setItemText(comLabelType->currentIndex(), name);
    }
  }
  if (n == formCount_) ++formCount_;
  RefreshLabelForm();
}

void TfrmPrintLBL::RefreshLabelForm() {
  refreshing_ = true;
  const int names = LabelNamesCount();
  const int perPage = LabelsPerPage(form_);
  const int pages = LabelPagesToPrint(form_, names);
  const auto set = [](QLabel* l, const std::string& text) { l->setText(ToQString(text)); };
  chkLaser->setChecked(form_.Get(f::LaserForm) != 0);
  listFormClass->setCurrentIndex(std::clamp<int>(form_.Get(f::FormClass), 0, 3));
  set(lblHowMany, std::to_string(names) + " names");
  set(lblHigh, Inches(GetReal48(form_, f::ItemHeight)) + "\" high");
  set(lblWide, Inches(GetReal48(form_, f::ItemWidth)) + "\" wide");
  set(lblType, form_.Get(f::LaserForm) != 0 ? "Laser, InkJet forms" : "Continuous pin feed forms");
  set(lblAcross, std::to_string(form_.Get(f::Across)) + " across");
  set(lblDown, std::to_string(form_.Get(f::Down)) + " down");
  set(lblPerPage, std::to_string(perPage) + " per page");
  set(lblNumPages, std::to_string(pages) + " pages to print");
  const auto show = [](QLineEdit* e, const std::string& text) {
    if (!e->hasFocus()) e->setText(ToQString(text));
  };
  show(txtLM, Inches(GetReal48(form_, f::LeftMargin)));
  show(txtTM, Inches(GetReal48(form_, f::TopMargin)));
  show(txtHeight, Inches(GetReal48(form_, f::PageHeight)));
  show(txtWidth, Inches(GetReal48(form_, f::PageWidth)));
  show(txtItemHi, Inches(GetReal48(form_, f::ItemHeight)));
  show(txtItemWide, Inches(GetReal48(form_, f::ItemWidth)));
  show(txtItemY, Inches(GetReal48(form_, f::SpacingDown)));
  show(txtItemX, Inches(GetReal48(form_, f::SpacingAcross)));
  show(txtQtyX, std::to_string(form_.Get(f::Across)));
  show(txtQtyY, std::to_string(form_.Get(f::Down)));
  show(txtStyle, std::to_string(form_.Get(f::Style)));
  show(txtFormName, form_.Get(f::FormName));
  DrawPaper();
  refreshing_ = false;
}

void TfrmPrintLBL::DrawPaper() {
  const double pageW = GetReal48(form_, f::PageWidth), pageH = GetReal48(form_, f::PageHeight);
  const int w = std::clamp(LabelInchesToPixels(pageW), 1, 400);
  const int h = std::clamp(LabelInchesToPixels(pageH), 1, 400);
  QPixmap paper(w, h);
  paper.fill(Qt::white);
  QPainter p(&paper);
  p.setPen(Qt::black);
  p.setBrush(QColor(0xE2, 0xCA, 0x92));  // the sheet's colour value 0x92CAE2 (blue, green, red)
  p.drawRect(0, 0, w - 1, h - 1);
  const int across = std::clamp<int>(form_.Get(f::Across), 1, 9);
  const int down = std::clamp<int>(form_.Get(f::Down), 1, 99);
  const int stepX = LabelInchesToPixels(GetReal48(form_, f::SpacingAcross));
  const int stepY = LabelInchesToPixels(GetReal48(form_, f::SpacingDown));
  const int itemW = LabelInchesToPixels(GetReal48(form_, f::ItemWidth));
  const int itemH = LabelInchesToPixels(GetReal48(form_, f::ItemHeight));
  const int offsetX = (w - stepX * (across - 1) - itemW) / 2;
  const int offsetY = (h - stepY * (down - 1) - itemH) / 2;
  p.setBrush(Qt::white);
  for (int c = 1; c <= across; ++c)
    for (int r = 1; r <= down; ++r)
      p.drawRect(offsetX + stepX * (c - 1), offsetY + stepY * (r - 1), itemW, itemH);
  p.end();
  PaperImage->setPixmap(paper);
}

void TfrmPrintLBL::RealFieldChanged(QLineEdit* edit, Real48At field) {
  if (refreshing_) return;
  changed_ = true;
  const std::string text = NormalizeDecimal(FromQString(edit->text()), 5, 2);
  SetReal48(form_, field, StrToFloatLoose(text));
  RefreshLabelForm();
}

void TfrmPrintLBL::MarginChanged(QLineEdit* edit, Real48At field) {
  marginsChanged_ = true;
  SetReal48(form_, field, StrToFloatLoose(FromQString(edit->text())));
  if (!refreshing_) RefreshLabelForm();
}

void TfrmPrintLBL::RunLabels(bool alignmentTest, bool toPdf) {
  SaveLabelForm(record_);
  IReportPrinter* printer = PrintEngine().ReportPrinter();
  if (printer == nullptr) {
    PrintLabelRun(form_, mode_, alignmentTest, 1, 0);  // says there is no printer
    return;
  }
  const int names = LabelNamesCount();
  if (toPdf || !printer->HasPrinter()) {
    const QString file =
        QFileDialog::getSaveFileName(this, QStringLiteral("Print into a PDF file"), QString(),
                                     QStringLiteral("PDF files (*.pdf)"));
    if (file.isEmpty()) return;
    const int last = alignmentTest ? LabelsPerPage(form_) : std::max(names, 1);
    setEnabled(false);
    PrintLabelRun(form_, mode_, alignmentTest, 1, last, FromQString(file));
    setEnabled(true);
    if (!alignmentTest) done(1);
    return;
  }
  const int pages = alignmentTest ? 1 : LabelPagesToPrint(form_, names);
  TPrintDialogSettings d;
  d.MinPage = 1;
  d.MaxPage = std::max(1, pages);
  d.FromPage = 1;
  d.ToPage = d.MaxPage;
  d.Copies = 1;
  d.PageNumbersEnabled = pages > 1;
  if (!printer->PrintDialog(d)) return;
  TLabelRange range;
  if (alignmentTest) {
    range.First = 1;
    range.Last = LabelsPerPage(form_);
  } else {
    const int from = d.RangeIsPages ? std::clamp(d.FromPage, 1, d.MaxPage) : 1;
    const int to = d.RangeIsPages ? std::clamp(d.ToPage, from, d.MaxPage) : d.MaxPage;
    range = LabelsOfPages(form_, names, from, to);
  }
  setEnabled(false);
  PrintLabelRun(form_, mode_, alignmentTest, range.First, range.Last);
  setEnabled(true);
  if (!alignmentTest) done(1);
}

void TfrmPrintLBL::done(int result) {
  SaveLabelForm(record_);
  TScreenForm::done(result);
}

void TfrmPrintLBL::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_F12 && e->modifiers() == (Qt::ShiftModifier | Qt::ControlModifier)) {
    btnCustomize->show();
    return;
  }
  TScreenForm::keyPressEvent(e);
}

void TfrmPrintLBL::changeEvent(QEvent* e) {
  // Leaving the screen keeps what was changed.
  if (e->type() == QEvent::ActivationChange && !isActiveWindow()) SaveLabelForm(record_);
  TScreenForm::changeEvent(e);
}

int ShowPrintLabels(int mode) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  TfrmPrintLBL screen(mode, QApplication::activeWindow());
  QApplication::restoreOverrideCursor();
  return screen.exec();
}

void PrintLabelsFromPreview(int kind) {
  ShowPrintLabels(kind);
}

int ShowPrintLabelsForLeagueNames(int mode) {
  constexpr int kAllNames = 7;  // who: every name in the league file
  const TListReportState keptList = ListReport();
  TStyleReport& r = StyleReport();
  const auto keptBowlers = r.RowBowlers;
  const auto keptTeams = r.RowTeams;
  ClearListRows();
  TListReportState& s = ListReport();
  s.Who = kAllNames;
  s.Order = 0;
  s.DivisionFilter = 0;
  s.SectionSexes.fill(true);
  const std::size_t count = BowlerSearchList().Count();
  for (std::size_t n = 0; n < count && s.RowCount < kMaxStyleRows; ++n) {
    const std::int32_t id = ParseAlphaListEntry(static_cast<int>(n));
    if (id > 0) AddListBowler(id);
  }
  const int result = ShowPrintLabels(mode);
  ListReport() = keptList;
  r.RowBowlers = keptBowlers;
  r.RowTeams = keptTeams;
  return result;
}

}  // namespace nrx
