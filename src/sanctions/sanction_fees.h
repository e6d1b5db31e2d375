// The sanction fee schedule of the whole installation (nrx2k4.sf0 in the program
// folder), saved as the league sanctioning screen leaves it.
#pragma once

namespace nrx {

// Writes the schedule in memory as the whole file; an absent file is created, one held
// elsewhere is left as it is. 0, or -1 after the error sound and "Error Writing Sanction
// Fees!" (the schedule in memory keeps what was typed).
int SaveSanctionFees();

}  // namespace nrx
