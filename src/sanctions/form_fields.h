// The data fields of the association forms (sanction and award applications), asked for
// by section (the league, its bowling center, an officer, a local association, the bank
// account) and field code, each answered in capitals.
#pragma once

#include <string>

namespace nrx {

// The text of field `field` of section `section`; empty for a pair without a value
// (in debug mode "[section field]"). Officers are read from the league's bowlers file
// at every request; the member counts and dues are worked out again at the first such
// field after the totals were marked stale.
std::string GetFormFieldText(int section, int field);

// A sanction application filled from the league marks the form totals stale before it
// asks for its first totals field.
void SetFormTotalsStale(bool stale);

}  // namespace nrx
