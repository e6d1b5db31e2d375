#include "print/ui/metafile_picture.h"

#include <libwmf/api.h>
#include <libwmf/gd.h>

#include <QByteArray>

#include <algorithm>
#include <cctype>

namespace nrx {

namespace {

std::string CannotRead(const std::string& path) {
  return "The picture \"" + path + "\" could not be read: not a metafile the program can draw.";
}

// One metafile opened, scanned and sized; closed and its library state freed at the end.
class TMetafile {
 public:
  explicit TMetafile(const std::string& path) {
    wmfAPI_Options options{};
    options.function = wmf_gd_function;
    const unsigned long flags =
        WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
    if (wmf_api_create(&api_, flags, &options) != wmf_E_None) return;
    if (wmf_file_open(api_, path.c_str()) != wmf_E_None) return;
    opened_ = true;
    ok_ = wmf_scan(api_, 0, &box_) == wmf_E_None;
  }
  ~TMetafile() {
    if (api_ == nullptr) return;
    if (opened_) wmf_file_close(api_);
    wmf_api_destroy(api_);
  }
  TMetafile(const TMetafile&) = delete;
  TMetafile& operator=(const TMetafile&) = delete;

  bool Ok() const { return ok_; }
  bool Size(int pixelsPerInch, unsigned& width, unsigned& height) {
    const double res = pixelsPerInch;
    return wmf_display_size(api_, &width, &height, res, res) == wmf_E_None && width > 0 &&
           height > 0;
  }
  // Plays the metafile into a PNG in memory.
  bool Play(unsigned width, unsigned height, QByteArray& png) {
    wmf_gd_t* gd = WMF_GD_GetData(api_);
    if ((gd->flags & WMF_GD_SUPPORTS_PNG) == 0) return false;
    gd->type = wmf_gd_png;
    gd->flags |= WMF_GD_OUTPUT_MEMORY | WMF_GD_OWN_BUFFER;
    gd->width = width;
    gd->height = height;
    gd->bbox = box_;
    gd->sink.context = &png;
    gd->sink.function = [](void* context, char* buffer, int length) {
      static_cast<QByteArray*>(context)->append(buffer, length);
      return length;
    };
    return wmf_play(api_, 0, &box_) == wmf_E_None && !png.isEmpty();
  }

 private:
  wmfAPI* api_ = nullptr;
  wmfD_Rect box_{};
  bool opened_ = false;
  bool ok_ = false;
};

}  // namespace

bool IsMetafileName(const std::string& path) {
  if (path.size() < 4) return false;
  std::string ext = path.substr(path.size() - 4);
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ext == ".wmf";
}

bool MetafileSize(const std::string& path, int pixelsPerInch, int& width, int& height,
                  std::string& error) {
  TMetafile file(path);
  unsigned w = 0, h = 0;
  if (!file.Ok() || !file.Size(pixelsPerInch, w, h)) {
    error = CannotRead(path);
    return false;
  }
  width = static_cast<int>(std::min<unsigned>(w, 1u << 30));
  height = static_cast<int>(std::min<unsigned>(h, 1u << 30));
  return true;
}

bool DrawMetafile(const std::string& path, int pixelsPerInch, long long maxPixels, QImage& picture,
                  std::string& error) {
  TMetafile file(path);
  unsigned w = 0, h = 0;
  if (!file.Ok() || !file.Size(pixelsPerInch, w, h)) {
    error = CannotRead(path);
    return false;
  }
  if (static_cast<long long>(w) * h > maxPixels) {
    error = "The picture \"" + path + "\" is too large to print (" + std::to_string(w) + " x " +
            std::to_string(h) + " pixels; at most " + std::to_string(maxPixels) + " pixels).";
    return false;
  }
  QByteArray png;
  if (!file.Play(w, h, png) || !picture.loadFromData(png, "PNG")) {
    error = CannotRead(path);
    return false;
  }
  return true;
}

}  // namespace nrx
