// A night's scores imported and stored: 32 teams of 5 bowling 3 games, 500 bowlers in
// the league, 10 of the names sent back unknown to it (found by a search of the whole
// league, and logged as not found). One run reads the scores file into the import data
// list, stores every game in one league change and recomputes the week.
// A Debug build on the shared machine (load about 22) took 185 ms for the whole run
// (target: under 1 s) and 218 ms for the reading alone, most of it the league searches of
// the 10 unknown names (each name searched once, not once a game: before that, and
// with the user's list searched behind a second league search, the reading took about
// 1 s). Those searches, and the names taken for the IDs the lanes send, then read each
// bowler with its week recomputed; read as stored, with the list's sort keys worked out
// once a line, the reading went from 200-225 ms to 55-70 ms and the whole run from
// 250-290 ms to 115-135 ms (Debug, load about 28, three runs each).
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "bench_league.h"
#include "compute/league_work.h"
#include "foundation/gcc12_false_warnings.h"
#include "foundation/program_globals.h"
#include "league/files/bowler_file.h"
#include "scoring/import_details.h"
#include "scoring/imported_scores_store.h"
#include "scoring/interface_format.h"
#include "scoring/score_import.h"
#include "scoring/scoring_settings.h"
#include "support/scores_file_lines.h"

namespace nrx {
namespace {

namespace fs = std::filesystem;

constexpr int kTeams = 32, kBowlers = 5, kGames = 3, kLeagueBowlers = 500, kUnknown = 10;

struct TImportNight {
  bench::BenchLeague league{kTeams, kBowlers, 30, kGames};
  fs::path scores;

  TImportNight() {
    // Substitutes up to the league's 500 bowlers.
    for (int id = kTeams * kBowlers + 1; id <= kLeagueBowlers; ++id) {
      TBowlerRec& b = SlotBowler(1, 0);
      ClearBowler(b);
      b.Set(bowler::FirstName, "Sub" + std::to_string(id));
      b.Set(bowler::LastName, "Spare");
      b.Set(bowler::Status, 'S');
      b.Set(bowler::SexClass, std::uint8_t{1});
      WriteBowler(1, 0);
    }
    BuildAlphaList();
    OpenLeague().LeaguePath = league.Folder() / "BENCH";
    scores = league.Folder() / "scores";
    fs::create_directories(scores);
    Program().LeagueDefaults.ScoringSystem = 1;
    ScoringSettings() = TScoringSettings{};
    ScoringSettings().Import_Directory = scores.string() + "/";
    ScoringSettings().Score_Sheet = "N";

    WriteNight(0);
  }

