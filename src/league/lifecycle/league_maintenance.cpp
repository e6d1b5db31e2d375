#include "league/lifecycle/league_maintenance.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <string>

#include "foundation/file_groups.h"
#include "foundation/message_dialog.h"
#include "foundation/program_globals.h"
#include "foundation/sounds.h"
#include "foundation/text_case.h"
#include "foundation/text_numbers.h"
#include "league/files/bowler_file.h"
#include "league/files/league_files.h"
#include "league/files/team_file.h"
#include "league/files/week_file.h"
#include "league/lifecycle/league_events.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "league/records/week_record.h"
#include "league/rosters/roster_ops.h"
#include "league/rosters/team_sides.h"

namespace nrx {

namespace fs = std::filesystem;

namespace {

constexpr int kQuestionSound = 3;
constexpr int kWarningSound = 12;
constexpr int kDoneSound = 9;
constexpr int kLastStoredWeek = 99;
constexpr int kHighestTeam = 200;

bool Expert() {
  return Program().ExpertiseLevel >= 3;
}

bool Yes(int answer) {
  return answer == kResultYes;
}

// The team order of a week: its record table, team count and the byte after it.
void CopyTeamOrder(const TWeekRec& from, TWeekRec& to) {
  const std::size_t begin = week::TeamRecordOf.off;
  const std::size_t end = week::WeekTeamCount.off + 2;
  std::copy(from.bytes.begin() + static_cast<std::ptrdiff_t>(begin),
            from.bytes.begin() + static_cast<std::ptrdiff_t>(end),
            to.bytes.begin() + static_cast<std::ptrdiff_t>(begin));
}

TWeekRec& Week(int w) {
  return OpenLeague().Weeks[static_cast<std::size_t>(std::clamp(w, 0, kLastStoredWeek + 1))];
}

// Test-data names: list 0 and list 1, 16 each.
constexpr std::array<std::array<const char*, 16>, 2> kNames{{
    {"Ridid", "Dedurid", "Dar", "Brendan", "Brad", "George", "Terrance", "Phillip", "Kyle", "Stan",
     "Eric", "Dogbert", "Catbert", "Qintar", "Isaac", "Earl"},
    {"Betty", "Bonnie", "Barb", "Helen", "Wilma", "Connie", "Diane", "Alice", "Agnes", "Sheena",
     "Latifa", "Bonita", "Lakisha", "Eunice", "Kitty", "Pumpkin"},
}};

// Walks the league's sex classes and the name lists for the generators.
class TestDataNames {
 public:
  TestDataNames() : random_(std::random_device{}()) {}

  int Random(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random_); }

  // The league's single class, else the current class of its list of classes.
  std::uint8_t Class() const {
    const TLeagueRules& r = Rules();
    if (const std::uint8_t single = r.Get(rules::SingleSexClass); single != 0) return single;
    const std::uint8_t c = r.Get(rules::SexClassList[static_cast<std::size_t>(class_ - 1)]);
    return c != 0 ? c : static_cast<std::uint8_t>(class_);
  }
  void NextClass() {
    const int count = std::clamp<int>(Rules().Get(rules::NumSexClasses), 1, 4);
    class_ = class_ >= count ? 1 : class_ + 1;
  }

  // Names a vacancy of team `team` after the current name and class.
  void Name(TBowlerRec& b, int team) {
    b.Set(bowler::FirstName,
          std::string(
              kNames[static_cast<std::size_t>(class_ % 2)][static_cast<std::size_t>(name_ - 1)]));
    std::string last = std::string(1, static_cast<char>(65 + team % 26)) + "team" +
                       std::to_string(team) + "/" + std::to_string(b.Get(bowler::ID));
    if (last.size() > 15) last.resize(15);
    b.Set(bowler::LastName, last);
    name_ = name_ >= 16 ? 1 : name_ + 1;
  }

  // 100 to 149 above a base that falls with the class.
  std::int16_t BookAverage(int sexClass, int step) {
    return static_cast<std::int16_t>(Random(50) + 100 + (5 - sexClass) * step);
  }

 private:
  std::mt19937 random_;
  int class_ = 1;
  int name_ = 1;
};

bool IsVacant(const TBowlerRec& b) {
  return UpperCaseText(b.Get(bowler::FirstName)) == "VACANT";
}

}  // namespace

