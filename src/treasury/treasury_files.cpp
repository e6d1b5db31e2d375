#include "treasury/treasury_files.h"

#include <cmath>
#include <limits>
#include <string>
#include <system_error>

#include "foundation/damaged_file.h"
#include "foundation/dates.h"
#include "foundation/message_dialog.h"
#include "foundation/program_globals.h"
#include "foundation/replace_file.h"
#include "foundation/text_numbers.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "league/records/treasury_header.h"
#include "treasury/money_reads.h"

namespace nrx {

TTreasuryFiles& TreasuryFiles() {
  static TTreasuryFiles files;
  return files;
}

std::filesystem::path MoneyFileName(const std::filesystem::path& stem,
                                    const std::string& extension) {
  // A blank stem would name the program folder's shared files, which belong to no
  // league: nothing is opened rather than mixing leagues' money.
  if (stem.empty() || IsBlank(stem.filename().string())) {
    ShowInfo("Illegal file name for sanction records.");
    return {};
  }
  std::filesystem::path p = stem;
  p += extension;
  return p;
}

std::filesystem::path ProgramMoneyFileName(const std::string& extension) {
  return Program().SystemFolder / ("nrx2k4" + extension);
}

int OpenMoneyFile(TRecordFile& file, const void* filler, bool* created) {
  if (created) *created = false;
  if (file.Path.empty()) return -1;
  if (file.IsOpen) return 0;
  std::error_code ec;
  const bool exists = std::filesystem::exists(file.Path, ec);
  if (ec) return -1;
  if (exists) return RecFileOpen(file);
  ForgetMoneyBlocks(file);
  if (filler) {
    // Made whole and renamed into place: a file cut short before its filler would be
    // taken for a damaged one at the next open.
    if (ReplaceRecordFile(file, filler, 1) != 0 || RecFileOpen(file) != 0) return -1;
  } else if (RecFileCreate(file) != 0) {
    return -1;
  }
  if (created) *created = true;
  return 0;
}

std::int32_t StoredRecords(const TRecordFile& file) {
  if (file.Path.empty() || file.RecSize == 0) return 0;
  std::error_code ec;
  const auto size = std::filesystem::file_size(file.Path, ec);
  if (ec) return 0;
  const auto n = size / file.RecSize;
  return n > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<std::int32_t>(n);
}

bool MoneyFilesWhole(const std::filesystem::path& stem) {
  if (stem.empty() || IsBlank(stem.filename().string())) return true;
  const TTreasuryHeader& h = Treasury().Header;
  struct TMoneyFile {
    const char* Extension;
    std::uintmax_t RecSize;
    const At<std::int32_t>* Count;  // records 1..count are stored; none: no count
    bool Chained;                   // its records are chained from the bowler and team records
  };
  static constexpr TMoneyFile kFiles[] = {
      {".py1", sizeof(TMoneySummaryRec), nullptr, false},  // made empty, weeks written after
      {".py2", sizeof(TPaymentRec), &treasury::JournalCount, false},
      {".py3", sizeof(TBowlerPayRec::bytes), &treasury::BowlerTransactionCount, true},
      {".py4", sizeof(TTeamPayRec), &treasury::TeamTransactionCount, true},
      {".py5", sizeof(TFineRec), &treasury::FineCount, false},
  };
  for (const TMoneyFile& m : kFiles) {
    std::filesystem::path path = stem;
    path += m.Extension;
    const std::int32_t count = m.Count ? h.Get(*m.Count) : 0;
    if (count < 0) {
      std::filesystem::path header = stem;
      header += ".thr";
      ReportDamagedFile(header);
      return false;
    }
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(path, ec);
    if (std::filesystem::status_known(status) && !std::filesystem::exists(status)) {
      // A file made anew would number its first record 1 under chains that still lead
      // into the records it lost.
      if (!m.Chained || count == 0) continue;
      std::filesystem::path header = stem;
      header += ".thr";
      ShowInfo("The money file\r\n" + path.string() + "\r\nis missing, but the treasurer file\r\n" +
               header.string() + "\r\ncounts " + std::to_string(count) +
               " of its records. The treasury has not been opened, and its files have been "
               "left as they are.");
      return false;
    }
    const std::uintmax_t size = ec ? 0 : std::filesystem::file_size(path, ec);
    // Record 0 is there from the start in a file with a count; a record the count speaks
    // of that is not there was cut off.
    const std::uintmax_t least = m.Count ? static_cast<std::uintmax_t>(count) + 1 : 0;
    if (ec || size % m.RecSize != 0 || size / m.RecSize < least) {
      ReportDamagedFile(path);
      return false;
    }
  }
  return true;
}

std::int32_t TreasuryStartDay() {
  const double stamp = Treasury().Header.Get(treasury::LeagueStartStamp);
  if (!std::isfinite(stamp) || stamp < 0 || stamp > 2.0e6) return 0;
  return static_cast<std::int32_t>(std::floor(stamp));
}

int SeasonWeeks() {
  const int w = OpenLeague().Rules.Get(rules::NumWeeks);
  return w < 0 ? 0 : (w > kSummaryWeeks - 1 ? kSummaryWeeks - 1 : w);
}

std::int32_t TodayDay() {
  return DayNumberOf(Now());
}

bool AddCents(std::int32_t& into, std::int64_t add) {
  const std::int64_t sum = std::int64_t{into} + add;
  if (sum > std::numeric_limits<std::int32_t>::max() ||
      sum < std::numeric_limits<std::int32_t>::min())
    return false;
  into = static_cast<std::int32_t>(sum);
  return true;
}

int RefuseOverflow(const std::string& what) {
  ShowDialog(what +
                 " would pass the largest amount of money the files can hold. Nothing was "
                 "changed.",
             kKindMajorProblem, kBtnOk);
  return -1;
}

bool MoneyFilesOfOpenLeague() {
  const TTreasuryFiles& f = TreasuryFiles();
  return !f.Stem.empty() && f.Stem == OpenLeague().Files.Stem;
}

namespace {

std::array<TRecordFile*, 8> FinanceFiles() {
  TTreasuryFiles& f = TreasuryFiles();
  return {&f.SanctionFeeFile, &f.Sanctions,  &f.FeeCodeFile, &f.Journal,
          &f.Summaries,       &f.BowlerPays, &f.TeamPays,    &f.Fines};
}

}  // namespace

void CloseFinanceFiles() {
  for (TRecordFile* file : FinanceFiles()) {
    if (file->IsOpen) RecFileClose(*file);
    ForgetMoneyBlocks(*file);
  }
  TreasuryFiles().TreasurerFilesOpen = false;
}

TFinanceFilesOfCommand::TFinanceFilesOfCommand() {
  const auto files = FinanceFiles();
  for (std::size_t i = 0; i < files.size(); ++i) wasOpen_[i] = files[i]->IsOpen;
}

TFinanceFilesOfCommand::~TFinanceFilesOfCommand() {
  const auto files = FinanceFiles();
  bool anyOpen = false;
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (!wasOpen_[i] && files[i]->IsOpen) RecFileClose(*files[i]);
    anyOpen = anyOpen || wasOpen_[i];
  }
  if (!anyOpen) TreasuryFiles().TreasurerFilesOpen = false;
}

void ForgetMoneyFiles() {
  TTreasuryFiles& f = TreasuryFiles();
  for (TRecordFile* file : {&f.Journal, &f.Summaries, &f.BowlerPays, &f.TeamPays, &f.Fines}) {
    if (file->IsOpen) RecFileClose(*file);
    ForgetMoneyBlocks(*file);
    RecFileInit(*file, file->RecSize, {});
  }
  f.Stem.clear();
  f.SummariesLoaded = false;
}

void ResetTreasuryFiles() {
  CloseFinanceFiles();
  TTreasuryFiles& f = TreasuryFiles();
  f.Stem.clear();
  f.TreasurerStem.clear();
  for (TRecordFile* file : FinanceFiles()) RecFileInit(*file, 0, {});
  f.Summary = {};
  f.SummariesLoaded = false;
  f.FeeCodes = {};
  f.FeeCodesByWeek = {};
  f.SanctionCount = 0;
  f.SanctionFees.Clear();
}

}  // namespace nrx
