// The league rules' sanction, team and weekly bowler fees, with their tables.
#include "reports/forms/league_rules_sections.h"

#include <array>
#include <cstdio>

#include "foundation/real48.h"
#include "print/engine/colours.h"
#include "reports/forms/league_rules_print.h"

namespace nrx::rules_print {

using namespace bylaws;

namespace {

constexpr TColor kHeaderColour = 128;

// A fee amount as "#0.00;;#" prints it: nothing for 0.
std::string Amount(double value) {
  if (value == 0) return "";
  char text[40];
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}
double Real(Real48At f) {
  return GetReal48(Rec(), f);
}

void SubTitle(const char* text) {
  E().PrnTextAt(text, "Arial", 12, 0.5f, -1, kBlack, kFontBold | kFontItalic);
  E().PrnNewLine();
}

}  // namespace

void Fees() {
  TPrintEngine& e = E();
  const TLeagueRules& r = Rec();
  bool feesTitled = false;
  const auto feesTitle = [&] {
    if (feesTitled) return;
    feesTitled = true;
    Title("Sanction/Team Fees");
    e.PrnNewLine();
  };
  double dues = 0;
  for (int k = 0; k < 4; ++k) dues += Real(rules::TotalDues(k));
  if (dues != 0) {
    feesTitle();
    SubTitle("Sanction Fees");
    for (int row : {0, 5, 1, 2, 3, 6, 4}) PrintFeeTableRow(row, 1);
    e.PrnNewLine();
  }
  if (const double discount = Real(rules::SeniorDiscount); discount != 0) {
    if (dues == 0) {
      feesTitle();
      SubTitle("Sanction Fees");
    }
    RuleParagraph(11, 7.5f, 0.85f, 1.0f);
    R("Senior discount is ");
    R(Amount(discount), kB);
    R("dollars.");
    Break();
  }
  struct TeamFee {
    TextAt name;
    Real48At amount;
    At<std::uint8_t> week;
  };
  bool teamTitled = false;
  for (const TeamFee& f : {TeamFee{rules::FeeName1, rules::TeamFeeAmount1, rules::TeamFeeWeek1},
                           TeamFee{rules::FeeName2, rules::TeamFeeAmount2, rules::TeamFeeWeek2}}) {
    const double amount = Real(f.amount);
    const int week = r.Get(f.week);
    if (amount <= 0 || week <= 0) continue;
    feesTitle();
    if (!teamTitled) {
      teamTitled = true;
      e.PrnTextAt("Team Fees", "Arial", 12, 0.5f, -1, kBlack, kFontBold | kFontItalic);
      e.PrnNewLine();
      e.PrnNewLine();
      RuleParagraph(11, 7.5f, 0.85f, 1.0f);
    }
    R(r.Get(f.name), kB);
    R("of");
    R(Amount(amount), kB);
    R(" dollars which is due by week ");
    R(BylawsNumber(week) + ".", kB);
    Break();
  }

  bool weeklyTitled = false;
  const auto weeklyTitle = [&] {
    if (weeklyTitled) return;
    weeklyTitled = true;
    Title("Weekly Bowler Fees");
    e.PrnNewLine();
    RuleParagraph(12, 7.5f, 0.5f, 0.5f);
  };
  if (const int grace = r.Get(rules::VacancyGraceWeeks); grace > 0) {
    weeklyTitle();
    R("Grace period (weeks) for vacancies in a team at the start of a season is ");
    Num(grace);
    R(".");
    Break();
  }
  const int last = r.Get(rules::PrepaidLastWeeks), byWeek = r.Get(rules::PrepaidByWeek);
  if (last > 0 && byWeek > 0) {
    weeklyTitle();
    R("The last ");
    Num(last);
    R(" weeks of bowling must be pre-paid by week ");
    Num(byWeek);
    R(".");
    R(Flag(rules::PrepaidLastWeeksOptional) ? " This fee is only paid by regular team members."
                                            : " This fee must be paid by every bowler.");
    Break();
  }
  if (const double special = Real(rules::SpecialFeeAmount); special > 0) {
    weeklyTitle();
    R("Specail fee for ");
    R(r.Get(rules::SpecialFeeName), kB);
    R(" of ");
    R(Amount(special), kB);
    // The record keeps no due week of its own for this fee: a rule to fill in.
    R(" dollars must be paid by week ");
    R("____", kB);
    R(".");
    R(Flag(rules::SpecialFeeRegularsOnly) ? " This fee is only paid by regular team members."
                                          : " This fee must be paid by every bowler.");
    Break();
  }
  double weekly = 0;
  for (int c = 0; c < rules::kWeeklyFeeColumns; ++c)
    for (int at : {48, 54, 60}) weekly += Real(rules::WeeklyFee(c, at));
  if (weekly != 0) {
    weeklyTitle();
    for (int row : {0, 1, -1, 2, 3, 4, 5, 6, 7, 8, 9, 14, 10, 11, 12, 15, 13}) {
      if (row < 0)
        e.PrnNewLine();
      else
        PrintFeeTableRow(row, 2);
    }
    e.PrnNewLine();
  }
}

}  // namespace nrx::rules_print

