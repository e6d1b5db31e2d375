// "Edit Special Labels": a planner date's labels edited as plain lines.
#pragma once

#include <QDialog>

#include <string>

class QPlainTextEdit;
class QPushButton;

namespace nrx {

class TDlgEditLabel : public QDialog {
  Q_OBJECT

 public:
  explicit TDlgEditLabel(QWidget* parent = nullptr);

  QPlainTextEdit* Memo1;
  QPushButton* OKBtn;
  QPushButton* CancelBtn;
};

// Shows the labels of `labels` as lines. On OK `labels` becomes the lines' label text
// and the result is 1; on Cancel it is emptied and the result is 2.
int EditSpecialLabels(std::string& labels, QWidget* parent = nullptr);

}  // namespace nrx
