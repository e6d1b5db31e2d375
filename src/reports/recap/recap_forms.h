// The recap forms as data: per form kind the paper, the blocks and the bowler lines,
// and where each item of a block sits, in inches from the block's origin.
#pragma once

#include <array>
#include <string>

namespace nrx {

inline constexpr int kRecapFormKinds = 8;

struct TRecapForm {
  int Parts;  // 3: a three-part form, printed once
  float PaperHeight;
  int BlocksAcross, BlocksDown;
  float BlockWidth, BlockHeight;  // as the paper picture draws a block
  float PitchAcross;
  float LowerHalfOffset;
  float FirstBowlerLine, LinePitch;
  int Lines;  // bowler lines of an entry (the association forms)
  float TeamHandicapLine;
};

// Items of the position table; a column item holds its x and its width.
enum class TRecapItem {
  Heading,  // league name; the secretary line on the association forms
  Week,     // week number; the squad text on the association forms
  Date,
  WeekRight,
  DateRight,
  Lane,
  LanesRight,
  WeekLaneLine,
  SpecialMessage,
  SecretaryLine,
  StartTime,
  TreasurerLine,
  AverageColumn,
  HandicapColumn,
  TotalHandicapColumn,
  NameColumn,
  GameColumn,
  TotalColumn,
  TeamLine,
  TeamAverage,
  TeamHandicap,
  SecondTeamValue,
  TeamCode,
  TeamIdentifier,
  SecondTeamOffset,
  Count
};

struct TRecapPoint {
  float X, Y;  // or x and width
  bool Present() const { return X != 0; }
};

// Kind 0..7 (std::out_of_range otherwise).
const TRecapForm& RecapForm(int kind);
const TRecapPoint& RecapItem(TRecapItem item, int kind);
// The name the recap screen lists for the kind.
std::string RecapFormName(int kind);

// The singles entries of the doubles/singles form lie this far apart.
inline constexpr float kSinglesPitch = 3.0f;

}  // namespace nrx
