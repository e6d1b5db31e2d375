#include "scoring/interface_file_report.h"

#include "print/engine/print_engine.h"

namespace nrx {

std::vector<std::string> InterfaceReportLines(std::string_view text) {
  std::vector<std::string> lines;
  std::string line;
  const auto finish = [&] {
    // An empty line still takes its place on the page.
    if (line.empty()) lines.emplace_back();
    for (std::size_t at = 0; at < line.size(); at += kInterfaceReportWidth)
      lines.push_back(line.substr(at, kInterfaceReportWidth));
    line.clear();
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      finish();
      continue;
    }
    const auto byte = static_cast<unsigned char>(c);
    line.push_back(byte < 0x20 || byte == 0x7F ? ' ' : c);
  }
  if (!line.empty()) finish();
  return lines;
}

int PrintInterfaceFile(std::string_view fileName, std::string_view text) {
  const std::vector<std::string> lines = InterfaceReportLines(text);
  if (lines.empty()) return 0;
  TPrintEngine& e = PrintEngine();
  e.PrnPrepareRecording();
  e.ResetPageHeaderTexts();
  e.PrnStartReport(true, true, fileName, 11, 8.5f, "", "", 0, true, false, 0, false, 3, false,
                   true);
  e.PrnTextAt(fileName, "Arial", 12, 0.2f, 0.2f, kBlack, kFontBold);
  e.PrnNewLine();
  e.PrnHalfLine();
  for (const std::string& line : lines) {
    e.PrnFitOrNewPage(0.25f);
    e.PrnTextAt(line, "Courier New", 8, 0.2f, -1, kBlack, 0);
    e.PrnNewLine();
  }
  return e.PrnCloseReportPreview(true, 0x42);
}

}  // namespace nrx
