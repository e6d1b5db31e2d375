#include "planner/ui/edit_label_dialog.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "foundation/ui/qt_text.h"
#include "planner/special_labels.h"

namespace nrx {

TDlgEditLabel::TDlgEditLabel(QWidget* parent) : QDialog(parent) {
  setObjectName("DlgEditLabel");
  setWindowTitle("Edit Special Labels");
  auto* box = new QGroupBox("Special Labels", this);
  Memo1 = new QPlainTextEdit(box);
  Memo1->setObjectName("Memo1");
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  auto* boxLayout = new QVBoxLayout(box);
  boxLayout->addWidget(Memo1);
  OKBtn = new QPushButton("OK", this);
  OKBtn->setObjectName("OKBtn");
  OKBtn->setDefault(true);
  CancelBtn = new QPushButton("Cancel", this);
  CancelBtn->setObjectName("CancelBtn");
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(OKBtn);
  buttons->addWidget(CancelBtn);
  buttons->addStretch();
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(box, 1);
  layout->addLayout(buttons);
  connect(OKBtn, &QPushButton::clicked, this, [this] { done(1); });
  connect(CancelBtn, &QPushButton::clicked, this, [this] { done(2); });
  resize(388, 147);
  setFixedSize(sizeHint().expandedTo(QSize(388, 147)));
  OKBtn->setFocus();
}

int EditSpecialLabels(std::string& labels, QWidget* parent) {
  TDlgEditLabel dialog(parent);
  QStringList lines;
  for (const std::string& label : SplitLabels(labels)) lines << ToQString(label);
  dialog.Memo1->setPlainText(lines.join('\n'));
  // Esc and the close box count as Cancel.
  if (dialog.exec() != 1) {
    labels.clear();
    return 2;
  }
  std::vector<std::string> typed;
  for (const QString& line : dialog.Memo1->toPlainText().split('\n'))
    typed.push_back(FromQString(line));
  labels = JoinLabels(typed);
  return 1;
}

}  // namespace nrx
