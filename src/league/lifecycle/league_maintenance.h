// Commands of the league utilities page that change the whole season at once: erase
// the future weeks, reset the treasurer, copy last week's team order forward, empty every roster,
// and the two test-data generators (names for vacancies, random scores). Each asks first and tells
// the user when it is done; declining changes nothing.
#pragma once

namespace nrx {

// Erases the score, standing-sheet and treasury files of every week after the current
// one and gives those weeks the current week's team order. `quiet` skips the first
// question (the caller has asked); there is always at least one.
void DeleteFutureWeeks(bool quiet);
// Erases every payment and the league funds after two questions (the first only below
// the expert level); with `includeSanctions`, or when the league records sanction money
// and the user says so, the sanction payments too, and on request the bowlers'
// association memberships.
void ResetTreasurer(bool includeSanctions);
// Gives the current and every later week the team order of the week before it, and
// stores the week file.
void ReorderTeamsLikeLastWeek();
// Turns every "VACANT" roster bowler into a named bowler with a book average.
void GenerateVacancyNames();
// Gives every line-up bowler random scores for the current week.
void StuffRandomScores();

}  // namespace nrx
