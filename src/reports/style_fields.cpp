// The field texts of the open league's teams and bowlers, one table row per field
// code. Codes whose fields live in the award and money records give the empty value
// until those records are read here.
#include "reports/style_fields.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "foundation/dates.h"
#include "foundation/locale_values.h"
#include "foundation/person_format.h"
#include "league/files/bowler_file.h"
#include "league/files/team_file.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "league/records/week_record.h"

namespace nrx {

namespace {

constexpr int kExportPlain = 4;  // the export kind that writes dates and phones raw

struct TFieldContext {
  const TTeamRec& Team;
  const TBowlerRec& Bowler;
  int ExportKind;
};

using TFieldReader = std::string (*)(const TFieldContext&);

struct TFieldRow {
  int Code;
  TFieldReader Read;
};

std::string Number(long v) {
  return std::to_string(v);
}

// A value with the given decimals, the locale's separator; `zero` for 0.
std::string Fixed(double v, int decimals, const char* zero) {
  if (v == 0 && zero != nullptr) return zero;
  char buf[48];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
  std::string out = buf;
  std::replace(out.begin(), out.end(), '.', Locale().DecimalSeparator);
  return out;
}

// Points kept in hundredths, shown with one decimal.
std::string Points(std::int32_t hundredths, const char* zero) {
  return Fixed(hundredths / 100.0, 1, zero);
}

template <class T>
T TeamBlock(const TTeamRec& t, int block, At<T> field) {
  return t.Get(team::InBlock(block, field));
}
template <class T>
T BowlerSeason(const TBowlerRec& b, At<T> field) {
  return b.Get(bowler::InBlock(11, field));
}

std::string PercentWon(std::int32_t won, std::int32_t lost) {
  const double total = static_cast<double>(won) + lost;
  return Fixed(total == 0 ? 0 : won * 100.0 / total, 1, "");
}

std::string SixDigits(std::int32_t day) {
  if (day == 0) return "000000";
  const auto d = DayNumberToDate(day);
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02u%02u%02d", static_cast<unsigned>(d.month()),
                static_cast<unsigned>(d.day()), static_cast<int>(d.year()) % 100);
  return buf;
}

std::string Name(const TBowlerRec& b) {
  std::string first = b.Get(bowler::FirstName), last = b.Get(bowler::LastName);
  if (first.empty()) return last;
  return last.empty() ? first : first + " " + last;
}

std::string CityLine(const TBowlerRec& b) {
  const std::string city = b.Get(bowler::City), state = b.Get(bowler::State),
                    zip = b.Get(bowler::Zip);
  if (city.empty() && state.empty() && zip.empty()) return {};
  return city + ", " + state + "  " + zip;
}

std::string Average(const TBowlerRec& b) {
  const std::int32_t games = BowlerSeason(b, bowler_block::Games);
  if (games <= 0) return {};
  return Fixed(static_cast<double>(BowlerSeason(b, bowler_block::Pins)) / games, 2, nullptr);
}

std::string Blank(std::int32_t v, const char* none) {
  return v > 0 ? Number(v) : none;
}

// Teams: the report block holds the standings, the season block the year to date,
// the week block last week.
const TFieldRow kTeamFields[] = {
    {1,
     [](const TFieldContext& c) -> std::string {
       const std::int32_t games = TeamBlock(c.Team, teamblock::Season, teamblock::GamesBowled);
       if (games <= 0) return {};
       const long perTeam = OpenLeague().Rules.Get(rules::BowlersPerTeam);
       return Number(static_cast<long>(
           std::trunc(static_cast<double>(TeamBlock(c.Team, teamblock::Season, teamblock::Pins)) /
                      games * static_cast<double>(perTeam))));
     }},
    {2, [](const TFieldContext& c) { return Number(c.Team.Get(team::TeamNumber)); }},
    {3, [](const TFieldContext& c) { return c.Team.Get(team::Name); }},
    {4,
     [](const TFieldContext& c) {
       return Points(TeamBlock(c.Team, teamblock::Report, teamblock::PointsWon), nullptr);
     }},
    {5,
     [](const TFieldContext& c) {
       return Points(TeamBlock(c.Team, teamblock::Report, teamblock::PointsLost), nullptr);
     }},
    {6,
     [](const TFieldContext& c) {
       return PercentWon(TeamBlock(c.Team, teamblock::Report, teamblock::PointsWon),
                         TeamBlock(c.Team, teamblock::Report, teamblock::PointsLost));
     }},
    {9,
     [](const TFieldContext& c) {
       return Number(TeamBlock(c.Team, teamblock::Season, teamblock::Pins));
     }},
    {10,
     [](const TFieldContext& c) {
       return Number(TeamBlock(c.Team, teamblock::Season, teamblock::HighScratchGame));
     }},
    {11,
     [](const TFieldContext& c) {
       return Number(TeamBlock(c.Team, teamblock::Season, teamblock::ScratchSeries));
     }},
    {12,
     [](const TFieldContext& c) {
       return Number(TeamBlock(c.Team, teamblock::Season, teamblock::HighHdcpGame));
     }},
    {13,
     [](const TFieldContext& c) {
       return Number(TeamBlock(c.Team, teamblock::Season, teamblock::HdcpSeries));
     }},
    {16, [](const TFieldContext& c) { return Number(c.Team.Get(team::Division)); }},
    {17,
     [](const TFieldContext& c) {
       return Number(TeamBlock(c.Team, teamblock::Report, teamblock::Place));
     }},
    {18,
     [](const TFieldContext& c) {
       return Points(TeamBlock(c.Team, teamblock::Report, teamblock::PointsUnearned), "");
     }},
    {209,
     [](const TFieldContext& c) {
       return Number(TeamBlock(c.Team, teamblock::Season, teamblock::ScratchPins));
     }},
    {212,
     [](const TFieldContext& c) {
       return Points(TeamBlock(c.Team, teamblock::Season, teamblock::PointsWon), nullptr);
     }},
    {213,
     [](const TFieldContext& c) {
       return Points(TeamBlock(c.Team, teamblock::Season, teamblock::PointsLost), nullptr);
     }},
    {214,
     [](const TFieldContext& c) {
       return Points(TeamBlock(c.Team, teamblock::Week, teamblock::PointsWon), nullptr);
     }},
    {215,
     [](const TFieldContext& c) {
       return Points(TeamBlock(c.Team, teamblock::Week, teamblock::PointsLost), nullptr);
     }},
    {216,
     [](const TFieldContext& c) {
       return Points(TeamBlock(c.Team, teamblock::Week, teamblock::PointsUnearned), nullptr);
     }},
    {227, [](const TFieldContext&) { return std::string("<--->"); }},
    {228,
     [](const TFieldContext& c) {
       return Points(TeamBlock(c.Team, teamblock::Season, teamblock::PointsUnearned), "");
     }},
    {229,
     [](const TFieldContext& c) {
       return PercentWon(TeamBlock(c.Team, teamblock::Season, teamblock::PointsWon),
                         TeamBlock(c.Team, teamblock::Season, teamblock::PointsLost));
     }},
};

const TFieldRow kBowlerFields[] = {
    {21, [](const TFieldContext& c) { return Number(c.Bowler.Get(bowler::ID)); }},
    {22, [](const TFieldContext& c) { return Name(c.Bowler); }},
    {24,
     [](const TFieldContext& c) {
       const std::string id = c.Bowler.Get(bowler::IdNumber);
       return id.empty() ? std::string("____-______") : id;
     }},
    {26, [](const TFieldContext& c) { return c.Bowler.Get(bowler::Street); }},
    {27, [](const TFieldContext& c) { return CityLine(c.Bowler); }},
    {28,
     [](const TFieldContext& c) {
       const std::string phone = c.Bowler.Get(bowler::Phone);
       return c.ExportKind == kExportPlain ? phone : FormatPhoneNumber(phone);
     }},
    {29, [](const TFieldContext& c) { return FormatPhoneNumber(c.Bowler.Get(bowler::WorkPhone)); }},
    {30, [](const TFieldContext& c) { return Number(BowlerSeason(c.Bowler, bowler_block::Pins)); }},
    {31,
     [](const TFieldContext& c) { return Number(BowlerSeason(c.Bowler, bowler_block::Games)); }},
    {32, [](const TFieldContext& c) { return Average(c.Bowler); }},
    {33, [](const TFieldContext& c) { return Number(c.Bowler.Get(bowler::CurrentAverage)); }},
    {34, [](const TFieldContext& c) { return Blank(c.Bowler.Get(bowler::BookAverage), "___"); }},
    {36,
     [](const TFieldContext& c) {
       const std::int32_t day = c.Bowler.Get(bowler::Birthday);
       if (c.ExportKind == kExportPlain) return SixDigits(day);
       return day == 0 ? std::string("___/___/___") : FormatShortDate(day);
     }},
    {37,
     [](const TFieldContext& c) { return Number(BowlerSeason(c.Bowler, bowler_block::HighGame)); }},
    {38,
     [](const TFieldContext& c) {
       return Number(BowlerSeason(c.Bowler, bowler_block::ScratchSeries));
     }},
    {39,
     [](const TFieldContext& c) {
       return Number(BowlerSeason(c.Bowler, bowler_block::HighHdcpGame));
     }},
    {40,
     [](const TFieldContext& c) {
       return Number(BowlerSeason(c.Bowler, bowler_block::HdcpSeries));
     }},
    {41,
     [](const TFieldContext& c) {
       return Points(BowlerSeason(c.Bowler, bowler_block::PointsWon), nullptr);
     }},
    {42,
     [](const TFieldContext& c) {
       return Points(BowlerSeason(c.Bowler, bowler_block::PointsLost), nullptr);
     }},
    {43,
     [](const TFieldContext& c) {
       const double won = BowlerSeason(c.Bowler, bowler_block::PointsWon);
       const double total = won + BowlerSeason(c.Bowler, bowler_block::PointsLost);
       return Fixed(total == 0 ? 0 : won * 100.0 / total, 2, "0.00");
     }},
    {44, [](const TFieldContext& c) { return Number(c.Bowler.Get(bowler::CurrentHandicap)); }},
    {53, [](const TFieldContext& c) { return Blank(c.Bowler.Get(bowler::AgeNow), ""); }},
    {72,
     [](const TFieldContext& c) {
       const int grade = c.Bowler.Get(bowler::SchoolGrade);
       return grade == 13 ? std::string("K") : Blank(grade, "");
     }},
    {84, [](const TFieldContext& c) { return Name(c.Bowler); }},
    {153, [](const TFieldContext& c) { return Blank(c.Bowler.Get(bowler::AgeOnAgeDate), ""); }},
    {85,
     [](const TFieldContext& c) {
       const std::string street = c.Bowler.Get(bowler::Street), city = CityLine(c.Bowler);
       return city.empty() ? street : street + ",  " + city;
     }},
    {99, [](const TFieldContext& c) { return c.Bowler.Get(bowler::Company); }},
    {102, [](const TFieldContext& c) { return c.Bowler.Get(bowler::Email); }},
    {113,
     [](const TFieldContext& c) {
       const int hand = c.Bowler.Get(bowler::Hand);
       return std::string(hand == 1 ? "Right" : hand == 2 ? "Left" : "");
     }},
    {201,
     [](const TFieldContext& c) {
       const std::int32_t day = c.Bowler.Get(bowler::Birthday);
       if (c.ExportKind == kExportPlain) return std::string(day == 0 ? "000000" : SixDigits(day));
       return day == 0 ? std::string("___/___") : FormatMonthDay(day);
     }},
    {202,
     [](const TFieldContext&) {
       const std::string& own = StyleReport().CertificateText;
       return own.empty() ? std::string("3 free Games of Open Play") : own;
     }},
    {204, [](const TFieldContext&) { return std::string("No Expiration Date"); }},
};

const TFieldRow kPlainFields[] = {
    {45, [](const TFieldContext&) { return Number(OpenLeague().Rules.Get(rules::CurrentWeek)); }},
    {46,
     [](const TFieldContext& c) {
       const int week = std::clamp<int>(OpenLeague().Rules.Get(rules::CurrentWeek), 0, 100);
       const std::int32_t day =
           OpenLeague().Weeks[static_cast<std::size_t>(week)].Get(week::WeekDate);
       return c.ExportKind == kExportPlain ? SixDigits(day) : FormatShortDate(day);
     }},
    {247, [](const TFieldContext&) { return std::string("_____"); }},
};

// Codes that print their code in brackets: no text of their own.
constexpr int kNoTextCodes[] = {125};

const TFieldRow* Find(std::span<const TFieldRow> rows, int code) {
  for (const TFieldRow& r : rows)
    if (r.Code == code) return &r;
  return nullptr;
}

}  // namespace

