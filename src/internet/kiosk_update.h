// The kiosk update: the open league saved, its week's standing sheets built as page
// files, the lane-monitor message written, and the league, its pages and the program's
// system files packed into every kiosk's update folder.
#pragma once

#include <filesystem>
#include <string>

namespace nrx {

// The steps of the update, each the program's own routine; tests record them.
class TKioskUpdateSteps {
 public:
  virtual ~TKioskUpdateSteps() = default;
  // The standing sheet of layout `kind` (1 printed, 2 web, 3 press) built as its page file.
  virtual void BuildStandingPage(int kind);
  virtual void WriteKioskMessage(int minutesBefore, int duration);
  virtual int CopyFilesToKiosks(const std::string& masks, const std::filesystem::path& workFolder,
                                char prefix);
};

// The week's page file of layout `page`: stem + "__ss" + week (two digits) + page + ".sss".
std::filesystem::path KioskPageFile(const std::filesystem::path& stem, int week, int page);
// The folder the kiosk archives are made in.
std::filesystem::path KioskStagingFolder();

// With no league open nothing happens. The league is saved (and stays the open league,
// its files reopened on demand); with kiosk export off the update stops there, or with
// `ask` after "Kiosk export is disabled." / "Attempt to update kiosks anyway?" answered
// No. Otherwise the week's three page files are deleted and built again, the message
// written and the three groups of files packed to the kiosks, the packing window kept
// up until the end. A failed step does not stop the later ones.
void UpdateKiosks(bool ask, TKioskUpdateSteps& steps);
void UpdateKiosks(bool ask);

}  // namespace nrx
