#include "print/engine/recorded_format.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string_view>
#include <utility>

namespace nrx {

void TRecordedReport::Clear() {
  Items.clear();
  PageTable.fill(0);
  VersionMark = 0;
  RecordedChars = 0;
}

std::int32_t TRecordedReport::PageFirst(int page) const {
  if (page < 1 || page >= kPageTableSize - 1) return 0;
  return std::clamp<std::int32_t>(PageTable[static_cast<std::size_t>(page)], 0, ItemCount());
}

std::int32_t TRecordedReport::PageEnd(int page) const {
  if (page < 1 || page >= kPageTableSize - 1) return 0;
  const std::int32_t end = PageTable[static_cast<std::size_t>(page + 1)];
  return std::clamp<std::int32_t>(end, PageFirst(page), ItemCount());
}

namespace {

// FormatRecFloat's text put at the end of `out`.
void AppendRecFloatAnew(std::string& out, double value) {
  const std::size_t start = out.size();
  fmt::format_to(std::back_inserter(out), "{:.3f}", value);
  while (out.size() > start + 1 && out.back() == '0' && out[out.size() - 2] != '.') out.pop_back();
  if (std::string_view(out).substr(start) == "-0.0") {
    out.resize(start);
    out += "0.0";
  }
}

// The same, the texts of recent values kept: a report places its items at a few
// positions over and over, and formatting a number with its decimals is slow.
void AppendRecFloat(std::string& out, double value) {
  struct TKept {
    std::uint64_t Bits = 0;
    bool Set = false;
    std::string Text;
  };
  static thread_local std::array<TKept, 512> kept;
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  TKept& k = kept[static_cast<std::size_t>(((bits ^ (bits >> 31)) * 0x9E3779B97F4A7C15u) >> 55)];
  if (!k.Set || k.Bits != bits) {
    k.Text.clear();
    AppendRecFloatAnew(k.Text, value);
    k.Bits = bits;
    k.Set = true;
  }
  out += k.Text;
}

}  // namespace

std::string FormatRecFloat(double value) {
  std::string s;
  AppendRecFloat(s, value);
  return s;
}

bool ParseRecFloat(std::string_view text, float& value) {
  // The decimal separator is the last "." or ","; the other marks before it group
  // thousands.
  const std::size_t sep = text.find_last_of(".,");
  std::string clean;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (i == sep) {
      clean += '.';
    } else if (c == ' ' || c == '.' || c == ',') {
      continue;
    } else {
      clean += c;
    }
  }
  if (clean.empty()) return false;
  char* end = nullptr;
  const double v = std::strtod(clean.c_str(), &end);
  if (end != clean.c_str() + clean.size() || !std::isfinite(v)) return false;
  value = static_cast<float>(v);
  return true;
}

bool ParseRecInt(std::string_view text, std::int32_t& value) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  std::int32_t v = 0;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || ptr != text.data() + text.size()) return false;
  value = v;
  return true;
}

namespace {

// The field's text is made only when it is written, straight onto the line: most fields
// repeat the last item's.
template <class T, class Put>
void PutField(std::string& line, bool fresh, const T& value, const T& last, Put put) {
  if (fresh || !(value == last)) put();
  line += '\t';
}

std::string Cut(std::string_view s, std::size_t cap) {
  return std::string(s.substr(0, std::min(s.size(), cap)));
}

}  // namespace

