#include "brackets/ui/shuffle_screen.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLCDNumber>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

#include "brackets/bracket_state.h"
#include "brackets/brackets_state.h"
#include "foundation/dates.h"
#include "foundation/sounds.h"
#include "foundation/ui/qt_text.h"
#include "screens/ui/form_helpers.h"
#include "screens/ui/print_screen_port.h"

namespace nrx {

namespace {

using namespace bracket_state;

TBracketStateHeader& H() {
  return Brackets().Process.Header;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text = {}) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(name);
  return l;
}

// The shuffle starts with a rolling ball and ends with a strike.
constexpr int kStartShuffleSound = 14;  // "bowling1.Wav"
constexpr int kEndShuffleSound = 17;    // "strike3.Wav"

QString Pair(std::int64_t undo, std::int64_t working) {
  return QString("%1 / %2").arg(undo).arg(working);
}

}  // namespace

TfrmShuffle::TfrmShuffle(QWidget* parent) : TScreenForm(parent) {
  setObjectName("TfrmShuffle");
  setWindowTitle(
      "Orv Software's Super Smart Fuzzy Logic Shuffle for Best Competition in Brackets!");
  auto* top = new QVBoxLayout(this);

  pnlStart = new QWidget(this);
  pnlStart->setObjectName("pnlStart");
  auto* start = new QGridLayout(pnlStart);
  lblHeading = MakeLabel(pnlStart, "lblHeading");
  lblStatus = MakeLabel(pnlStart, "lblStatus");
  start->addWidget(lblHeading, 0, 0, 1, 3);
  start->addWidget(lblStatus, 1, 0, 1, 3);
  btnNoBYEs = MakeToolButton(pnlStart, "btnNoBYEs", "No BYEs allowed", "");
  btnBYEs = MakeToolButton(pnlStart, "btnBYEs", "Include BYEs to fill one extra bracket", "");
  btnFILL =
      MakeToolButton(pnlStart, "btnFILL", "Fill           brackets. Add BYEs as necessary", "");
  edFILL = new QSpinBox(pnlStart);
  edFILL->setObjectName("edFILL");
  edFILL->setRange(0, kMaxBrackets);
  start->addWidget(btnNoBYEs, 2, 0);
  start->addWidget(btnBYEs, 3, 0);
  start->addWidget(btnFILL, 4, 0);
  start->addWidget(edFILL, 4, 1);
  QLabel** labels[] = {&Label1, &Label2, &Label3, &Label4,  &Label5,
                       &Label6, &Label7, &Label8, &Label8a, &Label12};
  const char* names[] = {"Label1", "Label2", "Label3", "Label4",  "Label5",
                         "Label6", "Label7", "Label8", "Label8a", "Label12"};
  for (int i = 0; i < 10; ++i) {
    *labels[i] = MakeLabel(pnlStart, names[i]);
    start->addWidget(*labels[i], 5 + i, 0, 1, 3);
  }
  ckRating1 = MakeCheckBox(pnlStart, "ckRating1", "Fewest\r\nCollisions");
  ckLuck = MakeCheckBox(pnlStart, "ckLuck", "The Fair way to Shuffle");
  cbBYEfill = MakeCheckBox(pnlStart, "cbBYEfill", "Fill BYEs");
  cbGame2 = MakeCheckBox(pnlStart, "cbGame2", "Ignore second game");
  btnStart = MakeToolButton(pnlStart, "btnStart", "Assign Bowlers to Brackets", "");
  btnReOpen = MakeToolButton(pnlStart, "btnReOpen", "Continue Registering Bowlers", "");
  start->addWidget(ckRating1, 2, 2);
  start->addWidget(ckLuck, 3, 2);
  start->addWidget(cbBYEfill, 4, 2);
  start->addWidget(cbGame2, 5, 2);
  start->addWidget(btnStart, 15, 0);
  start->addWidget(btnReOpen, 15, 2);
  top->addWidget(pnlStart);

  pnlTIME = new QWidget(this);
  pnlTIME->setObjectName("pnlTIME");
  auto* time = new QGridLayout(pnlTIME);
  lblLED1 = new QLCDNumber(7, pnlTIME);
  lblLED1->setObjectName("lblLED1");
  lblLed2 = new QLCDNumber(7, pnlTIME);
  lblLed2->setObjectName("lblLed2");
  time->addWidget(new QLabel("Number of Tries", pnlTIME), 0, 0);
  time->addWidget(lblLED1, 1, 0);
  time->addWidget(new QLabel("Tries Remaining", pnlTIME), 0, 1);
  time->addWidget(lblLed2, 1, 1);
  time->addWidget(
      new QLabel("Shuffle Statistics for...           Fewest Collisions / Best Rating", pnlTIME), 2,
      0, 1, 2);
  QLabel** stats[] = {&lblColLevel1,        &lblMostCollisions,          &lblMostCollisionsEntries,
                      &lblMostColPerBowler, &lblMostColPerBowlerEntries, &lblRating};
  const char* statNames[] = {
      "lblColLevel1",        "lblMostCollisions",          "lblMostCollisionsEntries",
      "lblMostColPerBowler", "lblMostColPerBowlerEntries", "lblRating"};
  const char* statCaptions[] = {
      "Total conflicts first game:", "Most duplicates for a bowler:",
      "Number of times entered:",    "Most times bowling same bowler in first game:",
      "Number of times entered:",    "Arbitrary Rating:"};
  for (int i = 0; i < 6; ++i) {
    time->addWidget(new QLabel(statCaptions[i], pnlTIME), 3 + i, 0);
    *stats[i] = MakeLabel(pnlTIME, statNames[i]);
    time->addWidget(*stats[i], 3 + i, 1);
  }
  ckRating2 = MakeCheckBox(pnlTIME, "ckRating2", "Use\r\nFewest\r\nCollisions");
  epFocusButton1 = MakeToolButton(pnlTIME, "epFocusButton1", "Increase Tries", "");
  time->addWidget(ckRating2, 9, 0);
  time->addWidget(epFocusButton1, 9, 1);
  top->addWidget(pnlTIME);

  pnlConflicts = new QWidget(this);
  pnlConflicts->setObjectName("pnlConflicts");
  auto* conflicts = new QGridLayout(pnlConflicts);
  conflicts->addWidget(new QLabel("Number of Bowler Conflicts", pnlConflicts), 0, 0, 1, 2);
  colFewest = new QProgressBar(pnlConflicts);
  colFewest->setObjectName("colFewest");
  colFewest2 = new QProgressBar(pnlConflicts);
  colFewest2->setObjectName("colFewest2");
  lblFewest = MakeLabel(pnlConflicts, "lblFewest");
  lblFewest2 = MakeLabel(pnlConflicts, "lblFewest2");
  conflicts->addWidget(new QLabel("Game 1", pnlConflicts), 1, 0);
  conflicts->addWidget(colFewest, 2, 0);
  conflicts->addWidget(lblFewest, 3, 0);
  conflicts->addWidget(new QLabel("Game 2", pnlConflicts), 1, 1);
  conflicts->addWidget(colFewest2, 2, 1);
  conflicts->addWidget(lblFewest2, 3, 1);
  top->addWidget(pnlConflicts);

  pnlSTOP = new QWidget(this);
  pnlSTOP->setObjectName("pnlSTOP");
  auto* stop = new QHBoxLayout(pnlSTOP);
  stop->addWidget(
      new QLabel("Press STOP anytime to accept the best shuffle found so far.", pnlSTOP));
  stop->addWidget(new QLabel("Estimated Time Remaining", pnlSTOP));
  lblLED3 = MakeLabel(pnlSTOP, "lblLED3");
  lblLED3->setStyleSheet("font-family: monospace; font-size: 18pt; color: red; background: black");
  stop->addWidget(lblLED3);
  btnStop = MakeToolButton(pnlSTOP, "btnStop", "STOP", "");
  stop->addWidget(btnStop);
  top->addWidget(pnlSTOP);

  pnlTRIES = new QWidget(this);
  pnlTRIES->setObjectName("pnlTRIES");
  auto* tries = new QVBoxLayout(pnlTRIES);
  Indigauge1 = new QProgressBar(pnlTRIES);
  Indigauge1->setObjectName("Indigauge1");
  Indigauge1->setRange(0, 20);
  z3DLabel2 = MakeLabel(
      pnlTRIES, "z3DLabel2",
      "We are assigning bowlers to brackets - trying to prevent any bowler from playing the "
      "same person twice in the first game. Because of the number of entries and times each "
      "person entered, an ideal solution may not be possible.");
  z3DLabel2->setWordWrap(true);
  tries->addWidget(Indigauge1);
  tries->addWidget(z3DLabel2);
  top->addWidget(pnlTRIES);

  bPanel1 = new QWidget(this);
  bPanel1->setObjectName("bPanel1");
  auto* bottom = new QHBoxLayout(bPanel1);
  EfBtn3 = MakeToolButton(bPanel1, "EfBtn3", "What's Going On Here?", "");
  EfBtn4 = MakeToolButton(bPanel1, "EfBtn4", "Return to Bracket Screen", "");
  btnUnDo = MakeToolButton(bPanel1, "btnUnDo", "Un-Do Changes", "");
  btnAdvanced = MakeToolButton(bPanel1, "btnAdvanced", "Advanced Options", "");
  for (QWidget* w : std::initializer_list<QWidget*>{EfBtn3, EfBtn4, btnUnDo, btnAdvanced})
    bottom->addWidget(w);
  top->addWidget(bPanel1);
  top->addWidget(MakeStatusPane("lblHints"));

  Timer1 = new QTimer(this);
  Timer1->setInterval(500);
  connect(Timer1, &QTimer::timeout, this, [this] { Tick(); });

  connect(btnStart, &QPushButton::clicked, this, [this] { Start(); });
  connect(epFocusButton1, &QPushButton::clicked, this, [this] { Start(); });
  connect(btnStop, &QPushButton::clicked, this, [this] {
    H().Set(StopRequested, std::uint8_t{1});
    Timer1->stop();
  });
  const auto lamp = [this](TByeLamp which) {
    if (ChooseByes(which)) RefreshSummary();
  };
  connect(btnNoBYEs, &QPushButton::clicked, this, [lamp] { lamp(kLampNoByes); });
  connect(btnBYEs, &QPushButton::clicked, this, [lamp] { lamp(kLampByes); });
  connect(btnFILL, &QPushButton::clicked, this, [lamp] { lamp(kLampFill); });
  connect(edFILL, &QSpinBox::valueChanged, this, [this](int fill) {
    if (formBusy_) return;
    ChangeFillCount(fill);
    RefreshSummary();
  });
  connect(cbBYEfill, &QCheckBox::clicked, this, [this](bool on) {
    SetByeFill(on);
    RefreshSummary();
  });
  connect(cbGame2, &QCheckBox::clicked, this, [](bool on) { SetIgnoreGame2(on); });
  connect(btnReOpen, &QPushButton::clicked, this, [this] {
    ReOpenRegistration();
    RefreshSummary();
    reject();
  });
  connect(btnUnDo, &QPushButton::clicked, this, [this] {
    UndoShuffle();
    RefreshSummary();
  });
  connect(btnAdvanced, &QPushButton::clicked, this, [] { ShuffleSession().UndoAvailable = false; });
  connect(EfBtn4, &QPushButton::clicked, this, [this] {
    if (H().Get(EntriesPlaced) <= 0) {
      reject();
      return;
    }
    accept();  // the week file is saved with the set's flags (ShuffleSetForWeek)
  });
  connect(EfBtn3, &QPushButton::clicked, this, [] { BracketHelp(4, 0); });
  connect(ckRating1, &QCheckBox::toggled, this, [this](bool on) { ckRating2->setChecked(on); });
  connect(ckRating2, &QCheckBox::toggled, this, [this](bool on) { ckRating1->setChecked(on); });
  connect(ckLuck, &QCheckBox::toggled, this, [this](bool on) {
    ckLuck->setText(on ? "Luck of the Draw" : "The Fair way to Shuffle");
  });
  connect(ckRating1, &QCheckBox::toggled, this, [this](bool on) {
    ckRating1->setText(on ? "Best\r\nRating" : "Fewest\r\nCollisions");
    ckRating2->setText(on ? "Best\r\nUse\r\nRating" : "Use\r\nFewest\r\nCollisions");
  });

  // Showing.
  formBusy_ = true;
  lblLED3->setText("       ");
  lblHeading->setText(ToQString(H().Get(bracket_def::Title)));
  ShowRunning(false);
  Indigauge1->setValue(0);
  RefreshSummary();
  formBusy_ = false;
}

