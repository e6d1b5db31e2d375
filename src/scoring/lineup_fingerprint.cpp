#include "scoring/lineup_fingerprint.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/program_globals.h"
#include "league/files/league_files.h"
#include "league/files/league_settings.h"
#include "league/lifecycle/open_league.h"
#include "scoring/scoring_settings.h"

namespace nrx {

namespace {

// FNV-1a: cheap, and a changed byte changes the number.
class THash {
 public:
  void Add(const void* data, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
      value_ ^= p[i];
      value_ *= 1099511628211ULL;
    }
  }
  void Add(std::string_view text) {
    const std::uint64_t size = text.size();
    Add(&size, sizeof size);
    Add(text.data(), text.size());
  }
  // In blocks, with its length after: a league's bowler file runs to megabytes, and this is
  // taken at every open and after every send.
  void AddFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> block(64 << 10);
    std::uint64_t size = 0;
    while (in) {
      in.read(block.data(), static_cast<std::streamsize>(block.size()));
      const auto got = static_cast<std::size_t>(in.gcount());
      Add(block.data(), got);
      size += got;
    }
    Add(&size, sizeof size);
  }
  std::uint64_t Value() const { return value_; }

 private:
  std::uint64_t value_ = 14695981039346656037ULL;
};

struct TNoted {
  std::filesystem::path League;
  std::uint64_t Value = 0;
};

std::optional<TNoted>& Noted() {
  static std::optional<TNoted> noted;
  return noted;
}

}  // namespace

std::uint64_t LineupFingerprint() {
  THash h;
  const TOpenLeague& league = OpenLeague();
  h.Add(league.Rules.bytes.data(), league.Rules.bytes.size());
  for (const auto& week : league.Weeks) h.Add(week.bytes.data(), week.bytes.size());
  for (const char* extension : {".nxt", ".nxb", ".nxp"}) h.AddFile(LeagueFileName(extension));
  const TLeagueScoringSettings& lanes = LeagueSettings().Scoring;
  for (const std::string* text : {&lanes.BowlerMessage, &lanes.FrontDeskMessage}) h.Add(*text);
  const bool switches[] = {lanes.PracticeBefore,    lanes.GameSwitch,       lanes.StopAfterEachGame,
                           lanes.OnAfterPractice,   lanes.OnWhenMoving,     lanes.EnableKeyboard,
                           lanes.PairMode,          lanes.AllowDeleteNames, lanes.AllowModifyHdcp,
                           lanes.AllFramesSameLane, lanes.BlrMsgPractice,   lanes.BlrMsgGame1,
                           lanes.BlrMsgEndGame,     lanes.BlrMsgEndNight};
  h.Add(switches, sizeof switches);
  const std::uint8_t bytes[] = {lanes.AnimationAges,    lanes.AnimationMood,
                                lanes.AnimationSexes,   lanes.LaneGraphics,
                                lanes.FramesEachTimeUp, Program().LeagueDefaults.ScoringSystem};
  h.Add(bytes, sizeof bytes);
  h.Add(ScoringSettings().Export_Directory);
  return h.Value();
}

void NoteLineupFingerprint() {
  Noted() = TNoted{OpenLeague().LeaguePath, LineupFingerprint()};
}

bool LineupMayHaveChanged() {
  const std::optional<TNoted>& noted = Noted();
  return !noted || noted->League != OpenLeague().LeaguePath || noted->Value != LineupFingerprint();
}

void ForgetLineupFingerprint() {
  Noted().reset();
}

}  // namespace nrx