std::string EncodeRecItem(TRecItem item, TRecordFields& previous) {
  if (item.AlignRule.size() > 4) item.AlignRule = Cut(item.AlignRule, 4);
  if (item.FontName.size() > 20) item.FontName = Cut(item.FontName, 20);
  const TRecItem& last = previous.Last;
  const bool fresh = previous.Fresh;
  std::string line;
  line.reserve(64 + item.Text.size());
  auto i = [&line](std::int32_t v) { fmt::format_to(std::back_inserter(line), "{}", v); };
  auto f = [&line](double v) { AppendRecFloat(line, v); };
  PutField(line, fresh, item.AlignRule, last.AlignRule, [&] { line += item.AlignRule; });
  PutField(line, fresh, item.FontName, last.FontName, [&] { line += item.FontName; });
  PutField(line, fresh, item.Color, last.Color, [&] { i(item.Color); });
  PutField(line, fresh, item.Size, last.Size, [&] { i(item.Size); });
  PutField(line, fresh, item.FontStyle, last.FontStyle, [&] { i(item.FontStyle); });
  PutField(line, fresh, item.X, last.X, [&] { f(item.X); });
  PutField(line, fresh, item.Y, last.Y, [&] { f(item.Y); });
  PutField(line, fresh, item.Width, last.Width, [&] { f(item.Width); });
  PutField(line, fresh, item.Height, last.Height, [&] { f(item.Height); });
  PutField(line, fresh, item.EffectColor1, last.EffectColor1, [&] { i(item.EffectColor1); });
  PutField(line, fresh, item.Effect, last.Effect, [&] { f(item.Effect); });
  PutField(line, fresh, item.EffectColor2, last.EffectColor2, [&] { i(item.EffectColor2); });
  PutField(line, fresh, item.EffectColor3, last.EffectColor3, [&] { i(item.EffectColor3); });
  PutField(line, fresh, item.EffectKind, last.EffectKind, [&] { i(item.EffectKind); });
  // A TAB inside the text would shift every field after it.
  std::replace(item.Text.begin(), item.Text.end(), '\t', ' ');
  line += item.Text;
  line += '\t';
  PutField(line, fresh, item.PageCondition, last.PageCondition, [&] { i(item.PageCondition); });
  previous.Last = std::move(item);
  previous.Fresh = false;
  return line;
}

namespace {

struct FieldCutter {
  std::string_view rest;
  bool done = false;
  std::string_view Next() {
    if (done) return {};
    const std::size_t tab = rest.find('\t');
    std::string_view f = rest.substr(0, tab);
    if (tab == std::string_view::npos) {
      done = true;
      rest = {};
    } else {
      rest.remove_prefix(tab + 1);
    }
    return f;
  }
};

}  // namespace

bool DecodeRecItem(std::string_view line, TRecordFields& previous, TRecItem& item) {
  item = previous.Last;
  if (previous.Fresh) item = TRecItem{};
  FieldCutter cut{line};
  bool ok = true;
  auto text = [&](std::string& v) {
    const std::string_view f = cut.Next();
    if (!f.empty()) v = std::string(f);
  };
  // Colours and the page condition read as 0 when malformed; sizes, styles and kinds
  // are conversion errors.
  auto lenient = [&](std::int32_t& v) {
    const std::string_view f = cut.Next();
    if (!f.empty() && !ParseRecInt(f, v)) v = 0;
  };
  auto strict = [&](std::int32_t& v) {
    const std::string_view f = cut.Next();
    if (!f.empty() && !ParseRecInt(f, v)) {
      v = 0;
      ok = false;
    }
  };
  auto real = [&](float& v) {
    const std::string_view f = cut.Next();
    if (!f.empty() && !ParseRecFloat(f, v)) {
      v = 0;
      ok = false;
    }
  };
  text(item.AlignRule);
  text(item.FontName);
  lenient(item.Color);
  strict(item.Size);
  strict(item.FontStyle);
  real(item.X);
  real(item.Y);
  real(item.Width);
  real(item.Height);
  lenient(item.EffectColor1);
  real(item.Effect);
  lenient(item.EffectColor2);
  lenient(item.EffectColor3);
  strict(item.EffectKind);
  item.Text = std::string(cut.Next());
  lenient(item.PageCondition);
  previous.Last = item;
  previous.Fresh = false;
  return ok;
}

