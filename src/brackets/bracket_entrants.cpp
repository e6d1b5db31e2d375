#include "brackets/bracket_entrants.h"

#include <algorithm>
#include <limits>

#include "brackets/bracket_file.h"
#include "brackets/brackets_state.h"
#include "foundation/gcc12_false_warnings.h"
#include "foundation/program_globals.h"
#include "foundation/text_numbers.h"
#include "league/files/bowler_file.h"
#include "league/files/team_file.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_derived.h"
#include "league/records/rules_record.h"
#include "league/records/team_record.h"
#include "league/rosters/listed_bowlers.h"
#include "league/rosters/name_index.h"
#include "league/rosters/team_sides.h"

namespace nrx {

namespace {

using namespace bracket_account;

TBowlerRec& NameWorkRecord() {
  return SlotBowler(1, 0);
}
TBowlerRec& ScoreWorkRecord() {
  return SlotBowler(2, 0);
}

bool IsTeamEntrant(std::int32_t id) {
  return id > kTeamEntrantBase && id < kByeEntrant;
}

int TeamOf(std::int32_t id) {
  return static_cast<int>(id % kTeamEntrantBase);
}

std::string TeamName(int number) {
  if (number < 0 || number > kHighestTeamNumber) return {};
  return OpenLeague().TeamNames[static_cast<std::size_t>(number)];
}

std::string Cut(std::string text, std::size_t cap) {
  if (text.size() > cap) text.resize(cap);
  return text;
}

void SetBalance(TBracketAccount& a) {
  a.Set(Balance, ClampToInt32(std::int64_t{a.Get(Refunds)} + a.Get(AmountPaid) + a.Get(Winnings) +
                              a.Get(ExtraAmount) - a.Get(FeesDue) - a.Get(AmountPaidOut)));
}

}  // namespace

void ClearRegistrationList() {
  TRegistrationList& r = Brackets().Registrations;
  r.RegCount = 0;
  r.RegEntries.fill(0);
  r.RegIds.fill(0);
}

void SetRegistration(std::int32_t id, int entries) {
  TRegistrationList& r = Brackets().Registrations;
  const auto first = r.RegIds.begin() + 1;
  const auto end = first + r.RegCount;
  const auto at = std::find(first, end, id);
  if (at != end) {
    const auto k = at - r.RegIds.begin();
    if (entries > 0) {
      r.RegEntries[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(std::min(entries, 255));
      return;
    }
    std::copy(at + 1, end, at);
    std::copy(r.RegEntries.begin() + k + 1, r.RegEntries.begin() + 1 + r.RegCount,
              r.RegEntries.begin() + k);
    r.RegIds[r.RegCount] = 0;
    r.RegEntries[r.RegCount] = 0;
    --r.RegCount;
    return;
  }
  if (entries <= 0 || r.RegCount >= kMaxRegistrations) return;
  ++r.RegCount;
  r.RegIds[r.RegCount] = id;
  r.RegEntries[r.RegCount] = static_cast<std::uint8_t>(std::min(entries, 255));
}

void BuildRegistrationList(int set, int week) {
  ClearRegistrationList();
  TRegistrationList& r = Brackets().Registrations;
  r.RegWeek = static_cast<std::int16_t>(week);
  r.RegSet = static_cast<std::int16_t>(set);
  if (set < 1 || set > kBracketDefinitions) return;
  const auto entriesOf = Entries[static_cast<std::size_t>(set - 1)];
  TBowlerRec& work = ScoreWorkRecord();
  if (Brackets().Block.Def(set).Get(bracket_def::TeamBracket) != 0) {
    ClearBowler(work);
    const int teams = std::min<int>(Rules().Get(rules::NumTeams), kHighestTeamNumber);
    for (int n = 1; n <= teams; ++n) {
      MakeTeamPseudoBowler(work, kTeamEntrantBase + n);
      SetRegistration(kTeamEntrantBase + n, BowlerAccount(work).Get(entriesOf));
    }
    return;
  }
  const int next = std::min<int>(Rules().Get(rules::NextBowlerID), kTeamEntrantBase);
  for (int b = 1; b < next; ++b) {
    if (read_any_bowler(static_cast<std::int16_t>(b), work) != 0) continue;
    SetRegistration(b, BowlerAccount(work).Get(entriesOf));
  }
}

int MakeTeamPseudoBowler(TBowlerRec& record, std::int32_t id) {
  if (id >= 1 && id < kTeamEntrantBase)
    return read_any_bowler(static_cast<std::int16_t>(id), record);
  ClearBowler(record);
  if (!IsTeamEntrant(id) || TeamOf(id) > kHighestTeamNumber) {
    CurrentTeam().Team.Clear();
    return 0;
  }
  const int number = TeamOf(id);
  const int read = ReadTeamByNumber(number);
  record.Set(bowler::ID, static_cast<std::int16_t>(id));
  record.Set(bowler::FirstName, "Team " + std::to_string(number));
  record.Set(bowler::LastName, Cut(TeamName(number), 15));
  record.Set(bowler::TeamNumber, static_cast<std::uint8_t>(number));
  record.Set(bowler::RosterPosition, std::uint8_t{0});
  record.Set(bowler::SexClass, std::uint8_t{0});
  SetBowlerAccount(record, TeamAccount(CurrentTeam().Team));
  return read;
}

int ReadBracketEntrant(std::int32_t id, bool teamBracket) {
  if (teamBracket && id > 0 && id < kTeamEntrantBase) id += kTeamEntrantBase;
  if (teamBracket) return MakeTeamPseudoBowler(ScoreWorkRecord(), id);
  TBowlerRec& work = ScoreWorkRecord();
  if (id < 1 || id >= kTeamEntrantBase) {
    ClearBowler(work);
    return -1;
  }
  return read_any_bowler(static_cast<std::int16_t>(id), work);
}

int WriteBracketEntrant(TBowlerRec& record) {
  const std::int32_t id = record.Get(bowler::ID);
  if (id < 1) return 0;
  if (id >= kTeamEntrantBase) {
    if (!IsTeamEntrant(id)) return 0;
    if (const int read = ReadTeamByNumber(TeamOf(id)); read != 0) return read;
    SetTeamAccount(CurrentTeam().Team, BowlerAccount(record));
    return WriteTeamByNumber();
  }
  return WriteAnyBowler(static_cast<std::int16_t>(id), record);
}

void BracketEntrantName(std::int32_t id, bool teamBracket, TEntrantName& name, std::size_t firstCap,
                        std::size_t middleCap, std::size_t lastCap) {
  if (id == kByeEntrant) {
    name.Last = Cut("BYE", lastCap);
    return;
  }
  name = TEntrantName{};
  if (id <= 0) return;
  if (teamBracket) {
    name.First = Cut(TeamName(TeamOf(id)), firstCap);
    return;
  }
  TBowlerRec& work = NameWorkRecord();
  if (id >= kTeamEntrantBase || read_any_bowler(static_cast<std::int16_t>(id), work) != 0) return;
  // Bit 0 of the rules' byte 849: nicknames in place of first names.
  const bool nicknames = (Rules().Get(rules::LeagueFlags3) & 0x0100) != 0;
  const std::string nickname = work.Get(bowler::Nickname);
  name.First =
      Cut(nicknames && !TrimBlanks(nickname).empty() ? nickname : work.Get(bowler::FirstName),
          firstCap);
  name.Middle = Cut(work.Get(bowler::MiddleInitial), middleCap);
  name.Last = Cut(work.Get(bowler::LastName), lastCap);
}

std::string BracketEntrantLabel(int what, std::int32_t id, bool withHandicap, bool teamBracket) {
  if (what == 21) {
    if (id == kByeEntrant) return "BYE";
    if (id == kPendingEntrant) return Program().DebugMode ? "PENDING" : "";
    if (id <= 0) return {};
    if (teamBracket) return TeamName(TeamOf(id));
    return id < kTeamEntrantBase ? BowlerNameById(id, false) : std::string();
  }
  if (what == 22) {
    if (id == kByeEntrant) return "Lane --";
    if (teamBracket)
      return "Lane " + std::to_string(LaneOfEntry(kTeamEntrantBase + TeamOf(id))) + "  ";
    const TNameIndexEntry* entry = id > 0 && id < kTeamEntrantBase ? NameIndexEntry(id) : nullptr;
    const int team = entry ? entry->TeamNumber : 0;
    const std::string lane = std::to_string(LaneOfEntry(kTeamEntrantBase + team));
    if (withHandicap) {
      const std::string hcp = std::to_string(
          id > 0 && id < kTeamEntrantBase ? BowlerHandicapById(static_cast<std::int16_t>(id)) : 0);
      return team > 0 ? "Ln=" + lane + "  hcp=" + hcp : "Ln=?  hcp=" + hcp;
    }
    return team > 0 ? "Lane " + lane + "  " : "Lane ??";
  }
  // GCC 12 bug 105651: a literal joined to a string, misread as an unsound copy.
  NRX_GCC12_STRING_COPY_BEGIN;
  return "/" + std::to_string(what) + "/";
  NRX_GCC12_STRING_COPY_END;
}

int BracketGameScore(int game, bool handicapped, bool team) {
  if (team) {
    if (game < 1 || game > 7) return 0;
    const TTeamRec& t = CurrentTeam().Team;
    return handicapped ? t.Get(team::HdcpScore[game]) : t.Get(team::ScratchScore[game]);
  }
  if (game < 1 || game > 6) return 0;
  const auto g = static_cast<std::size_t>(game);
  const TBowlerRec& b = ScoreWorkRecord();
  int s = b.Get(bowler::GameScore[g]);
  if (handicapped && s > 0) s += b.Get(bowler::GameHandicap[g]);
  switch (b.Get(bowler::GameCode[g])) {
    case 'I':
    case 'A':
    case 'Y':
    case 'V':
    case 'D':
      return 1;
    default:
      return s;
  }
}

void ComputeBracketAccount(TBracketAccount& a) {
  std::int64_t fees = 0;
  bool entered = false;
  for (int s = 1; s <= BracketSetCount; ++s) {
    const int n = a.Get(Entries[static_cast<std::size_t>(s - 1)]);
    fees += std::int64_t{n} * BracketEntryFee(s);
    entered = entered || n != 0;
  }
  a.Set(FeesDue, ClampToInt32(fees));
  auto flags = static_cast<std::uint16_t>(a.Get(AccountFlags) & ~(kExtrasFlag | kEnteredFlag));
  if (a.Get(ExtraCount1) + a.Get(ExtraCount2) != 0) flags |= kExtrasFlag;
  if (entered)
    flags |= kEnteredFlag;
  else
    flags = static_cast<std::uint16_t>(flags & ~kActiveFlag);
  a.Set(AccountFlags, flags);
  if (flags == 0 || a.Get(FeesDue) == 0) {
    a.Set(Refunds, 0);
    a.Set(Winnings, 0);
    a.Set(ExtraAmount, 0);
  }
  if ((flags & 0xB7FF) == 0) a.Set(ExtraAmount, 0);
  SetBalance(a);
}

int RefreshBracketAccount(std::int32_t id, TBracketAccount& account) {
  TBowlerRec& work = NameWorkRecord();
  MakeTeamPseudoBowler(work, id);
  TBracketAccount stored = BowlerAccount(work);
  ComputeBracketAccount(stored);
  stored.Set(Refunds, std::max(account.Get(Refunds), 0));
  stored.Set(Winnings, std::max(account.Get(Winnings), 0));
  stored.Set(ExtraAmount, account.Get(ExtraAmount));
  SetBalance(stored);
  SetBowlerAccount(work, stored);
  account = stored;
  return WriteBracketEntrant(work);
}

int ApplyOpponentCounts(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    std::vector<std::string_view> fields;
    for (std::size_t from = 0; from <= line.size();) {
      const std::size_t to = std::min(line.find(';', from), line.size());
      fields.push_back(std::string_view(line).substr(from, to - from));
      from = to + 1;
    }
    if (fields.size() < 8) continue;
    const std::int32_t pending = StrToLongInt(fields[1]);
    const std::int32_t won = StrToLongInt(fields[3]);
    const std::int32_t id = StrToLongInt(fields[7]);
    const auto apply = [&](TBracketAccount& a) {
      const auto flags = a.Get(AccountFlags);
      a.Set(AccountFlags,
            static_cast<std::uint16_t>(pending > 0 ? flags | kActiveFlag : flags & ~kActiveFlag));
      if (won <= 0) a.Set(Winnings, 0);
    };
    if (IsTeamEntrant(id) && TeamOf(id) <= kHighestTeamNumber) {
      if (const int read = ReadTeam(1, TeamOf(id)); read != 0) {
        if (read == -99) return -99;
        continue;
      }
      TTeamRec& team = TeamSides()[1].Team;
      TBracketAccount a = TeamAccount(team);
      apply(a);
      SetTeamAccount(team, a);
      if (WriteSideTeam(1, false) == -99) return -99;
    } else if (id >= 1 && id < kTeamEntrantBase) {
      if (const int read = ReadSlotBowler(1, 0, static_cast<std::int16_t>(id)); read != 0) {
        if (read == -99) return -99;
        continue;
      }
      TBowlerRec& b = SlotBowler(1, 0);
      TBracketAccount a = BowlerAccount(b);
      apply(a);
      SetBowlerAccount(b, a);
      if (WriteSlotBowler(1, 0) == -99) return -99;
    }
  }
  return 0;
}

}  // namespace nrx
