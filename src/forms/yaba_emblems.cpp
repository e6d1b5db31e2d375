// The youth association's emblems and pins application: a heading with the league,
// official and mailing addresses, a table of up to 16 awards and the tally by kind; the
// high-score awards go on the high-score application.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "awards/award_kinds.h"
#include "forms/award_applications.h"
#include "forms/award_forms_internal.h"
#include "forms/form_items.h"
#include "foundation/dates.h"
#include "foundation/program_globals.h"
#include "foundation/text_numbers.h"
#include "league/files/bowler_file.h"
#include "league/lifecycle/open_league.h"
#include "league/records/bowler_record.h"
#include "league/records/owner_record.h"
#include "league/records/rules_derived.h"
#include "league/records/rules_record.h"
#include "league/rosters/name_index.h"
#include "league/rosters/officer_texts.h"
#include "print/engine/mailing_label.h"
#include "print/engine/paint_device.h"
#include "print/engine/print_engine.h"
#include "sanctions/form_fields.h"

namespace nrx {

namespace {

constexpr std::uint8_t kB = kFontBold;
constexpr int kLinesPerPage = 16;
constexpr float kFirstLine = 4.0f;
constexpr float kLineStep = 0.25f;
constexpr float kThin = 2.0f / 300.0f;
constexpr float kMedium = 4.0f / 300.0f;
constexpr float kHeavy = 6.0f / 300.0f;
// Two lines and a half below the mailing address, above the table.
constexpr float kQualifiedY = 3.1f;

// Column boundaries of the table, from the left edge.
constexpr std::array<float, 12> kEdges = {0.05f, 1.92f, 2.17f, 3.02f, 3.37f, 3.72f,
                                          4.07f, 4.42f, 4.82f, 7.32f, 7.82f, 7.87f};
enum Column { kName, kAge, kId, kAve, kGame1, kGame2, kGame3, kTotal, kAward, kDate, kEnd };

float Left(int c) {
  return kEdges[static_cast<std::size_t>(c)];
}
float Width(int c) {
  return Left(c + 1) - Left(c);
}

bool HighScoreCode(int code) {
  return (code >= 26 && code <= 30) || code == 36;
}

// Tally cells in order, row by row, with the award code each counts (0: none).
struct TTallyCell {
  const char* Caption;
  int Code;
};
constexpr TTallyCell kTally[30] = {
    {"100 Over", 25},  {"Spare", 33}, {"7-10", 35}, {"Big 4", 32}, {"Triplicate", 31},
    {"Dutch 200", 34}, {"200", 13},   {"250", 14},  {"300", 15},   {"350", 16},
    {"400", 17},       {"450", 18},   {"500", 19},  {"550", 20},   {"600", 21},
    {"650", 22},       {"700", 23},   {"750", 24},  {"80", 2},     {"100", 3},
    {"120", 4},        {"140", 5},    {"160", 6},   {"180", 7},    {"200", 8},
    {"220", 9},        {"240", 10},   {"260", 11},  {"280", 12},   {"", 0}};

void Draw(const TFormItem& i) {
  DrawFormItem(i, {});
}
void DrawText(float x, float y, const std::string& text, std::int16_t size,
              TColor colour = kFormDataColour, std::uint8_t style = 0,
              TFormKind kind = TFormKind::Text, float width = 0) {
  TFormItem i = FText(x, y, text.c_str(), size, style, colour);
  i.Kind = kind, i.Width = width;
  DrawFormItem(i, {});
}

std::string CityLine(const std::string& city, const std::string& state, const std::string& zip) {
  return TrimText(city) + ", " + TrimText(state) + "  " + TrimText(zip);
}

void DrawHeading(bool league, bool qualified, bool sport) {
  const TLeagueRules& r = OpenLeague().Rules;
  Draw(sport ? FPicture(5.95f, 0.05f, 0.6f, "YABALOGO.bmp")
             : FPicture(5.95f, 0.1f, 1.0f, "YABALOGO.bmp"));
  DrawText(0.02f, 0.02f, "Application for YABA Awards Emblems and Pins", 18, RGB(128, 0, 0));
  DrawText(0.01f, 0.01f, "Application for YABA Awards Emblems and Pins", 18, kRed);
  DrawText(0.01f, 0.05f, FormatDateTime(Program().ShortDateFormat, Now()), 10, kBlack, 0,
           TFormKind::Right, 7.9f);
  // League lines under the title; the sanction line beside "League Official".
  if (league) {
    const std::size_t teams = std::clamp<std::size_t>(r.Get(rules::NumTeams), 1, 200);
    DrawText(0.01f, 0.38f,
             TrimText(r.Get(rules::LeagueName)) + "     Lanes " +
                 std::to_string(r.Get(rules::LaneTable[1])) + " - " +
                 std::to_string(r.Get(rules::LaneTable[teams])),
             12);
    DrawText(0.01f, 0.56f, TrimText(r.Get(rules::CenterName)), 12);
    DrawText(0.01f, 0.74f,
             FormatDateTime("dddd", r.Get(rules::StartDate)) + "   " +
                 FormatDateTime("t", r.Get(rules::BowlingTime)),
             12);
    DrawText(2.7f, 0.92f,
             "YABA Sanction No.: " + TrimText(r.Get(rules::YouthSanctionNumber)) +
                 "      LABS ID: " + TrimText(r.Get(rules::YouthLeagueIdCode)),
             12);
  } else {
    DrawText(0.01f, 0.38f, "League Name_______________________________          Lanes____", 12);
    DrawText(0.01f, 0.56f, "Bowling Center__________________________", 12);
    DrawText(0.01f, 0.74f, "Day________  Time________", 12);
    DrawText(2.7f, 0.92f, "YABA Sanction No.___________     LABS ID:__________ ", 12);
  }
  DrawText(0.01f, 0.92f, "League Official", 12);
  if (league) {
    const TAwardMailAddress& m = AwardMailAddress();
    DrawText(0.5f, 1.15f, TrimText(m.Name) + " " + TrimText(m.Line1), 10);
    DrawText(2.7f, 1.15f, m.Phone, 10);
    DrawText(0.5f, 1.33f, m.Line2, 10);
    DrawText(0.5f, 1.51f, CityLine(m.City, m.State, m.Zip), 10);
    DrawText(0.5f, 1.7f,
             "Local Association: " + GetFormFieldText(11, 1) +
                 "   Assoc. Number: " + GetFormFieldText(11, 12),
             10, kFormDataColour, 0, TFormKind::Right, 7.2f);
  }
  DrawText(0.01f, 2.0f, "Mail this application to:", 12);
  const int choice = std::min<int>(r.Get(rules::YouthAwardOffice), 2);
  const TAddressEntry to = OwnerRecord().EntryAt(owner::kYouthNationalOffice + choice);
  DrawText(1.2f, 2.3f, to.Get(address_entry::Company), 11);
  if (!TrimText(to.Get(address_entry::Phones[0])).empty())
    DrawText(3.7f, 2.3f, FormatPhoneWithLabel(to, 1), 10);
  DrawText(1.2f, 2.5f, to.Get(address_entry::Street), 10);
  DrawText(1.2f, 2.7f,
           CityLine(to.Get(address_entry::City), to.Get(address_entry::State),
                    to.Get(address_entry::Zip)),
           10);

  // The table: columns, the heading row and 16 numbered lines.
  for (std::size_t c = 0; c < kEdges.size(); ++c) {
    const float x = kEdges[c];
    const float thick = (c == 0 || c == 9 || c == 10)            ? kHeavy
                        : (c == 3 || c == 4 || c == 7 || c == 8) ? kMedium
                                                                 : kThin;
    const float top = (c == 5 || c == 6) ? 3.8f : 3.5f;
    Draw(FVLine(x, top, 7.96f - top, thick));
  }
  const float width = kEdges.back() - kEdges.front();
  Draw(FHLine(0.05f, 3.5f, width, kHeavy));
  Draw(FHLine(0.05f, 3.95f, width, kMedium));
  for (int n = 1; n <= kLinesPerPage; ++n) {
    const float y = 3.95f + kLineStep * static_cast<float>(n);
    Draw(FHLine(0.05f, y, width, n == kLinesPerPage ? kHeavy : kThin));
    const std::string number = std::to_string(n) + ".";
    DrawText(0.05f, y - 0.2f, number, 9, kBlack, 0, TFormKind::Right, 0.23f);
  }
  struct THead {
    int Column, Span;
    const char *Upper, *Lower;
  };
  static constexpr THead kHeads[] = {{kName, 1, "", "Name"},
                                     {kAge, 1, "", "Age"},
                                     {kId, 1, "YABA", "I.D. Number"},
                                     {kAve, 1, "", "Ave"},
                                     {kGame1, 3, "Actual Scores", ""},
                                     {kGame1, 1, "", "1"},
                                     {kGame2, 1, "", "2"},
                                     {kGame3, 1, "", "3"},
                                     {kTotal, 1, "", "Total"},
                                     {kAward, 1, "", "Award Applied For"},
                                     {kDate, 1, "Date", "Issued"}};
  for (const THead& h : kHeads) {
    const float w = Left(h.Column + h.Span) - Left(h.Column);
    if (*h.Upper) DrawText(Left(h.Column), 3.6f, h.Upper, 9, kBlack, 0, TFormKind::Centre, w);
    if (*h.Lower) DrawText(Left(h.Column), 3.8f, h.Lower, 9, kBlack, 0, TFormKind::Centre, w);
  }
  DrawText(4.1f, 9.31f, "Official's Signature:", 9, kBlack);
  Draw(FHLine(5.3f, 9.45f, 2.5f));
  if (qualified) {
    const int week = r.Get(rules::CurrentWeek);
    DrawText(0.01f, kQualifiedY,
             "The following YABA Members qualified for awards on: " +
                 FormatDateTime("mmmm d, yyyy", WeekDay(week)) + "      Week " +
                 std::to_string(week) + " of " + std::to_string(r.Get(rules::NumWeeks)),
             10);
  } else {
    DrawText(0.01f, kQualifiedY,
             "The following YABA Members qualified for awards on:  ____/____/____       Week ___  "
             "of ___",
             10, kBlack);
  }
}

void DrawLine(const TAwardItem& entry, float y, std::array<int, 64>& tally) {
  const std::int16_t id = entry.Get(award_item::Bowler);
  TBowlerRec b;
  if (read_any_bowler(id, b) != 0) ClearBowler(b);
  DrawText(Left(kName) + 0.27f, y, BowlerNameById(id, true), 10);
  DrawText(Left(kAge), y, std::to_string(entry.Get(award_item::Age)), 9, kFormDataColour, 0,
           TFormKind::Right, Width(kAge) - 0.03f);
  const std::string idText =
      OpenLeague().Rules.Get(rules::YouthIdOption) != 0
          ? FormatIdNumber(b.Get(bowler::IdNumber))
          : Padded(b.Get(bowler::NationalID1), 5) + "-" + Padded(b.Get(bowler::NationalID2), 7);
  // Smaller than the other values: thirteen characters fill the column.
  DrawText(Left(kId), y + 0.01f, idText, 8, kFormDataColour, 0, TFormKind::Centre, Width(kId));
  DrawText(Left(kAve), y, std::to_string(entry.Get(award_item::Average)), 9, kFormDataColour, 0,
           TFormKind::Right, Width(kAve) - 0.03f);
  const int earnedBy = entry.Get(award_item::GameInSet);
  long total = 0;
  for (int g = 0; g < 4; ++g) {
    const long value = g < 3 ? entry.Get(award_item::Games[static_cast<std::size_t>(g)]) : total;
    if (g < 3) total += value;
    const bool earning = earnedBy == 5 || earnedBy == g + 1;
    const int column = kGame1 + g;
    if (earning)
      DrawText(Left(column), y - 0.02f, std::to_string(value), 12, kRed, kB, TFormKind::Right,
               Width(column) - 0.03f);
    else
      DrawText(Left(column), y, std::to_string(value), 9, kFormDataColour, 0, TFormKind::Right,
               Width(column) - 0.03f);
  }
  const int code = entry.Get(award_item::Kind);
  DrawText(Left(kAward) + 0.05f, y, GetAwardText(code, b.Get(bowler::SexClass)), 10);
  if (code >= 0 && code < static_cast<int>(tally.size())) ++tally[static_cast<std::size_t>(code)];
}

void DrawTally(const std::array<int, 64>& tally, bool counts) {
  constexpr float x = 0.1f, y = 8.0f, w = 3.8f / 6.0f, h = 1.9f / 5.0f;
  PrintEngine().PrnGrid(6, 5, x * PrintEngine().FormScale, y * PrintEngine().FormScale,
                        3.8f * PrintEngine().FormScale, 1.9f * PrintEngine().FormScale,
                        0.01f * PrintEngine().FormScale);
  int total = 0;
  for (int cell = 0; cell < 30; ++cell) {
    const float cx = x + w * static_cast<float>(cell % 6),
                cy = y + h * static_cast<float>(cell / 6);
    const TTallyCell& t = kTally[cell];
    if (*t.Caption) DrawText(cx + 0.01f, cy + 0.02f, t.Caption, 9);
    const int n = counts && t.Code > 0 ? tally[static_cast<std::size_t>(t.Code)] : 0;
    total += n;
    if (n > 0) DrawText(cx, cy + 0.17f, std::to_string(n), 12, kRed, 0, TFormKind::Centre, w);
  }
  if (total > 0) {
    DrawText(4.4f, 8.2f, "Total Awards Requested: ", 12);
    DrawText(-1.0f, 8.2f, std::to_string(total), 12, kRed);
  }
}

}  // namespace

namespace {

void YabaAwardApplications(bool preview, bool filled, int listCount, float pageLength,
                           bool includeLeagueInfo, const TAwardApplicationSources& sources,
                           bool sport) {
  const auto highScore = sport ? PrintSportHighScoreApplication : PrintHighScoreApplication;
  TPrintEngine& e = PrintEngine();
  const TLeagueRules& r = OpenLeague().Rules;
  const bool league = filled || includeLeagueInfo;
  // Only warns: the form prints without the addresses as well.
  if (league) {
    const int choice = std::min<int>(r.Get(rules::YouthAwardOffice), 2);
    CheckAwardAddresses(OwnerRecord().EntryAt(owner::kYouthNationalOffice + choice));
    SetAwardMailAddress(r.Get(rules::YouthAwardMailTo), 0);
  }
  StartAwardApplicationReport("YABA Awards Application", pageLength);
  const TAwardItems& earned = EarnedAwards(sources);
  const TAwardPrintList& list = PrintListOf(sources);
  const int count = std::clamp(listCount, 0, static_cast<int>(list.Count));
  std::array<int, 64> tally{};
  if (!filled) {
    DrawHeading(league, false, sport);
    DrawTally(tally, false);
    FormNewPage();
    highScore(3, earned.Items[0], pageLength, false, includeLeagueInfo, sources);
  } else if (count == 0) {
    DrawText(0.01f, 2.0f, "NO YABA AWARDS TO PRINT", 16, kRed, kB, TFormKind::Centre, 8.0f);
  } else {
    // Only positions in the run's list are awards; anything else is left out.
    std::vector<const TAwardItem*> emblems, highScores;
    for (int n = 0; n < count; ++n) {
      const int at = list.Values[static_cast<std::size_t>(n)];
      if (at < 0 || at >= std::min<int>(earned.Count, kAwardItemCapacity)) continue;
      const TAwardItem& item = earned.Items[static_cast<std::size_t>(at)];
      (HighScoreCode(item.Get(award_item::Kind)) ? highScores : emblems).push_back(&item);
    }
    for (std::size_t n = 0; n < emblems.size(); ++n) {
      const int onPage = static_cast<int>(n % kLinesPerPage);
      if (onPage == 0) {
        if (n > 0) {
          DrawTally(tally, true);
          FormNewPage();
          tally.fill(0);
        }
        DrawHeading(true, true, sport);
      }
      DrawLine(*emblems[n], kFirstLine + kLineStep * static_cast<float>(onPage), tally);
    }
    if (!emblems.empty()) {
      DrawTally(tally, true);
      if (!highScores.empty()) FormNewPage();
    }
    for (std::size_t n = 0; n < highScores.size(); ++n) {
      highScore(3, *highScores[n], pageLength, true, true, sources);
      if (n + 1 < highScores.size()) FormNewPage();
    }
  }
  e.PrnCloseReport(false, preview, 2);
}

}  // namespace

void PrintYabaAwardApplications(bool preview, bool filled, int listCount, float pageLength,
                                bool includeLeagueInfo, const TAwardApplicationSources& sources) {
  YabaAwardApplications(preview, filled, listCount, pageLength, includeLeagueInfo, sources, false);
}

void PrintYabaSportAwardApplications(bool preview, bool filled, int listCount, float pageLength,
                                     bool includeLeagueInfo,
                                     const TAwardApplicationSources& sources) {
  YabaAwardApplications(preview, filled, listCount, pageLength, includeLeagueInfo, sources, true);
}

}  // namespace nrx
