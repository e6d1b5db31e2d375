#include "league/records/treasury_header.h"

#include <algorithm>
#include <cstring>
#include <system_error>
#include <vector>

#include "foundation/damaged_file.h"
#include "foundation/dates.h"
#include "foundation/message_dialog.h"
#include "foundation/program_globals.h"
#include "foundation/record_file.h"
#include "foundation/replace_file.h"
#include "league/lifecycle/league_events.h"
#include "league/lifecycle/open_league.h"

namespace nrx {

namespace {

constexpr const char* kFundNames[] = {"",
                                      "Lineage",
                                      "Secretary Fee",
                                      "Prize Fund",
                                      "Trophy Fund",
                                      "Treasurer Fee",
                                      "Service Fee",
                                      "Banquet Fund",
                                      "User Fee #1",
                                      "User Fee #2",
                                      "User Fee #3",
                                      "User Fee #4",
                                      "General Funds"};
constexpr int kFundCount = 13;
constexpr std::size_t kRowBytes = 100;

void PutLittle(std::uint8_t* p, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}
std::uint32_t GetLittle(const std::uint8_t* p) {
  std::uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(p[i]) << (8 * i);
  return v;
}
void PutQ(TTreasuryHeader& r, std::size_t slot, std::int32_t v) {
  PutLittle(r.data() + treasury::FineHeadsOff + 4 * slot, static_cast<std::uint32_t>(v));
}
std::int32_t GetQ(const TTreasuryHeader& r, std::size_t slot) {
  return static_cast<std::int32_t>(GetLittle(r.data() + treasury::FineHeadsOff + 4 * slot));
}
std::uint8_t* Row(TTreasuryHeader& r, std::size_t i) {
  return r.data() + treasury::BowlersChargedOff + kRowBytes * i;
}
const std::uint8_t* Row(const TTreasuryHeader& r, std::size_t i) {
  return r.data() + treasury::BowlersChargedOff + kRowBytes * i;
}

// Record 0 holds team 200 and teams 1..99 of each week row and of the fine heads,
// record 1 teams 100..199.
void PackTables(const TTreasuryState& t, TTreasuryHeader& rec0, TTreasuryHeader& rec1) {
  for (std::size_t i = 0; i < t.BowlersCharged.size(); ++i) {
    Row(rec0, i)[0] = t.BowlersCharged[i][199];
    std::memcpy(Row(rec0, i) + 1, t.BowlersCharged[i].data(), 99);
    std::memcpy(Row(rec1, i), t.BowlersCharged[i].data() + 99, 100);
  }
  PutQ(rec0, 0, t.TeamFineHeads[199]);
  for (std::size_t i = 0; i < 99; ++i) PutQ(rec0, 1 + i, t.TeamFineHeads[i]);
  for (std::size_t i = 0; i < 100; ++i) PutQ(rec1, i, t.TeamFineHeads[99 + i]);
}

void UnpackTables(const TTreasuryHeader& rec0, const TTreasuryHeader& rec1, TTreasuryState& t) {
  for (std::size_t i = 0; i < t.BowlersCharged.size(); ++i) {
    t.BowlersCharged[i][199] = Row(rec0, i)[0];
    std::memcpy(t.BowlersCharged[i].data(), Row(rec0, i) + 1, 99);
    std::memcpy(t.BowlersCharged[i].data() + 99, Row(rec1, i), 100);
  }
  t.TeamFineHeads[199] = GetQ(rec0, 0);
  for (std::size_t i = 0; i < 99; ++i) t.TeamFineHeads[i] = GetQ(rec0, 1 + i);
  for (std::size_t i = 0; i < 100; ++i) t.TeamFineHeads[99 + i] = GetQ(rec1, i);
}

std::filesystem::path HeaderPath(const std::filesystem::path& leaguePath) {
  std::filesystem::path p = leaguePath;
  p += ".thr";
  return p;
}

double LeagueStart() {
  return OpenLeague().Rules.Get(rules::LeagueStartStamp);
}

std::string StampText(double stamp) {
  return FormatDateTime(Program().ShortDateFormat + " tt", stamp);
}

bool ReadTreasurerHeader(const std::filesystem::path& leaguePath);

}  // namespace

TTreasuryState& Treasury() {
  static TTreasuryState state;
  return state;
}

std::string FundName(int n) {
  return n >= 0 && n < kFundCount ? kFundNames[n] : "";
}

void InitFeeSlot(std::span<std::uint8_t> slot, int n, const std::string& prefix) {
  std::fill(slot.begin(), slot.end(), std::uint8_t{0});
  const std::string name = (prefix + " Fee #" + std::to_string(n)).substr(0, 12);
  slot[4] = static_cast<std::uint8_t>(name.size());
  std::memcpy(slot.data() + 5, name.data(), name.size());
  slot[18] = 1;
}

void ClearTreasuryEntry(std::span<std::uint8_t> entry) {
  std::fill(entry.begin(), entry.end(), std::uint8_t{0xFF});
  entry[13] = 1;  // the rest of the "none" entry is all ones: -1 and 255
}

void ClearSanctionEntry(std::span<std::uint8_t> entry) {
  std::fill(entry.begin(), entry.end(), std::uint8_t{0});
}

void ClearTreasuryHeader(TTreasuryHeader& header, bool clearTables) {
  header.Clear();
  for (int k = 0; k < 3; ++k) {
    InitFeeSlot(header.Mutable(treasury::TeamFeeSlot(k)), k + 1, "Team");
    InitFeeSlot(header.Mutable(treasury::BowlerFeeSlot(k)), k + 1, "Blr");
  }
  for (int f = 0; f < kFundCount; ++f)
    header.Set(treasury::FundNames[static_cast<std::size_t>(f)], FundName(f));
  header.Set(treasury::LeagueStartStamp, LeagueStart());
  if (clearTables) {
    TTreasuryState& t = Treasury();
    for (auto& row : t.BowlersCharged) row.fill(0);
    t.TeamFineHeads.fill(0);
    t.TeamTable.fill(0);
  }
  ClearTreasuryEntry(header.Mutable(treasury::TeamPointMoney));
  ClearTreasuryEntry(header.Mutable(treasury::MatchPointMoney));
}

bool LoadTreasurerHeader(const std::filesystem::path& leaguePath) {
  FinancePort().CloseFinanceFiles();
  if (!ReadTreasurerHeader(leaguePath)) return false;
  FinancePort().TreasurerHeaderLoaded(leaguePath);
  return true;
}

namespace {

// The money files whose records the header counts or dates.
constexpr const char* kMoneyFiles[] = {".py1", ".py2", ".py3", ".py4", ".py5"};

bool ReadTreasurerHeader(const std::filesystem::path& leaguePath) {
  const std::filesystem::path path = HeaderPath(leaguePath);
  TTreasuryState& t = Treasury();
  for (auto& row : t.BowlersCharged) row.fill(0);
  t.TeamFineHeads.fill(0);
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) {
    if (ec) return false;
    // A new header would count none of the payments already stored, and the next one
    // would be written over them.
    for (const char* extension : kMoneyFiles) {
      std::filesystem::path money = leaguePath;
      money += extension;
      if (std::filesystem::exists(money, ec) || ec) {
        ShowInfo("The treasurer file\r\n" + path.string() +
                 "\r\nis missing, but the league's money files are there:\r\n" + money.string() +
                 "\r\nWithout it their payments cannot be read. The files have been left as "
                 "they are and not opened.");
        return false;
      }
    }
    ClearTreasuryHeader(t.Header, true);
    return WriteTreasuryHeader(leaguePath) == 0;
  }
  TRecordFile file;
  RecFileInit(file, sizeof(TTreasuryHeader), path);
  if (RecFileOpen(file) != 0) return false;
  std::vector<TTreasuryHeader> recs(2);
  const int status = RecFileRead(file, recs.data(), 0, 2);
  RecFileClose(file);
  if (status != 0) {
    ReportDamagedFile(path);
    return false;
  }
  t.Header = recs[0];
  UnpackTables(recs[0], recs[1], t);
  return true;
}

}  // namespace

