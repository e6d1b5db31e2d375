#include "brackets/bracket_results.h"

#include <algorithm>

#include "brackets/bracket_diagram.h"
#include "brackets/brackets_state.h"
#include "fmt/format.h"

namespace nrx {

namespace {
namespace def_ = bracket_def;
namespace st_ = bracket_state;
}  // namespace

std::vector<TResultsSetItem> ResultsSetItems() {
  std::vector<TResultsSetItem> items;
  for (int s = 1; s <= BracketSetCount; ++s) {
    const TBracketDef& def = Brackets().Block.Def(s);
    if (def.Get(def_::Enabled) == 0) continue;
    items.push_back(
        {def.Get(def_::Title) + " -- " + (def.Get(def_::Handicapped) != 0 ? "Handicap" : "Scratch"),
         s});
  }
  return items;
}

std::string ResultsStatusText(const TBracketStateHeader& h) {
  if (h.Get(st_::EntriesTotal) == 0) return kNoSignUpText;
  const std::int32_t total = h.Get(st_::EntriesTotal);
  const std::int32_t processed = h.Get(st_::EntriesProcessed);
  if (h.Get(st_::Locked) != 0)
    return fmt::format(
        "{} Brackets Filled;    {} People;  {} Total Registrations;    {} Total Entries;  {} "
        "Refunds; ",
        h.Get(st_::BracketCount), h.Get(st_::EntrantCount), total, processed, total - processed);
  return fmt::format(
      "{} Full brackets;  {} Needed to fill 1 more;   {} to fill all {} brackets;  {} People "
      "registered;  {} Total Entries;  {} Refunds;  Max of {} Times Registered; ",
      h.Get(st_::FullBrackets), std::max(0, h.Get(st_::BracketSize) - h.Get(st_::Remainder)),
      h.Get(st_::OpenPositions), h.Get(st_::MaxBrackets), h.Get(st_::EntrantCount), processed,
      total - processed, h.Get(st_::MostEntries));
}

void TGraphicPaging::Settle(int bracketSize) {
  if (PerScreen == 0) PerScreen = std::min(3, std::max(1, 24 / std::max(1, bracketSize)));
}

int TGraphicPaging::Shown(int count) const {
  return std::max(0, std::min(PerScreen, count));
}

int TGraphicPaging::Start(int count) const {
  return std::max(1, std::min(FirstShown, count - Shown(count) + 1));
}

void TGraphicPaging::First() {
  FirstShown = 1;
}

void TGraphicPaging::PageUp() {
  FirstShown = std::max(1, FirstShown - (PerScreen == 1 ? 1 : PerScreen - 1));
}

void TGraphicPaging::PageDown(int count) {
  FirstShown += PerScreen == 1 ? 1 : PerScreen - 1;
  if (FirstShown > count - PerScreen + 1) Last(count);
}

void TGraphicPaging::Last(int count) {
  FirstShown = std::max(1, count - PerScreen + 1);
}

void TGraphicPaging::More() {
  PerScreen = std::min(4, PerScreen + 1);
}

void TGraphicPaging::Fewer() {
  PerScreen = std::max(1, PerScreen - 1);
}

bool TGraphicPaging::MoreEnabled(int count) const {
  return PerScreen < std::min(5, count);
}

bool TGraphicPaging::FewerEnabled() const {
  return PerScreen > 1;
}

TDiagramLayout SetDiagramLayout(const TBracketDef& def) {
  TDiagramLayout l;
  const int games = std::clamp<int>(def.Get(def_::Games), 1, kDiagramColumns - 1);
  for (int k = 0; k < games; ++k)
    l.FieldSizes[static_cast<std::size_t>(k)] =
        def.Get(def_::FieldSize[static_cast<std::size_t>(k)]);
  l.FieldSizes[static_cast<std::size_t>(games)] = 1;
  l.Columns = static_cast<std::uint8_t>(games + 1);
  l.TeamBracket = def.Get(def_::TeamBracket);
  l.Handicapped = def.Get(def_::Handicapped);
  l.EliminatorStyle = def.Get(def_::EliminatorStyle);
  l.TieMarks = def.Get(def_::TieRule);
  l.FirstGame = def.Get(def_::StartGame);
  l.Separators = 1;
  l.SeedNumbers = 1;
  l.GameCaptions = 1;
  return l;
}

TDiagramLayout ResultsDiagramLayout(const TBracketDef& def, int shown, double width,
                                    double height) {
  TDiagramLayout l = SetDiagramLayout(def);
  l.PerColumn = static_cast<std::uint8_t>(std::clamp(shown, 1, 4));
  l.AreaTop = 0;
  l.AreaLeft = 0;
  l.AreaWidth = width;
  l.AreaHeight = height;
  l.MarginTop = 0.1f;
  l.MarginBottom = 0.1f;
  l.MarginLeft = 0.1f;
  l.MarginRight = 0.2f;
  l.PageBorder = 0;
  l.Separators = 1;
  l.SeedNumbers = 1;
  l.SeedSuffix = '-';
  l.BorderThickness = 0.05f;
  l.LineThickness = 0.01f;
  l.GameCaptions = 1;
  return l;
}

std::string ResultsCaption(const TBracketObject& bracket, int startGame) {
  const int status = bracket.Get(bracket_object::PlayStatus);
  if (status == kBracketFinished) return "** Finished **";
  return "Working on game " + std::to_string(status + startGame);
}

}  // namespace nrx
