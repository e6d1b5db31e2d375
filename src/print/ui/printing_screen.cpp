#include "print/ui/printing_screen.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "foundation/ui/qt_text.h"
#include "print/engine/print_engine.h"

namespace nrx {

namespace {
void LetEventsRun() {
  QCoreApplication::processEvents();
}
}  // namespace

TfrmPrinting::TfrmPrinting(QPrinter& printer, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowStaysOnTopHint),
      printer_(printer) {
  setObjectName(QStringLiteral("frmPrinting"));
  // While pages print nothing else takes input: a second report cannot start.
  setWindowModality(Qt::ApplicationModal);
  setStyleSheet(QStringLiteral("QDialog { background: #FF8000; }"));
  GroupBox1 = new QGroupBox(QStringLiteral(" Printing... "), this);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  Memo1 = new QPlainTextEdit(GroupBox1);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setReadOnly(true);
  Memo1->setFixedHeight(Memo1->fontMetrics().lineSpacing() * 2 + 12);
  auto* inner = new QVBoxLayout(GroupBox1);
  inner->addWidget(Memo1);
  BitBtn1 = new QPushButton(QStringLiteral("Cancel"), this);
  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(GroupBox1);
  layout->addWidget(BitBtn1, 0, Qt::AlignHCenter);
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(100);
  connect(BitBtn1, &QPushButton::clicked, this, &TfrmPrinting::BitBtn1Click);
  connect(Timer1, &QTimer::timeout, this, &TfrmPrinting::Timer1Timer);
}

void TfrmPrinting::Show() {
  cancel_ = false;
  setWindowTitle(printer_.outputFormat() == QPrinter::PdfFormat ? printer_.outputFileName()
                                                                : printer_.printerName());
  Memo1->clear();
  Memo1->appendPlainText(ToQString(PrintEngine().RepTitle));
  Timer1->start();
  show();
  for (int i = 0; i < 50 && !isVisible(); ++i) LetEventsRun();
  LetEventsRun();
}

void TfrmPrinting::Hide() {
  hide();
}

bool TfrmPrinting::CancelPressed() {
  LetEventsRun();
  return cancel_;
}

void TfrmPrinting::BitBtn1Click() {
  cancel_ = true;
  LetEventsRun();
  Memo1->clear();
  LetEventsRun();
  Timer1->stop();
  LetEventsRun();
  Memo1->appendPlainText(QStringLiteral("Aborting print job"));
  LetEventsRun();
}

void TfrmPrinting::Timer1Timer() {
  if (printer_.printerState() == QPrinter::Active) return;
  Memo1->clear();
  Timer1->stop();
  hide();
}

void TfrmPrinting::hideEvent(QHideEvent* e) {
  Timer1->stop();
  QDialog::hideEvent(e);
}

}  // namespace nrx
