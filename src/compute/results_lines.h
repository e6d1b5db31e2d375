// The lines of the results screen, built from the standings rows, the order lists and
// the bowler summary table: team standings, team and bowler high scores, individual
// match points and birthdays. Fields are separated by TAB; the screen draws each field
// in a column of its own.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace nrx {

struct TResultsLine {
  std::string Text;
  // High-score lines: the entry shown in column k (fields 1..4) is drawn gray.
  std::array<bool, 4> Gray{};
};

// Birthday lines carry their emphasis and the note drawn after the last field.
struct TBirthdayLine {
  std::string Text;
  bool Upcoming = false;  // from the current week's position to the window's end
  std::string Note;
};

struct TBirthdayPage {
  std::vector<TBirthdayLine> Lines;
  int TopLine = 0;  // the line scrolled to the top
};

// Which filters the Bowler page offers, from the league rules.
struct TResultsFilters {
  bool SexButtonsShown = false;
  std::array<bool, 4> SexEnabled{};  // Men, Women, Boys, Girls
  bool EveryoneShown = true;
  int PressedSex = 0;       // 0 Everyone, 1..4 a class forced on every bowler
  int BowlerDivisions = 0;  // items of the bowler division box; 0 hides it
  int TeamDivisions = 0;    // items of the team division box; 0 hides it
};

// The weekly computation the screen runs when it opens: the league week, the rankings,
// the week results, the award priorities over every division, the week results again.
void PrepareResults();

TResultsFilters ResultsFilters();

// "Week 3 of 30   MONDAY -- Team Results"; `pageName` may be empty.
std::string ResultsCaption(const std::string& pageName);

// Whether the team division box applies to the standings or to the team highs.
bool TeamStandingsByDivision();
bool TeamHighsByDivision();
// Whether the bowler division box applies to the highs or to the match points.
bool BowlerHighsByDivision();
bool MatchPointsByDivision();
// A third Bowler sub-tab "Match Points" in an individual match-point league.
bool HasMatchPoints();

// `division` is the division box's selection + 1; it is used only where the rules
// ask for division standings or highs.
std::vector<TResultsLine> TeamStandingLines(int division);
std::vector<TResultsLine> TeamHighScoreLines(bool weekly, int division);
// `sexButton` is the pressed button (0 Everyone, 1..4, -1 none pressed).
std::vector<TResultsLine> BowlerHighScoreLines(bool weekly, int division, int sexButton);
std::vector<TResultsLine> MatchPointLines(int division, int sexButton);

TBirthdayPage BirthdayLines();

}  // namespace nrx
