// Label forms: the sheet geometry of mailing labels, membership cards and gift
// certificates, kept in the program's label forms file (128 bytes a form, seven factory
// forms first), and which labels a range of pages prints.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/real48.h"
#include "foundation/record_image.h"

namespace nrx {

namespace label_form {
inline constexpr Real48At PageHeight{0};
inline constexpr Real48At PageWidth{6};
inline constexpr Real48At ItemHeight{12};
inline constexpr Real48At ItemWidth{18};
inline constexpr Real48At SpacingAcross{24};  // left edge to left edge
inline constexpr Real48At SpacingDown{30};    // top to top
inline constexpr At<std::int16_t> Across{36};
inline constexpr At<std::int16_t> Down{38};
inline constexpr At<std::uint8_t> FormClass{40};  // 0 labels, 1 cards, 2 certificates, 3 paper
inline constexpr At<std::uint8_t> LaserForm{41};  // 1 sheets, 0 continuous pin feed
inline constexpr TextAt FormName{42, 44};
inline constexpr Real48At TopMargin{87};
inline constexpr Real48At LeftMargin{93};
inline constexpr At<std::uint8_t> Style{111};
inline constexpr At<std::int16_t> RecordNumber{112};
}  // namespace label_form

struct TLabelFormRec : RecordImage<128> {};

inline constexpr int kFactoryLabelForms = 7;

// Factory form n (0 to 6) into `form`; other values leave it unchanged.
void MakeFactoryLabelForm(TLabelFormRec& form, int n);

// The forms of the file, and which of them the screen of one class lists.
struct TLabelForms {
  std::vector<TLabelFormRec> Forms;  // record k = Forms[k]
  std::vector<int> Listed;           // record numbers of the forms of the class, in order
};

// Reads the forms file (Program().LabelFormFile). A missing file is made from the
// factory forms; a factory record that cannot be read is written again from the
// factory and read back, a bounded number of times, and then used as the factory
// gives it (after a message naming the file). Reading stops at the first later record
// that cannot be read.
TLabelForms LoadLabelForms(int formClass);

// Writes `form` as record n of the file; 0 written, -1 not (reported).
int SaveLabelForm(TLabelFormRec& form, int n);

// Items on a page (at least 1) and the pages `names` names fill.
int LabelsPerPage(const TLabelFormRec& form);
int LabelPagesToPrint(const TLabelFormRec& form, int names);

// The labels pages `fromPage` to `toPage` print, numbered from 1.
struct TLabelRange {
  int First = 1, Last = 0;
};
TLabelRange LabelsOfPages(const TLabelFormRec& form, int names, int fromPage, int toPage);

}  // namespace nrx
