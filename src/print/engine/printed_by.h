// The "Printed by:" block that closes some reports: the program's name and version.
#pragma once

namespace nrx {

class TPrintEngine;

// Prints the block with its top left at (x, y) inches of the page area (y above 0).
void PrnPrintedBy(TPrintEngine& e, float x, float y);

}  // namespace nrx
