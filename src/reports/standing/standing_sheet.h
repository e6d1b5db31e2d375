// The weekly standing sheet of the open league: the layout to print (printed sheet, web
// page or press sheet) loaded into the live options, the report heading with the
// week's notes, the items in the league's order, the statistics pages when asked, the
// recorded pages saved as the week's page file, then the preview, the printer or
// nothing, by the caller's choice.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace nrx {

class IPaintDevice;

// The preview's answer to Change Layout for the standing sheet's report class.
inline constexpr int kStandingChangeLayout = 7;

// What the preview's Change Layout opens: the standing-sheet setup, which answers true
// when the sheet is to be built again with the options as the user left them. With
// nothing installed Change Layout simply ends the build.
using TStandingSetupReopen = std::function<bool()>;
void SetStandingSetupReopen(TStandingSetupReopen reopen);

// Where a sample build (show 0) draws its page 1, at kStandingSampleScale: the setup
// screen's live sample while it is open; nothing is drawn while none is installed.
inline constexpr float kStandingSampleScale = 0.45f;
void SetStandingSampleDevice(IPaintDevice* device);

// The setup screen's preview of one item printed by its own section routine: the item
// alone, on a page 8.15" wide and 10" long with 0.1" top and bottom margins, page 1 drawn
// on `device` at `scale`. Nothing is saved to a page file and the engine's page settings
// are put back afterwards.
void PrintStandingItemPreview(int code, IPaintDevice& device, float scale);

// The notes the builder puts into the page heading, kept while the sheet is built.
struct TStandingSheetNotes {
  std::string SexWarning;
  std::string LastWeek;
  std::string ThisWeek;
  std::string PressRelease;
};
// The notes for the open league's report week and the layout (1 printed, 2 web,
// 3 press).
TStandingSheetNotes StandingSheetNotes(int layout);

// output 1 records for the preview, 0 prints straight to the printer; startOption is
// the report start's option flag A; show 0 and buildOnly 1 return once the page file
// is written; kind 1 printed, 2 web, 3 press, 11-13 the same without the layout
// substitution. The two unnamed bytes are passed by callers and not read.
void PrintStandingSheet(std::uint8_t output, std::uint8_t, std::uint8_t startOption,
                        std::uint8_t show, std::uint8_t buildOnly, std::uint8_t, int kind);

}  // namespace nrx
