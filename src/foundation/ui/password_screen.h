// The password window and the port that shows it for the password routines.
#pragma once

#include <QDialog>

#include <string>

#include "foundation/password_dialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace nrx {

class TfrmPasswordDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TfrmPasswordDlg(const TPasswordRequest& request, QWidget* parent = nullptr);

  // The entry field's text, Windows-1252.
  std::string EnteredText() const;
  // The picture shown: the number of failed tries so far.
  int Picture() const { return picture_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 public slots:
  void reject() override;  // closing the window counts as Cancel

 private:
  bool HandleKey(QKeyEvent* event);

  QLabel* lblPassword;
  QLabel* dlgIcon;
  QLineEdit* edPassword;
  QLabel* lblPWhint;
  QPushButton* btnHelp;
  QPushButton* btnCancel;
  QPushButton* btnOK;
  int picture_ = 0;
};

// Shows TfrmPasswordDlg modally over the active window for each request.
class QtPasswordPort final : public PasswordPort {
 public:
  TPasswordAnswer Ask(const TPasswordRequest& request) override;
};

}  // namespace nrx
