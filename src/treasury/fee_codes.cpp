#include "treasury/fee_codes.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <system_error>

#include "foundation/message_dialog.h"
#include "foundation/replace_file.h"
#include "foundation/text_case.h"
#include "foundation/text_numbers.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "league/records/treasury_header.h"
#include "league/records/week_record.h"
#include "treasury/money_record_checks.h"

namespace nrx {

static_assert(sizeof(TFeeCodeRec) == 128, "fee codes are written as one block");
static_assert(sizeof(TFeeCodeSet) == 11 * 128, "a set is 11 records");

namespace {

struct TCodeName {
  const char* code;
  const char* name;
};
constexpr TCodeName kCodes[kFeeCodes] = {{"F", "Free"},
                                         {"R", "Regular Fee"},
                                         {"A", "Absent Fee"},
                                         {"V", "Vacant Fee"},
                                         {"S", "Substitute Fee"},
                                         {"SD", "Senior Discount"},
                                         {"CD", "Child Discount"},
                                         {"ED", "Employee Dscnt"},
                                         {"D1", "Dscnt 1"},
                                         {"D2", "Dscnt 2"},
                                         {"UU", "Unused"}};

constexpr std::size_t kSlot = 20;
constexpr std::uint8_t kBudgetStored = 0x20;

int Last(int last) {
  return std::clamp(last, -1, kFeeCodes - 1);
}

std::filesystem::path LeagueStem() {
  return OpenLeague().Files.Stem;
}

bool Exists(const std::filesystem::path& p) {
  std::error_code ec;
  return !p.empty() && std::filesystem::exists(p, ec);
}

void ForgetBudget() {
  TLeagueRules& r = OpenLeague().Rules;
  r.Set(rules::TreasuryOptions,
        static_cast<std::uint8_t>(r.Get(rules::TreasuryOptions) & ~kBudgetStored));
}

std::span<std::uint8_t> TeamFee(TTreasuryHeader& h, int k) {
  return h.Mutable(treasury::TeamFeeSlot(k));
}
std::span<std::uint8_t> BowlerFee(TTreasuryHeader& h, int k) {
  return h.Mutable(treasury::BowlerFeeSlot(k));
}

void DefaultFundNamesAndFees(TTreasuryHeader& h) {
  for (std::size_t f = 0; f < treasury::FundNames.count; ++f)
    h.Set(treasury::FundNames[f], FundName(static_cast<int>(f)));
  for (int k = 0; k < 3; ++k) {
    InitFeeSlot(TeamFee(h, k), k + 1, "Team");
    InitFeeSlot(BowlerFee(h, k), k + 1, "Blr");
  }
}

// Reads the 11 records of a fee code file; false when the file cannot be read whole.
bool ReadCodeFile(const std::filesystem::path& path, TFeeCodeSet& codes, int count) {
  TRecordFile file;
  RecFileInitShared(file, sizeof(TFeeCodeRec), path, true);
  const int status = RecFileRead(file, codes.data(), 0, count);
  RecFileClose(file);
  return status == 0;
}

std::filesystem::path OldName(const std::filesystem::path& stem, int n, int attempt) {
  std::filesystem::path p = stem;
  p += "Old";
  if (attempt > 1) p += std::to_string(attempt);
  p += ".t" + std::to_string(n);
  return p;
}

void RepairPointMoney(TTreasuryHeader& h, BytesAt block, bool setReportOptions) {
  if (h.Get(block)[treasury::PointMoneyInitialised] != 0) return;
  ClearTreasuryEntry(h.Mutable(block));
  if (setReportOptions) h.Set(treasury::ReportOptions, std::uint8_t{127});
}

}  // namespace

void InitFeeCodeRec(TFeeCodeRec& code, int index) {
  code.Clear();
  code.Set(fee_code::Index, static_cast<std::int16_t>(index));
  if (index >= 0 && index < kFeeCodes) {
    code.Set(fee_code::Code, kCodes[index].code);
    code.Set(fee_code::Name, kCodes[index].name);
  }
  code.Set(fee_code::StartDay, TreasuryStartDay());
}

void ResetFeeCodes(TFeeCodeSet& codes, int last) {
  for (int i = 0; i <= Last(last); ++i) InitFeeCodeRec(codes[static_cast<std::size_t>(i)], i);
  codes[0].Set(fee_code::StartDay, TreasuryStartDay());
}

std::filesystem::path FeeCodeFileName(const std::filesystem::path& stem, int n) {
  std::filesystem::path p = stem;
  p += ".t" + std::to_string(n);
  return p;
}

int OpenTreasurerFiles(const std::filesystem::path& stem) {
  TTreasuryFiles& f = TreasuryFiles();
  if (MoneyFileName(stem, ".t1").empty()) return -1;
  if (!CheckTreasuryFiles(stem, false) || !MoneyFilesWhole(stem) ||
      !TransactionRecordsInRange(stem))
    return -100;
  if (f.FeeCodeFile.IsOpen) RecFileClose(f.FeeCodeFile);
  RecFileInit(f.FeeCodeFile, sizeof(TFeeCodeRec), FeeCodeFileName(stem, 1));
  if (!Exists(f.FeeCodeFile.Path)) {
    const std::filesystem::path defaults = ProgramMoneyFileName(".wfd");
    if (!Exists(defaults)) {
      ResetFeeCodes(f.FeeCodes, kFeeCodes - 1);
      TRecordFile file;
      RecFileInit(file, sizeof(TFeeCodeRec), defaults);
      RecFileWrite(file, f.FeeCodes.data(), 0, kFeeCodes);
      RecFileClose(file);
    }
    // The first week's file belongs to this start of the league, whatever was in memory
    // before: codes that are no set become the defaults.
    if (f.FeeCodes[1].Get(fee_code::Code) != "R") ResetFeeCodes(f.FeeCodes, kFeeCodes - 1);
    f.FeeCodes[0].Set(fee_code::StartDay, TreasuryStartDay());
    // Made whole beside the league and renamed into place, like every new money file.
    ReplaceRecordFile(f.FeeCodeFile, f.FeeCodes.data(), kFeeCodes);
    ForgetBudget();
  }
  if (f.FeeCodeFile.IsOpen) RecFileClose(f.FeeCodeFile);
  f.TreasurerFilesOpen = true;
  f.TreasurerStem = stem;
  return 0;
}

void ReadFeeCodesForWeek(TFeeCodeSet& codes, int last, int week) {
  if (week <= 0 || week > OpenLeague().Rules.Get(rules::NumWeeks) || week >= kSummaryWeeks) return;
  last = Last(last);
  for (int i = 0; i <= last; ++i) InitFeeCodeRec(codes[static_cast<std::size_t>(i)], i);
  const std::filesystem::path stem = LeagueStem();
  if (IsBlank(stem.filename().string())) return;
  int found = 0;
  for (int k = week; k >= 1; --k) {
    const std::filesystem::path p = FeeCodeFileName(stem, k);
    if (!Exists(p)) continue;
    found = k;
    TFeeCodeSet read = codes;
    if (last >= 0 && !ReadCodeFile(p, read, last + 1))
      ShowInfo("Error reading file " + p.string());
    else
      codes = read;
    break;
  }
  if (found == week) return;
  for (TFeeCodeRec& c : codes) c.Set(fee_code::Week, static_cast<std::uint8_t>(week));
  TTreasuryFiles& f = TreasuryFiles();
  if (f.FeeCodeFile.IsOpen) RecFileClose(f.FeeCodeFile);
  RecFileInit(f.FeeCodeFile, sizeof(TFeeCodeRec), FeeCodeFileName(stem, week));
  WriteFeeCodes(codes);
}

void LoadFeeCodesForWeek(int week) {
  TTreasuryFiles& f = TreasuryFiles();
  const bool open = f.TreasurerFilesOpen && f.TreasurerStem == LeagueStem();
  if (!open && OpenTreasurerFiles(LeagueStem()) != 0) return;
  ReadFeeCodesForWeek(f.FeeCodes, kFeeCodes - 1, week);
}

int WriteFeeCodes(const TFeeCodeSet& codes) {
  TTreasuryFiles& f = TreasuryFiles();
  if (OpenMoneyFile(f.FeeCodeFile, nullptr) != 0) return -1;
  int status = RecFileWrite(f.FeeCodeFile, codes.data(), 0, kFeeCodes);
  if (RecFileClose(f.FeeCodeFile) != 0) status = -1;
  return status;
}

int FindFeeCode(const std::string& code) {
  if (IsBlank(code)) return 0;
  const TFeeCodeSet& codes = TreasuryFiles().FeeCodes;
  for (int i = 0; i < kFeeCodes; ++i)
    if (codes[static_cast<std::size_t>(i)].Get(fee_code::Code) == code) return i;
  return code == "F" ? 0 : -1;
}

bool SetFactoryFeeDefaults(TFeeCodeSet& codes, int last) {
  ResetFeeCodes(codes, last);
  DefaultFundNamesAndFees(Treasury().Header);
  ForgetBudget();
  return true;
}

void CopyFeeCodes(TFeeCodeRec* destination, int last, const TFeeCodeRec* source, int sourceLast) {
  last = Last(last);
  const int common = std::min(last, Last(sourceLast));
  for (int i = 0; i <= last; ++i) {
    TFeeCodeRec& d = destination[i];
    if (i > common) {
      InitFeeCodeRec(d, i);
      continue;
    }
    // The start day and the automatic-fill choice belong to the destination.
    const TFeeCodeRec& s = source[i];
    d.Set(fee_code::Index, s.Get(fee_code::Index));
    d.Set(BytesAt{fee_code::Code.off, 3}, s.Get(BytesAt{fee_code::Code.off, 3}));
    d.Set(BytesAt{fee_code::Name.off, 16}, s.Get(BytesAt{fee_code::Name.off, 16}));
    for (std::size_t k = 0; k < fee_code::Amount.count; ++k)
      d.Set(fee_code::Amount[k], s.Get(fee_code::Amount[k]));
    d.Set(fee_code::Week, s.Get(fee_code::Week));
    d.Set(fee_code::Carried, s.Get(fee_code::Carried));
  }
}

void CopyOneTimeFees(std::uint8_t* destination, int last, const std::uint8_t* source,
                     int sourceLast) {
  const int common = std::min(last, sourceLast);
  for (int i = 0; i <= last; ++i) {
    std::span<std::uint8_t> d(destination + kSlot * static_cast<std::size_t>(i), kSlot);
    if (i > common)
      InitFeeSlot(d, i + 1, "");
    else
      std::copy_n(source + kSlot * static_cast<std::size_t>(i), kSlot, d.begin());
  }
}

bool SaveFeeTemplate(const TFeeCodeSet& codes, int last, const std::filesystem::path& path) {
  using namespace fee_setup;
  TFeeSetupRec t;
  auto* dest = reinterpret_cast<TFeeCodeRec*>(t.data() + CodesOff);
  CopyFeeCodes(dest, kFeeCodes - 1, codes.data(), last);
  dest[0].Set(fee_code::StartDay, 0);
  const TTreasuryHeader& h = Treasury().Header;
  for (std::size_t f = 0; f < FundNames.count; ++f)
    t.Set(BytesAt{FundNames[f].off, 21}, h.Get(BytesAt{treasury::FundNames[f].off, 21}));
  t.Set(BytesAt{TeamFeesOff, 3 * kSlot}, h.Get(BytesAt{treasury::TeamFeeSlot(0).off, 3 * kSlot}));
  t.Set(BytesAt{BowlerFeesOff, 3 * kSlot},
        h.Get(BytesAt{treasury::BowlerFeeSlot(0).off, 3 * kSlot}));
  t.Set(SponsorFeeAmount, h.Get(treasury::SponsorFeeAmount));
  t.Set(SponsorFeeDueWeek, h.Get(treasury::SponsorFeeDueWeek));
  t.Set(SponsorFeeFundLine, h.Get(treasury::SponsorFeeFundLine));
  t.Set(VacancyGraceWeeks, h.Get(treasury::VacancyGraceWeeks));
  t.Set(LastWeeksPrepaid, h.Get(treasury::LastWeeksPrepaid));
  t.Set(LastWeeksDueWeek, h.Get(treasury::LastWeeksDueWeek));
  t.Set(LastWeeksOptional, h.Get(treasury::LastWeeksOptional));
  t.Set(SanctionMoneyTracking, h.Get(treasury::SanctionMoneyTracking));
  TRecordFile file;
  RecFileInit(file, sizeof(TFeeSetupRec), path);
  if (ReplaceRecordFile(file, t.data(), 1) != 0) return false;
  ShowInfo("Weekly Fee Codes have been saved.");
  return true;
}

bool LoadFeeTemplate(TFeeCodeSet& codes, int last, const std::filesystem::path& path) {
  using namespace fee_setup;
  last = Last(last);
  TFeeSetupRec t;
  auto* held = reinterpret_cast<TFeeCodeRec*>(t.data() + CodesOff);
  for (int i = 0; i < kFeeCodes; ++i) InitFeeCodeRec(held[i], i);
  std::ifstream in(path, std::ios::binary);
  if (!in) SetFactoryFeeDefaults(codes, last);
  // A shorter file (the program's default codes hold only the 11 codes) gives what it
  // holds; the rest comes from the defaults below.
  std::size_t got = 0;
  if (in) {
    in.read(reinterpret_cast<char*>(t.data()), static_cast<std::streamsize>(t.bytes.size()));
    got = static_cast<std::size_t>(in.gcount());
  }
  const bool whole = got == t.bytes.size();
  if (!whole) {
    for (std::size_t f = 0; f < FundNames.count; ++f)
      t.Set(FundNames[f], FundName(static_cast<int>(f)));
    for (int k = 0; k < 3; ++k) {
      InitFeeSlot(t.Mutable(BytesAt{TeamFeesOff + kSlot * std::size_t(k), kSlot}), k + 1, "Team");
      InitFeeSlot(t.Mutable(BytesAt{BowlerFeesOff + kSlot * std::size_t(k), kSlot}), k + 1, "Blr");
    }
    t.Set(SponsorFeeAmount, 0);
    for (At<std::uint8_t> b :
         {SponsorFeeDueWeek, SponsorFeeFundLine, VacancyGraceWeeks, LastWeeksPrepaid,
          LastWeeksDueWeek, LastWeeksOptional, SanctionMoneyTracking})
      t.Set(b, std::uint8_t{0});
  }
  for (int i = 0; i <= last; ++i) {
    TFeeCodeRec& c = codes[static_cast<std::size_t>(i)];
    const std::uint8_t noAutoFill = c.Get(fee_code::NoAutoFill);
    c = held[i];
    c.Set(fee_code::NoAutoFill, noAutoFill);
  }
  if (last >= 0) codes[0].Set(fee_code::StartDay, TreasuryStartDay());
  TTreasuryHeader& h = Treasury().Header;
  for (std::size_t f = 0; f < FundNames.count; ++f)
    h.Set(BytesAt{treasury::FundNames[f].off, 21}, t.Get(BytesAt{FundNames[f].off, 21}));
  h.Set(BytesAt{treasury::TeamFeeSlot(0).off, 3 * kSlot}, t.Get(BytesAt{TeamFeesOff, 3 * kSlot}));
  h.Set(BytesAt{treasury::BowlerFeeSlot(0).off, 3 * kSlot},
        t.Get(BytesAt{BowlerFeesOff, 3 * kSlot}));
  h.Set(treasury::SponsorFeeAmount, t.Get(SponsorFeeAmount));
  h.Set(treasury::SponsorFeeDueWeek, t.Get(SponsorFeeDueWeek));
  h.Set(treasury::SponsorFeeFundLine, t.Get(SponsorFeeFundLine));
  h.Set(treasury::VacancyGraceWeeks, t.Get(VacancyGraceWeeks));
  h.Set(treasury::LastWeeksPrepaid, t.Get(LastWeeksPrepaid));
  h.Set(treasury::LastWeeksDueWeek, t.Get(LastWeeksDueWeek));
  h.Set(treasury::LastWeeksOptional, t.Get(LastWeeksOptional));
  h.Set(treasury::SanctionMoneyTracking, t.Get(SanctionMoneyTracking));
  TLeagueRules& r = OpenLeague().Rules;
  r.Set(rules::VacancyGraceWeeks, t.Get(VacancyGraceWeeks));
  r.Set(rules::PrepaidLastWeeks, t.Get(LastWeeksPrepaid));
  r.Set(rules::PrepaidByWeek, t.Get(LastWeeksDueWeek));
  r.Set(rules::PrepaidLastWeeksOptional, t.Get(LastWeeksOptional));
  r.Set(rules::SanctionMoneyTracking, t.Get(SanctionMoneyTracking));
  ClampFeeSetupWeeks(h.Get(treasury::HighestNumWeeks));
  return whole;
}

void ClampFeeSetupWeeks(int weeks) {
  TTreasuryHeader& h = Treasury().Header;
  const auto w = static_cast<std::uint8_t>(std::clamp(weeks, 0, 255));
  auto clamp = [&](At<std::uint8_t> f, std::uint8_t most) {
    if (h.Get(f) > most) h.Set(f, most);
  };
  clamp(treasury::SponsorFeeDueWeek, w);
  clamp(treasury::VacancyGraceWeeks, w);
  clamp(treasury::LastWeeksPrepaid, w);
  for (int k = 0; k < 3; ++k) {
    clamp(At<std::uint8_t>{treasury::TeamFeeSlot(k).off + fee_slot::DueWeek.off}, w);
    clamp(At<std::uint8_t>{treasury::BowlerFeeSlot(k).off + fee_slot::DueWeek.off}, w);
  }
  clamp(treasury::SanctionMoneyTracking, static_cast<std::uint8_t>(std::min(weeks + 1, 255)));
}

std::string FundLineName(int row) {
  if (row == 1) return "Total Fee";
  if (row >= 3 && row <= 14)
    return Treasury().Header.Get(treasury::FundNames[static_cast<std::size_t>(row - 2)]);
  return "";
}

int FirstOpenFeeWeek(int weeks) {
  TTreasuryState& t = Treasury();
  const TOpenLeague& league = OpenLeague();
  // A league without a legal line-up still needs someone charged: a week nobody paid in
  // is not complete.
  const int lineup = std::max<int>(1, league.Rules.Get(rules::LegalLineup));
  const int n = std::clamp(weeks, 0, 99);
  int first = 100;
  for (int w = 1; w <= n; ++w) {
    const TWeekRec& wk = league.Weeks[static_cast<std::size_t>(w)];
    const int teams = std::min<int>(wk.Get(week::WeekTeamCount), 200);
    bool complete = teams > 0;
    for (int p = 1; p <= teams && complete; ++p) {
      const int team = wk.Get(week::TeamRecordOf[static_cast<std::size_t>(p)]);
      const bool bye = team >= 0 && team <= 200 &&
                       UpperCaseText(TeamNameTable()[static_cast<std::size_t>(team)]) == "BYE";
      const int charged =
          team >= 1
              ? t.BowlersCharged[static_cast<std::size_t>(w)][static_cast<std::size_t>(team - 1)]
              : 0;
      complete = bye || charged >= lineup;
    }
    t.Header.Set(treasury::WeekComplete[static_cast<std::size_t>(w - 1)],
                 std::uint8_t{complete ? std::uint8_t{1} : std::uint8_t{0}});
    if (first == 100 && !complete &&
        t.Header.Get(treasury::WeekDone[static_cast<std::size_t>(w)]) == 0)
      first = w;
  }
  return first;
}

void CheckFeeCodeFiles(const std::filesystem::path& stem) {
  TTreasuryHeader& h = Treasury().Header;
  RepairPointMoney(h, treasury::TeamPointMoney, true);
  RepairPointMoney(h, treasury::MatchPointMoney, false);
  if (stem.empty() || IsBlank(stem.filename().string())) return;
  for (int n = 1; n <= 99; ++n) {
    const std::filesystem::path p = FeeCodeFileName(stem, n);
    if (!Exists(p)) continue;
    TFeeCodeSet codes{};
    const bool read = ReadCodeFile(p, codes, kFeeCodes);
    if (read && codes[0].Get(fee_code::StartDay) == TreasuryStartDay() &&
        codes[1].Get(fee_code::Code) == "R")
      continue;
    // Stale or damaged: it must stop being found, so it moves to the first free "Old"
    // name; its bytes stay as they are.
    for (int attempt = 1; attempt < 1000; ++attempt) {
      const std::filesystem::path old = OldName(stem, n, attempt);
      if (Exists(old)) continue;
      std::error_code ec;
      std::filesystem::rename(p, old, ec);
      if (ec) ShowInfo("Unable to rename file: " + p.string());
      break;
    }
  }
}

}  // namespace nrx
