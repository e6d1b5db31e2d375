#include "reports/recap/recap_run.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "foundation/message_dialog.h"
#include "print/engine/print_engine.h"
#include "reports/recap/recap_forms.h"
#include "reports/recap/recap_printer.h"
#include "reports/standing/team_rosters.h"
#include "scoring/recap_bridge.h"
#include "scoring/recap_data.h"

namespace nrx {

void PrintRecapRosters() {
  const TRecapData& d = RecapData();
  // The recap's roster style, 0, 2 teams, style 1, no first team, the two given teams
  // (order 3), an empty title; the two teams are those of the lane pair.
  PrintTeamRostersSection(d.RosterStyle, 0, 2, d.Teams[2].Number, d.Teams[1].Number, 3, false,
                          false, true, false, "", false, false);
}

namespace {

constexpr const char* kTitle = "Recap Sheets";

bool ReducedKind(int kind) {
  return kind == 0 || kind == 2;
}

struct TPairOnSheet {
  int Pair, Set, Slot, Lane;
};

class TRecapRun {
 public:
  TRecapRun(TRecapOutput output, const TRecapRunChoice& choice)
      : e_(PrintEngine()),
        d_(RecapData()),
        output_(output),
        choice_(choice),
        kind_(std::clamp<int>(d_.RecapFormKind, 0, 7)) {}

  int Run();

 private:
  bool Start();
  void Finish();
  void NewSheet() {
    if (device_) device_->NewPage();
    e_.PrnStartNewPage(false);
  }
  int Copies() const {
    if (RecapForm(kind_).Parts == 3) return 1;
    return std::clamp<int>(d_.Copies, 1, 4);
  }
  void PrintPair(const TPairOnSheet& p, int copy);
  void EndSheet();
  void Sample();

