#include "reports/lists/bowler_email_list.h"

#include <cctype>

#include "compute/pair_work.h"
#include "foundation/text_numbers.h"
#include "league/files/bowler_file.h"
#include "league/files/team_file.h"
#include "league/lifecycle/open_league.h"
#include "league/records/bowler_record.h"
#include "league/records/rules_record.h"
#include "league/records/team_record.h"
#include "league/rosters/name_index.h"
#include "league/rosters/team_sides.h"
#include "print/engine/print_engine.h"

namespace nrx {

namespace {

constexpr int kWorkSide = 1;
constexpr int kWorkSlot = 0;

bool IsDeleted(const std::string& firstName) {
  std::string upper = firstName;
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper == "DELETED";
}

}  // namespace

void FillBowlerEmailList(std::vector<TSpamListItem>& list, int mode, TSpamCounters& counters) {
  list.clear();
  const int next = Rules().Get(rules::NextBowlerID);
  for (int id = 1; id < next; ++id) {
    ReadBowler(kWorkSide, kWorkSlot, static_cast<std::int16_t>(id));
    const TBowlerRec& b = SlotBowler(kWorkSide, kWorkSlot);
    if (IsDeleted(b.Get(bowler::FirstName))) continue;
    const bool captain = b.Get(bowler::Captain) != 0;
    const bool officer = b.Get(bowler::Officer) != 0;
    if (mode == kSpamCaptains && !captain) continue;
    if (mode == kSpamCaptainsAndOfficers && !captain && !officer) continue;
    TSpamListItem item;
    item.ID = static_cast<std::int16_t>(id);
    item.MailingFlags = b.Get(bowler::MailingFlags);
    item.Name = FormatBowlerName(kWorkSide, kWorkSlot, false, false, false, false, false);
    item.Email = b.Get(bowler::Email);
    if (IsNonBlank(item.Email)) {
      ++counters.WithEmail;
      item.Flags |= kSpamHasEmail;
    }
    if (IsNonBlank(b.Get(bowler::Street))) {
      ++counters.WithAddress;
      item.Flags |= kSpamHasAddress;
    }
    ++counters.Listed;
    list.push_back(std::move(item));
  }
}

void ResetReportState() {
  PrintEngine().PageNo = 0;
  CurrentTeam().Team.Set(team::TeamNumber, std::int16_t{0});
  for (TTeamSide& side : TeamSides().Sides)
    for (std::size_t slot : {std::size_t{0}, std::size_t{13}})
      side.Slots[slot].Set(bowler::ID, std::int16_t{0});
}

void InstallLeagueReportState() {
  class TLeagueReportState final : public IReportState {
   public:
    void ResetReportState() override { nrx::ResetReportState(); }
  };
  static TLeagueReportState state;
  PrintEngine().SetReportState(&state);
}

}  // namespace nrx
