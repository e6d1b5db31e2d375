#include "reports/ui/report_preview_commands.h"

#include <algorithm>

#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "print/engine/print_engine.h"
#include "print/ui/report_styles_screen.h"
#include "reports/lists/list_printing.h"
#include "reports/ui/print_labels_screen.h"
#include "reports/ui/reports_screen.h"

namespace nrx {

namespace {

constexpr int kNewStyle = 200;

// The print scale of the running report survives the screens opened on top of it.
class TKeepPrinterScale {
 public:
  TKeepPrinterScale() : scale_(PrintEngine().PrinterScale) {}
  ~TKeepPrinterScale() { PrintEngine().PrinterScale = scale_; }
  TKeepPrinterScale(const TKeepPrinterScale&) = delete;
  TKeepPrinterScale& operator=(const TKeepPrinterScale&) = delete;

 private:
  float scale_;
};

}  // namespace

int ChangeReportLayout() {
  const int report = ListReport().ReportNumber;
  switch (ListReport().ReportKind) {
    case kReportFromOtherScreen: {
      TKeepPrinterScale keep;
      return ShowReportsScreen(report);
    }
    case kReportSheetSection: {
      TKeepPrinterScale keep;
      const std::size_t at = static_cast<std::size_t>(std::clamp(report, 0, 16));
      TLeagueRules& r = Rules();
      const int old = r.Get(rules::StyleBytes[at]);
      const int chosen = ShowReportStyles(old);
      if (chosen == old) return old;
      r.Set(rules::StyleBytes[at], static_cast<std::uint8_t>(std::clamp(chosen, 0, 255)));
      WriteLeagueRules();
      return chosen + kNewStyle;
    }
    case 1:
      return 7;
    default:
      return 6;
  }
}

int ExportPreviewText(int) {
  return 1;
}

void TReportPreviewCommands::PrintLabelsFromPreview(int kind) {
  nrx::PrintLabelsFromPreview(kind);
}

}  // namespace nrx
