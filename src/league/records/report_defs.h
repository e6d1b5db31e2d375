// The program-wide report definitions of the general reports screen: 32 records of
// 96 bytes, record k = definition k, read and written all at once.
#pragma once

#include <array>
#include <cstdint>

#include "foundation/record_image.h"

namespace nrx {

namespace report_def {
inline constexpr TextAt Title{0, 40};
inline constexpr At<std::uint8_t> FirstStyleCopy{41};  // the first style when it is not 2
inline constexpr At<std::uint8_t> FirstStyle{43};      // 1..160
inline constexpr At<std::uint8_t> Sexes{44};
inline constexpr At<std::uint8_t> Who{46};
inline constexpr At<std::uint8_t> Separation{47};
inline constexpr At<std::uint8_t> Order{48};
inline constexpr At<std::uint8_t> Period{49};        // 0 entire season, 1 this week only
inline constexpr At<std::uint8_t> BlackInkOnly{50};  // 0/1
inline constexpr At<std::uint8_t> LegalPaper{51};    // "14" Paper", 0/1
inline constexpr At<std::uint8_t> SecondStyle{52};
inline constexpr At<std::uint8_t> IncludeSecondSection{53};  // 0/1
inline constexpr At<std::uint8_t> Options{54};
inline constexpr At<std::uint8_t> Division{55};  // 0 all divisions
inline constexpr At<std::uint8_t> Fonts{56};
inline constexpr At<std::uint8_t> HeadingKind{57};  // 1 standing, 2 official, 3 unofficial, 8 misc
inline constexpr At<std::uint8_t> Options2{58};
inline constexpr At<std::uint8_t> MinimumGames{59};
}  // namespace report_def

struct TReportDef : RecordImage<96> {};

inline constexpr int kReportDefCount = 32;

struct TReportDefTable {
  std::array<TReportDef, kReportDefCount> Defs{};
  // The program's default of the reports' "Black Ink Only" option, copied into new
  // definitions; set from the program settings.
  std::uint8_t DefaultBlackInkOnly = 0;
};

TReportDefTable& ReportDefs();

// The factory definition k (k of 32 and above get a numbered title of their own).
TReportDef FactoryReportDef(int k, std::uint8_t blackInkOnly);
// Fills definition k (0..31) of the table with its factory default.
void InitReportDef(int k);

// Reads Program().ReportDefinitionFile into the table; a missing file is created with
// the factory definitions. 0 on success; -1 when the file could not be used (reported;
// a file that exists is never replaced), or the league is locked (league files closed).
int LoadReportDefs();
// Writes the table to the file; 0 on success, -1 on failure (reported).
int SaveReportDefs();

// Keeps a style number within the ranges the style files hold: below 1 or above 160
// gives base; with base above 1, base + (n - 1) mod 40; otherwise 41..80 fold onto
// 1..40 and 121..160 onto 81..120.
int FoldStyleNumber(int n, int base);

}  // namespace nrx
