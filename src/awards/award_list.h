// The earned awards of the open league: one award object per 64-byte record, the
// program's list of them loaded from and saved to the league award file (<league>.AW3)
// with one of three filters and sorted one of three ways, and the filtered index of
// chosen groups, one bowler or one week that the award screens and reports walk.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "awards/award_records.h"

namespace nrx {

class tAwardObject {
 public:
  tAwardObject();  // a cleared record with gameSet 1

  void GetRec(TAwardRec& rec) const { rec = rec_; }
  void SetRec(const TAwardRec& rec) { rec_ = rec; }
  const TAwardRec& Rec() const { return rec_; }

  void SetPreviouslyEarned(std::uint8_t v) { rec_.Set(award::PreviouslyEarned, v); }
  void SetGameSet(std::uint8_t v) { rec_.Set(award::GameSet, v); }
  void SetGameInSet(std::uint8_t v) { rec_.Set(award::GameInSet, v); }
  void SetGameNumber(std::uint8_t v) { rec_.Set(award::GameNumber, v); }

 private:
  TAwardRec rec_;
};

// -1 when a sorts before b, 1 after, 0 equal.
using TAwardCompare = int (*)(const tAwardObject& a, const tAwardObject& b);

// Group, then name (last name first, case ignored), then game number.
int CompareAwardsByGroup(const tAwardObject& a, const tAwardObject& b);
// Name, then group, then game number.
int CompareAwardsByName(const tAwardObject& a, const tAwardObject& b);
// Score (highest first), then name, then group.
int CompareAwardsByScore(const tAwardObject& a, const tAwardObject& b);

class tAwardList {
 public:
  // Appends the award; its position.
  int Add(std::unique_ptr<tAwardObject> award);
  // A position outside the list does nothing.
  void Delete(int position);
  void Clear();
  // nullptr for a position outside the list.
  tAwardObject* GetAward(int position);
  const tAwardObject* GetAward(int position) const;
  int Count() const { return static_cast<int>(items_.size()); }
  void Sort();

  // The league award file's awards (all, one week, one bowler), then sorted. 0, or -1
  // after a read error was reported (the awards read before it stay loaded).
  int LoadAllAwards();
  int LoadWeekAwards(int week);
  int LoadBowlerAwards(int bowler);
  // The common loader (0 for no filter); also rebuilds PriorAwardBits. `withoutAuto`
  // leaves out what DropAutoAwards removes.
  int LoadFromFile(const std::filesystem::path& path, int weekFilter, int bowlerFilter,
                   bool withoutAuto = false);
  // The whole file but what DropAutoAwards removes, sorted: what the weekly run keeps.
  int LoadKeptAwards();

  // Removes the current week's awards not assigned by hand.
  void DropAutoAwards();
  // Flags the current week's hand-assigned awards earned before and adds their bits to
  // WeekAwardBits.
  void RecheckManualAwards();

  // Writes the list to the league award file. 0, or -1 after a message.
  int SaveAwards();
  // An empty list deletes the file. The file is replaced whole, so a failure leaves the
  // old one. A file whose last load stopped at a read error is not written over.
  int SaveToFile(const std::filesystem::path& path);

  TAwardCompare Compare = CompareAwardsByGroup;

 private:
  std::vector<std::unique_ptr<tAwardObject>> items_;
  std::filesystem::path unread_;  // the file of a load stopped by a read error
};

// The open league's award file: its stem + ".AW3", found without regard to case; empty
// while no league is open.
std::filesystem::path LeagueAwardFile();

// Group positions of the award lists: groups 1..3 keep their number, 5..10 become 4..9;
// group 4 and anything else 0.
int AwardGroupPosition(int group);
// The positions of a set of group numbers (bit n for group n); groups without a
// position are left out.
std::set<int> AwardGroupPositions(std::uint32_t groupNumbers);

// What an award is, as the award screens and lists word it: a built-in award's text for
// the bowler's sex class (from the name index) or the definition's name, then " (", the
// group's name and ")".
std::string AwardDescription(const TAwardRec& award);

// Fills FilteredAwards and FilteredAwardHeadings from the award list: the awards whose
// group position is in `groupSet` (an empty set takes every group), of `bowlerFilter`
// and of `weekFilter` (0 for any). A heading is the bowler's name where a new bowler
// starts, else empty.
void BuildFilteredAwardList(const std::set<int>& groupSet, int bowlerFilter, int weekFilter);
// The n-th entry of FilteredAwards (a position in the award list); -1 outside it.
int FilteredAwardIndex(int n);

// The league open's pass over the award file: every award loaded and saved again, which
// rewrites the file in the default order and removes an empty one.
void LoadAndSaveAllAwards();

// Entries other subsystems call where the awards have nothing to do.
void AwardListNoOp();

}  // namespace nrx