  // A night whose every game differs from the one before by `offset`.
  void WriteNight(int offset) const {
    std::ofstream out(scores / "BENCH.S00", std::ios::binary);
    out << test::OwnScoresHeader({"Bench League", 1}) << "\r\n";
    for (int t = 1; t <= kTeams; ++t) {
      for (int g = 1; g <= kGames; ++g)
        for (int p = 1; p <= kBowlers; ++p) {
          const int id = (t - 1) * kBowlers + p;
          const bool known = id % (kTeams * kBowlers / kUnknown) != 0;
          out << test::OwnScoreRecord({t, p, known ? id : 0, known ? "" : "Stranger",
                                       known ? "" : "Number" + std::to_string(id), 'S',
                                       120 + (id * 7 + g + offset) % 100, g, t})
              << "\r\n";
        }
    }
    out << "99\r\n";
  }
};

void BM_ImportAndStoreANight(benchmark::State& state) {
  TImportNight night;
  int nightNumber = 0;
  for (auto _ : state) {
    state.PauseTiming();
    night.WriteNight(++nightNumber);
    state.ResumeTiming();
    const bool read = ReadScoresFile({});
    TImportStoreRequest q;
    q.Mode = 1;
    const bool stored = StoreImportedScores(q);
    benchmark::DoNotOptimize(read && stored);
  }
  state.counters["stored"] = ImportCounters().Stored;
  state.counters["errors"] = ImportCounters().Errors;
  state.counters["lines"] = static_cast<double>(ImportDetails().ImportData.size());
}
BENCHMARK(BM_ImportAndStoreANight)->Unit(benchmark::kMillisecond)->Iterations(5);

// The reading alone: finding the bowlers and listing the lines.
void BM_ReadANight(benchmark::State& state) {
  TImportNight night;
  for (auto _ : state) benchmark::DoNotOptimize(ReadScoresFile({}));
}
BENCHMARK(BM_ReadANight)->Unit(benchmark::kMillisecond)->Iterations(5);

// The league at the limit of the formats: 166 teams of 6 (Qubica's own limit of five
// games a night, the others three), every bowler's games read from the lanes' file of
// each format into the import data list. Goal: under 100 ms for every format (Release).
// AMF BOSS, whose bowlers are all found by name, took 564 ms while every name searched
// read and cleaned every bowler of the league again; with the league's names cleaned
// once for the file, 39 ms (own format 12, Qubica 11, AK-Micro 8; Release, shared
// machine), and with them found by last name, 18 ms (own 13, Qubica 17, AK-Micro 8;
// load about 11).
// The same reading of a file of about 17 MB of each format keeps its peak memory under
// 100 MB (Release; the Qubica file at the 200,000-line cap, 600,000 list lines). Read
// whole into memory, with the list grown by doubling, its lines built with room to spare
// and sorted through a second list, the peaks were 39 MB (own format, AK-Micro), 61 MB
// (AMF BOSS) and 167 MB (Qubica); read line by line, 9, 21 and 83 MB.
constexpr int kLimitTeams = 166, kLimitBowlers = 6;

// The peak of the process's resident memory is set back to what it holds now, memory
// freed before given back first (else a reading would reuse it unseen).
void ResetPeakMemory() {
  ::malloc_trim(0);
  std::ofstream("/proc/self/clear_refs") << "5";
}
// The peak since the last reset, in MB (0 where the system does not say).
double PeakMemoryMB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  return 0;
}

struct TFormatFile {
  int System;
  const char* Name;  // in the scores folder
};
constexpr TFormatFile kFormats[] = {{1, "BENCH.S00"},
                                    {kQubicaSystem, "BENCH.S00"},
                                    {kAKMicroSystem, "BENCH.S00"},
                                    {kAMFBossSystem, "evt00001.bif"}};

std::string AMFBossLine(int team, int slot, int game, int score) {
  return "0," + std::to_string(game) + ",\"First" + std::to_string(slot) + " Last" +
         std::to_string(team) + "\",0," + std::to_string(team) + "," + std::to_string(score) +
         ",\"N\",150,0,\"" + std::to_string(team) + "-Team\"," + std::to_string(team) + "," +
         std::to_string(slot) + ",3,0,0,0,\"\",\"BENCH\",0," + std::to_string(game) +
         ",34,\"\",\"N  1 12 14 2025 10  5 8:30 PM\",\"\"";
}

std::string QubicaGroup(int id, int score) {
  std::string g = std::to_string(1000 + id).substr(1) + " " + std::to_string(100 + score % 200);
  g.resize(27, ' ');
  return g;
}

struct TLimitNight {
  bench::BenchLeague league;
  fs::path scores;
  int games;

  TLimitNight(int system, int gamesPerNight)
      : league{kLimitTeams, kLimitBowlers, 2, gamesPerNight}, games(gamesPerNight) {
    BuildAlphaList();
    OpenLeague().LeaguePath = league.Folder() / "BENCH";
    scores = league.Folder() / "scores";
    fs::create_directories(scores);
    Program().LeagueDefaults.ScoringSystem = static_cast<std::uint8_t>(system);
    ScoringSettings() = TScoringSettings{};
    ScoringSettings().Import_Directory = scores.string() + "/";
    ScoringSettings().Score_Sheet = "N";
    ScoringSettings().Last_Length = 15;
  }

