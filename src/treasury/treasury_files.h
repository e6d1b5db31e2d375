// What the treasury keeps of the open league: its money and sanction record files (kept
// open between calls), the weekly summaries, the fee codes in effect and the fee-code
// table by week, the sanction line count and the sanction fee schedule. The record
// counts of the money files live in the treasurer header (league/records).
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "foundation/record_file.h"
#include "treasury/money_records.h"
#include "treasury/sanction_records.h"

namespace nrx {

inline constexpr int kSummaryWeeks = 100;  // weeks 0..99

using TFeeCodeSet = std::array<TFeeCodeRec, kFeeCodes>;

struct TTreasuryFiles {
  std::filesystem::path Stem;           // the league the money files were assigned for
  std::filesystem::path TreasurerStem;  // the league the treasurer files were opened for
  TRecordFile Journal;                  // .py2
  TRecordFile Summaries;                // .py1
  TRecordFile BowlerPays;               // .py3
  TRecordFile TeamPays;                 // .py4
  TRecordFile Fines;                    // .py5
  TRecordFile FeeCodeFile;              // .t<n>, the one last assigned
  TRecordFile Sanctions;                // .sn2
  TRecordFile SanctionFeeFile;          // nrx2k4.sf0

  std::array<TMoneySummaryRec, kSummaryWeeks> Summary{};
  bool SummariesLoaded = false;  // Summary holds the league's file (LoadWeeklySummaries)
  TFeeCodeSet FeeCodes{};        // the codes in effect
  std::array<TFeeCodeSet, kSummaryWeeks> FeeCodesByWeek{};  // slot w: week w's codes
  bool TreasurerFilesOpen = false;
  std::int32_t SanctionCount = 0;  // lines in use in the sanction file
  TSanctionFeeSchedule SanctionFees;
  // Weeks whose incomplete treasurer information was pointed out since the league opened.
  std::array<bool, kSummaryWeeks> IncompleteWeekShown{};
};

TTreasuryFiles& TreasuryFiles();

// The league's money file `stem` + `extension`. A blank stem names no file: it shows
// "Illegal file name for sanction records." and gives an empty path.
std::filesystem::path MoneyFileName(const std::filesystem::path& stem,
                                    const std::string& extension);
// A program-folder file of the treasury: "nrx2k4" + extension in the system files folder.
std::filesystem::path ProgramMoneyFileName(const std::string& extension);

// Opens an assigned money file, creating an absent one with `filler` as its record 0
// (`created` tells). A file that exists but cannot be opened is reported and left alone;
// an unassigned file (blank stem) opens nothing. 0 open, -1 not.
int OpenMoneyFile(TRecordFile& file, const void* filler, bool* created = nullptr);

// True when the money files of the league `stem` may be worked with, judged by the
// treasurer header in memory: each one that is there holds whole records, and at least
// the records its count in the header speaks of. False after a message naming the first
// damaged file (or the header, for a count below 0); every file is left as it is.
bool MoneyFilesWhole(const std::filesystem::path& stem);

// How many whole records the assigned file holds (0 when it is absent).
std::int32_t StoredRecords(const TRecordFile& file);

// The league's start day: the whole-day part of the treasurer header's start date.
std::int32_t TreasuryStartDay();
// The league's number of weeks, as far as the summaries go (0..99).
int SeasonWeeks();
// Today's day number.
std::int32_t TodayDay();

// Adds `add` to `into` when the sum fits an int32 cents amount; false otherwise.
bool AddCents(std::int32_t& into, std::int64_t add);
// The one report of a sum of money that no money field can hold; result -1.
int RefuseOverflow(const std::string& what);

// True when the money files were assigned for the league now open: a change must never
// go into another league's files.
bool MoneyFilesOfOpenLeague();

// Closes every money and sanction record file and marks the treasurer files closed.
void CloseFinanceFiles();
// Held by a command run outside the weekly fees screen (a report from the menu): when
// it goes, every money and sanction file the command opened is closed again, so that no
// file stays locked against another program. Files open before are left open.
class TFinanceFilesOfCommand {
 public:
  TFinanceFilesOfCommand();
  ~TFinanceFilesOfCommand();
  TFinanceFilesOfCommand(const TFinanceFilesOfCommand&) = delete;
  TFinanceFilesOfCommand& operator=(const TFinanceFilesOfCommand&) = delete;

 private:
  std::array<bool, 8> wasOpen_{};
};

// Closes the journal, summary, transaction and fine files and assigns them to no file,
// so that nothing can be written into them.
void ForgetMoneyFiles();
// Closes the files and forgets everything the treasury holds (a league closed or opened).
void ResetTreasuryFiles();

}  // namespace nrx
