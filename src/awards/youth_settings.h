// The youth association settings of the rules record as the workshop edits them: the
// advancement fee of a division in cents (the record keeps dollars as a float), and
// the repairs of out-of-range choices.
#pragma once

#include <cstdint>
#include <string>

namespace nrx {

// Division d (1..6): the stored fee rounded once to cents; 0 for a fee that is no number
// or out of range.
std::int32_t YouthAdvancementFeeCents(int d);
void SetYouthAdvancementFeeCents(int d, std::int32_t cents);

// The ID option above 1 and the rounding choice above 2 become 0 in the record.
int RepairedYouthIdOption();
int RepairedYouthRounding();

// The youth association office of mail-to choice n (0 national, 1 state, 2 local,
// 3 tournament director or other association): its place in the address book, and its
// address as the workshop shows it (name, street, "city, state  ZIP", a line each).
int YouthOfficeBookEntry(int mailTo);
std::string YouthOfficeAddressText(int mailTo);
// The local association's name.
std::string LocalYouthAssociationName();

}  // namespace nrx
