// The league rules form: every rule of the open league on pages, checked when saved.
// OK stores the rules, marks the league for recomputing and writes the rules record.
#pragma once

#include "screens/ui/screen_frame.h"

#include "league/records/rules_record.h"

class QDateEdit;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTimeEdit;
class QToolButton;

namespace nrx {

class TfrmLeagueRules : public TScreenForm {
  Q_OBJECT

 public:
  // mode 1: the rules of a league being created.
  explicit TfrmLeagueRules(int mode, QWidget* parent = nullptr);

 signals:
  void filled();  // the controls show the rules

 public slots:
  void accept() override;  // OK: check, then save and close; a refused value stays open
  void reject() override;  // Cancel: nothing changes

 protected:
  // F7 prints the league rules, Ctrl+F7 the blank worksheet.
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void BuildPages();
  void Fill();
  void Store();
  void btnPasswordClick();
  // The rules as they stand on the screen, printed as the league's bylaws or (worksheet)
  // as the blank League Rules Worksheet with every section.
  void PrintRules(bool worksheet);
  void GoToField(const std::string& field);

  int mode_;
  TLeagueRules edited_;
  QTabWidget* pgRules;
  QLineEdit* edLeagueName;
  QLineEdit* edCenterName;
  QLineEdit* edByeTeamName;
  QDateEdit* dtStartDate;
  QToolButton* btnStartDate;
  QDateEdit* dtAgeDate;
  QTimeEdit* tmBowlingTime;
  QTimeEdit* tmEndingTime;
  QPushButton* btnPassword;
  QPushButton* btnPrint;
  QPushButton* btnHelp;
  QPushButton* btnFaq;
  QPushButton* btnCancel;
  QPushButton* btnOK;
  QLabel* pnlStatus;
};

// Opens the form modally; returns 1 when the rules were saved, 2 when cancelled.
int ShowLeagueRules(int mode);

}  // namespace nrx
