#include "reports/ui/reprint_screen.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "foundation/font_set_file.h"
#include "foundation/help_calls.h"
#include "foundation/text_numbers.h"
#include "foundation/ui/qt_text.h"
#include "league/lifecycle/league_open.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "print/engine/print_engine.h"
#include "reports/recap/score_reprint.h"
#include "screens/ui/form_helpers.h"

namespace nrx {

TfrmReprintScores::TfrmReprintScores(int mode, int pair, QWidget* parent)
    : TScreenForm(parent, ""), pair_(pair) {
  setObjectName(QStringLiteral("TfrmReprintScores"));
  setWindowTitle(QStringLiteral("Reprint Scores"));
  setProperty("Tag", mode);
  TLeagueRules& r = Rules();
  comLabelType = new QComboBox(this);
  comLabelType->setObjectName(QStringLiteral("comLabelType"));
  PaperImage = new QLabel(this);
  PaperImage->setObjectName(QStringLiteral("PaperImage"));
  SpinEdit1 = new QSpinBox(this);
  SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
  SpinEdit1->setRange(1, 3);
  edMessage = new QLineEdit(this);
  edMessage->setObjectName(QStringLiteral("edMessage"));
  edMessage->setMaxLength(40);
  edMessage->setStatusTip(
      QStringLiteral("This message will appear at the top of the recap sheets"));
  ckNoColor = new QCheckBox(QStringLiteral("Black Ink Only"), this);
  ckNoColor->setObjectName(QStringLiteral("ckNoColor"));
  ck95PerCent = new QCheckBox(QStringLiteral("Reduce plain paper 95%"), this);
  ck95PerCent->setObjectName(QStringLiteral("ck95PerCent"));
  lblWhatPrinter = new QLabel(this);
  lblWhatPrinter->setObjectName(QStringLiteral("lblWhatPrinter"));
  optAllLanes = new QRadioButton(QStringLiteral("All Lanes"), this);
  optAllLanes->setObjectName(QStringLiteral("optAllLanes"));
  optSelectedLanes = new QRadioButton(QStringLiteral("Lanes ..."), this);
  optSelectedLanes->setObjectName(QStringLiteral("optSelectedLanes"));
  optThisPair = new QRadioButton(QStringLiteral("This Pair"), this);
  optThisPair->setObjectName(QStringLiteral("optThisPair"));
  Label5 = new QLabel(QStringLiteral("From              to"), this);
  Label5->setObjectName(QStringLiteral("Label5"));
  SpinEdit2 = new QSpinBox(this);
  SpinEdit2->setObjectName(QStringLiteral("SpinEdit2"));
  SpinEdit3 = new QSpinBox(this);
  SpinEdit3->setObjectName(QStringLiteral("SpinEdit3"));
  btnSetup = MakeToolButton(this, "btnSetup", "&Setup", "Choose the printer and its paper");
  btnhelp = MakeToolButton(this, "btnhelp", "  &Help", "F1 -- Help on this program");
  btnDone = MakeToolButton(this, "btnDone", "   &OK", "Close this screen");
  btnPrint = MakeToolButton(this, "btnPrint", "&Print", "Print the scores of the week");

  auto* form = new QGroupBox(QStringLiteral(" Reprint Form "), this);
  auto* fl = new QVBoxLayout(form);
  fl->addWidget(comLabelType);
  fl->addWidget(PaperImage);
  auto* options = new QGroupBox(QStringLiteral(" Options "), this);
  auto* ol = new QGridLayout(options);
  ol->addWidget(new QLabel(QStringLiteral("Number of Copies"), options), 0, 0);
  ol->addWidget(SpinEdit1, 0, 1);
  auto* message = new QGroupBox(QStringLiteral(" Special Message "), options);
  (new QVBoxLayout(message))->addWidget(edMessage);
  ol->addWidget(message, 1, 0, 1, 2);
  ol->addWidget(ckNoColor, 2, 0, 1, 2);
  ol->addWidget(ck95PerCent, 3, 0, 1, 2);
  auto* printerBox = new QGroupBox(QStringLiteral(" Printer "), this);
  auto* pl = new QHBoxLayout(printerBox);
  pl->addWidget(lblWhatPrinter, 1);
  pl->addWidget(btnSetup);
  auto* lanes = new QGroupBox(QStringLiteral(" Lanes to Print "), this);
  auto* ll = new QGridLayout(lanes);
  ll->addWidget(optAllLanes, 0, 0);
  ll->addWidget(optSelectedLanes, 1, 0);
  ll->addWidget(Label5, 1, 1);
  ll->addWidget(SpinEdit2, 1, 2);
  ll->addWidget(SpinEdit3, 1, 3);
  ll->addWidget(optThisPair, 2, 0);
  auto* tools = new QHBoxLayout;
  tools->addWidget(btnPrint);
  tools->addWidget(btnhelp);
  tools->addStretch();
  tools->addWidget(btnDone);
  auto* all = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  top->addWidget(form);
  top->addWidget(options);
  all->addLayout(top);
  all->addWidget(printerBox);
  all->addWidget(lanes);
  all->addLayout(tools);
  all->addWidget(MakeStatusPane("lblHints"));

  // FormShow.
  ApplyHints(this);
  comLabelType->addItem(ToQString(ReprintFormName(0)));
  comLabelType->addItem(ToQString(ReprintFormName(1)));
  if (ReprintFormKind() > 6) ReprintFormKind() = 0;
  comLabelType->setCurrentIndex(std::min<int>(ReprintFormKind(), 1));
  edMessage->setText(ToQString(TrimBlanks(r.Get(rules::RecapMessage)).substr(0, 40)));
  ckNoColor->setChecked((r.Get(rules::RecapSettings) & 0x01) != 0);
  SpinEdit1->setValue(std::clamp<int>(r.Get(rules::Option3418), 1, 3));
  optAllLanes->setChecked(true);
  const int teams = std::clamp<int>(r.Get(rules::NumTeams), 2, 200);
  const auto lane = [&r](int pos) {
    return static_cast<int>(
        r.Get(rules::LaneTable[static_cast<std::size_t>(std::clamp(pos, 1, 200))]));
  };
  SpinEdit2->setRange(lane(1), std::max(lane(1), lane(teams - 1)));
  SpinEdit2->setValue(lane(1));
  SpinEdit3->setRange(lane(2), std::max(lane(2), lane(teams)));
  SpinEdit3->setValue(lane(teams));
  IReportPrinter* printer = PrintEngine().ReportPrinter();
  lblWhatPrinter->setText(printer ? ToQString(printer->PrinterName()) : QString());
  DrawReprintPaper();

  connect(comLabelType, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (index < 0) return;
    ReprintFormKind() = static_cast<std::uint8_t>(index);
    DrawReprintPaper();
  });
  connect(edMessage, &QLineEdit::textChanged, this, [](const QString& text) {
    Rules().Set(rules::RecapMessage, TrimBlanks(FromQString(text)).substr(0, 80));
  });
  connect(ckNoColor, &QCheckBox::toggled, this, [](bool on) {
    const std::uint8_t b = Rules().Get(rules::RecapSettings);
    Rules().Set(rules::RecapSettings, static_cast<std::uint8_t>(on ? b | 0x01 : b & ~0x01));
  });
  connect(SpinEdit1, &QSpinBox::valueChanged, this,
          [](int v) { Rules().Set(rules::Option3418, static_cast<std::uint8_t>(v)); });
  for (QRadioButton* o : {optAllLanes, optSelectedLanes, optThisPair})
    connect(o, &QRadioButton::toggled, this, [this] { DrawReprintPaper(); });
  connect(btnSetup, &QPushButton::clicked, this, [this] {
    IReportPrinter* p = PrintEngine().ReportPrinter();
    if (p) p->PrinterSetupDialog();
    lblWhatPrinter->setText(p ? ToQString(p->PrinterName()) : QString());
  });
  connect(btnhelp, &QPushButton::clicked, this, [] { ShowHelpContents(); });
  connect(btnDone, &QPushButton::clicked, this, [this] { done(1); });
  connect(btnPrint, &QPushButton::clicked, this, [this] { btnPrintClick(); });
}

