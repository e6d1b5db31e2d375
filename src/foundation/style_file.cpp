#include "foundation/style_file.h"

#include <string>

#include "foundation/damaged_file.h"
#include "foundation/message_dialog.h"
#include "foundation/program_globals.h"
#include "foundation/record_file.h"
#include "foundation/replace_file.h"

namespace nrx {

namespace {

constexpr int kMessageSeconds = 121;

int FirstStyleOf(int first) {
  return first < 1 || first > 121 ? 1 : first;
}

// The styles first..first+count-1 that exist, as a count that stays within the table.
int CountWithin(int first, int count) {
  if (count < 0) return 0;
  return first - 1 + count > kStyleCount ? kStyleCount - (first - 1) : count;
}

// An unreadable style file is rebuilt from the factory styles, after the damaged file
// has been copied beside it, so a repair never loses the user's styles without a copy.
// When no copy can be made the file is reported and left as it is.
void RepairStyleBlock(int first, int count, int fileNumber) {
  const std::filesystem::path path = StyleFilePath(fileNumber);
  std::filesystem::path backup = path;
  backup += ".bak";
  std::error_code ec;
  std::filesystem::copy_file(path, backup, std::filesystem::copy_options::overwrite_existing, ec);
  if (ec) {
    ReportDamagedFile(path);
    return;
  }
  ShowInfoTimed("Error reading style file: \r\n   " + path.string() +
                    "\r\n resetting it to factory default styles.",
                kMessageSeconds);
  TRecordFile def;
  RecFileInitShared(def, sizeof(TReportStyle), FactoryStyleFilePath(), true);
  if (RecFileOpen(def) == 0) {
    std::array<TReportStyle, kStylesPerFile> block{};
    if (RecFileRead(def, block.data(), first - 1, count) == 0)
      for (int i = 0; i < count; ++i)
        ReportStyles().Styles[static_cast<std::size_t>(first - 1 + i)] =
            block[static_cast<std::size_t>(i)];
    RecFileClose(def);
  }
  // The whole group is written, so a short file becomes whole again.
  TRecordFile group;
  RecFileInit(group, sizeof(TReportStyle), path);
  const int base = 1 + (fileNumber - 1) * kStylesPerFile;
  if (base >= 1 && base <= kStyleCount)
    ReplaceRecordFile(group, ReportStyles().Styles.data() + (base - 1), kStylesPerFile);
}

}  // namespace

TReportStyles& ReportStyles() {
  static TReportStyles styles;
  return styles;
}

std::filesystem::path StyleFilePath(int fileNumber) {
  return Program().SystemFolder / ("nrx2k4.ST" + std::to_string(fileNumber));
}

std::filesystem::path FactoryStyleFilePath() {
  return Program().StyleFolder / "nrx2k4.def";
}

void SetCurrentReportStyle(int n) {
  if (n < 1 || n > kStyleCount) n = 1;
  if (!ReportStyles().Loaded) LoadReportStyles();
  ReportStyles().CurrentStyle = n;
}

void LoadReportStyles() {
  TReportStyles& s = ReportStyles();
  bool factoryRead = false;
  TRecordFile def;
  RecFileInitShared(def, sizeof(TReportStyle), FactoryStyleFilePath(), true);
  if (RecFileOpen(def) == 0) {
    decltype(s.Styles) factory{};
    if (RecFileRead(def, factory.data(), 0, kStyleCount) == 0) {
      s.Styles = factory;
      factoryRead = true;
    } else {
      ReportDamagedFile(FactoryStyleFilePath());
    }
    RecFileClose(def);
  }
  bool allThere = true;
  for (int file = 1; file <= 4; ++file)
    if (!ReadStyleBlock(1 + (file - 1) * kStylesPerFile, kStylesPerFile, file)) allThere = false;
  if (!allThere && !factoryRead)
    ShowInfoTimed("The default style file is missing: \r\n   " + FactoryStyleFilePath().string() +
                      "\r\n To prevent problems, you must re-install your software.",
                  kMessageSeconds);
  s.Loaded = true;
}

bool ReadStyleBlock(int first, int count, int fileNumber) {
  TReportStyles& s = ReportStyles();
  s.StylesChanged = false;
  first = FirstStyleOf(first);
  count = CountWithin(first, count);
  TRecordFile file;
  RecFileInit(file, sizeof(TReportStyle), StyleFilePath(fileNumber));
  if (RecFileOpen(file) != 0) {
    std::error_code ec;
    if (!std::filesystem::exists(file.Path, ec) && !ec) WriteStyleBlock(first, count, fileNumber);
    return false;
  }
  std::array<TReportStyle, kStylesPerFile> block{};
  const int n = count < kStylesPerFile ? count : kStylesPerFile;
  const int status = RecFileRead(file, block.data(), (first - 1) % kStylesPerFile, n);
  RecFileClose(file);
  if (status != 0) {
    RepairStyleBlock(first, n, fileNumber);
    return true;
  }
  for (int i = 0; i < n; ++i) s.Styles[static_cast<std::size_t>(first - 1 + i)] = block[i];
  return true;
}

int WriteStyleBlock(int first, int count, int fileNumber) {
  first = FirstStyleOf(first);
  count = CountWithin(first, count);
  TRecordFile file;
  RecFileInit(file, sizeof(TReportStyle), StyleFilePath(fileNumber));
  if (OpenOrCreateMissing(file) != 0) return -1;
  int status = RecFileWrite(file, ReportStyles().Styles.data() + (first - 1),
                            (first - 1) % kStylesPerFile, count);
  if (RecFileClose(file) != 0) status = -1;
  return status;
}

}  // namespace nrx
