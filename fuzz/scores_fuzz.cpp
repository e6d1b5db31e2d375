// A scores file from the center's scoring system, line by line through the reader of
// every system (the program's own interface lines, Qubica, AK-Micro L.C.S., AMF BOSS),
// the header of an interface file, the processed marks, and the saved import list: read
// back for the score sheets, and picked for importing, read whole or refused and then
// stored into the week.
#include <string>
#include <string_view>
#include <vector>

#include "foundation/program_globals.h"
#include "fuzz_league.h"
#include "fuzz_targets.h"
#include "scoring/akmicro_format.h"
#include "scoring/amf_boss_format.h"
#include "scoring/imported_player.h"
#include "scoring/imported_scores_store.h"
#include "scoring/interface_format.h"
#include "scoring/player_record.h"
#include "scoring/qubica_format.h"
#include "scoring/score_file_info.h"
#include "scoring/score_import.h"
#include "scoring/scoring_settings.h"

namespace nrx::fuzz {

namespace {

std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

void ReadEveryWay(std::string_view line, TQubicaLineState& qubica, TBadIdRange& badIds) {
  for (const char sheet : {'N', 'Y'}) {
    TScoreLineRules rules;
    rules.ScoreSheet = sheet;
    rules.JoinedName = sheet == 'Y';
    TPlayerRec rec;
    ReadScoreLine(line, rules, rec);
    TPlayerRec ak;
    ReadAKMicroLine(line, rules, sheet == 'Y', badIds, ak);
  }
  ReadAKMicroTeamRecord(line);
  ReadQubicaLine(line, kQubicaMostGames, qubica, false, badIds);
  TPlayerRec boss;
  TScoreTeamLine team;
  TScoreFileInfo info;
  ReadAMFBossLine(line, boss, team, info);
  for (int field = 0; field <= 26; ++field) AMFBossFieldSpan(line, field);
  TScoreFileInfo header;
  ParseInterfaceFileHeader(line, header);
  TPlayerRec saved;
  int record = 0;
  ParseImportLine(line, saved, record);
}

}  // namespace

void FuzzScoresFile(const std::uint8_t* data, std::size_t size) {
  const std::string name = std::string(kLeagueName) + "__wk001.txt";
  PrepareInput(name, data, size);
  if (OpenFuzzLeague() == 0) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    TQubicaLineState qubica;
    TBadIdRange badIds;
    for (std::string_view line : Lines(text)) ReadEveryWay(line, qubica, badIds);

    TScoreFileInfo info;
    ReadInterfaceFileHeader(LeagueFolder() / name, info);
    for (int team : {0, 1, 4, 200})
      for (int game : {0, 1, 3, 99}) ReadScoreSheets(LeagueFolder() / name, team, game);

    Program().LeagueDefaults.ScoringSystem = 1;
    ScoringSettings().Import_Directory = LeagueFolder().string() + "/";
    TScoresFileRequest special;
    special.SpecialFile = LeagueFolder() / name;
    if (ReadScoresFile(special)) {
      TImportStoreRequest store;
      store.Mode = 0;
      StoreImportedScores(store);
    }
    Program().LeagueDefaults.ScoringSystem = 0;

    std::string marked = text;
    MarkQubicaFileProcessed(marked);
    marked = text;
    MarkAKMicroFileProcessed(marked, 45000.5);
    marked = text;
    MarkAMFBossFileProcessed(marked);
  }
  CloseFuzzLeague();
}

}  // namespace nrx::fuzz

NRX_FUZZ_TARGET(nrx::fuzz::FuzzScoresFile)