  TPrintEngine& e_;
  TRecapData& d_;
  TRecapOutput output_;
  TRecapRunChoice choice_;
  int kind_;
  IPaintDevice* device_ = nullptr;
  IPaintDevice* keptPrinter_ = nullptr;
  std::vector<TPairOnSheet> sheet_;
  bool anySheet_ = false;
  int result_ = 0;
};

bool TRecapRun::Start() {
  const bool colour = !d_.BlackInk;
  const float preset = d_.ReducePlainPaper && ReducedKind(kind_) ? 0.95f : 1.0f;
  if (output_ == TRecapOutput::Preview) {
    e_.PrnPrepareRecording();
    e_.ResetPageHeaderTexts();
    e_.PrnStartReport(true, true, kTitle, 11, 8.5f, "", "", 0, colour, false, 5, false, 5, false,
                      false);
    e_.PrinterScale = preset;
    return true;
  }
  IReportPrinter* printer = e_.ReportPrinter();
  if (!printer) return false;
  TPrintDialogSettings dialog;
  dialog.MinPage = dialog.MaxPage = dialog.FromPage = dialog.ToPage = 1;
  dialog.Copies = 1;
  if (!printer->PrintDialog(dialog)) return false;
  e_.PrinterScale = preset;
  std::string error;
  // The forms are letter sheets: a PDF takes that page rather than asking about its own.
  printer->UseReportPaper(8.5, 11.0);
  device_ = printer->BeginJob(output_ == TRecapOutput::Test ? std::string() : kTitle, error);
  if (!device_) {
    if (!error.empty()) ShowInfo(error);
    return false;
  }
  keptPrinter_ = e_.Printer();
  e_.SetPrinter(device_);
  UseRecapFormPage(e_);
  if (e_.PrnBeginReport(false, output_ == TRecapOutput::Test ? "" : kTitle, 0, 0, colour)) {
    printer->EndJob(true, error);
    e_.SetPrinter(keptPrinter_);
    device_ = nullptr;
    return false;
  }
  e_.ScaleToFit = false;
  // Plain paper reduced to 95 percent: every position and size drawn on the printer
  // shrinks toward the sheet's top left corner.
  e_.Scale = preset;
  return true;
}

void TRecapRun::Finish() {
  if (output_ == TRecapOutput::Preview) {
    result_ = e_.PrnCloseReport(false, choice_.ShowPreview, 0);
  } else {
    e_.PrnEndReport();
    std::string error;
    if (!e_.ReportPrinter()->EndJob(false, error) && !error.empty()) ShowInfo(error);
    e_.SetPrinter(keptPrinter_);
    e_.Scale = 1.0f;
  }
  RestoreMarginsAfterRecap(e_);
  e_.PrinterScale = 1.0f;
}

void TRecapRun::PrintPair(const TPairOnSheet& p, int copy) {
  LoadRecapLanePair(p.Pair, p.Lane, p.Set);
  d_.CurrentSet = static_cast<std::int16_t>(p.Set);
  d_.FirstGameNumber = static_cast<std::int16_t>(p.Set == 2 && d_.GamesPerNight == 6 ? 3 : 1);
  if (kind_ >= 6) {
    PrintRecapEntryBlock(1, false);
    PrintRecapEntryBlock(2, false);
    return;
  }
  PrintRecapTeamBlock(1, p.Slot, copy, p.Lane, false);
  PrintRecapTeamBlock(2, p.Slot, copy, p.Lane + 1, false);
  if (kind_ == 3) {
    e_.PrnResetColumns();
    e_.PrnSetY(5.8f);
    PrintRecapRosters();
  }
}

// The sheet is complete: its further copies, each a page of its own.
void TRecapRun::EndSheet() {
  for (int copy = 2; copy <= Copies(); ++copy) {
    NewSheet();
    for (const TPairOnSheet& p : sheet_) PrintPair(p, copy);
  }
  sheet_.clear();
}

void TRecapRun::Sample() {
  if (kind_ >= 6) {
    for (int entry = 1; entry <= 4; ++entry) PrintRecapEntryBlock(entry, true);
    return;
  }
  PrintRecapTeamBlock(1, 1, 1, 1, true);
  PrintRecapTeamBlock(2, 1, 1, 2, true);
  if (kind_ == 0 || kind_ == 1 || kind_ == 5) {
    PrintRecapTeamBlock(1, 2, 1, 3, true);
    PrintRecapTeamBlock(2, 2, 1, 4, true);
  }
  if (kind_ == 3) {
    LoadRecapLanePair(1, d_.LaneTable[1], 1);
    e_.PrnResetColumns();
    e_.PrnSetY(5.8f);
    PrintRecapRosters();
  }
}

int TRecapRun::Run() {
  if (!Start()) return -1;
  d_.EntriesOnPage = d_.PreviousCount = 0;
  if (output_ == TRecapOutput::Test) {
    Sample();
    Finish();
    return 0;
  }
  std::vector<int> sets{1};
  if (choice_.SetsEnabled)
    sets = choice_.Sets == 0 ? std::vector<int>{1, 2} : std::vector<int>{choice_.Sets};
  std::set<int> printedLanes;
  const int pairs = d_.NumTeams / 2;
  int slot = 1;
  for (int pair = 1; pair <= pairs; ++pair) {
    const int left = d_.LaneTable[static_cast<std::size_t>(2 * pair - 1)];
    const int right = d_.LaneTable[static_cast<std::size_t>(2 * pair)];
    const bool selected = (d_.LaneFlags[static_cast<std::size_t>(left)] & 4) != 0 ||
                          (d_.LaneFlags[static_cast<std::size_t>(right)] & 4) != 0;
    const bool inRange = choice_.AllLanes || (left >= choice_.FromLane && choice_.ToLane >= right);
    if (!selected || !inRange || printedLanes.count(left)) continue;
    printedLanes.insert(left);
    if (d_.MultipleEntries) printedLanes.insert(right);
    for (int set : sets) {
      if (kind_ >= 6) {
        PrintPair({pair, set, 1, left}, 1);
        anySheet_ = true;
        continue;
      }
      if (slot == 1 && anySheet_) NewSheet();
      const TPairOnSheet p{pair, set, slot, left};
      PrintPair(p, 1);
      sheet_.push_back(p);
      anySheet_ = true;
      if (slot == 2 || kind_ == 2 || kind_ == 3 || kind_ == 4) {
        EndSheet();
        slot = 1;
      } else {
        slot = 2;
      }
    }
  }
  if (!sheet_.empty()) EndSheet();
  Finish();
  return output_ == TRecapOutput::Preview ? result_ : 0;
}

}  // namespace

int RunRecapSheets(TRecapOutput output, const TRecapRunChoice& choice) {
  TRecapRun run(output, choice);
  return run.Run();
}

}  // namespace nrx
