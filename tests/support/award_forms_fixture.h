// A league of the given fixture with an empty week of awards and a fresh print engine
// measuring with the toolkit's metrics, for the association award applications: awards
// are added by hand and the recorded report is searched by its items. Header-only.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "awards/award_print_list.h"
#include "awards/awards_state.h"
#include "foundation/person_format.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "print/engine/print_engine.h"
#include "print/engine/print_ports.h"
#include "print/ui/report_fonts.h"
#include "reports/standing/report_heading.h"
#include "settings/program_settings.h"
#include "support/fake_paint_device.h"
#include "support/form_pictures.h"
#include "support/recorded_items.h"

namespace nrx::test {

// One award of the week as the weekly run lists them.
struct TTestAward {
  int Category = 2;  // 1 YABA, 2 ABC, 3 WIBC
  std::int16_t Bowler = 0;
  int Kind = 0;
  std::array<std::int16_t, 3> Games{150, 160, 170};
  std::uint8_t Age = 40;
  bool Previous = false;
  std::uint8_t EarnedBy = 1;
  std::uint8_t Week = 3;
  std::int16_t Average = 150;
};

template <class League>
class AwardFormsTest : public League {
 protected:
  void SetUp() override {
    League::SetUp();
    Awards().AwardItems = TAwardItems{};
    AwardPrintList() = TAwardPrintList{};
  }
  // After the league is made: the print engine, and the center's address complete, so
  // that awards can be mailed to it.
  void StartPrinting() {
    ProgramSettings() = TProgramSettings{};
    ResetPrintEngine();
    PrintEngine().SetTextMetrics(&measure);
    PrintEngine().SetPrinter(&printer);
    PrintEngine().SetReportLog(&log);
    PrintEngine().PrnDefaults();
    // The program's own heading, so that a form that lets it print shows it.
    InstallLeagueReportHeading();
    InstallFormPictures();
    TLeagueRules& r = OpenLeague().Rules;
    r.Set(rules::CenterName, "Maple Lanes");
    r.Set(InAddress(rules::CenterAddress, address::Street), "12 Pin Road");
    r.Set(InAddress(rules::CenterAddress, address::City), "Greendale");
    r.Set(InAddress(rules::CenterAddress, address::State), "WI");
    r.Set(InAddress(rules::CenterAddress, address::Zip), "53129");
  }
  void TearDown() override {
    ResetPrintEngine();
    Awards().AwardItems = TAwardItems{};
    AwardPrintList() = TAwardPrintList{};
    League::TearDown();
  }

  // Adds the award to the week's list; gives its position.
  static std::int16_t Add(const TTestAward& a) {
    TAwardItems& list = Awards().AwardItems;
    const std::int16_t at = list.Count++;
    TAwardItem& item = list.Items[static_cast<std::size_t>(at)];
    item.Set(award_item::Key, static_cast<std::int32_t>(a.Category << 27) + at);
    item.Set(award_item::Week, a.Week);
    item.Set(award_item::Bowler, a.Bowler);
    item.Set(award_item::Age, a.Age);
    item.Set(award_item::Kind, static_cast<std::int16_t>(a.Kind));
    item.Set(award_item::Average, a.Average);
    item.Set(award_item::PreviouslyEarned, std::uint8_t{a.Previous});
    item.Set(award_item::GameInSet, a.EarnedBy);
    for (std::size_t g = 0; g < 3; ++g) item.Set(award_item::Games[g], a.Games[g]);
    return at;
  }
  static std::string Items() { return RecordedItems(); }
  // The recorded items of page p (from 1).
  static std::string Page(int p) {
    const auto& r = PrintEngine().Recording;
    std::string text;
    for (int i = r.PageFirst(p); i < r.PageEnd(p); ++i)
      text += r.Items[static_cast<std::size_t>(i)] + "\n";
    return text;
  }
  static int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
  }

  TQtTextMetrics measure{96, 96};
  FakePaintDevice printer{300};
  TReportLogLines log;
};

}  // namespace nrx::test
