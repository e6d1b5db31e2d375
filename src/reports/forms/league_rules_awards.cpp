// The league rules' team and individual awards, with the prizes a winner may receive.
#include "reports/forms/league_rules_sections.h"

#include <array>
#include <string>

#include "reports/forms/league_rules_print.h"

namespace nrx::rules_print {

using namespace bylaws;

namespace {

void HighScorePrizes(const char* opening, bool scratch, bool handicap) {
  R(opening);
  if (scratch) R("scratch", kB);
  if (scratch && handicap) R("and");
  if (handicap) R("handicap", kB);
  R("scores for the season.");
}

void TieSentence(bool share, const std::string& plural) {
  const std::string one = plural.substr(0, plural.size() - 1);
  R("In the event of a tie:", kBI);
  if (share) {
    R("The " + plural + " involved in the tie shall share equally in the prizes for");
    R("the places involved in the tie.");
    R("Example: If a tie for first and second, the 2 " + plural +
      " will occupy first and second place");
    R("and the next eligible " + one + " will be in third place.");
    R("The cash prizes for first and second will be combined together and divided");
    R("equally between the two " + plural + ".");
  } else {
    R("The " + plural + " involved in the tie shall receive duplicate awards and will occupy the");
    R("same place in the standings");
    R("Example: If a tie for first and second, the 2 " + plural +
      " will occupy first place and the");
    R("next eligible " + one + " will be in second place.");
  }
  Break();
}

}  // namespace

void TeamAwards() {
  const TLeagueRules& r = Rec();
  const bool scratch = Flag(rules::TeamScratchAwards);
  const bool handicap = Flag(rules::TeamHdcpAwards);
  Title("Team Awards");
  if (scratch || handicap) {
    HighScorePrizes("This league will award team prizes for the high", scratch, handicap);
    if (r.Get(rules::TeamHdcpMethod) == 2 && handicap) {
      R("( Note: As only 1 team receives a handicap, and the handicap is based on who ", kI);
      R("a team bowls, the team handicap awards have little meaning. For handicap awards to "
        "have ",
        kI);
      R("any real meaning, both teams should receive a handicap figured from the same base.)", kI);
    }
    Break();
    PrintZeroHandicapRule(Flag(rules::TeamZeroHdcp), handicap, "team", kFilled);
    if (handicap) {
      const int week = static_cast<std::int8_t>(r.Get(rules::TeamHdcpWeeks));
      R("Team handicap scores will be counted towards league prizes beginning with scores "
        "bowled in week");
      R(BylawsNumber(week) + ".", kB);
      if (week > 1) R("Scores bowled prior to that shall not count for handicap awards.");
      Break();
    }
  } else {
    R("This league does not award team high game or team high series prizes.", kI);
    Break();
  }
  PrintPrizeChoice(r.Get(rules::TeamSeasonPriority), "Season", "Team", scratch, handicap);
  PrintPrizeChoice(r.Get(rules::TeamWeeklyPriority), "Weekly", "Team", scratch, handicap);
  TieSentence(Flag(rules::TeamTieRule), "teams");
}

void IndividualAwards() {
  const TLeagueRules& r = Rec();
  const bool scratch = Flag(rules::BowlerScratchAwards);
  const bool handicap = Flag(rules::BowlerHdcpAwards);
  const bool overAverage = Flag(rules::BowlerPinsOverAwards);
  const bool bookAverage = Flag(rules::EarlyHdcpAverage);
  Title("Individual Awards");
  if (scratch || handicap || overAverage) {
    HighScorePrizes("This league will award individual prizes for the high", scratch, handicap);
    Break();
    if (handicap) {
      const int game = r.Get(rules::HdcpScoresFromGame);
      R("Individual handicap scores will be counted towards league prizes starting with each "
        "bowler's game #");
      R(BylawsNumber(game) + ".", kB);
      if (game > 1) {
        R("Scores bowled prior to that shall not count for handicap");
        R(bookAverage ? "awards unless a bowler has a book average. In that case, the handicap "
                        "for those scores shall be based on the book average."
                      : "awards.");
        if (Flag(rules::RetroHdcpOn)) {
          R("However, when game");
          R(BylawsNumber(game) + ".", kB);
          R("is reached, the handicap at that time");
          R(" shall be applied to those previously bowled games to qualify them for");
          R(bookAverage ? "awards (except those with a book average)." : "awards.");
        }
      }
      Break();
    }
    PrintZeroHandicapRule(Flag(rules::ZeroHdcpIncluded), handicap, "bowler", kFilled);
    if (overAverage) {
      R("This league awards prizes for the most pins over average in a game and for series.");
      Break();
    }
  } else {
    R("This league does not award individual high game or high series prizes.", kI);
    Break();
  }
  PrintPrizeChoice(r.Get(rules::BowlerSeasonPriority), "Season", "Bowler", scratch, handicap);
  PrintPrizeChoice(r.Get(rules::BowlerWeeklyPriority), "Weekly", "Bowler", scratch, handicap);
  TieSentence(Flag(rules::BowlerTieRule), "players");
  if (Flag(rules::HighAverageExcluded))
    R("The bowler with the High Average is not eligible for league game and series awards");
  if (Flag(rules::MostImprovedExcluded))
    R("The bowler with the Most Improved Average is not eligible for league game and series "
      "awards");
  R(Flag(rules::TemporarySubsEligible)
        ? "Temporary substitute bowlers are eligible for league prizes."
        : "Temporary substitute bowlers are not eligible to receive league prizes.");
  R(Flag(rules::PermanentSubsEligible)
        ? "Permanent substitute bowlers are eligible for league prizes."
        : "Permanent substitute bowlers are not eligible to receive league prizes.");
  Break();
  R("Most Improved Average:", kBI);
  R("The Most-Improved-Average is determined by comparing the bowler's average at");
  Num(r.Get(rules::EstablishGames));
  R("games and the average at the end of the season.");
  if (Flag(rules::EstablishedIsBook))
    R("However, if a bowler has a book average, the book average shall be used in determining "
      "the change in average at the end of the season.");
  Break();
  R("At the end of the season, a bowler must have completed");
  Num(r.Get(rules::AwardGames));
  R("of the games to be eligible for a league award.");
  Break();
  R("Pre-bowled and Make-Up games");
  R(Flag(rules::PrebowlCountsForHighs) ? "shall" : "do not", kI);
  R("qualify for league awards.");
  BylawsToFirst();
  R("Pre-bowled and Make-Up games");
  R(Flag(rules::PrebowlCountsAssoc) ? "shall" : "do not", kI);
  R("qualify for association awards.");
  Break();
  if (Bit(rules::LeagueFlags1, 0x10)) {
    R("This is a WIBC sanctioned league ");
    R(Flag(rules::AwardProgram)
          ? "and we are using the new \"Pin-Point Awards and Recognition Program\"."
          : "and we are still using the older \"Traditional Awards program\".");
    Break();
  }
}

}  // namespace nrx::rules_print

