#include "treasury/sanction_file.h"

#include <algorithm>
#include <string>
#include <system_error>

#include "foundation/damaged_file.h"
#include "foundation/message_dialog.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "league/records/treasury_header.h"
#include "league/records/week_record.h"
#include "treasury/journal.h"
#include "treasury/money_record_checks.h"
#include "treasury/treasury_files.h"

namespace nrx {

namespace {

constexpr std::uint8_t kSportLeague = 0x02;  // rules flags at 851

TSanctionRec NewHeader() {
  TSanctionRec h;
  h.Clear();
  h.Set(sanction::Date, TreasuryStartDay());
  return h;
}

void SetFeePeriod(TSanctionRec& line) {
  const int k = WeekOfDate(line.Get(sanction::Date));
  if (k > 0 || WeekDateOf(1) > line.Get(sanction::Date)) {
    line.Set(sanction::Week, static_cast<std::uint8_t>(k));
    if (line.Get(sanction::WeekStart) <= 0) line.Set(sanction::WeekStart, WeekDateOf(k));
  }
  line.Set(sanction::Changed, std::uint8_t{1});
}

void DefaultSanctionFeeBlock(TSanctionFeeSchedule& s, int assoc) {
  for (int k = 0; k < 8; ++k) s.Set(sanction_fees::Amount(assoc, k), 0);
  if (assoc == 1 || assoc == 2) {
    s.Set(sanction_fees::Amount(assoc, 0), 800);
    s.Set(sanction_fees::Amount(assoc, 3), 900);
  } else if (assoc == 3) {
    s.Set(sanction_fees::Amount(assoc, 0), 850);
  }
}

void DefaultSanctionFeeNames(TSanctionFeeSchedule& s) {
  const char* names[] = {"",           "National",     "State",           "Local",
                         "Sport",      "Misc. Charge", "Senior Discount", "Discount 2",
                         "All Regular"};
  for (std::size_t i = 0; i < 9; ++i) s.Set(sanction_fees::ColumnNames[i], names[i]);
}

// False after a message naming the league's sanction file when it is there but cut
// short: not whole records, or fewer lines than the count in its record 0.
bool SanctionFileWhole(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec) && !ec) return true;
  const std::uintmax_t size = ec ? 0 : std::filesystem::file_size(path, ec);
  TSanctionRec header;
  header.Clear();
  bool whole = !ec && size > 0 && size % sizeof(TSanctionRec) == 0;
  if (whole) {
    TRecordFile file;
    RecFileInitShared(file, sizeof(TSanctionRec), path, true);
    whole = RecFileRead(file, header.data(), 0, 1) == 0;
    RecFileClose(file);
    // A count below 0 would number new lines over those of other bowlers.
    const std::int32_t count = header.Get(sanction::HeaderCount);
    whole = whole && count >= 0 && size / sizeof(TSanctionRec) > static_cast<std::uintmax_t>(count);
  }
  if (!whole) ReportDamagedFile(path);
  return whole;
}

// ReadSanctionRecord, true when line n was read whole from the file.
bool ReadSanctionLine(TSanctionRec& line, std::int32_t n) {
  TTreasuryFiles& f = TreasuryFiles();
  ClearSanctionRec(line);
  const TSanctionRec header = NewHeader();
  bool created = false;
  if (OpenMoneyFile(f.Sanctions, header.data(), &created) != 0) return false;
  if (created) {
    f.SanctionCount = 0;
    line = header;
    return false;
  }
  if (n < 0 || n > f.SanctionCount) return false;
  if (RecFileRead(f.Sanctions, line.data(), n, 1) != 0) {
    ShowInfo("Error reading file name " + f.Sanctions.Path.string() + " Line Number " +
             std::to_string(n));
    ClearSanctionRec(line);
    return false;
  }
  return true;
}

}  // namespace

int WeekOfDate(std::int32_t date) {
  const int weeks = std::min<int>(Treasury().Header.Get(treasury::HighestNumWeeks), 99);
  for (int k = 1; k <= weeks; ++k)
    if (date < WeekDateOf(k)) return k - 1;
  return 0;
}

