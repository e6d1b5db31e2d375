#include "awards/award_list.h"

#include <algorithm>
#include <string>
#include <system_error>
#include <unordered_map>
#include <utility>

#include "awards/award_definitions.h"
#include "awards/award_file_io_internal.h"
#include "awards/award_kinds.h"
#include "awards/awards_state.h"
#include "foundation/message_dialog.h"
#include "foundation/path_nocase.h"
#include "foundation/text_case.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "league/rosters/name_index.h"

namespace nrx {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kRecBytes = TAwardRec::Size;
constexpr int kPressGroup = 5;

int Sign(long long d) {
  return d < 0 ? -1 : d > 0 ? 1 : 0;
}

std::string NameKey(int bowler) {
  return LowerCaseText(BowlerNameById(bowler, true));
}

// While the list sorts, the name key of each of its bowlers, made once per bowler rather
// than once per comparison (the names do not change during a sort).
using TNameKeys = std::unordered_map<int, std::string>;
const TNameKeys*& SortNameKeys() {
  static const TNameKeys* keys = nullptr;
  return keys;
}

class TSortNameKeys {
 public:
  explicit TSortNameKeys(const TNameKeys& keys) { SortNameKeys() = &keys; }
  ~TSortNameKeys() { SortNameKeys() = nullptr; }
  TSortNameKeys(const TSortNameKeys&) = delete;
  TSortNameKeys& operator=(const TSortNameKeys&) = delete;
};

int CompareNames(const tAwardObject& a, const tAwardObject& b) {
  const int x = a.Rec().Get(award::Bowler), y = b.Rec().Get(award::Bowler);
  if (const TNameKeys* keys = SortNameKeys()) {
    const auto kx = keys->find(x), ky = keys->find(y);
    if (kx != keys->end() && ky != keys->end()) return Sign(kx->second.compare(ky->second));
  }
  return Sign(NameKey(x).compare(NameKey(y)));
}

int CompareField(const tAwardObject& a, const tAwardObject& b, At<std::uint8_t> f) {
  return Sign(static_cast<long long>(a.Rec().Get(f)) - b.Rec().Get(f));
}

int CurrentWeek() {
  return OpenLeague().Rules.Get(rules::CurrentWeek);
}

// An award of the current week not assigned by hand: one the weekly run makes.
bool IsAutoAward(const TAwardRec& rec, int current) {
  return rec.Get(award::Week) == current && rec.Get(award::Manual) == 0;
}

// The definition's position for an award's definition field, 0 for built-in awards.
std::int32_t DefinitionOf(std::int32_t definition) {
  return definition > 0 ? FindAwardDefinition(definition) : 0;
}

const TAwardDefRec& DefAt(std::int32_t position) {
  return Awards().AwardDefs[static_cast<std::size_t>(position)];
}

}  // namespace

tAwardObject::tAwardObject() {
  rec_.Set(award::GameSet, std::uint8_t{1});
}

int CompareAwardsByGroup(const tAwardObject& a, const tAwardObject& b) {
  if (const int c = CompareField(a, b, award::Group)) return c;
  if (const int c = CompareNames(a, b)) return c;
  return CompareField(a, b, award::GameNumber);
}

int CompareAwardsByName(const tAwardObject& a, const tAwardObject& b) {
  if (const int c = CompareNames(a, b)) return c;
  if (const int c = CompareField(a, b, award::Group)) return c;
  return CompareField(a, b, award::GameNumber);
}

int CompareAwardsByScore(const tAwardObject& a, const tAwardObject& b) {
  const int c = Sign(static_cast<long long>(b.Rec().Get(award::Score)) - a.Rec().Get(award::Score));
  if (c) return c;
  if (const int n = CompareNames(a, b)) return n;
  return CompareField(a, b, award::Group);
}

int tAwardList::Add(std::unique_ptr<tAwardObject> award) {
  items_.push_back(std::move(award));
  return Count() - 1;
}

void tAwardList::Delete(int position) {
  if (position < 0 || position >= Count()) return;
  items_.erase(items_.begin() + position);
}

void tAwardList::Clear() {
  items_.clear();
}

tAwardObject* tAwardList::GetAward(int position) {
  if (position < 0 || position >= Count()) return nullptr;
  return items_[static_cast<std::size_t>(position)].get();
}

