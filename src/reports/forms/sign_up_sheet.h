// Team sign-up sheets: a page per team with a block for each roster place, where the
// bowlers verify or fill in their name, address, phones, e-mail, sex, hand and
// captaincy. Kind 1 is the roster verification sheet, kind 2 the next-season question
// sheet; a sheet is filled from the league or blank.
#pragma once

#include <cstdint>
#include <string_view>

#include "print/engine/style_record.h"

namespace nrx {

inline constexpr int kSignUpVerify = 1;
inline constexpr int kSignUpNextSeason = 2;

// Filled: the league's teams (team > 0 only that team) with their bowlers; otherwise
// one blank sheet. The preview's result.
int PrintSignUpSheet(std::uint8_t unused, bool filled, int kind, double pageLength,
                     std::string_view unusedText, bool blankLeagueName, int team);

// A question (may be empty) and two check boxes with their labels; a box is marked when
// the sheet is filled and its condition holds. X below 0: the current position; Y below
// 0: the current line.
void PrintChoicePair(const TStyleRec& questionStyle, const TStyleRec& labelStyle,
                     std::string_view question, float x, float y, std::string_view first,
                     std::string_view second, bool firstCondition, bool secondCondition,
                     bool stacked, bool filled);

}  // namespace nrx