namespace nrx {

using namespace bylaws;
using namespace rules_print;

void PrintFeeTableRow(int row, int table) {
  TPrintEngine& e = E();
  const TStyleRec& cur = e.CurrentStyle;
  const auto line = [&](float x, float length, float thickness) {
    e.PrnLine(true, x, e.CurYIn - e.TopIn, length, thickness);
  };
  const auto money = [&](double v, int size, float x, float width, std::uint8_t style) {
    if (v == 0)
      e.PrnTextRight("----", cur, size, x, -1, width, kBlack, 0);
    else
      e.PrnTextRight(Amount(v), cur, size, x, -1, width, kBlue, style);
  };
  if (table == 1) {
    const std::array<float, 4> xs = {2.0f, 3.0f, 4.0f, 5.0f};
    switch (row) {
      case 0: {
        e.PrnTextRight("Fee", cur, 12, 0.5f, -1, 1.0f, kBlack, kFontBold);
        const std::array<const char*, 4> heads = {"ABC", "WIBC", "YABA", "Other"};
        for (std::size_t k = 0; k < 4; ++k)
          e.PrnTextRight(heads[k], cur, 12, xs[k], -1, 1.0f, kHeaderColour, kFontBold);
        break;
      }
      case 1:
      case 2:
      case 3: {
        Real48At (*field)(int) = row == 1   ? rules::NationalDues
                                 : row == 2 ? rules::StateDues
                                            : rules::LocalDues;
        double sum = 0;
        for (int k = 0; k < 4; ++k) sum += Real(field(k));
        if (sum == 0) return;
        const std::array<const char*, 3> labels = {"National Dues", "State Dues", "Local Dues"};
        e.PrnTextRight(labels[U(row - 1)], cur, 10, 0.5f, -1, 1.0f, kBlack, 0);
        for (int k = 0; k < 4; ++k) {
          const double v = Real(field(k));
          money(v, v == 0 ? 12 : 10, xs[U(k)], 1.0f, 0);
        }
        break;
      }
      case 4:
        e.PrnTextRight("Total Dues", cur, 10, 0.5f, -1, 1.0f, kBlack, kFontBold);
        for (int k = 0; k < 4; ++k) money(Real(rules::TotalDues(k)), 10, xs[U(k)], 1.0f, kFontBold);
        break;
      case 5:
      case 6: {
        const float thickness = row == 5 ? 0.01f : 0.02f;
        line(0.8f, 0.7f, thickness);
        for (float x : {2.5f, 3.5f, 4.5f, 5.5f}) line(x, 0.5f, thickness);
        break;
      }
      default:
        return;
    }
    e.PrnNewLine();
    return;
  }
  if (table != 2) return;
  const std::array<float, 5> xs = {2.0f, 3.0f, 4.0f, 5.0f, 6.0f};
  const auto sumAt = [&](int at) {
    double sum = 0;
    for (int c = 0; c < rules::kWeeklyFeeColumns; ++c) sum += Real(rules::WeeklyFee(c, at));
    return sum;
  };
  const bool optional = sumAt(54) + sumAt(60) != 0;
  switch (row) {
    case 0:
      e.PrnTextRight("Regular Fee", cur, 11, 2.8f, -1, 0.5f, kHeaderColour, kFontBold);
      e.PrnTextRight("Absent Bowler", cur, 11, 4.85f, -1, 0.5f, kHeaderColour, kFontBold);
      e.PrnTextRight("Vacancy", cur, 11, 6.1f, -1, 0.5f, kHeaderColour, kFontBold);
      e.PrnNewLine();
      line(2.1f, 1.4f, 0.01f);
      line(4.1f, 1.4f, 0.01f);
      line(5.95f, 0.7f, 0.01f);
      break;
    case 1: {
      e.PrnTextRight("Bowler Fee", cur, 12, 0.5f, -1, 1.0f, kBlack, kFontBold);
      const std::array<const char*, 5> heads = {"Adult", "Child", "Adult", "Child", "Both"};
      for (std::size_t c = 0; c < 5; ++c)
        e.PrnTextRight(heads[c], cur, 12, xs[c], -1, 0.5f, kHeaderColour, kFontBold);
      break;
    }
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 11:
    case 12: {
      static const int kOffsets[] = {0, 0, 0, 18, 12, 6, 24, 30, 36, 42, 0, 54, 60};
      static const char* const kLabels[] = {"",
                                            "",
                                            "Lineage",
                                            "Service Fee",
                                            "Treasurer Fee",
                                            "Secretary Fee",
                                            "Prize Fund",
                                            "Trophy Fund",
                                            "Banquet",
                                            "Miscellaneous",
                                            "",
                                            "Optional Fee 1",
                                            "Optional Fee 2"};
      const int at = kOffsets[row];
      if (sumAt(at) == 0) return;
      e.PrnTextRight(kLabels[row], cur, 10, 0.5f, -1, 1.0f, kBlack, 0);
      for (int c = 0; c < rules::kWeeklyFeeColumns; ++c)
        money(Real(rules::WeeklyFee(c, at)), 10, xs[U(c)], 0.5f, 0);
      break;
    }
    case 10:
      if (!optional) return;
      e.PrnTextRight("Sub Total", cur, 10, 0.5f, -1, 1.0f, kBlack, kFontBold);
      for (int c = 0; c < rules::kWeeklyFeeColumns; ++c)
        money(Real(rules::WeeklyFee(c, 48)), 10, xs[U(c)], 0.5f, kFontBold);
      break;
    case 13:
      e.PrnTextRight("Total", cur, 10, 0.5f, -1, 1.0f, kBlack, kFontBold);
      for (int c = 0; c < rules::kWeeklyFeeColumns; ++c) {
        double total = 0;
        for (int at : {48, 54, 60}) total += Real(rules::WeeklyFee(c, at));
        money(total, 10, xs[U(c)], 0.5f, kFontBold);
      }
      break;
    case 14:
      if (!optional) return;
      for (float x : xs) line(x, 0.5f, 0.01f);
      break;
    case 15:
      line(0.5f, 1.0f, 0.02f);
      for (float x : xs) line(x, 0.5f, 0.02f);
      break;
    default:
      return;
  }
  e.PrnNewLine();
}

}  // namespace nrx