int OpenSanctionFile(const std::filesystem::path& stem, bool checkTreasury) {
  TTreasuryFiles& f = TreasuryFiles();
  if (f.Sanctions.IsOpen) RecFileClose(f.Sanctions);
  const std::filesystem::path path = MoneyFileName(stem, ".sn2");
  if (path.empty()) {
    RecFileInit(f.Sanctions, sizeof(TSanctionRec), path);
    f.SanctionCount = 0;
    return -1;
  }
  if (checkTreasury && !CheckTreasuryFiles(stem, false)) return -100;
  f.SanctionCount = 0;
  // Its lines would be written over.
  if (!SanctionFileWhole(path) || !SanctionFileThereWhenPointedAt(path)) {
    RecFileInit(f.Sanctions, sizeof(TSanctionRec), {});
    return -1;
  }
  RecFileInit(f.Sanctions, sizeof(TSanctionRec), path);
  TSanctionRec header;
  ReadSanctionRecord(header, 0);
  f.SanctionCount = std::max(0, header.Get(sanction::HeaderCount));
  return 0;
}

void ClearSanctionRec(TSanctionRec& line) {
  line.Clear();
}

void ReadSanctionRecord(TSanctionRec& line, std::int32_t n) {
  ReadSanctionLine(line, n);
}

int WriteSanctionRecord(const TSanctionRec& line, std::int32_t n) {
  TTreasuryFiles& f = TreasuryFiles();
  const TSanctionRec header = NewHeader();
  // A missing file is born with its header and takes the line; the count in memory
  // stays, so that the next flush records the lines written since.
  if (OpenMoneyFile(f.Sanctions, header.data()) != 0) return -1;
  if (n < 0 || n > f.SanctionCount || RecFileWrite(f.Sanctions, line.data(), n, 1) != 0) {
    ShowInfo("Error writing file name " + f.Sanctions.Path.string() + " Line Number " +
             std::to_string(n));
    return -1;
  }
  return n;
}

int LoadBowlerSanctions(TSanctionLines& lines, int last, std::int32_t head) {
  last = std::clamp(last, -1, kSanctionLineSlots - 1);
  const std::int32_t count = TreasuryFiles().SanctionCount;
  int loaded = 0;
  std::int32_t a = head;
  for (int i = 0; i <= last; ++i) {
    TSanctionRec& line = lines[static_cast<std::size_t>(i)];
    if (a > 0 && a <= count) {
      // A line that could not be read ends the load (its cleared slot links nowhere),
      // but nothing is marked to be written: the chain on file stays as it is.
      if (ReadSanctionLine(line, a)) {
        ++loaded;
        if (line.Get(sanction::Week) == 0) SetFeePeriod(line);
      }
    } else {
      if (i > 0 && a > 0) {
        TSanctionRec& previous = lines[static_cast<std::size_t>(i - 1)];
        previous.Set(sanction::Next, 0);
        previous.Set(sanction::Changed, std::uint8_t{1});
      }
      ClearSanctionRec(line);
    }
    a = line.Get(sanction::Next);
  }
  return loaded;
}

bool AddSanctionLineToTotals(TSanctionTotalsSet& totals, const TSanctionRec& line) {
  using namespace sanction_totals;
  const std::int32_t due = line.Get(sanction::AmountDue);
  const std::int32_t received = line.Get(sanction::AmountReceived);
  const int a = line.Get(sanction::Assoc);
  if ((due == 0 && received == 0) || a == 0 || a > 4) return true;
  const int organ = line.Get(sanction::Organ);
  const int s = organ == 0 ? 3 : 5 - organ;
  const int kind = line.Get(sanction::PayType);
  TSanctionTotalsSet out = totals;
  bool ok = true;
  auto add = [&](TSanctionTotals& e, At<std::int32_t> f, std::int32_t v) {
    std::int32_t x = e.Get(f);
    if (!AddCents(x, v)) ok = false;
    e.Set(f, x);
  };
  for (std::size_t e : {static_cast<std::size_t>(a), std::size_t{0}}) {
    if (s >= 1 && s <= 3) {
      add(out[e], TotalDue, due);
      add(out[e], DueAtLevel[s], due);
      add(out[e], TotalReceived, received);
      add(out[e], ReceivedAtLevel[s], received);
    }
    if (kind >= 1 && kind <= 3) add(out[e], ReceivedByKind[kind], received);
  }
  if (ok) totals = out;
  return ok;
}

