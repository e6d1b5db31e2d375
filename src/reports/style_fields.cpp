// The field texts of the open league's teams, bowlers, earned awards and the bowlers'
// money of the report week, one table row per field code.
#include "reports/style_fields.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "awards/awards_state.h"
#include "compute/game_word.h"
#include "compute/high_score_selection.h"
#include "compute/standing_rows.h"
#include "foundation/dates.h"
#include "foundation/locale_values.h"
#include "foundation/money.h"
#include "foundation/person_format.h"
#include "foundation/text_numbers.h"
#include "league/files/bowler_file.h"
#include "league/files/team_file.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_derived.h"
#include "league/records/rules_record.h"
#include "league/records/week_record.h"
#include "league/rosters/lane_texts.h"
#include "league/rosters/team_sides.h"
#include "reports/treasury/money_lists.h"
#include "treasury/fee_rules.h"
#include "treasury/sanction_money.h"
#include "treasury/weekly_fees_work.h"

namespace nrx {

namespace {

constexpr int kExportPlain = 4;  // the export kind that writes dates and phones raw

struct TFieldContext {
  const TTeamRec& Team;
  const TBowlerRec& Bowler;
  int ExportKind;
  const TBowlerWeekMoney& Money;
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

// A bowler without a number gets an empty cell, not the mask's blank shape.
std::string PrintedPhone(std::string_view phone) {
  return IsBlank(phone) ? std::string() : FormatPhoneNumber(phone);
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

template <class T>
T BowlerBlock(const TBowlerRec& b, std::size_t block, At<T> field) {
  return b.Get(bowler::InBlock(block, field));
}

constexpr std::size_t kCarriedBlock = 0, kWeekBlock = 9;

double BlockAverage(const TBowlerRec& b, std::size_t block) {
  const std::int32_t games = BowlerBlock(b, block, bowler_block::Games);
  return games <= 0 ? 0 : static_cast<double>(BowlerBlock(b, block, bowler_block::Pins)) / games;
}

// The average the week began with: the totals carried into it.
std::string OldAverage(const TBowlerRec& b) {
  return Fixed(BlockAverage(b, kCarriedBlock), 2, nullptr);
}

// A score over its average: "game - ave = diff"; empty when the difference is the
// record's no-score mark.
std::string OverAverage(std::int16_t score, std::int16_t average, std::int16_t diff,
                        std::int16_t none) {
  if (diff == none) return {};
  return Number(score) + " - " + Number(average) + " = " + Number(diff);
}

std::string BlockOverGame(const TBowlerRec& b, std::size_t block) {
  return OverAverage(BowlerBlock(b, block, bowler_block::OverAverageScore),
                     BowlerBlock(b, block, bowler_block::OverAverageAverage),
                     BowlerBlock(b, block, bowler_block::OverAverageDiff), -32000);
}

std::string BlockOverSeries(const TBowlerRec& b, std::size_t block) {
  return OverAverage(BowlerBlock(b, block, bowler_block::WeekScoreSum),
                     BowlerBlock(b, block, bowler_block::WeekAverageSum),
                     BowlerBlock(b, block, bowler_block::WeekOverAverage), -32760);
}

std::string SeasonCounter(const TBowlerRec& b, ArrayAt<std::uint8_t> counters, std::size_t level) {
  return Number(b.Get(bowler::InBlock(11, counters)[level]));
}

// A name with the league offices its bowler holds ("-Pres/Sec"), "*" for a captain.
std::string NameWithOffices(const TBowlerRec& b) {
  const TLeagueRules& rules = OpenLeague().Rules;
  const std::int16_t id = b.Get(bowler::ID);
  const std::pair<At<std::int16_t>, const char*> offices[] = {{rules::PresidentID, "Pres"},
                                                              {rules::VicePresidentID, "VP"},
                                                              {rules::SecretaryID, "Sec"},
                                                              {rules::TreasurerID, "Tr"}};
  std::string marks;
  for (const auto& [field, mark] : offices) {
    if (id <= 0 || rules.Get(field) != id) continue;
    marks += marks.empty() ? "-" : "/";
    marks += mark;
  }
  return (b.Get(bowler::Captain) != 0 ? "*" : "") + Name(b) + marks;
}

std::string RosterStatus(const TBowlerRec& b) {
  // A pacer's week says so before the roster status: the pacer is no bowler of the team.
  for (std::size_t g = 1; g <= 6; ++g)
    if (b.Get(bowler::GameCode[g]) == 'P') return "Pacer";
  switch (b.Get(bowler::Status)) {
    case 'S':
    case 'T':
    case 'P':
    case 'L':
      return "Substitute";
    case 'V':
      return "Vacancy";
    case 'Q':
      return "Quit the league";
    case 'X':
      return "Not on the league";
    default:
      return {};
  }
}

// The fields of a bowler's pre-bowl row: a note where the name goes, "xxxx" for the
// season average, and the entry's own average (its pins over its bowled games) in the
// handicap average's place; every other field is blank.
std::string PreBowlFieldText(int code, const TBowlerRec& b) {
  switch (code) {
    case 22:
      return "has Prebowl/MakeUp. True Avg-->";
    case 32:
      return "xxxx";
    case 33: {
      long pins = 0;
      int games = 0;
      for (std::size_t g = 1; g <= 6; ++g) {
        if (!RulesOfCode(static_cast<char>(b.Get(bowler::PrebowlEntryCode[g]))).CountsForAverage)
          continue;
        pins += b.Get(bowler::PrebowlEntryScore[g]);
        ++games;
      }
      return games > 0 ? Number(pins / games) : std::string();
    }
    default:
      return {};
  }
}

std::string SexText(const TBowlerRec& b) {
  static const char* const kSexes[] = {"", "M", "W", "B", "G"};
  const unsigned sex = b.Get(bowler::SexClass);
  return sex < 5 ? kSexes[sex] : "";
}

std::string BowlerDivisionName(const TBowlerRec& b) {
  const unsigned division = b.Get(bowler::Division);
  if (division < 1 || division > 16) return {};
  return OpenLeague().Rules.Get(rules::BowlerDivisionNames[division - 1]);
}

// A game of the bowler's week: the pins with the lower-case letter of a score that
// was not bowled in front; empty for a game without a score.
std::string WeekGameText(const TBowlerRec& b, int game) {
  if (game < 1 || game > 6) return {};
  const std::size_t g = static_cast<std::size_t>(game);
  const char code = b.Get(bowler::GameCode[g]);
  const std::int16_t pins = b.Get(bowler::GameScore[g]);
  if (std::string_view("ADIVYPXK").find(code) != std::string_view::npos)
    return std::string(1, static_cast<char>(code - 'A' + 'a')) + Number(pins);
  if (pins == 0 && code != 'S') return {};
  return Number(pins);
}

std::string IdNumberText(const TBowlerRec& b) {
  return FormatIdNumber(b.Get(bowler::IdNumber));
}

// The associations the bowler is sanctioned in: one by its name in lower case,
// several by their letters.
std::string SanctionLetters(const TBowlerRec& b) {
  static const char* const kNames[] = {"abc", "wibc", "yaba", "naba"};
  static const char kLetters[] = "AWYN";
  std::string letters, name;
  for (std::size_t i = 0; i < 4; ++i) {
    if (b.Get(bowler::SanctionFlags[i]) == 0) continue;
    letters += kLetters[i];
    name = kNames[i];
  }
  return letters.size() == 1 ? name : letters;
}

std::string WeekSeries(const TBowlerRec& b) {
  long pins = 0;
  for (std::size_t g = 1; g <= 3; ++g) pins += b.Get(bowler::GameScore[g]);
  return Number(pins);
}

// The average over the established average the most improved lists rank by; empty
// without games or without an established average.
std::string Improvement(const TBowlerRec& b) {
  const std::int32_t games = BowlerSeason(b, bowler_block::Games);
  const std::int16_t base = b.Get(bowler::EstablishedAverage);
  if (games <= 0 || base <= 0) return {};
  const double diff = static_cast<double>(BowlerSeason(b, bowler_block::Pins)) / games - base;
  const std::string text = Fixed(std::trunc(diff * 100) / 100, 2, "0.00");
  return text[0] == '-' || text == "0.00" ? text : "+" + text;
}

// The whole average of the season's pins and games; empty without games.
std::string RealAverage(const TBowlerRec& b) {
  const std::int32_t games = BowlerSeason(b, bowler_block::Games);
  if (games <= 0) return {};
  return Number(static_cast<long>(BowlerSeason(b, bowler_block::Pins) / games));
}

// An average with its games: "___" without the average or without games.
std::string AverageGames(std::int16_t average, std::int16_t games) {
  return average > 0 && games > 0 ? Number(games) : "___";
}

std::string Owed(std::int64_t balance) {
  return CentsToDecimal(
      static_cast<std::int32_t>(std::clamp<std::int64_t>(-balance, 0, INT32_MAX)));
}
std::string Credit(std::int64_t balance) {
  return CentsToDecimal(static_cast<std::int32_t>(std::clamp<std::int64_t>(balance, 0, INT32_MAX)));
}
std::string Cents(std::int64_t amount) {
  return CentsToDecimal(
      static_cast<std::int32_t>(std::clamp<std::int64_t>(amount, INT32_MIN, INT32_MAX)));
}

// What the one-time bowler fees still owe after the week.
std::int64_t SpecialFeesOwed(const TBowlerWeekMoney& m) {
  std::int64_t owed = 0;
  for (std::size_t k = 1; k <= 3; ++k)
    owed += std::max<std::int64_t>(0, -std::int64_t{m.OneTimeBalance[k]});
  return owed;
}

// The bowler's money of the report week, after the week's fees and payments.
const TFieldRow kFeeFields[] = {
    {230, [](const TFieldContext& c) { return Owed(c.Money.PreviousBalance); }},
    {231, [](const TFieldContext& c) { return Credit(c.Money.PreviousBalance); }},
    {232, [](const TFieldContext& c) { return Cents(c.Money.Due); }},
    {233, [](const TFieldContext& c) { return Cents(c.Money.Paid); }},
    {234,
     [](const TFieldContext& c) {
       return Cents(std::clamp<std::int64_t>(c.Money.PreviousBalance, 0, c.Money.Due));
     }},
    {235, [](const TFieldContext& c) { return Cents(c.Money.DueToDate); }},
    {236, [](const TFieldContext& c) { return Cents(c.Money.PaidToDate); }},
    {237, [](const TFieldContext& c) { return Owed(c.Money.FeeBalance); }},
    {238, [](const TFieldContext& c) { return Credit(c.Money.FeeBalance); }},
    {239, [](const TFieldContext& c) { return Cents(c.Money.LastWeeksToDate); }},
    {240, [](const TFieldContext& c) { return Owed(c.Money.LastWeeksShortfall); }},
    {241,
     [](const TFieldContext& c) {
       std::int64_t paid = 0;
       for (std::size_t k = 1; k <= 3; ++k) paid += c.Money.OneTimePaidToDate[k];
       return Cents(paid);
     }},
    {242, [](const TFieldContext& c) { return Cents(SpecialFeesOwed(c.Money)); }},
    {243,
     [](const TFieldContext& c) {
       const TBowlerWeekMoney& m = c.Money;
       return Cents(std::max<std::int64_t>(0, -std::int64_t{m.FeeBalance}) +
                    std::max<std::int64_t>(0, -std::int64_t{m.LastWeeksShortfall}) +
                    SpecialFeesOwed(m) +
                    std::max<std::int64_t>(0, -std::int64_t{m.FineBalanceAfter}));
     }},
    {245,
     [](const TFieldContext& c) {
       return AverageGames(c.Bowler.Get(bowler::BookAverage),
                           c.Bowler.Get(bowler::BookAverageGames));
     }},
};

// Teams: the report block holds the standings, the season block the year to date,
// the week block last week. Points and won-lost leave out a week not bowled yet.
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
       return Points(StandingsTotal(c.Team, teamblock::Report, teamblock::PointsWon), nullptr);
     }},
    {5,
     [](const TFieldContext& c) {
       return Points(StandingsTotal(c.Team, teamblock::Report, teamblock::PointsLost), nullptr);
     }},
    {6,
     [](const TFieldContext& c) {
       return PercentWon(StandingsTotal(c.Team, teamblock::Report, teamblock::PointsWon),
                         StandingsTotal(c.Team, teamblock::Report, teamblock::PointsLost));
     }},
    {7, [](const TFieldContext& c) { return Number(c.Team.Get(team::NextAverage)); }},
    {8, [](const TFieldContext& c) { return Number(c.Team.Get(team::NextTeamHandicap)); }},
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
    {14, [](const TFieldContext& c) { return Number(c.Team.Get(team::NextLane)); }},
    {15,
     [](const TFieldContext& c) {
       const int lane = c.Team.Get(team::NextLane);
       return lane > 0 ? LanePairOfLaneText(lane) : std::string();
     }},
    {16, [](const TFieldContext& c) { return Number(c.Team.Get(team::Division)); }},
    {17,
     [](const TFieldContext& c) {
       return Number(TeamBlock(c.Team, teamblock::Report, teamblock::Place));
     }},
    {18,
     [](const TFieldContext& c) {
       return Points(StandingsTotal(c.Team, teamblock::Report, teamblock::PointsUnearned), "");
     }},
    {19, [](const TFieldContext& c) { return Number(c.Team.Get(team::NextOpponent)); }},
    {207,
     [](const TFieldContext& c) {
       return Fixed(StandingsTotal(c.Team, teamblock::Season, teamblock::GamesWon) / 2.0, 1,
                    nullptr);
     }},
    {208,
     [](const TFieldContext& c) {
       return Fixed(StandingsTotal(c.Team, teamblock::Season, teamblock::GamesLost) / 2.0, 1,
                    nullptr);
     }},
    {209,
     [](const TFieldContext& c) {
       return Number(TeamBlock(c.Team, teamblock::Season, teamblock::ScratchPins));
     }},
    {210,
     [](const TFieldContext& c) {
       return Number(TeamBlock(c.Team, teamblock::Week, teamblock::HighScratchGame));
     }},
    {211,
     [](const TFieldContext& c) {
       return Number(TeamBlock(c.Team, teamblock::Week, teamblock::HighHdcpGame));
     }},
    {212,
     [](const TFieldContext& c) {
       return Points(StandingsTotal(c.Team, teamblock::Season, teamblock::PointsWon), nullptr);
     }},
    {213,
     [](const TFieldContext& c) {
       return Points(StandingsTotal(c.Team, teamblock::Season, teamblock::PointsLost), nullptr);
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
    {223, [](const TFieldContext& c) { return Number(c.Team.Get(team::ScratchScore[7])); }},
    {224, [](const TFieldContext& c) { return Number(c.Team.Get(team::HdcpScore[7])); }},
    // The average and handicap the week was bowled with; 7 and 8 are those for next week.
    {225, [](const TFieldContext& c) { return Number(c.Team.Get(team::AverageSum[1])); }},
    {226, [](const TFieldContext& c) { return Number(c.Team.Get(team::TeamHandicap[1])); }},
    // The association's final average export asks for these; they have no value of
    // their own and stay blank there.
    {124, [](const TFieldContext&) { return std::string(); }},
    {128, [](const TFieldContext&) { return std::string(); }},
    {227, [](const TFieldContext&) { return std::string("<--->"); }},
    {228,
     [](const TFieldContext& c) {
       return Points(StandingsTotal(c.Team, teamblock::Season, teamblock::PointsUnearned), "");
     }},
    {229,
     [](const TFieldContext& c) {
       return PercentWon(StandingsTotal(c.Team, teamblock::Season, teamblock::PointsWon),
                         StandingsTotal(c.Team, teamblock::Season, teamblock::PointsLost));
     }},
};

const TFieldRow kBowlerFields[] = {
    {21, [](const TFieldContext& c) { return Number(c.Bowler.Get(bowler::ID)); }},
    {22, [](const TFieldContext& c) { return Name(c.Bowler); }},
    {23, [](const TFieldContext& c) { return Blank(c.Bowler.Get(bowler::TeamNumber), ""); }},
    {25, [](const TFieldContext& c) { return IdNumberText(c.Bowler); }},
    {26, [](const TFieldContext& c) { return c.Bowler.Get(bowler::Street); }},
    {27, [](const TFieldContext& c) { return CityLine(c.Bowler); }},
    {28,
     [](const TFieldContext& c) {
       const std::string phone = c.Bowler.Get(bowler::Phone);
       return c.ExportKind == kExportPlain ? phone : PrintedPhone(phone);
     }},
    {29, [](const TFieldContext& c) { return PrintedPhone(c.Bowler.Get(bowler::WorkPhone)); }},
    {30, [](const TFieldContext& c) { return Number(BowlerSeason(c.Bowler, bowler_block::Pins)); }},
    {31,
     [](const TFieldContext& c) { return Number(BowlerSeason(c.Bowler, bowler_block::Games)); }},
    {32, [](const TFieldContext& c) { return Average(c.Bowler); }},
    {33, [](const TFieldContext& c) { return Number(c.Bowler.Get(bowler::CurrentAverage)); }},
    {34, [](const TFieldContext& c) { return Blank(c.Bowler.Get(bowler::BookAverage), "___"); }},
    {35,
     [](const TFieldContext& c) { return Blank(c.Bowler.Get(bowler::EstablishedAverage), ""); }},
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
    {47,
     [](const TFieldContext& c) {
       return Number(BowlerBlock(c.Bowler, kCarriedBlock, bowler_block::Pins));
     }},
    {48,
     [](const TFieldContext& c) {
       return Number(BowlerBlock(c.Bowler, kWeekBlock, bowler_block::Pins));
     }},
    {49,
     [](const TFieldContext& c) {
       return Number(BowlerBlock(c.Bowler, kWeekBlock, bowler_block::HdcpPins));
     }},
    {50,
     [](const TFieldContext& c) {
       return Number(BowlerBlock(c.Bowler, kCarriedBlock, bowler_block::Games));
     }},
    {52,
     [](const TFieldContext& c) {
       return Fixed(BlockAverage(c.Bowler, 11) - BlockAverage(c.Bowler, kCarriedBlock), 2, nullptr);
     }},
    {53, [](const TFieldContext& c) { return Blank(c.Bowler.Get(bowler::AgeNow), ""); }},
    {54, [](const TFieldContext& c) { return Improvement(c.Bowler); }},
    {68, [](const TFieldContext& c) { return NameWithOffices(c.Bowler); }},
    {69, [](const TFieldContext& c) { return Name(c.Bowler); }},
    {72,
     [](const TFieldContext& c) {
       const int grade = c.Bowler.Get(bowler::SchoolGrade);
       return grade == 13 ? std::string("K") : Blank(grade, "");
     }},
    {76, [](const TFieldContext& c) { return OldAverage(c.Bowler); }},
    {78, [](const TFieldContext& c) { return Number(BowlerSeason(c.Bowler, bowler_block::Pins)); }},
    {79,
     [](const TFieldContext& c) { return Number(BowlerSeason(c.Bowler, bowler_block::Games)); }},
    {80, [](const TFieldContext& c) { return Number(c.Bowler.Get(bowler::ProBonusSeries)); }},
    {81, [](const TFieldContext& c) { return RosterStatus(c.Bowler); }},
    {82, [](const TFieldContext& c) { return SexText(c.Bowler); }},
    {83, [](const TFieldContext& c) { return RealAverage(c.Bowler); }},
    {84, [](const TFieldContext& c) { return Name(c.Bowler); }},
    {153, [](const TFieldContext& c) { return Blank(c.Bowler.Get(bowler::AgeOnAgeDate), ""); }},
    {85,
     [](const TFieldContext& c) {
       const std::string street = c.Bowler.Get(bowler::Street), city = CityLine(c.Bowler);
       return city.empty() ? street : street + ",  " + city;
     }},
    {86,
     [](const TFieldContext& c) { return SeasonCounter(c.Bowler, bowler_block::GameCounters, 0); }},
    {87,
     [](const TFieldContext& c) { return SeasonCounter(c.Bowler, bowler_block::GameCounters, 1); }},
    {88,
     [](const TFieldContext& c) { return SeasonCounter(c.Bowler, bowler_block::GameCounters, 2); }},
    {89,
     [](const TFieldContext& c) {
       return SeasonCounter(c.Bowler, bowler_block::SeriesCounters, 0);
     }},
    {90,
     [](const TFieldContext& c) {
       return SeasonCounter(c.Bowler, bowler_block::SeriesCounters, 1);
     }},
    {91,
     [](const TFieldContext& c) {
       return SeasonCounter(c.Bowler, bowler_block::SeriesCounters, 2);
     }},
    // The sanction: the date of its latest payment, what was paid and what is owed.
    {93,
     [](const TFieldContext& c) {
       return GetSanctionPaidDateText(c.Bowler.Get(bowler::SanctionChainHead));
     }},
    {94, [](const TFieldContext& c) { return Cents(c.Bowler.Get(bowler::AccountLinePaid[1])); }},
    {95,
     [](const TFieldContext& c) {
       return CentsToDecimalBlankZero(std::max(0, c.Bowler.Get(bowler::AccountLineOwed[1])));
     }},
    {96, [](const TFieldContext& c) { return Blank(c.Bowler.Get(bowler::FyrBowlerNumber), ""); }},
    {97,
     [](const TFieldContext& c) { return Blank(c.Bowler.Get(bowler::AlternateAverage), "___"); }},
    {98, [](const TFieldContext& c) { return Number(c.Bowler.Get(bowler::AbsencesA)); }},
    {99, [](const TFieldContext& c) { return c.Bowler.Get(bowler::Company); }},
    {101,
     [](const TFieldContext& c) {
       return Number(BowlerSeason(c.Bowler, bowler_block::HdcpPins) -
                     BowlerSeason(c.Bowler, bowler_block::Pins));
     }},
    {102, [](const TFieldContext& c) { return c.Bowler.Get(bowler::Email); }},
    {103, [](const TFieldContext& c) { return Number(c.Bowler.Get(bowler::Lane1)); }},
    {104, [](const TFieldContext& c) { return Number(c.Bowler.Get(bowler::Lane2)); }},
    {105, [](const TFieldContext& c) { return c.Bowler.Get(bowler::NabaId); }},
    {113,
     [](const TFieldContext& c) {
       const int hand = c.Bowler.Get(bowler::Hand);
       return std::string(hand == 1 ? "Right" : hand == 2 ? "Left" : "");
     }},
    {129,
     [](const TFieldContext& c) {
       return Points(BowlerBlock(c.Bowler, kWeekBlock, bowler_block::PointsWon), nullptr);
     }},
    {130,
     [](const TFieldContext& c) {
       return Points(BowlerBlock(c.Bowler, kWeekBlock, bowler_block::PointsLost), nullptr);
     }},
    {142, [](const TFieldContext& c) { return Name(c.Bowler); }},
    {145, [](const TFieldContext& c) { return WeekGameText(c.Bowler, 1); }},
    {146, [](const TFieldContext& c) { return WeekGameText(c.Bowler, 2); }},
    {147, [](const TFieldContext& c) { return WeekGameText(c.Bowler, 3); }},
    {148, [](const TFieldContext& c) { return WeekSeries(c.Bowler); }},
    {149, [](const TFieldContext& c) { return Number(c.Bowler.Get(bowler::AwardValues[0])); }},
    {151, [](const TFieldContext& c) { return BowlerDivisionName(c.Bowler); }},
    {152, [](const TFieldContext& c) { return Number(c.Bowler.Get(bowler::Division)); }},
    {154, [](const TFieldContext& c) { return OldAverage(c.Bowler); }},
    {155, [](const TFieldContext& c) { return BlockOverGame(c.Bowler, 11); }},
    {156, [](const TFieldContext& c) { return BlockOverSeries(c.Bowler, 11); }},
    // The pins a used average may fall below the entering one, while the league limits it.
    {157,
     [](const TFieldContext&) {
       const TLeagueRules& r = OpenLeague().Rules;
       return r.Get(rules::AverageDropLimitOn) != 0 ? Number(r.Get(rules::AverageDropLimitPins))
                                                    : std::string();
     }},
    {158, [](const TFieldContext& c) { return Number(c.Bowler.Get(bowler::GameHandicap[1])); }},
    {159, [](const TFieldContext& c) { return BlockOverGame(c.Bowler, kWeekBlock); }},
    {160, [](const TFieldContext& c) { return BlockOverSeries(c.Bowler, kWeekBlock); }},
    {200, [](const TFieldContext& c) { return OldAverage(c.Bowler); }},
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
    {203,
     [](const TFieldContext& c) {
       const std::int32_t today = DayNumberOf(Now());
       return c.ExportKind == kExportPlain ? SixDigits(today) : FormatShortDate(today);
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

// Fields the generator prints itself, as they read when asked for as plain fields;
// the controls among them have no text.
struct TFixedText {
  int Code;
  const char* Text;
};
constexpr TFixedText kGeneratorTexts[] = {
    {55, "Tag1"}, {56, "Tag2"}, {57, "111"}, {58, "122"}, {59, ""},     {60, ""},
    {61, ""},     {62, ""},     {63, ""},    {64, ""},    {70, "From"}, {71, "To"},
    {73, "="},    {74, "-"},    {75, "%"},   {77, ""},    {92, " "},    {117, ""},
};

constexpr const char* kEarnedBefore = "(previously earned)";

// The fields of the award that the filtered award list names for the row; "0" for a
// row beyond that list or an entry beyond the award list.
std::string AwardFieldText(int code, int row) {
  TAwardsState& awards = Awards();
  const int at = FilteredAwardIndex(row - 1);
  const tAwardObject* earned = at < 0 ? nullptr : awards.AwardList.GetAward(at);
  if (earned == nullptr) return "0";
  const TAwardRec& a = earned->Rec();
  switch (code) {
    case 107: {
      const std::string text = AwardDescription(a);
      if (a.Get(award::PreviouslyEarned) == 0) return text;
      // The mark goes under the award, on the row's second line, where the column cannot
      // hold both: cut off, it would read "(previou".
      TStyleReport& r = StyleReport();
      if (r.SecondLinePass) return std::string(kEarnedBefore);
      const std::string whole = text + " " + kEarnedBefore;
      if (StyleFieldFits(code, whole)) return whole;
      r.SecondLineWanted = true;
      r.SecondLineCode = code;
      r.SecondLineDittos = false;
      return text;
    }
    case 108:
    case 109:
    case 110:
      return Number(a.Get(award::Games[static_cast<std::size_t>(code - 108)]));
    case 111: {
      long series = 0;
      for (std::size_t g = 0; g < 3; ++g) series += a.Get(award::Games[g]);
      return Number(series);
    }
    case 112:
      return Number(a.Get(award::Score));
    case 143:
      return Number(a.Get(award::Average));
    case 144:
      return Blank(a.Get(award::Age), "");
    case 150:
      return Number(a.Get(award::Week));
    default:
      return {};
  }
}

// Codes that print their code in brackets: no text of their own.
constexpr int kNoTextCodes[] = {125};
// "½" after points that end in a half point.
constexpr int kHalfPointMarkCode = 20;

// The value that placed an entry in the current high-score list. The entry is found by
// its number, as the across layouts move entries to other slots of the list.
std::string ListValueText(int entry) {
  if (entry <= 0) return " ";
  const int list = std::clamp(StyleReport().CurrentList, 1, kStyleLists);
  const THighScoreResultList& l = HighScoreResultLists()[static_cast<std::size_t>(list - 1)];
  if (!HighScoreColumnHasValue(l.Column)) return "----";
  for (std::size_t row = 1; row < l.IDs.size(); ++row)
    if (l.IDs[row] == entry) return Number(l.Values[row]);
  return "----";
}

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
  CaptainID = 0;  // read again with the team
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

const TBowlerRec* TLeagueStyleFields::LoadCaptain() {
  const int id = Team.Get(team::CaptainID);
  if (id <= 0) return nullptr;
  if (id != CaptainID) {
    if (read_any_bowler(static_cast<std::int16_t>(id), Captain) != 0) {
      CaptainID = 0;
      return nullptr;
    }
    CaptainID = id;
  }
  return &Captain;
}

// The fields that remember where the row is: the captain's, the games of last week
// and of the bowler's week (the first code of a pair starts at game 1, the second
// moves on one game) and the season parts (each part column after the part's "½"
// or place moves on one part).
std::optional<std::string> TLeagueStyleFields::SteppedText(int code) {
  const auto nextGame = [](int& game, bool first) {
    game = first ? 1 : std::min(game + 1, 7);
    return game;
  };
  switch (code) {
    case 24: {
      // Two different association numbers take two lines: the adult or youth number
      // first, the women's number on the row's second line.
      TStyleReport& r = StyleReport();
      const std::string first =
          RangeText({Bowler.Get(bowler::NationalID1), Bowler.Get(bowler::NationalID2)}, false);
      const std::string second = RangeText(
          {Bowler.Get(bowler::SecondNationalID1), Bowler.Get(bowler::SecondNationalID2)}, false);
      if (!first.empty() && !second.empty() && first != second) {
        if (r.SecondLinePass) return second + " wibc";
        r.SecondLineWanted = true;
        r.SecondLineCode = 24;
        const int sex = Bowler.Get(bowler::SexClass);
        return first + (sex == 3 || sex == 4 ? " yaba" : " abc");
      }
      const std::string number = first.empty() ? second : first;
      if (number.empty()) return std::string("____-______");
      const std::string letters = SanctionLetters(Bowler);
      return letters.empty() ? number : number + " " + letters;
    }
    case 114:
    case 115:
    case 116: {
      const TBowlerRec* captain = LoadCaptain();
      const std::string text = captain == nullptr ? std::string()
                               : code == 114      ? Name(*captain)
                               : code == 115      ? FormatPhoneNumber(captain->Get(bowler::Phone))
                                                  : captain->Get(bowler::Email);
      return text.empty() ? std::string("________________") : text;
    }
    case 118:
    case 119: {
      const int previous = StyleReport().RecentCodes[1];
      if (code == 118 && (SeasonPart == 0 || previous == 20 || previous == 119))
        SeasonPart = std::min(SeasonPart + 1, 8);
      const int part = std::max(SeasonPart, 1);
      return code == 118 ? Points(TeamBlock(Team, part, teamblock::PointsWon), nullptr)
                         : Number(TeamBlock(Team, part, teamblock::Place));
    }
    case 217:
    case 218: {
      const int g = nextGame(HdcpGame, code == 217);
      return g <= 6 ? Number(Team.Get(team::HdcpScore[g])) : std::string();
    }
    case 219:
    case 220: {
      const int g = nextGame(ScratchGame, code == 219);
      return g <= 6 ? Number(Team.Get(team::ScratchScore[g])) : std::string();
    }
    case 161:
    case 162:
      return WeekGameText(Bowler, nextGame(WeekGame, code == 161));
    case 65:
      return ListValueText(BowlerID);
    case 66:
      return ListValueText(TeamNumber);
    default:
      return std::nullopt;
  }
}

bool TLeagueStyleFields::RowHasPreBowlEntry(int row) {
  const TStyleReport& r = StyleReport();
  if (r.ListRows || row < 1 || row > kMaxStyleRows) return false;
  return LoadBowler(r.RowBowlers[static_cast<std::size_t>(row - 1)]) &&
         Bowler.Get(bowler::IsPrebowlEntry) != 0;
}

void TLeagueStyleFields::ForgetRecords() {
  TeamNumber = BowlerID = CaptainID = MoneyBowlerID = 0;
}

bool TLeagueStyleFields::LoadListRow() {
  TStyleReport& r = StyleReport();
  SeasonPart = 0;  // list rows may all come with the same row number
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
  // The half-point mark belongs to the points just before it, which a whole-number
  // column shows without their decimals.
  if (code == kHalfPointMarkCode) {
    const std::string half = std::string(1, Locale().DecimalSeparator) + "5";
    return LastText.size() >= half.size() &&
                   LastText.compare(LastText.size() - half.size(), half.size(), half) == 0
               ? "\xBD"
               : "";
  }
  std::optional<std::string> text = RecordFieldText(code, row);
  LastText = text.value_or(std::string());
  return text;
}

bool TLeagueStyleFields::LoadMoney() {
  const int week = std::clamp<int>(OpenLeague().Rules.Get(rules::CurrentWeek), 1, kFeeWeeks - 1);
  if (MoneyBowlerID == BowlerID && MoneyWeek == week) return true;
  MoneyBowlerID = 0;
  ++MoneyReads;
  std::vector<TBowlerWeekMoney> weeks(kFeeWeeks);
  if (LoadBowlerPaymentWeeks(Bowler.Get(bowler::FeeChainHead), weeks, kFeeWeeks - 1, true) != 0)
    return false;
  // The balances roll forward with the bowler's fee options, read from a side's slot.
  constexpr int kSide = 2;
  const TTeamSide kept = TeamSides()[kSide];
  TeamSides()[kSide].Slots.at(1) = Bowler;
  const int rolled = ComputeBowlerBalances(weeks, week, kSide, 1);
  TeamSides()[kSide] = kept;
  if (rolled != 0) return false;
  Money = weeks[static_cast<std::size_t>(week)];
  MoneyBowlerID = BowlerID;
  MoneyWeek = week;
  return true;
}

std::optional<std::string> TLeagueStyleFields::RecordFieldText(int code, int row) {
  for (int c : kNoTextCodes)
    if (c == code) return std::nullopt;
  for (const TFixedText& t : kGeneratorTexts)
    if (t.Code == code) return std::string(t.Text);
  if (code == 51) return Number(row);
  const TStyleReport& r = StyleReport();
  const std::size_t i = static_cast<std::size_t>(std::clamp(row, 1, kMaxStyleRows) - 1);
  const TFieldContext context{Team, Bowler, r.ExportKind, Money};
  if (row != LastRow || code == 117) SeasonPart = 0;
  LastRow = row;
  const auto rowBowler = [&] { return r.ListRows ? BowlerID != 0 : LoadBowler(r.RowBowlers[i]); };
  // A code with no text of its own gives nullopt: its number in brackets.
  const auto read = [&](std::span<const TFieldRow> rows) -> std::optional<std::string> {
    const TFieldRow* f = Find(rows, code);
    if (f == nullptr) return std::nullopt;
    return f->Read(context);
  };
  switch (FieldCodeGroup(code)) {
    case TFieldGroup::Team: {
      if (!r.ListRows && !LoadTeam(r.RowTeams[i])) return std::string();
      if (r.ListRows && TeamNumber == 0) return std::string();
      if (std::optional<std::string> stepped = SteppedText(code)) return stepped;
      return read(kTeamFields);
    }
    case TFieldGroup::Bowler: {
      if (IsAwardFieldCode(code)) return AwardFieldText(code, row);
      if (!rowBowler()) return std::string();
      if (r.PreBowlDisplay) return PreBowlFieldText(code, Bowler);
      if (std::optional<std::string> stepped = SteppedText(code)) return stepped;
      return read(kBowlerFields);
    }
    case TFieldGroup::Fee:
      if (!rowBowler() || !LoadMoney()) return std::string();
      return read(kFeeFields);
    case TFieldGroup::None:
      if (code == 246) {
        if (!rowBowler()) return std::string();
        return AverageGames(Bowler.Get(bowler::AlternateAverage),
                            Bowler.Get(bowler::AlternateAverageGames));
      }
      return read(kPlainFields);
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
