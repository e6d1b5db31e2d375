#include "reports/ui/average_chart_screen.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "foundation/help_calls.h"
#include "print/ui/print_screen.h"
#include "screens/ui/form_helpers.h"

namespace nrx {

namespace {

QSpinBox* SpinEdit(QWidget* parent, const char* name, int low, int high, const char* hint) {
  auto* s = new QSpinBox(parent);
  s->setObjectName(QString::fromLatin1(name));
  s->setRange(low, high);
  s->setStatusTip(QString::fromLatin1(hint));
  return s;
}

}  // namespace

TfrmAvgChart::TfrmAvgChart(QWidget* parent) : TScreenForm(parent, "average_chart") {
  setObjectName(QStringLiteral("frmAvgChart"));
  setWindowTitle(QStringLiteral("Average Chart"));
  settings_ = ReadAverageChartSettings(AverageChartFile());

  sePercent = SpinEdit(this, "sePercent", 0, 100, "The handicap percentage");
  seBase = SpinEdit(this, "seBase", 0, 999, "The base average the handicap is figured from");
  seGames = SpinEdit(this, "seGames", 1, 99, "The number of games the handicap is based on");
  seAvgStart = SpinEdit(this, "seAvgStart", 0, 999, "The first average listed");
  seAvgEnd = SpinEdit(this, "seAvgEnd", 0, 999, "The last average listed");
  FillSpinEdits();
  // Each edit goes into the settings at once, so a preview uses what is shown.
  connect(sePercent, &QSpinBox::valueChanged, this, [this](int v) { settings_.Percent = v; });
  connect(seBase, &QSpinBox::valueChanged, this, [this](int v) { settings_.Base = v; });
  connect(seGames, &QSpinBox::valueChanged, this, [this](int v) { settings_.Games = v; });
  connect(seAvgStart, &QSpinBox::valueChanged, this, [this](int v) { settings_.AvgStart = v; });
  connect(seAvgEnd, &QSpinBox::valueChanged, this, [this](int v) { settings_.AvgEnd = v; });

  btnPrint = MakeToolButton(this, "btnPrint", "&Preview", "Preview the average chart (F7)");
  btnOK = MakeToolButton(this, "btnOK", "&Done", "Close this screen");
  btnHelp = MakeToolButton(this, "btnHelp", "&Help", "Help for this screen (F1)");
  btnGraphics = MakeToolButton(this, "btnGraphics", "Fonts &&\r\nGraphics",
                               "Fonts and graphics of the chart");
  connect(btnPrint, &QPushButton::clicked, this, [this] { btnPrintClick(); });
  connect(btnOK, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
  connect(btnHelp, &QPushButton::clicked, this, [] { ShowHelpTopic("average_chart"); });

  auto* title = new QLabel(QStringLiteral("Average Charts"), this);
  title->setObjectName(QStringLiteral("pnlTitle"));
  auto* grid = new QGridLayout;
  grid->addWidget(new QLabel(QStringLiteral("Handicap is"), this), 0, 0);
  grid->addWidget(sePercent, 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("percent of"), this), 0, 2);
  grid->addWidget(seBase, 0, 3);
  grid->addWidget(new QLabel(QStringLiteral("Number of games it is based on:"), this), 1, 0, 1, 3);
  grid->addWidget(seGames, 1, 3);
  auto* note = new QLabel(QStringLiteral("For standard handicapping, set to 1. For handicaps based "
                                         "on series, set to the number of games bowled."),
                          this);
  note->setWordWrap(true);
  grid->addWidget(note, 2, 0, 1, 4);
  grid->addWidget(new QLabel(QStringLiteral("Print list of averages from"), this), 3, 0);
  grid->addWidget(seAvgStart, 3, 1);
  grid->addWidget(new QLabel(QStringLiteral("to"), this), 3, 2);
  grid->addWidget(seAvgEnd, 3, 3);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(btnPrint);
  buttons->addWidget(btnGraphics);
  buttons->addWidget(btnHelp);
  buttons->addStretch();
  buttons->addWidget(btnOK);
  auto* all = new QVBoxLayout(this);
  all->addWidget(title);
  all->addLayout(grid);
  all->addLayout(buttons);
  all->addWidget(MakeStatusPane("lblHints"));
  ApplyHints(this);
}

void TfrmAvgChart::FillSpinEdits() {
  const TAverageChartSettings s = settings_;
  sePercent->setValue(s.Percent);
  seBase->setValue(s.Base);
  seGames->setValue(s.Games);
  seAvgStart->setValue(s.AvgStart);
  seAvgEnd->setValue(s.AvgEnd);
  settings_ = s;  // a value the edits could not show stays as read
}

void TfrmAvgChart::btnPrintClick() {
  // Taking the focus ends an edit still being typed.
  sePercent->setFocus();
  sePercent->interpretText();
  PrintAverageChart(settings_);
  FillSpinEdits();
}

void TfrmAvgChart::done(int result) {
  WriteAverageChartSettings(AverageChartFile(), settings_);
  TScreenForm::done(result);
}

void TfrmAvgChart::keyPressEvent(QKeyEvent* e) {
  const Qt::KeyboardModifiers mods =
      e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      done(QDialog::Accepted);
      return;
    case Qt::Key_Escape:
      done(QDialog::Rejected);
      return;
    case Qt::Key_F1:
      if (mods == Qt::NoModifier) ShowHelpTopic("average_chart");
      if (mods == Qt::ControlModifier) ShowHelpFaq();
      if (mods == (Qt::ShiftModifier | Qt::ControlModifier)) AskHintsOnOffGlobal();
      if (mods == (Qt::ShiftModifier | Qt::AltModifier)) AskSoundsOnOffGlobal();
      return;
    case Qt::Key_F7:
      if (mods == Qt::ShiftModifier)
        ShowPrintScreen(this, "Average Charts");
      else if (mods == Qt::NoModifier)
        btnPrintClick();
      return;
    default:
      TScreenForm::keyPressEvent(e);
  }
}

int ShowAverageChart() {
  TfrmAvgChart form;
  return form.exec();
}

}  // namespace nrx
