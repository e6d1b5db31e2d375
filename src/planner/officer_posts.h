// The league's officers as the address book keeps them: each post is a bowler ID in
// the rules record, and each bowler's officer byte says which post it holds. Taking a
// post another bowler holds asks first; a post is given up only once the new one is
// agreed. The league delegate is a post of its own.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace nrx {

// The officer box: 0 "not an officer" .. 9 "Youth Director".
inline constexpr int kOfficerItems = 10;
inline constexpr int kSecretaryTreasurer = 5;
std::string OfficerItemText(int item);

// The post's holder (0 vacant) for items 1..4, 6, 8 and 9.
std::int16_t OfficerPostHolder(int item);

// Asks, when another bowler holds the post, whether `newHolder` takes it; on yes the
// present holder gives it up (its record is written at once). True when the post may
// go to the new holder.
bool ConfirmOfficerChange(std::int16_t newHolder, std::int16_t presentHolder, int post,
                          std::string_view title);

// The work record's bowler (a saved one) chooses an officer item. Its old posts are
// vacated only when the new choice stands; the result is the item the record now holds.
int ChooseOfficerPost(int item);

// The delegate box checked or unchecked for the work record's bowler; the box's state
// after any question.
bool ChooseDelegate(bool checked);
bool IsLeagueDelegate(std::int16_t id);

}  // namespace nrx
