// The forms library without its dialog: the tree's form codes, which options each code
// shows, and the printing of the chosen form, through a printers port that tests replace
// with a recording.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace nrx {

// The printers the library calls, in the callees' argument order. The installed one is
// the real printers unless a test puts its own in place.
class TFormsLibraryPrinters {
 public:
  virtual ~TFormsLibraryPrinters() = default;
  virtual void AbcAwards(bool preview, bool filled, int formChoice, float pageLength, bool include);
  virtual void AbcSportAwards(bool preview, bool filled, int formChoice, float pageLength,
                              bool include);
  virtual void WibcAwards(bool preview, bool filled, bool include, float pageLength);
  virtual void WibcSportAwards(bool preview, bool filled, bool include, float pageLength);
  virtual void YabaAwards(bool preview, bool filled, int listCount, float pageLength, bool include);
  virtual void YabaSportAwards(bool preview, bool filled, int listCount, float pageLength,
                               bool include);
  virtual void YouthWorksheet(bool preview, bool filled, bool include, float pageLength);
  virtual void LeagueRules();
  virtual void BlankBylaws(bool handicap, bool matchPoints, bool bowlerDivisions,
                           bool teamDivisions, bool colour);
  virtual void SanctionApplication(bool preview, bool fromLeague, bool include, float pageHeight,
                                   int copies, bool withInstructions, bool colour);
  virtual void YabaSanctionApplication(bool preview, bool fromLeague, bool include,
                                       float pageHeight, bool colour);
  virtual void SignUpSheet(std::uint8_t unused, bool filled, int kind, double pageLength,
                           std::string_view unusedText, bool blankLeagueName, int team);
  virtual void MembershipApplications(std::uint8_t kind, std::uint8_t flag,
                                      const std::vector<std::string>& bowlers, std::uint8_t sides,
                                      float pageHeight);
  virtual void SportMembershipApplications(std::uint8_t kind, std::uint8_t flag,
                                           const std::vector<std::string>& bowlers,
                                           std::uint8_t sides, float pageHeight);
  // The team score application as a report of its own.
  virtual void TeamScoreApplication(bool colour);
};

// Not owned; nullptr puts the real printers back.
void SetFormsLibraryPrinters(TFormsLibraryPrinters* printers);

// The library's choices when "Preview Form" is pressed.
struct TFormLibChoice {
  int Code = 0;                   // the tree node's form code; 0 a group
  int Tag = 0;                    // 0 the league's data may be used; 1 the menu's first page
  bool IncludeLeague = false;     // "Include league information"
  bool TeamRoster = false;        // "Team roster verifications"
  bool BlackInkBox = false;       // "Use black ink only on forms" as ticked
  std::array<bool, 4> Options{};  // handicap, match points, bowler and team divisions
  int FrontBack = 2;              // 0 front only, 1 back only, 2 front and back
  bool Reduce95 = false;          // "Reduce forms 95%"
};

// Which option controls a form code shows.
struct TFormLibOptions {
  bool WorksheetOptions = false;  // the rules worksheet's sections
  bool TeamRoster = false;
  bool FrontBack = false;
  bool Panel = false;
};
TFormLibOptions FormLibOptionsFor(int code, int tag);

// What the dialog does after the dispatch.
enum TFormLibAction { kFormLibDone, kFormLibShowAverageChart };

// Prints the chosen form at the chosen scale for this print alone (the page 8.5 x 11
// inches); a group node or an unknown code is answered with its message.
TFormLibAction PrintFormLibChoice(const TFormLibChoice& choice);

}  // namespace nrx
