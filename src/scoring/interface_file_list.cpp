#include "scoring/interface_file_list.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <system_error>

#include "foundation/dates.h"
#include "foundation/gcc12_false_warnings.h"
#include "foundation/locale_values.h"
#include "foundation/text_case.h"
#include "scoring/score_import_port.h"

namespace nrx {

namespace {

std::string Lane3(int lane) {
  return fmt::format("{:03d}", std::clamp(lane, 0, 999));
}

bool MatchesKind(const std::filesystem::path& file, int fileKind) {
  const std::string ext = UpperCaseText(file.extension().string());
  if (fileKind == 0) return ext == ".R00";
  if (fileKind == 2) return ext == ".S00";
  return ext == ".R00" || ext == ".S00";
}

}  // namespace

TInterfacePickerState& InterfacePicker() {
  static TInterfacePickerState state;
  return state;
}

const char* InterfaceFileMask(int fileKind) {
  return fileKind == 0 ? "*.r00" : fileKind == 2 ? "*.s00" : "*.r00;*.s00";
}

std::string TInterfaceFileEntry::Text() const {
  std::string t;
  for (const std::string* f : {&Key, &EventName, &FileName, &Day, &EventDateTime, &Lanes, &Exported,
                               &Processed, &Imported, &Type}) {
    t += *f;
    t += '\t';
  }
  // GCC 12 bug 105651: a literal joined to a string, misread as an unsound copy.
  NRX_GCC12_STRING_COPY_BEGIN;
  t += " " + std::to_string(Position) + "\t \t";
  NRX_GCC12_STRING_COPY_END;
  return t;
}

int WeekdayNumber(TDateTime value) {
  const std::int32_t day = DayNumberOf(value);
  if (day <= 0) return 0;
  // Day 0 of the calendar, 30 Dec 1899, was a Saturday.
  return static_cast<int>(((day % 7) + 6) % 7) + 1;
}

TInterfaceFileEntry MakeInterfaceFileEntry(const std::string& fileName, int position,
                                           const TScoreFileInfo& info, int sortColumn) {
  TInterfaceFileEntry e;
  const TLocaleValues& loc = Locale();
  e.EventName = info.LeagueName;
  e.FileName = fileName;
  // GCC 12 bug 105651: a literal joined to a string, misread as an unsound copy.
  NRX_GCC12_STRING_COPY_BEGIN;
  e.Day = " " + FormatDateTime("ddd", info.Night) + " ";
  NRX_GCC12_STRING_COPY_END;
  e.EventDateTime = DateToText(loc.ShortDateFormat, info.Night) + "  " +
                    DateToText(loc.ShortTimeFormat, info.Night);
  e.Lanes = std::to_string(info.FirstLane) + "-" + std::to_string(info.LastLane);
  e.Exported = DateToText(loc.ShortDateFormat, info.Night);
  e.Processed = info.Processed ? "Yes" : "No";
  e.Imported = DateToText(loc.ShortDateFormat, info.Processed ? info.ProcessedAt : 0.0);
  e.Type = info.Kind;
  e.Position = position;
  const std::string weekday = std::to_string(WeekdayNumber(info.Night));
  const std::string stamp = FormatDateTime("yyyymmddhhnn", info.Night);
  switch (sortColumn) {
    case 0:
      e.Key = fileName;
      break;
    case 1:
      e.Key = info.LeagueName;
      break;
    case 3:
      e.Key = stamp + weekday + Lane3(info.FirstLane);
      break;
    case 4:
      e.Key = Lane3(info.FirstLane) + FormatDateTime("hhnn", info.Night) + weekday;
      break;
    case 5:
      e.Key = FormatDateTime("yyyymmdd", info.Night);
      break;
    case 6:
      e.Key = e.Processed;
      break;
    case 7:
      e.Key = info.Processed ? FormatDateTime("yyyymmdd", info.ProcessedAt) : std::string();
      break;
    case 8:
      e.Key = info.Kind;
      break;
    default:
      e.Key = weekday + stamp + Lane3(info.FirstLane);
      break;
  }
  return e;
}

std::vector<TInterfaceFileEntry> ListInterfaceFiles(const std::filesystem::path& folder,
                                                    int fileKind, int weekday, int sortColumn,
                                                    TScoreImportPort& engine) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
       it.increment(ec)) {
    if (it->is_regular_file(ec) && MatchesKind(it->path(), fileKind)) files.push_back(it->path());
  }
  std::sort(files.begin(), files.end());
  std::vector<TInterfaceFileEntry> entries;
  int position = 0;
  for (const std::filesystem::path& file : files) {
    ++position;
    TScoreFileInfo info;
    ClearScoreImportRec(info);
    if (!engine.ReadInterfaceFileHeader(file, info)) continue;
    if (weekday != 0 && WeekdayNumber(info.Night) != weekday) continue;
    entries.push_back(MakeInterfaceFileEntry(file.filename().string(), position, info, sortColumn));
  }
  std::stable_sort(entries.begin(), entries.end(),
                   [](const TInterfaceFileEntry& a, const TInterfaceFileEntry& b) {
                     return a.Text() < b.Text();
                   });
  return entries;
}

void ClickPickerColumn(TInterfacePickerState& state, int column) {
  state.Reverse = column == state.SortColumn && !state.Reverse;
  state.SortColumn = column;
}

int PickerEntryIndex(const TInterfacePickerState& state, int row, int count) {
  if (row < 0 || row >= count) return -1;
  return state.Reverse ? count - 1 - row : row;
}

}  // namespace nrx
