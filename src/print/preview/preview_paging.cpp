#include "print/preview/preview_paging.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>

#include "foundation/message_dialog.h"

namespace nrx {

TPreviewState& PreviewState() {
  static TPreviewState state;
  return state;
}

int ZoomPercent(float scale) {
  return static_cast<int>(std::lround(static_cast<double>(scale) * 100.0));
}

float PreviewZoomInScale(int p) {
  if (p < 51) return 0.66f;
  if (p <= 67) return 0.75f;
  if (p <= 89) return 0.9f;
  if (p <= 99) return 1.0f;
  if (p <= 124) return 1.25f;
  if (p <= 132) return 1.33f;
  if (p <= 150) return 1.5f;
  return 1.0f;
}

float PreviewZoomOutScale(int p) {
  if (p <= 67) return 0.5f;
  if (p <= 89) return 0.66f;
  if (p <= 99) return 0.75f;
  if (p <= 124) return 0.9f;
  if (p <= 132) return 1.0f;
  if (p <= 149) return 1.25f;
  if (p <= 200) return 1.33f;
  return 1.0f;
}

TPreviewControls PreviewControls(const TPrintEngine& e, const TPreviewState& state) {
  std::string prefix;
  if (state.Flags & kPreviewNamesCount) prefix = fmt::format("{} Names    ", state.NamesCount);
  if (e.TotalPages > 1)
    prefix = fmt::format("Page {} of {}    {}", e.RenderPage, e.TotalPages, prefix);
  prefix = prefix.substr(0, 160);
  const int zoom = ZoomPercent(e.Scale);
  std::string note = e.Landscape ? "   Landscape orientation" : "";
  if (e.ScaleToFit) note += "    AutoSize is ON";
  note = note.substr(0, 80);
  const auto size = [](float inches) {
    std::string s = fmt::format("{:.1f}", inches);
    if (s.size() > 2 && s.compare(s.size() - 2, 2, ".0") == 0) s.resize(s.size() - 2);
    return s;
  };
  TPreviewControls c;
  c.Caption = prefix + state.PrintManagerTitle +
              fmt::format("     Scale={}%     Page Size: ", zoom) + size(e.PageSizeWide) + " x " +
              size(e.PageSizeHi) + note;
  c.ZoomIn = zoom <= 140;
  c.ZoomOut = zoom >= 52;
  c.PageUp = e.RenderPage != 1;
  c.PageDown = e.RenderPage != e.TotalPages;
  return c;
}

int PreviewStepPage(int page, int totalPages, int steps) {
  return std::clamp(page + steps, 1, std::max(1, totalPages));
}

void PreviewPrintAll(TPrintEngine& e, const TPreviewState& state) {
  if (!state.BackPage || e.TotalPages < 2) {
    e.PrnPrintReport();
    return;
  }
  const int last = e.TotalPages;
  e.PrnPrintPages(1, last - 1, 1);
  if (ShowDialog("Ready to print back page. When the printer is finished, please put paper back "
                 "in upside-down and press 'Continue.'",
                 kKindInformation, kBtnContinue | kBtnCancel) == kResultOk)
    e.PrnPrintPages(last, last, last - 1);
}

std::string PageImageName(const std::string& fileName, int page, bool appendPageNumber) {
  std::filesystem::path p(fileName);
  std::string stem = p.stem().string();
  std::transform(stem.begin(), stem.end(), stem.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (appendPageNumber) stem += fmt::format("{:02d}", page % 100);
  return (p.parent_path() / stem).string();
}

std::string ImageFormatExtension(int format) {
  static const char* const kExtensions[] = {".bmp", ".jpg", ".gif", ".tif", ".png", ".pcx", ".tga"};
  return format >= 0 && format < 7 ? kExtensions[format] : ".bmp";
}

}  // namespace nrx
