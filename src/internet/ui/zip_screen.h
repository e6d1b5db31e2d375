// The packing window (TfrmZipFunc) shown while a backup, restore or kiosk copy runs,
// and the port that creates, shows and releases it for the packing routines.
#pragma once

#include <memory>

#include "internet/file_dialogs.h"
#include "internet/zip_form.h"
#include "screens/ui/screen_frame.h"

class QLabel;
class QProgressBar;

namespace nrx {

class TfrmZipFunc : public TScreenForm {
  Q_OBJECT

 public:
  explicit TfrmZipFunc(QWidget* parent = nullptr);

  void SetTitle(const QString& title);
  void SetArchiveText(const QString& text);
  void SetFileProgress(const QString& name, int percent);
  void SetArchiveProgress(int percent);

 protected:
  void showEvent(QShowEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

 private:
  QLabel* lblFunction;
  QLabel* lblTotalProgress;
  QProgressBar* prgArchive;
  QLabel* lblarchivefile;
  QLabel* lblCurrentProgress;
  QProgressBar* prgfile;
};

// The window behind the packing routines: made on first use, released on Release.
class QtZipForm final : public ZipFormPort {
 public:
  QtZipForm();
  ~QtZipForm() override;
  TfrmZipFunc* Form() const { return form_.get(); }

  void Prepare() override;
  void SetVisible(bool visible) override;
  void SetTitle(std::string_view title) override;
  void SetArchiveText(std::string_view text) override;
  void Release() override;
  void FileStatus(std::string_view name, int percent) override;
  void GlobalStatus(int percent) override;
  bool Cancelled() override;

 private:
  std::unique_ptr<TfrmZipFunc> form_;
};

// The program's file dialog for the backups and exports (the widget dialog, so that it
// looks the same everywhere and can be driven in tests).
class QtFileDialogs final : public FileDialogPort {
 public:
  QtFileDialogs() { SetFileDialogPort(this); }
  ~QtFileDialogs() override { SetFileDialogPort(nullptr); }
  QtFileDialogs(const QtFileDialogs&) = delete;
  QtFileDialogs& operator=(const QtFileDialogs&) = delete;
  bool Run(const TFileDialogRequest& request, std::filesystem::path& chosen) override;
};

}  // namespace nrx