void FlushSanctionFile() {
  TTreasuryFiles& f = TreasuryFiles();
  std::error_code ec;
  if (!f.Sanctions.Path.empty() && std::filesystem::exists(f.Sanctions.Path, ec) &&
      OpenMoneyFile(f.Sanctions, nullptr) == 0) {
    TSanctionRec header;
    header.Clear();
    header.Set(sanction::HeaderCount, f.SanctionCount);
    RecFileWrite(f.Sanctions, header.data(), 0, 1);
  }
  for (TRecordFile* file : {&f.SanctionFeeFile, &f.Sanctions, &f.Journal, &f.Summaries})
    if (file->IsOpen) RecFileClose(*file);
}

void LoadSanctionFees() {
  TTreasuryFiles& f = TreasuryFiles();
  TSanctionFeeSchedule& s = f.SanctionFees;
  s.Clear();
  if (f.SanctionFeeFile.IsOpen) RecFileClose(f.SanctionFeeFile);
  RecFileInit(f.SanctionFeeFile, sizeof(TSanctionFeeSchedule), ProgramMoneyFileName(".sf0"));
  for (int a = 1; a <= 3; ++a) DefaultSanctionFeeBlock(s, a);
  DefaultSanctionFeeNames(s);
  const TSanctionFeeSchedule defaults = s;
  bool created = false;
  if (OpenMoneyFile(f.SanctionFeeFile, defaults.data(), &created) == 0 && !created &&
      RecFileRead(f.SanctionFeeFile, s.data(), 0, 1) != 0) {
    // A damaged schedule stays as it is on disk; the defaults serve meanwhile.
    s = defaults;
    ReportDamagedFile(f.SanctionFeeFile.Path);
  }
  for (int a = 1; a <= 4; ++a) RecomputeSanctionFeeTotal(s, a);
  if (f.SanctionFeeFile.IsOpen) RecFileClose(f.SanctionFeeFile);
}

void RecomputeSanctionFeeTotal(TSanctionFeeSchedule& s, int assoc) {
  const bool sport = (OpenLeague().Rules.Get(rules::LeagueFlags5) & kSportLeague) != 0;
  std::int64_t total = std::int64_t{s.Get(sanction_fees::Amount(assoc, 0))} +
                       s.Get(sanction_fees::Amount(assoc, 1)) +
                       s.Get(sanction_fees::Amount(assoc, 2));
  if (sport) total += s.Get(sanction_fees::Amount(assoc, 3));
  if (total > INT32_MAX || total < INT32_MIN) {
    RefuseOverflow("The sanction fees of an association");
    total = 0;
  }
  s.Set(sanction_fees::Amount(assoc, 7), static_cast<std::int32_t>(total));
}

int PostSanctionFeesToJournal(const TSanctionTotalsSet& totals, std::int32_t adjustment,
                              std::int32_t week) {
  if (OpenJournalFiles(OpenLeague().Files.Stem) != 0) return -1;
  const std::int32_t received = totals[0].Get(sanction_totals::TotalReceived);
  if (received == 0 && adjustment == 0) return 0;
  TPaymentRec line;
  if (!BuildSanctionFeesLine(totals, adjustment, week, line)) return -1;
  if (LoadWeeklySummaries() != 0) return -1;
  return AddJournalLine(line);
}

bool BuildSanctionFeesLine(const TSanctionTotalsSet& totals, std::int32_t adjustment,
                           std::int32_t week, TPaymentRec& line) {
  const std::int32_t received = totals[0].Get(sanction_totals::TotalReceived);
  if (received == 0 && adjustment == 0) return false;
  std::int32_t amount = received;
  if (!AddCents(amount, adjustment) || amount == INT32_MIN) {
    RefuseOverflow("The sanction fees collected");
    return false;
  }
  ClearJournalRec(line);
  line.Set(payment::Week, static_cast<std::int8_t>(week >= 0 && week < kSummaryWeeks ? week : -1));
  line.Set(payment::Date, TodayDay());
  line.Set(payment::WeekDate, WeekDateOf(week));
  line.Set(payment::SanctionAmount, amount);
  if (amount >= 0) {
    line.Set(payment::Income, amount);
    line.Set(payment::Description, "Sanction Fees Collected.");
  } else {
    line.Set(payment::Payment, -amount);
    line.Set(payment::Description, "Sanction Fee Adjustment.");
  }
  line.Set(payment::Type, payment::kSanctionCollected);
  return true;
}

}  // namespace nrx
