#include "sanctions/sanction_book.h"

#include <algorithm>
#include <array>

#include "compute/league_work.h"
#include "compute/pair_work.h"
#include "foundation/text_numbers.h"
#include "league/files/bowler_file.h"
#include "league/files/league_change.h"
#include "league/files/team_file.h"
#include "league/lifecycle/open_league.h"
#include "league/records/owner_record.h"
#include "league/records/rules_record.h"
#include "league/records/team_record.h"
#include "league/records/treasury_header.h"
#include "league/rosters/bowler_search_list.h"
#include "league/rosters/name_index.h"
#include "sanctions/sanction_chain.h"
#include "sanctions/sanction_totals.h"
#include "sanctions/sanction_work.h"
#include "treasury/sanction_file.h"
#include "treasury/treasury_files.h"

namespace nrx {

namespace {

constexpr int kWorkSide = 1;
constexpr int kWorkSlot = 0;

std::size_t U(int i) {
  return static_cast<std::size_t>(i);
}

int ListCount() {
  return static_cast<int>(BowlerSearchList().Count());
}

int LastPosition(int tab) {
  return IsSancBowlerTab(tab) ? SancTabCount(tab) + 1 : kSancAddresses;
}

void NoteShown() {
  TSancBookState& s = SancBook();
  s.LoadedTab = s.Tab;
  s.LoadedPosition = s.Position;
  s.Backward = false;
}

std::string Suffix(const TNameIndexEntry& e) {
  std::string text;
  if (e.TeamNumber > 0) text = std::to_string(e.TeamNumber) + " ";
  switch (e.Status) {
    case 'P':
    case 'S':
    case 'T':
      return text + "sub ";
    case 'Q':
      return text + "quit ";
    case 'X':
      return text + "xxxxxx";
    case 'L':
      return text + " L:" + std::to_string(e.HomeTeam);
    default:
      return text;
  }
}

// The rows of a letter tab with the position each shows.
struct TRow {
  int Position;
  std::string Text;
};
std::vector<TRow> LetterRows(int tab) {
  std::vector<TRow> rows;
  const int first = SancTabFirst(tab);
  for (int p = 1; p <= SancTabCount(tab); ++p) {
    const std::int32_t id = AlphaEntryBowlerId(first + p);
    const TNameIndexEntry* e = id > 0 ? NameIndexEntry(id) : nullptr;
    if (!e) continue;
    const std::string name = TrimText(e->LastName + " " + e->Suffix) + ", " + e->FirstName;
    rows.push_back({p, std::to_string(id) + "\t" + name + "\t" + Suffix(*e) + "\t"});
  }
  return rows;
}

// The letter tab and position of Bowler Search line `line`; false when none lists it.
bool PlaceOfLine(int line, int& tab, int& position) {
  for (int t = kSancFirstBowlerTab; t <= kSancLastTab; ++t) {
    const int first = SancTabFirst(t);
    if (line > first && line <= first + SancTabCount(t)) {
      tab = t;
      position = line - first;
      return true;
    }
  }
  return false;
}

int LineOfId(std::int16_t id) {
  for (int i = 0; i < ListCount(); ++i)
    if (AlphaEntryBowlerId(i) == id) return i;
  return -1;
}

void ResetWork() {
  TSancWork& w = SancWork();
  w.Assoc = kNoAssociation;
  w.Switches = {};
  w.BowlerChanged = false;
  w.LinesChanged = false;
}

// The bowler of the work record read with its lines (no commit).
void ReadWorkBowler(std::int16_t id) {
  ReadBowler(kWorkSide, kWorkSlot, id);
  ResetWork();
  SancWork().LinesLoadedId = id;
  LoadWorkSanctionLines();
  const int team = SancWorkBowler().Get(bowler::TeamNumber);
  if (SancRosterTeam() == 0 && team > 0) ReadTeamByNumber(team);
}

void ClearWorkBowler() {
  ClearBowler(SancWorkBowler());
  ClearSanctionLines();
  ResetWork();
}

// The first name that marks a deleted bowler is never stored by typing: the stored one
// (none for a new bowler) comes back.
void KeepReservedFirstName(TBowlerRec& b) {
  if (!RefuseReservedFirstName(b.Get(bowler::FirstName))) return;
  TBowlerRec stored;
  const std::int16_t id = b.Get(bowler::ID);
  const bool known =
      id > 0 && read_any_bowler(id, stored) == 0 && !IsDeletedName(stored.Get(bowler::FirstName));
  b.Set(bowler::FirstName, known ? stored.Get(bowler::FirstName) : std::string());
}

void AddPendingIntoScreen() {
  TSancWork& w = SancWork();
  for (std::size_t k = 0; k < w.Screen.size(); ++k) AddSanctionTotals(w.Screen[k], w.Pending[k]);
  for (int a = 1; a <= 4; ++a) {
    const std::int64_t s = std::int64_t{w.ScreenSport[U(a)]} + w.PendingSport[U(a)];
    const std::int64_t t = std::int64_t{w.ScreenSport[0]} + w.PendingSport[U(a)];
    if (s < INT32_MIN || s > INT32_MAX || t < INT32_MIN || t > INT32_MAX) continue;
    w.ScreenSport[U(a)] = static_cast<std::int32_t>(s);
    w.ScreenSport[0] = static_cast<std::int32_t>(t);
  }
}

int CommitAddress() {
  TSancBookState& s = SancBook();
  if (!s.AddressChanged) return 0;
  int rc = 0;
  {
    TLeagueChange change;
    rc = change.Finish(WriteLeagueRules() == 0 ? 0 : -1);
  }
  if (rc != 0) return rc;
  s.AddressChanged = false;
  if (s.OwnerChanged) {
    // The owner record lives in the program folder, outside the league's change.
    if (SaveOwnerRecord() != 0) return -1;
    s.OwnerChanged = false;
  }
  return 0;
}

int CommitBowler() {
  TSancWork& w = SancWork();
  TBowlerRec& b = SancWorkBowler();
  const std::int16_t id = b.Get(bowler::ID);
  if (!w.LinesChanged && !w.BowlerChanged) {
    ClearPendingSanctionTotals();
    return 0;
  }
  const TSanctionLines lines = w.Lines;
  const std::int32_t count = TreasuryFiles().SanctionCount;
  const bool named = IsNonBlank(b.Get(bowler::FirstName)) || IsNonBlank(b.Get(bowler::LastName));
  const bool newBowler = id == -1 && named;
  int rc = 0;
  {
    TLeagueChange change;
    if (w.LinesChanged && id > 0) {
      // A table of only deleted lines leaves no chain: the head says so too.
      const std::int32_t head = RechainSanctionRecords(w.Lines, kSanctionLineSlots - 1);
      // The file's line count goes with its lines: left for the close, a program killed
      // before it would number new lines over these.
      FlushSanctionFile();
      if (head != b.Get(bowler::SanctionChainHead)) {
        b.Set(bowler::SanctionChainHead, head);
        w.BowlerChanged = true;
      }
      StoreSanctionSummary();
    }
    if (w.BowlerChanged) {
      KeepReservedFirstName(b);
      if (id > 0)
        rc = SaveBowler(kWorkSide, kWorkSlot);
      else if (newBowler)
        rc = SaveBowler(kWorkSide, kWorkSlot) == 0 && WriteLeagueRules() == 0 ? 0 : -1;
      else if (named)
        rc = WriteLeagueRules() == 0 ? 0 : -1;
    }
    rc = change.Finish(rc);
  }
  if (rc != 0) {
    // Nothing was kept: the lines and the line count go back to what the files hold.
    w.Lines = lines;
    TreasuryFiles().SanctionCount = count;
    return rc;
  }
  AddPendingIntoScreen();
  ClearPendingSanctionTotals();
  w.LinesChanged = false;
  w.BowlerChanged = false;
  if (newBowler) {
    // The new name takes its place in the list, and the position follows it.
    TBowlerSearchList& list = BowlerSearchList();
    list.SetSorted(true);
    BuildAlphaList();
    list.SetSorted(false);
    TSancBookState& s = SancBook();
    int tab = 0, position = 0;
    if (PlaceOfLine(LineOfId(b.Get(bowler::ID)), tab, position) && tab == s.LoadedTab) {
      s.Position = position;
      s.LoadedPosition = position;
    }
  }
  return 0;
}

void LoadCurrent() {
  const TSancBookState& s = SancBook();
  if (IsSancBowlerTab(s.Tab)) LoadSancBowler(SancTabFirst(s.Tab) + s.Position);
}

}  // namespace

TSancBookState& SancBook() {
  static TSancBookState state;
  return state;
}

bool IsSancBowlerTab(int tab) {
  return tab >= kSancFirstBowlerTab && tab <= kSancLastTab;
}

std::string SancTabCaption(int tab) {
  if (tab == kSancAddressTab) return "Owner, Center, Bank, Associations";
  if (tab == kSancFirstBowlerTab) return "No Last Name";
  if (IsSancBowlerTab(tab)) return std::string(1, static_cast<char>('A' + tab - kSancLetterA));
  return "";
}

int SancTabFirst(int tab) {
  return IsSancBowlerTab(tab) ? BowlerSearchList().GroupFirst[U(tab - 1)] : 0;
}

int SancTabCount(int tab) {
  return IsSancBowlerTab(tab) ? std::max(0, BowlerSearchList().GroupCount[U(tab - 1)]) : 0;
}

std::string SancAddressCaption(int position) {
  static const char* const kCaptions[kSancAddresses] = {
      "This Belongs to...",      "Bowling Center",
      "This League's Bank",      "ABC National Office",
      "ABC State Association",   "ABC Local Association",
      "WIBC National Office",    "WIBC State Association",
      "WIBC Local Association",  "YABA National Office",
      "YABA State Association",  "YABA Local Association",
      "Other Assoc/Tourn. Dir.", "Orv Software"};
  return position >= 1 && position <= kSancAddresses ? kCaptions[position - 1] : "";
}

TAddressEntry& MakerContactEntry() {
  static TAddressEntry entry = [] {
    TAddressEntry e;
    e.Clear();
    e.Set(address_entry::Company, "Orv Software");
    return e;
  }();
  return entry;
}

std::vector<std::string> SancNameListRows(int tab) {
  std::vector<std::string> rows;
  if (tab == kSancAddressTab) {
    for (int p = 1; p <= kSancAddresses; ++p) rows.push_back(SancAddressCaption(p) + "\t");
  } else if (IsSancBowlerTab(tab)) {
    for (TRow& r : LetterRows(tab)) rows.push_back(std::move(r.Text));
  }
  return rows;
}

std::int32_t AlphaEntryBowlerId(int line) {
  return line >= 0 && line < ListCount() ? std::max(0, ParseAlphaListEntry(line)) : 0;
}

std::string SancNameLine(const TBowlerRec& b) {
  const std::string first = b.Get(bowler::FirstName);
  const std::string last = b.Get(bowler::LastName);
  const std::string vintage = b.Get(bowler::Suffix);
  const std::string nick = TrimText(b.Get(bowler::Nickname));
  std::string line;
  std::size_t cap = 38;
  if ((Rules().Get(rules::LeagueFlags3) & 0x0100) != 0) {  // nicknames shown (offset 849 bit 0)
    if (!nick.empty()) {
      line = first + " \"" + nick + "\" " + last;
      cap = 49;
    } else {
      line = first + " " + last + " " + vintage;
      cap = 35;
    }
  } else if (!IsNonBlank(b.Get(bowler::MiddleInitial))) {
    line = first + " " + last + " " + vintage;
  } else {
    line = first + " " + b.Get(bowler::MiddleInitial) + ". " + last + " " + vintage;
  }
  if (line.size() > cap) line.resize(cap);
  return line;
}

int CommitSancBowler() {
  const TSancBookState& s = SancBook();
  if (s.LoadedPosition <= 0) return 0;
  if (IsSancBowlerTab(s.LoadedTab)) return CommitBowler();
  return CommitAddress();
}

bool LoadSancBowler(int line) {
  CommitSancBowler();
  const std::int32_t id = AlphaEntryBowlerId(line);
  if (id <= 0) {
    ClearWorkBowler();
    return false;
  }
  ReadWorkBowler(static_cast<std::int16_t>(id));
  return true;
}

void LoadSancBowlerById(std::int16_t id) {
  if (id <= 0) return;
  ReadWorkBowler(id);
  TSancBookState& s = SancBook();
  // On the address tab the bowler is shown at its own letter, so that its edits are
  // stored into the bowler and not into the address.
  int tab = 0, position = 0;
  const bool listed = PlaceOfLine(LineOfId(id), tab, position);
  if (listed && (s.Tab == kSancAddressTab || s.Tab == tab)) {
    s.Tab = tab;
    s.Position = position;
  }
  if (s.Tab == kSancAddressTab) s.Tab = kSancFirstBowlerTab;  // never stored as an address
  NoteShown();
}

void OpenSancBook(int tag) {
  TSancBookState& s = SancBook();
  s = TSancBookState{};
  ResetWork();
  if (tag > 0) {
    s.Tab = std::clamp(tag / 100000, 0, kSancLastTab);
    s.Position = std::clamp(tag % 100000, 1, LastPosition(s.Tab));
  } else {
    s.Tab = kSancLetterA;
    s.Position = 1;
  }
  if (IsSancBowlerTab(s.Tab)) LoadSancBowler(SancTabFirst(s.Tab) + s.Position);
  NoteShown();
}

void ChangeSancTab(int tab) {
  TSancBookState& s = SancBook();
  if (tab < 0 || tab > kSancLastTab) return;
  CommitSancBowler();
  s.Tab = tab;
  s.Position = s.Backward ? LastPosition(tab) : 1;
  LoadCurrent();
  NoteShown();
}

void NextSancEntry() {
  TSancBookState& s = SancBook();
  CommitSancBowler();
  s.Backward = false;
  if (!IsSancBowlerTab(s.Tab)) {
    if (s.Position >= kSancAddresses) return ChangeSancTab(kSancFirstBowlerTab);
    ++s.Position;
  } else {
    const int count = SancTabCount(s.Tab);
    if (count < s.Position && s.Tab < kSancLastTab) return ChangeSancTab(s.Tab + 1);
    if (count >= s.Position) ++s.Position;
    LoadCurrent();
  }
  NoteShown();
}

void PrevSancEntry() {
  TSancBookState& s = SancBook();
  CommitSancBowler();
  s.Backward = true;
  if (s.Position >= 2) {
    --s.Position;
    LoadCurrent();
    NoteShown();
  } else if (IsSancBowlerTab(s.Tab)) {
    ChangeSancTab(s.Tab - 1);
  } else {
    NoteShown();
  }
}

void PickSancRow(int row) {
  TSancBookState& s = SancBook();
  if (!IsSancBowlerTab(s.Tab)) {
    CommitSancBowler();
    s.Position = std::clamp(row + 1, 1, kSancAddresses);
    NoteShown();
    return;
  }
  // The rows move when a typed new bowler is listed: the row picked is found again.
  std::vector<TRow> rows = LetterRows(s.Tab);
  const std::string picked =
      row >= 0 && row < static_cast<int>(rows.size()) ? rows[U(row)].Text : std::string();
  CommitSancBowler();
  rows = LetterRows(s.Tab);
  const auto at =
      std::find_if(rows.begin(), rows.end(), [&](const TRow& r) { return r.Text == picked; });
  if (picked.empty() || at == rows.end()) return;
  s.Position = at->Position;
  LoadCurrent();
  NoteShown();
}

void ResortSancBowlers() {
  TSancBookState& s = SancBook();
  CommitSancBowler();
  TBowlerSearchList& list = BowlerSearchList();
  list.SetSorted(true);
  BuildAlphaList();
  list.SetSorted(false);
  s.Position = 1;
  LoadCurrent();
  NoteShown();
}

int FindSancBowlerId(std::string_view text) {
  TSancBookState& s = SancBook();
  const int id = StrToShortInt(TrimText(text));
  s.JumpTarget = id > 0 ? std::max(0, LineOfId(static_cast<std::int16_t>(id))) : 0;
  return s.JumpTarget;
}

bool ShowSancJumpTarget() {
  TSancBookState& s = SancBook();
  CommitSancBowler();
  if (s.JumpTarget <= 0) return false;
  const std::int32_t id = AlphaEntryBowlerId(s.JumpTarget);
  if (id <= 0) return false;
  LoadSancBowlerById(static_cast<std::int16_t>(id));
  return true;
}

void UndoSancBowler() {
  TSancBookState& s = SancBook();
  TSancWork& w = SancWork();
  ClearPendingSanctionTotals();
  w.LinesChanged = false;
  w.BowlerChanged = false;
  if (!IsSancBowlerTab(s.Tab)) return;  // addresses are edited in place and still saved
  const std::int16_t id = SancWorkBowler().Get(bowler::ID);
  if (id > 0)
    ReadWorkBowler(id);
  else
    LoadCurrent();
}

int SancRosterTeam() {
  return std::max(0, static_cast<int>(CurrentTeam().Team.Get(team::TeamNumber)));
}

std::vector<TSancRosterRow> SancRosterRows() {
  std::vector<TSancRosterRow> rows;
  if (SancRosterTeam() == 0) return rows;
  const TTeamRec& t = CurrentTeam().Team;
  for (int k = 1; k <= kRosterSlots; ++k) {
    const std::int16_t id = t.Get(team::RosterID[k]);
    if (id <= 0) continue;
    const TNameIndexEntry* e = NameIndexEntry(id);
    const bool sub = e && (e->Status == 'P' || e->Status == 'S' || e->Status == 'T');
    rows.push_back({k, id,
                    std::to_string(id) + "\t" + BowlerNameById(id, false) + "\t" +
                        (sub ? "sub" : " ") + "\t"});
  }
  return rows;
}

void ShowSancRosterTeam(int teamNumber) {
  const int teams = Rules().Get(rules::NumTeams);
  if (teamNumber < 1 || teamNumber > std::min(teams, kHighestTeamNumber)) return;
  ReadTeamByNumber(teamNumber);
}

void SelectSancRosterSlot(int slot) {
  CommitSancBowler();
  if (slot < 1 || slot > kRosterSlots || SancRosterTeam() == 0) return;
  LoadSancBowlerById(CurrentTeam().Team.Get(team::RosterID[slot]));
}

int CloseSancBook() {
  TSancWork& w = SancWork();
  int rc = CommitSancBowler();
  TTreasuryHeader& h = Treasury().Header;
  const TTreasuryHeader saved = h;
  int posted = 0;
  {
    TLeagueChange change;
    posted = PostSanctionFeesToJournal(w.Screen, w.ScreenSport[0], Rules().Get(rules::CurrentWeek));
    for (std::size_t k = 0; k < w.Screen.size() && posted >= 0; ++k) {
      TSanctionTotals entry;
      const auto from =
          h.bytes.begin() +
          static_cast<std::ptrdiff_t>(treasury::SanctionEntries.off + kSanctionEntrySize * k);
      std::copy_n(from, kSanctionEntrySize, entry.bytes.begin());
      if (!AddSanctionTotals(entry, w.Screen[k])) continue;
      std::copy_n(entry.bytes.begin(), kSanctionEntrySize, from);
    }
    if (posted >= 0 && WriteTreasuryHeader(OpenLeague().Files.Stem) != 0) posted = -1;
    FlushSanctionFile();
    posted = change.Finish(posted);
  }
  if (posted < 0) {
    h = saved;
    rc = -1;
  }
  for (TSanctionTotals& t : w.Screen) ClearSanctionEntry(t.bytes);
  w.ScreenSport.fill(0);
  SancBook().LoadedTab = -1;
  SancBook().LoadedPosition = -1;
  return rc;
}

int SancBookResult(bool ok) {
  return ok && IsSancBowlerTab(SancBook().Tab) ? SancWorkBowler().Get(bowler::ID) : 0;
}

}  // namespace nrx
