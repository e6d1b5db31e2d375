#include "awards/award_definitions.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "awards/award_file_io_internal.h"
#include "awards/awards_state.h"
#include "foundation/message_dialog.h"
#include "foundation/program_globals.h"
#include "foundation/save_guard.h"

namespace nrx {

namespace fs = std::filesystem;
using awards_io::TByteReader;

namespace {

constexpr std::size_t kNameBytes = 26;  // a length byte and 25 characters
constexpr std::size_t kNameCap = 25;
constexpr std::size_t kUserNames = 7;  // groups 4 to 10
constexpr std::size_t kDefBytes = TAwardDefRec::Size;
constexpr long kShortRead = 100;  // the I/O result of a read past the end of a file

TAwardsState& S() {
  return Awards();
}

fs::path InProgramFolder(const char* name) {
  return Program().ProgramFolder / name;
}

// The change of the three definition files is kept beside them.
fs::path DefinitionsJournal() {
  return InProgramFolder("nrx2k4.awj");
}

std::string NameFromBytes(const std::uint8_t* b) {
  const std::size_t len = std::min<std::size_t>(b[0], kNameCap);
  return std::string(reinterpret_cast<const char*>(b + 1), len);
}

void AppendName(std::vector<std::uint8_t>& out, const std::string& name) {
  std::uint8_t b[kNameBytes] = {};
  const std::size_t len = std::min(name.size(), kNameCap);
  b[0] = static_cast<std::uint8_t>(len);
  std::copy_n(name.begin(), len, b + 1);
  out.insert(out.end(), b, b + kNameBytes);
}

void AppendDef(std::vector<std::uint8_t>& out, const TAwardDefRec& def) {
  out.insert(out.end(), def.bytes.begin(), def.bytes.end());
}

// Reads names into AwardGroupNames[first ..]; false on a short read.
bool ReadNames(TByteReader& f, int first, std::size_t count, int& failed) {
  for (std::size_t i = 0; i < count; ++i) {
    std::uint8_t b[kNameBytes];
    if (f.Read(b, kNameBytes) != static_cast<long>(kNameBytes)) {
      failed = static_cast<int>(i) + 1;
      return false;
    }
    S().AwardGroupNames[static_cast<std::size_t>(first) + i] = NameFromBytes(b);
  }
  return true;
}

enum class TStop { End, Error, Full, ShortTail };

// Appends the file's definitions at table position p on, within the capacities.
struct TDefinitionLoader {
  int P = 1;
  std::map<int, int> PerGroup;  // definitions taken so far by group number
  int RecordNo = 0;             // definitions read from the current file