void TfrmReprintScores::DrawReprintPaper() {
  const bool ranged = optSelectedLanes->isChecked();
  Label5->setVisible(ranged);
  SpinEdit2->setVisible(ranged);
  SpinEdit3->setVisible(ranged);
  const int kind = std::min<int>(ReprintFormKind(), 1);
  const int across = kind == 0 ? 2 : 1, down = 2;
  const float blockW = kind == 0 ? 4.0f : 8.0f, blockH = 5.4f;
  const float pitch = kind == 0 ? 4.1f : 8.0f, lower = kind == 0 ? 5.2f : 5.1f;
  constexpr int ppi = 16;
  const int w = 8 * ppi + ppi / 2 + 8, h = 11 * ppi + 8;
  QPixmap pix(w, h);
  pix.fill(palette().color(QPalette::Window));
  QPainter p(&pix);
  p.fillRect(3, 3, w - 8, h - 8, Qt::gray);
  p.fillRect(0, 0, w - 8, h - 8, Qt::white);
  p.setPen(Qt::DotLine);
  const float rowWidth = blockW + pitch * static_cast<float>(across - 1);
  const float startX = (8.5f - rowWidth) / 2;
  for (int d = 0; d < down; ++d)
    for (int a = 0; a < across; ++a)
      p.drawRect(QRectF((startX + pitch * static_cast<float>(a)) * ppi,
                        lower * static_cast<float>(d) * ppi, blockW * ppi, blockH * ppi));
  p.end();
  PaperImage->setPixmap(pix);
}

void TfrmReprintScores::btnPrintClick() {
  TReprintChoice choice;
  choice.Lanes = optThisPair->isChecked()        ? TReprintLanes::ThisPair
                 : optSelectedLanes->isChecked() ? TReprintLanes::Selected
                                                 : TReprintLanes::All;
  choice.FromLane = SpinEdit2->value();
  choice.ToLane = SpinEdit3->value();
  choice.Pair = std::max(1, pair_);
  choice.ReducePlainPaper = ck95PerCent->isChecked();
  setEnabled(false);
  RunReprintScores(choice);
  setEnabled(true);
}

void TfrmReprintScores::keyPressEvent(QKeyEvent* e) {
  if (e->key() != Qt::Key_F1) {
    TScreenForm::keyPressEvent(e);
    return;
  }
  const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
  if (mods == (Qt::ShiftModifier | Qt::ControlModifier))
    AskHintsOnOffGlobal();
  else if (mods == (Qt::ShiftModifier | Qt::AltModifier))
    AskSoundsOnOffGlobal();
  else if (mods & Qt::ControlModifier)
    ShowHelpFaq();
  else if (!(mods & Qt::ShiftModifier))
    ShowHelpContents();
}

void TfrmReprintScores::done(int result) {
  InitFactoryFontSet(FontGraphics().CurrentFontSet);
  TScreenForm::done(result);
}

int ShowReprintScores(int mode, int pair) {
  RecomputeLeagueIfChanged();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  TfrmReprintScores form(mode, pair);
  QApplication::restoreOverrideCursor();
  return form.exec();
}

}  // namespace nrx
