// The kiosk copy of a league's files to four kiosks (two with each folder form) on a
// typical league (32 teams of 5, 33 weeks, 3 games) and a limit-sized one (166 teams of
// 6, 99 weeks, 6 games), beside its floor: the same files packed once at level 9, as
// every kiosk gets that one archive. The kiosks are folders of the benchmark's own,
// given to the drive letters as mounted network shares.
// A Release build on the shared machine (load about 32, medians of three): packed once
// for each folder form, the copy took 37.2 ms (typical) and 193 ms (limit); packed once
// for every kiosk, 17.9 ms and 93.9 ms, against a floor of 16.9 ms and 92.4 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "bench_league.h"
#include "foundation/drive_checks.h"
#include "foundation/file_checks.h"
#include "internet/kiosk_copy.h"
#include "internet/zip_archive.h"

namespace nrx {
namespace {

namespace fs = std::filesystem;

struct TLeagueSize {
  int Teams, Bowlers, Weeks, Games;
};
constexpr TLeagueSize kSizes[] = {{32, 5, 33, 3}, {166, 6, 99, 6}};

// The league's files, closed, and kiosks on N and O (short form), P and Q (long form).
class KioskBench {
 public:
  explicit KioskBench(const TLeagueSize& s) : league_(s.Teams, s.Bowlers, s.Weeks, s.Games) {
    league_.EnterScores(1);
    CloseLeagueFiles();
    const fs::path root = league_.Folder() / "kiosks";
    std::ofstream mounts(root.string() + "-mounts");
    int n = 0;
    for (char letter : {'N', 'O', 'P', 'Q'}) {
      const fs::path drive = root / std::string(1, letter);
      fs::create_directories(drive / (letter < 'P' ? "update" : "kioskorv/update"));
      mounts << "//kiosk" << ++n << "/c " << drive.string() << " cifs rw 0 0\n";
      SetDriveRoot(letter, drive);
    }
    mounts.close();
    SetMountTableFile(root.string() + "-mounts");
    work_ = league_.Folder() / "newstuff";
    masks_ = (league_.Folder() / "BENCH.*").string();
    for (const fs::path& file : ListMatchingFiles(masks_))
      entries_.push_back({file.filename().string(), file});
  }
  ~KioskBench() {
    ClearDriveRoots();
    SetMountTableFile({});
  }

  int Copy() const { return CopyFilesToKiosks(masks_, work_, 'B'); }
  int PackOnce() const {
    TZipOptions options;
    options.Level = 9;
    std::string error;
    return WriteZipArchive(league_.Folder() / "floor.zip", entries_, options, error);
  }
  std::size_t Files() const { return entries_.size(); }

 private:
  bench::BenchLeague league_;
  fs::path work_;
  std::string masks_;
  std::vector<TZipEntry> entries_;
};

void BM_KioskCopy(benchmark::State& state) {
  const KioskBench bench(kSizes[state.range(0)]);
  for (auto _ : state)
    if (bench.Copy() != 4) state.SkipWithError("not every kiosk was served");
  state.counters["files"] = static_cast<double>(bench.Files());
}
BENCHMARK(BM_KioskCopy)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_KioskCopyFloor(benchmark::State& state) {
  const KioskBench bench(kSizes[state.range(0)]);
  for (auto _ : state)
    if (bench.PackOnce() != 0) state.SkipWithError("the archive was not written");
}
BENCHMARK(BM_KioskCopyFloor)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace nrx
