// The import details window: the lane map of the last scores file, the names it could
// not tie to bowlers and the user's cross-references, and the files the scoring
// interface touched, with a viewer.
#pragma once

#include <string>

#include "screens/ui/screen_frame.h"

class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QTabWidget;

namespace nrx {

class TfrmScoreImport : public TScreenForm {
  Q_OBJECT

 public:
  explicit TfrmScoreImport(QWidget* parent = nullptr);

  // Shows the details as they stand now.
  void Refill();
  void SelectSummary();

 protected:
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  void changeEvent(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void ApplyRevision();
  void FillLaneMap();
  void Match();
  void Remove();
  void DisplayFile();
  // Prints the file shown in the viewer; the file list stays as it is.
  void PrintShownFile();
  std::string SelectedFile() const;
  void RememberPosition();

  QTabWidget* pages = nullptr;
  QTableWidget* tblLaneMap = nullptr;
  QListWidget *lstXref = nullptr, *lstUnknown = nullptr, *lstCrossReferences = nullptr,
              *lstFileNames = nullptr, *lstImportData = nullptr;
  QPushButton *btnMatch = nullptr, *btnRemove = nullptr;
  QLabel* pnlNot4 = nullptr;
  QPlainTextEdit* edFileViewer = nullptr;
  std::string shownFile_, shownText_;
};

// Creates the window on first use; with `show` brings it up on the summary page.
void ShowImportDetails(bool show);
// With `release` closes and deletes the window, else hides it.
void CloseImportDetails(bool release);
// The window while it exists; nullptr otherwise.
TfrmScoreImport* ImportDetailsWindow();

}  // namespace nrx
