// The interface file picker's list without a screen: every line-up or scores file of a
// folder with what its header says, filtered by weekday and sorted by any column.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "scoring/score_file_info.h"

namespace nrx {

class TScoreImportPort;

// What the picker keeps from one opening to the next during a run.
struct TInterfacePickerState {
  int SortColumn = 2;  // 0 to 8, see kInterfacePickerColumns
  bool Reverse = false;
  int Weekday = 0;   // 0 all days, 1 Sunday to 7 Saturday
  int FileKind = 1;  // 0 line-up files, 1 all, 2 scores files
  std::filesystem::path CurrentFolder;
};
TInterfacePickerState& InterfacePicker();

// The header sections, in order.
inline constexpr const char* kInterfacePickerColumns[9] = {
    "File Name", "Event Name", "Day", "Event Date/Time", "Lanes", "Exported",
    "?",         "Imported",   "Type"};

// "*.r00", "*.r00;*.s00" or "*.s00" for the file kinds 0, 1 and 2.
const char* InterfaceFileMask(int fileKind);

// One file of the list.
struct TInterfaceFileEntry {
  std::string Key;  // the sort key of the sort column
  std::string EventName, FileName, Day, EventDateTime, Lanes, Exported, Processed, Imported, Type;
  int Position = 0;  // in the folder's listing, from 1
  // The fields joined by tabs, the key first; the list sorts by this text.
  std::string Text() const;
};

// 1 Sunday to 7 Saturday; 0 for no date.
int WeekdayNumber(TDateTime value);

// The entry of one file, keyed for `sortColumn`.
TInterfaceFileEntry MakeInterfaceFileEntry(const std::string& fileName, int position,
                                           const TScoreFileInfo& info, int sortColumn);

// The files of `folder` of the kind whose header the engine can read (and, with a
// weekday, whose event falls on it), sorted by their text.
std::vector<TInterfaceFileEntry> ListInterfaceFiles(const std::filesystem::path& folder,
                                                    int fileKind, int weekday, int sortColumn,
                                                    TScoreImportPort& engine);

// A click on header section `column`: the same column a second time reverses the order,
// a third time puts it back.
void ClickPickerColumn(TInterfacePickerState& state, int column);

// The entry list row `row` shows: reversed lists show the last entry first.
int PickerEntryIndex(const TInterfacePickerState& state, int row, int count);

}  // namespace nrx
