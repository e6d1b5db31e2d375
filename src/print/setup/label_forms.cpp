#include "print/setup/label_forms.h"

#include <algorithm>
#include <filesystem>

#include "foundation/message_dialog.h"
#include "foundation/program_globals.h"
#include "foundation/record_file.h"

namespace nrx {

namespace {

// A factory record that neither reads nor writes (a read-only file, a failing disk)
// is tried this often before the factory form is used as it is.
constexpr int kFactoryRecordTries = 3;

struct TFactoryForm {
  const char* Name;
  double PageHeight, PageWidth, ItemHeight, ItemWidth, Across, Down;
  int ItemsAcross, ItemsDown, FormClass, Laser;
  double Top, Left;
  int Style;
};

// The cards have a style of their own: style 119 is the address list report's, one
// line a bowler, which would print each card as a single line.
constexpr int kCardStyle = 115;
// So have the certificates: style 118 is the pay envelope report's.
constexpr int kCertificateStyle = 125;

constexpr TFactoryForm kFactory[kFactoryLabelForms] = {
    {"3x10 mailing labels", 11, 8.5, 0.95, 2.6, 2.65, 1.0, 3, 10, 0, 1, 0.25, 0.25, 120},
    {"2x10 mailing labels", 11, 8.5, 0.95, 4.0, 4.0, 1.0, 2, 10, 0, 1, 0.25, 0.25, 117},
    {"1-up continuous labels", 11, 4.0, 0.95, 2.6, 2.75, 1.0, 1, 11, 0, 0, 0.0, 0.25, 116},
    {"Membership Cards", 11, 8.5, 2.0, 3.5, 3.5, 2.0, 2, 5, 1, 1, 0.5, 0.25, kCardStyle},
    {"Membership Cards w/gap", 11, 8.5, 2.0, 3.75, 3.75, 2.0, 2, 5, 1, 1, 0.5, 0.25, kCardStyle},
    {"4-up Certificates", 14, 8.5, 3.5, 8.0, 8.0, 3.5, 1, 4, 2, 0, 0.35, 1.2, kCertificateStyle},
    {"3-up Certificates", 11, 8.5, 3.5, 8.0, 8.0, 3.5, 1, 3, 2, 1, 0.35, 1.2, kCertificateStyle},
};

TLabelFormRec FactoryForm(int n) {
  TLabelFormRec form;
  MakeFactoryLabelForm(form, n);
  return form;
}

}  // namespace

void MakeFactoryLabelForm(TLabelFormRec& form, int n) {
  if (n < 0 || n >= kFactoryLabelForms) return;
  namespace f = label_form;
  const TFactoryForm& k = kFactory[n];
  form = TLabelFormRec{};
  SetReal48(form, f::PageHeight, k.PageHeight);
  SetReal48(form, f::PageWidth, k.PageWidth);
  SetReal48(form, f::ItemHeight, k.ItemHeight);
  SetReal48(form, f::ItemWidth, k.ItemWidth);
  SetReal48(form, f::SpacingAcross, k.Across);
  SetReal48(form, f::SpacingDown, k.Down);
  form.Set(f::Across, static_cast<std::int16_t>(k.ItemsAcross));
  form.Set(f::Down, static_cast<std::int16_t>(k.ItemsDown));
  form.Set(f::FormClass, static_cast<std::uint8_t>(k.FormClass));
  form.Set(f::LaserForm, static_cast<std::uint8_t>(k.Laser));
  form.Set(f::FormName, k.Name);
  SetReal48(form, f::TopMargin, k.Top);
  SetReal48(form, f::LeftMargin, k.Left);
  form.Set(f::Style, static_cast<std::uint8_t>(k.Style));
  form.Set(f::RecordNumber, static_cast<std::int16_t>(n));
}

TLabelForms LoadLabelForms(int formClass) {
  const std::filesystem::path& path = Program().LabelFormFile;
  TLabelForms result;
  TRecordFile file;
  RecFileInit(file, sizeof(TLabelFormRec), path);
  std::error_code ec;
  if (!std::filesystem::exists(path, ec) && !ec) {
    if (RecFileCreate(file) == 0) {
      for (int n = 0; n < kFactoryLabelForms; ++n) {
        const TLabelFormRec form = FactoryForm(n);
        RecFileWrite(file, form.data(), n, 1);
      }
    }
    RecFileClose(file);
    for (int n = 0; n < kFactoryLabelForms; ++n) result.Forms.push_back(FactoryForm(n));
  } else {
    for (int n = 0;; ++n) {
      TLabelFormRec form;
      bool read = RecFileRead(file, form.data(), n, 1) == 0;
      if (!read && n >= kFactoryLabelForms) break;
      for (int tries = 0; !read && tries < kFactoryRecordTries; ++tries) {
        const TLabelFormRec factory = FactoryForm(n);
        RecFileWrite(file, factory.data(), n, 1);
        read = RecFileRead(file, form.data(), n, 1) == 0;
      }
      if (!read) {
        ShowInfo("Label form " + std::to_string(n) + " could not be read from or written to " +
                 path.string() + ". The factory form is used instead.");
        form = FactoryForm(n);
      }
      result.Forms.push_back(form);
    }
    RecFileClose(file);
  }
  for (std::size_t k = 0; k < result.Forms.size(); ++k)
    if (result.Forms[k].Get(label_form::FormClass) == formClass)
      result.Listed.push_back(static_cast<int>(k));
  return result;
}

int SaveLabelForm(TLabelFormRec& form, int n) {
  form.Set(label_form::RecordNumber, static_cast<std::int16_t>(n));
  TRecordFile file;
  RecFileInit(file, sizeof(TLabelFormRec), Program().LabelFormFile);
  int status = RecFileWrite(file, form.data(), n, 1);
  if (RecFileClose(file) != 0) status = -1;
  return status;
}

int LabelsPerPage(const TLabelFormRec& form) {
  return std::max(form.Get(label_form::Across) * form.Get(label_form::Down), 1);
}

int LabelPagesToPrint(const TLabelFormRec& form, int names) {
  const int perPage = LabelsPerPage(form);
  return (std::max(names, 0) + perPage - 1) / perPage;
}

TLabelRange LabelsOfPages(const TLabelFormRec& form, int names, int fromPage, int toPage) {
  const int perPage = LabelsPerPage(form);
  TLabelRange r;
  r.First = (std::max(fromPage, 1) - 1) * perPage + 1;
  const int pageEnd = perPage * std::max(toPage, 1);
  // The names count when it is positive and below the last page's end.
  r.Last = names >= 1 && names < pageEnd ? names : pageEnd;
  return r;
}

}  // namespace nrx
