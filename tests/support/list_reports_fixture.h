// The print engine, the factory font set and the league's field texts around a league
// fixture, for the tests of the league's lists: the built-in styles the sections name
// are made here from a few items each (a name and a score per entry, entries stepped
// through within a printed row or lists side by side), so their layout shows in the
// recorded items. Header-only.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "foundation/font_set_file.h"
#include "print/engine/print_engine.h"
#include "print/engine/recorded_format.h"
#include "print/styles/style_report.h"
#include "reports/lists/list_printing.h"
#include "reports/style_fields.h"
#include "settings/program_settings.h"
#include "support/fake_paint_device.h"
#include "support/print_engine_fixture.h"
#include "support/recorded_items.h"

namespace nrx::test {

inline constexpr int kNextRow = 152;   // the item that steps to the next entry of the list
inline constexpr int kNextList = 151;  // and to the same row of the next list

// The styles, the generator's and the list reports' state and the field reader afresh.
inline void ResetListReportState() {
  ReportStyles() = TReportStyles{};
  ReportStyles().Loaded = true;
  StyleReport() = TStyleReport{};
  ListReport() = TListReportState{};
  LeagueStyleFields() = TLeagueStyleFields{};
}

template <class League>
class ListReportsTest : public League {
 protected:
  void SetUp() override {
    League::SetUp();
    ProgramSettings() = TProgramSettings{};
    test::StartPrintEngine(&measure, &printer, &log);
    TFontSetRec fonts;
    InitFactoryFontSet(fonts);
    PrintEngine().ApplyFontSet(fonts.Get(font_set::FontEntries));
    ResetListReportState();
    InstallLeagueStyleFields();
    MakeSectionStyles();
  }
  void TearDown() override {
    SetStyleFieldSource(nullptr);
    ResetPrintEngine();
    League::TearDown();
  }

  static void MakeStyle(int n, std::initializer_list<int> items, int across = 1) {
    TReportStyle& s = ReportStyles().Styles[static_cast<std::size_t>(n - 1)];
    s = TReportStyle{};
    std::size_t i = 0;
    for (int item : items) s.Set(report_style::Items[i++], static_cast<std::uint8_t>(item));
    s.Set(report_style::Across, static_cast<std::int16_t>(across));
    s.Set(report_style::Title, "Style " + std::to_string(n));
  }

  // `entries` entries of (name, value item) in a printed row, each followed by `step`.
  static void MakeSteppedStyle(int n, int valueItem, int entries, int step, int nameItem = 1) {
    std::vector<int> items;
    for (int e = 0; e < entries; ++e) {
      items.push_back(nameItem);
      if (valueItem > 0) items.push_back(valueItem);
      if (step == kNextRow || e + 1 < entries) items.push_back(step);
    }
    TReportStyle& s = ReportStyles().Styles[static_cast<std::size_t>(n - 1)];
    s = TReportStyle{};
    for (std::size_t i = 0; i < items.size() && i < 16; ++i)
      s.Set(report_style::Items[i], static_cast<std::uint8_t>(items[i]));
    s.Set(report_style::Across, std::int16_t{1});
  }

  // Item 86 is the average, 7 to 10 the high scores, 50 the high game and series, 100
  // the team name.
  static void MakeSectionStyles() {
    MakeSteppedStyle(121, 86, 3, kNextRow);
    MakeSteppedStyle(122, 86, 2, kNextList);
    MakeSteppedStyle(129, 86, 2, kNextRow);
    MakeSteppedStyle(123, 50, 3, kNextRow);
    MakeSteppedStyle(124, 7, 2, kNextList);
    MakeSteppedStyle(133, 7, 2, kNextList);
    MakeSteppedStyle(137, 7, 2, kNextList);
    MakeSteppedStyle(126, 86, 3, kNextRow);
    MakeSteppedStyle(146, 86, 5, kNextRow);
    MakeSteppedStyle(145, 86, 4, kNextRow);
    MakeSteppedStyle(130, 86, 2, kNextList);
    MakeSteppedStyle(147, 86, 3, kNextList);
    MakeSteppedStyle(148, 86, 4, kNextList);
    MakeSteppedStyle(131, 13, 3, kNextRow);
    MakeSteppedStyle(156, 13, 5, kNextRow);
    MakeSteppedStyle(155, 13, 4, kNextRow);
    MakeSteppedStyle(132, 13, 2, kNextList);
    MakeSteppedStyle(127, 0, 4, kNextList, 100);
    MakeSteppedStyle(135, 0, 4, kNextList, 100);
    MakeSteppedStyle(136, 0, 4, kNextList, 100);
    MakeSteppedStyle(128, 0, 3, kNextRow, 100);
    MakeSteppedStyle(152, 0, 2, kNextList);
    MakeSteppedStyle(159, 0, 2, kNextList);
  }

  void StartReport(const char* title) {
    PrintEngine().PrnStartReport(false, true, title, 0, 0, "", "---", 0, true, false, 0, false, 1,
                                 false, true);
  }

  // Every recorded item, page by page, with the fields a reader sees.
  static std::vector<TRecItem> RecordedItems() {
    std::vector<TRecItem> out;
    TRecordFields reader;
    const auto& items = PrintEngine().Recording.Items;
    const auto& pages = PrintEngine().Recording.PageTable;
    for (std::size_t i = 0; i < items.size(); ++i) {
      for (std::size_t p = 1; p + 1 < pages.size(); ++p)
        if (pages[p] == static_cast<std::int32_t>(i) && i > 0) reader.Reset();
      TRecItem item;
      DecodeRecItem(items[i], reader, item);
      out.push_back(item);
    }
    return out;
  }

  static std::string RecordedText() { return test::RecordedItems(); }

  // The texts recorded, in order.
  static std::vector<std::string> RecordedTexts() {
    std::vector<std::string> out;
    for (const TRecItem& item : RecordedItems()) out.push_back(item.Text);
    return out;
  }

  // The printed rows that hold a text containing `part`: their distinct positions.
  static int RowsHolding(const std::string& part) {
    std::set<int> ys;
    for (const TRecItem& item : RecordedItems())
      if (item.Text.find(part) != std::string::npos) ys.insert(static_cast<int>(item.Y * 1000));
    return static_cast<int>(ys.size());
  }

  FakePaintDevice measure{96};
  FakePaintDevice printer{300};
  TReportLogLines log;
};

}  // namespace nrx::test
