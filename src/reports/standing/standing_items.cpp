#include "reports/standing/standing_items.h"

#include <array>
#include <string>

namespace nrx {

namespace {

using P = TItemPanel;

constexpr std::array<TStandingItem, kStandingItemCount + 1> kItems{{
    {"------------------------------", P::None, false, false},
    {"Sanction & Lane Certification", P::None, true, false},
    {"President & Vice President", P::None, true, false},
    {"Secretary & Treasurer", P::None, true, false},
    {"Main Message Box", P::Message, false, false},
    {"Team Standings", P::TeamStandings, true, true},
    {"Lane Assignments", P::None, true, false},
    {"Season High Scores", P::Places, true, false},
    {"Weekly High Scores", P::Places, true, false},
    {"Team Rosters", P::Rosters, true, true},
    {"Temporary Substitutes", P::BowlerList, true, true},
    {"--- Items below NOT printed", P::None, false, false},
    {"High Averages", P::Places, true, false},
    {"Most Improved Bowler", P::Places, true, false},
    {"Least Improved Bowler", P::Places, true, false},
    {"High match Points", P::Places, true, false},
    {"Prize Fund Verification Line", P::None, true, false},
    {"Alphabetical List of Bowlers", P::BowlerList, true, true},
    {"Average List of Bowlers", P::BowlerList, true, true},
    {"Match Point List of Bowlers", P::BowlerList, true, true},
    {"Awards Earned", P::Awards, false, false},
    {"Insert Extra Space", P::None, false, false},
    {"Insert Extra Space", P::None, false, false},
    {"Insert Extra Space", P::None, false, false},
    {"Start a New Page", P::None, false, false},
    {"Start a New Page", P::None, false, false},
    {"Start a New Page", P::None, false, false},
    {"Press Sheet Scores", P::PressSheet, false, false},
    {"(reserved 28)", P::None, false, false},
    {"Second Message Box", P::Message, false, false},
    {"Third Message Box", P::Message, false, false},
    {"(reserved 31)", P::None, false, false},
}};

}  // namespace

const TStandingItem& StandingItem(int code) {
  return code < 1 || code > kStandingItemCount ? kItems[0] : kItems[std::size_t(code)];
}

std::filesystem::path StandingPageFileName(const std::filesystem::path& leagueFile, int week,
                                           int layout) {
  const int ww = ((week % 100) + 100) % 100;
  std::string name = leagueFile.stem().string() + "__ss";
  name += static_cast<char>('0' + ww / 10);
  name += static_cast<char>('0' + ww % 10);
  name += std::to_string(layout);
  name += ".sss";
  return leagueFile.parent_path() / name;
}

}  // namespace nrx