  // The night of every bowler in `system`'s form, its lines repeated up to `lines` (0:
  // once); the file's size.
  std::uintmax_t Write(int system, const char* name, std::size_t lines = 0) const {
    std::ofstream out(scores / name, std::ios::binary);
    std::size_t written = 0;
    // Whole lines up to the count asked for.
    auto put = [&](const std::string& line) {
      if (lines > 0 && written >= lines) return;
      out << line << "\r\n";
      ++written;
    };
    if (system == 1) put(test::OwnScoresHeader({"Bench League", 1}));
    if (system == kQubicaSystem) put("000101N");
    if (system == kAKMicroSystem) {
      TFixedLine h(248, ' ');
      h.Put(1, "11");
      h.Put(3, "0001");
      h.Num(72, 2, 1);
      h.Put(76, "25121418 5");
      put(h.Str());
    }
    do {
      for (int t = 1; t <= kLimitTeams; ++t)
        for (int p = 1; p <= kLimitBowlers; ++p) {
          const int id = (t - 1) * kLimitBowlers + p;
          if (system == kQubicaSystem) {
            // The file's numbers hold 99 teams and IDs up to 999.
            // GCC 12 bug 105651: a literal joined to a string, misread as an unsound copy.
            NRX_GCC12_STRING_COPY_BEGIN;
            std::string line = (t % 100 < 10 ? " " : "") + std::to_string(t % 100);
            NRX_GCC12_STRING_COPY_END;
            for (int g = 1; g <= games; ++g) line += QubicaGroup(id % 1000, id + g);
            put(line);
            continue;
          }
          for (int g = 1; g <= games; ++g) {
            const int score = 120 + (id * 7 + g) % 100;
            if (system == 1)
              put(test::OwnScoreRecord({t, p, id, "", "", 'S', score, g, t % 100}));
            else if (system == kAKMicroSystem)
              put(test::AKMicroScoreRecord(t, p, id, score, g));
            else
              put(AMFBossLine(t, p, g, score));
          }
        }
    } while (written < lines);
    out.close();
    return fs::file_size(scores / name);
  }
};

TScoresFileRequest BenchRequest() {
  TScoresFileRequest q;
  q.EventCode = "evt";
  return q;
}

void BM_ReadAtTheLimit(benchmark::State& state) {
  const TFormatFile& format = kFormats[state.range(0)];
  TLimitNight night(format.System, format.System == kQubicaSystem ? 5 : 3);
  night.Write(format.System, format.Name);
  bool read = false;
  for (auto _ : state) benchmark::DoNotOptimize(read = ReadScoresFile(BenchRequest()));
  state.counters["lines"] = static_cast<double>(ImportDetails().ImportData.size());
  state.counters["unknown"] = static_cast<double>(ImportDetails().Unknown.size());
  state.SetLabel(std::string(ScoringSystemTable()[static_cast<std::size_t>(format.System)].Name) +
                 (read ? "" : " NOT READ") + "  goal: under 100 ms");
}
BENCHMARK(BM_ReadAtTheLimit)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(3);

// A file of about 17 MB of each format read into the list: the peak memory of the reading.
void BM_ReadA17MBFile(benchmark::State& state) {
  const TFormatFile& format = kFormats[state.range(0)];
  TLimitNight night(format.System, 3);
  // Qubica's 85-character lines reach 17 MB at the 200,000-line cap.
  const std::size_t lines = format.System == kQubicaSystem    ? 200000
                            : format.System == kAMFBossSystem ? 150000
                                                              : 66000;
  const std::uintmax_t size = night.Write(format.System, format.Name, lines);
  double peak = 0;
  bool read = false;
  for (auto _ : state) {
    state.PauseTiming();
    ImportDetails() = TImportDetails{};
    ResetPeakMemory();
    const double before = PeakMemoryMB();
    state.ResumeTiming();
    benchmark::DoNotOptimize(read = ReadScoresFile(BenchRequest()));
    peak = std::max(peak, PeakMemoryMB() - before);
  }
  state.counters["file_MB"] = static_cast<double>(size) / (1024.0 * 1024.0);
  state.counters["peak_MB"] = peak;
  state.counters["lines"] = static_cast<double>(ImportDetails().ImportData.size());
  state.SetLabel(std::string(ScoringSystemTable()[static_cast<std::size_t>(format.System)].Name) +
                 (read ? "" : " NOT READ") + "  goal: peak under 100 MB");
}
BENCHMARK(BM_ReadA17MBFile)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace nrx
