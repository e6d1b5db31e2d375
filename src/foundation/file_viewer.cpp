#include "foundation/file_viewer.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

#include "foundation/file_names.h"
#include "foundation/win1252.h"

namespace nrx {

namespace fs = std::filesystem;

namespace {

void TrimTrailing(std::string& t) {
  while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.pop_back();
}

std::string Dump(const std::string& bytes, std::size_t from, std::size_t count, std::int32_t label,
                 int width) {
  return HexDumpLine(std::string_view(bytes).substr(from, count), label,
                     static_cast<std::int16_t>(width));
}

}  // namespace

void ShowFileInViewer(const fs::path& path, bool asText, bool lineMarkers,
                      std::vector<std::string>& lines, bool records24, bool wide) {
  const std::size_t w = wide ? 16 : 8;
  lines.clear();
  lines.push_back("File: " + Utf8ToWin1252(path.string()));
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) {
    lines.push_back("          File Not Found!");
    return;
  }
  std::ifstream in(path, std::ios::binary);
  if (asText) {
    std::string line;
    while (std::getline(in, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
    }
    return;
  }
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const std::size_t n = bytes.size();
  const int width = static_cast<int>(w);
  if (lineMarkers) {
    int line = 1;
    auto marker = [&] {
      lines.push_back("---------------- Line " + std::to_string(line++) + " ----------------");
    };
    marker();
    for (std::size_t at = 0; at < n;) {
      std::size_t end = at;
      bool endsLine = false;
      while (end < n && end - at < w) {
        if (bytes[end++] == '\n') {
          endsLine = true;
          break;
        }
      }
      lines.push_back(Dump(bytes, at, end - at, static_cast<std::int32_t>(at), width));
      if (endsLine) marker();
      at = end;
    }
  } else if (records24) {
    std::size_t at = 0;
    std::int32_t record = 0;
    for (; at + 24 <= n; at += 24, ++record) {
      lines.push_back(Dump(bytes, at, 16, record, 16));
      lines.push_back(Dump(bytes, at + 16, 8, record, 16));
    }
    // The partial last record is labelled with its record number as the whole ones are.
    if (at < n)
      lines.push_back(
          Dump(bytes, at, n - at, record, static_cast<int>(std::max<std::size_t>(16, n - at))));
  } else {
    std::size_t at = 0;
    for (; at + w <= n; at += w)
      lines.push_back(Dump(bytes, at, w, static_cast<std::int32_t>(at), width));
    if (at < n) lines.push_back(Dump(bytes, at, n - at, static_cast<std::int32_t>(at), width));
  }
}

int ReadTokenFromFile(std::string& token, std::size_t maxLength, TRecordFile& file,
                      std::size_t stopLength, std::int32_t& position) {
  token.clear();
  bool begun = false;
  for (;;) {
    std::uint8_t byte = 0;
    if (RecFileRead(file, &byte, position, 1) != 0) {
      TrimTrailing(token);
      return -1;
    }
    switch (byte) {
      case 0:
      case 10:
      case 127:
        ++position;
        continue;
      case 13:
        TrimTrailing(token);
        ++position;
        return 1;
      case 26:
        TrimTrailing(token);
        return -1;
      case 9:
      case 32:
        if (begun) {
          TrimTrailing(token);
          return 0;
        }
        break;
      default:
        begun = true;
        break;
    }
    token += static_cast<char>(byte);
    ++position;
    if (token.size() > maxLength) token.resize(maxLength);
    if (token.size() == stopLength) return 0;
  }
}

}  // namespace nrx
