#include "treasury/money_record_checks.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <system_error>

#include "foundation/damaged_file.h"
#include "foundation/message_dialog.h"
#include "league/files/bowler_file.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "league/records/treasury_header.h"
#include "treasury/money_records.h"
#include "treasury/treasury_files.h"

namespace nrx {

namespace {

constexpr int kLastWeek = 99;
constexpr int kLastTeam = 200;
constexpr int kLastBowlerID = 1000;
constexpr double kLastDay = 2.0e6;  // far beyond any league's dates

bool Within(std::int64_t v, std::int64_t low, std::int64_t high) {
  return v >= low && v <= high;
}

// A stored day number (a fraction is the time of day): none (0) or a real day.
bool DayInRange(double day) {
  return std::isfinite(day) && day >= 0 && day <= kLastDay;
}

// A text field's length byte within its capacity.
template <std::size_t N>
bool TextInRange(const RecordImage<N>& r, TextAt f) {
  return r.bytes[f.off] <= f.cap;
}

// Record n of `records` stored; `links` is the highest record a chain may name.
bool BowlerPayInRange(const TBowlerPayRec& r, std::int32_t n, std::int32_t links) {
  namespace p = bowler_pay;
  const std::int32_t number = r.Get(p::Number);
  return (number == 0 || number == n) && Within(r.Get(p::Week), 0, kLastWeek) &&
         Within(r.Get(p::BowlerID), -kLastBowlerID, kLastBowlerID) &&
         Within(r.Get(p::TeamIndex), 0, kLastTeam) &&
         Within(r.Get(p::FeeCodeIndex), -1, kFeeCodes - 1) && TextInRange(r, p::FeeCode) &&
         TextInRange(r, p::PayMethod) && DayInRange(r.Get(p::Date)) &&
         Within(r.Get(p::Previous), 0, links) && Within(r.Get(p::Next), 0, links);
}

bool TeamPayInRange(const TTeamPayRec& r, std::int32_t n, std::int32_t links) {
  namespace p = team_pay;
  const std::int32_t number = r.Get(p::Number);
  bool ok = (number == 0 || number == n) && Within(r.Get(p::Week), 0, kLastWeek) &&
            Within(r.Get(p::TeamNumber), 0, kLastTeam) && TextInRange(r, p::FeeCode) &&
            DayInRange(r.Get(p::Date)) && Within(r.Get(p::Previous), 0, links) &&
            Within(r.Get(p::Next), 0, links);
  for (std::size_t k = 0; ok && k < p::BowlerIDs.count; ++k)
    ok = Within(r.Get(p::BowlerIDs[k]), -kLastBowlerID, kLastBowlerID);
  return ok;
}

// Reads the counted records 1..count of the file (as far as it holds them) and checks
// each; false after the message when one is out of range or the file cannot be read.
template <class Rec, class Check>
bool CountedRecordsInRange(const std::filesystem::path& stem, const char* extension,
                           At<std::int32_t> countField, Check check) {
  const std::filesystem::path path = MoneyFileName(stem, extension);
  const std::int32_t count = Treasury().Header.Get(countField);
  std::error_code ec;
  if (path.empty() || count <= 0 || !std::filesystem::exists(path, ec)) return true;
  constexpr std::size_t kSize = sizeof(Rec::bytes);
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  std::ifstream in(path, std::ios::binary);
  if (ec || !in) {
    ReportDamagedFile(path);
    return false;
  }
  // A chain may name any record the file holds, and the one an append left unwritten.
  const auto stored = static_cast<std::int64_t>(size / kSize);
  const auto links = static_cast<std::int32_t>(std::min<std::int64_t>(stored, INT32_MAX));
  const std::int64_t last = std::min<std::int64_t>(count, stored - 1);
  in.seekg(static_cast<std::streamoff>(kSize));
  Rec r;
  for (std::int64_t n = 1; n <= last; ++n) {
    if (!in.read(reinterpret_cast<char*>(r.bytes.data()), kSize) ||
        !check(r, static_cast<std::int32_t>(n), links)) {
      ReportDamagedFile(path);
      return false;
    }
  }
  return true;
}

}  // namespace

bool TransactionRecordsInRange(const std::filesystem::path& stem) {
  return CountedRecordsInRange<TBowlerPayRec>(stem, ".py3", treasury::BowlerTransactionCount,
                                              BowlerPayInRange) &&
         CountedRecordsInRange<TTeamPayRec>(stem, ".py4", treasury::TeamTransactionCount,
                                            TeamPayInRange);
}

bool SanctionFileThereWhenPointedAt(const std::filesystem::path& path) {
  std::error_code ec;
  if (path.empty() || std::filesystem::exists(path, ec) || ec) return true;
  const int next = Rules().Get(rules::NextBowlerID);
  for (int id = 1; id < next && id <= kLastBowlerID; ++id) {
    TBowlerRec b;
    if (read_any_bowler(static_cast<std::int16_t>(id), b) != 0) continue;
    if (b.Get(bowler::SanctionChainHead) <= 0) continue;
    ShowInfo("The sanction file\r\n" + path.string() +
             "\r\nis missing, but the league's bowlers still have sanction lines in it. The "
             "sanctions have not been opened, and the league's files have been left as they "
             "are.");
    return false;
  }
  return true;
}

}  // namespace nrx
