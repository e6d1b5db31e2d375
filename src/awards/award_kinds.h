// The built-in award kinds 0..249 (the association programmes and the fixed local
// awards): each kind's award value and text, its category, and the texts the lists,
// forms and reports print for them.
#pragma once

#include <cstdint>
#include <string>

namespace nrx {

inline constexpr int kAwardKinds = 250;

struct TAwardKind {
  std::int16_t Value = 0;      // the score or pins the kind stands for; 0 none
  const char* Text = nullptr;  // nullptr: "undefined"
};

// The kind's entry; a kind outside 0..249 is an empty one.
const TAwardKind& AwardKindTable(int kind);

// 0 kind 0; 1 YABA 1..49; 2 ABC 50..79; 3 WIBC 80..99; 4..10 the local ranges
// (101..120, 121..139, 141..159, 161..179, 181..200, 201..220, 221..240); 11 any other.
int AwardCategory(int kind);
// The award group a built-in kind is recorded in: 3 for category 1, 1 for category 2,
// 2 for category 3, 1 for all others.
int AwardGroupOfKind(int kind);
// "YABA Awards", "ABC Awards", ... for categories 1..8; empty otherwise.
std::string GetAwardCategoryName(int category);
// The description of a built-in award for a bowler of `sexClass`: the value and a
// blank, the text, and for values below 11 the sex class in parentheses.
std::string GetAwardText(int kind, int sexClass);
// The points an achievement kind earns on the women's association application.
int GetAchievementPoints(int kind);

}  // namespace nrx
