#include "league/records/owner_record.h"

#include <algorithm>
#include <cstring>
#include <system_error>

#include "foundation/damaged_file.h"
#include "foundation/program_globals.h"
#include "foundation/record_file.h"
#include "foundation/replace_file.h"

namespace nrx {

namespace {

constexpr std::int16_t kDefaultLanes = 40;

// Set while the stored record could not be read: this run works on the defaults and
// leaves the file as it is for the user to look at.
bool storedRecordDamaged = false;

constexpr const char* kAssociationNames[] = {
    "American Bowling Congress",       "State ABC Association",
    "Local ABC Association",           "W.I.B.C.",
    "State WIBC Association",          "Local WIBC Association",
    "Young American Bowling Alliance", "State YABA Association",
    "Local YABA Association",          "Other Assoc / Tournament Director"};

}  // namespace

TAddressEntry TOwnerRecord::EntryAt(int k) const {
  TAddressEntry e;
  auto block = Get(owner::Entry(k));
  std::copy(block.begin(), block.end(), e.bytes.begin());
  return e;
}

void TOwnerRecord::SetEntry(int k, const TAddressEntry& entry) {
  Set(owner::Entry(k), entry.bytes);
}

TOwnerRecord& OwnerRecord() {
  static TOwnerRecord record = [] {
    TOwnerRecord r;
    SetDefaultOwnerRecord(r);
    return r;
  }();
  return record;
}

void SetDefaultOwnerRecord(TOwnerRecord& r) {
  r.Clear();
  r.Set(owner::CenterLanes, kDefaultLanes);
  for (int k = 1; k < owner::kEntryCount; ++k) {
    TAddressEntry e;
    e.Set(address_entry::Company, kAssociationNames[k - 1]);
    r.SetEntry(k, e);
  }
}

std::filesystem::path OwnerRecordPath() {
  return Program().ProgramFolder / "nrx2k4.own";
}

void ApplyOwnerRecord() {
  const TOwnerRecord& r = OwnerRecord();
  TProgramGlobals& g = Program();
  g.CenterLanes = r.Get(owner::CenterLanes);
  g.NewBowlerAddress = {r.Get(owner::DefaultCity), r.Get(owner::DefaultState),
                        r.Get(owner::DefaultZip)};
  g.LeagueDefaults.ScoringSystem = r.Get(owner::ScoringSystem);
}

int LoadOwnerRecord() {
  TOwnerRecord& r = OwnerRecord();
  SetDefaultOwnerRecord(r);
  storedRecordDamaged = false;
  int result = 1;
  std::error_code ec;
  const std::filesystem::path path = OwnerRecordPath();
  if (std::filesystem::exists(path, ec) &&
      std::filesystem::file_size(path, ec) < TOwnerRecord::Size) {
    ReportDamagedFile(path);
    result = -1;
  } else if (std::filesystem::exists(path, ec)) {
    TRecordFile file;
    RecFileInitShared(file, TOwnerRecord::Size, path, true);
    TOwnerRecord stored;
    result = RecFileRead(file, stored.data(), 0, 1);
    RecFileClose(file);
    // What could not be read stays on disk as it is; the defaults serve this run.
    if (result == 0) r = stored;
  }
  storedRecordDamaged = result < 0;
  ApplyOwnerRecord();
  return result;
}

int SaveOwnerRecord() {
  if (storedRecordDamaged) {
    ReportDamagedFile(OwnerRecordPath());
    ApplyOwnerRecord();
    return -1;
  }
  TRecordFile file;
  RecFileInit(file, TOwnerRecord::Size, OwnerRecordPath());
  int status = ReplaceRecordFile(file, OwnerRecord().data(), 1);
  ApplyOwnerRecord();
  return status;
}

}  // namespace nrx