bool TLeagueStyleFields::LoadTeam(int number) {
  if (number <= 0) {
    TeamNumber = 0;
    return false;
  }
  if (number == TeamNumber) return true;
  ++TeamReads;
  if (ReadTeamByNumber(number) != 0) {
    TeamNumber = 0;
    return false;
  }
  Team = CurrentTeam().Team;
  TeamNumber = number;
  return true;
}

bool TLeagueStyleFields::LoadBowler(int id) {
  if (id <= 0) {
    BowlerID = 0;
    return false;
  }
  if (id == BowlerID) return true;
  ++BowlerReads;
  if (read_any_bowler(static_cast<std::int16_t>(id), Bowler) != 0) {
    BowlerID = 0;
    return false;
  }
  BowlerID = id;
  return true;
}

bool TLeagueStyleFields::LoadListRow() {
  TStyleReport& r = StyleReport();
  const int list = std::clamp(r.CurrentList, 1, kStyleLists);
  const int row = r.CurrentListRow;
  int entry = 0;
  if (row >= 1 && row <= kStyleListRows)
    entry = r.Lists[static_cast<std::size_t>(list - 1)][static_cast<std::size_t>(row - 1)];
  if (r.TeamMode) {
    if (entry < 0 || entry > OpenLeague().Rules.Get(rules::NumTeams)) entry = 0;
    return LoadTeam(entry);
  }
  if (entry < 0) entry = 0;
  return LoadBowler(entry);
}

