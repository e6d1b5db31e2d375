#include "internet/zip_form.h"

namespace nrx {

namespace {

class TNoZipForm final : public ZipFormPort {
 public:
  void FileStatus(std::string_view, int) override {}
  void GlobalStatus(int) override {}
  bool Cancelled() override { return false; }
  void Prepare() override {}
  void SetVisible(bool) override {}
  void SetTitle(std::string_view) override {}
  void SetArchiveText(std::string_view) override {}
  void Release() override {}
};

TNoZipForm fallback;
ZipFormPort* installed = nullptr;
bool keepOpen = false;

}  // namespace

void SetZipFormPort(ZipFormPort* port) {
  installed = port;
}

ZipFormPort& ZipForm() {
  return installed ? *installed : fallback;
}

bool& KeepZipFormOpen() {
  return keepOpen;
}

void PrepareZipForm() {
  ZipForm().Prepare();
  ZipForm().SetVisible(keepOpen);
}

void ShowZipForm() {
  ZipForm().SetVisible(true);
}

void CloseZipForm() {
  if (!keepOpen) ZipForm().Release();
}

TKeepZipFormOpen::TKeepZipFormOpen() {
  keepOpen = true;
}

TKeepZipFormOpen::~TKeepZipFormOpen() {
  keepOpen = false;
  CloseZipForm();
}

}  // namespace nrx
