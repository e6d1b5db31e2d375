#include "awards/weekly_awards.h"

#include <algorithm>
#include <memory>

#include "awards/association_awards.h"
#include "awards/award_definitions.h"
#include "awards/award_kinds.h"
#include "awards/award_run_internal.h"
#include "awards/awards_state.h"
#include "awards/definition_matching.h"
#include "awards/league_stats.h"
#include "awards/youth_list.h"
#include "compute/pair_work.h"
#include "foundation/text_case.h"
#include "league/files/bowler_file.h"
#include "league/files/league_change.h"
#include "league/lifecycle/league_open.h"
#include "league/records/rules_derived.h"
#include "league/records/week_record.h"
#include "league/rosters/team_sides.h"

namespace nrx {

using namespace award_run;

namespace {

constexpr int kABC = 1, kWIBC = 2, kYABA = 3, kNABA = 4;
constexpr std::uint8_t kProgressive = 0x10;

bool InWibcMaskBSet(int kind) {
  return kind == 80 || kind == 82 || kind == 83 || (kind >= 89 && kind <= 93);
}

// The games an award record of `set` shows: 1 and 2 the week's sets, 0 the youth template.
std::array<std::int16_t, 3> GamesOfSet(const TBowlerRec& b, int set) {
  if (set == 1 || set == 2)
    return {static_cast<std::int16_t>(SetGame(b, set, 1)),
            static_cast<std::int16_t>(SetGame(b, set, 2)),
            static_cast<std::int16_t>(SetGame(b, set, 3))};
  return Awards().YouthTemplate;
}

double WeekDate(int week) {
  if (week < 0 || week >= static_cast<int>(OpenLeague().Weeks.size())) return 0;
  return OpenLeague().Weeks[static_cast<std::size_t>(week)].Get(week::WeekDate);
}

// The bowler whose award rules the run records, if any.
TAwardRunBowler* Recording() {
  return Awards().RunMemo.Recording;
}

// Inserts the item after every item whose key is not greater than its own.
void InsertItem(TAwardItems& items, const TAwardItem& item) {
  auto* const first = items.Items.begin();
  auto* const last = first + items.Count;
  const std::int32_t key = item.Get(award_item::Key);
  auto* const at = std::upper_bound(first, last, key, [](std::int32_t k, const TAwardItem& i) {
    return k < i.Get(award_item::Key);
  });
  std::move_backward(at, last, last + 1);
  *at = item;
}

void AppendRecord(const TAwardRec& rec) {
  auto award = std::make_unique<tAwardObject>();
  award->SetRec(rec);
  Awards().AwardList.Add(std::move(award));
}

void FillCommon(TAwardRec& rec, int awardType, int gameInSet) {
  rec.Set(award::GameNumber,
          static_cast<std::uint8_t>(awardType == kAwardTypeGame ? gameInSet : 0));
  rec.Set(award::Manual, std::uint8_t{0});
  rec.Set(award::GameSet, std::uint8_t{1});
}

void Offer(THighScoreTable& table, int sexClass, int score, std::int16_t bowlerID) {
  if (sexClass < 1 || sexClass > 4) return;
  auto& rows = table[static_cast<std::size_t>(sexClass)];
  // The rows run from the best down (each run starts them empty and only this fills
  // them): a score the last row holds off (most of them, once the table is full) stays
  // out; the first row any other beats follows every row it does not.
  if (score <= rows.back().Score) return;
  const auto beaten = std::partition_point(
      rows.begin(), rows.end(), [score](const THighScoreEntry& e) { return score <= e.Score; });
  std::move_backward(beaten, rows.end() - 1, rows.end());
  *beaten = THighScoreEntry{static_cast<std::int16_t>(score), bowlerID};
}

// The games of the week walked in sets of three: `game` for each counted game with its
// place in the set, `set` after each complete set (and once for the short set of a
// league bowling fewer than three games).
template <class GameFn, class SetFn>
void WalkCountedGames(const TBowlerRec& b, GameFn game, SetFn set) {
  const int games = GamesPerWeek();
  int counter = 1;
  int s = 1;
  for (int g = 1; g <= games; ++g) {
    if (!Counted(b, g)) continue;
    game(g, s, counter);
    ++counter;
    if (counter == 4) {
      set(s);
      counter = 1;
      s = 2;
    }
  }
  if (games < 3 && counter == games + 1) set(s);
}

void FindAssociationAwards(int side, int slot, int average) {
  TBowlerRec& b = SlotBowler(side, slot);
  const auto& flags = Awards().AssociationFlags;
  if (CurrentWeek() >= 2) {
    b.Set(bowler::AwardFlagWords[0], b.Get(bowler::AwardFlagWordsClosed[0]));
    b.Set(bowler::AwardFlagWords[1], b.Get(bowler::AwardFlagWordsClosed[1]));
  } else {
    for (std::size_t i = 0; i < 2; ++i) {
      b.Set(bowler::AwardFlagWords[i], std::int16_t{0});
      b.Set(bowler::AwardFlagWordsClosed[i], std::int16_t{0});
    }
  }
  const int gamesBefore = static_cast<int>(GamesBeforeWeek(b));
  WalkCountedGames(
      b,
      [&](int g, int set, int gameInSet) {
        CheckGameAwards(side, slot, Score(b, g), b.Get(bowler::GameAverage[G(g)]),
                        b.Get(bowler::RunningGames[G(g - 1)]), set, gameInSet);
      },
      [&](int set) {
        CheckSeriesAwards(side, slot, SetSeries(b, set), WeekEnteringAverage(b), gamesBefore, set);
        // The short set of a one- or two-game league is no triplicate.
        if (GamesPerWeek() < 3) return;
        const int first = SetGame(b, set, 1);
        if (first <= 0 || first != SetGame(b, set, 2) || first != SetGame(b, set, 3)) return;
        if (flags[kABC]) AddAward(side, slot, 71, first, average, kAwardTypeGame, set, 5, 0);
        if (flags[kWIBC]) AddAward(side, slot, 93, first, average, kAwardTypeGame, set, 5, 8);
        if (flags[kYABA]) AddAward(side, slot, 31, first, average, kAwardTypeGame, set, 5, 0);
      });
  for (std::size_t i = 0; i < 2; ++i) SetRecognised(b, i, RecognisedAtWeekStart(b, i));

  if (!flags[kYABA]) return;
  const int row = b.Get(bowler::WeekSlot);
  const TLeagueRules& r = OpenLeague().Rules;
  if (row > 2 || (EnteringAverage(b) > 0 && r.Get(rules::YouthBookAverage) == 1)) {
    YouthEmblemStep(side, slot, row > 2 ? CurrentAverage(b) : EnteringAverage(b), row);
  } else if (row == 2) {
    for (int week = 0; week <= 2; ++week) YouthEmblemStep(side, slot, ExactAverage(b), week);
  }
}

void FindDefinitionAwards(int side, int slot) {
  TBowlerRec& b = SlotBowler(side, slot);
  SetRecognised(b, 0, 0);
  SetRecognised(b, 1, 0);
  FindBowlerAssociations(b);
  const int gamesBefore = static_cast<int>(GamesBeforeWeek(b));
  WalkCountedGames(
      b,
      [&](int g, int set, int gameInSet) {
        MatchGameDefinitions(side, slot, Score(b, g), b.Get(bowler::GameAverage[G(g)]),
                             b.Get(bowler::RunningGames[G(g - 1)]), set, gameInSet, g);
      },
      [&](int set) {
        if (TAwardRunBowler* m = Recording()) m->MatchedSeries = true;
        MatchSeriesDefinitions(side, slot, SetSeries(b, set), WeekEnteringAverage(b), gamesBefore,
                               set);
      });
}

bool IsYouthBowler(const TBowlerRec& b) {
  const int sex = b.Get(bowler::SexClass);
  const char status = b.Get(bowler::Status);
  return (sex == 3 || sex == 4 || b.Get(bowler::SanctionFlags[2]) != 0) && status != 'X' &&
         status != 'Q';
}

// The list's marks and flags back into the bowler records.
int WriteYouthMarks() {
  for (int n = 1; n <= YouthListCount(); ++n) {
    const TAwardWorkEntry& e = YouthEntry(n);
    if (ReadBowler(kWorkSide, 0, e.BowlerID) != 0) continue;
    TBowlerRec& b = SlotBowler(kWorkSide, 0);
    b.Set(bowler::YouthQualifierMark[0], static_cast<std::int16_t>(e.Mark[0]));
    b.Set(bowler::YouthQualifierMark[1], static_cast<std::int16_t>(e.Mark[1]));
    b.Set(bowler::YouthFlags, e.YouthFlags);
    if (WriteBowlerIfChanged(kWorkSide, 0) == -99) return -1;
  }
  return 0;
}

}  // namespace

int RunAverage(const TBowlerRec& b) {
  const std::int32_t games = GamesBeforeWeek(b);
  if (games > 0) return static_cast<int>(b.Get(bowler::InBlock(0, bowler_block::Pins)) / games);
  if (EnteringAverage(b) > 0) return EnteringAverage(b);
  return ExactAverage(b);
}

void OfferHighGame(int sexClass, int score, std::int16_t bowlerID) {
  if (TAwardRunBowler* m = Recording()) m->Offers.push_back({false, sexClass, score, bowlerID});
  Offer(Awards().HighGameTable, sexClass, score, bowlerID);
}

void OfferHighSeries(int sexClass, int score, std::int16_t bowlerID) {
  if (TAwardRunBowler* m = Recording()) m->Offers.push_back({true, sexClass, score, bowlerID});
  Offer(Awards().HighSeriesTable, sexClass, score, bowlerID);
}

bool FindBowlerAssociations(const TBowlerRec& b) {
  auto& flags = Awards().AssociationFlags;
  flags = {};
  const int sex = b.Get(bowler::SexClass);
  const char status = b.Get(bowler::Status);
  if (sex < 1 || sex > 4 || status == 'X' || status == 'Q' ||
      b.Get(bowler::AssocAwardEligible) == 0)
    return false;
  const TRulesDerived& d = RulesDerived();
  if (d.SanctionOrgCount == 0) return false;
  if (d.SanctionOrgCount == 1) {
    for (int i = kABC; i <= kNABA; ++i) flags[G(i)] = d.SanctionOrg[G(i)];
    return true;
  }
  bool any = false;
  for (int i = kABC; i <= kNABA; ++i) {
    flags[G(i)] = d.SanctionOrg[G(i)] && b.Get(bowler::SanctionFlags[G(i - 1)]) != 0;
    any = any || flags[G(i)];
  }
  if (any) return true;
  // A member of none of them: the association of the bowler's sex, youth bowlers to
  // the youth association where the league has it.
  const bool youthLeague = d.SanctionOrg[kYABA];
  flags[kWIBC] = d.SanctionOrg[kWIBC] && (sex == 2 || (sex == 4 && !youthLeague));
  flags[kABC] = d.SanctionOrg[kABC] && (sex == 1 || (sex == 3 && !youthLeague));
  flags[kYABA] = youthLeague && !flags[kABC] && !flags[kWIBC];
  flags[kNABA] = d.SanctionOrg[kNABA];
  return true;
}

void AddAward(int side, int slot, int kind, int score, int average, int awardType, int set,
              int gameInSet, int mask) {
  TAwardsState& s = Awards();
  TBowlerRec& b = SlotBowler(side, slot);
  const int sex = b.Get(bowler::SexClass);
  if (sex < 1 || sex > 4) return;
  if (UpperCaseText(b.Get(bowler::FirstName)) == "PRO" && b.Get(bowler::LastName).empty()) return;
  if (awardType == kAwardTypeGame) SetRecognised(b, 0, score);
  if (awardType == kAwardTypeSeries) SetRecognised(b, 1, score);

  const int category = AwardCategory(kind);
  // An adult association's awards of one night carry one average, the night's basis
  // (the entering average until 21 games, then the average before the night), however
  // each game was judged; the youth awards keep the average their emblem was judged on.
  const bool adult = category == 2 || category == 3;
  if (adult && (awardType == kAwardTypeGame || awardType == kAwardTypeSeries))
    average =
        GamesBeforeWeek(b) < 21 && EnteringAverage(b) > 0 ? EnteringAverage(b) : CurrentAverage(b);
  else if (category == 3 && GamesBeforeWeek(b) < 21 && EnteringAverage(b) > 0)
    average = EnteringAverage(b);
  const std::int16_t id = b.Get(bowler::ID);
  const std::int32_t key = category * (1 << 27) + (sex - 1) * (1 << 18) + id * (1 << 8) + kind;

  const bool wibcKind = s.AssociationFlags[kWIBC] && InWibcMaskBSet(kind);
  const std::size_t word = (kind >= 57 && kind <= 60) || wibcKind ? 1 : 0;
  const auto maskWord = static_cast<std::uint16_t>(b.Get(bowler::AwardFlagWords[word]));
  const auto bits = static_cast<std::uint16_t>(mask);
  bool earlier = bits != 0 && (maskWord & bits) != 0;
  if (wibcKind && OpenLeague().Rules.Get(rules::AwardProgram) != 0 && mask >= 4 && mask <= 16)
    earlier = false;  // the league lets these awards repeat: no bit is kept for them
  else
    b.Set(bowler::AwardFlagWords[word], static_cast<std::int16_t>(maskWord | bits));

  TAwardItems& items = s.AwardItems;
  if (items.Count >= kAwardItemCapacity) {
    if (TAwardRunBowler* m = Recording()) m->ItemsDropped = true;
    return;
  }
  TAwardItem item;
  item.Set(award_item::Key, key);
  item.Set(award_item::Week, static_cast<std::uint8_t>(CurrentWeek()));
  item.Set(award_item::Bowler, id);
  item.Set(award_item::Age, b.Get(bowler::AgeNow));
  item.Set(award_item::Kind, static_cast<std::int16_t>(kind));
  item.Set(award_item::Score, static_cast<std::int16_t>(score));
  item.Set(award_item::Average, static_cast<std::int16_t>(average));
  item.Set(award_item::PreviouslyEarned, static_cast<std::uint8_t>(earlier ? 1 : 0));
  const auto games = GamesOfSet(b, set);
  for (std::size_t i = 0; i < 3; ++i) item.Set(award_item::Games[i], games[i]);
  item.Set(award_item::GameInSet, static_cast<std::uint8_t>(gameInSet));
  InsertItem(items, item);
  s.LastAwardItem = item;
  if (TAwardRunBowler* m = Recording()) {
    TAwardRunItem kept;
    kept.Bytes = item.bytes;
    m->Items.push_back(kept);
  }
  if (!s.SuppressAwardRecords)
    RecordDefinitionAward(side, slot, score, average, awardType, set, gameInSet, -1);
  ++items.Count;
}

void RecordDefinitionAward(int side, int slot, int score, int average, int awardType, int set,
                           int gameInSet, std::int32_t definitionId) {
  TAwardsState& s = Awards();
  const TBowlerRec& b = SlotBowler(side, slot);
  TAwardRec rec;
  if (definitionId == -1) {
    const TAwardItem& item = s.LastAwardItem;
    const int kind = item.Get(award_item::Kind);
    rec.Set(award::Kind, static_cast<std::int32_t>(kind));
    rec.Set(award::Definition, -item.Get(award_item::Key));
    rec.Set(award::Week, item.Get(award_item::Week));
    rec.Set(award::Bowler, item.Get(award_item::Bowler));
    rec.Set(award::Age, item.Get(award_item::Age));
    rec.Set(award::Score, item.Get(award_item::Score));
    rec.Set(award::Average, item.Get(award_item::Average));
    rec.Set(award::PreviouslyEarned, item.Get(award_item::PreviouslyEarned));
    for (std::size_t i = 0; i < 3; ++i) rec.Set(award::Games[i], item.Get(award_item::Games[i]));
    rec.Set(award::GameInSet, item.Get(award_item::GameInSet));
    rec.Set(award::Group, static_cast<std::uint8_t>(AwardGroupOfKind(kind)));
  } else {
    const std::int32_t position = FindAwardDefinition(definitionId);
    if (position == 0) return;
    const TAwardDefRec& def = s.AwardDefs[static_cast<std::size_t>(position)];
    const int group = def.Get(award_def::Group);
    const std::int16_t id = b.Get(bowler::ID);
    rec.Set(award::Kind, definitionId);
    rec.Set(award::Definition, definitionId);
    rec.Set(award::Week, static_cast<std::uint8_t>(CurrentWeek()));
    rec.Set(award::Bowler, id);
    rec.Set(award::Age, def.Get(award_def::AgeBasis) != 0 ? b.Get(bowler::AgeOnAgeDate)
                                                          : b.Get(bowler::AgeNow));
    rec.Set(award::Score, static_cast<std::int16_t>(score));
    rec.Set(award::Average, static_cast<std::int16_t>(average));
    const auto games = GamesOfSet(b, set);
    for (std::size_t i = 0; i < 3; ++i) rec.Set(award::Games[i], games[i]);
    rec.Set(award::GameInSet, static_cast<std::uint8_t>(gameInSet));
    rec.Set(award::Group, static_cast<std::uint8_t>(group));
    const auto bit = static_cast<std::uint32_t>(def.Get(award_def::Bit));
    const bool earned =
        ((AwardBitsOf(s.WeekAwardBits, id, group) | AwardBitsOf(s.PriorAwardBits, id, group)) &
         bit) != 0;
    const bool repeats = def.Get(award_def::Frequency) != 2 &&
                         (def.Get(award_def::Kind) & kProgressive) == 0 && earned;
    rec.Set(award::PreviouslyEarned, static_cast<std::uint8_t>(repeats ? 1 : 0));
    AddAwardBits(s.WeekAwardBits, id, group, bit);
  }
  FillCommon(rec, awardType, gameInSet);
  rec.Set(award::Date, WeekDate(CurrentWeek()));
  AppendRecord(rec);
}

namespace {

// The run's inputs other than the bowler records; when they differ from the last run's,
// nothing kept of that run holds.
void KeepRunInputs(TAwardRunMemo& memo) {
  const TAwardsState& s = Awards();
  const TLeagueRules& r = OpenLeague().Rules;
  const TRulesDerived& d = RulesDerived();
  const std::size_t defs = s.AwardDefs.size();
  bool same = memo.Known && memo.League == OpenLeague().LeaguePath && memo.Rules.bytes == r.bytes &&
              memo.DefinitionCount == s.AwardDefCount && memo.Definitions.size() == defs &&
              memo.SanctionOrg == d.SanctionOrg && memo.SanctionOrgCount == d.SanctionOrgCount &&
              memo.WeekDate == WeekDate(CurrentWeek()) &&
              memo.RecomputeOnRead == TeamSides().RecomputeOnRead &&
              memo.SuppressAwardRecords == s.SuppressAwardRecords;
  for (std::size_t i = 0; same && i < defs; ++i)
    same = memo.Definitions[i].bytes == s.AwardDefs[i].bytes;
  if (same) return;
  memo.Known = true;
  memo.League = OpenLeague().LeaguePath;
  memo.Rules = r;
  memo.DefinitionCount = s.AwardDefCount;
  memo.Definitions.assign(s.AwardDefs.begin(), s.AwardDefs.end());
  memo.SanctionOrg = d.SanctionOrg;
  memo.SanctionOrgCount = d.SanctionOrgCount;
  memo.WeekDate = WeekDate(CurrentWeek());
  memo.RecomputeOnRead = TeamSides().RecomputeOnRead;
  memo.SuppressAwardRecords = s.SuppressAwardRecords;
  memo.Bowlers.clear();
}

TAwardRunBowler& KeptBowler(TAwardRunMemo& memo, int id) {
  if (memo.Bowlers.size() <= static_cast<std::size_t>(id))
    memo.Bowlers.resize(static_cast<std::size_t>(id) + 1);
  return memo.Bowlers[static_cast<std::size_t>(id)];
}

using TBitsRow = std::array<std::uint32_t, kAwardGroups>;

// The bowler's bits of every group, as AwardBitsOf gives them.
TBitsRow BitsRow(const TAwardBits& table, int id) {
  if (id < 0 || id >= kAwardBowlers) return {};
  return table[G(id)];
}

void SetBitsRow(TAwardBits& table, int id, const TBitsRow& row) {
  if (id < 0 || id >= kAwardBowlers) return;
  table[G(id)] = row;
}

// The award rules of a bowler whose record was read as the last run read it, with the same
// state of the run around it: the record stands in the slot as it stood then (the steps
// before the rules depend on nothing else), and what the rules made then is what they
// would make now. The item table must hold all of that run's items again, or be full
// again where that run found it full.
bool CanReplay(const TAwardRunBowler& m, int id) {
  const TAwardsState& s = Awards();
  const int count = s.AwardItems.Count;
  const bool items = m.ItemsDropped
                         ? m.StartedFull && count >= kAwardItemCapacity
                         : count + static_cast<int>(m.Items.size()) <= kAwardItemCapacity;
  return m.RulesKnown && items && m.TemplateBefore == s.YouthTemplate &&
         m.PriorBits == BitsRow(s.PriorAwardBits, id) &&
         m.WeekBitsBefore == BitsRow(s.WeekAwardBits, id);
}

int WriteWorkBowler() {
  return WriteBowlerIfChanged(kWorkSide, 0) == -99 ? -1 : 0;
}

// The association rules, the bowler written back, then the user definitions, with what
// they make kept for the next run.
int RecordAwardRules(TAwardRunBowler& m, int id, int average, bool associations, bool written) {
  TAwardsState& s = Awards();
  TBowlerRec& b = SlotBowler(kWorkSide, 0);
  m.RulesKnown = false;
  const TBowlerRec before = b;
  m.TemplateBefore = s.YouthTemplate;
  m.PriorBits = BitsRow(s.PriorAwardBits, id);
  m.WeekBitsBefore = BitsRow(s.WeekAwardBits, id);
  m.Items.clear();
  m.Records.clear();
  m.Offers.clear();
  m.MatchedSeries = false;
  m.ItemsDropped = false;
  m.StartedFull = s.AwardItems.Count >= kAwardItemCapacity;
  const int firstRecord = s.AwardList.Count();

  s.RunMemo.Recording = &m;
  if (associations) FindAssociationAwards(kWorkSide, 0, average);
  s.RunMemo.Recording = nullptr;
  TakeRecordDiff(m.AfterAssociations, before.bytes, b.bytes);
  m.AssociationRecords = static_cast<std::size_t>(s.AwardList.Count() - firstRecord);
  m.TemplateAfter = s.YouthTemplate;
  const int rc = written ? WriteWorkBowler() : 0;
  const TBowlerRec stored = b;
  s.RunMemo.Recording = &m;
  FindDefinitionAwards(kWorkSide, 0);
  s.RunMemo.Recording = nullptr;

  TakeRecordDiff(m.AfterDefinitions, stored.bytes, b.bytes);
  m.WeekBitsAfter = BitsRow(s.WeekAwardBits, id);
  m.FlagsAfter = s.AssociationFlags;
  for (int i = firstRecord; i < s.AwardList.Count(); ++i)
    m.Records.push_back(s.AwardList.GetAward(i)->Rec());
  m.RulesKnown = true;
  return rc;
}

// What RecordAwardRules kept, made again in the same order; with no slot (a steady
// bowler worked on in place), all but the record's own changes and its write.
int ReplayAwardRules(const TAwardRunBowler& m, int id, bool written, TBowlerRec* slot) {
  TAwardsState& s = Awards();
  if (slot != nullptr) ApplyRecordDiff(m.AfterAssociations, slot->bytes);
  for (const TAwardRunOffer& o : m.Offers)
    Offer(o.Series ? s.HighSeriesTable : s.HighGameTable, o.SexClass, o.Score, o.Bowler);
  for (const TAwardRunItem& kept : m.Items) {
    TAwardItem item;
    item.bytes = kept.Bytes;
    InsertItem(s.AwardItems, item);
    s.LastAwardItem = item;
    ++s.AwardItems.Count;
  }
  for (std::size_t i = 0; i < m.AssociationRecords; ++i) AppendRecord(m.Records[i]);
  s.YouthTemplate = m.TemplateAfter;
  const int rc = written && slot != nullptr ? WriteWorkBowler() : 0;

  for (std::size_t i = m.AssociationRecords; i < m.Records.size(); ++i) AppendRecord(m.Records[i]);
  SetBitsRow(s.WeekAwardBits, id, m.WeekBitsAfter);
  s.AssociationFlags = m.FlagsAfter;
  if (m.MatchedSeries) SetSeriesDefinitionGames();
  if (slot != nullptr) ApplyRecordDiff(m.AfterDefinitions, slot->bytes);
  return rc;
}

// The last steps before the award rules, on the record in the work slot or (steady) in
// place: what the bowler's week means for the association awards and the write.
struct TBowlerStep {
  bool associations = false;
  bool written = false;
};

TBowlerStep CountBowler(const TBowlerRec& b) {
  TLeagueRules& r = OpenLeague().Rules;
  FindBowlerAssociations(b);
  const int sex = b.Get(bowler::SexClass);
  if (sex == 0 && WeekSeries(b) > 0)
    r.Set(rules::NoSexBowlers, static_cast<std::int16_t>(r.Get(rules::NoSexBowlers) + 1));
  TBowlerStep step;
  step.associations = sex >= 1 && sex <= 4 && WeekPins(b) > 0;
  step.written = step.associations || sex == 3 || sex == 4;
  return step;
}

// A steady bowler (the last run left its record as read, and the read is the same) whose
// awards come as they came then, from a record that is no youth bowler's: every step
// before the rules leaves the record as it is, so they are worked on the kept record
// itself, with its index entries rebuilt as the read rebuilds them. False when the
// entries could not be built: the bowler is then read as usual.
bool LookAtSteadyBowler(const TAwardRunBowler& m, int id, const TBowlerRec& kept, int mode) {
  if (!RefreshBowlerIndexEntriesOf(kept)) return false;
  AddBowlerToStats(kept, mode);
  const TBowlerStep step = CountBowler(kept);
  ReplayAwardRules(m, id, step.written, nullptr);
  return true;
}

}  // namespace

int FindWeeklyAwards() {
  if (!LeagueOpenState().LeagueOpen) return 0;
  TLeagueChange change;
  TAwardsState& s = Awards();
  TLeagueRules& r = OpenLeague().Rules;

  ClearAwardBits(s.WeekAwardBits);
  s.AwardList.LoadKeptAwards();

  r.Set(rules::NoSexBowlers, std::int16_t{0});
  ClearLeagueStats();
  s.HighGameTable = {};
  s.HighSeriesTable = {};
  s.AwardItems.Count = 0;
  ClearYouthList();
  SetSanctionOrgFlags();

  const int mode = r.Get(rules::StatsGrouping);
  const int next = r.Get(rules::NextBowlerID);
  TAwardRunMemo& memo = s.RunMemo;
  KeepRunInputs(memo);
  memo.Reused = 0;
  memo.Worked = 0;
  memo.ReadsTaken = 0;
  memo.Looked = 0;
  if (next > 0) KeptBowler(memo, std::min<int>(next, kBowlerIdLimit + 1) - 1);
  int rc = 0;
  // The run sets none of the rules a bowler's read goes by.
  TBowlerReadRun reads;
  // The last bowler worked on in place: the work slot is to end holding them as their
  // read and award rules leave it.
  std::int16_t inPlace = 0;
  for (int id = 1; id < next && id <= kBowlerIdLimit && rc == 0; ++id) {
    const auto bowlerID = static_cast<std::int16_t>(id);
    TBowlerRec& b = SlotBowler(kWorkSide, 0);
    TAwardRunBowler& m = KeptBowler(memo, id);
    // A record the recompute has just read as the last run read it is taken as that read
    // left it, without reading or comparing it again.
    const TKnownBowlerRead known = KnownBowlerRead(bowlerID);
    const bool taken = known.Left != nullptr && m.ReadKnown && m.ReadStamp == known.Stamp;
    if (taken && m.Steady && CanReplay(m, id) && !IsYouthBowler(*known.Left) &&
        LookAtSteadyBowler(m, id, *known.Left, mode)) {
      ++memo.ReadsTaken;
      ++memo.Looked;
      ++memo.Reused;
      inPlace = bowlerID;
      continue;
    }
    inPlace = 0;
    if (taken) {
      ReadKnownBowler(kWorkSide, 0, bowlerID, known);
      ++memo.ReadsTaken;
    } else {
      if (ReadSlotBowler(kWorkSide, 0, bowlerID) != 0) continue;
      KeepReadWeek(m, b, memo.RecomputeOnRead, memo.Week);
      FinishBowlerRead(kWorkSide, 0, bowlerID, 0, &memo.Week);
      m.ReadStamp = known.Left != nullptr ? known.Stamp : 0;
    }
    const int average = RunAverage(b);
    AddBowlerToStats(b, mode);
    if (IsYouthBowler(b))
      TakeYouthQualifying(b);
    else
      b.Set(bowler::YouthFlags, kNotYouth);
    // Whether the steps so far left the record as it was read.
    const bool asRead = taken && b.bytes == known.Left->bytes;
    const TBowlerStep step = CountBowler(b);
    if (CanReplay(m, id)) {
      ++memo.Reused;
      if (ReplayAwardRules(m, id, step.written, &b) != 0) rc = -1;
    } else {
      ++memo.Worked;
      if (RecordAwardRules(m, id, average, step.associations, step.written) != 0) rc = -1;
    }
    // Steady: nothing was written, and the association rules left the record as read.
    if (rc == 0 && asRead && m.RulesKnown) {
      const TKnownBowlerRead now = KnownBowlerRead(bowlerID);
      m.Steady = now.Left != nullptr && now.Version == known.Version &&
                 RecordDiffHolds(m.AfterAssociations, now.Left->bytes);
    } else {
      m.Steady = false;
    }
  }
  if (inPlace != 0) {
    // What the read and the rules would have left in the slot.
    ReadBowler(kWorkSide, 0, inPlace);
    ApplyRecordDiff(KeptBowler(memo, inPlace).AfterDefinitions, SlotBowler(kWorkSide, 0).bytes);
  }
  if (rc == 0 && YouthListCount() > 0) {
    RankYouthList(1);
    RankYouthList(2);
    rc = WriteYouthMarks();
  }
  FinishLeagueStats();
  if (rc == 0 && s.AwardList.SaveAwards() != 0) rc = -1;
  return change.Finish(rc);
}

}  // namespace nrx
