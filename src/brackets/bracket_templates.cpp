#include "brackets/bracket_templates.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include "foundation/message_dialog.h"
#include "foundation/program_globals.h"
#include "foundation/record_file.h"
#include "foundation/replace_file.h"

namespace nrx {

namespace fs = std::filesystem;

namespace {

namespace def_ = bracket_def;

template <class T>
void Load(const fs::path& path, TTemplateList<T>& list, const std::function<void()>& refresh) {
  std::error_code ec;
  if (!fs::exists(path, ec)) {
    if (refresh) refresh();
    return;
  }
  list.Items.clear();
  list.Unreadable = true;
  std::ifstream in(path, std::ios::binary);
  const std::uintmax_t size = fs::file_size(path, ec);
  if (in && !ec) {
    // Only whole records: a trailing part of one is never read.
    std::vector<T> items(static_cast<std::size_t>(size / T::Size));
    bool whole = true;
    for (T& item : items)
      if (!in.read(reinterpret_cast<char*>(item.bytes.data()), T::Size)) whole = false;
    if (whole) {
      list.Items = std::move(items);
      list.Unreadable = false;
    }
  }
  if (refresh) refresh();
}

template <class T>
bool Save(const fs::path& path, const TTemplateList<T>& list, std::string_view failure) {
  std::error_code ec;
  fs::create_directories(path.parent_path(), ec);
  std::vector<std::uint8_t> bytes;
  bytes.reserve(list.Items.size() * T::Size);
  for (const T& item : list.Items) bytes.insert(bytes.end(), item.bytes.begin(), item.bytes.end());
  TRecordFile file;
  RecFileInit(file, static_cast<std::uint16_t>(T::Size), path);
  if (ReplaceRecordFile(file, bytes.data(), static_cast<std::int32_t>(list.Items.size())) == 0)
    return true;
  ShowInfo(failure);
  return false;
}

}  // namespace

fs::path BracketTypesFile() {
  return Program().BracketTemplatesFolder / "BracketTemplate.br2";
}

fs::path PayoutTemplatesFile() {
  return Program().BracketTemplatesFolder / "BracketTemplate.br1";
}

void LoadBracketTypes(TBracketTypeList& list, const std::function<void()>& refresh) {
  Load(BracketTypesFile(), list, refresh);
}

void LoadPayoutTemplates(TPayoutTemplateList& list, const std::function<void()>& refresh) {
  Load(PayoutTemplatesFile(), list, refresh);
}

bool SaveBracketTypes(const TBracketTypeList& list) {
  return Save(BracketTypesFile(), list, "The bracket definition file could not be saved.");
}

bool SavePayoutTemplates(const TPayoutTemplateList& list) {
  return Save(PayoutTemplatesFile(), list, "The payout definition file could not be saved.");
}

bool SavePayoutTemplatesAtClose(const TPayoutTemplateList& list) {
  if (list.Unreadable && list.Items.empty()) return false;
  return SavePayoutTemplates(list);
}

void CaptureBracketType(const TBracketDef& def, tBracketObject& type) {
  namespace t = bracket_type;
  type.Clear();
  type.Set(t::Games, def.Get(def_::Games));
  for (std::size_t k = 0; k < 8; ++k) type.Set(t::FieldSize[k], def.Get(def_::FieldSize[k]));
  type.Set(t::Description, def.Get(def_::Title));
  type.Set(t::Handicapped, def.Get(def_::Handicapped));
  type.Set(t::TieRule, def.Get(def_::TieRule));
  type.Set(t::EntryKind, def.Get(def_::EntryKind));
  type.Set(t::MaxBrackets, static_cast<std::uint8_t>(def.Get(def_::MaxBrackets) & 0xFF));
  type.Set(t::MaxEntriesPerBowler, def.Get(def_::MaxEntriesPerBowler));
  type.Set(t::ByesAllowed, def.Get(def_::ByesAllowed));
}

void ApplyBracketType(const tBracketObject& type, TBracketDef& def) {
  namespace t = bracket_type;
  def.Set(def_::Games, type.Get(t::Games));
  for (std::size_t k = 0; k < 8; ++k) def.Set(def_::FieldSize[k], type.Get(t::FieldSize[k]));
  def.Set(def_::Title, type.Get(t::Description));
  def.Set(def_::Handicapped, type.Get(t::Handicapped));
  def.Set(def_::TieRule, type.Get(t::TieRule));
  def.Set(def_::EntryKind, type.Get(t::EntryKind));
  def.Set(def_::MaxBrackets, std::uint16_t{type.Get(t::MaxBrackets)});
  def.Set(def_::MaxEntriesPerBowler, type.Get(t::MaxEntriesPerBowler));
  def.Set(def_::ByesAllowed, type.Get(t::ByesAllowed));
  def.Set(def_::Style, std::uint8_t{3});
}

void CapturePayoutTemplate(const TBracketDef& def, tPayoutSaveObject& method) {
  namespace m = payout_method;
  method.Set(m::EntryFee, def.Get(def_::EntryFee));
  method.Set(m::PlacesPaid, std::int32_t{def.Get(def_::PlacesPaid)});
  for (std::size_t i = 0; i < 81; ++i) method.Set(m::PayoutTable[i], def.Get(def_::PayoutTable[i]));
}

void ApplyPayoutTemplate(const tPayoutSaveObject& method, TBracketDef& def) {
  namespace m = payout_method;
  def.Set(def_::EntryFee, method.Get(m::EntryFee));
  const auto places = static_cast<std::uint8_t>(method.Get(m::PlacesPaid) & 0xFF);
  def.Set(def_::PlacesPaid, places);
  for (std::size_t b = 1; b <= 8; ++b) def.Set(def_::PlacesPaidByByes[b], places);
  for (std::size_t i = 0; i < 81; ++i) def.Set(def_::PayoutTable[i], method.Get(m::PayoutTable[i]));
}

bool SamePayoutSettings(const tPayoutSaveObject& a, const tPayoutSaveObject& b) {
  namespace m = payout_method;
  const auto ta = a.Get(m::PayoutBytes), tb = b.Get(m::PayoutBytes);
  return std::equal(ta.begin(), ta.end(), tb.begin()) && a.Get(m::EntryFee) == b.Get(m::EntryFee) &&
         a.Get(m::PlacesPaid) == b.Get(m::PlacesPaid);
}

bool SameBracketType(const tBracketObject& a, const tBracketObject& b) {
  return a.bytes == b.bytes;
}

}  // namespace nrx