void TfrmShuffle::Lamp(QPushButton* b, bool lit) {
  b->setStyleSheet(lit ? "background: #00C000" : "background: #404040; color: white");
}

void TfrmShuffle::ShowRunning(bool running) {
  pnlStart->setVisible(!running);
  pnlSTOP->setVisible(running);
  pnlTIME->setVisible(running);
  pnlConflicts->setVisible(running);
  pnlTRIES->setVisible(running);
  bPanel1->setVisible(!running);
}

void TfrmShuffle::RefreshSummary() {
  const bool busy = formBusy_;
  formBusy_ = true;
  const TShuffleSummary s = RefreshShuffleSummary();
  cbBYEfill->setVisible(s.ByeFillVisible);
  btnAdvanced->setText(ToQString(s.AdvancedCaption));
  btnAdvanced->setEnabled(!s.AdvancedCaption.empty());
  Lamp(btnNoBYEs, s.Lamp == kLampNoByes);
  Lamp(btnBYEs, s.Lamp == kLampByes);
  Lamp(btnFILL, s.Lamp == kLampFill);
  edFILL->setEnabled(s.FillEditable);
  btnUnDo->setText(ToQString(s.UndoCaption));
  btnUnDo->setEnabled(!s.UndoCaption.empty());
  edFILL->setValue(H().Get(FillBrackets));
  cbGame2->setChecked(H().Get(IgnoreGame2) == 1);
  cbBYEfill->setChecked(H().Get(ByeFill) == 1);
  const std::string* texts[] = {&s.Label1, &s.Label2, &s.Label3, &s.Label4,  &s.Label5,
                                &s.Label6, &s.Label7, &s.Label8, &s.Label8a, &s.Label12};
  QLabel* labels[] = {Label1, Label2, Label3, Label4,  Label5,
                      Label6, Label7, Label8, Label8a, Label12};
  for (int i = 0; i < 10; ++i) labels[i]->setText(ToQString(*texts[i]));
  lblStatus->setText(ToQString(s.Status));
  lblStatus->setStyleSheet(s.Assigned ? "color: red" : "color: green");
  btnStart->setText(ToQString(s.StartCaption));
  btnStart->setEnabled(s.StartEnabled);
  formBusy_ = busy;
}