std::optional<std::string> TLeagueStyleFields::FieldText(int code, int row) {
  for (int c : kNoTextCodes)
    if (c == code) return std::nullopt;
  const TStyleReport& r = StyleReport();
  const std::size_t i = static_cast<std::size_t>(std::clamp(row, 1, kMaxStyleRows) - 1);
  const TFieldContext context{Team, Bowler, r.ExportKind};
  switch (FieldCodeGroup(code)) {
    case TFieldGroup::Team: {
      const TFieldRow* f = Find(kTeamFields, code);
      if (!r.ListRows && !LoadTeam(r.RowTeams[i])) return std::string();
      if (r.ListRows && TeamNumber == 0) return std::string();
      return f != nullptr ? f->Read(context) : std::string();
    }
    case TFieldGroup::Bowler: {
      if (IsAwardFieldCode(code)) return std::string();  // the award list is not read yet
      const TFieldRow* f = Find(kBowlerFields, code);
      if (!r.ListRows && !LoadBowler(r.RowBowlers[i])) return std::string();
      if (r.ListRows && BowlerID == 0) return std::string();
      return f != nullptr ? f->Read(context) : std::string();
    }
    case TFieldGroup::Fee:
      return std::string();  // the week's money records are not read yet
    case TFieldGroup::None: {
      const TFieldRow* f = Find(kPlainFields, code);
      return f != nullptr ? f->Read(context) : std::string();
    }
  }
  return std::string();
}

TLeagueStyleFields& LeagueStyleFields() {
  static TLeagueStyleFields fields;
  return fields;
}

void InstallLeagueStyleFields() {
  SetStyleFieldSource(&LeagueStyleFields());
}

}  // namespace nrx
