#include "reports/ui/recap_screen.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "foundation/font_set_file.h"
#include "foundation/help_calls.h"
#include "foundation/message_dialog.h"
#include "foundation/money.h"
#include "foundation/program_globals.h"
#include "foundation/text_numbers.h"
#include "foundation/ui/qt_text.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "print/engine/print_engine.h"
#include "print/ui/font_graphics_screen.h"
#include "print/ui/print_screen.h"
#include "print/ui/report_styles_screen.h"
#include "reports/recap/printer_info.h"
#include "reports/recap/recap_forms.h"
#include "reports/recap/recap_lanes.h"
#include "reports/recap/recap_run.h"
#include "scoring/recap_bridge.h"
#include "scoring/recap_data.h"
#include "scoring/scoring_bridge.h"
#include "screens/ui/clock_pane.h"
#include "screens/ui/form_helpers.h"

namespace nrx {

namespace {

constexpr int kCellsPerRow = 40;
constexpr int kCellPitchX = 19, kCellPitchY = 24, kCellW = 19, kCellH = 20;
constexpr int kFirstX = 3, kFirstY = 10;
constexpr int kNicknameBit = 0x100000;

// An offset as its edit shows it: "#0.00" right-aligned in five characters.
QString Offset(float inches) {
  return ToQString(
      NormalizeDecimal(QString::number(static_cast<double>(inches), 'f', 2).toStdString(), 5, 2));
}

}  // namespace

// ---------------------------------------------------------------- the lane picker

TRecapLanePicker::TRecapLanePicker(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Image1"));
  setStatusTip(QStringLiteral("Click on the lanes to select or deselect it"));
  setMinimumSize(kFirstX + kCellsPerRow * kCellPitchX + 3, kFirstY + 5 * kCellPitchY);
}

int TRecapLanePicker::LaneAtPoint(const QPoint& p) const {
  if (p.x() < kFirstX || p.y() < kFirstY) return 0;
  const int column = (p.x() - kFirstX) / kCellPitchX;
  const int row = (p.y() - kFirstY) / kCellPitchY;
  if (column >= kCellsPerRow || row >= 5) return 0;
  int lane = row * kCellsPerRow + column + 1;
  if (PairedLanes && lane % 2 == 0) --lane;
  return lane;
}

QPoint TRecapLanePicker::CellCentre(int lane) const {
  const int i = lane - 1;
  return {kFirstX + (i % kCellsPerRow) * kCellPitchX + kCellW / 2,
          kFirstY + (i / kCellsPerRow) * kCellPitchY + kCellH / 2};
}

void TRecapLanePicker::paintEvent(QPaintEvent*) {
  const TRecapData& d = RecapData();
  QPainter p(this);
  p.fillRect(rect(), QColor(0, 0, 128));
  QFont f(QStringLiteral("Arial"));
  f.setPointSize(8);
  p.setFont(f);
  const int lastLane = std::min(200, std::max(d.HighestLane, 1));
  for (int lane = 1; lane <= 200; ++lane) {
    const QPoint c = CellCentre(lane);
    const QRect cell(c.x() - kCellW / 2, c.y() - kCellH / 2, kCellW, kCellH);
    if (cell.bottom() > height()) break;
    const std::uint8_t flags = d.LaneFlags[static_cast<std::size_t>(lane)];
    QColor fill = Qt::lightGray, text = Qt::black;
    if (lane > lastLane) {
      fill = Qt::black;
      text = Qt::gray;
    } else if (flags & kLaneInSquad) {
      fill = (flags & kLaneUsed) ? QColor(0, 128, 0) : QColor(128, 0, 0);
      text = (flags & kLaneSelected) ? Qt::white : Qt::black;
    }
    p.fillRect(cell, fill);
    p.setPen(Qt::black);
    p.drawRect(cell);
    p.setPen(text);
    p.drawText(cell, Qt::AlignCenter, QString::number(lane));
  }
}

void TRecapLanePicker::mousePressEvent(QMouseEvent* e) {
  pressedLane_ = LaneAtPoint(e->position().toPoint());
  if (e->modifiers() & Qt::ShiftModifier) {
    if (rangeStart_ == 0) {
      rangeStart_ = pressedLane_;
    } else {
      const int end = PairedLanes ? pressedLane_ + 1 : pressedLane_;
      rangeEnd_ = end == rangeStart_ ? 0 : end;
    }
  } else {
    rangeStart_ = rangeEnd_ = 0;
  }
}

void TRecapLanePicker::mouseReleaseEvent(QMouseEvent*) {
  TRecapData& d = RecapData();
  if (rangeStart_ == 0) {
    ToggleRecapLane(d, pressedLane_, PairedLanes);
  } else if (rangeEnd_ != 0) {
    ToggleRecapLaneRange(d, rangeStart_, rangeEnd_);
    rangeStart_ = rangeEnd_ = 0;
  }
  update();
  emit Changed();
}

// ---------------------------------------------------------------- the screen

TfrmRecap2::TfrmRecap2(int mode, QWidget* parent) : TScreenForm(parent, "Recap_Sheets") {
  setObjectName(QStringLiteral("TfrmRecap2"));
  setProperty("Tag", mode);
  auto check = [this](const char* name, const char* caption) {
    auto* c = new QCheckBox(QString::fromLatin1(caption), this);
    c->setObjectName(QString::fromLatin1(name));
    c->setStatusTip(QString::fromLatin1(caption));
    return c;
  };
  auto button = [this](const char* name, const char* caption, const char* hint) {
    return MakeToolButton(this, name, caption, hint);
  };
  comLabelType = new QComboBox(this);
  comLabelType->setObjectName(QStringLiteral("comLabelType"));
  comLabelType->setStatusTip(QStringLiteral("The form the recap sheets are printed on"));
  PaperImage = new QLabel(this);
  PaperImage->setObjectName(QStringLiteral("PaperImage"));
  Label2 = new QLabel(this);
  Label2->setObjectName(QStringLiteral("Label2"));
  Label4 = new QLabel(QStringLiteral("Style for bottom half of recap form: "), this);
  Label4->setObjectName(QStringLiteral("Label4"));
  edRepStyle = new QLineEdit(this);
  edRepStyle->setObjectName(QStringLiteral("edRepStyle"));
  edRepStyle->setReadOnly(true);
  Button2 = button("Button2", "Select  Style", "Choose the report style of the team rosters");
  lblDS = new QLabel(QStringLiteral("This form prints BOTH doubles AND singles"), this);
  lblDS->setObjectName(QStringLiteral("lblDS"));
  zSlideBar1 = new QSlider(Qt::Horizontal, this);
  zSlideBar1->setObjectName(QStringLiteral("zSlideBar1"));
  zSlideBar1->setRange(-20, 50);
  zSlideBar1->setStatusTip(QStringLiteral("Slide to move printing left or right"));
  zSlideBar2 = new QSlider(Qt::Vertical, this);
  zSlideBar2->setObjectName(QStringLiteral("zSlideBar2"));
  zSlideBar2->setRange(-50, 20);
  zSlideBar2->setStatusTip(QStringLiteral("Slide to move printing up and down"));
  txtLM = new QLineEdit(this);
  txtLM->setObjectName(QStringLiteral("txtLM"));
  txtLM->setMaxLength(5);
  txtTM = new QLineEdit(this);
  txtTM->setObjectName(QStringLiteral("txtTM"));
  txtTM->setMaxLength(5);
  ckNoColor = check("ckNoColor", "Black Ink Only");
  ck95percent = check("ck95percent", "Reduce plain paper 95%");
  ckDoubleSpace = check("ckDoubleSpace", "Double Space Names");
  ckNoNames = check("ckNoNames", "Omit bowlers' names");
  ckNoHDCP = check("ckNoHDCP", "Omit bowler handicaps");
  ckNoAve = check("ckNoAve", "Omit bowler averages");
  ckNoID = check("ckNoID", "Omit bowler ID numbers");
  ckNoTeamAve = check("ckNoTeamAve", "Omit team average");
  ckNoThdcp = check("ckNoThdcp", "Omit team handicap");
  ckOmitTeamName = check("ckOmitTeamName", "Omit team names");
  ckLaneNumbers = check("ckLaneNumbers", "Omit Lane Numbers");
  ckBlrTotalHDCP = check("ckBlrTotalHDCP", "Omit bowlers' Total HDCP");
  ckPreBowl = check("ckPreBowl", "Print Pre-bowled scores");
  ckMultiple = check("ckMultiple", "Multiple entries per recap form");
  ckSecTreas = check("ckSecTreas", "Omit officers/officials names");
  ckOmitWins = check("ckOmitWins", "Omit spaces for Wins && Losses");
  ckOmitWins->setText(QStringLiteral("Omit spaces for Wins & Losses"));
  ckUseNicknames = check("ckUseNicknames", "Print  Nicknames");
  Label1 = new QLabel(QStringLiteral("Copies"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  SpinEdit1 = new QSpinBox(this);
  SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
  SpinEdit1->setRange(1, 4);
  edMessage = new QLineEdit(this);
  edMessage->setObjectName(QStringLiteral("edMessage"));
  edMessage->setMaxLength(40);
  ckAllLanes = check("ckAllLanes", "Print ALL Lanes");
  label5 = new QLabel(QStringLiteral("Print only Lane                   to"), this);
  label5->setObjectName(QStringLiteral("label5"));
  SpinEdit2 = new QSpinBox(this);
  SpinEdit2->setObjectName(QStringLiteral("SpinEdit2"));
  SpinEdit3 = new QSpinBox(this);
  SpinEdit3->setObjectName(QStringLiteral("SpinEdit3"));
  Image1 = new TRecapLanePicker(this);
  btnAll = button("btnAll", "All Lanes", "Select every lane of the squad");
  btnUsed = button("btnUsed", "Lanes Used", "Select the lanes that have teams");
  btnEmpty = button("btnEmpty", "Empty Lanes", "Select the lanes without teams");
  btnNone = button("btnNone", "None", "Deselect every lane");
  ck2plus2 = new QComboBox(this);
  ck2plus2->setObjectName(QStringLiteral("ck2plus2"));
  ck2plus2->setStatusTip(QStringLiteral(" 2+2 / 3+3 Recaps "));
  lblStatus = new QLabel(this);
  lblStatus->setObjectName(QStringLiteral("lblStatus"));
  auto label = [this](const char* name, const char* caption = "") {
    auto* l = new QLabel(QString::fromLatin1(caption), this);
    l->setObjectName(QString::fromLatin1(name));
    return l;
  };
  lblDate = label("lblDate");
  lblTime = label("lblTime");
  lblEvent = label("lblEvent");
  lblWeekSquad = label("lblWeekSquad");
  lblDay = label("lblDay");
  lblDate2 = label("lblDate2");
  lblTime2 = label("lblTime2");
  lblEvent2 = label("lblEvent2");
  lblWeekSquad2 = label("lblWeekSquad2");
  lblDay2 = label("lblDay2");
  lblAssociated = label("lblAssociated", "The squad is associated with this squad:");
  lblShifts = label("lblShifts", "The second shift bowls:");
  lblWhatPrinter = label("lblWhatPrinter");
  btnPrinterInfo =
      button("btnPrinterInfo", "Printer Info", "What the program knows of the printer");
  btnSetup = button("btnSetup", "&Setup", "Choose the printer and its paper");
  pnlClock = new TClockPane(this);
  btnPrint = button("btnPrint", " &Print", "F7 -- Print the recap sheets");
  btnPreview = button("btnPreview", "Preview", "Show the recap sheets before printing");
  btnAlignment = button("btnAlignment", " &Test", "Print a sample sheet to check the alignment");
  btnfontsgraphics =
      button("btnfontsgraphics", " Fonts/Graphics", "The fonts and pictures of the recap sheets");
  btnPrintScreen = button("btnPrintScreen", "Print Screen",
                          "Print this screen or make a file image of this screen.");
  btnHelp = button("btnHelp", "Help", "F1 -- Help on this screen");
  btnFAQ = button("btnFAQ", "FAQ", "Ctrl-F1 -- A list of frequently asked questions");
  btnDone = button("btnDone", "Close", "ESC -- Close this screen");
  lblHints = MakeStatusPane("lblHints");

  auto* options = new QGroupBox(QStringLiteral(" Options "), this);
  auto* og = new QGridLayout(options);
  QCheckBox* boxes[] = {ckNoColor,     ck95percent,    ckDoubleSpace, ckNoNames,  ckNoHDCP,
                        ckNoAve,       ckNoID,         ckNoTeamAve,   ckNoThdcp,  ckOmitTeamName,
                        ckLaneNumbers, ckBlrTotalHDCP, ckPreBowl,     ckMultiple, ckSecTreas,
                        ckOmitWins,    ckUseNicknames};
  int i = 0;
  for (QCheckBox* c : boxes) {
    og->addWidget(c, i % 9, i / 9);
    ++i;
  }
  auto* message = new QGroupBox(QStringLiteral(" Special Message "), this);
  (new QVBoxLayout(message))->addWidget(edMessage);
  auto* offsets = new QHBoxLayout;
  for (QWidget* w : std::initializer_list<QWidget*>{txtLM, zSlideBar1, txtTM, zSlideBar2})
    offsets->addWidget(w);
  auto* lanes = new QGridLayout;
  lanes->addWidget(ckAllLanes, 0, 0);
  lanes->addWidget(label5, 0, 1);
  lanes->addWidget(SpinEdit2, 0, 2);
  lanes->addWidget(SpinEdit3, 0, 3);
  lanes->addWidget(Image1, 1, 0, 1, 6);
  lanes->addWidget(btnAll, 2, 0);
  lanes->addWidget(btnUsed, 2, 1);
  lanes->addWidget(btnEmpty, 2, 2);
  lanes->addWidget(btnNone, 2, 3);
  lanes->addWidget(ck2plus2, 2, 4);
  auto* kindRow = new QHBoxLayout;
  for (QWidget* w : std::initializer_list<QWidget*>{comLabelType, Label2, Label4, edRepStyle,
                                                    Button2, lblDS, Label1, SpinEdit1})
    kindRow->addWidget(w);
  auto* tools = new QHBoxLayout;
  for (QWidget* w : std::initializer_list<QWidget*>{
           btnPrint, btnPreview, btnAlignment, btnfontsgraphics, btnPrintScreen, btnHelp, btnFAQ})
    tools->addWidget(w);
  tools->addStretch();
  tools->addWidget(btnDone);
  auto* printerRow = new QHBoxLayout;
  for (QWidget* w : std::initializer_list<QWidget*>{lblWhatPrinter, btnPrinterInfo, btnSetup})
    printerRow->addWidget(w);
  printerRow->addStretch();
  auto* squad = new QGridLayout;
  QLabel* squadLabels[2][5] = {{lblDate, lblTime, lblEvent, lblWeekSquad, lblDay},
                               {lblDate2, lblTime2, lblEvent2, lblWeekSquad2, lblDay2}};
  squad->addWidget(lblAssociated, 1, 0);
  squad->addWidget(lblShifts, 2, 0);
  for (int row = 0; row < 2; ++row)
    for (int col = 0; col < 5; ++col) squad->addWidget(squadLabels[row][col], row * 2, col + 1);
  auto* all = new QVBoxLayout(this);
  all->addLayout(tools);
  all->addLayout(kindRow);
  auto* middle = new QHBoxLayout;
  middle->addWidget(PaperImage);
  middle->addWidget(options, 1);
  all->addLayout(middle);
  all->addLayout(offsets);
  all->addWidget(message);
  all->addLayout(lanes);
  all->addLayout(squad);
  all->addWidget(lblStatus);
  all->addLayout(printerRow);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(lblHints, 1);
  bottom->addWidget(pnlClock);
  all->addLayout(bottom);

  TRecapData& d = RecapData();
  auto flag = [this, &d](QCheckBox* c, bool TRecapData::*field, bool ticked) {
    connect(c, &QCheckBox::toggled, this, [this, &d, field, ticked](bool on) {
      if (filling_) return;
      d.*field = on == ticked;
      DrawRecapPaper();
    });
  };
  flag(ckNoColor, &TRecapData::BlackInk, true);
  flag(ck95percent, &TRecapData::ReducePlainPaper, true);
  flag(ckDoubleSpace, &TRecapData::DoubleSpace, true);
  flag(ckNoNames, &TRecapData::PrintNames, false);
  flag(ckNoHDCP, &TRecapData::PrintBowlerHandicaps, false);
  flag(ckNoAve, &TRecapData::PrintBowlerAverages, false);
  flag(ckNoID, &TRecapData::PrintBowlerIds, false);
  flag(ckNoTeamAve, &TRecapData::PrintTeamAverage, false);
  flag(ckNoThdcp, &TRecapData::PrintTeamHandicap, false);
  flag(ckOmitTeamName, &TRecapData::PrintTeamNames, false);
  flag(ckLaneNumbers, &TRecapData::PrintLaneNumbers, false);
  flag(ckBlrTotalHDCP, &TRecapData::PrintBowlersTotalHandicap, false);
  flag(ckPreBowl, &TRecapData::PrintPreBowled, true);
  flag(ckMultiple, &TRecapData::MultipleEntries, true);
  flag(ckSecTreas, &TRecapData::OmitOfficers, true);
  flag(ckOmitWins, &TRecapData::WinsLossesSpaces, false);
  connect(ckUseNicknames, &QCheckBox::toggled, this, [this, &d](bool on) {
    if (filling_) return;
    d.NameFormatFlags =
        on ? (d.NameFormatFlags | kNicknameBit) : (d.NameFormatFlags & ~kNicknameBit);
  });
  connect(comLabelType, &QComboBox::currentIndexChanged, this, [this, &d](int index) {
    if (filling_ || index < 0) return;
    d.RecapFormKind = static_cast<std::uint8_t>(index);
    DrawRecapPaper();
  });
  connect(edMessage, &QLineEdit::textChanged, this, [this, &d](const QString& text) {
    if (filling_) return;
    d.SpecialMessage = TrimBlanks(FromQString(text)).substr(0, 80);
  });
  connect(SpinEdit1, &QSpinBox::valueChanged, this, [this, &d](int v) {
    if (!filling_) d.Copies = static_cast<std::uint8_t>(v);
  });
  connect(txtLM, &QLineEdit::textEdited, this,
          [this] { OffsetEdited(txtLM, RecapData().LeftOffset); });
  connect(txtTM, &QLineEdit::textEdited, this,
          [this] { OffsetEdited(txtTM, RecapData().TopOffset); });
  connect(zSlideBar1, &QSlider::valueChanged, this, [this, &d](int v) {
    if (filling_) return;
    d.LeftOffset = static_cast<float>(v) / 100.0f;
    DrawRecapPaper();
  });
  connect(zSlideBar2, &QSlider::valueChanged, this, [this, &d](int v) {
    if (filling_) return;
    d.TopOffset = -static_cast<float>(v) / 100.0f;
    DrawRecapPaper();
  });
  connect(ckAllLanes, &QCheckBox::toggled, this, [this] { DrawRecapPaper(); });
  auto lanesButton = [this, &d](QPushButton* b, TLaneButton which) {
    connect(b, &QPushButton::clicked, this, [this, &d, which] {
      SelectRecapLanes(d, which);
      Image1->update();
    });
  };
  lanesButton(btnAll, TLaneButton::All);
  lanesButton(btnUsed, TLaneButton::Used);
  lanesButton(btnEmpty, TLaneButton::Empty);
  lanesButton(btnNone, TLaneButton::None);
  connect(btnPrint, &QPushButton::clicked, this, [this] { Print(0); });
  connect(btnPreview, &QPushButton::clicked, this, [this] { Print(1); });
  connect(btnAlignment, &QPushButton::clicked, this, [this] { Print(2); });
  // Report class 5: the recap sheets.
  connect(Button2, &QPushButton::clicked, this, [this, &d] {
    d.RosterStyle = static_cast<std::int16_t>(
        std::clamp(ShowReportStyles(std::max<int>(1, d.RosterStyle)), 1, 160));
    edRepStyle->setText(QString::number(d.RosterStyle));
  });
  connect(btnSetup, &QPushButton::clicked, this, [this] {
    if (IReportPrinter* printer = PrintEngine().ReportPrinter()) printer->PrinterSetupDialog();
    ShowPrinterName();
  });
  connect(btnPrinterInfo, &QPushButton::clicked, this, [] {
    IReportPrinter* printer = PrintEngine().ReportPrinter();
    if (!printer) return;
    std::string text;
    ReadPrinterInfo(*printer, PrintEngine().PrinterScale, text);
    ShowInfo(text);
  });
  connect(btnfontsgraphics, &QPushButton::clicked, this, [] { ShowFontGraphics(5); });
  connect(btnPrintScreen, &QPushButton::clicked, this,
          [this] { ShowPrintScreen(this, "Printing Recap Forms"); });
  connect(btnHelp, &QPushButton::clicked, this, [] { ShowHelpTopic("Recap_Sheets"); });
  connect(btnFAQ, &QPushButton::clicked, this, [] { ShowHelpFaq(); });
  connect(btnDone, &QPushButton::clicked, this, [this] { done(1); });
}

void TfrmRecap2::showEvent(QShowEvent* e) {
  TScreenForm::showEvent(e);
  if (shown_) return;
  shown_ = true;
  FormShow();
}

void TfrmRecap2::FormShow() {
  ApplyHints(this);
  LoadScoringSettings(1);
  TRecapData& d = RecapData();
  if (d.ScoringFlags & 8 && d.RecapFormKind == 7) d.RecapFormKind = 6;
  if (d.ScoringFlags & 4 && d.RecapFormKind == 6) d.RecapFormKind = 7;
  if (d.RecapFormKind > 7) d.RecapFormKind = 0;
  filling_ = true;
  comLabelType->clear();
  for (int k = 0; k < kRecapFormKinds; ++k) comLabelType->addItem(ToQString(RecapFormName(k)));
  comLabelType->setCurrentIndex(d.RecapFormKind);
  ck2plus2->clear();
  const bool sets = d.GameSets >= 2;
  ck2plus2->setEnabled(sets);
  if (sets)
    ck2plus2->addItems(
        {QStringLiteral("Both Sets"), QStringLiteral("1st set "), QStringLiteral("2nd set")});
  setWindowTitle(ToQString("Print Recap Sheets for " + d.WeekWord + std::to_string(d.WeekNumber) +
                           "   " + d.DateText));
  ShowOptions();
  if (d.EntriesPerLane < 2) {
    d.MultipleEntries = false;
    ckMultiple->setChecked(false);
    ckMultiple->hide();
  }
  ckAllLanes->setChecked(true);
  const int teams = d.NumTeams;
  const int lanes = Program().CenterLanes > 0 ? Program().CenterLanes : 200;
  const auto laneAt = [&d](int pos) {
    return static_cast<int>(d.LaneTable[static_cast<std::size_t>(std::clamp(pos, 1, 200))]);
  };
  SpinEdit2->setRange(laneAt(1), std::max(laneAt(1), std::min(laneAt(teams - 1), lanes)));
  SpinEdit2->setValue(laneAt(1));
  SpinEdit3->setRange(laneAt(2), std::max(laneAt(2), std::min(laneAt(teams), lanes)));
  SpinEdit3->setValue(laneAt(teams));
  lblStatus->setText(d.SquadFlags & 1 ? QStringLiteral("This squad is empty")
                     : d.SquadFlags & 0x20
                         ? QStringLiteral("Some bowlers have not been assigned to a lane")
                     : d.SquadFlags & 0x80 ? QStringLiteral("No one has been assigned to a lane")
                                           : QString());
  ShowSquadLabels();
  ShowPrinterName();
  pnlClock->Start();
  filling_ = false;
  DrawRecapPaper();
}

void TfrmRecap2::ShowPrinterName() {
  IReportPrinter* printer = PrintEngine().ReportPrinter();
  lblWhatPrinter->setText(printer ? ToQString(printer->PrinterName()) : QString());
}

// The squad's date, time, event, week and weekday. Nothing the league keeps ties its
// squad to another or names a second shift, so the second row stays empty until the
// scoring system says otherwise.
void TfrmRecap2::ShowSquadLabels() {
  const TRecapData& d = RecapData();
  lblDate->setText(ToQString(d.DateText));
  lblTime->setText(ToQString(d.StartTimeText));
  lblEvent->setText(ToQString(d.LeagueName));
  lblWeekSquad->setText(ToQString(TrimBlanks(d.WeekWord + d.WeekText + " " + d.SquadText)));
  lblDay->setText(ToQString(d.WeekdayName));
  for (QLabel* l : {lblDate2, lblTime2, lblEvent2, lblWeekSquad2, lblDay2}) l->clear();
  lblAssociated->hide();
  lblShifts->hide();
}

// The typed text normalised to five characters with two decimals, read loosely.
void TfrmRecap2::OffsetEdited(QLineEdit* edit, float& offset) {
  const std::string text = NormalizeDecimal(FromQString(edit->text()), 5, 2);
  offset = static_cast<float>(StrToFloatLoose(text));
  // The edit keeps what is being typed in it; the other controls follow.
  typing_ = edit;
  DrawRecapPaper();
  typing_ = nullptr;
}

void TfrmRecap2::ShowOptions() {
  const TRecapData& d = RecapData();
  ckNoColor->setChecked(d.BlackInk);
  ck95percent->setChecked(d.ReducePlainPaper);
  ckDoubleSpace->setChecked(d.DoubleSpace);
  ckNoNames->setChecked(!d.PrintNames);
  ckNoHDCP->setChecked(!d.PrintBowlerHandicaps);
  ckNoAve->setChecked(!d.PrintBowlerAverages);
  ckNoID->setChecked(!d.PrintBowlerIds);
  ckNoTeamAve->setChecked(!d.PrintTeamAverage);
  ckNoThdcp->setChecked(!d.PrintTeamHandicap);
  ckOmitTeamName->setChecked(!d.PrintTeamNames);
  ckLaneNumbers->setChecked(!d.PrintLaneNumbers);
  ckBlrTotalHDCP->setChecked(!d.PrintBowlersTotalHandicap);
  ckPreBowl->setChecked(d.PrintPreBowled);
  ckMultiple->setChecked(d.MultipleEntries);
  ckSecTreas->setChecked(d.OmitOfficers);
  ckOmitWins->setChecked(!d.WinsLossesSpaces);
  ckUseNicknames->setChecked((d.NameFormatFlags & kNicknameBit) != 0);
  edMessage->setText(ToQString(d.SpecialMessage.substr(0, 40)));
  edRepStyle->setText(QString::number(d.RosterStyle));
}

// The paper with its blocks at 16 pixels an inch, and the controls that follow the kind.
void TfrmRecap2::DrawRecapPaper() {
  TRecapData& d = RecapData();
  const int kind = std::clamp<int>(d.RecapFormKind, 0, 7);
  const TRecapForm& f = RecapForm(kind);
  if (kind == 0 || kind == 2)
    Label2->setText(QStringLiteral("This form is printed on plain paper"));
  else if (kind >= 6)
    Label2->setText(QStringLiteral("To order this form, contact your local ABC or WIBC office."));
  else
    Label2->setText(QStringLiteral("This form is ordered from your forms supplier."));
  const bool threePart = f.Parts == 3;
  if (threePart) d.Copies = 1;
  SpinEdit1->setVisible(!threePart);
  Label1->setVisible(!threePart);
  Label4->setVisible(kind == 3);
  edRepStyle->setVisible(kind == 3);
  Button2->setVisible(kind == 3);
  lblDS->setVisible(kind == 7);
  const bool keep = filling_;
  filling_ = true;
  SpinEdit1->setValue(std::clamp<int>(d.Copies, 1, 4));
  if (typing_ != txtLM) txtLM->setText(Offset(d.LeftOffset));
  if (typing_ != txtTM) txtTM->setText(Offset(d.TopOffset));
  zSlideBar1->setValue(static_cast<int>(std::lround(d.LeftOffset * 100)));
  zSlideBar2->setValue(static_cast<int>(std::lround(d.TopOffset * -100)));
  filling_ = keep;
  const bool ranged = !ckAllLanes->isChecked();
  label5->setVisible(ranged);
  SpinEdit2->setVisible(ranged);
  SpinEdit3->setVisible(ranged);

  constexpr int ppi = 16;
  const int w = static_cast<int>(std::lround(8.5 * ppi)) + 8;
  const int h = static_cast<int>(std::lround(f.PaperHeight * ppi)) + 8;
  QPixmap pix(w, h);
  pix.fill(palette().color(QPalette::Window));
  QPainter p(&pix);
  if (threePart) {
    p.fillRect(6, 6, w - 8, h - 8, QColor(255, 192, 203));
    p.fillRect(3, 3, w - 8, h - 8, QColor(255, 255, 224));
  }
  p.fillRect(0, 0, w - 8, h - 8, QColor(255, 253, 208));
  const float rowWidth = f.BlockWidth + f.PitchAcross * static_cast<float>(f.BlocksAcross - 1);
  const float startX = (8.5f - rowWidth) / 2 + d.LeftOffset;
  for (int down = 0; down < f.BlocksDown; ++down)
    for (int across = 0; across < f.BlocksAcross; ++across) {
      const float x = startX + f.PitchAcross * static_cast<float>(across);
      const float y = d.TopOffset + f.LowerHalfOffset * static_cast<float>(down);
      p.fillRect(QRectF(x * ppi, y * ppi, f.BlockWidth * ppi, f.BlockHeight * ppi), Qt::white);
    }
  p.end();
  PaperImage->setPixmap(pix);
}

void TfrmRecap2::Print(int output) {
  SaveRecapOptions(RecapData());
  SaveScoringSettings();
  TRecapRunChoice choice;
  choice.AllLanes = ckAllLanes->isChecked();
  choice.FromLane = SpinEdit2->value();
  choice.ToLane = SpinEdit3->value();
  choice.SetsEnabled = ck2plus2->isEnabled();
  choice.Sets = std::max(0, ck2plus2->currentIndex());
  setEnabled(false);
  RunRecapSheets(output == 0   ? TRecapOutput::Printer
                 : output == 1 ? TRecapOutput::Preview
                               : TRecapOutput::Test,
                 choice);
  setEnabled(true);
}

void TfrmRecap2::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    done(1);
    return;
  }
  if (e->key() == Qt::Key_F1) {
    const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
    if (mods == (Qt::ShiftModifier | Qt::ControlModifier))
      AskHintsOnOffGlobal();
    else if (mods & Qt::ControlModifier)
      ShowHelpFaq();
    else if (mods != Qt::ShiftModifier)
      ShowHelpTopic("Recap_Sheets");
    return;
  }
  if (e->key() == Qt::Key_F7) {
    if (e->modifiers() & Qt::ShiftModifier)
      ShowPrintScreen(this, "Printing Recap Forms");
    else
      Print(0);
    return;
  }
  TScreenForm::keyPressEvent(e);
}

void TfrmRecap2::done(int result) {
  SaveRecapOptions(RecapData());
  SaveScoringSettings();
  InitFactoryFontSet(FontGraphics().CurrentFontSet);
  TScreenForm::done(result);
}

int ShowRecap(int mode) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  TfrmRecap2 form(mode);
  QApplication::restoreOverrideCursor();
  return form.exec();
}

}  // namespace nrx