void TfrmShuffle::Start() {
  // The running display comes up with the run itself, after any question about an
  // assignment already made.
  bool running = false;
  const auto letMessagesRun = [this, &running] {
    if (!running) {
      running = true;
      ShowRunning(true);
      lblLED1->display(0);
      lblLed2->display(99999);
      lblFewest->setText("Starting...");
      lblFewest2->setText("Starting...");
      const bool game2 = H().Get(IgnoreGame2) == 0;
      lblFewest2->setVisible(game2);
      colFewest2->setVisible(game2);
      colFewest->setValue(100);
      colFewest2->setValue(100);
      Indigauge1->setValue(1);
      Timer1->start();
    }
    QCoreApplication::processEvents();
  };
  PlayWave(kStartShuffleSound, 0);
  const int declined = StartShuffle(ckLuck->isChecked(), ckRating1->isChecked(), letMessagesRun);
  Timer1->stop();
  if (declined == 0) PlayWave(kEndShuffleSound, 0);
  ShowRunning(false);
  RefreshSummary();
}

void TfrmShuffle::Tick() {
  Timer1->stop();
  QCoreApplication::processEvents();
  static bool red = true;
  red = !red;
  z3DLabel2->setStyleSheet(red ? "color: red" : "color: maroon");
  Indigauge1->setValue(Indigauge1->value() >= Indigauge1->maximum() ? 0 : Indigauge1->value() + 1);
  const TBracketStateHeader& w = Brackets().Working.Header;
  const TBracketStateHeader& u = Brackets().Undo.Header;
  TShuffleSession& session = ShuffleSession();
  if (!session.PerfectShown) {
    const int n = (ckRating1->isChecked() ? w : u).Get(Game1Conflicts);
    if (n < 1) {
      lblFewest->setText("No one bowls same bowler twice in the first game");
      z3DLabel2->setText(
          "No one is bowling the same person twice in the first game.\nTrying to reduce second "
          "game conflicts.\n It is OK to STOP at anytime.");
      session.PerfectShown = true;
    } else {
      lblFewest->setText(n < 10000 ? QString::number(n) : QString("Starting..."));
    }
    lblColLevel1->setText(Pair(u.Get(Game1Conflicts), w.Get(Game1Conflicts)));
    lblMostCollisions->setText(Pair(u.Get(MostRepeats), w.Get(MostRepeats)));
    lblMostCollisionsEntries->setText(Pair(u.Get(MostRepeatsEntries), w.Get(MostRepeatsEntries)));
    lblMostColPerBowler->setText(Pair(u.Get(MostPairMeetings), w.Get(MostPairMeetings)));
    lblMostColPerBowlerEntries->setText(
        Pair(u.Get(MostPairMeetingsEntries), w.Get(MostPairMeetingsEntries)));
    lblRating->setText(Pair(u.Get(Rating), w.Get(Rating)));
  }
  colFewest->setValue(std::clamp(u.Get(Game1Conflicts), 0, 100));
  const int g2 = u.Get(Game2Conflicts);
  lblFewest2->setText(g2 < 10000 ? QString::number(g2) : QString("Starting..."));
  colFewest2->setValue(std::clamp(g2, 0, 100));
  const int tryNumber = H().Get(TryNumber);
  lblLED1->display(tryNumber);
  lblLed2->display(H().Get(Tries) - tryNumber);
  if (tryNumber != session.LastSeenTry) {
    session.LastSeenTry = tryNumber;
    UpdateShuffleTimeLeft(Now());
    lblLED3->setText(ToQString(LedTimeText(H().Get(TimeLeft))));
  }
  QCoreApplication::processEvents();
  Timer1->start();
}

void TfrmShuffle::keyPressEvent(QKeyEvent* e) {
  const bool ctrl = (e->modifiers() & Qt::ControlModifier) != 0;
  if (e->key() == Qt::Key_F12 && ctrl) {
    AskBracketDebugMode();
    RefreshSummary();
    return;
  }
  if (e->key() == Qt::Key_F7 && (e->modifiers() & Qt::ShiftModifier)) {
    PrintScreenService().ShowPrintScreen(this, "Bracket Shuffle");
    return;
  }
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    if (btnStart->isEnabled()) Start();
    reject();
    return;
  }
  TScreenForm::keyPressEvent(e);
}

void TfrmShuffle::ShowScreenHelp() {
  BracketHelp(4, 0);
}

bool ShowBracketShuffle() {
  TfrmShuffle form(QApplication::activeWindow());
  return form.exec() == QDialog::Accepted;
}

}  // namespace nrx