namespace nrx {

using namespace bylaws;
using namespace rules_print;

const std::array<std::array<std::uint8_t, 4>, kPrizeChoiceCodes> PrizePriorityTable = {{
    {0, 0, 0, 0},
    {3, 1, 4, 2},
    {1, 3, 2, 4},
    {4, 2, 3, 1},
    {2, 4, 1, 3},
    {3, 4, 1, 2},
    {4, 3, 2, 1},
    {3, 1, 4, 2},
    {1, 3, 2, 4},
    {3, 4, 1, 2},
    {4, 3, 2, 1},
}};

void PrintPrizePriorityLine(int position, int code, bool scratchPrizes, bool handicapPrizes) {
  if (code < 0 || code >= kPrizeChoiceCodes || position < 1 || position > 4) return;
  static const char* const kKinds[] = {"", "Scratch-Game    ", "Handicap-Game    ",
                                       "Scratch-Series    ", "Handicap-Series    "};
  const int kind = PrizePriorityTable[U(code)][U(position - 1)];
  const bool scratchKind = kind == 1 || kind == 3;
  const bool handicapKind = kind == 2 || kind == 4;
  if ((scratchKind && scratchPrizes) || (handicapKind && handicapPrizes)) {
    BylawsToSecond(0.5f);
    R(kKinds[kind], kBI);
  }
}

void PrintPrizeChoice(int code, std::string_view kind, std::string_view subject, bool scratchPrizes,
                      bool handicapPrizes) {
  if (code < 0 || code >= kPrizeChoiceCodes) return;
  const std::string s(subject);
  R("If a " + s + " qualifies for more than one ");
  R(kind, kB);
  R("game and/or series prize, the " + s + " may receive");
  const bool both = scratchPrizes && handicapPrizes;
  if (code == 0) {
    R("ALL", kBI);
    R("prizes.");
  } else if ((code == 7 || code == 8) && both) {
    R("1 scratch", kBI);
    R("and");
    R("1 handicap", kBI);
    R("award, with the");
    R(code == 7 ? "series" : "game", kB);
    R("taking priority over the");
    R(code == 7 ? "game" : "series", kB);
    R("award.");
  } else if (code >= 9 && both) {
    R("1 game", kBI);
    R("and");
    R("1 series", kBI);
    R("award, with the");
    R(code == 9 ? "scratch" : "handicap", kB);
    R("award taking priority over the");
    R(code == 9 ? "handicap" : "scratch", kB);
    R("award.");
  } else {
    R("only 1", kBI);
    R("award. The prize will be awarded based on the following priority:");
    for (int p = 1; p <= 4; ++p) PrintPrizePriorityLine(p, code, scratchPrizes, handicapPrizes);
  }
  Break();
}

}  // namespace nrx
