// The font set editor TfrmFontSet: the 20 report fonts of the current font set with a
// name, each font edited in the font setting dialog, with undo, and saved to or loaded
// from ".fnt" files in the program folder.
#pragma once

#include "foundation/font_set_file.h"
#include "screens/ui/screen_frame.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace nrx {

class TfrmFontSet final : public TScreenForm {
  Q_OBJECT

 public:
  explicit TfrmFontSet(QWidget* parent = nullptr);

  const TFontSetRec& EditedSet() const { return edited_; }
  const TFontSetRec& UndoSet() const { return undo_; }
  // Loads a font set file over the edited set (the "Load" button after its dialog).
  void LoadFile(const std::filesystem::path& path);

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  int Slot() const;
  void DrawSamples();
  // Records the sample page with the edited fonts and shows it at three quarters.
  void BuildPreview();
  void btnSaveFontClick();
  void btnDoneClick();
  void btnCancelClick();
  // Makes the edited set the current one and installs its fonts.
  void MakeCurrent();

  TFontSetRec edited_;
  TFontSetRec undo_;
  bool loading_ = false;

  QLineEdit* Edit1;
  QListWidget* lstPickFont;
  QPushButton* btnEditFont;
  QLabel* FontSample;
  QLabel* FontSample2;
  QLabel* SamplePage;
  QPushButton* btnUpdatePreview;
  QPushButton* btnUndoFontChanges;
  QPushButton* btnUndoAllChanges;
  QPushButton* btnSaveFont;
  QPushButton* btnLoadFonts;
  QPushButton* btnDone;
  QPushButton* btnCancel;
};

// Edits a copy of the current font set; OK makes it current. Returns the modal result.
int ShowFontSet();

}  // namespace nrx
