#include "reports/awards/youth_worksheet.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <string>

#include "awards/awards_state.h"
#include "awards/youth_list.h"
#include "awards/youth_settings.h"
#include "compute/pair_work.h"
#include "foundation/dates.h"
#include "foundation/money.h"
#include "league/files/bowler_file.h"
#include "league/lifecycle/open_league.h"
#include "league/records/owner_record.h"
#include "league/records/rules_record.h"
#include "league/records/week_record.h"
#include "league/rosters/officer_texts.h"
#include "league/rosters/team_sides.h"
#include "print/engine/colours.h"
#include "print/engine/print_engine.h"
#include "print/engine/style_record.h"

namespace nrx {

namespace {

constexpr const char* kFont = "Arial";
constexpr const char* kMarkFace = "Rive Rarovuri-4tt";
constexpr TColor kMaroon = RGB(128, 0, 0);
constexpr TColor kGreen = RGB(0, 128, 0);
constexpr int kWorkSide = 2;
constexpr int kWorkSlot = 0;
constexpr int kRowsPerPage = 9;
constexpr float kFirstTop = 3.05f;
constexpr float kBowlerHeight = 0.65f;
constexpr float kHalfRow = 0.325f;
constexpr float kLeft = 0.05f;
constexpr float kWidth = 7.6f;
constexpr float kGridTop = 2.2f;
constexpr float kGridBottom = 8.8f;
constexpr float kHeadingBottom = 2.945f;
constexpr std::array<float, 11> kColumnWidths = {0.22f, 1.15f, 0.85f, 0.75f, 0.65f, 0.75f,
                                                 0.65f, 0.8f,  0.8f,  0.5f,  0.75f};
constexpr float kThin = 1.0f / 300.0f;
constexpr float kHeavy = 3.0f / 300.0f;
constexpr float kHeaviest = 5.0f / 300.0f;

constexpr std::array<const char*, 6> kDivisionTitles = {
    "11 & under Girls",  "11 & under Boys",        "12 & up Girls HDCP",
    "12 & up Boys HDCP", "12 & up Girls' Scratch", "12 & up Boys' Scratch"};

TPrintEngine& E() {
  return PrintEngine();
}
TLeagueRules& R() {
  return OpenLeague().Rules;
}
std::size_t U(int i) {
  return static_cast<std::size_t>(i);
}

void Text(const std::string& text, int size, std::uint8_t style, float x, float y,
          TColor colour = kBlack, const char* face = kFont) {
  E().PrnFontText(text, face, size, x, y, 0, colour, style, false, kAlignLeft);
}
void Centred(const std::string& text, int size, std::uint8_t style, float x, float y, float width,
             TColor colour = kBlack) {
  E().PrnFontText(text, kFont, size, x, y, width, colour, style, false, kAlignCentre);
}
// A label and its fill-in line up to `lineEnd`.
void Field(const char* label, float x, float y, float lineEnd) {
  Text(label, 10, 0, x, y);
  E().PrnMeasureText(label, kFont, 10);
  const float start = x + E().TextWidthIn;
  E().PrnLine(true, start, y + 0.16f, lineEnd - start, kThin);
}
float ColumnLeft(int column) {
  float x = kLeft;
  for (int c = 0; c < column; ++c) x += kColumnWidths[U(c)];
  return x;
}
std::string Plain(int v) {
  return v == 0 ? std::string() : std::to_string(v);
}
int Count(ArrayAt<std::uint8_t> field, int p, int d) {
  return R().Get(field[U(6 * (p - 1) + (d - 1))]);
}
int QualifyingWeek(int p, int w) {
  return R().Get(rules::YouthQualifyingWeeks[U(2 * (p - 1) + (w - 1))]);
}
std::string WeekDate(int week) {
  if (week < 1 || week >= static_cast<int>(OpenLeague().Weeks.size())) return "";
  return FormatShortDate(OpenLeague().Weeks[U(week)].Get(week::WeekDate));
}
std::string WindowDates(int p) {
  const std::string first = QualifyingWeek(p, 1) > 0 ? WeekDate(QualifyingWeek(p, 1)) : "";
  const std::string second = QualifyingWeek(p, 2) > 0 ? WeekDate(QualifyingWeek(p, 2)) : "";
  if (!first.empty() && !second.empty()) return first + " and " + second;
  if (!first.empty()) return first + " only";
  if (!second.empty()) return second + " only";
  return "";
}

void PrintGrid(int page) {
  // Column headings, each line of a heading 0.12 in under the last.
  const std::array<std::array<const char*, 3>, 11> headings = {{{"", "", ""},
                                                                {"Athlete's", "Name", ""},
                                                                {"DOB", "M/D/Y", ""},
                                                                {"Initials", "Accept", "Division"},
                                                                {"Entering", "Average", ""},
                                                                {"Week", "", ""},
                                                                {"Scratch", "Series", ""},
                                                                {"HNDCP", "", ""},
                                                                {"Total Score", "", ""},
                                                                {"", "", "Rank"},
                                                                {"", "", "Accept"}}};
  for (int c = 0; c < 11; ++c)
    for (int line = 0; line < 3; ++line)
      if (headings[U(c)][U(line)][0] != '\0')
        Centred(headings[U(c)][U(line)], 9, kFontBold, ColumnLeft(c),
                kGridTop + 0.05f + 0.2f * static_cast<float>(line), kColumnWidths[U(c)]);

  // "Qualified" heads its rank and the accept mark, over the short rule between them.
  Centred("Qualified", 9, kFontBold, ColumnLeft(9), kGridTop + 0.05f,
          kColumnWidths[9] + kColumnWidths[10]);

  const float right = ColumnLeft(11);
  for (int c = 0; c <= 11; ++c) {
    if (c == 1) continue;  // the number and the name share a cell
    const float top = c == 10 ? 2.6f : kGridTop;
    E().PrnLine(false, ColumnLeft(c), top, kGridBottom - top, c == 0 || c == 11 ? kHeavy : kThin);
  }
  E().PrnLine(true, ColumnLeft(9), 2.6f, kColumnWidths[9] + kColumnWidths[10], kThin);
  E().PrnLine(true, kLeft, kGridTop, right - kLeft, kHeavy);
  E().PrnLine(true, kLeft, kHeadingBottom, right - kLeft, kHeaviest);
  for (int half = 1; half <= 2 * kRowsPerPage; ++half) {
    const float y = kHeadingBottom + kHalfRow * static_cast<float>(half);
    if (half % 2 == 0)
      E().PrnLine(true, kLeft, y, right - kLeft, half == 2 * kRowsPerPage ? kHeavy : kThin);
    else
      E().PrnLine(true, ColumnLeft(5), y, ColumnLeft(9) - ColumnLeft(5), kThin);
  }
  for (int n = 1; n <= kRowsPerPage; ++n) {
    const float top = kHeadingBottom + kBowlerHeight * static_cast<float>(n - 1);
    Text(std::to_string((page - 1) * kRowsPerPage + n) + ".", 9, 0, kLeft + 0.01f, top + 0.08f);
    Text("1st   Week", 8, 0, ColumnLeft(5) + 0.05f, top + 0.08f);
    Text("2nd   Week", 8, 0, ColumnLeft(5) + 0.05f, top + kHalfRow + 0.08f);
  }
}

void PrintSummary(int division, int period, bool filled) {
  Centred(
      "All YABA members are eligible (i.e. mentally challenged bowlers over age of 21 as of "
      "8/1/03 are eligible for all levels)",
      9, kFontBold, kLeft, 8.85f, kWidth);
  Centred("SUMMARY - (per division per league - see state/provincial/zone rules for ratio and fee)",
          10, kFontBold, kLeft, 9.0f, kWidth);
  Centred("** See specific state/provincial/zone rules for exact ratios and fees **", 10,
          kFontItalic, kLeft, 9.2f, kWidth);
  for (float y : {9.45f, 9.75f, 10.05f}) E().PrnLine(true, kLeft, y, 7.795f, kThin);
  for (int i = 0; i < 7; ++i)
    E().PrnLine(false, kLeft + 1.3f * static_cast<float>(i), 9.45f, 0.6f, kThin);
  const std::array<const char*, 6> headings = {"Division",  "# of Entrants", "Adv.",
                                               "Advancers", "Fee",           "Total sumitted"};
  for (int i = 0; i < 6; ++i)
    Centred(headings[U(i)], 8, kFontBold, kLeft + 1.3f * static_cast<float>(i), 9.48f, 1.3f);
  Centred("ratio", 8, kFontBold, kLeft + 2.6f, 9.62f, 1.3f);
  if (!filled || division < 1 || division > 6) return;
  const std::int32_t fee = YouthAdvancementFeeCents(division);
  const int accepted = Count(rules::YouthAccepted, period, division);
  const std::array<std::string, 6> values = {
      kDivisionTitles[U(division - 1)],
      std::to_string(Count(rules::YouthRanked, period, division)),
      "1 - " + std::to_string(R().Get(rules::YouthQualifierRatio[U(division - 1)])),
      std::to_string(accepted),
      CentsToDecimal(fee),
      CentsToDecimal(static_cast<std::int32_t>(
          std::min<std::int64_t>(std::int64_t{fee} * accepted, INT32_MAX)))};
  for (int i = 0; i < 6; ++i)
    Centred(values[U(i)], 8, 0, kLeft + 1.3f * static_cast<float>(i), 9.8f, 1.3f, kBlue);
}

std::string AcceptMark(const TAwardWorkEntry& e, int p, TColor& colour) {
  colour = kBlack;
  if ((e.YouthFlags & kYouthDeclined[U(p - 1)]) != 0) {
    colour = kRed;
    return "`";
  }
  if ((e.YouthFlags & kYouthAccepted[U(p - 1)]) != 0) {
    colour = kGreen;
    return "W";
  }
  if (e.Mark[U(2 - p)] != 0) return p == 1 ? "Z" : "M";
  return "";
}

// Every page is laid out from its top edge, as the first.
void NewWorksheetPage() {
  E().PrnStartNewPage(false);
  E().PrnSetTopPixels(0);
  E().PrnSetY(0);
}

}  // namespace

void PrintWorksheetHeading(int page, int division, int period, bool filled, bool withLeague) {
  Centred("Pepsi Youth Bowling Championships", 10, kFontBold, kLeft, 0.2f, kWidth);
  Centred("League Worksheet", 10, kFontBold | kFontUnderline, kLeft, 0.4f, kWidth);
  Centred("Per division per league - reproduce as necessary", 10, kFontBold | kFontItalic, kLeft,
          0.6f, kWidth);
  Field("Division (Based on age as of 8-1-03): ", kLeft, 1.0f, 4.4f);
  Field("Bowling Center: ", kLeft, 1.3f, 4.4f);
  Field("League name: ", kLeft, 1.6f, 4.4f);
  Field("Window dates: ", kLeft, 1.9f, 4.4f);
  // The right column is 3 in wide, its fill-in lines ending with it.
  Field("Submitted by: ", 4.7f, 1.0f, 7.7f);
  Field("Submitters's address: ", 4.7f, 1.3f, 7.7f);
  E().PrnLine(true, 4.7f, 1.74f, 3.0f, kThin);
  Field("Telephone number: ", 4.7f, 1.9f, 7.7f);
  if (filled && division >= 1 && division <= 6)
    Text(kDivisionTitles[U(division - 1)], 12, 0, 2.5f, 0.95f, kBlue);
  if (filled || withLeague) {
    Text(R().Get(rules::CenterName), 12, 0, 1.3f, 1.25f, kBlue);
    Text(R().Get(rules::LeagueName), 12, 0, 1.2f, 1.55f, kBlue);
  }
  if (filled && (period == 1 || period == 2)) Text(WindowDates(period), 12, 0, 1.2f, 1.85f, kBlue);
  PrintGrid(page);
  PrintSummary(division, period, filled);
}

void PrintWorksheetBowler(int n, float top, int period) {
  if (n < 1 || n > YouthListCount() || (period != 1 && period != 2)) return;
  const TAwardWorkEntry& e = YouthEntry(n);
  const std::size_t p = U(period - 1);
  if (ReadBowler(kWorkSide, kWorkSlot, e.BowlerID) != 0) return;
  const TBowlerRec& b = SlotBowler(kWorkSide, kWorkSlot);
  const float x = 0.05f;
  Text(b.Get(bowler::LastName) + ",", 9, 0, ColumnLeft(1) + x, top, kBlue);
  Text(b.Get(bowler::FirstName), 9, 0, ColumnLeft(1) + x, top + 0.2f, kBlue);
  const std::int32_t birthday = b.Get(bowler::Birthday);
  Text(birthday > 100 ? FormatShortDate(birthday) : "___/___/___", 9, 0, ColumnLeft(2) + x, top,
       kBlue);
  if (birthday > 0)
    Text("age " + std::to_string(b.Get(bowler::AgeOnAgeDate)), 9, 0, ColumnLeft(2) + x, top + 0.2f,
         kBlue);
  const bool handicap = (e.YouthFlags & kYouthHandicap[p]) != 0;
  Centred(handicap ? "H" : "Scr", 9, 0, ColumnLeft(3), top, kColumnWidths[3], kBlue);
  Centred(Plain(e.Average[p]), 9, 0, ColumnLeft(4), top, kColumnWidths[4], kBlue);
  for (int w = 0; w < 2; ++w) {
    const float y = top + 0.3f * static_cast<float>(w);
    const int series = e.Series[U(2 * static_cast<int>(p) + w)];
    const int total = handicap ? (series <= 0 ? 0 : series + e.Handicap[p]) : series;
    Centred(Plain(series), 9, 0, ColumnLeft(6), y, kColumnWidths[6], kBlue);
    Centred(Plain(e.Handicap[p]), 9, 0, ColumnLeft(7), y, kColumnWidths[7], kBlue);
    Centred(Plain(total), 9, 0, ColumnLeft(8), y, kColumnWidths[8], kBlue);
  }
  E().PrnFontText(Plain(e.Mark[p]), kFont, 18, ColumnLeft(9), top, kColumnWidths[9], kMaroon, 0,
                  false, kAlignCentre);
  TColor colour = kBlack;
  const std::string mark = AcceptMark(e, period, colour);
  if (!mark.empty())
    E().PrnFontText(mark, kMarkFace, 18, ColumnLeft(10), top, kColumnWidths[10], colour, 0, false,
                    kAlignCentre);
}

int PrintYouthChampionshipForm(bool preview, bool filled, bool withLeague, float pageLength,
                               const TWorksheetChoice& choice) {
  // Only warns: the form prints without the address as well.
  if (filled || withLeague) {
    const int mailTo = std::min<int>(Rules().Get(rules::YouthTournamentMailTo), 3);
    CheckAwardAddresses(OwnerRecord().EntryAt(owner::kYouthNationalOffice + mailTo));
  }
  TPrintEngine& e = E();
  e.PrnPrepareRecording();
  e.ResetPageHeaderTexts();
  e.pageLM = e.pageRM = e.pageTM = 0.25f;
  e.pageBM = 0.65f;
  e.PrnStartReport(true, true, "Coca-Cola Youth Bowling Championship", pageLength, 8.5f, "", "", 0,
                   e.Enable_Color, false, 0, false, 3, false, true);
  bool printed = false;
  if (filled) {
    const int firstPeriod = choice.Period1 ? 1 : 2;
    const int lastPeriod = choice.Period2 ? 2 : (choice.Period1 ? 1 : 0);
    const int firstDivision = choice.Division >= 1 && choice.Division <= 6 ? choice.Division : 1;
    const int lastDivision = choice.Division >= 1 && choice.Division <= 6 ? choice.Division : 6;
    for (int p = firstPeriod; p <= lastPeriod; ++p) {
      RankYouthList(1);
      if (p == 2) RankYouthList(2);
      for (int d = firstDivision; d <= lastDivision; ++d) {
        if (Count(rules::YouthRanked, p, d) == 0) continue;
        if (printed) NewWorksheetPage();
        printed = true;
        int page = 1;
        PrintWorksheetHeading(page, d, p, true, withLeague);
        const TDivisionRanks& ranks = Awards().YouthDivisionRanks[U(p - 1)][U(d - 1)];
        int onPage = 0;
        for (int n = ranks.First; ranks.First > 0 && n <= ranks.Last; ++n) {
          if (onPage == kRowsPerPage) {
            NewWorksheetPage();
            PrintWorksheetHeading(++page, d, p, true, withLeague);
            onPage = 0;
          }
          PrintWorksheetBowler(n, kFirstTop + kBowlerHeight * static_cast<float>(onPage), p);
          ++onPage;
        }
      }
    }
  }
  if (!printed) PrintWorksheetHeading(1, 0, 0, false, withLeague);
  return e.PrnCloseReport(false, preview, 0);
}

}  // namespace nrx
