// Fee codes: eleven per week (F R A V S, the discounts SD CD ED D1 D2, UU), each a total
// split over the twelve fund lines. <league>.t<n> holds the set in effect from week n
// until the next file; fee templates (.wfd) carry a whole fee setup between leagues.
#pragma once

#include <filesystem>
#include <string>

#include "treasury/treasury_files.h"

namespace nrx {

// Cleared code `index`: all zero, its code and name, the league's start day.
void InitFeeCodeRec(TFeeCodeRec& code, int index);
// InitFeeCodeRec for codes 0..last.
void ResetFeeCodes(TFeeCodeSet& codes, int last);
// The league's fee code file of week n: <stem>.t<n>.
std::filesystem::path FeeCodeFileName(const std::filesystem::path& stem, int n);

// Loads and checks the treasurer header and makes sure <stem>.t1 exists. 0; -100 the
// header belongs to another start of the league; -1 a blank stem.
int OpenTreasurerFiles(const std::filesystem::path& stem);
// The codes in effect in week w (the newest file of week w or before), written as week
// w's own file when it had none. Week 0 or beyond the season changes nothing.
void ReadFeeCodesForWeek(TFeeCodeSet& codes, int last, int week);
// ReadFeeCodesForWeek into the codes in effect, opening the treasurer files first.
void LoadFeeCodesForWeek(int week);
// Writes the 11 codes into the fee code file last assigned. 0, or -1.
int WriteFeeCodes(const TFeeCodeSet& codes);

// Index 0..10 of a code among the codes in effect; 0 for a blank code or an "F" none
// holds; -1 for any other code none holds.
int FindFeeCode(const std::string& code);

// The factory fee setup: default codes, fund names and one-time fees.
bool SetFactoryFeeDefaults(TFeeCodeSet& codes, int last);
void CopyFeeCodes(TFeeCodeRec* destination, int last, const TFeeCodeRec* source, int sourceLast);
// One-time fee slots (20 bytes each).
void CopyOneTimeFees(std::uint8_t* destination, int last, const std::uint8_t* source,
                     int sourceLast);
// Saves the codes and the header's fee setup as a template at `path` ("Weekly Fee Codes
// have been saved."). True when written.
bool SaveFeeTemplate(const TFeeCodeSet& codes, int last, const std::filesystem::path& path);
// Takes a template's setup into the codes, the header and the rules. True when the whole
// record was read; otherwise the defaults fill what the file did not hold.
bool LoadFeeTemplate(TFeeCodeSet& codes, int last, const std::filesystem::path& path);
// Brings the header's due weeks and counts within a season of `weeks` weeks.
void ClampFeeSetupWeeks(int weeks);

// Row r of the fund-line tables: 1 "Total Fee", 3..14 fund lines 1..12, else "".
std::string FundLineName(int row);

// Marks the weeks 1..n in which every scheduled team has enough bowlers charged, and
// gives the first week neither complete nor done, or 100.
int FirstOpenFeeWeek(int weeks);

// After the header is read: repairs settings blocks never initialised, and moves each
// fee code file made for another league start, or damaged, to a free "Old" name.
void CheckFeeCodeFiles(const std::filesystem::path& stem);

}  // namespace nrx
