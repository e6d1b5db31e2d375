#include "reports/standing/report_heading.h"

#include <algorithm>
#include <string>

#include "foundation/dates.h"
#include "foundation/font_set_file.h"
#include "foundation/person_format.h"
#include "foundation/program_globals.h"
#include "foundation/text_numbers.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "league/records/week_record.h"
#include "print/engine/mailing_label.h"
#include "print/engine/print_engine.h"
#include "print/preview/preview_paging.h"
#include "print/setup/font_graphics_record.h"

namespace nrx {

namespace {

std::string Held(std::string text) {
  if (text.size() > 128) text.resize(128);
  return text;
}

std::int32_t WeekDayNumber(int week) {
  return OpenLeague().Weeks[std::size_t(std::clamp(week, 0, 100))].Get(week::WeekDate);
}

std::string LanesText(const TLeagueRules& r) {
  const std::size_t teams = std::min<std::size_t>(r.Get(rules::NumTeams), 200);
  return "Lanes " + std::to_string(r.Get(rules::LaneTable[1])) + " - " +
         std::to_string(r.Get(rules::LaneTable[teams]));
}

// The league night's long day name, a gap and the start time.
std::string NightText(const TLeagueRules& r, const char* gap) {
  return FormatDateTime("dddd", r.Get(rules::StartDate)) + gap +
         FormatDateTime("t", r.Get(rules::BowlingTime));
}

std::string Today() {
  return FormatDateTime(Program().ShortDateFormat, Now());
}

void SetContact(TPrintEngine& e, const TLeagueRules& r) {
  auto field = [&](TextAt f) { return r.Get(InAddress(rules::OwnerAddress, f)); };
  TAddressEntry owner;
  const auto block = r.Get(rules::OwnerAddress);
  std::copy(block.begin(), block.end(), owner.bytes.begin());
  // A missing number stays empty rather than printing the blank phone mask.
  auto phone = [&](std::size_t i) {
    return TrimText(field(address::Phones[i])).empty()
               ? std::string()
               : FormatPhoneWithLabel(owner, static_cast<int>(i) + 1);
  };
  const std::string phone1 = phone(0);
  const std::string phone2 = phone(1);
  e.PrnSetHeaderInfo("If you have questions, please contact", field(address::Contact), "",
                     field(address::Name), field(address::Street), field(address::City),
                     field(address::State), field(address::Zip), "", phone1, phone2, "");
}

}  // namespace

void BuildReportHeading(TPrintEngine& e, std::string_view source, int kind) {
  const TLeagueRules& r = Rules();
  SetContact(e, r);
  e.ReportKind = kind;
  const TFontGraphicsSet& set = FontGraphics().LeagueSet;

  THeaderTexts& h = e.Header;
  h.LeftField.clear();
  h.SecondText.clear();
  h.SubTitles = {};
  h.Fields = {};
  h.NoteLine.clear();
  h.PageField = "Page";

  h.Title = Held(TrimText(r.Get(rules::LeagueName)));
  std::string titleCopy = h.Title;
  if (!TrimText(source).empty()) {
    const std::size_t tab = source.find('\t');
    const std::string_view first = source.substr(0, tab);
    const std::string_view second =
        tab == std::string_view::npos ? std::string_view() : source.substr(tab + 1);
    h.Title = Held(std::string(first));
    titleCopy = std::string(first) + "  " + std::string(second);
  }
  // With no league open (the league lists of the open screen) the report's own title
  // heads the page.
  if (IsBlank(h.Title)) h.Title = titleCopy = Held(e.RepTitle);
  PreviewState().PrintManagerTitle = Held(titleCopy);

  UseClassSetPictures(e, set);
  h.LogoHeight = 0.75f;

  const int current = r.Get(rules::CurrentWeek);
  const int week = r.Get(rules::SheetNextWeekDate) != 0 && kind == kHeadingStandingSheet
                       ? r.Get(rules::NextWeek)
                       : current;
  const TDateTime weekDate = WeekDayNumber(week);
  const int weeks = r.Get(rules::NumWeeks);

  if (set.Get(font_graphics::OmitCenterName) == 0) h.Fields[1] = Held(r.Get(rules::CenterName));

  switch (kind) {
    case kHeadingStandingSheet:
      h.LeftField = weeks >= 3
                        ? FormatDateTime(Program().ShortDateFormat, weekDate) + "   Week " +
                              std::to_string(week) + " of " + std::to_string(weeks)
                        : FormatDateTime("mmm", weekDate) + ". " + FormatDateTime("d", weekDate);
      h.Fields[2] = LanesText(r);
      h.Fields[0] = Held(NightText(r, "   "));
      e.HeaderOptions &= static_cast<std::uint16_t>(~kHdrContact);
      break;
    case kHeadingOfficial:
    case kHeadingUnofficial: {
      h.LeftField = Today();
      h.Fields[0] = Held(NightText(r, "     "));
      h.Fields[2] = LanesText(r);
      const TDateTime currentDate = WeekDayNumber(current);
      h.NoteLine =
          Held("Note: This report includes scores through " + FormatDateTime("mmmm", currentDate) +
               " " + FormatDateTime("d", currentDate) + "   which is week " +
               std::to_string(current) + " of " + std::to_string(weeks));
      e.HeaderOptions |= kHdrNote;
      if (kind == kHeadingOfficial)
        e.HeaderOptions |= kHdrContact;
      else
        e.HeaderOptions &= static_cast<std::uint16_t>(~kHdrContact);
      break;
    }
    case kHeadingMiscellaneous:
      h.LeftField = Today();
      e.HeaderOptions |= kHdrNote;
      e.HeaderOptions &= static_cast<std::uint16_t>(~kHdrContact);
      break;
    default:
      h.LeftField = Today();
      h.Fields[0] = Held(NightText(r, "     "));
      e.HeaderOptions &= static_cast<std::uint16_t>(~kHdrContact);
      break;
  }
}

void TLeagueReportHeading::BuildReportHeading(std::string_view headingSource, int reportKind) {
  nrx::BuildReportHeading(engine_, headingSource, reportKind);
}

namespace {

// Asks for the program's engine at each report start, so a heading installed again after
// the engine was replaced never fills a dead one.
class TProgramReportHeading final : public IReportHeading {
 public:
  void BuildReportHeading(std::string_view headingSource, int reportKind) override {
    nrx::BuildReportHeading(PrintEngine(), headingSource, reportKind);
  }
};

}  // namespace

void InstallLeagueReportHeading() {
  static TProgramReportHeading heading;
  PrintEngine().SetReportHeading(&heading);
}

}  // namespace nrx
