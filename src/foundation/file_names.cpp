#include "foundation/file_names.h"

#include <algorithm>

#include "foundation/text_case.h"
#include "foundation/text_fields.h"
#include "foundation/text_numbers.h"
#include "nrx_version.h"

namespace nrx {
namespace {

bool IsFolderEnd(char c) {
  return c == '/' || c == '\\' || c == ':';
}
bool IsSeparator(char c) {
  return c == '/' || c == '\\';
}

// Where the file-name part starts.
std::size_t NameStart(std::string_view path) {
  std::size_t at = path.size();
  while (at > 0 && !IsFolderEnd(path[at - 1])) --at;
  return at;
}

void AppendHexPair(std::string& out, std::uint8_t b) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  out += kDigits[b >> 4];
  out += kDigits[b & 15];
}

std::string_view FirstBytes(std::string_view data, std::int32_t count) {
  return data.substr(0, std::size_t(std::max(count, 0)));
}

}  // namespace

std::string StripFileExt(std::string_view name) {
  std::string text = TrimText(name);
  // Paths have no length limit here, so the text after an asterisk is kept whole.
  text.erase(std::remove(text.begin(), text.end(), '*'), text.end());
  for (std::size_t at = text.size(); at > 0; --at) {
    const char c = text[at - 1];
    if (c == '.') return text.substr(0, at - 1);
    if (IsFolderEnd(c)) break;
  }
  return text;
}

std::string ExtractFileNameStr(std::string_view path) {
  return std::string(path.substr(NameStart(path)));
}

std::string ExtractFilePathStr(std::string_view path) {
  return std::string(path.substr(0, NameStart(path)));
}

std::string FileExtLower(std::string_view path) {
  const std::string_view name = path.substr(NameStart(path));
  const std::size_t dot = name.rfind('.');
  return dot == std::string_view::npos ? std::string() : LowerCaseText(name.substr(dot + 1));
}

std::string UpperBaseName(std::string_view path) {
  return StripFileExt(ExtractFileNameStr(UpperCaseText(path)));
}

std::string JoinPath3(std::string_view folder, std::string_view subfolder,
                      std::string_view fileName) {
  std::string out;
  auto addFolder = [&out](std::string_view part) {
    if (!out.empty() && IsSeparator(part.front())) part.remove_prefix(1);
    while (!part.empty() && IsSeparator(part.back())) part.remove_suffix(1);
    out += part;
    out += '/';
  };
  if (IsNonBlank(folder)) {
    if (folder.size() > 1 && IsSeparator(folder.back())) folder.remove_suffix(1);
    out += folder;
    if (out != "/") out += '/';
  }
  if (IsNonBlank(subfolder)) addFolder(subfolder);
  if (IsNonBlank(fileName)) {
    if (!out.empty() && IsSeparator(fileName.front())) fileName.remove_prefix(1);
    out += fileName;
  }
  return out;
}

void GetProgramVersion(std::uint16_t& major, std::uint16_t& minor, std::uint16_t& release,
                       std::uint16_t& build) {
  major = NRX_VERSION_MAJOR;
  minor = NRX_VERSION_MINOR;
  release = NRX_VERSION_RELEASE;
  build = NRX_VERSION_BUILD;
}

std::string VersionText(std::uint16_t major, std::uint16_t minor, std::uint16_t release) {
  return std::to_string(major) + "." + IntTo2Digits(minor) + "-" + char(release + 96);
}

std::string ProgramVersionText() {
  return VersionText(NRX_VERSION_MAJOR, NRX_VERSION_MINOR, NRX_VERSION_RELEASE);
}

std::uint16_t ProgramMajorVersion() {
  return NRX_VERSION_MAJOR;
}

std::string VersionTextWithLetter(std::string_view text) {
  std::string line(text);
  const std::string major = TrimText(SplitAtSeparator(line, 255, "."));
  const std::string minor = TrimText(SplitAtSeparator(line, 255, "."));
  const std::int16_t release = StrToShortInt(SplitAtSeparator(line, 255, "."));
  return major + "." + minor + "-" + char(release + 96);
}

std::string HexDumpLine(std::string_view data, std::int32_t offset, std::int16_t count) {
  const std::string_view bytes = FirstBytes(data, count);
  return HexOfLowBytes(offset, 2) + ": " + HexBytesText(bytes, count) + "  " +
         HexDumpCharPanel(bytes);
}

std::string HexBytesText(std::string_view data, std::int32_t count) {
  std::string out;
  for (std::int32_t place = 1; place <= count; ++place) {
    if (std::size_t(place) > data.size())
      out += "..";
    else
      AppendHexPair(out, static_cast<std::uint8_t>(data[std::size_t(place) - 1]));
    if (place < count) {
      out += ' ';
      if (place % 8 == 0) out += "- ";
    }
  }
  return out;
}

std::string HexText(std::string_view data) {
  std::string out;
  for (const char c : data) AppendHexPair(out, static_cast<std::uint8_t>(c));
  return out;
}

std::string HexDumpCharPanel(std::string_view data) {
  std::string panel = data.size() >= 9 ? "*........ ........*" : "*........*";
  // Bytes past the sixteenth have no place in the panel.
  for (std::size_t k = 0; k < std::min<std::size_t>(data.size(), 16); ++k) {
    const auto b = static_cast<std::uint8_t>(data[k]);
    if (b >= 32 && b <= 126) panel[k < 8 ? k + 1 : k + 2] = char(b);
  }
  return panel;
}

std::string HexOfLowBytes(std::int64_t value, int n) {
  const auto v = static_cast<std::uint64_t>(value);
  std::string out;
  for (int k = std::clamp(n, 0, 4) - 1; k >= 0; --k)
    AppendHexPair(out, static_cast<std::uint8_t>(v >> (8 * k)));
  return out;
}

}  // namespace nrx
