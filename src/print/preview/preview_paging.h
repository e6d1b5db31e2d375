// What the report preview decides without the toolkit: the zoom ladder, the caption,
// which buttons are live, paging by one or ten pages, printing with a back page, and
// the names of saved page pictures.
#pragma once

#include <cstdint>
#include <string>

#include "print/engine/print_engine.h"

namespace nrx {

// Preview flags: the byte a report hands to the preview.
inline constexpr std::uint8_t kPreviewLayout = 0x01;
inline constexpr std::uint8_t kPreviewPrint = 0x02;
inline constexpr std::uint8_t kPreviewLabels = 0x04;
inline constexpr std::uint8_t kPreviewCards = 0x08;
inline constexpr std::uint8_t kPreviewCoupons = 0x10;
inline constexpr std::uint8_t kPreviewExport = 0x20;
inline constexpr std::uint8_t kPreviewNamesCount = 0x80;

// What a report tells the preview besides its pages.
struct TPreviewState {
  std::uint8_t Flags = 0;
  // The report's last page is printed on the back of the others.
  bool BackPage = false;
  // The title copy set with the report heading (up to 128 characters).
  std::string PrintManagerTitle;
  int NamesCount = 0;
  int ReportNumber = 0;
  int CurrentStyle = 0, SuggestedStyle = 0;
};
TPreviewState& PreviewState();

int ZoomPercent(float scale);
// The next step up or down the ladder 50, 66, 75, 90, 100, 125, 133, 150 percent.
float PreviewZoomInScale(int percent);
float PreviewZoomOutScale(int percent);

struct TPreviewControls {
  std::string Caption;
  bool ZoomIn = false, ZoomOut = false, PageUp = false, PageDown = false;
};
TPreviewControls PreviewControls(const TPrintEngine& engine, const TPreviewState& state);

// The page `steps` pages on (negative: back), kept within the report.
int PreviewStepPage(int page, int totalPages, int steps);

// Print every page; with a back page, the front pages once and then, after the user
// turned the paper, the back page once for every front sheet.
void PreviewPrintAll(TPrintEngine& engine, const TPreviewState& state);

// "Week.JPG", page 3, numbered: "week03" (the picture writer puts on the extension).
std::string PageImageName(const std::string& fileName, int page, bool appendPageNumber);

// The picture formats of saved pages: 0 BMP, 1 JPEG, 2 GIF, 3 TIFF, 4 PNG, 5 PCX,
// 6 TGA, and each one's extension.
std::string ImageFormatExtension(int format);

}  // namespace nrx
