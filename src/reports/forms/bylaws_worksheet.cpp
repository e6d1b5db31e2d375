#include "reports/forms/bylaws_worksheet.h"

#include <array>
#include <cstddef>
#include <string>

#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "print/engine/colours.h"
#include "print/engine/print_engine.h"
#include "reports/forms/bylaws_paragraphs.h"

namespace nrx {

namespace {

using namespace bylaws;

constexpr TBylawsMode kBlank = TBylawsMode::Blank;
constexpr const char* kClassNames[] = {"", "Men", "Women", "Boys", "Girls"};

TPrintEngine& E() {
  return PrintEngine();
}

void Title(std::string_view title, float fit = 2.0f) {
  BylawsSectionTitle(title, 12, 7.5f, 0.5f, 0.85f, fit);
}
void R(std::string_view text, std::uint8_t style = kPlain) {
  BylawsRun(text, style);
}
void Break() {
  BylawsBreak();
}
void First(float extra = 0) {
  BylawsToFirst(extra);
}
void Second(float extra = 0) {
  BylawsToSecond(extra);
}
void Fit(float inches) {
  BylawsFit(inches);
}
// A table cell on the current line at an absolute position.
void Cell(std::string_view text, float x, std::uint8_t style = kPlain, int size = 12) {
  E().PrnTextAt(text, "Arial", size, x, -1, kBlack, style);
}
// n fill-in places, each followed by its list separator.
void Blanks(const char* blank, int n) {
  for (int k = 1; k <= n; ++k) {
    R(blank, kB);
    PrintListSeparator(k, n);
  }
}

void GeneralSpecifications() {
  Title("General League Specifications", 0);
  R("This league shall be called:");
  R("______________________________________________________________", kB);
  Break();
  R("This league will be sanctioned with : (check all that apply)");
  R("___ABC    ___WIBC    ___YABA    ___Other:_____________________", kB);
  First();
  R("This league is: (check all that apply):");
  Second();
  R("___Handicap,  ___Scratch,  ___Senior,  ___Mixed,  ___Men's,  ___Women's,  __Youth ", kB);
  Break();
  R("This league shall bowl");
  R("____", kB);
  R("games per night.");
  R("This league shall consist of");
  R("____", kB);
  R("teams with a playing strength of");
  R("____", kB);
  R("bowlers per team.");
  R("The minimum legal lineup shall consist of");
  R("____", kB);
  R("eligible players of which");
  R("____", kB);
  R("must be from the team's current roster.");
  R("The league will bowl on");
  R("day:_____________", kB);
  R("at");
  R("time:___________", kB);
  R("for");
  R("____", kB);
  R("weeks beginning on");
  R("___/___/___", kB);
  Break();
  R("The league shall bowl on lanes");
  R("____ thru ____", kB);
  Break();
  R("Options", kBIU);
  R("(select all that apply)", kI);
  Second();
  R("___ A. Position Rounds:", kI);
  R("The league season shall have");
  R("____", kB);
  R("position rounds. They will be the following weeks:");
  Blanks("___", 8);
  Second();
  R("___ B. The final night of bowling will be a sweeps/fun-night and no points will be "
    "awarded.");
  Second();
  R("___ C. In addition, no points will be awards on the following weeks:");
  Blanks("___", 8);
  Second();
  R("___ D. Team standings are determined by total points for the year.");
  Second();
  R("___ E. Subs should be left on the team when changing week.");
  Second();
  R("___ F. Vacancies shall count towards a legal ");
  R("lineup for the first ____ weeks of the league.");
  Second();
  R("___ G. Injured bowlers scores shall count towards ");
  R("to legal lineup.");
  Break();
  R("Split Season:", kBI);
  R("(optional)  The league season shall be divided into");
  R("____", kB);
  R("parts, with the segments beginning with weeks");
  Blanks("____", 6);
  Second();
  R("At the start of each split, the following will be restarted (check all that apply):");
  Second(0.25f);
  R(" ___Team-Points ", kB);
  R(" ___Team-Awards ", kB);
  R(" ___Team-Pinfall ", kB);
  Second(0.25f);
  R(" ___Match-Points ", kB);
  R(" ___Individual-Awards ", kB);
  R(" ___Individual-Averages ", kB);
  Break();
}

void TeamHandicap() {
  Title("Team Handicap");
  Fit(2.5f);
  R("Select one of the following handicap methods:", kBI);
  First();
  R("___ A. This is a scratch league.");
  First();
  R("___ B. The TEAM handicap shall be the sum of the bowlers' individual handicaps.");
  First();
  R("___ C. The TEAM handicap shall be");
  R("____%", kB);
  R("of the difference in team averages where the lower average team receives the handicap");
  R("and the higher average team receives no handicap");
  R("(Not Recommended! Because only one team receives a handicap, there is no consistant basis "
    "for determining handicap awards.)",
    kI);
  First();
  R("___ D. The TEAM handicap shall be");
  R("____%", kB);
  R("of the difference between the team average and base figure of");
  R("______.", kB);
  R("(Note: The base figure should be high enough so all teams will always receive a "
    "handicap.)",
    kI);
  Break();
  R("Options", kBIU);
  R("(select all that apply)", kI);
  First();
  R("___ A. If the team average is above");
  R("____", kB);
  R("then the team receives a");
  R("negative", kI);
  R("____%", kB);
  R("handicap per game.");
  First();
  R("___ B. (not recommended) If both teams are above");
  R("____", kB);
  R("then the lower average team receives");
  R("____%", kB);
  R("of the difference in team averages.");
  First();
  R("___ C. (not recommended) If one team's average is above");
  R("____", kB);
  R("then the opponent receives");
  R("____%", kB);
  R("of the amount above as a bonus, in addition to the regular handicap.");
  First();
  R("___ D. A minimum team average of _____ shall apply.");
  Break();
  R("Limiting Handicap", kBIU);
  R("(select one)", kI);
  First();
  R("___ A. The team handicap shall be limited to _____ pins per game.");
  First();
  R("___ B. The team handicap shall not be limited.");
  Break();
}

void IndividualHandicaps() {
  Title("Individual Handicaps");
  for (int c = 1; c <= 4; ++c) PrintIndividualHandicapRules(c, kClassNames[c], kBlank);
  R("Lack of Entering Average (Book Average)", kBIU);
  R("(select one)", kI);
  First();
  R("___ A. For bowlers without a book average, the average of the first night's scores shall "
    "be used for the first");
  R("____", kB);
  R("games", kBI);
  R("bowled.");
  First();
  R("___ B. For bowlers without a book average, a fixed average of");
  R("____", kB);
  R("shall be used for the first");
  R("____", kB);
  R("games bowled.");
  Break();
  R("Using Entering Averages (Book Averages)", kBIU);
  R("(select one)", kI);
  First();
  R("___ A. The book average average shall be used for the first");
  R("____", kB);
  R("games", kBI);
  R("for each bowler.");
  First();
  R("___ B. The book average average shall be used for the first");
  R("____", kB);
  R("weeks", kBI);
  R("of the league season.");
  Break();
  R("Options", kBIU);
  R("(select those which apply)", kI);
  First();
  R("___ A. A bowler's average may not go more than");
  R("____", kB);
  R("pins below his book average.");
  First();
  R("___ B. A minimum individual average of");
  R("____", kB);
  R("shall apply.");
  First();
  R("___ C. If absent more than (select one)");
  First(1);
  R("___a. ");
  R("____ weeks in a row", kB);
  First(1);
  R("___b. ");
  R("____ weeks during the season ", kB);
  R("(accumulate absences.)", kI);
  Second();
  R("the absentee score drops (select one)");
  First(1);
  R("___a. an additional");
  R("____", kB);
  R("pins each time the player is absent.");
  First(1);
  R("___b. an additional");
  R("____", kB);
  R("pins thereafter.");
  First();
  R("___ D. The first night is scratch on a handicap league.");
  Break();
  if (OpenLeague().Rules.Get(rules::FirstNightScratch) != 0) {
    R("Note:", kB);
    R("While this is a handicap league, the first night of bowling will be scratch (without "
      "handicap).",
      kI);
    Break();
  }
}

void TeamPoints() {
  Title("Team Points and Team Results");
  PrintPointsPhrase(0, false, kBlank);
  R("awarded to the winner of each team game (with handicap)");
  First();
  PrintPointsPhrase(0, false, kBlank);
  R("awarded for the winner of the team series (total wood with handicap).");
  First();
  PrintPointsPhrase(0, true, kBlank);
  R("awarded to the winner of each scratch game (without handicap).");
  First();
  PrintPointsPhrase(0, true, kBlank);
  R("awarded to the winner of the scratch series (without handicap).");
  First();
  PrintPointsPhrase(0, true, kBlank);
  R("awarded to the team with the high game.");
  Break();
  Fit(2.0f);
  PrintTeamOpponentRule(0, 0, "a BYE", kBlank);
  Break();
  PrintTeamOpponentRule(0, 0, "a FORFEIT", kBlank);
  Break();
  Fit(1.25f);
  R("Options", kBIU);
  R("(select all that apply)", kI);
  First();
  R("___ A. Team standings are determined by the percentage of wins to losses for each team.");
  R("(See rule 114c for explaination  when you have a BYE team, etc.)");
  First();
  R("___ B. Team standings are determined by the actual number of points won (rather than the "
    "percentage");
  R("of wins as per rule 114c.)");
  Break();
  R("In addition to the actual pinfall, the following also gets added to the team pinfall for "
    "the season:");
  Second();
  R("___Absentee-Scores     ___Handicap     ___Vacancy-Scores/Dummy-Scores", kB);
  Break();
  R("Regressive Point System:", kBIU);
  R("(option)", kI);
  First();
  R("___ Points are awarded to the first place team for each game.");
  R("The remaining teams are awarded lesser points based on their place each game.");
  First();
  R("___ Points awarded to the first place team for final team series.");
  R("The remaining teams are awarded lesser points based on their place in team series.");
  Break();
}

void MatchPoints() {
  Title("Individual Match Points and Results");
  PrintPointsPhrase(0, false, kBlank);
  R("awarded to the winner of each match game.");
  First();
  PrintPointsPhrase(0, false, kBlank);
  R("awarded for the winner of each match-series (total wood with handicap).");
  First();
  PrintPointsPhrase(0, false, kBlank);
  R("awarded to the player in each match with the high game for the series.");
  First();
  R("Peterson Points", kBIU);
  R("1 point will be awarded for each");
  R("____", kB);
  R("pins of total pinfall (select one)");
  Second(2);
  R("___ A. Scratch     ___ B. Handicap", kB);
  Break();
  for (const char* opponent : {"an ABSENTEE", "a BYE", "a FORFEIT", "a VACANCY"}) {
    Fit(2.25f);
    PrintPlayerOpponentRule(0, 0, 0, opponent, kBlank);
    Break();
  }
  Fit(1.25f);
  R("When you have an absentee or vacancy bowling against another, the points are: (select "
    "one)");
  Second();
  R("___ A. awarded to the team winning the game.");
  Second();
  R("___ B. awarded to the player with the higher score.");
  Second();
  R("___ C. split between the two absent/vacancy positions.");
  Second();
  R("___ D. awarded only to the team of the player with the higher score.");
  Break();
  Fit(2.3f);
  R("Options", kBIU);
  R("(select all that apply)", kI);
  First();
  R("___ A. Absent players are allowed to earn points.");
  First();
  R("___ B. Absent players may not earn points. Points they would have won: ");
  R("(select one)", kI);
  Second(0.5f);
  R("___ a. are not awarded and become \"unearned\" points.");
  Second(0.5f);
  R("___ b. are awarded to the team winning the game only.");
  Second(0.5f);
  R("___ c. are only awarded to the absent player's team.");
  First();
  R("___ C. The handicap for determining the winner of a match in match-play will be based on "
    "the difference in the bowler's averages");
  R("where the lower average bowler receives a handicap; the higher average bowler gets no "
    "handicap.");
  R("(Not commonly done this way. Normally, both bowlers receive a handicap.)", kI);
  First();
  R("___ D. The bowlers must order themselves on the roster from low to high average.");
  R("The exception is when both teams have a vacancy or absentee, they must be placed opposite");
  R("each other, even if this results in the roster being out of order.");
  First();
  R("___ E. Individual match-point standings are determined by the percentage of wins to "
    "losses for each bowler.");
  R("(See rule 114c for explaination when you have a BYE team, etc.)");
  First();
  R("___ F. Match-point standings are determined by the actual number of points won (rather "
    "than the percentage");
  R("of wins as per rule 114.)");
  Break();
  R("The team scheduled to bowl on the ODD (left hand) lane shall enter its lineup first.");
  R("When both teams have a vacancy or absentee, they must be placed opposite each other.");
  Break();
}

void TeamDivisions() {
  Title("Team Divisions");
  Fit(1.25f);
  R("The teams shall be divided into");
  R("____", kB);
  R("divisions for the purpose of determining: (select all that apply)");
  Second();
  R("___ A. The Team Standings", kBI);
  Second();
  R("___ B. The Team Weekly and Season High Scores.", kBI);
  Second();
  R("___ C. Automatically assign teams to divisions ", kBI);
  R("(fill in number of teams.)", kI);
  Break();
  Fit(1.75f);
  Cell("Divisions", 0.6f);
  Cell("# Teams", 3.6f);
  for (int n = 1; n <= 6; ++n) {
    Second();
    Cell(std::to_string(n) + " = ______________________", 0.6f);
    Cell("_______", 3.6f);
  }
  Break();
}

void BowlerDivisions() {
  Title("Bowler Divisions");
  R("The bowlers shall be divided into");
  R("____", kB);
  R("divisions. The following will be separated by division: (check all that apply)");
  for (const char* choice : {"___ A. Weekly and Season High Scores", "___ B. Most Improved Average",
                             "___ C. High Averages", "___ D. Match Point Standings"}) {
    Second();
    R(choice, kBI);
  }
  Break();
  Fit(2.5f);
  R("The divisions will be (select one)");
  for (const char* choice :
       {"___ A. assigned by the league secretary.",
        "___ B. determined by each bowler's book average.",
        "___ C. assigned each week based on each bowler's current average.",
        "___ D. determined by date of birth.", "___ E. determined by age as of last August 1.",
        "___ F. based on sex and book average.",
        "___ G. assigned each week based on sex and current average.",
        "___ H. determined by sex and current age.",
        "___ I. determined by sex and age as of last August 1."}) {
    Second();
    R(choice);
  }
  Break();
  Fit(1.75f);
  Cell("Division", 0.6f);
  Cell("Age/Ave Ranges", 3.4f);
  Cell("Sexes", 5.2f);
  for (int n = 1; n <= 6; ++n) {
    Second();
    Cell(std::to_string(n) + " = ______________________", 0.6f);
    Cell("____-____", 3.6f);
    Cell("__Men  __Women  __Boys  __Girls", 5.2f);
  }
  Break();
}

void TieRule(const char* plural) {
  const std::string p = plural;
  Fit(1.85f);
  R("In the event of a tie:", kBI);
  R("(Select one)", kI);
  First();
  R("____ The " + p + " involved in the tie shall receive duplicate awards and will occupy the");
  R("same place in the standings");
  R("Example: If a tie for first and second, the 2 " + p + " will occupy first place and the");
  R("next eligible " + p.substr(0, p.size() - 1) + " will be in second place.");
  First();
  R("____ The " + p + " involved in the tie shall share equally in the prizes for");
  R("the places involved in the tie.");
  R("Example: If a tie for first and second, the 2 " + p + " will occupy first and second place");
  R("and the next eligible " + p.substr(0, p.size() - 1) + " will be in third place.");
  R("The cash prizes for first and second will be combined together and divided");
  R("equally between the two " + p + ".");
  Break();
}

void TeamAwards(bool handicap) {
  Title("Team Awards");
  R("____ This league will award team prizes for the high scratch scores for the season.");
  Break();
  if (handicap) {
    PrintZeroHandicapRule(false, true, "team", kBlank);
    R("____ This league will award team prizes for the high handicap scores for the season.");
    Break();
    R("Team handicap scores will be counted towards league prizes beginning with scores bowled "
      "in week");
    R("____.", kB);
    R("Scores bowled prior to that shall not count for handicap awards.");
    Break();
  }
  PrintPrizeChoiceBlank("Season", "Team", handicap);
  PrintPrizeChoiceBlank("Weekly", "Team", handicap);
  TieRule("teams");
}

void IndividualAwards(bool handicap) {
  Title("Individual Awards");
  R("There will be individual prizes for the high");
  R(" ___scratch", kB);
  if (handicap) R(" ___handicap", kB);
  R(" ___Pins Over Average", kB);
  R("scores for the season.");
  Break();
  if (handicap) {
    R("Individual handicap scores will be counted for awards starting with each bowler's game #");
    R("____.", kB);
    Break();
    Fit(1.25f);
    R("Options", kBIU);
    R("(select all that apply)", kI);
    First();
    R("___ A. Scores bowled prior to that shall not count for handicap awards.");
    First();
    R("___ B. If a bowler has a book average, handicap scores are tracked starting with the "
      "first game");
    First();
    R("___ C. When game ____ is reached, the handicap at that time shall be applied to those "
      "previously bowled games to qualify them for awards.");
    Break();
    Fit(1.0f);
    PrintZeroHandicapRule(false, true, "bowler", kBlank);
  }
  Fit(1.25f);
  R("Options", kBIU);
  R("(select all that apply)", kI);
  First();
  R("___ A. The bowler with the High Average is not eligible for league game and series "
    "awards.");
  First();
  R("___ B. The bowler with the Most Improved Average is not eligible for league awards.");
  First();
  R("___ C. Substitute bowlers are eligible for league prizes.");
  First();
  R("___ D. Substitute bowlers are not eligible to receive league prizes.");
  Break();
  PrintPrizeChoiceBlank("Season", "Bowler", handicap);
  PrintPrizeChoiceBlank("Weekly", "Bowler", handicap);
  TieRule("players");
  Fit(1.0f);
  R("Most Improved Average:", kBI);
  R("The Most-Improved-Average is determined by comparing the bowler's average at");
  R("____", kB);
  R("games and the average at the end of the season.");
  Second();
  R("___ (option) If a bowler has a book average, the book average shall be used in "
    "determining the change in average at the end of the season.");
  Break();
  R("At the end of the season, a bowler must have completed");
  R("____", kB);
  R("games to be eligible for a league award.");
  R("During the season, a bowler must be able to complete");
  R("____%", kB);
  R("of the games by the end of the season to be listed for a league award on the standing "
    "sheet.");
  Break();
  R("Pre-bowled and Make-Up games  ___Do NOT     ___DO  qualify for League Awards.");
  First();
  R("Pre-bowled and Make-Up games  ___Do NOT     ___DO  qualify for Association Awards.");
  Break();
  R("Count the number of Individual Games which are above ____, ____, ____.");
  First();
  R("Count the number of Individual Series which are above ____, ____, ____.");
  Break();
  R("If this is a WIBC sanctioned league:", kBIU);
  R("(select one)");
  First();
  R("___ A. We are still using the older \"Traditional Awards program\".");
  First();
  R("___ B. We are using the new \"Pin-Point Awards and Recognition Program\".");
  Break();
}

void SanctionFees() {
  Title("Sanction/Team Fees");
  R("Sanction Fees", kBI);
  Second();
  const std::array<float, 4> columns = {2.0f, 3.5f, 5.0f, 6.5f};
  constexpr std::uint8_t kHead = kFontBold | kFontUnderline;
  Cell("Fee", 0.5f, kHead);
  const std::array<const char*, 4> heads = {"ABC", "WIBC", "YABA", "Other"};
  for (std::size_t i = 0; i < 4; ++i) Cell(heads[i], columns[i], kHead);
  for (const char* row : {"National Dues", "State Dues", "Local Dues", "Total Dues"}) {
    Second();
    Cell(row, 0.5f, std::string_view(row) == "Total Dues" ? kB : kPlain);
    for (float x : columns) Cell("_____", x);
  }
  Second();
  Second();
  Cell("Senior discount is $_________.", 0.5f);
  Break();
  Fit(1.0f);
  R("Team Fees", kBI);
  First();
  R("1. Sponsor fee of amount $_______ which is due by week _____.");
  First();
  R("2. Other fee of amount $_______ which is due by week _____.");
  Break();
  R("The sponsor fees");
  R("___will not      ____will", kBI);
  R("be included in the general prize fund.");
  Break();
}

void WeeklyFees() {
  Title("Weekly Bowler Fees");
  R("1. Grace period (weeks) for vacancies in a team at the start of a season: _____ weeks.");
  First();
  R("2. The last _____ weeks of bowling must be pre-paid by week _____.");
  Second();
  R("___ A. Optional.");
  Second();
  R("___ B. Must be paid by every bowler.");
  First();
  R("3. Special fee for ____________________ of $_____ must be paid by week ____.");
  Second();
  R("___ A. Optional.");
  Second();
  R("___ B. Must be paid by every bowler.");
  Break();
  Fit(3.5f);
  constexpr std::uint8_t kHead = kFontBold | kFontUnderline;
  Cell("Regular Fee", 2.8f, kHead);
  Cell("Absent Bowler", 4.6f, kHead);
  Cell("Vacancy", 6.4f, kHead);
  First();
  Cell("Fee", 1.0f, kHead);
  const std::array<const char*, 5> heads = {"Adult", "Child", "Adult", "Child", "Both"};
  const std::array<float, 5> columns = {2.5f, 3.5f, 4.5f, 5.5f, 6.5f};
  for (std::size_t i = 0; i < 5; ++i) Cell(heads[i], columns[i], kHead);
  struct Row {
    const char* label;
    std::uint8_t style;
    bool blanks;
  };
  constexpr std::array<Row, 13> rows = {{{"Lineage", kPlain, true},
                                         {"Service Fee", kPlain, true},
                                         {"Secretary Fee", kPlain, true},
                                         {"Treasurer Fee", kPlain, true},
                                         {"Prize Fund", kPlain, true},
                                         {"Trophy Fund", kPlain, true},
                                         {"Banquet Fund", kPlain, true},
                                         {"Miscellaneous", kPlain, true},
                                         {"Sub Total", kB, true},
                                         {"Optional Fees:", kB, false},
                                         {"Optional Fee 1", kPlain, true},
                                         {"Optional Fee 2", kPlain, true},
                                         {"Total Fees", kB, true}}};
  for (const Row& row : rows) {
    First();
    Cell(row.label, 1.0f, row.style);
    if (row.blanks)
      for (float x : columns) Cell("_____", x);
  }
  First();
}

void PrizeFundBreakDown() {
  Title("Prize Fund Break Down", 6.0f);
  constexpr std::uint8_t kHead = kFontBold | kFontUnderline;
  Cell("Prize Description", 0.5f, kHead);
  Cell("# of Places", 2.5f, kHead);
  Cell("Trophy?", 3.5f, kHead);
  Cell("Trophy Budget", 4.5f, kHead);
  Cell("Prize Amount", 6.0f, kHead);
  const std::array<const char*, 11> prizes = {"Team Champions",
                                              "Team High Game",
                                              "Team High Series",
                                              "Team High Hdcp Game",
                                              "Team High Hdcp Series",
                                              "Individual High Game",
                                              "Individual High Series",
                                              "Individual High Hdcp Game",
                                              "Individual High Hdcp Series",
                                              "High Average",
                                              "Most Improved Average"};
  for (int n = 0; n < 22; ++n) {
    First();
    if (n < 11)
      Cell(prizes[static_cast<std::size_t>(n)], 0.5f, kPlain, 10);
    else
      Cell("________________", 0.5f);
    Cell("_________", 2.5f);
    Cell("_________", 3.5f);
    Cell("____________", 4.5f);
    Cell("____________", 6.0f);
  }
}

}  // namespace

void PrintPrizeChoiceBlank(std::string_view kind, std::string_view subject, bool handicap) {
  const std::string s(subject);
  Fit(1.25f);
  R("If a " + s + " qualifies for more than one ");
  R(kind, kB);
  R("award, the " + s + " may receive:  (select one)");
  Second(0.25f);
  R("___ A. All prizes", kBI);
  Second(0.25f);
  R("___ B. only 1 prize", kBI);
  if (handicap) {
    Second(0.25f);
    R("___ C. 1 scratch prize and 1 handicap prize", kBI);
    Second(0.25f);
    R("___ D. 1 game prize and 1 series prize", kBI);
  }
  Fit(1.5f);
  Second();
  R("If a " + s +
    " is not allowed to receive all prizes, then the following priorities shall "
    "apply:");
  Second(0.35f);
  R("___ 1-A. Game", kB);
  R("takes priority over");
  R("Series", kB);
  Second(0.35f);
  R("___ 1-B. Series", kB);
  R("takes priority over");
  R("Game", kB);
  if (handicap) {
    Second();
    R("and     ___ 2-A. Handicap scores", kB);
    R("takes priority over");
    R("Scratch scores", kB);
    Second(0.35f);
    R("___ 2-B. Scratch scores", kB);
    R("takes priority over");
    R("Handicap scores", kB);
  }
  Break();
}

int PrintBlankBylaws(bool handicap, bool matchPoints, bool bowlerDivisions, bool teamDivisions,
                     bool colour) {
  TPrintEngine& e = E();
  // The worksheet is spaced wider than other reports; the spacing is put back after it.
  const float spacing = e.LineSpacing;
  StartBylawsReport("League Rules Worksheet", "League Bylaws", 0, colour, 1.25f);
  PrintBylawsHeading(0.66f);
  GeneralSpecifications();
  if (handicap) {
    TeamHandicap();
    IndividualHandicaps();
  }
  TeamPoints();
  if (matchPoints) MatchPoints();
  if (teamDivisions) TeamDivisions();
  if (bowlerDivisions) BowlerDivisions();
  TeamAwards(handicap);
  IndividualAwards(handicap);
  SanctionFees();
  WeeklyFees();
  PrizeFundBreakDown();
  const int result = e.PrnCloseReportPreview(true, 66);
  e.LineSpacing = spacing;
  e.ColorOut = true;
  return result;
}

}  // namespace nrx
