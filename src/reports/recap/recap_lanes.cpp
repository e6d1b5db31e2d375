#include "reports/recap/recap_lanes.h"

#include <algorithm>

namespace nrx {

namespace {

bool InUsedRange(const TRecapData& d, int lane) {
  return lane >= 1 && lane <= 200 && lane >= d.LowestLane && lane <= d.HighestLane;
}
std::uint8_t& Flags(TRecapData& d, int lane) {
  return d.LaneFlags[static_cast<std::size_t>(lane)];
}
void SetSelected(TRecapData& d, int lane, bool on) {
  if (lane < 1 || lane > 200) return;
  std::uint8_t& f = Flags(d, lane);
  f = static_cast<std::uint8_t>(on ? f | kLaneSelected : f & ~kLaneSelected);
}

}  // namespace

void ToggleRecapLane(TRecapData& d, int lane, bool pairedLanes) {
  if (!InUsedRange(d, lane)) return;
  const bool on = (Flags(d, lane) & kLaneSelected) == 0;
  SetSelected(d, lane, on);
  if (d.ScoringFlags == 20) SetSelected(d, lane % 2 == 1 ? lane + 1 : lane - 1, on);
  if (pairedLanes) SetSelected(d, lane + 1, on);
}

void ToggleRecapLaneRange(TRecapData& d, int first, int second) {
  const int from = std::max(std::min(first, second), d.LowestLane);
  const int to = std::min(std::max(first, second), d.HighestLane);
  if (from > to || from < 1) return;
  bool all = true;
  for (int lane = from; lane <= to; ++lane) all = all && (Flags(d, lane) & kLaneSelected);
  for (int lane = from; lane <= to; ++lane) SetSelected(d, lane, !all);
}

void SelectRecapLanes(TRecapData& d, TLaneButton button) {
  for (int lane = 1; lane <= 200; ++lane) {
    const bool inRange = lane >= d.LowestLane && lane <= d.HighestLane;
    const bool used = (Flags(d, lane) & kLaneUsed) != 0;
    switch (button) {
      case TLaneButton::All:
        SetSelected(d, lane, inRange);
        break;
      case TLaneButton::Used:
        SetSelected(d, lane, used);
        break;
      case TLaneButton::Empty:
        SetSelected(d, lane, inRange && !used);
        break;
      case TLaneButton::None:
        SetSelected(d, lane, false);
        break;
    }
  }
}

}  // namespace nrx