void DeleteFutureWeeks(bool quiet) {
  if (NoLeagueOpen()) return;
  TLeagueRules& r = Rules();
  const int current = r.Get(rules::CurrentWeek);
  const int numWeeks = r.Get(rules::NumWeeks);
  PlayWave(kQuestionSound, 0);
  if (!quiet && !Yes(ShowDialogHelp("This will erase scores and treasurer\r\n"
                                    "data for all future weeks.\r\n"
                                    "Are you sure you want to do this?",
                                    kKindWarning, kBtnYes | kBtnCancel, "Delete_Future_Weeks")))
    return;
  PlayWave(kWarningSound, 0);
  // Files are erased for good: when the caller has asked the first question, this one
  // still comes at every level.
  if ((quiet || Expert()) &&
      !Yes(ShowDialogHelp("This WILL erase all scores and treasurer\r\ndata for weeks " +
                              std::to_string(current + 1) + " thru " + std::to_string(numWeeks) +
                              "\r\n OK to start???",
                          kKindMajorProblem, kBtnYes | kBtnCancel, "Delete_Future_Weeks")))
    return;

  const fs::path stem = OpenLeague().Files.Stem;
  // The treasury first: when it cannot erase its weeks (it says why), nothing else is.
  if (FinancePort().DeleteFutureFinance(current + 1, stem) != 0) return;
  auto file = [&](const std::string& suffix) {
    fs::path p = stem;
    p += suffix;
    return p;
  };
  for (int w = std::max(current + 1, 1); w <= kLastStoredWeek; ++w) {
    const std::string ww = IntTo2Digits(w);
    bool failed = false;
    DeleteFileGroup(file("__ss" + ww + "*"), false, false, failed);
    DeleteFileChecked(file(".x" + std::to_string(w)), false);
    for (char letter = 'a'; letter <= 'h'; ++letter)
      DeleteFileChecked(file("." + ww + letter), false);
    DeleteFileChecked(file(".t" + std::to_string(w)), false);
    CopyTeamOrder(Week(current), Week(w));
  }
  // The erased weeks' files are gone for good, so their new team order is kept at once.
  WriteLanes();
  PlayWave(kDoneSound, 0);
  ShowInfo("Score, financial and bracket data through week \r\n" + std::to_string(numWeeks) +
           "has been erased.\r\nNote: Pre-bowls and make-ups have NOT been deleted!");
}

void ResetTreasurer(bool includeSanctions) {
  if (NoLeagueOpen()) return;
  constexpr std::uint8_t kSanctionMoneyRecorded = 0x04;  // LeagueFlags2
  PlayWave(kQuestionSound, 0);
  if (!Expert() &&
      !Yes(ShowDialogHelp("This will erase all treasurer Payments and League Funds data.\r\n"
                          "Are you sure you want to do this?",
                          kKindWarning, kBtnYes | kBtnCancel, "Reset_Treasurer")))
    return;
  PlayWave(kWarningSound, 0);
  if (!Yes(ShowDialogHelp("This WILL erase all Payments and League Funds data! OK to start???",
                          kKindMajorProblem, kBtnYes | kBtnCancel, "Reset_Treasurer")))
    return;
  if (!includeSanctions && (Rules().Get(rules::LeagueFlags2) & kSanctionMoneyRecorded) != 0 &&
      Yes(ShowDialog("Do you want to reset the Sanction payments as well?", kKindQuestion,
                     kBtnYes | kBtnNo)))
    includeSanctions = true;
  bool clearAssociations = false;
  if (includeSanctions)
    clearAssociations =
        Yes(ShowDialog("Do you want to clear the Sanctioning Association information for each "
                       "bowler?",
                       kKindQuestion, kBtnYes | kBtnNo));
  FinancePort().ResetFinanceFiles(OpenLeague().Files.Stem, includeSanctions, clearAssociations);
}

void ReorderTeamsLikeLastWeek() {
  if (NoLeagueOpen()) return;
  const int current = Rules().Get(rules::CurrentWeek);
  // Week record 0 holds no team order: copied on, it would leave every week without
  // its teams.
  if (current <= 1) {
    PlayWave(kWarningSound, 0);
    ShowInfo("There is no last week in week 1.\r\nThe team ordering has not been changed.");
    return;
  }
  PlayWave(kQuestionSound, 0);
  // Every later week's order is overwritten: asked at every level.
  if (!Yes(ShowDialog("This will copy last week's team re-ordering\r\n"
                      "to all future weeks.\r\n"
                      "Are you sure you want to do this?",
                      kKindWarning, kBtnYes | kBtnCancel)))
    return;
  const TWeekRec last = Week(current - 1);
  for (int w = current; w <= kLastStoredWeek; ++w) CopyTeamOrder(last, Week(w));
  WriteLanes();
  ShowInfo("Team ordering has been changed.");
}

