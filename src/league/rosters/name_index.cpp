#include "league/rosters/name_index.h"

#include <string_view>
#include <vector>

#include "foundation/file_lock_state.h"
#include "foundation/gcc12_false_warnings.h"
#include "foundation/message_dialog.h"
#include "foundation/text_case.h"
#include "foundation/text_fields.h"
#include "foundation/text_numbers.h"
#include "league/files/bowler_file.h"
#include "league/files/close_league_files.h"
#include "league/lifecycle/open_league.h"
#include "league/records/bowler_clears.h"
#include "league/rosters/bowler_search_list.h"
#include "league/rosters/team_sides.h"

namespace nrx {

namespace {

constexpr std::size_t kNamePartLength = 30;
constexpr std::size_t kLineLength = 42;
constexpr std::size_t kIdTextLength = 10;

TNameIndexEntry DefaultEntry(int id) {
  TNameIndexEntry e;
  e.LastName = "Blr-" + std::to_string(id);
  return e;
}

std::string FirstLetter(std::string_view text) {
  return std::string(text.substr(0, 1));
}

// (last name, a blank, suffix) trimmed.
std::string LastWithSuffix(const std::string& last, const std::string& suffix) {
  return TrimText(last + " " + suffix);
}

std::string Fit(std::string text, std::size_t length) {
  text.resize(length, ' ');
  return text;
}

// A locked league ends the build with the league files closed.
bool Locked() {
  if (!FileLockState().LeagueLocked) return false;
  CloseLeagueFiles();
  return true;
}

// The texts cleaned of characters the program cannot show, at their field lengths.
bool SanitizeBowlerTexts(TBowlerRec& b) {
  using namespace bowler;
  struct TField {
    TextAt field;
    std::size_t length;
  };
  static constexpr TField kFields[] = {{Phone, 20},   {WorkPhone, 20}, {Nickname, 15}, {Email, 41},
                                       {Company, 25}, {IdNumber, 11},  {Street, 30},   {Suffix, 3},
                                       {City, 20},    {State, 10}};
  bool cleaned = false;
  for (const TField& f : kFields) {
    std::string text = b.Get(f.field);
    if (SanitizeText(text, f.length)) cleaned = true;
    b.Set(f.field, text);
  }
  return cleaned;
}

// A deleted bowler keeps its ID and nothing else, so that the ID can be reused.
void ResetDeletedBowler(TBowlerRec& b) {
  using namespace bowler;
  b.Set(HomeTeam, std::uint8_t{0});
  ClearTeamAssignment(b);
  ClearBowlerPersonal(b);
  ClearBowlerSeasonStats(b);
  ClearBowlerAuxTables(b);
  for (std::size_t k = 0; k < kBlockCount; ++k) ClearPartTotals(b, k, false);
  ClearBowlerWeek(b);
  b.Set(FirstName, "DELETED");
  b.Set(Status, 'Q');
  b.Set(TeamNumber, std::uint8_t{0});
}

}  // namespace

bool IsDeletedName(std::string_view first) {
  return UpperCaseText(first) == "DELETED";
}

bool RefuseReservedFirstName(std::string_view first) {
  if (!IsDeletedName(TrimText(first))) return false;
  // GCC 12 bug 105651: a literal joined to a string, misread as an unsound copy.
  NRX_GCC12_STRING_COPY_BEGIN;
  ShowInfo("\"" + std::string(first) +
           "\" cannot be a bowler's first name: the program marks deleted bowlers with it, "
           "and a new bowler may be given their ID. Type another first name.");
  NRX_GCC12_STRING_COPY_END;
  return true;
}

TBowlerNameIndex& NameIndex() {
  return OpenLeague().NameIndex;
}

void ClearNameIndex() {
  TBowlerNameIndex& index = NameIndex();
  for (std::size_t id = 0; id < index.Entries.size(); ++id)
    index.Entries[id] = DefaultEntry(static_cast<int>(id));
  index.SeeMeMarkPrinted = false;
}

const TNameIndexEntry* NameIndexEntry(int id) {
  if (id < 0 || static_cast<std::size_t>(id) >= NameIndex().Entries.size()) return nullptr;
  return &NameIndex().Entries[static_cast<std::size_t>(id)];
}

bool IsLiveNameIndexEntry(int id) {
  const TNameIndexEntry* e = NameIndexEntry(id);
  return e && id > 0 && e->Status != 'x' && !IsDeletedName(e->FirstName);
}

void SetNameIndexEntry(const TBowlerRec& b) {
  const int id = b.Get(bowler::ID);
  if (id < 1 || static_cast<std::size_t>(id) >= NameIndex().Entries.size()) return;
  TNameIndexEntry& e = NameIndex().Entries[static_cast<std::size_t>(id)];
  // Every read of a bowler sets the entry again, nearly always to the names it holds.
  const auto take = [](std::string& to, std::string_view from) {
    NRX_GCC12_STRING_COPY_BEGIN;
    if (to != from) to.assign(from);
    NRX_GCC12_STRING_COPY_END;
  };
  take(e.FirstName, b.View(bowler::FirstName));
  take(e.LastName, b.View(bowler::LastName));
  take(e.MiddleInitial, b.View(bowler::MiddleInitial));
  take(e.Suffix, b.View(bowler::Suffix));
  e.Division = b.Get(bowler::Division);
  e.SexClass = b.Get(bowler::SexClass);
  e.TeamNumber = b.Get(bowler::TeamNumber);
  e.HomeTeam = b.Get(bowler::HomeTeam);
  e.Status = b.Get(bowler::Status);
  e.Spare = 0;
}

std::string BowlerNameById(int id, bool lastNameFirst) {
  const TNameIndexEntry* e = id > 0 ? NameIndexEntry(id) : nullptr;
  if (!e) return {};
  if (lastNameFirst) return LastWithSuffix(e->LastName, e->Suffix) + ", " + e->FirstName;
  return TrimText(e->FirstName + " " + e->LastName + " " + e->Suffix);
}

std::string FormatBowlerName(int side, int slot, bool lastNameFirst, bool showMiddleInitial,
                             bool nicknameInstead, bool nicknameInQuotes, bool markSeeMe) {
  using namespace bowler;
  const TBowlerRec& b = SlotBowler(side, slot);
  if (b.Get(ID) < 1) return {};
  const std::string first = b.Get(FirstName);
  const std::string nickname = b.Get(Nickname);
  const bool ownNickname = !IsBlank(nickname) && nickname != first;
  std::string given;
  if (ownNickname && nicknameInstead && !nicknameInQuotes) {
    given = TrimText(nickname);
  } else {
    given = TrimText(first);
    if (ownNickname && nicknameInQuotes) given += " \"" + TrimText(nickname) + "\"";
    const std::string initial = b.Get(MiddleInitial);
    if (showMiddleInitial && !IsBlank(initial)) given += " " + initial + ".";
  }
  const std::string last = LastWithSuffix(b.Get(LastName), b.Get(Suffix));
  std::string name = lastNameFirst ? last + ", " + given : given + " " + last;
  if (markSeeMe && b.Get(SeeMe) == 1) {
    name = "**" + name;
    NameIndex().SeeMeMarkPrinted = true;
  }
  return name;
}

std::string AlphaListLine(const TBowlerRec& b) {
  using namespace bowler;
  std::string name =
      TrimText(b.Get(LastName)) + ", " + TrimText(b.Get(FirstName)) + " " + b.Get(MiddleInitial);
  std::string line = Fit(std::move(name), kNamePartLength) + "\t" + std::to_string(b.Get(ID)) +
                     "\t" + std::to_string(b.Get(TeamNumber)) + "\t" + b.Get(Status) + "      ";
  if (line.size() > kLineLength) line.resize(kLineLength);
  return line;
}

std::string AlphaListShortLine(const TBowlerRec& b) {
  using namespace bowler;
  return b.Get(LastName) + ", " + b.Get(FirstName) + "\t" + std::to_string(b.Get(ID)) + "\t" +
         std::to_string(b.Get(TeamNumber)) + "\t" + b.Get(Status);
}

std::string AlphaListHeading(char letter) {
  return std::string(1, letter) + "\x04 " + std::string(30, '-') + "\t\t\t";
}

void UpdateAlphaListEntry(TBowlerRec& b) {
  using namespace bowler;
  const std::int16_t id = b.Get(ID);
  if (id < 1) return;
  const std::string initial = b.Get(MiddleInitial);
  b.Set(Initials, FirstLetter(b.Get(FirstName)) + (initial.empty() ? " " : FirstLetter(initial)) +
                      FirstLetter(b.Get(LastName)));

  TBowlerSearchList& list = BowlerSearchList();
  for (std::size_t i = 0; i < list.Count(); ++i) {
    const std::string& line = list.Line(i);
    const std::size_t tab = line.find('\t');
    if (tab == std::string::npos) continue;
    if (StrToShortInt(std::string_view(line).substr(tab + 1, kIdTextLength)) != id) continue;
    // A deleted bowler (a dropped vacancy among them) is no longer one to pick.
    if (IsDeletedName(b.Get(FirstName))) {
      list.Remove(i);
      return;
    }
    const bool sorted = list.Sorted();
    list.SetSorted(false);
    list.Replace(i, AlphaListLine(b));
    list.SetSorted(sorted);
    return;
  }
  if (!IsDeletedName(b.Get(FirstName))) list.Add(AlphaListShortLine(b));
}

int BuildAlphaListAsStored() {
  using namespace bowler;
  TTeamSides& sides = TeamSides();
  sides.RecomputeOnRead = false;
  TBowlerRec& b = SlotBowler(1, 1);

  // Record 0 of the file is always a cleared record with ID 0.
  ReadSlotBowler(1, 1, 0);
  if (Locked()) return -99;
  ClearBowler(b);
  b.Set(ID, std::int16_t{0});
  sides[1].UnreadableID[1] = 0;
  WriteSlotBowler(1, 1);
  if (Locked()) return -99;

  TBowlerSearchList& list = BowlerSearchList();
  list.Clear();
  list.Add(AlphaListHeading('!'));
  for (char c = 'A'; c <= 'Z'; ++c) list.Add(AlphaListHeading(c));

  bool badCharacters = false;
  // A bowler on a roster called "Deleted" (as older versions let it be typed) still
  // bowls for its team: only a deleted bowler on no roster is cleared.
  std::vector<bool> rostered;
  const bool rostersKnown = ReadRosteredIDs(rostered);
  const int counter = OpenLeague().Rules.Get(rules::NextBowlerID);
  for (int n = 1; n < counter && n <= 1000; ++n) {
    const auto id = static_cast<std::int16_t>(n);
    const int read = ReadSlotBowler(1, 1, id);
    if (Locked()) return -99;
    // A record that could not be read is left as it is stored: not repaired, not listed.
    if (read != 0 && sides[1].UnreadableID[1] == id) continue;

    bool changed = false;
    if (UpperCleanText(b.Get(FirstName)) == "DELETED" && rostersKnown &&
        !rostered[static_cast<std::size_t>(n)]) {
      ResetDeletedBowler(b);
      changed = true;
    }
    if (IsBlank((b.Get(FirstName) + b.Get(LastName)).substr(0, kNamePartLength))) {
      b.Set(FirstName, "Vacant");
      b.Set(Status, 'Q');
      b.Set(LastName, "");
      changed = true;
    }
    const bool cleaned = SanitizeBowlerTexts(b);
    if (!RefreshNameIndexEntry(1, 1)) {
      ClearBowler(b);
      b.Set(ID, id);
      changed = true;
    }
    if (cleaned) {
      ShowInfo("Invalid characters were detected in data for bowler #" + std::to_string(n) + "(" +
               b.Get(FirstName) + " " + b.Get(LastName) + ") and was replaced with question marks");
      badCharacters = true;
    }
    if (changed || cleaned) WriteSlotBowler(1, 1);
    if (!IsDeletedName(b.Get(FirstName))) list.Add(AlphaListLine(b));
    if (Locked()) return -99;
  }

  sides.RecomputeOnRead = true;
  if (badCharacters)
    ShowInfo(
        "Bad characters were probably due to converting old league files which had been used for "
        "many seasons to NRX-2003.");
  IndexBowlerSearchLetters();
  return 0;
}

}  // namespace nrx
