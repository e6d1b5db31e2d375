#include "brackets/bracket_registration.h"

#include <fmt/format.h>
#include <algorithm>
#include <cctype>

#include "brackets/bracket_account.h"
#include "brackets/bracket_entrants.h"
#include "brackets/bracket_file.h"
#include "brackets/brackets_state.h"
#include "brackets/shuffle_table.h"
#include "compute/bowler_week.h"
#include "foundation/gcc12_false_warnings.h"
#include "foundation/message_dialog.h"
#include "foundation/money.h"
#include "league/files/bowler_file.h"
#include "league/files/league_change.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "league/rosters/name_index.h"
#include "league/rosters/team_sides.h"
#include "league/rosters/week_lineups.h"

namespace nrx {

namespace {

using namespace bracket_account;

bool IsTeam(std::int32_t id) {
  return id > kTeamEntrantBase;
}

const TBracketDef& Def(int set) {
  return Brackets().Block.Def(set);
}

bool SetEnabled(int set) {
  return set >= 1 && set <= BracketSetCount && Def(set).Get(bracket_def::Enabled) != 0;
}

bool TeamSet(int set) {
  return Def(set).Get(bracket_def::TeamBracket) != 0;
}

// The league's display word at 850 (two bytes) and its nickname word at 848.
std::uint16_t DisplayWord() {
  return static_cast<std::uint16_t>(Rules().Get(rules::LeagueFlags4) |
                                    (Rules().Get(rules::LeagueFlags5) << 8));
}
bool DisplayBit(int bit) {
  return (DisplayWord() >> bit & 1) != 0;
}

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

std::string Trim(std::string_view text) {
  const auto b = text.find_first_not_of(" \t");
  if (b == std::string_view::npos) return {};
  const auto e = text.find_last_not_of(" \t");
  return std::string(text.substr(b, e - b + 1));
}

// The whole-number part of a typed count, held to 0..65535.
int TypedCount(std::string_view typed) {
  int n = 0;
  for (const char c : typed) {
    if (c < '0' || c > '9') break;
    n = std::min(n * 10 + (c - '0'), 65535);
  }
  return n;
}

std::string Right(std::string_view text, std::size_t width) {
  return text.size() >= width ? std::string(text)
                              : std::string(width - text.size(), ' ') + std::string(text);
}

// Team number and roster position of an entrant, as the team and lane orders read them.
void TeamAndPosition(std::int32_t id, int& team, int& position) {
  team = 0;
  position = 0;
  if (IsTeam(id)) {
    team = static_cast<int>(id - kTeamEntrantBase);
    return;
  }
  TBowlerRec bowler;
  if (read_any_bowler(static_cast<std::int16_t>(id), bowler) != 0) return;
  team = bowler.Get(bowler::TeamNumber);
  position = bowler.Get(bowler::RosterPosition);
}

std::string SortKey(std::int32_t id, int mode) {
  std::string key;
  if (mode == kSortFirstName || mode == kSortLastName) {
    if (IsTeam(id)) {
      key = "* " + OpenLeague().TeamNames[static_cast<std::size_t>(
                       std::clamp<std::int32_t>(id - kTeamEntrantBase, 0, kHighestTeamNumber))];
    } else if (const TNameIndexEntry* e = NameIndexEntry(id)) {
      const bool vacant = Upper(e->FirstName) == "VACANT";
      if (mode == kSortFirstName)
        key = e->FirstName + " " + (vacant ? std::string("zzzzzz") : e->LastName);
      else
        key = (vacant ? std::string("zzzzzz") : e->LastName) + ", " + e->FirstName;
    }
    key = Upper(key);
  } else {
    int team = 0, position = 0;
    TeamAndPosition(id, team, position);
    if (team < 1) {
      key = "9999999";
    } else if (mode == kSortTeam) {
      key = Right(std::to_string(team), 5) + std::to_string(position);
    } else {
      key = Right(std::to_string(LaneOfTeam(team)), 5) + fmt::format("{:02d}", position);
    }
  }
  return key + "\t" + Right(std::to_string(id), 5) + "b";
}

}  // namespace

std::vector<std::string> BuildEntrantTexts() {
  std::vector<std::string> texts;
  const TBracketHeader& h = Brackets().Block.Header;
  if (h.Get(bracket_header::HasTeamSets) != 0) {
    const int teams = std::min<int>(Rules().Get(rules::NumTeams), kHighestTeamNumber);
    // GCC 12 bug 105651: a literal joined to a string, misread as an unsound copy.
    NRX_GCC12_STRING_COPY_BEGIN;
    for (int t = 1; t <= teams; ++t)
      texts.push_back(" " + Right(std::to_string(kTeamEntrantBase + t), 5) + "a");
    NRX_GCC12_STRING_COPY_END;
  }
  if (h.Get(bracket_header::HasSinglesSets) != 0) {
    const int next = std::min<int>(Rules().Get(rules::NextBowlerID), 1001);
    for (int id = 1; id < next; ++id) {
      const TNameIndexEntry* e = NameIndexEntry(id);
      if (e == nullptr || IsDeletedName(e->FirstName)) continue;
      const char status = static_cast<char>(std::toupper(static_cast<unsigned char>(e->Status)));
      if (status == 'Q' || status == 'X') continue;
      texts.push_back(fmt::format("0{:05d}b", id));
    }
  }
  return texts;
}

std::int32_t EntrantIdOfText(std::string_view text) {
  std::size_t k = 0;
  while (k < text.size() && text[k] == ' ') ++k;
  std::int32_t id = 0;
  for (; k < text.size() && text[k] >= '0' && text[k] <= '9' && id < 100000; ++k)
    id = id * 10 + (text[k] - '0');
  return id;
}

std::vector<std::int32_t> SortedEntrants(int mode) {
  std::vector<std::string> texts = BuildEntrantTexts();
  if (mode == kSortBowlerId) {
    std::sort(texts.begin(), texts.end());
  } else {
    for (std::string& t : texts) t = SortKey(EntrantIdOfText(t), mode);
    std::sort(texts.begin(), texts.end());
    for (std::string& t : texts) t = t.substr(t.rfind('\t') + 1);
  }
  std::vector<std::int32_t> ids;
  ids.reserve(texts.size());
  for (const std::string& t : texts) ids.push_back(EntrantIdOfText(t));
  return ids;
}

// -- the window --------------------------------------------------------------

TBowlerRec& TRegistrationWindow::Row(int row) {
  return SlotBowler((row - 1) / 12 + 1, (row - 1) % 12 + 1);
}

void TRegistrationWindow::Open() {
  sortMode_ = std::clamp<int>(Brackets().Block.Header.Get(bracket_header::RegistrationSortOrder), 0,
                              kSortLane);
  entrants_ = SortedEntrants(sortMode_);
  first_ = 0;
  Load();
}

int TRegistrationWindow::Resort(int mode, bool plain) {
  const int written = WriteBackAll(plain);
  sortMode_ = std::clamp(mode, 0, static_cast<int>(kSortLane));
  Brackets().Block.Header.Set(bracket_header::RegistrationSortOrder,
                              static_cast<std::uint8_t>(sortMode_));
  entrants_ = SortedEntrants(sortMode_);
  first_ = 0;
  Load();
  return written;
}

int TRegistrationWindow::WriteBackAll(bool plain) {
  int result = 0;
  for (int row = 1; row <= kRegistrationRows; ++row) {
    TBowlerRec& r = Row(row);
    const std::int32_t id = r.Get(bowler::ID);
    if (id < 1) continue;
    const int side = (row - 1) / 12 + 1, slot = (row - 1) % 12 + 1;
    const int rc = IsTeam(id) ? WriteBracketEntrant(r)
                              : (plain ? WriteSlotBowler(side, slot) : SaveSlotBowler(side, slot));
    if (rc != 0 && result == 0) result = rc;
  }
  return result;
}

void TRegistrationWindow::LoadRow(int row, int position) {
  TBowlerRec& r = Row(row);
  if (position < static_cast<int>(entrants_.size()))
    MakeTeamPseudoBowler(r, entrants_[static_cast<std::size_t>(position)]);
  else
    ClearBowler(r);
  if (position >= static_cast<int>(entrants_.size())) r.Set(bowler::ID, std::int16_t{0});
}

void TRegistrationWindow::Load() {
  for (int row = 1; row <= kRegistrationRows; ++row) LoadRow(row, first_ + row - 1);
  RefreshAll();
}

bool TRegistrationWindow::PageDown() {
  if (static_cast<int>(entrants_.size()) <= first_ + kRegistrationRows) return false;
  WriteBackAll();
  first_ += 12;
  for (int slot = 1; slot <= 12; ++slot) SlotBowler(1, slot) = SlotBowler(2, slot);
  for (int row = 13; row <= kRegistrationRows; ++row) LoadRow(row, first_ + row - 1);
  RefreshAll();
  return true;
}

bool TRegistrationWindow::PageUp() {
  if (first_ <= 0) return false;
  WriteBackAll();
  first_ -= 12;
  for (int slot = 1; slot <= 12; ++slot) SlotBowler(2, slot) = SlotBowler(1, slot);
  for (int row = 1; row <= 12; ++row) LoadRow(row, first_ + row - 1);
  RefreshAll();
  return true;
}

void TRegistrationWindow::RefreshRow(int row) {
  TBowlerRec& r = Row(row);
  ProcessBowlerWeek(r);
  const std::int32_t id = r.Get(bowler::ID);
  bool* access = access_[row];
  std::fill(access, access + kRegistrationColumns, true);
  if (id < 1) return;
  TBracketAccount a = BowlerAccount(r);
  a.Set(AccountEntrantId, static_cast<std::uint16_t>(id));
  ComputeBracketAccount(a);
  SetBowlerAccount(r, a);
  for (int set = 1; set <= kLastSetColumn - kFirstSetColumn + 1; ++set)
    access[kFirstSetColumn + set - 1] = !(SetEnabled(set) && TeamSet(set) == IsTeam(id));
  access[kPaidInColumn] = false;
  access[kPaidOutColumn] = false;
  for (int c = 8; c < kRegistrationColumns; ++c)
    if (!RegistrationColumnShown(c)) access[c] = true;
}

void TRegistrationWindow::RefreshAll() {
  for (int row = 1; row <= kRegistrationRows; ++row) RefreshRow(row);
}

bool TRegistrationWindow::ReadOnly(int row, int column) const {
  if (row < 1 || row > kRegistrationRows || column < 0 || column >= kRegistrationColumns)
    return true;
  return access_[row][column];
}

std::string TRegistrationWindow::CellText(int row, int column) {
  TBowlerRec& r = Row(row);
  const std::int32_t id = r.Get(bowler::ID);
  if (column == 0) return std::to_string(first_ + row);
  if (id < 1) return {};
  const TBracketAccount a = BowlerAccount(r);
  std::string text;
  switch (column) {
    case 1:
      text = std::to_string(id % kTeamEntrantBase);
      break;
    case 3:
      text = r.Get(bowler::FirstName);
      break;
    case 4:
      text = r.Get(bowler::Nickname);
      break;
    case 5:
      text = r.Get(bowler::MiddleInitial);
      break;
    case 6:
      text = r.Get(bowler::LastName);
      break;
    case 7:
      text = r.Get(bowler::Suffix);
      break;
    case 8: {
      const int hand = r.Get(bowler::Hand);
      // GCC 12 bug 105329: a literal put into a string, misread as an unsound copy.
      NRX_GCC12_STRING_COPY_BEGIN;
      text = hand == 1 ? "R" : hand == 2 ? "L" : "";
      NRX_GCC12_STRING_COPY_END;
      break;
    }
    case 9: {
      static constexpr const char* kSex[] = {"", "M", "W", "B", "G"};
      const int sex = r.Get(bowler::SexClass);
      if (!IsTeam(id) && sex >= 0 && sex <= 4) text = kSex[sex];
      break;
    }
    case 10:
      text = std::to_string(r.Get(bowler::Division));
      break;
    case 11:
      text = std::string(1, r.Get(bowler::Status));
      break;
    case 12:
      text = std::to_string(r.Get(bowler::BookAverage));
      break;
    case 13:
      text = std::to_string(r.Get(bowler::TeamNumber));
      break;
    case 14:
      text = std::to_string(LaneOfTeam(r.Get(bowler::TeamNumber)));
      break;
    case 15:
      text = std::to_string(r.Get(bowler::RosterPosition));
      break;
    case 16:
      text = std::to_string(RunningPinsTotal(r, 0));
      break;
    case 17:
      text = std::to_string(RunningGamesTotal(r, 0));
      break;
    case 18:
      text = std::to_string(r.Get(bowler::CurrentAverage));
      break;
    case 19:
      text = std::to_string(r.Get(bowler::CurrentHandicap));
      break;
    case kAmountDueColumn:
      return CentsToMoneyBlankZero(a.Get(FeesDue));
    case kPaidInColumn:
      return CentsToDecimalBlankZero(a.Get(AmountPaid));
    case kRefundColumn:
      return CentsToMoneyBlankZero(a.Get(Refunds));
    case kWinningsColumn:
      return CentsToMoneyBlankZero(a.Get(Winnings));
    case kPaidOutColumn:
      return CentsToDecimalBlankZero(a.Get(AmountPaidOut));
    case kBalanceColumn:
      return CentsToMoneyBlankZero(a.Get(Balance));
    default:
      if (column >= kFirstSetColumn && column <= kFirstSetColumn + BracketSetCount - 1)
        text = std::to_string(a.Get(Entries[static_cast<std::size_t>(column - kFirstSetColumn)]));
      break;
  }
  return text == "0" ? std::string() : text;
}

TRegistrationCell TRegistrationWindow::Colours(int row, int column, int activeRow) {
  TBowlerRec& r = Row(row);
  const std::int32_t id = r.Get(bowler::ID);
  const bool team = IsTeam(id);
  const bool flagged = BowlerAccount(r).Get(AccountFlags) != 0;
  const bool odd = row % 2 == 1;
  const bool active = row == activeRow;
  const bool readOnly = ReadOnly(row, column);
  // Read-only odd / even, editable odd / even, active row.
  static constexpr std::uint32_t kTable[4][5] = {
      {0xBEE6BE, 0xD0FFD0, 0xDDF4DD, 0xF5FFF5, 0xFFFF00},  // bowler, flagged
      {0xFFFFD9, 0xFFFFE8, 0xFFFFE8, 0xFFFFF1, 0xFFFF50},  // bowler
      {0xC62513, 0xFF0000, 0xFF8000, 0xFF6905, 0xFFB800},  // team, flagged
      {0xA01F10, 0x800000, 0xE72C16, 0xC62513, 0xFFB800},  // team
  };
  const auto& line = kTable[(team ? 2 : 0) + (flagged ? 0 : 1)];
  TRegistrationCell cell;
  cell.Background = active ? line[4] : line[(readOnly ? 0 : 2) + (odd ? 0 : 1)];
  cell.Text = team && !active ? 0xFFFF00 : 0x000000;
  if (column >= kRefundColumn && column <= kPaidOutColumn && (!team || active))
    cell.Text = 0x000080;
  if (column == kBalanceColumn) {
    cell.Bold = true;
    const std::int32_t balance = BowlerAccount(r).Get(Balance);
    if (balance < 0) cell = {0xFF0000, 0xFFFFFF, true};
    if (balance > 0) cell = {0x008000, 0xFFFFFF, true};
  }
  return cell;
}

bool TRegistrationWindow::Commit(int row, int column, std::string_view typed) {
  if (ReadOnly(row, column)) return true;
  TBowlerRec& r = Row(row);
  bool accepted = true;
  if (column >= kFirstSetColumn && column <= kLastSetColumn) {
    const int set = column - kFirstSetColumn + 1;
    accepted = EnterBracketEntries(r, set, typed);
    // The set's open positions follow the entry at once, so that a second entry typed
    // before the cursor leaves the column cannot overfill it.
    if (accepted) ReadBracket(BracketCurrentWeek(), set);
  } else if (column == kPaidInColumn)
    EnterAmountPaidIn(r, typed);
  else if (column == kPaidOutColumn)
    EnterAmountPaidOut(r, typed);
  RefreshRow(row);
  return accepted;
}

// -- columns -----------------------------------------------------------------

bool RegistrationColumnShown(int column) {
  const TLeagueRules& rules = Rules();
  switch (column) {
    case 2:
    case 67:
      return false;
    case 3:
      return !DisplayBit(2);
    case 4:
      return (rules.Get(rules::LeagueFlags3) >> 8 & 1) != 0;
    case 5:
      return DisplayBit(4);
    case 7:
      return DisplayBit(5);
    case 8:
      return DisplayBit(8);
    case 10:
      return rules.Get(rules::NumBowlerDivisions) >= 2;
    case 12:
      return DisplayBit(3);
    case 19:
      return (rules.Get(rules::LeagueFlags1) & 1) != 0;
    default:
      break;
  }
  if (column >= kFirstSetColumn && column <= kLastSetColumn)
    return SetEnabled(column - kFirstSetColumn + 1);
  return !(column > kLastSetColumn && column < kAmountDueColumn);
}

std::string RegistrationHeading(int column) {
  static constexpr const char* kHeadings[] = {
      "",          "ID",  "Master ID", "First Name", "Nick Name", "M",    "Last Name",
      "Jr.   Sr.", "L R", "s",         "d",          "?",         "Book", "Team",
      "Lane",      "Pos", "Pins",      "Gms",        "Ave",       "HCP"};
  if (column >= 0 && column < kFirstSetColumn) return kHeadings[column];
  if (column <= kLastSetColumn) {
    const int set = column - kFirstSetColumn + 1;
    return fmt::format("{} -{}-", set <= kBracketDefinitions && TeamSet(set) ? "Team" : "Bwlr",
                       set);
  }
  switch (column) {
    case kAmountDueColumn:
      return "Amount Due";
    case kPaidInColumn:
      return "Amount Paid IN";
    case kRefundColumn:
      return "Refund or Due";
    case kWinningsColumn:
      return "Total Winnings";
    case kPaidOutColumn:
      return "Amount Paid Out";
    case kBalanceColumn:
      return "Balance ";
    default:
      return {};
  }
}

// -- entries and payments ----------------------------------------------------

bool EnterBracketEntries(TBowlerRec& record, int set, std::string_view typed) {
  using namespace bracket_state;
  if (set < 1 || set > BracketSetCount) return false;
  TBracketAccount a = BowlerAccount(record);
  const auto field = Entries[static_cast<std::size_t>(set - 1)];
  const int old = a.Get(field);
  const int wanted = TypedCount(Trim(typed));
  if (wanted == old) return true;
  const int most = Def(set).Get(bracket_def::MaxEntriesPerBowler);
  // One byte holds the count: a larger one is refused as the limit it is.
  if ((most != 0 && most < wanted) || wanted > 255) {
    ShowInfo(fmt::format("Every bowler can enter this bracket only {} times",
                         most != 0 && most < wanted ? most : 255));
    return false;
  }
  TBracketStateHeader& state = Brackets().Process.Header;
  state.Set(NoByes, std::uint8_t{0});
  state.Set(FillBrackets, 0);
  const int open = state.Get(OpenPositions);
  bool accepted = true, unlocking = false;
  // Only raising a count can overfill the set; lowering it never does.
  if (wanted > old && open == 0) {
    ShowInfo("The bracket is full");
    accepted = false;
  } else if (wanted > old && wanted - old > open) {
    ShowInfo(fmt::format("Not enough open positions\r\nOnly {} position(s) available", open));
    accepted = false;
  } else if (IsSetShuffled(0, set)) {
    if (ShowDialog(
            "This bracket is already locked. After you make changes, the bracket will be "
            "un-locked and you must re-shuffle all your brackets.\r\nDo you want to continue?",
            kKindQuestion, kBtnYes | kBtnNo) != kResultYes)
      accepted = false;
    else
      unlocking = true;
  }
  if (accepted) {
    const bool wasChanged = IsSetEntriesChanged(0, set);
    if (unlocking) SetShuffledFlag(0, set, false);
    SetEntriesChangedFlag(0, set, true);
    a.Set(field, static_cast<std::uint8_t>(wanted & 0xFF));
    SetBowlerAccount(record, a);
    // An unlocked set's flags reach the bracket file with the entry that unlocked it: a
    // crash before the close would otherwise leave the set locked over changed entries.
    if (unlocking) {
      TLeagueChange change;
      int rc = WriteBracketEntrant(record);
      if (rc == 0 && !SaveBrackets(OpenLeague().Files.Stem, Brackets().Block)) rc = -1;
      if (change.Finish(rc) == 0) return true;
      SetShuffledFlag(0, set, true);
      SetEntriesChangedFlag(0, set, wasChanged);
      a.Set(field, static_cast<std::uint8_t>(old));
      SetBowlerAccount(record, a);
      return false;
    }
  }
  WriteBracketEntrant(record);
  return accepted;
}

namespace {

char Shortcut(std::string_view typed) {
  const std::string t = Trim(typed);
  return t.empty() ? '\0' : static_cast<char>(std::toupper(static_cast<unsigned char>(t[0])));
}

}  // namespace

void EnterAmountPaidIn(TBowlerRec& record, std::string_view typed) {
  TBracketAccount a = BowlerAccount(record);
  const char first = Shortcut(typed);
  if (first == 'P' || first == '+')
    a.Set(AmountPaid, a.Get(FeesDue));
  else if (first == '-')
    a.Set(AmountPaid, 0);
  else
    a.Set(AmountPaid, MoneyToCents(Trim(typed)));
  ComputeBracketAccount(a);
  SetBowlerAccount(record, a);
}

void EnterAmountPaidOut(TBowlerRec& record, std::string_view typed) {
  TBracketAccount a = BowlerAccount(record);
  ComputeBracketAccount(a);
  const char first = Shortcut(typed);
  if (first == 'P' || first == '+') {
    const std::int64_t balance = a.Get(Balance);
    if (balance < 0)
      a.Set(AmountPaid, static_cast<std::int32_t>(
                            std::min<std::int64_t>(a.Get(AmountPaid) - balance, INT32_MAX)));
    else
      a.Set(AmountPaidOut, static_cast<std::int32_t>(
                               std::min<std::int64_t>(a.Get(AmountPaidOut) + balance, INT32_MAX)));
  } else if (first == '-') {
    a.Set(AmountPaidOut, 0);
  } else {
    a.Set(AmountPaidOut, MoneyToCents(Trim(typed)));
  }
  ComputeBracketAccount(a);
  SetBowlerAccount(record, a);
}

std::string RegistrationStatusLine(int column) {
  using namespace bracket_state;
  if (column >= kFirstSetColumn && column <= kFirstSetColumn + BracketSetCount - 1) {
    TBracketState& p = Brackets().Process;
    p.Header.Set(NoByes, std::uint8_t{0});
    p.Header.Set(FillBrackets, 0);
    ReadBracket(BracketCurrentWeek(), column - kFirstSetColumn + 1);
    const TBracketStateHeader& h = p.Header;
    const int total = h.Get(EntriesTotal), processed = h.Get(EntriesProcessed);
    if (h.Get(Locked) != 0)
      return fmt::format(
          "***Locked***   {} Brackets Filled;    {} People;  {} Total Registrations;    {} Total "
          "Entries;  {} Refunds; ",
          h.Get(BracketCount), h.Get(EntrantCount), total, processed, total - processed);
    return fmt::format(
        "{} Full brackets;  {} Needed to fill one more bracket;   {} more needed to fill all {} "
        "brackets;  {} People;  {} Total Registrations;  Max of {} Times Allowed to Enter;  {} "
        "Total Entries;  {} Refunds;  Max of {} Times Registered; ",
        h.Get(FullBrackets), std::max(0, h.Get(BracketSize) - h.Get(Remainder)),
        h.Get(OpenPositions), h.Get(bracket_def::MaxBrackets), h.Get(EntrantCount), total,
        p.ToPlace[1], processed, total - processed, h.Get(MostEntries));
  }
  if (column == kPaidInColumn)
    return "Enter the amount paid by the bowler or team. \nShortcuts:  To indicate all is paid, "
           "enter \"+\" or \"P\".  To clear the payment, enter \"-\"";
  if (column == kPaidOutColumn)
    return "Enter the amount you have paid out to the bowler or team.\nThe \"Balance\" will "
           "reflect a balance owed or additional money you need to give to the bowler or "
           "team.\nShortcuts: To indicate all has paid out, enter \"+\" or \"P\".  To clear the "
           "amount you have paid out, enter \"-\"";
  return {};
}

}  // namespace nrx
