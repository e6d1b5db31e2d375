#include "awards/award_kinds.h"

#include <array>

namespace nrx {

namespace {

using TKindTable = std::array<TAwardKind, kAwardKinds>;

void Put(TKindTable& t, int kind, int value, const char* text) {
  t[static_cast<std::size_t>(kind)] = TAwardKind{static_cast<std::int16_t>(value), text};
}

// Kinds first..first + n - 1 with the values start, start + step, ...
void PutRun(TKindTable& t, int first, int n, int start, int step, const char* text) {
  for (int i = 0; i < n; ++i) Put(t, first + i, start + i * step, text);
}

TKindTable BuildKinds() {
  TKindTable t{};
  Put(t, 0, 0, "Has a Birthday on:");
  Put(t, 1, 0, " Bantam Duplicate Award YABA");
  PutRun(t, 2, 11, 80, 20, " High Game Award");
  PutRun(t, 13, 12, 200, 50, " YABA 3-Game Series Award");
  Put(t, 25, 100, "-pins over ave. (game)");
  PutRun(t, 26, 3, 298, 1, " YABA High Game Emblem.");
  PutRun(t, 29, 2, 700, 100, " YABA Series Honor Emblem");
  Put(t, 31, 0, "Triplicate Award");
  Put(t, 32, 0, "Big-4-Split (4-6-7-10)");
  Put(t, 33, 0, "All Spare Game");
  Put(t, 34, 0, "Dutch 200 Game");
  Put(t, 35, 0, "7 - 10 Split");
  Put(t, 36, 0, "11 in a Row");
  PutRun(t, 57, 3, 200, 25, "High Game Recognition");
  Put(t, 60, 600, "High Series Recognition");
  PutRun(t, 61, 3, 298, 1, "High Game Recognition");
  PutRun(t, 64, 3, 700, 100, "High Series Recognition");
  PutRun(t, 67, 2, 75, 25, "-pins over ave. (game)");
  PutRun(t, 69, 2, 125, 25, "-pins over ave. (series)");
  Put(t, 71, 0, "Triplicate Award");
  Put(t, 72, 0, "11 in a Row starting 1st frame");
  Put(t, 73, 0, "Big-4-Split (4-6-7-10)");
  Put(t, 74, 0, "All Spare Game");
  Put(t, 75, 0, "Dutch 200 Game");
  Put(t, 76, 0, "7 - 10 Split");
  Put(t, 77, 0, "11 in a Row starting 2nd frame");
  Put(t, 80, 200, " High Game Award");
  Put(t, 81, 275, " High Game Award");
  PutRun(t, 82, 3, 298, 1, "High Game Recognition");
  PutRun(t, 85, 4, 500, 100, "High Series Recognition");
  Put(t, 89, 400, "High Series Recognition");
  PutRun(t, 90, 2, 75, 25, "-pins over ave. (game)");
  Put(t, 92, 125, "-pins over ave. (series)");
  Put(t, 93, 0, "Triplicate Award");
  Put(t, 94, 0, "Big-4-Split (4-6-7-10)");
  Put(t, 95, 0, "All Spare Game");
  Put(t, 96, 0, "Dutch 200 Game");
  Put(t, 97, 0, "7 - 10 Split");
  Put(t, 98, 0, "11 in a Row");
  Put(t, 101, 0, "High Game Recognition");
  Put(t, 102, 0, "High Series Recognition");
  Put(t, 103, 5, "-Pins over Game ");
  Put(t, 104, 6, "-Pins over Series ");
  constexpr const char* kLocal[] = {
      " High Scratch Game", " High Scratch Series", " High Handicap Game",  " High Handicap Series",
      " High Scratch Game", " High Scratch Series", " High Scratch Series", " High Handicap Game"};
  for (int i = 0; i < 8; ++i) Put(t, 105 + i, 0, kLocal[i]);
  PutRun(t, 121, 4, 10, 0, " Game Local Assoc Award");
  PutRun(t, 125, 4, 10, 0, " Series Local Assoc. Award");
  PutRun(t, 129, 4, 10, 0, "-Pins over Game Local Award");
  PutRun(t, 133, 4, 10, 0, "-Pins over Series Local Award");
  constexpr int kTopperGames[] = {200, 225, 240, 250, 275};
  constexpr int kTopperSeries[] = {500, 550, 600, 650, 675};
  for (int i = 0; i < 5; ++i) {
    Put(t, 141 + i, kTopperGames[i], " Game, Bowl America \"Topper\"");
    Put(t, 146 + i, kTopperSeries[i], " Series,Bowl America \"Topper\"");
  }
  Put(t, 161, 200, " Brunswick Game Award");
  Put(t, 162, 235, " Brunswick Game Award");
  Put(t, 163, 300, " Brunswick Game Award");
  PutRun(t, 164, 4, 500, 100, " Brunswick Series Award");
  Put(t, 168, 55, "-BRC Pins over Game Award");
  Put(t, 169, 100, "-BRC Pins over Game Award");
  Put(t, 170, 100, "-BRC Pins over Series Award");
  return t;
}

}  // namespace

const TAwardKind& AwardKindTable(int kind) {
  static const TKindTable table = BuildKinds();
  static const TAwardKind none{};
  if (kind < 0 || kind >= kAwardKinds) return none;
  return table[static_cast<std::size_t>(kind)];
}

int AwardCategory(int kind) {
  if (kind == 0) return 0;
  if (kind >= 1 && kind <= 49) return 1;
  if (kind >= 50 && kind <= 79) return 2;
  if (kind >= 80 && kind <= 99) return 3;
  if (kind >= 101 && kind <= 120) return 4;
  if (kind >= 121 && kind <= 139) return 5;
  if (kind >= 141 && kind <= 159) return 6;
  if (kind >= 161 && kind <= 179) return 7;
  if (kind >= 181 && kind <= 200) return 8;
  if (kind >= 201 && kind <= 220) return 9;
  if (kind >= 221 && kind <= 240) return 10;
  return 11;
}

int AwardGroupOfKind(int kind) {
  switch (AwardCategory(kind)) {
    case 1:
      return 3;
    case 3:
      return 2;
    default:
      return 1;
  }
}

std::string GetAwardCategoryName(int category) {
  constexpr const char* kNames[] = {
      "YABA Awards", "ABC Awards", "WIBC Awards", "NABA Awards", "Local Association Awards",
      "Awards-5",    "Awards-6",   "Awards-7"};
  if (category < 1 || category > 8) return {};
  return kNames[category - 1];
}

std::string GetAwardText(int kind, int sexClass) {
  constexpr const char* kSexNames[] = {"NoSex", "Men",   "Women",
                                       "Boys",  "Girls", "Sex-Not-Indicated"};
  const TAwardKind& k = AwardKindTable(kind);
  std::string text;
  if (k.Text == nullptr)
    text = "undefined";
  else if (kind == 0)
    text = k.Text;
  else
    text = (k.Value != 0 ? std::to_string(k.Value) + " " : std::string()) + k.Text;
  if (k.Value < 11 && sexClass >= 0 && sexClass <= 5)
    text += std::string(" (") + kSexNames[sexClass] + ")";
  return text;
}

int GetAchievementPoints(int kind) {
  if ((kind >= 1 && kind <= 4) || kind == 7) return 20;
  if (kind == 5 || kind == 6 || (kind >= 8 && kind <= 15)) return 100;
  return 0;
}

}  // namespace nrx
