#include "reports/standing/sheet_switches.h"

#include <algorithm>
#include <cstdint>

#include "foundation/font_set_file.h"
#include "foundation/text_numbers.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"

namespace nrx {

namespace {

constexpr std::uint16_t kBriefHeadingsBit = 1u << 5;
constexpr std::size_t kLayoutNameLength = 31;

// Bits 13-15 of the word at 850 (layouts 1-3) are bits 5-7 of its high byte.
std::uint8_t PicturesMask(int layout) {
  return static_cast<std::uint8_t>(1u << (std::clamp(layout, 1, 3) + 4));
}

std::int16_t Count(int typed) {
  return static_cast<std::int16_t>(std::clamp(typed, 0, 9999));
}

}  // namespace

TSheetPressOptions ReadSheetPressOptions() {
  const TLeagueRules& r = Rules();
  TSheetPressOptions o;
  o.GameAbove = r.Get(rules::PressGameAbove);
  o.SeriesAbove = r.Get(rules::PressSeriesAbove);
  o.Places = r.Get(rules::PressPlaces);
  o.TopPlaces = r.Get(rules::PressTopPlaces);
  o.TopAverages = r.Get(rules::PressTopAverages);
  o.Down = (r.Get(rules::PressSheetFlags) & 1) != 0;
  o.ByDivision = r.Get(rules::PressByDivision) != 0;
  o.BySex = r.Get(rules::PressBySex) != 0;
  return o;
}

void StoreSheetPressOptions(const TSheetPressOptions& o) {
  TLeagueRules& r = Rules();
  r.Set(rules::PressGameAbove, Count(o.GameAbove));
  r.Set(rules::PressSeriesAbove, Count(o.SeriesAbove));
  r.Set(rules::PressPlaces, static_cast<std::uint8_t>(std::clamp(o.Places, 0, 20)));
  r.Set(rules::PressTopPlaces, Count(o.TopPlaces));
  r.Set(rules::PressTopAverages, Count(o.TopAverages));
  const std::uint8_t flags = r.Get(rules::PressSheetFlags);
  r.Set(rules::PressSheetFlags, static_cast<std::uint8_t>(o.Down ? flags | 1 : flags & ~1));
  r.Set(rules::PressByDivision, std::uint8_t{o.ByDivision});
  r.Set(rules::PressBySex, std::uint8_t{o.BySex});
}

bool SheetBriefHeadings() {
  return (Rules().Get(rules::SheetFlags2) & kBriefHeadingsBit) != 0;
}

void SetSheetBriefHeadings(bool on) {
  TLeagueRules& r = Rules();
  const std::uint16_t flags = r.Get(rules::SheetFlags2);
  r.Set(rules::SheetFlags2,
        static_cast<std::uint16_t>(on ? flags | kBriefHeadingsBit : flags & ~kBriefHeadingsBit));
  FontGraphics().LeagueSet.Set(font_graphics::CompactHeading, std::uint8_t{on});
}

bool SheetPicturesIncluded(int layout) {
  return (Rules().Get(rules::LeagueFlags5) & PicturesMask(layout)) != 0;
}

void SetSheetPicturesIncluded(int layout, bool on) {
  const std::uint8_t mask = PicturesMask(layout);
  const std::uint8_t b = Rules().Get(rules::LeagueFlags5);
  Rules().Set(rules::LeagueFlags5, static_cast<std::uint8_t>(on ? b | mask : b & ~mask));
}

float SheetPaperInches() {
  return Rules().Get(rules::SheetPaperLength) == 14 ? 14.0f : 11.0f;
}

std::string StoreSheetLayoutName(std::string_view typed) {
  std::string name = TrimText(typed);
  if (name.size() > kLayoutNameLength) name.resize(kLayoutNameLength);
  Rules().Set(rules::SheetLayoutName, name);
  return name;
}

}  // namespace nrx
