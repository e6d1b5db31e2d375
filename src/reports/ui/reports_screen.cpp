#include "reports/ui/reports_screen.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "foundation/font_set_file.h"
#include "foundation/help_calls.h"
#include "foundation/program_globals.h"
#include "foundation/ui/qt_text.h"
#include "league/lifecycle/league_open.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "print/ui/font_graphics_screen.h"
#include "print/ui/print_screen.h"
#include "print/ui/report_styles_screen.h"
#include "reports/lists/league_list_report.h"
#include "reports/lists/list_printing.h"
#include "screens/ui/clock_pane.h"

namespace nrx {

namespace {

constexpr int kNumberRole = Qt::UserRole + 1;

template <std::size_t N>
QComboBox* Choices(QWidget* parent, const char* name, const std::array<const char*, N>& texts,
                   const char* hint) {
  auto* box = new QComboBox(parent);
  box->setObjectName(QString::fromLatin1(name));
  for (const char* t : texts) box->addItem(ToQString(t));
  box->setStatusTip(QString::fromLatin1(hint));
  return box;
}

void SetIndex(QComboBox* box, int index) {
  box->setCurrentIndex(index >= 0 && index < box->count() ? index : 0);
}

}  // namespace

TfrmReports::TfrmReports(int tag, QWidget* parent)
    : TScreenForm(parent, "Any_Reports_Function"), tag_(tag) {
  setObjectName(QStringLiteral("frmReports"));
  setWindowTitle(QStringLiteral("General League Reports"));

  lblListPanel = new QLabel(QStringLiteral("Select a Report"), this);
  lblListPanel->setObjectName(QStringLiteral("lblListPanel"));
  lstReports = new QListWidget(this);
  lstReports->setObjectName(QStringLiteral("lstReports"));
  lstReports->setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
  lstReports->setStyleSheet(
      QStringLiteral("QListWidget::item:selected { background: aqua; color: black; }"));

  edtTitle = new QLineEdit(this);
  edtTitle->setObjectName(QStringLiteral("edtTitle"));
  edtTitle->setMaxLength(37);
  WhoGroup = Choices(this, "WhoGroup", kWhoChoices, "Who is listed");
  SexGroup = Choices(this, "SexGroup", kSexChoices, "Which sexes are listed");
  SeparateGroup = Choices(this, "SeparateGroup", kSeparationChoices, "How the report is divided");
  OrderGroup = Choices(this, "OrderGroup", kOrderChoices, "The order of the names");
  ScoreGroup = Choices(this, "ScoreGroup", kScoreChoices, "Which scores are counted");
  DivGroup = new QComboBox(this);
  DivGroup->setObjectName(QStringLiteral("DivGroup"));
  FontGroup = Choices(this, "FontGroup", kFontChoices, "The fonts and graphics of the report");
  Whichheadings = Choices(this, "Whichheadings", kHeadingChoices, "The headings of the report");

  lblStyle = new QLabel(this);
  lblStyle->setObjectName(QStringLiteral("lblStyle"));
  lblSuggested = new QLabel(this);
  lblSuggested->setObjectName(QStringLiteral("lblSuggested"));
  btnSelectStyle = MakeToolButton(this, "btnSelectStyle", "Select / View Style",
                                  "Choose the report style of this report");
  btnViewSuggested =
      MakeToolButton(this, "btnViewSuggested", "View Suggested", "Show the suggested style");

  chkBlackInk = MakeCheckBox(this, "chkBlackInk", "Black Ink Only");
  chkRep14inch = MakeCheckBox(this, "chkRep14inch", "14\" Paper");
  chkNewPage = MakeCheckBox(this, "chkNewPage", "Start each part on a new page");
  chkHighScores = MakeCheckBox(this, "chkHighScores", "Include high score statistics");
  chkMoreSpace = MakeCheckBox(this, "chkMoreSpace", "More space between lines");
  chkNickname = MakeCheckBox(this, "chkNickname", "Use nickname");
  chkSpaceEvery5 = MakeCheckBox(this, "chkSpaceEvery5", "Extra space after every 5 names");

  RosterOptionGroup = new QGroupBox(QStringLiteral(" Team Roster Options "), this);
  RosterOptionGroup->setObjectName(QStringLiteral("RosterOptionGroup"));
  chkNicknameWithName =
      MakeCheckBox(RosterOptionGroup, "chkNicknameWithName", "Include nickname with proper name");
  chkLaneOrder =
      MakeCheckBox(RosterOptionGroup, "chkLaneOrder", "List in order of next week's lane number");
  chkTeamSpace = MakeCheckBox(RosterOptionGroup, "chkTeamSpace", "Put extra space between teams");
  chkRosterHeading =
      MakeCheckBox(RosterOptionGroup, "chkRosterHeading", "Print heading above each team roster");
  chkPagePerTeam = MakeCheckBox(RosterOptionGroup, "chkPagePerTeam", "Separate page for each team");
  chkSecondSection =
      MakeCheckBox(RosterOptionGroup, "chkSecondSection", "include 2nd report section");
  seSecondStyle = new QSpinBox(RosterOptionGroup);
  seSecondStyle->setObjectName(QStringLiteral("seSecondStyle"));
  seSecondStyle->setRange(1, 160);
  lblSecondStyle = new QLabel(QStringLiteral("Style #"), RosterOptionGroup);
  btnSecondStyle = MakeToolButton(RosterOptionGroup, "btnSecondStyle", "Select Style",
                                  "Choose the style of the second section");
  auto* roster = new QGridLayout(RosterOptionGroup);
  roster->addWidget(chkNicknameWithName, 0, 0, 1, 3);
  roster->addWidget(chkLaneOrder, 1, 0, 1, 3);
  roster->addWidget(chkTeamSpace, 2, 0, 1, 3);
  roster->addWidget(chkRosterHeading, 3, 0, 1, 3);
  roster->addWidget(chkPagePerTeam, 4, 0, 1, 3);
  roster->addWidget(chkSecondSection, 5, 0, 1, 3);
  roster->addWidget(lblSecondStyle, 6, 0);
  roster->addWidget(seSecondStyle, 6, 1);
  roster->addWidget(btnSecondStyle, 6, 2);

  seMinimumGames = new QSpinBox(this);
  seMinimumGames->setObjectName(QStringLiteral("seMinimumGames"));
  seMinimumGames->setRange(0, 99);

  btnPrint = MakeToolButton(this, "btnPrint", "&Print", "Print the selected report");
  btnPreview = MakeToolButton(this, "btnPreview", "Pre&view", "Preview the selected report");
  btnExport =
      MakeToolButton(this, "btnExport", "&Export", "Export the selected report's rows as text");
  btnReset = MakeToolButton(this, "btnReset", "Reset Report to\nDefault Settings",
                            "Put this report's options back as they came");
  btnFonts = MakeToolButton(this, "btnFonts", "Fonts &&\nGraphics",
                            "The fonts and graphics of this report");
  btnHelp = MakeToolButton(this, "btnHelp", "&Help", "Help for this screen (F1)");
  btnFAQ = MakeToolButton(this, "btnFAQ", "FAQ", "Frequently asked questions (Ctrl+F1)");
  btnPrintScreen = MakeToolButton(this, "btnPrintScreen", "Print Screen", "Print this screen");
  btnOK = MakeToolButton(this, "btnOK", "&OK", "Close this screen");

  // Layout: the list on the left, the options on the right, the tool bar below.
  auto* options = new QGridLayout;
  int row = 0;
  auto addRow = [&](QWidget* box, const char* caption) {
    options->addWidget(LabelFor(box, caption), row, 0);
    options->addWidget(box, row++, 1);
  };
  addRow(edtTitle, "Title");
  addRow(WhoGroup, "Who?");
  addRow(SexGroup, "What Sexes?");
  addRow(SeparateGroup, "Separate the report by?");
  addRow(OrderGroup, "What order?");
  addRow(ScoreGroup, "Which scores?");
  addRow(DivGroup, "Which division?");
  addRow(FontGroup, "Which Fonts?");
  addRow(Whichheadings, "What Type of Headings?");
  addRow(seMinimumGames, "Minimum number of games");
  lblMinimumGames = labels_.back().second;
  auto* style = new QHBoxLayout;
  style->addWidget(lblStyle);
  style->addWidget(btnSelectStyle);
  style->addWidget(lblSuggested);
  style->addWidget(btnViewSuggested);
  options->addLayout(style, row++, 0, 1, 2);
  for (QCheckBox* c : {chkBlackInk, chkRep14inch, chkNewPage, chkHighScores, chkMoreSpace,
                       chkNickname, chkSpaceEvery5})
    options->addWidget(c, row++, 0, 1, 2);
  options->addWidget(RosterOptionGroup, row++, 0, 1, 2);

  auto* left = new QVBoxLayout;
  left->addWidget(lblListPanel);
  left->addWidget(lstReports, 1);
  auto* body = new QHBoxLayout;
  body->addLayout(left, 1);
  body->addLayout(options, 2);
  auto* tools = new QHBoxLayout;
  for (QPushButton* b : {btnPrint, btnPreview, btnExport, btnReset, btnFonts, btnHelp, btnFAQ,
                         btnPrintScreen, btnOK})
    tools->addWidget(b);
  tools->addWidget(new TClockPane(this));
  auto* all = new QVBoxLayout(this);
  all->addLayout(body, 1);
  all->addLayout(tools);
  all->addWidget(MakeStatusPane("lblHints"));

  connect(lstReports, &QListWidget::currentRowChanged, this, [this] {
    if (!filling_) ShowReportOptions();
  });
  namespace f = report_def;
  auto onIndex = [this](QComboBox* box, At<std::uint8_t> field) {
    connect(box, &QComboBox::activated, this, [this, field](int i) { StoreOption(field, i); });
  };
  onIndex(WhoGroup, f::Who);
  onIndex(SexGroup, f::Sexes);
  onIndex(SeparateGroup, f::Separation);
  onIndex(OrderGroup, f::Order);
  onIndex(ScoreGroup, f::Period);
  onIndex(DivGroup, f::Division);
  onIndex(FontGroup, f::Fonts);
  connect(Whichheadings, &QComboBox::activated, this,
          [this](int i) { StoreOption(f::HeadingKind, HeadingKindOfChoice(i)); });
  auto onFlag = [this](QCheckBox* box, At<std::uint8_t> field, bool showAgain) {
    connect(box, &QCheckBox::clicked, this,
            [this, field, showAgain](bool on) { StoreOption(field, on ? 1 : 0, showAgain); });
  };
  onFlag(chkBlackInk, f::BlackInkOnly, true);
  onFlag(chkRep14inch, f::LegalPaper, false);
  onFlag(chkSecondSection, f::IncludeSecondSection, true);
  auto onBit = [this](QCheckBox* box, At<std::uint8_t> field, std::uint8_t bit, bool showAgain) {
    connect(box, &QCheckBox::clicked, this,
            [this, field, bit, showAgain](bool on) { StoreBit(field, bit, on, showAgain); });
  };
  // "Start each part on a new page" is ticked when the bit is clear.
  connect(chkNewPage, &QCheckBox::clicked, this,
          [this](bool on) { StoreBit(f::Options, kRepSamePage, !on, false); });
  onBit(chkHighScores, f::Options, kRepHighScores, true);
  onBit(chkMoreSpace, f::Options, kRepMoreSpace, false);
  onBit(chkNickname, f::Options, kRepNickname, true);
  onBit(chkNicknameWithName, f::Options, kRepNicknameWithName, true);
  onBit(chkLaneOrder, f::Options, kRepLaneOrder, true);
  onBit(chkTeamSpace, f::Options, kRepTeamSpace, true);
  onBit(chkRosterHeading, f::Options, kRepRosterHeading, true);
  onBit(chkSpaceEvery5, f::Options2, kRepSpaceEvery5, true);
  onBit(chkPagePerTeam, f::Options2, kRepPagePerTeam, true);
  connect(seMinimumGames, &QSpinBox::valueChanged, this, [this](int v) {
    if (!filling_) StoreOption(f::MinimumGames, v, false);
  });
  connect(seSecondStyle, &QSpinBox::valueChanged, this, [this](int v) {
    if (!filling_) StoreOption(f::SecondStyle, v, false);
  });
  connect(edtTitle, &QLineEdit::textEdited, this,
          [this](const QString& text) { StoreReportTitle(Def(), report_, FromQString(text)); });
  connect(edtTitle, &QLineEdit::editingFinished, this, [this] { TitleEdited(); });

  connect(btnSelectStyle, &QPushButton::clicked, this, [this] { ChooseStyle(false); });
  connect(btnSecondStyle, &QPushButton::clicked, this, [this] { ChooseStyle(true); });
  connect(btnViewSuggested, &QPushButton::clicked, this, [this] {
    lblStyle->setText(QStringLiteral("Style %1").arg(Def().Get(f::FirstStyleCopy)));
  });
  connect(btnReset, &QPushButton::clicked, this, [this] {
    InitReportDef(report_);
    ShowReportOptions();
  });
  connect(btnFonts, &QPushButton::clicked, this, [this] { ShowFontGraphics(Def().Get(f::Fonts)); });
  connect(btnPrint, &QPushButton::clicked, this, [this] { RunReport(false); });
  connect(btnPreview, &QPushButton::clicked, this, [this] { RunReport(false); });
  connect(btnExport, &QPushButton::clicked, this, [this] { RunReport(true); });
  connect(btnHelp, &QPushButton::clicked, this, [] { ShowHelpTopic("Any_Reports_Function"); });
  connect(btnFAQ, &QPushButton::clicked, this, [] { ShowHelpFaq(); });
  connect(btnPrintScreen, &QPushButton::clicked, this,
          [this] { ShowPrintScreen(this, "Report Setup"); });
  connect(btnOK, &QPushButton::clicked, this, [this] { done(-1); });

  BuildReportList();
  if (tag_ > 0) {
    for (int i = 0; i < lstReports->count(); ++i)
      if (lstReports->item(i)->data(kNumberRole).toInt() == tag_) {
        filling_ = true;
        lstReports->setCurrentRow(i);
        filling_ = false;
        break;
      }
    lstReports->setEnabled(false);
    // Only the report being changed stands out in the disabled list.
    for (int i = 0; i < lstReports->count(); ++i)
      if (i != lstReports->currentRow()) lstReports->item(i)->setForeground(QColor(Qt::lightGray));
    lblListPanel->setText(QStringLiteral("Changing Setup for the Previewed Report"));
    ShowReportOptions();
  }
}

QLabel* TfrmReports::LabelFor(QWidget* box, const char* text) {
  auto* label = new QLabel(ToQString(text), this);
  labels_.emplace_back(box, label);
  return label;
}

TReportDef& TfrmReports::Def() {
  return ReportDefs().Defs[static_cast<std::size_t>(std::clamp(report_, 0, kReportDefCount - 1))];
}

void TfrmReports::BuildReportList() {
  filling_ = true;
  lstReports->clear();
  numbers_ = BuildReportNumbers(tag_, Program().DebugMode);
  for (int n : numbers_) {
    const std::string text = ReportTitleText(ReportDefs().Defs[static_cast<std::size_t>(n)]);
    QString shown;
    QColor colour(Qt::black);
    if (n == kReportSeparator) {
      shown = ToQString(text);
      colour = Qt::red;
    } else if (n > kReportSeparator) {
      shown = QStringLiteral("    ") + ToQString(text);
      colour = Qt::blue;
    } else {
      shown = QStringLiteral(" ") + ToQString(text);
    }
    auto* item = new QListWidgetItem(shown, lstReports);
    item->setData(kNumberRole, n);
    item->setForeground(colour);
  }
  lstReports->setCurrentRow(0);
  filling_ = false;
  setWindowTitle(QStringLiteral("General League Reports"));
  btnPreview->show();
  ShowReportOptions();
}

void TfrmReports::ShowReportOptions() {
  namespace f = report_def;
  if (lstReports->count() == 0) return;
  filling_ = true;
  int row = lstReports->currentRow();
  if (row < 0) row = 0;
  row = SkipReportSeparator(numbers_, row, report_);
  lstReports->setCurrentRow(row);
  report_ = numbers_[static_cast<std::size_t>(row)];
  TReportDef& d = Def();
  const int divisions = Rules().Get(rules::NumBowlerDivisions);
  view_ = ApplyReportOptions(d, report_, divisions, Program().DebugMode);

  lblStyle->setText(QStringLiteral("Style %1").arg(d.Get(f::FirstStyle)));
  edtTitle->setText(ToQString(ReportTitleText(d)));
  edtTitle->setReadOnly(view_.TitleReadOnly);
  DivGroup->clear();
  for (const std::string& c : DivisionChoices()) DivGroup->addItem(ToQString(c));
  SetIndex(WhoGroup, d.Get(f::Who));
  SetIndex(SexGroup, d.Get(f::Sexes));
  SetIndex(SeparateGroup, d.Get(f::Separation));
  SetIndex(OrderGroup, d.Get(f::Order));
  SetIndex(ScoreGroup, d.Get(f::Period));
  SetIndex(DivGroup, d.Get(f::Division));
  SetIndex(FontGroup, d.Get(f::Fonts));
  SetIndex(Whichheadings, HeadingChoiceOfKind(d.Get(f::HeadingKind)));
  WhoGroup->setEnabled(view_.WhoEnabled);
  SexGroup->setEnabled(view_.SexesEnabled);

  SeparateGroup->setVisible(view_.SeparationShown);
  chkNewPage->setVisible(view_.NewPageShown);
  RosterOptionGroup->setVisible(view_.RosterOptionsShown);
  WhoGroup->setVisible(view_.WhoShown);
  SexGroup->setVisible(view_.SexesShown);
  OrderGroup->setVisible(view_.OrderShown);
  ScoreGroup->setVisible(view_.ScoresShown);
  DivGroup->setVisible(view_.DivisionShown);
  chkHighScores->setVisible(view_.HighScoresShown);
  seMinimumGames->setVisible(view_.MinimumGamesShown);
  for (auto& [box, label] : labels_) label->setVisible(box->isVisibleTo(this));

  const std::uint8_t o = d.Get(f::Options), o2 = d.Get(f::Options2);
  chkBlackInk->setChecked(d.Get(f::BlackInkOnly) == 1);
  chkRep14inch->setChecked(d.Get(f::LegalPaper) == 1);
  chkNewPage->setChecked((o & kRepSamePage) == 0);
  chkHighScores->setChecked((o & kRepHighScores) != 0);
  chkMoreSpace->setChecked((o & kRepMoreSpace) != 0);
  chkNickname->setChecked((o & kRepNickname) != 0);
  chkSpaceEvery5->setChecked((o2 & kRepSpaceEvery5) != 0);
  chkNicknameWithName->setChecked((o & kRepNicknameWithName) != 0);
  chkLaneOrder->setChecked((o & kRepLaneOrder) != 0);
  chkTeamSpace->setChecked((o & kRepTeamSpace) != 0);
  chkRosterHeading->setChecked((o & kRepRosterHeading) != 0);
  chkPagePerTeam->setChecked((o2 & kRepPagePerTeam) != 0);
  chkSecondSection->setChecked(d.Get(f::IncludeSecondSection) == 1);
  for (QWidget* w : std::initializer_list<QWidget*>{seSecondStyle, lblSecondStyle, btnSecondStyle})
    w->setEnabled(view_.SecondStyleEnabled);
  seSecondStyle->setValue(std::max<int>(1, d.Get(f::SecondStyle)));
  seMinimumGames->setValue(d.Get(f::MinimumGames));

  lblSuggested->setText(QStringLiteral("Suggested style: %1").arg(d.Get(f::FirstStyleCopy)));
  lblSuggested->setVisible(view_.SuggestedShown);
  btnViewSuggested->setVisible(view_.SuggestedShown);
  btnExport->setEnabled(true);
  filling_ = false;
}

void TfrmReports::StoreOption(At<std::uint8_t> field, int value, bool showAgain) {
  if (filling_) return;
  Def().Set(field, static_cast<std::uint8_t>(std::clamp(value, 0, 255)));
  if (showAgain) ShowReportOptions();
}

void TfrmReports::StoreBit(At<std::uint8_t> field, std::uint8_t bit, bool on, bool showAgain) {
  if (filling_) return;
  const std::uint8_t v = Def().Get(field);
  Def().Set(field, static_cast<std::uint8_t>(on ? (v | bit) : (v & ~bit)));
  if (showAgain) ShowReportOptions();
}

void TfrmReports::TitleEdited() {
  if (filling_ || report_ < 0 || lstReports->currentItem() == nullptr) return;
  StoreReportTitle(Def(), report_, FromQString(edtTitle->text()));
  const QString text = ToQString(ReportTitleText(Def()));
  lstReports->currentItem()->setText(report_ > kReportSeparator ? QStringLiteral("    ") + text
                                                                : QStringLiteral(" ") + text);
}

void TfrmReports::ChooseStyle(bool second) {
  namespace f = report_def;
  TReportDef& d = Def();
  const int current =
      second && d.Get(f::SecondStyle) != 0 ? d.Get(f::SecondStyle) : d.Get(f::FirstStyle);
  const int chosen = std::clamp(ShowReportStyles(current), 1, 160);
  d.Set(second ? f::SecondStyle : f::FirstStyle, static_cast<std::uint8_t>(chosen));
  ShowReportOptions();
}

void TfrmReports::RunReport(bool exporting) {
  TitleEdited();
  if (tag_ > 0) {
    done(kReportLayoutChanged);
    return;
  }
  ListReport().Exporting = exporting;
  RunLeagueReport(report_, kReportFromReportsScreen);
  ListReport().Exporting = false;
}

void TfrmReports::changeEvent(QEvent* e) {
  if (e->type() == QEvent::ActivationChange && !isActiveWindow()) SaveReportDefs();
  TScreenForm::changeEvent(e);
}

void TfrmReports::done(int result) {
  // Closing takes the focus away as well; the definitions are kept then too.
  SaveReportDefs();
  if (tag_ == 2 || tag_ == 3) SaveFontGraphicsSet(1, Program().FontGraphicsStem);
  TScreenForm::done(result);
}

void TfrmReports::keyPressEvent(QKeyEvent* e) {
  const Qt::KeyboardModifiers mods =
      e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  switch (e->key()) {
    case Qt::Key_Escape:
      done(-1);
      return;
    case Qt::Key_F7:
      if (mods == Qt::ShiftModifier) ShowPrintScreen(this, "Report Setup");
      return;
    default:
      TScreenForm::keyPressEvent(e);
  }
}

int ShowReportsScreen(int tag) {
  RecomputeLeagueIfChanged();
  TfrmReports form(tag);
  return form.exec();
}

}  // namespace nrx