std::vector<std::string> TrailerLines(const TRecordedReport& report, const TRecordedSettings& s) {
  std::vector<std::string> out;
  const auto f = [](double v) { return FormatRecFloat(v); };
  out.push_back(fmt::format("~~~~~~ End of Report. Pages=\t{}", s.Pages));
  for (int p = s.Pages; p >= 1; --p)
    out.push_back(fmt::format("Page\t{}\t{}\t{}", p, report.PageFirst(p), report.PageEnd(p) - 1));
  out.push_back("*PageSizeWide\t" + f(s.PageSizeWide));
  out.push_back("*PageSizeHi\t" + f(s.PageSizeHi));
  out.push_back(std::string("*Landscape\t") + (s.Landscape ? "Y" : "N"));
  out.push_back("*RepTitle_for_PrintMgr\t" + s.Title);
  out.push_back("*page_Length\t" + f(s.PageLength));
  out.push_back("*pageBM\t" + f(s.BottomMargin));
  out.push_back("*pageLM\t" + f(s.LeftMargin));
  out.push_back("*pageRM\t" + f(s.RightMargin));
  out.push_back("*pageTM\t" + f(s.TopMargin));
  out.push_back("*FontScaleFactor\t" + f(s.FontScaleFactor));
  out.push_back(std::string("*Enable_Color\t") + (s.EnableColor ? "Y" : "N"));
  out.push_back("*PrintLibVersion\t2");
  out.push_back(fmt::format("*End of File. Pages=\t{}", s.Pages));
  return out;
}

namespace {

std::vector<std::string_view> SplitLines(std::string_view bytes) {
  std::vector<std::string_view> lines;
  while (!bytes.empty()) {
    const std::size_t nl = bytes.find('\n');
    std::string_view line = bytes.substr(0, nl);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (nl == std::string_view::npos) break;
    bytes.remove_prefix(nl + 1);
  }
  return lines;
}

std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> out;
  FieldCutter cut{line};
  while (!cut.done) out.push_back(cut.Next());
  return out;
}

