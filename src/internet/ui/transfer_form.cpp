#include "internet/ui/transfer_form.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "foundation/message_dialog.h"
#include "foundation/ui/qt_text.h"
#include "screens/ui/form_helpers.h"
#include "screens/ui/screen_frame.h"

namespace nrx {

namespace {

constexpr const char* kStageNames[4] = {"lblConnect", "lblLogging", "lblTransferring",
                                        "lbldisconnecting"};
constexpr const char* kStageTexts[4] = {"Connecting to Server", "Logging in to Server",
                                        "Transferring Data", "Disconnecting from Server"};

// The stage a step of a job belongs to; 0: the step lights none.
int StageOfStep(std::string_view step) {
  auto has = [step](std::string_view word) { return step.find(word) != std::string_view::npos; };
  if (has("Disconnect") || has("Closing")) return 4;
  if (has("Transferring") || has("Downloading") || has("Uploading") || has("Sending")) return 3;
  if (has("Logging") || has("Verifying")) return 2;
  if (has("Connect") || has("Checking")) return 1;
  return 0;
}

}  // namespace

TFrmInternet2002A::TFrmInternet2002A(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmInternet2002A"));
  setWindowTitle(QStringLiteral("Internet"));
  // While a job runs the other windows take no input, so no second job starts inside it.
  setWindowModality(Qt::ApplicationModal);
  lblHeader = new QLabel(QStringLiteral("REPORT UPLOADER"), this);
  lblHeader->setObjectName(QStringLiteral("lblHeader"));
  QFont big = lblHeader->font();
  big.setBold(true);
  big.setPointSizeF(big.pointSizeF() * 1.4);
  lblHeader->setFont(big);
  lblProcess = new QLabel(QStringLiteral("Uploading Standings to "), this);
  lblProcess->setObjectName(QStringLiteral("lblProcess"));
  auto* all = new QVBoxLayout(this);
  all->addWidget(lblHeader);
  all->addWidget(lblProcess);
  for (int i = 0; i < 4; ++i) {
    stages_[i] = new QLabel(QStringLiteral("\u25CF  ") + QString::fromLatin1(kStageTexts[i]), this);
    stages_[i]->setObjectName(QString::fromLatin1(kStageNames[i]));
    stages_[i]->setEnabled(false);
    all->addWidget(stages_[i]);
  }
  lblaction = new QLabel(this);
  lblaction->setObjectName(QStringLiteral("lblaction"));
  lblaction->setMinimumWidth(380);
  all->addWidget(lblaction);
  Progress = new QProgressBar(this);
  Progress->setObjectName(QStringLiteral("Progress"));
  Progress->setRange(0, 100);
  all->addWidget(Progress);

  Panel2 = new QWidget(this);
  Panel2->setObjectName(QStringLiteral("Panel2"));
  auto* details = new QVBoxLayout(Panel2);
  details->setContentsMargins(0, 0, 0, 0);
  details->addWidget(new QLabel(QStringLiteral("Details/Error Log"), Panel2));
  Memo_Details = new QPlainTextEdit(Panel2);
  Memo_Details->setObjectName(QStringLiteral("Memo_Details"));
  Memo_Details->setReadOnly(true);
  details->addWidget(Memo_Details);
  Panel2->setVisible(false);
  all->addWidget(Panel2);

  btnCancel = MakeToolButton(this, "btnCancel", "  &Cancel", "Cancel Transfer");
  btnDetails = MakeToolButton(this, "btnDetails", "   &Show Details", "Details/Error Log");
  connect(btnCancel, &QPushButton::clicked, this, [this] { AskCancel(); });
  connect(btnDetails, &QPushButton::clicked, this, [this] { ToggleDetails(); });
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(btnDetails);
  buttons->addStretch();
  buttons->addWidget(btnCancel);
  all->addLayout(buttons);
  ApplyHints(this);
}

TTransferView* TFrmInternet2002A::Show(std::string_view header, std::string_view process) {
  lblHeader->setText(ToQString(header));
  lblProcess->setText(ToQString(process));
  lblaction->clear();
  Memo_Details->clear();
  Progress->setValue(0);
  cancel_ = false;
  LightStage(1);
  show();
  raise();
  QApplication::processEvents();
  return this;
}

void TFrmInternet2002A::Hide() {
  hide();
  LightStage(0);
}

void TFrmInternet2002A::LightStage(int stage) {
  stage_ = stage;
  for (int i = 0; i < 4; ++i) stages_[i]->setEnabled(i < stage);
}

void TFrmInternet2002A::SetAction(std::string_view text) {
  lblaction->setText(ToQString(text));
  if (const int stage = StageOfStep(text); stage > stage_) LightStage(stage);
  QApplication::processEvents();
}

void TFrmInternet2002A::Log(std::string_view line) {
  Memo_Details->appendPlainText(ToQString(line));
  if (const int stage = StageOfStep(line); stage > stage_) LightStage(stage);
  QApplication::processEvents();
}

void TFrmInternet2002A::SetProgress(int percent) {
  Progress->setValue(std::clamp(percent, 0, 100));
}

bool TFrmInternet2002A::CancelRequested() {
  QApplication::processEvents();
  return cancel_;
}

bool TFrmInternet2002A::DetailsShown() {
  return Panel2->isVisible();
}

void TFrmInternet2002A::AskCancel() {
  if (ShowDialog("Cancel the current operation?", kKindQuestion, kBtnOk | kBtnCancel) == kResultOk)
    cancel_ = true;
}

void TFrmInternet2002A::ToggleDetails() {
  Panel2->setVisible(!Panel2->isVisible());
  btnDetails->setText(Panel2->isVisible() ? QStringLiteral("Hide Details")
                                          : QStringLiteral("Show Details"));
  adjustSize();
}

}  // namespace nrx