  TStop Read(TByteReader& f) {
    RecordNo = 0;
    for (;;) {
      TAwardDefRec def;
      const long got = f.Read(def.data(), kDefBytes);
      if (got == 0) return TStop::End;
      if (got < 0) return TStop::Error;
      ++RecordNo;
      if (got < static_cast<long>(kDefBytes)) return TStop::ShortTail;
      int& inGroup = PerGroup[def.Get(award_def::Group)];
      if (P > kAwardDefCapacity || inGroup >= kAwardsPerGroup) return TStop::Full;
      ++inGroup;
      S().AwardDefs[static_cast<std::size_t>(P++)] = def;
    }
  }
};

// The message of a file that stopped loading early; the table is then incomplete.
void ReportStop(TStop stop, const fs::path& file, int recordNo) {
  if (stop == TStop::End) return;
  S().DefinitionsIncomplete = true;
  if (stop == TStop::Full)
    ShowInfo("The award definitions file " + file.string() +
             " holds more definitions than the program keeps (318 in all, 31 in a group); "
             "loading stopped at its definition " +
             std::to_string(recordNo) + ".");
  else if (stop == TStop::ShortTail)
    ShowInfo("The award definitions file " + file.string() +
             " ends in part of a definition; loading stopped there.");
  else
    ShowInfo("The award definitions file " + file.string() +
             " could not be read to its end; loading stopped at its definition " +
             std::to_string(recordNo) + ".");
}

// Reads the seven names and the header of a user file; false when the file is shorter.
bool ReadUserHead(TByteReader& f) {
  int failed = 0;
  if (!ReadNames(f, 4, kUserNames, failed)) return false;
  TAwardDefRec header;
  if (f.Read(header.data(), kDefBytes) != static_cast<long>(kDefBytes)) return false;
  S().AwardDefs[0] = header;
  return true;
}

// Reads a user file (nrx2k4.usr or a backup) after the definitions kept so far.
void ReadUserFile(const fs::path& file, TDefinitionLoader& loader) {
  TByteReader f(file);
  if (!f.IsOpen()) return;
  if (!ReadUserHead(f)) {
    ReportStop(TStop::ShortTail, file, 0);
    return;
  }
  const TStop stop = loader.Read(f);
  ReportStop(stop, file, loader.RecordNo);
}

void ReadPressFile(const fs::path& file, TDefinitionLoader& loader) {
  TByteReader f(file);
  if (!f.IsOpen()) return;
  const TStop stop = loader.Read(f);
  ReportStop(stop, file, loader.RecordNo);
}

// Count, next ID and the press-sheet settings from the header.
void FinishLoad(int p) {
  TAwardsState& s = S();
  TAwardDefRec& h = s.AwardDefs[0];
  s.AwardDefCount = p - 1;
  s.NextAwardId = h.Get(award_header::NextAwardId);
  s.PressSheetStandings = h.Get(award_header::PressSheetStandings);
  s.PressSheetLastWeekAwards = h.Get(award_header::PressSheetLastWeekAwards);
  s.PressSheetStandingsKind = h.Get(award_header::PressSheetStandingsKind);
  if (s.PressSheetStandingsKind == 0) s.PressSheetStandingsKind = 47;
  s.Carried115 = h.Get(award_header::Carried115);
  s.Carried117 = h.Get(award_header::Carried117);
  h.Set(award_def::Group, std::int16_t{-1});
  if (s.NextAwardId <= s.AwardDefCount) s.NextAwardId = s.AwardDefCount + 1;
}

// A read error of the association file: reported, and the whole table reset.
void AssociationReadFailed(TByteReader& f, const std::string& step, long ioResult) {
  const int osError = f.Error();
  f.Close();
  ResetAwardDefinitions();
  S().DefinitionsIncomplete = true;
  ShowInfo("Error reading award file:  " + step + "  " + std::to_string(ioResult) + "  " +
           std::to_string(osError));
}

// Reads nrx2k4.abc; false after a read error (the load ends there).
bool ReadAssociationFile(TDefinitionLoader& loader) {
  const fs::path file = AssociationAwardFile();
  TByteReader f(file);
  if (!f.IsOpen()) {
    AssociationReadFailed(f, "default file", f.Error());
    return false;
  }
  int failed = 0;
  if (!ReadNames(f, 1, 3, failed)) {
    const long io = f.Error() != 0 ? f.Error() : kShortRead;
    AssociationReadFailed(f, "default file read descriptions " + std::to_string(failed), io);
    return false;
  }
  const TStop stop = loader.Read(f);
  if (stop == TStop::Error) {
    AssociationReadFailed(f, "default file read record " + std::to_string(loader.RecordNo),
                          f.Error());
    return false;
  }
  if (f.Close() != 0) {
    AssociationReadFailed(f, "Closing file", f.Error());
    return false;
  }
  ReportStop(stop, file, loader.RecordNo);
  return true;
}

// The header record as a save writes it.
TAwardDefRec BuildHeader() {
  TAwardsState& s = S();
  TAwardDefRec h = s.AwardDefs[0];
  ClearAwardDefinition(h);
  h.Set(award_header::NextAwardId, s.NextAwardId);
  h.Set(award_header::Carried115, s.Carried115);
  h.Set(award_header::Carried117, s.Carried117);
  h.Set(award_header::PressSheetLastWeekAwards, s.PressSheetLastWeekAwards);
  h.Set(award_header::PressSheetStandings, s.PressSheetStandings);
  h.Set(award_header::PressSheetStandingsKind, s.PressSheetStandingsKind);
  h.Set(award_def::Group, std::int16_t{-1});
  s.AwardDefs[0] = h;
  return h;
}

// Names 4 to 10 and the header: the head of the user file and of a backup.
std::vector<std::uint8_t> UserFileHead() {
  std::vector<std::uint8_t> out;
  for (std::size_t g = 4; g <= 10; ++g) AppendName(out, S().AwardGroupNames[g]);
  AppendDef(out, BuildHeader());
  return out;
}

// A definition of a user group is saved with its pin bits set, in the table too.
void AppendUserDef(std::vector<std::uint8_t>& out, TAwardDefRec& def) {
  def.Set(award_def::Pins,
          static_cast<std::uint16_t>(def.Get(award_def::Pins) | award_def::kPinsPicked));
  AppendDef(out, def);
}

std::int16_t GroupAt(int p) {
  return S().AwardDefs[static_cast<std::size_t>(p)].Get(award_def::Group);
}

// The three files of a save. Definitions of the user groups get their pin bits set in
// the table too.
struct TFileImages {
  std::vector<std::uint8_t> Association, User, Press;
};

TFileImages BuildFileImages() {
  TAwardsState& s = S();
  TFileImages f;
  f.User = UserFileHead();
  for (std::size_t g = 1; g <= 3; ++g) AppendName(f.Association, s.AwardGroupNames[g]);
  for (int p = 1; p <= s.AwardDefCount && p <= kAwardDefCapacity; ++p) {
    TAwardDefRec& def = s.AwardDefs[static_cast<std::size_t>(p)];
    const std::int16_t group = def.Get(award_def::Group);
    if (group <= 3)
      AppendDef(f.Association, def);
    else if (group == 5)
      AppendDef(f.Press, def);
    else
      AppendUserDef(f.User, def);
  }
  return f;
}

}  // namespace

std::vector<std::uint8_t> AssociationFileImage() {
  return BuildFileImages().Association;
}

fs::path AssociationAwardFile() {
  return InProgramFolder("nrx2k4.abc");
}

fs::path UserAwardFile() {
  return InProgramFolder("nrx2k4.usr");
}

fs::path PressAwardFile() {
  return InProgramFolder("nrx2k4.nab");
}

void ClearAwardDefinition(TAwardDefRec& def) {
  using namespace award_def;
  const std::int32_t bit = def.Get(Bit);
  const std::uint8_t category = def.Get(Category);
  const std::uint16_t pins = def.Get(Pins);
  def.Clear();
  def.Set(Description, "Unused Award");
  def.Set(Frequency, std::uint8_t{1});
  def.Set(Kind, std::uint8_t{0x01});
  def.Set(Basis, std::uint8_t{1});
  def.Set(WhichGame, std::uint8_t{2});
  def.Set(Sexes, std::uint8_t{0x1E});
  def.Set(Group, std::int16_t{1});
  def.Set(Games, std::uint8_t{3});
  def.Set(Bit, bit);
  def.Set(Category, category);
  def.Set(Pins, pins);
}

void ResetAwardDefinitions() {
  TAwardsState& s = S();
  // Every position the lookups scan, so that no definition of an earlier load is found.
  for (TAwardDefRec& def : s.AwardDefs) ClearAwardDefinition(def);
  s.AwardDefCount = 1;
  s.NextAwardId = 2;
  s.DefinitionsIncomplete = false;
  ClearAwardBits(s.PriorAwardBits);
  ClearAwardBits(s.WeekAwardBits);
}

void LoadAwardFiles() {
  const int recovered = RecoverSaveGuard(
      DefinitionsJournal(),
      "The last save of the award definitions was interrupted before it was finished, so "
      "the award definition files have been put back as they were before it.",
      "The last save of the award definitions was not finished, and the file that would "
      "undo it is damaged, so the award definition files are left as they are and will not "
      "be saved over. To go on, re-install your software to get the award definitions "
      "back; or, to work with the award definitions as they are now, move the file named "
      "below out of the program's folder.");
  ResetAwardDefinitions();
  TDefinitionLoader loader;
  if (fs::exists(AssociationAwardFile())) {
    if (!ReadAssociationFile(loader)) return;
  } else {
    ShowInfoTimed("The ABC/WIBC/YABA awards file is missing: \r\n   " +
                      AssociationAwardFile().string() +
                      "\r\n To prevent problems, you must re-install your software.",
                  121);
  }
  ReadUserFile(UserAwardFile(), loader);
  ReadPressFile(PressAwardFile(), loader);
  FinishLoad(loader.P);
  // Files an unfinished save could not be put back from are not saved over either.
  if (recovered < 0) S().DefinitionsIncomplete = true;
}

int SaveAwardFiles() {
  if (S().DefinitionsIncomplete) {
    ShowInfo(
        "The award definitions were not all read when they were loaded, so they are not "
        "saved: the award definition files are left as they are.");
    return -1;
  }
  const TFileImages images = BuildFileImages();
  int rc = 0;
  bool written = true;
  {
    TSaveGuard guard(DefinitionsJournal());
    written = awards_io::WriteWholeFile(UserAwardFile(), images.User) == 0 &&
              awards_io::WriteWholeFile(AssociationAwardFile(), images.Association) == 0 &&
              awards_io::WriteWholeFile(PressAwardFile(), images.Press) == 0;
    rc = written ? guard.Commit() : guard.RollBack();
    if (!written) rc = -1;
  }
  if (!written) ShowInfo("An error occured writing award information to disk.");
  LoadAwardFiles();
  return rc;
}

void LoadUserAwardFile(const fs::path& file) {
  std::error_code ec;
  if (!fs::exists(file, ec)) return;
  TAwardsState& s = S();
  // The association groups stay, in their order; every other definition goes.
  TDefinitionLoader loader;
  for (int p = 1; p <= s.AwardDefCount && p <= kAwardDefCapacity; ++p) {
    const std::int16_t g = GroupAt(p);
    if ((g >= 1 && g <= 3) || g == 5) {
      ++loader.PerGroup[g];
      s.AwardDefs[static_cast<std::size_t>(loader.P++)] = s.AwardDefs[static_cast<std::size_t>(p)];
    }
  }
  for (std::size_t p = static_cast<std::size_t>(loader.P); p < s.AwardDefs.size(); ++p)
    ClearAwardDefinition(s.AwardDefs[p]);
  ReadUserFile(file, loader);
  FinishLoad(loader.P);
}

int SaveUserAwardFile(const fs::path& file) {
  TAwardsState& s = S();
  std::vector<std::uint8_t> out = UserFileHead();
  for (int p = 1; p <= s.AwardDefCount && p <= kAwardDefCapacity; ++p) {
    const std::int16_t g = GroupAt(p);
    if (g > 3 && g != 5) AppendUserDef(out, s.AwardDefs[static_cast<std::size_t>(p)]);
  }
  if (awards_io::WriteWholeFile(file, out) == 0) return 0;
  ShowInfo("The award backup file could not be written:\r\n" + file.string());
  return -1;
}

std::int32_t FindAwardDefinition(std::int32_t id) {
  const TAwardsState& s = S();
  for (int p = 1; p <= kAwardDefCapacity; ++p)
    if (s.AwardDefs[static_cast<std::size_t>(p)].Get(award_def::Id) == id) return p;
  return 0;
}

std::string GetAwardDefName(std::int32_t id) {
  const std::int32_t p = FindAwardDefinition(id);
  if (p == 0) return {};
  return S().AwardDefs[static_cast<std::size_t>(p)].Get(award_def::Description);
}

std::int32_t GetFreeAwardBit(std::int32_t group) {
  const TAwardsState& s = S();
  std::uint32_t taken = 0;
  for (int p = 1; p <= s.AwardDefCount && p <= kAwardDefCapacity; ++p)
    if (GroupAt(p) == group)
      taken |=
          static_cast<std::uint32_t>(s.AwardDefs[static_cast<std::size_t>(p)].Get(award_def::Bit));
  for (int k = 0; k < kAwardsPerGroup; ++k) {
    const std::uint32_t bit = 1u << k;
    if ((taken & bit) == 0) return static_cast<std::int32_t>(bit);
  }
  return 0;
}

std::int32_t CountGroupAwards(std::int32_t group) {
  std::int32_t n = 0;
  for (int p = 1; p <= S().AwardDefCount && p <= kAwardDefCapacity; ++p)
    if (GroupAt(p) == group) ++n;
  return n;
}

std::int32_t AwardGroupOfPosition(std::int32_t n) {
  return n <= 3 ? n : n + 1;
}

}  // namespace nrx
