// The league rules' team and bowler divisions.
#include "reports/forms/league_rules_sections.h"

#include <array>
#include <string>

#include "print/engine/colours.h"

namespace nrx::rules_print {

using namespace bylaws;

namespace {

// The team and the bowler divisions the record holds.
constexpr int kMostTeamDivisions = 17;
constexpr int kMostBowlerDivisions = 15;

}  // namespace

void Divisions() {
  const TLeagueRules& r = Rec();
  int teamDivisions = r.Get(rules::NumTeamDivisions);
  int bowlerDivisions = r.Get(rules::NumBowlerDivisions);
  // Counts past the record's tables are not set.
  if (teamDivisions > kMostTeamDivisions) teamDivisions = 0;
  if (bowlerDivisions > kMostBowlerDivisions) bowlerDivisions = 0;
  if (teamDivisions + bowlerDivisions <= 2) return;
  TPrintEngine& e = E();
  const std::uint8_t flags = r.Get(rules::DivisionFlags);
  Title("Divisions");
  if (teamDivisions > 1) {
    R("Team Divisions", kBIU);
    Break();
    R("The teams shall be divided into");
    Num(teamDivisions);
    R("divisions for the purpose of determining");
    if ((flags & 0x01) != 0) {
      e.PrnParaIndent(1.0f);
      R((flags & 0x02) != 0 ? "the Team Standings" : "the Team Standings.", kBI);
      if ((flags & 0x02) != 0) R("and");
    }
    if ((flags & 0x02) != 0) {
      e.PrnParaIndent(1.0f);
      R("the Team Weekly and Season High Scores.", kBI);
    }
    BylawsToSecond();
    R("The divisions will be called:");
    for (int n = 1; n <= teamDivisions; ++n) {
      R(BylawsNumber(n) + "=", kB);
      R(r.Get(rules::TeamDivisionNames[U(n - 1)]), kBI);
      PrintListSeparator(n, teamDivisions);
    }
    Break();
  }
  if (bowlerDivisions > 1) {
    R("Bowler Divisions", kBIU);
    Break();
    R("The bowlers shall be divided into");
    Num(bowlerDivisions);
    R("divisions. The following will be separated by division:");
    const std::array<const char*, 4> separated = {"Weekly and Season High Scores",
                                                  "Most Improved Average", "High Averages",
                                                  "Match Point Standings"};
    for (std::size_t b = 0; b < separated.size(); ++b) {
      if ((flags & (0x04u << b)) == 0) continue;
      e.PrnParaIndent(1.0f);
      R(separated[b], kBI);
    }
    BylawsToSecond();
    R("The divisions will be");
    const int method = r.Get(rules::BowlerDivisionMethod);
    const std::array<const char*, 9> methods = {
        "assigned by the league secretary.",
        "determined by each bowler's book average.",
        "assigned each week based on each bowler's current average.",
        "determined by date of birth.",
        "determined by age as of last August 1.",
        "based on sex and book average.",
        "assigned each week based on sex and current average.",
        "determined by sex and current age.",
        "determined by sex and age as of last Auguat 1."};
    if (method >= 0 && method < static_cast<int>(methods.size())) R(methods[U(method)]);
    Break();
    for (int n = 1; n <= bowlerDivisions; ++n) {
      if (n > 1) e.PrnNewLine();
      e.PrnTextRight(BylawsNumber(n) + " =", e.CurrentStyle, 11, 0.6f, -1, 0.3f, kBlack, kFontBold);
      e.PrnTextAt(r.Get(rules::BowlerDivisionNames[U(n - 1)]), "Arial", 11, 1.4f, -1, kBlack, 0);
      if (method != 0) {
        const std::string range = BylawsNumber(r.Get(rules::DivisionRanges[U(2 * n)])) + " to " +
                                  BylawsNumber(r.Get(rules::DivisionRanges[U(2 * n + 1)]));
        e.PrnTextCentered(range, e.CurrentStyle, 11, 3.0f, -1, 0, kBlack, kFontBold);
      }
      if (method > 4) {
        for (int c = 1; c <= 4; ++c) {
          const float x = 3.5f + 0.5f * static_cast<float>(c);
          if (r.Get(rules::DivisionAdmission[U(5 * n + c)]) != 0)
            e.PrnTextCentered(ClassName(c), e.CurrentStyle, 10, x, -1, 0, kBlack, kFontItalic);
          else
            e.PrnTextCentered("----", e.CurrentStyle, 11, x, -1, 0, kBlack, 0);
        }
      }
    }
    Break();
  }
}

}  // namespace nrx::rules_print
