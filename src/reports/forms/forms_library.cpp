#include "reports/forms/forms_library.h"

#include "awards/award_print_list.h"
#include "forms/award_applications.h"
#include "foundation/message_dialog.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "print/engine/print_engine.h"
#include "reports/awards/youth_worksheet.h"
#include "reports/forms/bylaws_worksheet.h"
#include "reports/forms/league_rules_print.h"
#include "reports/forms/membership_cards.h"
#include "reports/forms/sanction_application.h"
#include "reports/forms/sign_up_sheet.h"
#include "reports/forms/yaba_sanction_application.h"

namespace nrx {
namespace {

constexpr float kPageLength = 11.0f;

TFormsLibraryPrinters& RealPrinters() {
  static TFormsLibraryPrinters real;
  return real;
}

TFormsLibraryPrinters* installed = nullptr;

TFormsLibraryPrinters& Printers() {
  return installed ? *installed : RealPrinters();
}

}  // namespace

void TFormsLibraryPrinters::AbcAwards(bool preview, bool filled, int formChoice, float pageLength,
                                      bool include) {
  PrintAbcAwardApplications(preview, filled, formChoice, pageLength, include);
}
void TFormsLibraryPrinters::AbcSportAwards(bool preview, bool filled, int formChoice,
                                           float pageLength, bool include) {
  PrintAbcSportAwardApplications(preview, filled, formChoice, pageLength, include);
}
void TFormsLibraryPrinters::WibcAwards(bool preview, bool filled, bool include, float pageLength) {
  PrintWibcAwardApplications(preview, filled, include, pageLength);
}
void TFormsLibraryPrinters::WibcSportAwards(bool preview, bool filled, bool include,
                                            float pageLength) {
  PrintWibcSportAwardApplications(preview, filled, include, pageLength);
}
void TFormsLibraryPrinters::YabaAwards(bool preview, bool filled, int listCount, float pageLength,
                                       bool include) {
  PrintYabaAwardApplications(preview, filled, listCount, pageLength, include);
}
void TFormsLibraryPrinters::YabaSportAwards(bool preview, bool filled, int listCount,
                                            float pageLength, bool include) {
  PrintYabaSportAwardApplications(preview, filled, listCount, pageLength, include);
}
void TFormsLibraryPrinters::YouthWorksheet(bool preview, bool filled, bool include,
                                           float pageLength) {
  PrintYouthChampionshipForm(preview, filled, include, pageLength, TWorksheetChoice{});
}
void TFormsLibraryPrinters::LeagueRules() {
  PrintLeagueRules();
}
void TFormsLibraryPrinters::BlankBylaws(bool handicap, bool matchPoints, bool bowlerDivisions,
                                        bool teamDivisions, bool colour) {
  PrintBlankBylaws(handicap, matchPoints, bowlerDivisions, teamDivisions, colour);
}
void TFormsLibraryPrinters::SanctionApplication(bool preview, bool fromLeague, bool include,
                                                float pageHeight, int copies, bool withInstructions,
                                                bool colour) {
  PrintSanctionApplication(preview, fromLeague, include, pageHeight, copies, withInstructions,
                           colour);
}
void TFormsLibraryPrinters::YabaSanctionApplication(bool preview, bool fromLeague, bool include,
                                                    float pageHeight, bool colour) {
  PrintYabaSanctionApplication(preview, fromLeague, include, pageHeight, colour);
}
void TFormsLibraryPrinters::SignUpSheet(std::uint8_t unused, bool filled, int kind,
                                        double pageLength, std::string_view unusedText,
                                        bool blankLeagueName, int team) {
  PrintSignUpSheet(unused, filled, kind, pageLength, unusedText, blankLeagueName, team);
}
void TFormsLibraryPrinters::MembershipApplications(std::uint8_t kind, std::uint8_t flag,
                                                   const std::vector<std::string>& bowlers,
                                                   std::uint8_t sides, float pageHeight) {
  PrintMembershipApplications(kind, flag, bowlers, sides, pageHeight);
}
void TFormsLibraryPrinters::SportMembershipApplications(std::uint8_t kind, std::uint8_t flag,
                                                        const std::vector<std::string>& bowlers,
                                                        std::uint8_t sides, float pageHeight) {
  PrintSportMembershipApplications(kind, flag, bowlers, sides, pageHeight);
}
void TFormsLibraryPrinters::TeamScoreApplication(bool colour) {
  TPrintEngine& e = PrintEngine();
  e.PrnPrepareRecording();
  e.PrnResetColumns();
  e.Enable_Color = colour;
  e.PrnStartReport(true, true, "Award Application", kPageLength, 8.5f,
                   OpenLeague().Rules.Get(rules::LeagueName), "", 4352, colour, false, 0, false, 0,
                   false, true);
  PrintTeamScoreApplication(false);
  e.PrnCloseReportPreview(true, 66);
}

void SetFormsLibraryPrinters(TFormsLibraryPrinters* printers) {
  installed = printers;
}

TFormLibOptions FormLibOptionsFor(int code, int tag) {
  TFormLibOptions o;
  o.WorksheetOptions = code == 4;
  o.TeamRoster = (code == 7 || code == 22) && tag == 0;
  o.FrontBack = code == 8 || code == 9 || code == 10 || code == 17 || code == 18;
  o.Panel = code != 0 && code != 13;
  return o;
}

TFormLibAction PrintFormLibChoice(const TFormLibChoice& c) {
  TPrintEngine& e = PrintEngine();
  e.PageSizeHi = kPageLength;
  e.PageSizeWide = 8.5f;
  AwardPrintList().Count = 0;
  e.FormScale = c.Reduce95 ? 0.95f : 1.0f;
  TFormsLibraryPrinters& p = Printers();
  const bool include = c.IncludeLeague;
  const bool colour = (OpenLeague().Rules.Get(rules::PrintBlack) & 0x01) == 0;
  const bool blank = c.Tag == 1 || !include;
  const auto sides = static_cast<std::uint8_t>(c.FrontBack + 1);
  TFormLibAction action = kFormLibDone;
  switch (c.Code) {
    case 0:
      ShowInfo("Select an item from the list on the left.");
      break;
    case 1:
      p.WibcAwards(true, false, include, kPageLength);
      break;
    case 2:
      p.YabaAwards(true, false, 0, kPageLength, include);
      break;
    case 3:
      p.YouthWorksheet(true, false, include, kPageLength);
      break;
    case 4:
      if (include)
        p.LeagueRules();
      else
        p.BlankBylaws(c.Options[0], c.Options[1], c.Options[2], c.Options[3], !c.BlackInkBox);
      break;
    case 5:
      p.SanctionApplication(true, false, include, kPageLength, 5, true, colour);
      break;
    case 6:
      p.YabaSanctionApplication(true, false, include, kPageLength, colour);
      break;
    case 7:
      p.SignUpSheet(1, c.TeamRoster, kSignUpVerify, kPageLength, "", blank, 0);
      break;
    case 8:
    case 9:
    case 10:
      p.MembershipApplications(static_cast<std::uint8_t>(c.Code - 7), 1, {}, sides, kPageLength);
      break;
    case 11:
      p.TeamScoreApplication(colour);
      break;
    case 12:
      action = kFormLibShowAverageChart;
      break;
    case 13:
      TPrintEngine::FormLibNoOp();
      break;
    case 14:
      p.AbcSportAwards(true, false, 0, kPageLength, include);
      break;
    case 15:
      p.WibcSportAwards(true, false, include, kPageLength);
      break;
    case 16:
      p.YabaSportAwards(true, false, 0, kPageLength, include);
      break;
    case 17:
    case 18:
    case 19:
      p.SportMembershipApplications(static_cast<std::uint8_t>(c.Code - 16), 1, {}, sides,
                                    kPageLength);
      break;
    case 20:
      p.AbcAwards(true, false, 0, kPageLength, include);
      break;
    case 21:
      break;
    case 22:
      p.SignUpSheet(1, c.TeamRoster, kSignUpNextSeason, kPageLength, "", blank, 0);
      break;
    default:
      ShowInfo("Not implemented at this time.");
      break;
  }
  e.FormScale = 1.0f;
  return action;
}

}  // namespace nrx
