// The printer's device values as the recap screen's printer information shows them.
#pragma once

#include <string>

namespace nrx {

class IReportPrinter;

// Opens a job titled "test call" to read the device and drops it at once; the eight
// lines of the message in `text`, or false with the printer's message there when no
// job could be started.
bool ReadPrinterInfo(IReportPrinter& printer, float scale, std::string& text);

}  // namespace nrx
