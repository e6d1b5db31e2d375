#include "league/records/standing_setups.h"

#include <cstring>
#include <string>

#include "foundation/damaged_file.h"
#include "foundation/font_set_file.h"
#include "foundation/message_dialog.h"
#include "foundation/program_globals.h"
#include "foundation/record_file.h"
#include "foundation/replace_file.h"
#include "foundation/text_numbers.h"
#include "league/lifecycle/open_league.h"
#include "league/records/report_defs.h"

namespace nrx {

namespace {

using namespace standing_setup;

struct TCopy {
  std::size_t SetupOff, RulesOff, Len;
};

// The option fields a setup holds, as (setup offset, rules offset, width).
constexpr TCopy kFields[] = {
    {33, 2959, 1},  {34, 2960, 2},  {36, 3348, 2},  {38, 3350, 1},  {39, 3351, 5},  {44, 3356, 6},
    {50, 3363, 11}, {61, 3374, 2},  {63, 2962, 2},  {97, 3379, 5},  {102, 3384, 2}, {104, 3386, 2},
    {106, 3388, 2}, {108, 3390, 2}, {110, 3717, 1}, {111, 3376, 2},
};
constexpr std::size_t kColumnOrderInSetup = 1;
constexpr std::size_t kTitleBytes = 41;  // SheetTitle: length byte and 40 characters
constexpr std::size_t kTitleZeroFrom = 42;

// Style numbers among the option bytes, folded into their bank on loading.
constexpr std::size_t kStyleBytes[] = {3366, 3368, 3364, 3370, 3417, 3360, 3362};

int Valid(int n) {
  return n < 1 || n > 3 ? 1 : n;
}

std::uint16_t CheckOf(const TStandingSetup& s) {
  return Checksum16(s.data(), static_cast<std::uint16_t>(CheckWord.off));
}

void RepairColumnOrder() {
  RepairPermutation(Rules().data() + rules::ColumnOrder.off, 31);
}

// The layout's heading and picture switches go into the standing sheet's font and
// graphics set, which the page header reads.
void UseLayoutPictures(std::uint16_t flags2) {
  using namespace font_graphics;
  TFontGraphicsSet& set = FontGraphics().LeagueSet;
  const bool firstPage = (flags2 & 0x0080) != 0;
  const bool laterPages = (flags2 & 0x0100) != 0;
  set.Set(CompactHeading, std::uint8_t{(flags2 & 0x0020) != 0});
  set.Set(PicturePrinted(kLogo), std::uint8_t{(flags2 & 0x0040) != 0});
  set.Set(PicturePrinted(kWatermark), std::uint8_t{firstPage || laterPages});
  std::uint8_t pages = set.Get(WatermarkPages);
  pages = static_cast<std::uint8_t>(firstPage ? pages | kWatermarkFirstPage
                                              : pages & ~kWatermarkFirstPage);
  pages = static_cast<std::uint8_t>(laterPages ? pages | kWatermarkLaterPages
                                               : pages & ~kWatermarkLaterPages);
  set.Set(WatermarkPages, pages);
}

const char* DefaultName(int n) {
  switch (n) {
    case 2:
      return "web standing sheet layout";
    case 3:
      return "press sheet layout";
    default:
      return "printed standing sheet layout";
  }
}

}  // namespace

TStandingSetup GetStandingSetup(int n) {
  TStandingSetup s;
  std::memcpy(s.data(), Rules().data() + SetupOffset(Valid(n)), kSize);
  return s;
}

void PutStandingSetup(int n, const TStandingSetup& setup) {
  std::memcpy(Rules().data() + SetupOffset(Valid(n)), setup.data(), kSize);
}

void StoreStandingSetup(int n) {
  n = Valid(n);
  TLeagueRules& r = Rules();
  TStandingSetup s = GetStandingSetup(n);
  s.Set(Stored, std::uint8_t{1});
  RepairColumnOrder();
  std::memcpy(s.data() + kColumnOrderInSetup, r.data() + rules::ColumnOrder.off,
              rules::ColumnOrder.count);
  for (const TCopy& c : kFields) std::memcpy(s.data() + c.SetupOff, r.data() + c.RulesOff, c.Len);
  if (r.bytes[rules::SetupName.off] > rules::SetupName.cap)
    r.Set(rules::SetupName, "Standing Template");
  s.Set(Name, TrimText(r.Get(rules::SetupName)));
  std::memset(s.data() + Zero.off, 0, Zero.len);
  std::uint8_t* title = r.data() + TitleOffset(n);
  std::memcpy(title, r.data() + rules::SheetTitle.off, kTitleBytes);
  std::memset(title + kTitleZeroFrom, 0, CheckWord.off - kTitleZeroFrom);
  s.Set(CheckWord, CheckOf(s));
  PutStandingSetup(n, s);
}

void StoreAllStandingSetups() {
  for (int n = 1; n <= 3; ++n) StoreStandingSetup(n);
}

void LoadStandingSetup(int n) {
  n = Valid(n);
  TLeagueRules& r = Rules();
  SelectFontGraphicsSet(1, true);
  r.Set(rules::CurrentStandingSetup, static_cast<std::uint8_t>(n));
  const TStandingSetup s = GetStandingSetup(n);
  // A layout never stored is as unusable as a damaged one: it gets the live options.
  if (s.Get(Stored) == 0 || s.Get(CheckWord) != CheckOf(s)) {
    ShowInfo("Standing setup #" + std::to_string(n) +
             " has not been initialized. Current setup will be used.");
    StoreStandingSetup(n);
    return;
  }
  std::memcpy(r.data() + rules::ColumnOrder.off, s.data() + kColumnOrderInSetup,
              rules::ColumnOrder.count);
  RepairColumnOrder();
  for (const TCopy& c : kFields) std::memcpy(r.data() + c.RulesOff, s.data() + c.SetupOff, c.Len);

  std::string name = s.bytes[Name.off] > Name.cap ? std::string() : s.Get(Name);
  if (TrimText(name).empty()) name = DefaultName(n);
  r.Set(rules::SetupName, name);

  for (std::size_t off : kStyleBytes)
    r.bytes[off] = static_cast<std::uint8_t>(FoldStyleNumber(r.bytes[off], 1));

  UseLayoutPictures(r.Get(rules::SheetFlags2));
  std::memcpy(r.data() + rules::SheetTitle.off, r.data() + TitleOffset(n), kTitleBytes);
  SaveFontGraphicsSet(-1, Program().FontGraphicsStem);
}

int SaveStandingTemplate(int n, const std::filesystem::path& fileName) {
  TRecordFile file;
  RecFileInit(file, kSize, fileName);
  const TStandingSetup s = GetStandingSetup(n);
  return ReplaceRecordFile(file, s.data(), 1);
}

int LoadStandingTemplate(int n, const std::filesystem::path& fileName) {
  TRecordFile file;
  RecFileInitShared(file, kSize, fileName, true);
  if (RecFileOpen(file) != 0) {
    ShowInfo("Unable to load template named\r\n" + fileName.string());
    return -1;
  }
  TStandingSetup s;
  const int status = RecFileRead(file, s.data(), 0, 1);
  RecFileClose(file);
  if (status != 0) {
    ReportDamagedFile(fileName);
    return -1;
  }
  PutStandingSetup(n, s);
  return 0;
}

int ResolveStandingKind(int kind) {
  const std::uint8_t flags = Rules().Get(rules::LeagueFlags4);
  int result = kind;
  if (kind == 1 && (flags & 0x01)) result = 2;
  if (kind == 2 && (flags & 0x02)) result = 1;
  if (kind >= 10) result = kind - 10;
  return result < 1 || result > 3 ? 1 : result;
}

}  // namespace nrx
