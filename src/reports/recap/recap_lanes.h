// The recap screen's lane picker: which lanes of the squad are selected for printing.
#pragma once

#include "scoring/recap_data.h"

namespace nrx {

inline constexpr std::uint8_t kLaneInSquad = 1, kLaneUsed = 2, kLaneSelected = 4;

// A click on a lane between the lowest and highest used lane toggles it; with paired
// clicks (scoring flags 20) or paired lanes the lane's partner follows.
void ToggleRecapLane(TRecapData& data, int lane, bool pairedLanes);
// A Shift range: all deselected when every lane from one end to the other is selected,
// otherwise all selected.
void ToggleRecapLaneRange(TRecapData& data, int first, int second);

enum class TLaneButton { All, Used, Empty, None };
void SelectRecapLanes(TRecapData& data, TLaneButton button);

}  // namespace nrx
