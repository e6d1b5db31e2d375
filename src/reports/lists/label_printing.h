// Mailing labels, membership cards and gift certificates for the bowlers of the list
// report just shown: one run of a label form, printed as its own job straight to the
// printer, so the report in the preview stays as it is.
#pragma once

#include <string>

#include "print/setup/label_forms.h"

namespace nrx {

// Runs of the labels screen: 0 mailing labels, 1 membership cards, 2 gift certificates.
inline constexpr int kLabelRunModes = 3;

// The title and print scale of a run (an alignment test prints a little larger).
struct TLabelRunKind {
  const char* Title;
  float FontScale;
};
TLabelRunKind LabelRunKind(int mode, bool alignmentTest);

// The names the labels are for: the rows of the list report last shown.
int LabelNamesCount();

// Labels first to last of the form on the report printer, or into the PDF file given,
// whose pages are the form's own size; false when no job was made (no printer, or the
// printer or the file refused it, which is reported).
bool PrintLabelRun(const TLabelFormRec& form, int mode, bool alignmentTest, int first, int last,
                   const std::string& pdfFile = {});

}  // namespace nrx
