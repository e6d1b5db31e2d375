// The style-driven report generator: layout of a style in characters, rows built from
// field texts, printed through the column layouts or appended to export lines.
#include "print/styles/style_report.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <span>
#include <string_view>
#include <utility>

#include "foundation/gcc12_false_warnings.h"
#include "foundation/locale_values.h"
#include "foundation/text_numbers.h"
#include "print/engine/colours.h"
#include "print/engine/print_engine.h"
#include "print/styles/column_report.h"

namespace nrx {

namespace {

constexpr TColor kNavyBlue = RGB(0, 0, 128);
constexpr TColor kMaroon = RGB(128, 0, 0);
constexpr int kHeadingFont = 5;  // "Column Headings"
constexpr int kDataFont = 10;    // "Data: names, scores, averages"
constexpr int kMarkerFont = 6;   // "Special Labels & Tags"
constexpr int kMarkerBase = 250;
// Inches kept free between the pre-bowl note and the next text on its line.
constexpr float kPreBowlGap = 0.05f;
constexpr float kLineLimit = 132;
constexpr float kFieldLimit = 133;
constexpr int kNextListItem = 151;

IStyleFieldSource* g_source = nullptr;

struct TCodeSpan {
  int First, Last;
};

// How a field code changes its data column. Every row that names the code applies, in
// table order.
struct TColumnRule {
  std::initializer_list<TCodeSpan> Codes;
  int Align;  // -1 keeps it
  float WidthDelta;
  float Move;
  TColor Colour;  // -1 keeps it
  int FontStyle;  // -1 keeps it
  int SizeDelta;
};

constexpr int kKeep = -1;
const TColumnRule kColumnRules[] = {
    {{{3, 3}}, kAlignLeft, -4, 0, kKeep, kKeep, 0},
    {{{10, 13},
      {47, 50},
      {56, 58},
      {65, 66},
      {70, 70},
      {78, 79},
      {101, 101},
      {108, 112},
      {161, 166},
      {209, 226}},
     kAlignRight,
     0,
     0,
     kKeep,
     kKeep,
     0},
    {{{20, 20}}, kAlignLeft, 0, -0.9f, kKeep, kKeep, 0},
    {{{22, 22},
      {25, 29},
      {61, 64},
      {68, 69},
      {76, 76},
      {81, 81},
      {84, 85},
      {99, 99},
      {102, 102},
      {107, 107},
      {113, 116},
      {122, 127},
      {142, 142}},
     kAlignLeft,
     0,
     0,
     kKeep,
     kKeep,
     0},
    {{{23, 23}}, kKeep, -1, 0, kKeep, kKeep, 0},
    {{{41, 43}}, kKeep, -0.2f, 0, kKeep, kKeep, 0},
    {{{55, 55}}, kAlignLeft, 0, 0, kNavyBlue, kFontBold | kFontItalic, 0},
    {{{75, 75}}, kAlignCentre, 0, -1, kBlue, kKeep, 0},
    {{{14, 17},
      {19, 19},
      {24, 24},
      {33, 40},
      {45, 46},
      {51, 54},
      {71, 74},
      {80, 80},
      {82, 82},
      {86, 91},
      {103, 106},
      {144, 144},
      {148, 149},
      {151, 151},
      {200, 201},
      {227, 228},
      {247, 247}},
     kAlignCentre,
     0,
     0,
     kKeep,
     kKeep,
     0},
    {{{83, 83}, {155, 156}, {159, 160}}, kAlignRight, -0.3f, 0, kKeep, kKeep, 0},
    {{{152, 152}}, kAlignCentre, 0, 0, kNavyBlue, kKeep, 0},
    {{{202, 202}}, kAlignLeft, 0, 0, kBlue, kFontBold | kFontItalic, 0},
    {{{203, 203}}, kAlignCentre, 0, 0, kNavyBlue, kKeep, 0},
    {{{204, 204}}, kAlignCentre, 0, 0, kRed, kKeep, 0},
    {{{205, 205}}, kAlignLeft, 0, 0, kMaroon, kFontItalic, -4},
};

bool Names(const TColumnRule& rule, int code) {
  return std::any_of(rule.Codes.begin(), rule.Codes.end(),
                     [code](const TCodeSpan& s) { return code >= s.First && code <= s.Last; });
}

bool AnyOf(int code, std::initializer_list<int> codes) {
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

constexpr std::initializer_list<int> kHandicapItems = {5,  9,   10,  12,  26,  51,  88,
                                                       99, 106, 112, 113, 115, 119, 136};

// The block width of a style with several blocks across, by the widest line of block 1.
int BlockWidth(int across, int widest) {
  struct Step {
    int Across, Below1, Width1, Below2, Width2, Width3;
  };
  static constexpr Step kSteps[] = {{2, 40, 40, 48, 48, 64},
                                    {3, 26, 26, 32, 32, 42},
                                    {4, 20, 20, 24, 24, 32},
                                    {5, 16, 16, 19, 19, 26},
                                    {6, 16, 15, 16, 22, 22}};
  for (const Step& s : kSteps)
    if (s.Across == across)
      return widest < s.Below1 ? s.Width1 : widest < s.Below2 ? s.Width2 : s.Width3;
  return widest;
}

std::string Ordinal(int n) {
  static const char* kOrdinals[] = {"1st", "2nd", "3rd", "4th", "5th", "6th", "7th", "8th", "9th"};
  return n >= 1 && n <= 9 ? kOrdinals[n - 1] : std::to_string(n) + "th";
}

struct THeading {
  std::string Top, Bottom;
};

// The order kind that heads an order-name item reading list `list` (1 to 4): the list's
// own when the report gave the lists theirs, else the report's.
int HeadingOrderKind(int list) {
  const TStyleReport& r = StyleReport();
  if (list < 1 || list > kStyleLists) return r.OrderKind;
  const int own = r.ListOrderKinds[static_cast<std::size_t>(list - 1)];
  return own != 0 ? own : r.OrderKind;
}

THeading HeadingOf(const TStyleItem& item, int copy, int list) {
  const TStyleReport& r = StyleReport();
  switch (item.Heading) {
    case kHeadScoreLevel: {
      const int level = r.ScoreLevels[static_cast<std::size_t>(std::clamp(item.Code - 35, 0, 5))];
      return {"", std::to_string(level) + "'s"};
    }
    case kHeadSeasonPart:
      return {Ordinal(copy) + " " + item.Top, item.Bottom};
    case kHeadGameNumber:
      return {"", "  -" + std::to_string(copy) + "-"};
    case kHeadOrderName: {
      if (item.Bottom[0] == '\0' && !r.ListHeading.empty()) return {"", r.ListHeading};
      const std::string name = OrderName(list > 0 ? HeadingOrderKind(list) : r.OrderKind);
      return {item.Bottom[0] != '\0' ? name : "", item.Bottom[0] != '\0' ? item.Bottom : name};
    }
    case kHeadMatches:
      return {r.MatchPlay ? "Matches" : item.Top, item.Bottom};
    case kHeadText:
      break;
  }
  return {item.Top, item.Bottom};
}

// How often an item is laid out, by the league's games and season parts.
int CopiesOf(int item, int next) {
  const TStyleReport& r = StyleReport();
  if (AnyOf(item, {93, 127, 128})) return std::max(1, r.GamesPerWeek);
  if (item == 98 && next == 131) return std::max(1, r.GamesPerWeek);
  if (item == 98 || item == 131) return std::max(1, r.SeasonParts);
  return 1;
}

class TLayoutBuilder {
 public:
  TLayoutBuilder(TPrintEngine& e, bool handicap) : e_(e), handicap_(handicap) {
    for (auto [font, style] :
         {std::pair{kHeadingFont, &headingStyle_}, std::pair{kDataFont, &dataStyle_},
          std::pair{kMarkerFont, &markerStyle_}}) {
      *style = e_.CurrentStyle;
      StyleFromFontSet(font, *style);
    }
  }

  void Block(int block, float start) {
    TStyleReport& r = StyleReport();
    blockStart_ = start;
    pos_ = start;
    line_ = 1;
    lineStart_ = start;
    if (r.Across > 1) Add({static_cast<std::int16_t>(kMarkerBase + block), start, 0, 0});
    // A style that steps from list to list (item 151) shows the lists side by side: each
    // order heading names the list below it. Other styles keep the report's order name.
    const auto items = std::span(r.Items).first(static_cast<std::size_t>(r.ItemCount));
    list_ = std::find(items.begin(), items.end(), kNextListItem) != items.end() ? 1 : 0;
    for (int i = 0; i < r.ItemCount; ++i) {
      if (pos_ >= kLineLimit || static_cast<int>(r.Columns.size()) >= kMaxStyleColumns) break;
      int item = r.Items[static_cast<std::size_t>(i)];
      const int next = i + 1 < r.ItemCount ? r.Items[static_cast<std::size_t>(i + 1)] : 0;
      if (item == 32) CloseLine();
      if (!handicap_ && !r.HandicapAverageOption && item == 21) item = 86;
      bool red = false;
      if (!handicap_ && AnyOf(item, kHandicapItems)) {
        if (!(r.HandicapAverageOption && (item == 5 || item == 88))) continue;
        red = true;
      }
      const int copies = CopiesOf(item, next);
      for (int copy = 1; copy <= copies; ++copy) Item(block, StyleItem(item), copy, red);
      if (item == kNextListItem && list_ > 0) ++list_;
    }
    CloseLine();
  }

  int Widest() const { return widest_; }
  int Lines() const { return lines_; }
  void ResetWidest() { widest_ = 0; }

 private:
  void CloseLine() { widest_ = std::max(widest_, static_cast<int>(std::ceil(pos_ - lineStart_))); }

  void Add(const TStyleColumn& c) { StyleReport().Columns.push_back(c); }

  // The words of a one-line heading spaced out over an item of three or more number
  // fields, one a field ("G1 G2 G3 Series"); empty for any other heading.
  static std::vector<std::string> FieldHeadings(const TStyleItem& item, const THeading& text) {
    std::vector<std::string> words;
    if (item.FieldCount < 3 || text.Top.find_first_not_of(' ') != std::string::npos) return {};
    std::size_t at = 0;
    while ((at = text.Bottom.find_first_not_of(' ', at)) != std::string::npos) {
      const std::size_t end = std::min(text.Bottom.find(' ', at), text.Bottom.size());
      words.push_back(text.Bottom.substr(at, end - at));
      at = end;
    }
    if (static_cast<int>(words.size()) != item.FieldCount) return {};
    return words;
  }

  void Heading(int block, const TStyleItem& item, int copy, bool red) {
    TColumnLayout& h = e_.HeadingLayout;
    if (h.ColumnCount >= kMaxColumns) return;
    const THeading text = HeadingOf(item, copy, list_);
    // Spaced out in one text the words drift from their columns in a proportional face:
    // each stands right-aligned over its own numbers, as the numbers are.
    const std::vector<std::string> words = FieldHeadings(item, text);
    if (!words.empty()) {
      float x = pos_;
      for (int f = 0; f < item.FieldCount && h.ColumnCount < kMaxColumns; ++f) {
        const TStyleField& field = item.Fields[static_cast<std::size_t>(f)];
        HeadingColumn(block, x, std::max(1.0f, field.Width - 1), kAlignRight, red,
                      {"", words[static_cast<std::size_t>(f)]});
        x += field.Width;
      }
      return;
    }
    HeadingColumn(block, pos_, item.Code == 32 ? 0.0f : item.HeadingWidth,
                  item.LeftHeading ? kAlignLeft : kAlignCentre, red, text);
  }

  void HeadingColumn(int block, float x, float width, std::uint8_t align, bool red,
                     const THeading& text) {
    TColumnLayout& h = e_.HeadingLayout;
    TStyleRec s = headingStyle_;
    s.Set(style::X, x);
    s.Set(style::Y, -1.0f);
    s.Set(style::Width, width);
    s.Set(style::Align, align);
    s.Set(style::SetKey, static_cast<std::uint8_t>(block));
    s.Set(style::LineKey, std::uint8_t{1});
    s.Set(style::Rule, std::uint8_t{1});
    if (red) s.Set(style::Color, kRed);
    h.ColumnCount = static_cast<std::int16_t>(h.ColumnCount + 1);
    h.Columns[static_cast<std::size_t>(h.ColumnCount)] = s;
    for (int n = 0; n < 2; ++n) {
      std::string& l = e_.HeadingLines[static_cast<std::size_t>(n)];
      l += n == 0 ? text.Top : text.Bottom;
      l += kFieldSeparator;
    }
    if (text.Top.find_first_not_of(' ') != std::string::npos) twoHeadingLines_ = true;
    e_.HeadingLinesInUse = twoHeadingLines_ ? 2 : 1;
  }

  void Item(int block, const TStyleItem& item, int copy, bool red) {
    TStyleReport& r = StyleReport();
    if (line_ == 1) Heading(block, item, copy, red);
    int lastColumn = -1;
    for (int f = 0; f < item.FieldCount; ++f) {
      TStyleField field = item.Fields[static_cast<std::size_t>(f)];
      if (copy > 1 && !AnyOf(field.Code, {20, 118, 119}))
        field.Code = static_cast<std::int16_t>(field.Code + 1);
      if (field.Code == 77) {
        Add({field.Code, pos_, 0, field.Kind});
        CloseLine();
        pos_ = blockStart_ + 1;
        lineStart_ = blockStart_;
        if (line_ < kMaxRowLines) ++line_;
        lines_ = std::max(lines_, line_);
        continue;
      }
      if (pos_ + field.Width > kFieldLimit) continue;
      if (static_cast<int>(r.Columns.size()) >= kMaxStyleColumns) break;
      Add({field.Code, pos_, field.Width, field.Kind, 0});
      DataColumn(block, field, red);
      r.Columns.back().LayoutColumn = e_.DataLayout.ColumnCount;
      lastColumn = e_.DataLayout.ColumnCount;
      pos_ += field.Width;
    }
    if (lastColumn > 0) {
      TStyleRec& last = e_.DataLayout.Columns[static_cast<std::size_t>(lastColumn)];
      float delta = 0;
      if (AnyOf(item.Code, {16, 17, 19, 23, 35, 36, 37, 38, 39, 40, 52, 91})) delta = -1;
      if (item.Code == 13 || item.Code == 14) delta = 1;
      last.Set(style::Width, last.Get(style::Width) + delta);
      StyleReport().Columns.back().Width += delta;
    }
  }

  void DataColumn(int block, const TStyleField& field, bool red) {
    TColumnLayout& d = e_.DataLayout;
    if (d.ColumnCount >= kMaxColumns) return;
    TStyleRec s = field.Code == 157 ? markerStyle_ : dataStyle_;
    float x = pos_;
    float width = std::max(1.0f, field.Width - 1);
    s.Set(style::Align, kAlignRight);
    s.Set(style::FontStyle, std::uint8_t{0});
    for (const TColumnRule& rule : kColumnRules) {
      if (!Names(rule, field.Code)) continue;
      if (rule.Align != kKeep) s.Set(style::Align, static_cast<std::uint8_t>(rule.Align));
      width += rule.WidthDelta;
      x += rule.Move;
      if (rule.Colour != kKeep) s.Set(style::Color, rule.Colour);
      if (rule.FontStyle != kKeep)
        s.Set(style::FontStyle, static_cast<std::uint8_t>(rule.FontStyle));
      if (rule.SizeDelta != 0)
        s.Set(style::Size, static_cast<std::int16_t>(s.Get(style::Size) + rule.SizeDelta));
    }
    if (red) s.Set(style::Color, kRed);
    s.Set(style::X, x);
    s.Set(style::Y, -1.0f);
    s.Set(style::Width, width);
    s.Set(style::Rule, std::uint8_t{0});
    s.Set(style::SetKey, static_cast<std::uint8_t>(block));
    s.Set(style::LineKey, static_cast<std::uint8_t>(line_));
    s.Set(style::Code, field.Code);
    d.ColumnCount = static_cast<std::int16_t>(d.ColumnCount + 1);
    d.Columns[static_cast<std::size_t>(d.ColumnCount)] = s;
    d.LinesPerRow = static_cast<std::int16_t>(std::max<int>(d.LinesPerRow, line_));
  }

  TPrintEngine& e_;
  bool handicap_;
  TStyleRec headingStyle_, dataStyle_, markerStyle_;
  float blockStart_ = 0, pos_ = 0, lineStart_ = 0;
  int line_ = 1, lines_ = 1, widest_ = 0;
  int list_ = 0;  // the list an order heading names; 0 the report's order
  bool twoHeadingLines_ = false;
};

// A field of comma-separated text: quoted when asked, or when it holds a comma, a
// quote or a line break; embedded quotes doubled.
std::string CsvField(std::string_view text, bool alwaysQuoted) {
  const bool needs = text.find_first_of(",\"\r\n") != std::string_view::npos;
  if (!alwaysQuoted && !needs) return std::string(text);
  std::string out = "\"";
  for (char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
  return out;
}

// A fixed-width field: D1 and D2 normalised to their decimals, R right-justified,
// text longer than the width cut.
std::string FixedWidthField(std::string text, const TStyleColumn& c) {
  const int decimals = (c.Kind & 7) - 2;
  if ((c.Kind & 64) != 0 && decimals > 0 && !text.empty()) {
    char* end = nullptr;
    std::string dotted = text;
    std::replace(dotted.begin(), dotted.end(), Locale().DecimalSeparator, '.');
    const double v = std::strtod(dotted.c_str(), &end);
    if (end != dotted.c_str()) {
      char buf[64];
      std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
      text = buf;
      std::replace(text.begin(), text.end(), '.', Locale().DecimalSeparator);
    }
  }
  const std::size_t width = static_cast<std::size_t>(std::max(0.0f, c.Width));
  if (text.size() > width) text.resize(width);
  if ((c.Kind & 64) != 0) text.insert(0, width - text.size(), ' ');
  return text;
}

void Output(std::string text, const TStyleColumn& c, int line) {
  TStyleReport& r = StyleReport();
  const std::size_t l = static_cast<std::size_t>(line - 1);
  if (r.ExportKind == 0) {
    text = TrimBlanks(text);
    // A whole number is cut at its decimals; the "..." of a second line is no number.
    if (c.Kind == kKindWhole && text != "...") {
      const std::size_t dot = text.find(Locale().DecimalSeparator);
      if (dot != std::string::npos) text.resize(dot);
    }
    r.Lines[l] += text;
    r.Lines[l] += kFieldSeparator;
    return;
  }
  std::string& out = r.ExportLines[l];
  if (r.ExportKind <= 2) {
    if (r.ExportFields[l]++ > 0) out += ',';
    out += CsvField(TrimBlanks(text), r.ExportKind == 1);
    return;
  }
  const std::size_t start = static_cast<std::size_t>(std::max(0.0f, c.Start));
  if (out.size() < start) out.resize(start, ' ');
  out += FixedWidthField(TrimBlanks(text), c);
}

bool RowHasRecord(int row) {
  const TStyleReport& r = StyleReport();
  if (row < 1 || row > kMaxStyleRows) return false;
  const std::size_t i = static_cast<std::size_t>(row - 1);
  return r.RowBowlers[i] > 0 || r.RowTeams[i] > 0;
}

// The generator's own texts; nullopt for the codes StyleFieldText answers.
std::optional<std::string> GeneratorText(int code, int row, int& line) {
  TStyleReport& r = StyleReport();
  switch (code) {
    case 51:
      return std::to_string(row);
    case 55:
      return r.TagText;
    case 56:
    case 57:
      return r.CurrentListRow == 1
                 ? (code == 56 ? OrderName(r.OrderKind) : OrderName(r.OrderKind).substr(0, 4))
                 : std::string();
    case 58:
      return std::to_string(r.CurrentList);
    case 61:
    case 63:
      ++r.CurrentList;
      if (code == 63) r.CurrentListRow = 1;
      LoadStyleRowRecord();
      return std::string();
    case 62:
      ++r.CurrentListRow;
      LoadStyleRowRecord();
      return std::string();
    case 70:
      return std::string("From");
    case 71:
      return RowHasRecord(row) ? "To" : "";
    case 73:
      return RowHasRecord(row) ? "=" : "";
    case 74:
      return std::string("-");
    case 75:
      return std::string("%");
    case 77:
      if (line < kMaxRowLines) ++line;
      return std::nullopt;
    case 92:
      return std::string(" ");
    case 106:
      return std::string("Scratch");
    case 117:
      return std::string("Indicate Points Won");
    case 120:
      return std::string("Captain");
    default:
      return std::nullopt;
  }
}

// Colours that follow a field's value: the average change is blue from 0 up and red
// below; field 125 is maroon.
void ColourOverride(const TStyleColumn& c, const std::string& text) {
  if (c.LayoutColumn <= 0 || c.LayoutColumn > kMaxColumns) return;
  TStyleRec& column = PrintEngine().DataLayout.Columns[static_cast<std::size_t>(c.LayoutColumn)];
  if (c.Code == 52) {
    const std::string t = TrimBlanks(text);
    column.Set(style::Color, !t.empty() && t[0] == '-' ? kRed : kBlue);
  } else if (c.Code == 125) {
    column.Set(style::Color, kMaroon);
  }
}

bool IsPreBowlField(int code) {
  return code == 22 || code == 32 || code == 33;
}

void BuildRow(int row, int block, bool sample) {
  TStyleReport& r = StyleReport();
  r.Lines = {};
  r.ExportLines = {};
  r.ExportFields = {};
  int line = 1;
  std::size_t i = 0;
  if (r.Across > 1)
    while (i < r.Columns.size() && r.Columns[i].Code != kMarkerBase + block) ++i;
  for (; i < r.Columns.size() && i < kMaxStyleColumns; ++i) {
    const TStyleColumn& c = r.Columns[i];
    if (c.Code <= 0) break;
    if (c.Code >= kMarkerBase && c.Code <= kMarkerBase + 5) {
      if (!sample && c.Code > kMarkerBase + block) break;
      line = 1;
      continue;
    }
    if (c.Code == 77) {
      if (line < kMaxRowLines) ++line;
      continue;
    }
    std::string text;
    if (r.PreBowlDisplay) {
      // The pre-bowl row shows the entry's average beside its note, nothing else.
      if (IsPreBowlField(c.Code)) text = StyleFieldText(c.Code, row);
    } else if (sample) {
      // GCC 12 bug 105651: a literal joined to a string, misread as an unsound copy.
      NRX_GCC12_STRING_COPY_BEGIN;
      text = r.CodeDisplay ? "[" + std::to_string(c.Code) + "]" : SampleFieldText(c.Code);
      NRX_GCC12_STRING_COPY_END;
    } else if (auto own = GeneratorText(c.Code, row, line)) {
      text = *own;
    } else {
      text = StyleFieldText(c.Code, row);
      ColourOverride(c, text);
    }
    Output(text, c, line);
  }
  r.LineCount = line;
}

// The cells of a built line, one a column of that line and set in layout order.
std::vector<std::string_view> CellsOf(std::string_view line) {
  std::vector<std::string_view> cells;
  while (!line.empty()) {
    const std::size_t tab = line.find(kFieldSeparator);
    cells.push_back(line.substr(0, tab));
    if (tab == std::string_view::npos) break;
    line.remove_prefix(tab + 1);
  }
  return cells;
}

// The pre-bowl row's look: every column centred, navy and a point smaller, but the
// name's note, too long for the name column, starts at the column's left edge and runs
// on over the blank cells to its right, up to the next text, the next column set or
// the page edge.
void PreBowlLook(TColumnLayout& layout, const std::array<std::string, kMaxRowLines>& lines,
                 int lineCount, float pageWidth) {
  const int count = std::min<int>(layout.ColumnCount, kMaxColumns);
  const auto column = [&](int i) -> TStyleRec& {
    return layout.Columns[static_cast<std::size_t>(i)];
  };
  for (int i = 1; i <= count; ++i) {
    TStyleRec& s = column(i);
    s.Set(style::Align, kAlignCentre);
    s.Set(style::Color, kNavyBlue);
    s.Set(style::Size, static_cast<std::int16_t>(std::max(1, s.Get(style::Size) - 1)));
  }
  // Which cell of the row each column prints, as the column printing hands them out.
  std::vector<std::string_view> text(static_cast<std::size_t>(count) + 1);
  for (int set = 1; set <= std::max<int>(1, layout.SetCount); ++set)
    for (int l = 1; l <= lineCount; ++l) {
      const std::vector<std::string_view> cells = CellsOf(lines[static_cast<std::size_t>(l - 1)]);
      std::size_t next = 0;
      for (int i = 1; i <= count; ++i) {
        if (column(i).Get(style::LineKey) != l || column(i).Get(style::SetKey) != set) continue;
        if (next < cells.size()) text[static_cast<std::size_t>(i)] = cells[next];
        ++next;
      }
    }
  for (int i = 1; i <= count; ++i) {
    TStyleRec& name = column(i);
    if (name.Get(style::Code) != 22 || text[static_cast<std::size_t>(i)].empty()) continue;
    const float x = name.Get(style::X);
    float limit = pageWidth;
    for (int j = 1; j <= count; ++j) {
      const TStyleRec& other = column(j);
      const float at = other.Get(style::X);
      if (j == i || at <= x) continue;
      const bool sameSet = other.Get(style::SetKey) == name.Get(style::SetKey);
      const bool sameLine = other.Get(style::LineKey) == name.Get(style::LineKey);
      if (!sameSet || (sameLine && !text[static_cast<std::size_t>(j)].empty()))
        limit = std::min(limit, at);
    }
    name.Set(style::Align, kAlignLeft);
    name.Set(style::Width, std::max(name.Get(style::Width), limit - x - kPreBowlGap));
  }
}

}  // namespace

void StyleFromFontSet(int font, TStyleRec& style) {
  PrintEngine().CopyFontSetStyle(font, style);
  // Before any font set is installed the fonts are blank: print in the plain face.
  if (style.Get(style::FontName).empty() || style.Get(style::Size) <= 0) {
    style.Set(style::FontName, "Arial");
    style.Set(style::Size, std::int16_t{10});
  }
}

void SetStyleFieldSource(IStyleFieldSource* source) {
  g_source = source;
}

TStyleReport& StyleReport() {
  static TStyleReport report;
  return report;
}

std::string OrderName(int orderKind, const std::string& unchanged) {
  static const char* kNames[] = {" ",
                                 "Scratch Game",
                                 "Handicap Game",
                                 "Scratch Series",
                                 "Handicap Series",
                                 "Scratch Game",
                                 "Handicap Game",
                                 "Scratch Series",
                                 "Handicap Series",
                                 "Points",
                                 "Most Improved Ave",
                                 "Pins over Game",
                                 "Pins over Series",
                                 "Pins over Game",
                                 "Pins over Series"};
  if (orderKind < 0 || orderKind > 14) return unchanged;
  return kNames[orderKind];
}

std::string HalfPointMark(int& value) {
  const bool half = value % 100 == 50;
  value = 0;
  return half ? "\xBD" : "";
}

double SafeRatio(double a, double b) {
  return b == 0 ? 0 : a / b;
}

std::string SampleFieldText(int code) {
  struct Sample {
    TCodeSpan Codes;
    const char* Text;
  };
  static constexpr Sample kSamples[] = {
      {{3, 3}, "Pin Pals"},
      {{22, 22}, "Pat Sample"},
      {{68, 69}, "Pat Sample"},
      {{84, 84}, "Pat Sample"},
      {{142, 142}, "Pat Sample"},
      {{114, 114}, "Lee Captain"},
      {{26, 26}, "12 Main St"},
      {{27, 27}, "Springfield, IL  62701"},
      {{85, 85}, "12 Main St,  Springfield, IL  62701"},
      {{28, 29}, "(217) 555-0100"},
      {{115, 115}, "(217) 555-0100"},
      {{116, 116}, "lee@example.com"},
      {{102, 102}, "pat@example.com"},
      {{36, 36}, "04/15/1970"},
      {{201, 201}, "04/15"},
      {{46, 46}, "12/27/26"},
      {{203, 203}, "12/27/26"},
      {{32, 32}, "175.25"},
      {{33, 35}, "175"},
      {{52, 52}, "+2.15"},
      {{54, 54}, "+2.15"},
      {{13, 14}, "20.5"},
      {{4, 6}, "20.5"},
      {{43, 43}, "62.50"},
      {{15, 15}, "1-2"},
      {{20, 20}, ""},
      {{24, 24}, "1234-567890"},
      {{81, 81}, "Substitute"},
      {{82, 82}, "M"},
      {{72, 72}, "7"},
      {{107, 107}, "300 Game"},
      {{202, 202}, "3 free Games of Open Play"},
      {{204, 204}, "No Expiration Date"},
      {{227, 227}, "<--->"},
      {{247, 247}, "_____"},
      {{155, 156}, "210 - 175 = 35"},
      {{159, 160}, "210 - 175 = 35"},
      {{151, 152}, "1"},
      {{113, 113}, "Right"},
      {{70, 71}, "From"},
      {{73, 75}, "="},
      {{92, 92}, " "},
      {{59, 64}, ""},
      {{1, 2}, "12"},
      {{7, 19}, "190"},
      {{21, 21}, "123"},
      {{23, 23}, "4"},
      {{30, 30}, "4512"},
      {{31, 31}, "27"},
      {{37, 51}, "225"},
      {{53, 53}, "42"},
      {{65, 66}, "650"},
      {{76, 80}, "165"},
      {{83, 83}, "175"},
      {{86, 91}, "3"},
      {{93, 112}, "175"},
      {{117, 150}, "200"},
      {{153, 162}, "175"},
      {{200, 200}, "0.00"},
      {{205, 246}, "10.00"},
  };
  for (const Sample& s : kSamples)
    if (code >= s.Codes.First && code <= s.Codes.Last) return s.Text;
  return "";
}

void BeginStyleReport(int styleNumber, std::uint8_t largePrint, std::uint8_t handicapLeague,
                      double leftX, double setSpacing) {
  TPrintEngine& e = PrintEngine();
  TStyleReport& r = StyleReport();
  if (g_source != nullptr) g_source->ForgetRecords();
  SetCurrentReportStyle(styleNumber);
  r.StyleNumber = ReportStyles().CurrentStyle;
  TReportStyle& s = ReportStyles().Styles[static_cast<std::size_t>(r.StyleNumber - 1)];
  int across = s.Get(report_style::Across);
  if (across < 1 || across > 6) {
    across = 1;
    s.Set(report_style::Across, std::int16_t{1});
  }
  r.Across = across;
  r.Items = StyleItemCodes(s, r.ItemCount);

  e.PrnResetColumns();
  InitColumnLayout(e.HeadingLayout, e.CurrentStyle);
  InitColumnLayout(e.DataLayout, e.CurrentStyle);
  e.HeadingLines = {};
  e.HeadingLinesInUse = 1;
  for (std::string& l : e.SubHeadingLines) l.clear();
  r.Columns.clear();
  r.LinesPerRow = 1;
  r.RecentCodes = {};
  r.PreBowlRows = true;

  TLayoutBuilder builder(e, handicapLeague != 0);
  builder.Block(1, 0);
  int widest = builder.Widest();
  const int lines = builder.Lines();
  if (across > 1) {
    const int blockWidth = BlockWidth(across, widest);
    for (int b = 2; b <= across; ++b) builder.Block(b, static_cast<float>((b - 1) * blockWidth));
    widest = std::max(builder.Widest(), (across - 1) * blockWidth + widest);
  }
  r.LinesPerRow = lines;
  r.LineWidth = widest;
  e.DataLayout.SetCount = static_cast<std::int16_t>(across);
  e.HeadingLayout.SetCount = static_cast<std::int16_t>(across);
  e.HeadingLayout.LinesPerRow = static_cast<std::int16_t>(e.HeadingLinesInUse);

  const int pitch = widest > 98 ? 15 : widest > 80 ? 12 : 10;
  const int centre = widest > 96 ? 64 : widest > 80 ? 48 : 40;
  const int margin = std::max(0, centre - (widest + 1) / 2);
  s.Set(report_style::Pitch, static_cast<std::int16_t>(pitch));
  s.Set(report_style::LineWidth, static_cast<std::int16_t>(widest));
  s.Set(report_style::LeftMargin, static_cast<std::int16_t>(margin));
  s.Set(report_style::Fitted, std::uint8_t{1});
  s.Set(report_style::Cleared, std::uint8_t{0});

  TStyleFitValues& fit = StyleFitValues();
  fit.LineWidth = widest;
  fit.HeadingLines = e.HeadingLinesInUse;
  fit.DataLines = lines;
  fit.Exporting = r.ExportKind != 0;
  TabFitStyleColumns(s.Get(report_style::ColumnOptions), largePrint, leftX,
                     static_cast<float>(setSpacing));
}

void BeginStyleReportDefault(int styleNumber, std::uint8_t largePrint,
                             std::uint8_t handicapLeague) {
  BeginStyleReport(styleNumber, largePrint, handicapLeague, -1.0, -1.0);
}

void PrintStyleRow(int row, int block, std::uint8_t sample) {
  TStyleReport& r = StyleReport();
  r.BuiltRow = row;
  r.BuiltSample = sample != 0;
  r.SecondLinePass = false;
  r.SecondLineWanted = false;
  r.SecondLineCode = 0;
  r.SecondLineDittos = true;
  r.FirstPartLineCount = 0;
  BuildRow(row, block, sample != 0);
  // An export keeps its one line; on paper the second line goes under the first, the
  // two printed as one row so that they stay together and count once.
  if (r.SecondLineWanted && sample == 0 && r.ExportKind == 0) {
    r.FirstPartLines = r.Lines;
    r.FirstPartLineCount = std::clamp(std::max(r.LineCount, r.LinesPerRow), 1, kMaxRowLines);
    r.SecondLinePass = true;
    BuildRow(row, block, false);
    r.SecondLinePass = false;
  }
}

void PrintStyleBlockDefault() {
  PrintStyleRow(1, 1, 1);
}

void PrintStyleLines(int block) {
  TPrintEngine& e = PrintEngine();
  TStyleReport& r = StyleReport();
  const int lines = std::clamp(std::max(r.LineCount, r.LinesPerRow), 1, kMaxRowLines);
  const int first = r.FirstPartLineCount;
  const int second = first > 0 ? std::min(lines, kMaxRowLines - first) : 0;
  for (int g = 1; g <= first; ++g)
    e.SubHeadingLines[static_cast<std::size_t>(g - 1)] =
        r.FirstPartLines[static_cast<std::size_t>(g - 1)];
  for (int g = 1; g <= (first > 0 ? second : r.LineCount) && g <= kMaxRowLines; ++g)
    e.SubHeadingLines[static_cast<std::size_t>(first + g - 1)] =
        r.Lines[static_cast<std::size_t>(g - 1)];
  e.DataLayout.LinesPerRow = static_cast<std::int16_t>(first > 0 ? first : lines);
  // The bowler's pre-bowl row goes under the row's own lines, in its own look.
  const int used = first > 0 ? first + second : lines;
  int tailLines = 0;
  TColumnLayout tail;
  if (!r.BuiltSample && used < kMaxRowLines && PreBowlRowFollows(r.BuiltRow)) {
    r.PreBowlDisplay = true;
    BuildRow(r.BuiltRow, block, false);
    r.PreBowlDisplay = false;
    for (int g = 1; g <= r.LineCount; ++g)
      if (r.Lines[static_cast<std::size_t>(g - 1)].find_first_not_of(kFieldSeparator) !=
          std::string::npos)
        tailLines = g;
    tailLines = std::min(std::max(tailLines, 1), kMaxRowLines - used);
    for (int g = 1; g <= tailLines; ++g)
      e.SubHeadingLines[static_cast<std::size_t>(used + g - 1)] =
          r.Lines[static_cast<std::size_t>(g - 1)];
    tail = e.DataLayout;
    PreBowlLook(tail, r.Lines, tailLines, e.PrintableWidth);
  }
  TabNextRow(r.Across > 1 ? block : 0, second, tailLines > 0 ? &tail : nullptr, tailLines);
  r.Lines = {};
  r.FirstPartLineCount = 0;
}

bool PreBowlRowFollows(int row) {
  const TStyleReport& r = StyleReport();
  if (g_source == nullptr || r.ExportKind != 0 || !r.PreBowlRows || r.ListRows || r.Repeat)
    return false;
  if (PrintEngine().DataLayout.AcrossFirst != 0) return false;
  if (row < 1 || row > kMaxStyleRows || r.RowBowlers[static_cast<std::size_t>(row - 1)] <= 0)
    return false;
  // A style without the row's fields would print it blank.
  if (std::none_of(r.Columns.begin(), r.Columns.end(),
                   [](const TStyleColumn& c) { return IsPreBowlField(c.Code); }))
    return false;
  return g_source->RowHasPreBowlEntry(row);
}

bool LoadStyleRowRecord() {
  return g_source != nullptr && g_source->LoadListRow();
}

std::string StyleFieldText(int code, int row) {
  TStyleReport& r = StyleReport();
  std::rotate(r.RecentCodes.rbegin(), r.RecentCodes.rbegin() + 1, r.RecentCodes.rend());
  r.RecentCodes[0] = code;
  std::string text;
  // GCC 12 bug 105651: a literal joined to a string, misread as an unsound copy.
  NRX_GCC12_STRING_COPY_BEGIN;
  if (code >= 163 && code <= 199) {
    text = "[" + std::to_string(code) + "]";
  } else if (g_source != nullptr) {
    const std::optional<std::string> t = g_source->FieldText(code, row);
    text = t ? *t : "[" + std::to_string(code) + "]";
  }
  NRX_GCC12_STRING_COPY_END;
  if (r.SecondLinePass && code != r.SecondLineCode && !text.empty())
    text = r.SecondLineDittos ? "..." : "";
  return text;
}

bool StyleFieldFits(int code, std::string_view text) {
  const TStyleReport& r = StyleReport();
  if (r.ExportKind != 0) return true;
  TPrintEngine& e = PrintEngine();
  for (const TStyleColumn& c : r.Columns) {
    if (c.Code != code || c.LayoutColumn <= 0 || c.LayoutColumn > e.DataLayout.ColumnCount)
      continue;
    const TStyleRec& s = e.DataLayout.Columns[static_cast<std::size_t>(c.LayoutColumn)];
    const float width = s.Get(style::Width);
    if (width <= 0) return true;
    // Measured without disturbing what the last measurement told the report.
    const int space = e.SpaceWidthPx, textPx = e.TextWidthPx, height = e.ItemHeightPx;
    const float textIn = e.TextWidthIn;
    e.PrnMeasureText(text, s.Get(style::FontName), s.Get(style::Size));
    const bool fits = e.TextWidthIn <= width;
    e.SpaceWidthPx = space;
    e.TextWidthPx = textPx;
    e.ItemHeightPx = height;
    e.TextWidthIn = textIn;
    return fits;
  }
  return true;
}

}  // namespace nrx