void GenerateVacancyNames() {
  if (NoLeagueOpen()) return;
  PlayWave(kWarningSound, 0);
  // Real bowlers' records are overwritten: asked at every level.
  if (!Yes(ShowDialogHelp("This will randomly generate bowlers where there are vacancies.\r\n"
                          "Are you sure you want to do this?",
                          kKindQuestion, kBtnYes | kBtnNo, "Clear_Team_Rosters")))
    return;
  TestDataNames names;
  const int teams = std::min<int>(Rules().Get(rules::NumTeams), kHighestTeam);
  for (int t = 1; t <= teams; ++t) {
    if (ReadTeam(1, t) != 0) continue;
    const TTeamRec team = TeamSides()[1].Team;
    for (int p = 1; p <= kRosterSlots; ++p) {
      const std::int16_t id = team.Get(team::RosterID[p]);
      if (id <= 0 || ReadSlotBowler(1, 1, id) != 0) continue;
      TBowlerRec& b = SlotBowler(1, 1);
      if (!IsVacant(b)) continue;
      const std::uint8_t sexClass = names.Class();
      b.Set(bowler::SexClass, sexClass);
      names.Name(b, t);
      b.Set(bowler::BookAverage, names.BookAverage(sexClass, 15));
      names.NextClass();
      WriteSlotBowler(1, 1);
    }
  }
  Rules().Set(rules::NeedsRecompute, std::uint8_t{255});
  PlayWave(kDoneSound, 0);
  ShowInfo("All names generated");
}

void StuffRandomScores() {
  if (NoLeagueOpen()) return;
  PlayWave(kWarningSound, 0);
  // The week's real scores are overwritten: asked at every level.
  if (!Yes(ShowDialogHelp("This will randomly generate scores.\r\n"
                          "Are you sure you want to do this?",
                          kKindQuestion, kBtnYes | kBtnNo, "Clear_Team_Rosters")))
    return;
  TestDataNames names;
  const TLeagueRules& r = Rules();
  const int teams = std::min<int>(r.Get(rules::NumTeams), kHighestTeam);
  const int places = std::clamp<int>(r.Get(rules::BowlersPerTeam), 0, kRosterSlots);
  const int games = std::clamp<int>(r.Get(rules::GamesPerWeek), 0, 6);
  // A league without a highest score takes the game's own.
  const int maxScore = r.Get(rules::MaxScore) > 0 ? r.Get(rules::MaxScore) : 300;
  for (int t = 1; t <= teams; ++t) {
    if (ReadTeam(1, t) != 0) continue;
    const TTeamRec team = TeamSides()[1].Team;
    for (int p = 1; p <= places; ++p) {
      const std::int16_t id = team.Get(team::RosterID[p]);
      if (id <= 0 || ReadSlotBowler(1, 1, id) != 0) continue;
      TBowlerRec& b = SlotBowler(1, 1);
      if (b.Get(bowler::SexClass) == 0) {
        b.Set(bowler::SexClass, names.Class());
        names.NextClass();
      }
      const int sexClass = b.Get(bowler::SexClass);
      if (IsVacant(b)) {
        names.Name(b, t);
        b.Set(bowler::BookAverage, names.BookAverage(sexClass, 20));
      }
      if (b.Get(bowler::BookAverage) == 0)
        b.Set(bowler::BookAverage, names.BookAverage(sexClass, 20));
      const int average = b.Get(bowler::BookAverage);
      for (int g = 1; g <= games; ++g) {
        const int score = std::clamp(average + names.Random(20) - 10, 0, maxScore);
        b.Set(bowler::GameScore[static_cast<std::size_t>(g)], static_cast<std::int16_t>(score));
        b.Set(bowler::GameCode[static_cast<std::size_t>(g)], names.Random(30) == 0 ? 'A' : 'S');
      }
      WriteSlotBowler(1, 1);
    }
  }
  Rules().Set(rules::NeedsRecompute, std::uint8_t{255});
  PlayWave(kDoneSound, 0);
  ShowInfo("All scores stuffed");
}

}  // namespace nrx