bool SameText(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

bool ParseRecordedFile(std::string_view bytes, TRecordedReport& report, TRecordedSettings& settings,
                       int& badLine, std::string& reason) {
  const std::vector<std::string_view> lines = SplitLines(bytes);
  auto fail = [&](std::size_t index, std::string why) {
    badLine = static_cast<int>(index) + 1;
    reason = std::move(why);
    return false;
  };
  if (lines.empty()) return fail(0, "the file is empty");
  std::size_t endOfItems = lines.size();
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (std::string_view(lines[i]).starts_with("~~~~~~ End of Report. Pages=")) {
      endOfItems = i;
      break;
    }
  if (endOfItems == lines.size())
    return fail(lines.size() - 1, "the end-of-report line is missing");
  std::size_t last = lines.size() - 1;
  while (last > endOfItems && lines[last].empty()) --last;
  const std::vector<std::string_view> lastFields = Fields(lines[last]);
  std::int32_t pages = 0;
  if (!std::string_view(lines[last]).starts_with("*End of File. Pages=") || lastFields.size() < 2 ||
      !ParseRecInt(lastFields[1], pages))
    return fail(last, "the end-of-file line is missing");
  if (pages < 1 || pages > kMaxRecordedPages) return fail(last, "the page count is out of range");
  std::int32_t reportPages = 0;
  const std::vector<std::string_view> endFields = Fields(lines[endOfItems]);
  if (endFields.size() < 2 || !ParseRecInt(endFields[1], reportPages) || reportPages != pages)
    return fail(endOfItems, "the page counts disagree");

  TRecordedReport out;
  TRecordedSettings s;
  s.Pages = pages;
  std::vector<bool> seen(static_cast<std::size_t>(pages) + 1, false);
  const auto itemLines = static_cast<std::int32_t>(endOfItems);
  for (std::size_t i = endOfItems + 1; i < last; ++i) {
    const std::vector<std::string_view> f = Fields(lines[i]);
    if (f.empty() || lines[i].empty()) continue;
    auto real = [&](float& v) { return f.size() >= 2 && ParseRecFloat(f[1], v); };
    const std::string_view key = f[0];
    if (SameText(key, "Page")) {
      std::int32_t p = 0, first = 0, lastItem = 0;
      if (f.size() < 4 || !ParseRecInt(f[1], p) || !ParseRecInt(f[2], first) ||
          !ParseRecInt(f[3], lastItem))
        return fail(i, "a page line is malformed");
      if (p < 1 || p > pages) return fail(i, "a page number is out of range");
      if (first < 0 || lastItem < first - 1 || lastItem >= itemLines)
        return fail(i, "a page's items lie outside the file");
      if (seen[static_cast<std::size_t>(p)]) return fail(i, "a page is listed twice");
      seen[static_cast<std::size_t>(p)] = true;
      out.PageTable[static_cast<std::size_t>(p)] = first;
      out.PageTable[static_cast<std::size_t>(p) + 1] = lastItem + 1;
    } else if (SameText(key, "*PageSizeWide")) {
      if (!real(s.PageSizeWide)) return fail(i, "a number is malformed");
    } else if (SameText(key, "*PageSizeHi")) {
      if (!real(s.PageSizeHi)) return fail(i, "a number is malformed");
    } else if (SameText(key, "*pageBM")) {
      if (!real(s.BottomMargin)) return fail(i, "a number is malformed");
    } else if (SameText(key, "*pageLM")) {
      if (!real(s.LeftMargin)) return fail(i, "a number is malformed");
    } else if (SameText(key, "*pageRM")) {
      if (!real(s.RightMargin)) return fail(i, "a number is malformed");
    } else if (SameText(key, "*pageTM")) {
      if (!real(s.TopMargin)) return fail(i, "a number is malformed");
    } else if (SameText(key, "*FontScaleFactor")) {
      if (!real(s.FontScaleFactor)) return fail(i, "a number is malformed");
    } else if (SameText(key, "*page_Length")) {
      if (!real(s.PageLength)) return fail(i, "a number is malformed");
    } else if (SameText(key, "*RepTitle_for_PrintMgr")) {
      s.Title = f.size() >= 2 ? std::string(f[1].substr(0, 40)) : std::string();
    } else if (SameText(key, "*Landscape")) {
      s.Landscape = f.size() >= 2 && f[1] == "Y";
    } else if (SameText(key, "*Enable_Color")) {
      s.EnableColor = f.size() >= 2 && f[1] == "Y";
    }
  }
  for (int p = 1; p <= pages; ++p)
    if (!seen[static_cast<std::size_t>(p)])
      return fail(endOfItems, fmt::format("page {} is not listed", p));
  // Each page replays on its own: its first line carries every field.
  for (int p = 1; p <= pages; ++p) {
    TRecordFields reader;
    for (std::int32_t n = out.PageTable[static_cast<std::size_t>(p)];
         n < out.PageTable[static_cast<std::size_t>(p) + 1]; ++n) {
      TRecItem item;
      if (!DecodeRecItem(lines[static_cast<std::size_t>(n)], reader, item))
        return fail(static_cast<std::size_t>(n), "an item line is malformed");
    }
  }
  for (const std::string_view line : lines) out.Items.emplace_back(line);
  while (!out.Items.empty() && out.Items.back().empty()) out.Items.pop_back();
  out.VersionMark = 2;
  report = std::move(out);
  settings = s;
  return true;
}

std::string ReplacePageNumber(std::string_view text, int page, int totalPages) {
  constexpr std::string_view kMark = "Page $$$$$$";
  if (text.size() > 15 && text.substr(text.size() - kMark.size()) == kMark)
    return fmt::format("{}{} of {}", text.substr(0, text.size() - 6), page, totalPages);
  if (text == "$page$" || text == "Page ?")
    return totalPages < 2 ? std::string(" ") : fmt::format("Page {} of {}", page, totalPages);
  return std::string(text);
}

}  // namespace nrx