const tAwardObject* tAwardList::GetAward(int position) const {
  if (position < 0 || position >= Count()) return nullptr;
  return items_[static_cast<std::size_t>(position)].get();
}

void tAwardList::Sort() {
  const TAwardCompare compare = Compare ? Compare : CompareAwardsByGroup;
  TNameKeys keys;
  for (const auto& a : items_) {
    const int bowler = a->Rec().Get(award::Bowler);
    if (!keys.contains(bowler)) keys.emplace(bowler, NameKey(bowler));
  }
  const TSortNameKeys during(keys);
  std::stable_sort(items_.begin(), items_.end(),
                   [compare](const auto& a, const auto& b) { return compare(*a, *b) < 0; });
}

int tAwardList::LoadAllAwards() {
  const int rc = LoadFromFile(LeagueAwardFile(), 0, 0);
  Sort();
  return rc;
}

int tAwardList::LoadKeptAwards() {
  // The awards dropped are left out before the sort: the rest sort to the same order
  // without them.
  const int rc = LoadFromFile(LeagueAwardFile(), 0, 0, true);
  Sort();
  return rc;
}

int tAwardList::LoadWeekAwards(int week) {
  const int rc = LoadFromFile(LeagueAwardFile(), week, 0);
  Sort();
  return rc;
}

int tAwardList::LoadBowlerAwards(int bowler) {
  const int rc = LoadFromFile(LeagueAwardFile(), 0, bowler);
  Sort();
  return rc;
}

int tAwardList::LoadFromFile(const fs::path& path, int weekFilter, int bowlerFilter,
                             bool withoutAuto) {
  Clear();
  TAwardsState& s = Awards();
  s.PriorAwardBits = {};
  unread_.clear();
  std::error_code ec;
  if (path.empty() || !fs::exists(path, ec)) return 0;

  awards_io::TByteReader f(path);
  if (!f.IsOpen()) {
    unread_ = path;
    ShowInfo("File read error: " + path.string() + "  " + std::to_string(f.Error()));
    return -1;
  }
  const int current = CurrentWeek();
  int rc = 0;
  for (;;) {
    TAwardRec rec;
    const long got = f.Read(rec.data(), kRecBytes);
    if (got == 0) break;
    if (got != static_cast<long>(kRecBytes)) {
      // An error, or a file ending in part of a record (the error of a read past the end).
      unread_ = path;
      ShowInfo("File read error: " + path.string() + "  " +
               std::to_string(got < 0 ? f.Error() : 100));
      rc = -1;
      break;
    }
    const int week = rec.Get(award::Week);
    const int bowler = rec.Get(award::Bowler);
    const bool earlier = weekFilter > week || (weekFilter == 0 && week < current);
    if (const std::int32_t p = DefinitionOf(rec.Get(award::Definition)); earlier && p > 0) {
      const TAwardDefRec& def = DefAt(p);
      const int group = def.Get(award_def::Group);
      if (group != kPressGroup)
        AddAwardBits(s.PriorAwardBits, bowler, group,
                     static_cast<std::uint32_t>(def.Get(award_def::Bit)));
    }
    if (bowlerFilter != 0 && bowlerFilter != bowler) continue;
    if (weekFilter != 0 && weekFilter != week) continue;
    if (withoutAuto && IsAutoAward(rec, current)) continue;
    auto award = std::make_unique<tAwardObject>();
    award->SetRec(rec);
    Add(std::move(award));
  }
  if (f.Close() != 0) {
    ShowInfo("File close error: " + path.string() + "  " + std::to_string(f.Error()));
    rc = -1;
  }
  return rc;
}

void tAwardList::DropAutoAwards() {
  const int current = CurrentWeek();
  std::erase_if(items_, [current](const auto& a) { return IsAutoAward(a->Rec(), current); });
}

void tAwardList::RecheckManualAwards() {
  TAwardsState& s = Awards();
  const int current = CurrentWeek();
  for (const auto& a : items_) {
    const TAwardRec& r = a->Rec();
    if (r.Get(award::Week) != current || r.Get(award::Manual) == 0) continue;
    a->SetPreviouslyEarned(0);
    const std::int32_t p = DefinitionOf(r.Get(award::Kind));
    if (p == 0) continue;
    const TAwardDefRec& def = DefAt(p);
    const auto bit = static_cast<std::uint32_t>(def.Get(award_def::Bit));
    const int bowler = r.Get(award::Bowler);
    const int group = r.Get(award::Group);
    if (def.Get(award_def::Frequency) != 2 &&
        ((AwardBitsOf(s.WeekAwardBits, bowler, group) & bit) != 0 ||
         (AwardBitsOf(s.PriorAwardBits, bowler, group) & bit) != 0))
      a->SetPreviouslyEarned(1);
    AddAwardBits(s.WeekAwardBits, bowler, group, bit);
  }
}

