// The league award file (<league>.AW3): loaded with each filter, rechecked, filtered and
// sorted every way, and saved, so that its records' weeks, bowlers, groups and
// definition IDs are all taken as they stand in the file.
#include <set>
#include <string>

#include "awards/award_definitions.h"
#include "awards/award_list.h"
#include "awards/awards_state.h"
#include "fuzz_league.h"
#include "fuzz_targets.h"

namespace nrx::fuzz {

void FuzzAwardsFile(const std::uint8_t* data, std::size_t size) {
  PrepareInput(std::string(kLeagueName) + ".AW3", data, size);
  Awards() = TAwardsState{};
  if (OpenFuzzLeague() == 0) {
    LoadAwardFiles();
    tAwardList& list = Awards().AwardList;
    for (TAwardCompare compare :
         {CompareAwardsByGroup, CompareAwardsByName, CompareAwardsByScore}) {
      list.Compare = compare;
      list.LoadAllAwards();
    }
    list.RecheckManualAwards();
    BuildFilteredAwardList({}, 0, 0);
    BuildFilteredAwardList({0, 4, 9}, 1, 1);
    list.LoadWeekAwards(1);
    list.LoadBowlerAwards(1);
    list.LoadAllAwards();
    list.DropAutoAwards();
    list.SaveAwards();
  }
  CloseFuzzLeague();
  Awards() = TAwardsState{};
}

}  // namespace nrx::fuzz

NRX_FUZZ_TARGET(nrx::fuzz::FuzzAwardsFile)
