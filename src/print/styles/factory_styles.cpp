// The factory report styles. Each row gives a style's number, title, columns across
// and its style items in print order (the items' headings, field codes and widths are
// those of the style item table). Styles the table leaves out are copies of the plain
// name-and-average style.
#include "print/styles/factory_styles.h"

#include <cstring>
#include <initializer_list>

#include "print/styles/report_style.h"

namespace nrx {

namespace {

struct TFactoryStyle {
  int Number;
  const char* Title;
  int Across;
  std::initializer_list<int> Items;
};

// Item codes used below, for reading the table:
//   bowlers  1 Name  3 Name (short)  4 Name with officer marks  5 HDCP  7/8 High game/series
//            9/10 HDCP game/series  13/14 Points won/lost  15 %Won  16 Pins  17 Gms
//            22 True average  27 Phone  30 Address  31 City, State ZIP  32 New line
//            34 Sanction number  63 E-mail
//            59 Age  60 Birthday  83 ID  84 Team  86 Ave  87 Book ave  89 Most improved
//            163/164/168/169 Weekly due, paid today, balance due, credit left
//   awards   46 Award average  66 Award received  67 Games and series  68 Award score
//   teams    94 Captain  95 Phone  98 Won by season part  100/101 Team name  102 Team number
//            104 Team ave  105 Total pins  106 HDCP  107 Lane  108 Place  118/119 High 10 & 30
//            120/121 Points won/lost  122 Unearned  123 %Won  124/125 Last week won/lost
//            133/134 Last week's series  139 Lane next week  175/176 Games won/lost
//   lists    141 Name of the list (on its first row)  144 Order value and name (order heading)  145
//   High ave and name
//            147 Order value and team (order heading)  148 Order value and name (short)
//            149 High ave and name (short)  150 Most improved entry
//            183/184 Season pins over average  181/182 Weekly pins over average
//   controls 151 next list of the row (same place)  152 next place of the list
constexpr TFactoryStyle kStyles[] = {
    // Rosters and bowler lists (the first group is the user's to change).
    {1, "Team Roster", 1, {1, 86, 5, 17, 16, 7, 8, 9, 10}},
    {2, "Roster, Two Across", 2, {3, 86, 5, 17, 16}},
    {3, "Roster with ID Numbers", 1, {83, 1, 86, 5, 17, 16, 7, 8}},
    {4, "Roster with Officers", 1, {4, 86, 5, 17, 16, 7, 8}},
    {5, "Roster with Phone Numbers", 1, {1, 86, 5, 17, 27}},
    {6, "Roster with Points Won", 1, {1, 86, 5, 17, 16, 13, 14, 15}},
    // Team standings.
    {41, "Standings", 1, {108, 102, 100, 120, 121, 105, 104, 106}},
    {42, "Standings with % Won", 1, {108, 102, 100, 120, 121, 123, 105, 104, 106}},
    {43, "Standings with High Scores", 1, {108, 102, 101, 120, 121, 105, 104, 106, 118, 119}},
    {44, "Standings with Last Week", 1, {108, 102, 100, 124, 125, 120, 121, 105, 104, 106}},
    {45, "Standings with Games Won", 1, {108, 102, 100, 175, 176, 120, 121, 105, 104, 106}},
    {46, "Standings with UnEarned", 1, {108, 102, 100, 120, 121, 122, 105, 104, 106}},
    {47, "Split Season Standings", 1, {108, 102, 100, 98, 120, 121, 105, 104}},
    {48, "Standings with Lanes", 1, {108, 102, 100, 120, 121, 105, 104, 106, 139}},
    // Lists of the reports screen and the award sections.
    {85, "Alphabetical List", 1, {1, 84, 86, 5, 17, 16, 7, 8}},
    {86, "Phone List", 1, {1, 84, 27}},
    {95, "Bowler ID Number List", 1, {83, 1, 84, 34, 86}},
    {96, "High Average List", 1, {1, 84, 22, 17, 16}},
    {97, "Most Improved Averages", 1, {1, 84, 87, 89, 17}},
    {98, "Awards, Brief", 1, {1, 66, 68}},
    {100, "High Match Points", 1, {1, 84, 13, 14, 15, 17}},
    {107, "Awards with Age", 1, {1, 84, 59, 66, 67, 68, 46}},
    {109, "Awards", 1, {1, 84, 66, 67, 68, 46}},
    {111, "Final Average List", 1, {1, 84, 86, 17, 16, 7, 8, 9, 10}},
    {113, "Birthday List", 1, {1, 84, 60, 59}},
    {114, "Sanction Cards List", 1, {1, 34, 30, 31}},
    // Labels and cards: the name over the address, a form's item each; as many across
    // as the forms that name them have.
    {115, "Membership Card", 2, {1, 32, 30, 32, 31, 32, 27, 32, 63}},
    {116, "Mailing Labels, 1 Across", 1, {1, 32, 30, 32, 31}},
    {117, "Mailing Labels, 2 Across", 2, {1, 32, 30, 32, 31}},
    {118, "Pay Envelope Report", 1, {1, 84, 163, 164, 168, 169}},
    {119, "Address List", 1, {1, 30, 31, 27}},
    {120, "Mailing Labels, 3 Across", 3, {1, 32, 30, 32, 31}},
    // The standing sheet's high-score sections: "a row" styles print places of one list
    // side by side, "lists" styles print the same place of several lists.
    {121, "Most Improved, 3 a Row", 1, {150, 152, 150, 152, 150, 152}},
    {122, "Most Improved, 2 Lists", 1, {150, 151, 150}},
    {123, "Bowler Highs, 3 a Row", 1, {141, 144, 152, 144, 152, 144, 152}},
    {124, "Bowler Highs, 4 Lists", 1, {148, 151, 148, 151, 148, 151, 148}},
    // The gift certificates: the bowler's name over the team's.
    {125, "Gift Certificate", 1, {1, 32, 84}},
    {126, "High Averages, 3 a Row", 1, {149, 152, 149, 152, 149, 152}},
    {127, "Team Highs, 4 Lists", 1, {147, 151, 147, 151, 147, 151, 147}},
    {128, "Team Highs, 3 a Row", 1, {141, 147, 152, 147, 152, 147, 152}},
    {129, "Most Improved, 2 a Row", 1, {150, 152, 150, 152}},
    {130, "High Averages, 2 Lists", 1, {145, 151, 145}},
    {131, "Match Points, 3 a Row", 1, {144, 152, 144, 152, 144, 152}},
    {132, "Match Points, 2 Lists", 1, {144, 151, 144}},
    {133, "Bowler Scratch Highs", 1, {148, 151, 148}},
    {135, "Team Scratch Highs", 1, {147, 151, 147}},
    {136, "Team HDCP Highs", 1, {151, 151, 147, 151, 147}},
    {137, "Bowler HDCP Highs", 1, {151, 151, 148, 151, 148}},
    {141, "Team Numbers", 3, {102, 100}},
    {145, "High Averages, 4 a Row", 1, {145, 152, 145, 152, 145, 152, 145, 152}},
    {146, "High Averages, 5 a Row", 1, {149, 152, 149, 152, 149, 152, 149, 152, 149, 152}},
    {147, "High Averages, 3 Lists", 1, {145, 151, 145, 151, 145}},
    {148, "High Averages, 4 Lists", 1, {149, 151, 149, 151, 149, 151, 149}},
    {149, "Awards, Brief with Age", 1, {1, 59, 66, 68}},
    {151, "Brief Results", 1, {102, 101, 133, 134, 124, 125}},
    {152, "Season Pins over Average", 1, {183, 151, 184}},
    {154, "Team Numbers and Captains", 1, {102, 100, 94, 95}},
    {155, "Match Points, 4 a Row", 1, {144, 152, 144, 152, 144, 152, 144, 152}},
    {156, "Match Points, 5 a Row", 1, {148, 152, 148, 152, 148, 152, 148, 152, 148, 152}},
    {157, "Match Points, 3 Lists", 1, {144, 151, 144, 151, 144}},
    {158, "Match Points, 4 Lists", 1, {148, 151, 148, 151, 148, 151, 148}},
    {159, "Weekly Pins over Average", 1, {181, 151, 182}},
    {160, "Certificate", 1, {70, 34, 24}},
};

constexpr TFactoryStyle kPlain = {0, "Name and Average", 1, {1, 86}};

TReportStyle MakeStyle(const TFactoryStyle& f) {
  TReportStyle s{};
  std::size_t i = 0;
  for (int item : f.Items)
    if (i < report_style::kItemSlots)
      s.Set(report_style::Items[i++], static_cast<std::uint8_t>(item));
  s.Set(report_style::Across, static_cast<std::int16_t>(f.Across));
  s.Set(report_style::Title, f.Title);
  return s;
}

}  // namespace

std::array<TReportStyle, kStyleCount> FactoryReportStyles() {
  std::array<TReportStyle, kStyleCount> styles{};
  styles.fill(MakeStyle(kPlain));
  for (const TFactoryStyle& f : kStyles)
    if (f.Number >= 1 && f.Number <= kStyleCount)
      styles[static_cast<std::size_t>(f.Number - 1)] = MakeStyle(f);
  return styles;
}

std::vector<std::uint8_t> FactoryStyleFileBytes() {
  const std::array<TReportStyle, kStyleCount> styles = FactoryReportStyles();
  std::vector<std::uint8_t> bytes(sizeof(TReportStyle) * styles.size());
  std::memcpy(bytes.data(), styles.data(), bytes.size());
  return bytes;
}

}  // namespace nrx