int tAwardList::SaveAwards() {
  const fs::path path = LeagueAwardFile();
  if (path.empty()) return 0;
  return SaveToFile(path);
}

int tAwardList::SaveToFile(const fs::path& path) {
  if (!unread_.empty() && unread_ == path) {
    ShowInfo("The awards file " + path.string() +
             " was not read to its end, so it is not saved over: it is left as it is.");
    return -1;
  }
  if (items_.empty()) {
    awards_io::RemoveFileQuietly(path);
    return 0;
  }
  std::vector<std::uint8_t> bytes;
  bytes.reserve(items_.size() * kRecBytes);
  for (const auto& a : items_)
    bytes.insert(bytes.end(), a->Rec().bytes.begin(), a->Rec().bytes.end());
  // A run that found what the file holds (every run after a recompute of an unchanged
  // week) leaves the file alone.
  if (awards_io::FileHolds(path, bytes)) return 0;
  if (awards_io::WriteWholeFile(path, bytes) == 0) return 0;
  ShowInfo("File write error: " + path.string());
  return -1;
}

fs::path LeagueAwardFile() {
  const fs::path& stem = OpenLeague().LeaguePath;
  if (stem.empty()) return {};
  fs::path file = stem;
  file += ".AW3";
  const fs::path found = FindPathNoCase(file);
  return found.empty() ? file : found;
}

int AwardGroupPosition(int group) {
  if (group >= 1 && group <= 3) return group;
  if (group >= 5 && group <= 10) return group - 1;
  return 0;
}

std::set<int> AwardGroupPositions(std::uint32_t groupNumbers) {
  std::set<int> positions;
  for (int group = 1; group <= kAwardGroups; ++group)
    if ((groupNumbers >> group) & 1u)
      if (const int p = AwardGroupPosition(group); p > 0) positions.insert(p);
  return positions;
}

std::string AwardDescription(const TAwardRec& award) {
  const std::int32_t definition = award.Get(award::Definition);
  std::string text;
  if (definition < 0) {
    const TNameIndexEntry* e = NameIndexEntry(award.Get(award::Bowler));
    text = GetAwardText(award.Get(award::Kind), e != nullptr ? e->SexClass : 0);
  } else {
    text = GetAwardDefName(definition);
  }
  const std::size_t group = award.Get(award::Group);
  const auto& names = Awards().AwardGroupNames;
  if (group < names.size()) text += " (" + names[group] + ")";
  return text;
}

void BuildFilteredAwardList(const std::set<int>& groupSet, int bowlerFilter, int weekFilter) {
  TAwardsState& s = Awards();
  s.FilteredAwards.clear();
  s.FilteredAwardHeadings.clear();
  int last = 0;
  for (int i = 0; i < s.AwardList.Count(); ++i) {
    const TAwardRec& r = s.AwardList.GetAward(i)->Rec();
    const int bowler = r.Get(award::Bowler);
    if (!groupSet.empty() && !groupSet.contains(AwardGroupPosition(r.Get(award::Group)))) continue;
    if (bowlerFilter != 0 && bowlerFilter != bowler) continue;
    if (weekFilter != 0 && weekFilter != r.Get(award::Week)) continue;
    s.FilteredAwards.push_back(i);
    std::string heading;
    if (bowler != last) {
      last = bowler;
      if (const TNameIndexEntry* e = NameIndexEntry(bowler))
        heading = e->FirstName + " " + e->LastName;
    }
    s.FilteredAwardHeadings.push_back(heading);
  }
}

int FilteredAwardIndex(int n) {
  const std::vector<int>& f = Awards().FilteredAwards;
  if (n < 0 || n >= static_cast<int>(f.size())) return -1;
  return f[static_cast<std::size_t>(n)];
}

void LoadAndSaveAllAwards() {
  tAwardList& list = Awards().AwardList;
  if (list.LoadAllAwards() == 0) list.SaveAwards();
}

void AwardListNoOp() {}

}  // namespace nrx
