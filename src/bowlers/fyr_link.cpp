#include "bowlers/fyr_link.h"

#include <soci/soci.h>

#include <algorithm>
#include <exception>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "bowlers/fyr_database_internal.h"
#include "bowlers/fyr_objects.h"
#include "foundation/dates.h"
#include "foundation/file_lock_state.h"
#include "foundation/message_dialog.h"
#include "foundation/password_dialog.h"
#include "foundation/program_globals.h"
#include "foundation/text_case.h"
#include "foundation/text_numbers.h"
#include "foundation/win1252.h"
#include "league/files/bowler_file.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "league/rosters/team_sides.h"

namespace nrx {
namespace {

constexpr std::uint16_t kLinkedBit = 0x10;
// The first four of the rules' 22 link bytes hold the league's number in the database.
constexpr At<std::int32_t> kFyrLeagueNumber{rules::FyrLink.off};
// The season totals of a bowler (statistics block 12).
constexpr std::size_t kSeasonBlock = bowler::StatsBlocks.off + 12 * 95;
constexpr At<std::int32_t> kSeasonPins{kSeasonBlock + bowler_block::Pins.off};
constexpr At<std::int32_t> kSeasonGames{kSeasonBlock + bowler_block::Games.off};

constexpr int kPasswordTries = 3;
constexpr int kPasswordLength = 64;

struct TFyrLinkState {
  int State = kFyrStateDisabled;
  TFyrSettings Settings;
  std::unique_ptr<TFyrDatabase> Database;
  // Kept for reconnecting only while the session lives; never written or shown.
  std::string Password;
};

TFyrLinkState& Link() {
  static TFyrLinkState state;
  return state;
}

void ReportOpenFailure(const std::string& problem) {
  ShowDialog("The shared bowler database could not be opened.\r\n\r\n" + problem +
                 "\r\n\r\nThe league works as before; its bowlers are brought into the shared "
                 "bowler database once it can be reached again.",
             kKindWarning, kBtnOk);
}

// One connection attempt, asking for a PostgreSQL password when the server wants one.
TFyrOpenResult OpenWithPassword(TFyrLinkState& s) {
  TFyrOpenResult r = s.Database->Open(s.Settings, s.Password);
  if (r.Opened || !r.NeedsPassword) return r;
  for (int tries = 0; tries < kPasswordTries && !r.Opened && r.NeedsPassword; ++tries) {
    TPasswordRequest ask;
    ask.Prompt = "Password of " +
                 (s.Settings.User.empty() ? std::string("your user") : s.Settings.User) +
                 " for the shared bowler database on " + s.Settings.Host + ":";
    ask.Picture = tries;
    ask.MaxLength = kPasswordLength;
    const TPasswordAnswer answer = PasswordWindows().Ask(ask);
    if (answer.Result != kPasswordWindowOk) break;
    s.Password = answer.Text;
    r = s.Database->Open(s.Settings, s.Password);
  }
  if (!r.Opened) s.Password.clear();
  return r;
}

bool IsSkippedName(const TBowlerRec& b) {
  const std::string first = UpperCaseText(TrimText(b.Get(bowler::FirstName)));
  if (first == "DELETED" || first == "VACANT" || first == "VACANCY") return true;
  return first.empty() && TrimText(b.Get(bowler::LastName)).empty();
}

std::string PersonLine(const std::string& first, const std::string& last, std::int32_t birthday) {
  std::string line = TrimText(first) + " " + TrimText(last);
  line += birthday > 0 ? ", born " + FormatDateText(birthday, Program().ShortDateFormat)
                       : std::string(", birthday not known");
  return line;
}

bool AskSamePerson(const TBowlerRec& b, const TStuff& p) {
  const std::string text =
      "Is the league bowler\r\n   " +
      PersonLine(b.Get(bowler::FirstName), b.Get(bowler::LastName), b.Get(bowler::Birthday)) +
      "\r\nthe same person as\r\n   " + PersonLine(p.FirstName, p.LastName, p.Birthday) +
      "\r\nin the shared bowler database?";
  return ShowDialog(text, kKindQuestion, kBtnYes | kBtnNo) == kResultYes;
}

// A league value replaces the person's only when the league knows it.
void Take(std::string& to, const std::string& from) {
  if (!TrimText(from).empty()) to = TrimText(from);
}

// What one league bowler becomes in the database.
struct TPlan {
  TBowlerRec Bowler;
  TStuff Person;       // loaded when linked to an existing person
  bool Known = false;  // Person was loaded from the database
};

void FillPerson(TStuff& p, const TBowlerRec& b) {
  p.FirstName = TrimText(b.Get(bowler::FirstName));
  p.LastName = TrimText(b.Get(bowler::LastName));
  Take(p.MiddleInitial, b.Get(bowler::MiddleInitial));
  Take(p.Suffix, b.Get(bowler::Suffix));
  Take(p.Nickname, b.Get(bowler::Nickname));
  Take(p.Street, b.Get(bowler::Street));
  Take(p.City, b.Get(bowler::City));
  Take(p.State, b.Get(bowler::State));
  Take(p.Zip, b.Get(bowler::Zip));
  Take(p.Country, b.Get(bowler::Country));
  Take(p.Email, b.Get(bowler::Email));
  Take(p.Phone, b.Get(bowler::Phone));
  if (b.Get(bowler::Birthday) > 0) p.Birthday = b.Get(bowler::Birthday);
  if (b.Get(bowler::SexClass) != 0) p.SexClass = b.Get(bowler::SexClass);
  p.Changed = Now();
}

void FillLeagueBowler(TBowler& row, const TBowlerRec& b) {
  row.TeamNumber = b.Get(bowler::TeamNumber);
  const char status = b.Get(bowler::Status);
  row.Status = status == ' ' || status == '\0' ? std::string() : std::string(1, status);
  row.Average = b.Get(bowler::CurrentAverage);
  row.Handicap = b.Get(bowler::CurrentHandicap);
  row.Games = b.Get(kSeasonGames);
  row.Pins = b.Get(kSeasonPins);
  row.Changed = Now();
}

// Finds the person of a league bowler without a usable master ID: a single candidate
// whose name and birthday both agree is certain; any other candidate is put to the user.
std::optional<TStuff> MatchPerson(TFyrDatabase& db, const TBowlerRec& b,
                                  const std::set<std::int32_t>& taken) {
  const std::int32_t birthday = b.Get(bowler::Birthday);
  std::vector<TStuff> candidates;
  for (TStuff& p : TStuff::FindByNameKey(
           db, TStuff::NameKey(b.Get(bowler::FirstName), b.Get(bowler::LastName)))) {
    if (taken.contains(p.ID())) continue;
    if (birthday > 0 && p.Birthday > 0 && birthday != p.Birthday) continue;
    candidates.push_back(std::move(p));
  }
  if (candidates.size() == 1 && birthday > 0 && candidates[0].Birthday == birthday)
    return candidates[0];
  for (const TStuff& p : candidates)
    if (AskSamePerson(b, p)) return p;
  return std::nullopt;
}

// The league's row: the one its rules name, else a new one. `known` tells whether the
// rules' number was found, so that the master IDs of its bowlers belong to this database.
std::int32_t EnsureLeague(TFyrDatabase& db, bool& known) {
  TFyrLeague league;
  const std::int32_t number = Rules().Get(kFyrLeagueNumber);
  known = number > 0 && league.Load(db, number);
  if (!known) {
    league = TFyrLeague{};
    league.Created = Now();
    league.Folder = OpenLeague().Files.Folder.string();
  }
  league.Name = OpenLeague().Files.LeagueName.substr(0, 40);
  league.Save(db);
  return league.ID();
}

// The new master ID into the stored bowler and every copy of it in memory.
bool StoreMasterID(std::int16_t id, std::int32_t master) {
  TBowlerRec stored;
  if (read_any_bowler(id, stored) != 0) return false;
  stored.Set(bowler::FyrBowlerNumber, master);
  if (WriteAnyBowler(id, stored) != 0) return false;
  TTeamSides& sides = TeamSides();
  for (int side = 1; side <= 2; ++side)
    for (TBowlerRec& slot : sides[side].Slots)
      if (slot.Get(bowler::ID) == id) slot.Set(bowler::FyrBowlerNumber, master);
  if (sides.ReleaseWork.Get(bowler::ID) == id)
    sides.ReleaseWork.Set(bowler::FyrBowlerNumber, master);
  return true;
}

void LoseSession(const std::string& problem) {
  TFyrLinkState& s = Link();
  if (s.Database && !s.Database->Ping()) {
    s.Database->Close();
    s.State = kFyrStateOpenFailed;
  }
  ShowDialog("The league's bowlers could not be written into the shared bowler database.\r\n\r\n" +
                 problem +
                 "\r\n\r\nNothing of the league is lost; its bowlers are written the next time.",
             kKindWarning, kBtnOk);
}

}  // namespace

int FyrState() {
  return Link().State;
}
const TFyrSettings& FyrSettings() {
  return Link().Settings;
}

TFyrDatabase* FyrDatabase() {
  TFyrLinkState& s = Link();
  return s.State == kFyrStateConnected ? s.Database.get() : nullptr;
}

int StartFyrbase() {
  return ConnectFyrbase(ReadFyrSettings(FyrSettingsFile()));
}

int ConnectFyrbase(const TFyrSettings& settings) {
  DisconnectFyrbase();
  TFyrLinkState& s = Link();
  s.Settings = settings;
  if (!settings.Enabled) return s.State;
  s.Database = std::make_unique<TFyrDatabase>();
  const TFyrOpenResult r = OpenWithPassword(s);
  if (!r.Opened) {
    s.State = kFyrStateOpenFailed;
    ReportOpenFailure(r.Problem);
    return s.State;
  }
  s.State = kFyrStateConnected;
  return s.State;
}

void DisconnectFyrbase() {
  TFyrLinkState& s = Link();
  if (s.Database) s.Database->Close();
  s.Database.reset();
  s.Password.clear();
  s.State = kFyrStateDisabled;
}

int FyrKeepAlive() {
  TFyrLinkState& s = Link();
  if (s.State != kFyrStateConnected || s.Database->Ping()) return s.State;
  const TFyrOpenResult r = OpenWithPassword(s);
  if (r.Opened) return s.State;
  s.State = kFyrStateOpenFailed;
  ReportOpenFailure(r.Problem);
  return s.State;
}

bool IsLeagueLinkedToFyr() {
  return (Rules().Get(rules::LeagueFlags6) & kLinkedBit) != 0;
}

std::int32_t FyrLeagueNumber() {
  return Rules().Get(kFyrLeagueNumber);
}

int LinkLeagueToFyr() {
  if (FyrState() != kFyrStateConnected) {
    ShowDialog(
        "The shared bowler database is not connected, so the league cannot be linked to it now.",
        kKindInformation, kBtnOk);
    return -1;
  }
  TLeagueRules& r = Rules();
  const std::uint16_t flags = r.Get(rules::LeagueFlags6);
  r.Set(rules::LeagueFlags6, static_cast<std::uint16_t>(flags | kLinkedBit));
  if (SyncLeagueBowlersToFyr() != 0) {
    r.Set(rules::LeagueFlags6, flags);
    return -1;
  }
  r.Set(rules::FyrSyncPending, std::uint8_t{0});
  WriteLeagueRules();
  return 0;
}

void UnlinkLeagueFromFyr() {
  TLeagueRules& r = Rules();
  r.Set(rules::LeagueFlags6, static_cast<std::uint16_t>(r.Get(rules::LeagueFlags6) & ~kLinkedBit));
  WriteLeagueRules();
}

int SyncLeagueBowlersToFyr() {
  TFyrDatabase* db = FyrDatabase();
  if (db == nullptr) return -1;

  std::vector<TPlan> plans;
  const std::int16_t next = Rules().Get(rules::NextBowlerID);
  for (std::int16_t id = 1; id < next && id <= kBowlerIdLimit; ++id) {
    TPlan p;
    if (read_any_bowler(id, p.Bowler) != 0) {
      if (FileLockState().LeagueLocked) return -1;
      continue;
    }
    if (!IsSkippedName(p.Bowler)) plans.push_back(std::move(p));
  }

  std::int32_t leagueID = 0;
  std::vector<std::pair<std::int16_t, std::int32_t>> newMasters;
  try {
    soci::transaction tr(FyrSession(*db));
    bool known = false;
    leagueID = EnsureLeague(*db, known);

    // Persons this league's bowlers already are; no person is two bowlers of one league.
    std::set<std::int32_t> taken;
    std::vector<TBowler::TLink> links = TBowler::LinksOfLeague(*db, leagueID);
    auto personOf = [&](std::int16_t leagueBowler) {
      for (const TBowler::TLink& l : links)
        if (l.LeagueBowlerID == leagueBowler) return l.PersonID;
      return std::int32_t{0};
    };
    for (TPlan& p : plans) {
      const std::int32_t master = p.Bowler.Get(bowler::FyrBowlerNumber);
      if (known && master > 0 && p.Person.Load(*db, master)) {
        p.Known = true;
        taken.insert(master);
      }
    }
    for (const TBowler::TLink& l : links) taken.insert(l.PersonID);

    for (TPlan& p : plans) {
      if (!p.Known) {
        const std::int16_t id = p.Bowler.Get(bowler::ID);
        std::set<std::int32_t> others = taken;
        others.erase(personOf(id));
        if (std::optional<TStuff> match = MatchPerson(*db, p.Bowler, others)) {
          p.Person = std::move(*match);
          p.Known = true;
        }
      }
      FillPerson(p.Person, p.Bowler);
      if (!p.Person.Save(*db)) continue;
      taken.insert(p.Person.ID());

      const std::int16_t id = p.Bowler.Get(bowler::ID);
      TBowler row;
      if (const std::int32_t rowID = TBowler::Find(*db, leagueID, id); rowID != 0)
        row.Load(*db, rowID);
      row.PersonID = p.Person.ID();
      row.LeagueID = leagueID;
      row.LeagueBowlerID = id;
      FillLeagueBowler(row, p.Bowler);
      row.Save(*db);
      if (p.Bowler.Get(bowler::FyrBowlerNumber) != p.Person.ID())
        newMasters.emplace_back(id, p.Person.ID());
    }
    tr.commit();
  } catch (const std::exception& e) {
    LoseSession(Utf8ToWin1252(e.what()));
    return -1;
  }

  Rules().Set(kFyrLeagueNumber, leagueID);
  for (const auto& [id, master] : newMasters)
    if (!StoreMasterID(id, master) && FileLockState().LeagueLocked) break;
  return 0;
}

void TFyrSyncEvents::SyncBowlerDatabase(TBowlerSyncPoint point) {
  if (!IsLeagueLinkedToFyr() || FyrState() != kFyrStateConnected) return;
  if (point == TBowlerSyncPoint::LeagueClosing && Rules().Get(rules::FyrSyncPending) == 0) return;
  // A failed sync leaves the mark, so that the next open or close tries again.
  if (SyncLeagueBowlersToFyr() == 0) Rules().Set(rules::FyrSyncPending, std::uint8_t{0});
}

}  // namespace nrx
