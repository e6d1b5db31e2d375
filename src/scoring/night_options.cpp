#include "scoring/night_options.h"

#include <algorithm>

#include "foundation/text_numbers.h"
#include "league/lifecycle/open_league.h"
#include "scoring/lineup_export.h"

namespace nrx {

namespace opt = lineup_option;

int InterfaceRevision() {
  return StrToLongInt(TrimBlanks(ScoringSettings().Scoring_Version));
}

bool InterfaceCarriesExtras() {
  return InterfaceRevision() >= 4;
}

void SettleForOlderInterface(TLeagueScoringSettings& ini, TRecapData& d) {
  ini.FrontDeskMessage.clear();
  ini.BowlerMessage.clear();
  ini.AnimationAges = ini.AnimationMood = ini.AnimationSexes = 0;
  ini.LaneGraphics = 0;
  d.OptionWord |= opt::MiddleInitial;
}

void SettlePairMode(bool canStay, TLeagueScoringSettings& ini, TRecapData& d) {
  if (!canStay) ini.PairMode = true;
  if (ini.PairMode) {
    ini.AllFramesSameLane = false;
    d.OptionWord &= ~opt::SameLane;
    ini.FramesEachTimeUp = 1;
  }
  if (!canStay) ini.GameSwitch = true;
}

void SettleLaneRights(const TScoringSettings& sys, TLeagueScoringSettings& ini) {
  if (sys.DeleteOK != "Y") ini.AllowDeleteNames = false;
  if (sys.EditInfo != "Y") ini.AllowModifyHdcp = false;
}

int SettlePracticeUnit(TRecapData& d) {
  const char unit = static_cast<char>(d.Scoring.OptionBytes[0]);
  if (unit != 'F' && unit != 'B') d.Scoring.OptionBytes[0] = 'M';
  return unit == 'F' ? 1 : unit == 'B' ? 2 : 0;
}

char PracticeUnitAt(int index) {
  static constexpr char kUnits[3] = {'M', 'F', 'B'};
  return kUnits[std::clamp(index, 0, 2)];
}

bool MovementMovesPairs(int kind) {
  return kind == 1 || kind == 2 || kind == 4;
}

TLaneMovement SettleLaneMovement(TLaneMovement m, bool offered) {
  if (m.Kind < 0 || m.Kind > 6) m.Kind = 0;
  if (!offered) m.Kind = 0;
  if (!MovementMovesPairs(m.Kind)) {
    m.PairsToMove = 1;
    m.SwapEvenOdd = m.Kind < 5;
  }
  return m;
}

std::string ExportWeekWarning(int scoresEntered, const TScoringItems& items) {
  if (scoresEntered == 0) return "No scores have been entered for this week";
  if (items.ShortLineupSeen != 0)
    return "Warning: Team " + std::to_string(items.LastShortLineupTeam) +
           " is missing scores or has too many scores entered.";
  return {};
}

bool LeagueNameTooLong(const TScoringSettings& sys, const std::filesystem::path& league) {
  return sys.Limit_8_char && league.stem().string().size() > 8;
}

std::filesystem::path ScoringLogPath() {
  std::filesystem::path log = OpenLeague().LeaguePath;
  log.replace_extension(".LOG");
  return log;
}

}  // namespace nrx
