// The instant mailing label: one address label printed as a job of its own on the report
// printer, with the return address above it when the label is tall enough; and a
// telephone number of an address record shown with its label.
#pragma once

#include <string>
#include <vector>

#include "foundation/person_format.h"

namespace nrx {

// The printer a label goes to: the first of `printers` whose name, upper-cased, holds
// "LABEL", else `defaultPrinter`.
std::string LabelPrinterName(const std::vector<std::string>& printers,
                             const std::string& defaultPrinter);

// Prints the label on the label printer (LabelPrinterName; without installed printers on
// the report printer as it is, a PDF file where there is none), then the report printer
// goes back to the default printer: `returnAddress` (its company, or its contact when the company
// is blank, its street and city line) on a label more than 250 device pixels high, then lines 1 and
// 2 (each only when not blank), line 3 and the last line. Nothing when the print dialog is
// cancelled; a missing printer or a refused job is reported. False when nothing was printed.
bool PrintMailingLabel(const std::string& line1, const std::string& line2, const std::string& line3,
                       const TAddressEntry& returnAddress, const std::string& lastLine);

// Telephone `n` (1..4, 4 the fax) of the record as shown, followed by
// "   { " label " }" when its label is not blank.
std::string FormatPhoneWithLabel(const TAddressEntry& address, int n);

}  // namespace nrx
