// The image selector TfrmPickImage: picks a picture file for a report, shows it as it
// is and with its effects (lighten, remove colour, blend with a colour), and keeps the
// pictures the user uses in the clip-art folder.
#pragma once

#include <QImage>
#include <string>

#include "print/setup/picture_effects.h"
#include "print/ui/colour_button.h"
#include "screens/ui/screen_frame.h"

class QCheckBox;
class QFileSystemModel;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSlider;
class QTreeView;

namespace nrx {

class TfrmPickImage final : public TScreenForm {
  Q_OBJECT

 public:
  TfrmPickImage(const std::string& current, const TPictureEffects& effects,
                QWidget* parent = nullptr);

  // After OK: the chosen file as typed or picked (empty: the picture removed) and the
  // effects of the sliders and the blend colour.
  std::string ChosenFile() const;
  TPictureEffects ChosenEffects() const;

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void ShowFolder(const QString& folder);
  void FileListChange();
  void DrawPreviews();
  void DrawPreview(QLabel* image, bool withEffects);

  TPictureEffects effects_;
  bool busy_ = true;

  QTreeView* dir;
  QFileSystemModel* folders_;
  QLabel* Label9;
  QListWidget* RzFileListBox1;
  QLineEdit* Edit1;
  QLabel* Image1;
  QLabel* Image2;
  QSlider* zSlideBar1;
  QSlider* zSlideBar2;
  QSlider* zSlideBar3;
  TColourButton* btnBlend;
  QPushButton* btnRemove;
  QPushButton* btnNoPix;
  QLabel* Label11;
  QPushButton* btnSetFolder;
  QCheckBox* ckCopyPictures;
  QPushButton* btnOK;
  QPushButton* btnCancel;
};

// Shows the selector on the current file. After OK `output` is the chosen file (or its
// copy in the clip-art folder; empty when the picture was removed) and `effects` holds
// the sliders' values; after Cancel or Esc both are as they were. Bytes 10 and 11 of
// the effects are cleared in every case. True after OK.
bool PickImageFile(const std::string& current, TPictureEffects& effects, std::string& output);

}  // namespace nrx
