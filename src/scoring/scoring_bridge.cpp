#include "scoring/scoring_bridge.h"

#include <algorithm>
#include <string>

#include "compute/bowler_week.h"
#include "compute/pair_work.h"
#include "foundation/dates.h"
#include "foundation/text_case.h"
#include "foundation/text_numbers.h"
#include "league/files/bowler_file.h"
#include "league/lifecycle/open_league.h"
#include "league/records/bowler_record.h"
#include "league/records/rules_derived.h"
#include "league/records/rules_record.h"
#include "league/rosters/name_index.h"
#include "league/rosters/team_sides.h"
#include "scoring/recap_bridge.h"
#include "scoring/recap_data.h"

namespace nrx {

namespace {

template <class T>
At<T> InBlock(int block, At<T> field) {
  return At<T>{bowler::StatsBlocks.off + 95 * static_cast<std::size_t>(block) + field.off};
}
constexpr int kCarriedBlock = 0;
constexpr int kReportBlock = 12;

std::string Trimmed(const TBowlerRec& b, TextAt f) {
  return TrimBlanks(b.Get(f));
}

// Letter of the bowler's n-th sanctioning organisation (1..2), blank when none.
char SanctionLetter(const TBowlerRec& b, int n) {
  static constexpr char kLetters[5] = {' ', 'A', 'W', 'Y', 'O'};
  return kLetters[static_cast<std::size_t>(NthSanctionOrg(b, n))];
}

bool TeamHandicapInUse(const TLeagueRules& r) {
  const std::int16_t minAverage = r.Get(rules::TeamMinAverage);
  return r.Get(rules::TeamHdcpBonusPercent) != 0 || r.Get(rules::TeamHdcpAboveBasePercent) != 0 ||
         (minAverage > 0 && minAverage < 9999) || r.Get(rules::TeamHdcpNegPercent) != 0 ||
         r.Get(rules::HdcpNegPercent[1]) != 0;
}

// The ID and names of the bowler in the spare slot, as the line-up fill gives them.
void SetSpareSlotNames(TPlayerRec& p, bool nicknames) {
  const TBowlerRec& b = SlotBowler(2, 13);
  p.Set(player::BowlerId, static_cast<std::int32_t>(b.Get(bowler::ID)));
  p.Set(player::FullName, FormatBowlerName(2, 13, false, false, nicknames, false, false));
  p.Set(player::FirstName, b.Get(bowler::FirstName));
  p.Set(player::MiddleInitial, b.Get(bowler::MiddleInitial));
  p.Set(player::LastName, b.Get(bowler::LastName));
  p.Set(player::Nickname, b.Get(bowler::Nickname));
  p.Set(player::Suffix, b.Get(bowler::Suffix));
}

}  // namespace

void LoadScoringSettings(int mode) {
  LoadRecapOptions(mode);
  TRecapData& d = RecapData();
  TScoringItems& s = d.Scoring;
  const TLeagueRules& r = Rules();
  d.OptionWord = r.Get(rules::LeagueFlags7);
  s.OptionByte = r.Get(rules::ScoringOptionByte);
  s.OptionValue = r.Get(rules::Value5219);
  std::copy_n(r.Get(rules::ScoringOptions3845).begin(), 5, s.OptionBytes.begin());
  std::copy_n(r.Get(rules::Squads).begin(), s.Squads.size(), s.Squads.begin());
  s.NumSquads = r.Get(rules::NumSquads);
  s.WeekLabel = d.WeekWord;
  d.OpponentsPerNight = r.Get(rules::OpponentsPerWeek);
  s.ScoresEnteredCopy = r.Get(rules::ScoresEnteredCopy);
  s.ShortLineupSeen = r.Get(rules::ShortLineupSeen);
  s.LastShortLineupTeam = r.Get(rules::LastShortLineupTeam);
  s.NumWeeks = r.Get(rules::NumWeeks);
  s.LeagueFile = OpenLeague().LeaguePath.filename().string();
  if (s.LeagueFile.size() > 80) s.LeagueFile.resize(80);
  s.TeamHandicapInUse = TeamHandicapInUse(r);
  const auto code = r.Get(rules::ScoringCode);
  s.Code.clear();
  for (std::uint8_t c : code)
    if (c != 0) s.Code += static_cast<char>(c);
  s.Code = LowerCaseText(s.Code);
  s.Option3501 = r.Get(rules::Option3501);
  s.Option8149 = r.Get(rules::ScoringOptions8149)[0];
  s.Option8150 = r.Get(rules::ScoringOptions8149)[1];
  s.Fixed5a = s.Fixed5b = 5;
  s.FirstDate = r.Get(rules::StartDate);
  s.LastDate = r.Get(rules::LastWeekDate);
  const std::uint8_t flags1 = r.Get(rules::LeagueFlags1);
  s.Flag846x04 = (flags1 & 0x04) != 0;
  s.Zero32 = 0;
  s.Zero16 = 0;
  s.LineupSize = d.BowlersPerTeam;
  if ((flags1 & 0x08) && (flags1 & 0x30)) s.LineupSize = r.Get(rules::PlayingStrength);
  const TextAt texts[4] = {rules::MenSanctionNumber, rules::MenSanctionNumber,
                           rules::YouthSanctionNumber, rules::FourthSanctionNumber};
  const bool on[4] = {(flags1 & 0x08) != 0, (flags1 & 0x10) != 0, (flags1 & 0x20) != 0,
                      (r.Get(rules::LeagueFlags6) & 0x01) != 0};
  for (std::size_t i = 0; i < 4; ++i) s.SanctionTexts[i] = on[i] ? r.Get(texts[i]) : "xxxxx";
  s.OfficerIds = {r.Get(rules::PresidentID), r.Get(rules::VicePresidentID),
                  r.Get(rules::SecretaryID), r.Get(rules::TreasurerID),
                  r.Get(rules::DelegateID),  r.Get(rules::CoachID),
                  r.Get(rules::CoachID)};
  s.HighestBowlerId = r.Get(rules::NextBowlerID) - 1;
  s.TeamHandicap = {r.Get(rules::TeamHdcpMethod),
                    r.Get(rules::TeamHdcpBase),
                    r.Get(rules::TeamHdcpPercent),
                    r.Get(rules::TeamHdcpNegPercent),
                    r.Get(rules::TeamHdcpMax),
                    r.Get(rules::TeamMinAverage),
                    0,
                    0,
                    0,
                    0,
                    r.Get(rules::TeamHdcpBonusPercent),
                    r.Get(rules::TeamHdcpAboveBasePercent)};
  for (std::size_t k = 0; k < 5; ++k)
    s.ClassHandicap[k] = {r.Get(rules::TeamHdcpMethod),
                          r.Get(rules::HdcpBase[k]),
                          r.Get(rules::HdcpPercent[k]),
                          r.Get(rules::HdcpNegPercent[k]),
                          r.Get(rules::HdcpMax[k]),
                          r.Get(rules::MinimumAverage),
                          r.Get(rules::VacancyScore[k]),
                          r.Get(rules::DummyScore[k]),
                          r.Get(rules::ClassStartAverage[k]),
                          r.Get(rules::AbsenteePins[k]),
                          0,
                          0};
  s.BookOptions = {r.Get(rules::BookGames),
                   static_cast<std::int8_t>(r.Get(rules::BookWeeks)),
                   r.Get(rules::AverageDropLimitOn),
                   static_cast<std::int8_t>(r.Get(rules::BookMethod)),
                   static_cast<std::int16_t>(r.Get(rules::FirstAverageGames)),
                   r.Get(rules::AbsenteeReductionOn),
                   r.Get(rules::AbsenteeStepPins),
                   r.Get(rules::AbsenteeStepAfter),
                   static_cast<std::int16_t>(r.Get(rules::AbsenteeStepMode) == 0),
                   r.Get(rules::FirstAverageMode),
                   r.Get(rules::AverageDropLimitPins),
                   r.Get(rules::MinimumAverage)};
}

void SaveScoringSettings() {
  const TRecapData& d = RecapData();
  const TScoringItems& s = d.Scoring;
  TLeagueRules& r = Rules();
  const TLeagueRules before = r;
  r.Set(rules::LeagueFlags7, d.OptionWord);
  r.Set(rules::ScoringOptions3845, s.OptionBytes);
  r.Set(rules::ScoringOptionByte, s.OptionByte);
  r.Set(rules::Value5219, static_cast<std::int16_t>(s.OptionValue & 0xFFFF));
  r.Set(rules::ScoresEnteredCopy, s.ScoresEnteredCopy);
  r.Set(rules::ShortLineupSeen, s.ShortLineupSeen);
  r.Set(rules::LastShortLineupTeam, static_cast<std::uint8_t>(s.LastShortLineupTeam & 0xFF));
  std::array<std::uint8_t, 3> code{};
  const std::string lower = LowerCaseText(s.Code);
  for (std::size_t i = 0; i < code.size() && i < lower.size(); ++i)
    code[i] = static_cast<std::uint8_t>(lower[i]);
  r.Set(rules::ScoringCode, code);
  r.Set(rules::Option3501, static_cast<std::uint8_t>(s.Option3501 & 0xFF));
  const std::array<std::uint8_t, 2> tail{s.Option8149, s.Option8150};
  r.Set(rules::ScoringOptions8149, tail);
  // Only a setting that changed marks the league: the line-up sent at every league close
  // copies them back as they were, and an unneeded recompute is a wait on a large league.
  if (!OpenLeague().LeaguePath.empty() && r.bytes != before.bytes)
    r.Set(rules::NeedsRecompute, std::uint8_t{255});
}

bool FillPlayerFromBowler(std::int16_t bowlerId, std::int16_t& nextId, TPlayerRec& p) {
  InitPlayerRecord(p);
  TBowlerRec b{};
  // An unreadable record has been reported by the read.
  const bool read = read_any_bowler(bowlerId, b) == 0;
  if (!read) b.Clear();
  const bool readable = read && bowlerId >= 0 && bowlerId < Rules().Get(rules::NextBowlerID);
  nextId = static_cast<std::int16_t>(bowlerId + 1);
  p.Set(player::Lane, std::uint8_t{0});
  p.Set(player::TeamNumber, static_cast<std::int16_t>(b.Get(bowler::TeamNumber)));
  p.Set(player::Slot, b.Get(bowler::RosterPosition));
  p.Set(player::LendingTeam, static_cast<std::int16_t>(b.Get(bowler::HomeTeam)));
  p.Set(player::RosterMark, b.Get(bowler::ReturnPlace));
  p.Set(player::BowlerId, static_cast<std::int32_t>(b.Get(bowler::ID)));
  p.Set(player::MasterId, b.Get(bowler::FyrBowlerNumber));
  p.Set(player::FirstName, Trimmed(b, bowler::FirstName));
  p.Set(player::MiddleInitial, Trimmed(b, bowler::MiddleInitial));
  p.Set(player::LastName, Trimmed(b, bowler::LastName));
  p.Set(player::ShortCode, b.Get(bowler::Initials));
  p.Set(player::Nickname, Trimmed(b, bowler::Nickname));
  p.Set(player::Suffix, Trimmed(b, bowler::Suffix));
  p.Set(player::SexClass, b.Get(bowler::SexClass));
  p.Set(player::Division, b.Get(bowler::Division));
  p.Set(player::Birthday, static_cast<double>(b.Get(bowler::Birthday)));
  p.Set(player::OfficerPost, b.Get(bowler::Officer));
  p.Set(player::TeamCaptain, b.Get(bowler::Captain));
  p.Set(player::Company, Trimmed(b, bowler::Company));
  p.Set(player::Address, Trimmed(b, bowler::Street));
  p.Set(player::City, Trimmed(b, bowler::City));
  p.Set(player::State, Trimmed(b, bowler::State));
  p.Set(player::Zip, Trimmed(b, bowler::Zip));
  p.Set(player::Country, Trimmed(b, bowler::Country));
  p.Set(player::Phone, b.Get(bowler::Phone));
  p.Set(player::Phone2, "");
  p.Set(player::Email, Trimmed(b, bowler::Email));
  p.Set(player::SocialSecurityNumber, b.Get(bowler::IdNumber));
  p.Set(player::PreBowledCount, std::uint8_t{0});
  const std::uint8_t hand = b.Get(bowler::Hand);
  p.Set(player::HandedLetter, hand == 1 ? 'R' : hand == 2 ? 'L' : '?');
  p.Set(player::Handicap, b.Get(bowler::CurrentHandicap));
  p.Set(player::Average, b.Get(bowler::CurrentAverage));
  p.Set(player::Average2, b.Get(bowler::CurrentGameAverage));
  const std::int32_t carriedGames = b.Get(InBlock(kCarriedBlock, bowler_block::Games));
  p.Set(player::Pins, b.Get(InBlock(kCarriedBlock, bowler_block::Pins)));
  p.Set(player::Games, static_cast<std::int16_t>(carriedGames & 0xFFFF));
  p.Set(player::AbsenteeScore, std::int16_t{0});
  p.Set(player::Pins2, b.Get(InBlock(kReportBlock, bowler_block::Pins)));
  p.Set(player::Games2,
        static_cast<std::int16_t>(b.Get(InBlock(kReportBlock, bowler_block::Games)) & 0xFFFF));
  p.Set(player::PinsLow,
        static_cast<std::int16_t>(b.Get(InBlock(kCarriedBlock, bowler_block::Pins)) & 0xFFFF));
  p.Set(player::GamesCopy, static_cast<std::int16_t>(carriedGames & 0xFFFF));
  p.Set(player::EnteringAverage, b.Get(bowler::BookAverage));
  p.Set(player::Absences, static_cast<std::int16_t>(b.Get(bowler::AbsencesA)));
  const At<std::int16_t> highs[4] = {InBlock(kReportBlock, bowler_block::HighGame),
                                     InBlock(kReportBlock, bowler_block::HighHdcpGame),
                                     InBlock(kReportBlock, bowler_block::ScratchSeries),
                                     InBlock(kReportBlock, bowler_block::HdcpSeries)};
  for (std::size_t i = 0; i < 4; ++i) p.Set(player::HighScores[i], b.Get(highs[i]));
  p.Set(player::RosterStatus, b.Get(bowler::Status));
  p.Set(player::SanctionLetter1, SanctionLetter(b, 1));
  p.Set(player::SanctionLetter2, SanctionLetter(b, 2));
  p.Set(player::NationalId1, b.Get(bowler::NationalID1));
  p.Set(player::NationalId2, b.Get(bowler::NationalID2));
  for (std::size_t i = 0; i < 4; ++i)
    p.Set(player::SanctionFlags[i], b.Get(bowler::SanctionFlags[i]));
  p.Set(player::NabaNumber, b.Get(bowler::NabaId));
  return readable;
}

bool FillPlayerFromBowlerId(std::int16_t bowlerId, TPlayerRec& p, bool nicknames) {
  p.Clear();
  if (bowlerId >= Rules().Get(rules::NextBowlerID)) return false;
  ReadBowler(2, 13, bowlerId);
  const TBowlerRec& b = SlotBowler(2, 13);
  p.Set(player::Lane, b.Get(bowler::Lane1));
  p.Set(player::TeamNumber, static_cast<std::int16_t>(b.Get(bowler::TeamNumber)));
  p.Set(player::Slot, b.Get(bowler::RosterPosition));
  p.Set(player::MasterId, b.Get(bowler::FyrBowlerNumber));
  SetSpareSlotNames(p, nicknames);
  p.Set(player::SexClass, b.Get(bowler::SexClass));
  p.Set(player::Division, b.Get(bowler::Division));
  for (std::size_t g = 0; g < 6; ++g) p.Set(player::PreBowledCodes[g], ' ');
  p.Set(player::Stats13, b.Get(bowler::BracketData));
  const std::int16_t average = b.Get(bowler::CurrentAverage);
  p.Set(player::Handicap, b.Get(bowler::CurrentHandicap));
  p.Set(player::Average, average);
  p.Set(player::Pins, b.Get(InBlock(kReportBlock, bowler_block::Pins)));
  p.Set(player::Games,
        static_cast<std::int16_t>(b.Get(InBlock(kReportBlock, bowler_block::Games)) & 0xFFFF));
  p.Set(player::AbsenteeScore,
        ComputeAbsenteeScore(average, b.Get(bowler::AbsencesA), b.Get(bowler::SexClass)));
  p.Set(player::EnteringAverage, b.Get(bowler::BookAverage));
  p.Set(player::RosterStatus, b.Get(bowler::Status));
  for (std::size_t g = 0; g < 6; ++g) {
    p.Set(player::WeekScores[g], b.Get(bowler::GameScore[g + 1]));
    p.Set(player::WeekCodes[g], b.Get(bowler::GameCode[g + 1]));
    p.Set(player::WeekValues[g], b.Get(bowler::GameHandicap[g + 1]));
  }
  return true;
}

bool FillPlayerNamesFromBowlerId(std::int16_t bowlerId, TPlayerRec& p) {
  p.Clear();
  if (bowlerId >= Rules().Get(rules::NextBowlerID)) return false;
  // The names are as stored: the week's recompute would change none of them.
  ReadSlotBowler(2, 13, bowlerId);
  SetSpareSlotNames(p, false);
  return true;
}

}  // namespace nrx
