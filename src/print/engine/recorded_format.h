// The recorded report: one text line per item, the fields TAB-separated and left empty
// where they repeat the line before; the page table; and the file with its trailer in
// which saved reports are kept. Text is Windows-1252 as the program holds it; lines
// end in CR LF (either is read); numbers are written with "." and read with "." or ",".
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace nrx {

// Page table entries 1 to 500; pages 1 to 499 can be indexed.
inline constexpr int kPageTableSize = 501;
inline constexpr int kMaxRecordedPages = 499;

struct TRecordedReport {
  std::vector<std::string> Items;
  std::array<std::int32_t, kPageTableSize> PageTable{};
  int VersionMark = 0;  // 0 while recording, 2 once ended
  long RecordedChars = 0;

  void Clear();
  int ItemCount() const { return static_cast<int>(Items.size()); }
  // First item and one past the last of a page; an empty range outside the table.
  std::int32_t PageFirst(int page) const;
  std::int32_t PageEnd(int page) const;
};

// The fields of one item line.
struct TRecItem {
  std::string AlignRule = "LN";
  std::string FontName;
  std::int32_t Color = 0;
  std::int32_t Size = 0;
  std::int32_t FontStyle = 0;
  float X = 0, Y = 0, Width = 0, Height = 0;
  std::int32_t EffectColor1 = 0;
  float Effect = 0;
  std::int32_t EffectColor2 = 0, EffectColor3 = 0;
  std::int32_t EffectKind = 0;
  std::string Text;
  std::int32_t PageCondition = 0;
};

// The previous values of a writer or a reader. Reset, they match no field, so the
// next line carries every field.
struct TRecordFields {
  TRecItem Last;
  bool Fresh = true;
  void Reset() { Fresh = true; }
};

// "###0.0##": one to three decimals, "." as the separator.
std::string FormatRecFloat(double value);
// Reads "." or "," as the decimal separator, skipping blanks and thousand separators;
// false when the text holds no number.
bool ParseRecFloat(std::string_view text, float& value);
bool ParseRecInt(std::string_view text, std::int32_t& value);

// The item as one line (without its line end); taken by value, it becomes the previous one.
std::string EncodeRecItem(TRecItem item, TRecordFields& previous);
// Reads a line: empty fields give the previous values. False when a size, font style
// or effect kind does not parse (the item still holds what could be read).
bool DecodeRecItem(std::string_view line, TRecordFields& previous, TRecItem& item);

// What a saved report's trailer restores.
struct TRecordedSettings {
  int Pages = 0;
  float PageSizeWide = 8.5f, PageSizeHi = 11.0f;
  bool Landscape = false;
  std::string Title;
  float PageLength = 0;
  float BottomMargin = 0.75f, LeftMargin = 0.25f, RightMargin = 0.25f, TopMargin = 0.25f;
  float FontScaleFactor = 1.0f;
  bool EnableColor = true;
};

// The trailer lines, pages from the last down to 1.
std::vector<std::string> TrailerLines(const TRecordedReport& report,
                                      const TRecordedSettings& settings);

// Reads a saved report: every page, item number and count is checked against the page
// table and the file. False with the line number (1-based) and a reason when damaged.
bool ParseRecordedFile(std::string_view bytes, TRecordedReport& report, TRecordedSettings& settings,
                       int& badLine, std::string& reason);

// Whether the text is a page-number placeholder and what it reads on a page.
std::string ReplacePageNumber(std::string_view text, int page, int totalPages);

}  // namespace nrx
