#include "planner/officer_posts.h"

#include <array>

#include "compute/pair_work.h"
#include "foundation/message_dialog.h"
#include "league/files/bowler_file.h"
#include "league/files/league_change.h"
#include "league/lifecycle/open_league.h"
#include "league/records/bowler_record.h"
#include "league/records/rules_record.h"
#include "league/rosters/name_index.h"
#include "league/rosters/team_sides.h"
#include "planner/address_book.h"

namespace nrx {

namespace {

constexpr std::array<const char*, kOfficerItems> kOfficerTexts = {
    "not an officer", "President",   "Vice President", "Secretary",  "Treasurer",
    "Sec & Trs.",     "Sgt at Arms", "Board Member",   "YABA Coach", "Youth Director"};

// The rules record's post of each officer item (no post for 0, 5 and 7).
const At<std::int16_t>* PostOf(int item) {
  static const std::array<At<std::int16_t>, kOfficerItems> kPosts = {
      At<std::int16_t>{0}, rules::PresidentID,    rules::VicePresidentID, rules::SecretaryID,
      rules::TreasurerID,  At<std::int16_t>{0},   rules::SergeantID,      At<std::int16_t>{0},
      rules::CoachID,      rules::YouthDirectorID};
  if (item < 1 || item >= kOfficerItems || item == kSecretaryTreasurer || item == 7) return nullptr;
  return &kPosts[static_cast<std::size_t>(item)];
}

constexpr std::array<int, 7> kPostItems = {1, 2, 3, 4, 6, 8, 9};

const char* PostTitle(int item) {
  switch (item) {
    case 6:
      return "Sargent at Arms";
    case 8:
      return "Coach/League Official";
    case 9:
      return "Youth Director/Proprietor";
    default:
      return kOfficerTexts[static_cast<std::size_t>(item)];
  }
}

std::string FirstLast(std::int16_t id) {
  const TNameIndexEntry* e = NameIndexEntry(id);
  return e ? e->FirstName + " " + e->LastName : std::string();
}

// The officer byte of a bowler who holds these posts.
int ItemOfPosts(bool secretary, bool treasurer, int otherwise) {
  if (secretary && treasurer) return kSecretaryTreasurer;
  if (secretary) return 3;
  if (treasurer) return 4;
  return otherwise;
}

}  // namespace

std::string OfficerItemText(int item) {
  return item >= 0 && item < kOfficerItems ? kOfficerTexts[static_cast<std::size_t>(item)] : "";
}

std::int16_t OfficerPostHolder(int item) {
  const At<std::int16_t>* post = PostOf(item);
  return post ? Rules().Get(*post) : std::int16_t{0};
}

bool ConfirmOfficerChange(std::int16_t newHolder, std::int16_t presentHolder, int post,
                          std::string_view title) {
  if (presentHolder <= 0 || presentHolder == newHolder) return true;
  const std::string question = FirstLast(presentHolder) + " is the current " + std::string(title) +
                               "\r\nDo you wish to change that to " + FirstLast(newHolder) + " ?";
  if (ShowDialogHelp(question, kKindQuestion, kBtnCancel | kBtnOk, "") == kResultCancel)
    return false;
  constexpr int kHolderSlot = 13;
  if (ReadBowler(2, kHolderSlot, presentHolder) != 0) return true;
  TBowlerRec& holder = SlotBowler(2, kHolderSlot);
  const int was = holder.Get(bowler::Officer);
  int now = 0;
  if (was == kSecretaryTreasurer && post == 4) now = 3;
  if (was == kSecretaryTreasurer && post == 3) now = 4;
  holder.Set(bowler::Officer, static_cast<std::uint8_t>(now));
  SaveBowler(2, kHolderSlot);
  return true;
}

int ChooseOfficerPost(int item) {
  TBowlerRec& b = WorkBowler();
  const std::int16_t id = b.Get(bowler::ID);
  const int held = b.Get(bowler::Officer);
  if (id <= 0 || item < 0 || item >= kOfficerItems) return held;
  TLeagueRules& r = Rules();

  // Which posts this bowler is to take, each agreed with its present holder. The
  // holders' records and the posts are written together.
  TLeagueChange change;
  bool agreed = true;
  std::array<bool, kOfficerItems> take{};
  if (item == kSecretaryTreasurer) {
    const std::int16_t sec = r.Get(rules::SecretaryID), trs = r.Get(rules::TreasurerID);
    if (sec == trs) {
      agreed = ConfirmOfficerChange(id, sec, kSecretaryTreasurer, "Secretary/Treasurer");
      take[3] = take[4] = agreed;
    } else {
      take[3] = ConfirmOfficerChange(id, sec, 3, "Secretary");
      take[4] = ConfirmOfficerChange(id, trs, 4, "Treasurer");
      agreed = take[3] || take[4];
    }
  } else if (PostOf(item)) {
    agreed = ConfirmOfficerChange(id, OfficerPostHolder(item), item, PostTitle(item));
    take[static_cast<std::size_t>(item)] = agreed;
  }
  if (!agreed) {
    change.Finish(0);
    return held;
  }

  // The old posts are given up now that the new choice stands.
  for (int p : kPostItems)
    if (r.Get(*PostOf(p)) == id) r.Set(*PostOf(p), std::int16_t{0});
  for (int p : kPostItems)
    if (take[static_cast<std::size_t>(p)]) r.Set(*PostOf(p), id);
  const int now = item == kSecretaryTreasurer || item == 3 || item == 4
                      ? ItemOfPosts(take[3], take[4], held)
                      : item;
  b.Set(bowler::Officer, static_cast<std::uint8_t>(now));
  int rc = SaveBowler(2, 0);
  if (rc == 0) rc = WriteLeagueRules();
  change.Finish(rc);
  return b.Get(bowler::Officer);
}

bool IsLeagueDelegate(std::int16_t id) {
  return id > 0 && Rules().Get(rules::DelegateID) == id;
}

bool ChooseDelegate(bool checked) {
  TLeagueRules& r = Rules();
  const std::int16_t id = WorkBowler().Get(bowler::ID);
  const std::int16_t present = r.Get(rules::DelegateID);
  if (!checked) {
    if (present == id) r.Set(rules::DelegateID, std::int16_t{0});
    return false;
  }
  if (id <= 0) return false;
  if (present <= 0 || present >= r.Get(rules::NextBowlerID) || present == id) {
    r.Set(rules::DelegateID, id);
    return true;
  }
  const std::string question = BowlerNameById(present, false) +
                               " is currently the league delegate\r\nDo you want to change it to " +
                               BowlerNameById(id, false) + "?";
  if (ShowDialog(question, kKindQuestion, kBtnYes | kBtnNo) != kResultYes) return false;
  r.Set(rules::DelegateID, id);
  return true;
}

}  // namespace nrx
