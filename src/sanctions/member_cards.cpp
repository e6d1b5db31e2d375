#include "sanctions/member_cards.h"

#include <algorithm>

#include "foundation/text_case.h"
#include "foundation/text_numbers.h"
#include "league/files/bowler_file.h"
#include "league/lifecycle/open_league.h"
#include "league/records/bowler_record.h"
#include "league/records/rules_derived.h"
#include "league/records/rules_record.h"

namespace nrx {
namespace {

constexpr std::size_t kNameWidth = 30;

std::string SortText(const TMemberCardItem& it) {
  return it.Key + '\t' + std::to_string(it.Id) + '\t' + it.Name + '\t' + std::to_string(it.Sex) +
         '\t' + std::to_string(it.Assoc1) + '\t' + it.Mark1 + '\t' + std::to_string(it.Assoc2) +
         '\t' + it.Mark2;
}

bool Chosen(const TMemberCardItem& it, int rule, int assoc, const std::array<bool, 5>& allowed) {
  const bool sexAllowed = it.Sex >= 1 && it.Sex <= 4 && allowed[static_cast<std::size_t>(it.Sex)];
  if (!sexAllowed) return false;
  switch (rule) {
    case kCardsSanctioned:
      return it.Assoc1 == assoc || it.Assoc2 == assoc;
    case kCardsNotPrinted:
      return (it.Assoc1 == assoc && it.Mark1 == ' ') || (it.Assoc2 == assoc && it.Mark2 == ' ');
    case kCardsNotSanctioned:
      return it.Assoc1 == 0 && it.Assoc2 == 0;
    default:
      return false;
  }
}

}  // namespace

void BuildMemberCardList(TMemberCardList& list, int sortMode) {
  list.SortMode = sortMode;
  list.Items.clear();
  const std::int16_t next = OpenLeague().Rules.Get(rules::NextBowlerID);
  TBowlerRec b;
  for (std::int16_t id = 1; id < next; ++id) {
    if (read_any_bowler(id, b) != 0) continue;
    if (b.Get(bowler::ID) <= 0 || b.Get(bowler::Status) == 'X' ||
        UpperCaseText(b.Get(bowler::FirstName)) == "DELETED")
      continue;
    TMemberCardItem it;
    it.Id = b.Get(bowler::ID);
    std::string name = TrimText(b.Get(bowler::LastName)) + ", " +
                       TrimText(b.Get(bowler::FirstName)) + " " + b.Get(bowler::MiddleInitial);
    name.resize(kNameWidth, ' ');
    it.Name = name;
    it.Key = sortMode == 1 ? TrimBlanks(name) : IntTo3DigitsSpace(it.Id);
    it.Sex = b.Get(bowler::SexClass);
    it.Assoc1 = NthSanctionOrg(b, 1);
    // A member of one association is listed with it once: without a second one, and
    // without a second mark for "not printed yet" to find blank.
    const int second = NthSanctionOrg(b, 2);
    it.Assoc2 = second == it.Assoc1 ? 0 : second;
    it.Mark1 = b.Get(bowler::SanctionFlags[0]) != 0 ? ',' : ' ';
    it.Mark2 = it.Assoc2 != 0 && b.Get(bowler::SanctionFlags[1]) != 0 ? ',' : ' ';
    list.Items.push_back(std::move(it));
  }
  std::stable_sort(
      list.Items.begin(), list.Items.end(),
      [](const TMemberCardItem& a, const TMemberCardItem& z) { return SortText(a) < SortText(z); });
}

bool SortMemberCards(TMemberCardList& list, int sortMode) {
  if (sortMode == list.SortMode) return false;
  BuildMemberCardList(list, sortMode);
  return true;
}

bool ApplyMemberCardRule(TMemberCardList& list, int rule, int assoc,
                         const std::array<bool, 5>& allowedSex) {
  bool any = false;
  for (TMemberCardItem& it : list.Items) {
    it.Checked = Chosen(it, rule, assoc, allowedSex);
    any = any || it.Checked;
  }
  return any;
}

std::vector<std::string> CheckedMemberCardIds(const TMemberCardList& list) {
  std::vector<std::string> ids;
  for (const TMemberCardItem& it : list.Items)
    if (it.Checked) ids.push_back(std::to_string(it.Id));
  return ids;
}

}  // namespace nrx