int WriteTreasuryHeader(const std::filesystem::path& leaguePath) {
  TTreasuryState& t = Treasury();
  if (!(t.Header.Get(treasury::LeagueStartStamp) > 0))
    t.Header.Set(treasury::LeagueStartStamp, LeagueStart());
  std::vector<TTreasuryHeader> recs(2, t.Header);
  PackTables(t, recs[0], recs[1]);
  TRecordFile file;
  RecFileInit(file, sizeof(TTreasuryHeader), HeaderPath(leaguePath));
  // A new header is made whole beside the league and renamed into place: one cut short
  // by a kill or a full disk would lock the treasury out for good.
  std::error_code ec;
  if (!std::filesystem::exists(file.Path, ec) && !ec)
    return ReplaceRecordFile(file, recs.data(), 2);
  if (OpenOrCreateMissing(file) != 0) return -1;
  int status = RecFileWrite(file, recs.data(), 0, 2);
  if (RecFileClose(file) != 0) status = -1;
  return status;
}

bool CheckTreasuryFiles(const std::filesystem::path& leaguePath, bool newStart) {
  // The header is judged before the treasury looks at the files beside it: the fee
  // codes of this start would otherwise be moved away as stale against a wrong header.
  FinancePort().CloseFinanceFiles();
  if (!ReadTreasurerHeader(leaguePath)) return false;
  TTreasuryState& t = Treasury();
  const TLeagueRules& r = OpenLeague().Rules;
  if (newStart) {
    t.Header.Set(treasury::LeagueStartStamp, LeagueStart());
    WriteTreasuryHeader(leaguePath);
  }
  const double stamp = t.Header.Get(treasury::LeagueStartStamp);
  if (!(stamp > 0) || DayNumberOf(stamp) <= 0) {  // not a number, or no calendar's day
    ShowDialog("The treasurer file\r\n" + HeaderPath(leaguePath).string() +
                   "\r\nholds no league start date, so it cannot be told which start of the "
                   "league its money belongs to.\r\n" +
                   "This will damage your financial information! Files not opened!",
               kKindOops, kBtnOk);
    return false;
  }
  if (stamp != LeagueStart()) {
    ShowDialog("The Treasury files found were created with League started on " + StampText(stamp) +
                   "\r\n" + "Where this league was created on " + StampText(LeagueStart()) +
                   "\r\n" + "This will damage your financial information! Files not opened!",
               kKindOops, kBtnOk);
    return false;
  }
  FinancePort().TreasurerHeaderLoaded(leaguePath);
  auto raise = [&](At<std::uint8_t> field, int value) {
    if (t.Header.Get(field) < value) t.Header.Set(field, static_cast<std::uint8_t>(value));
  };
  raise(treasury::HighestNumTeams, r.Get(rules::NumTeams));
  raise(treasury::HighestNumWeeks, r.Get(rules::NumWeeks));
  raise(treasury::HighestBowlersPerTeam, r.Get(rules::BowlersPerTeam));
  t.Header.Set(treasury::SanctionMoneyTracking, r.Get(rules::SanctionMoneyTracking));
  t.Header.Set(treasury::TreasurerWeek, static_cast<std::uint8_t>(r.Get(rules::CurrentWeek)));
  return true;
}

}  // namespace nrx
