#include "planner/special_labels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nrx {
namespace {

using Lines = std::vector<std::string>;

TEST(SpecialLabelsTest, LabelsTurnIntoLinesAndBack) {
  const struct {
    const char* labels;
    Lines lines;
  } cases[] = {
      {"Banquet;Fees Due;", {"Banquet", "Fees Due"}},
      {";;A;;B;", {"A", "B"}},
      {"", {}},
      {";", {}},
      {"Cut;At 25", {"Cut", "At 25"}},  // a text cut short keeps its last piece
  };
  for (const auto& c : cases) EXPECT_EQ(c.lines, SplitLabels(c.labels)) << c.labels;
  EXPECT_EQ("Banquet;Fees Due;", JoinLabels(SplitLabels("Banquet;Fees Due;")));
  EXPECT_EQ("A;B;", JoinLabels({"A", "", "B"}));
  EXPECT_EQ(";", JoinLabels({}));
  EXPECT_EQ(";", JoinLabels({"", ""}));
}

// Labels match whole and in any case: a label that holds another's text is another label.
TEST(SpecialLabelsTest, LabelsMatchWholeInAnyCase) {
  const struct {
    const char* labels;
    const char* label;
    bool has;
    const char* afterCut;
  } cases[] = {
      {"Soda Tournament;", "Tournament", false, "Soda Tournament;"},
      {"No pts today at lanes 1-4;", "No pts today", false, "No pts today at lanes 1-4;"},
      {"Banquet;no PTS today;Fees;", "No pts today", true, "Banquet;Fees;"},
      {"A;B;A;", "a", true, "B;A;"},
      {"A;Last", "last", true, "A;"},
      {"", "A", false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.labels);
    EXPECT_EQ(c.has, HasLabel(c.labels, c.label));
    std::string s = c.labels;
    EXPECT_EQ(c.has, CutLabel(s, c.label));
    EXPECT_EQ(c.afterCut, s);
  }
  std::string s = "Soda Tournament;";
  AppendLabel(s, "Tournament");
  EXPECT_EQ("Soda Tournament;Tournament;", s);
  s = "Cut";
  AppendLabel(s, "Next");
  EXPECT_EQ("Cut;Next;", s);

  Lines lines = {"Bring trophies", "No points today"};
  AddLine(lines, "NO POINTS TODAY");
  EXPECT_EQ(2u, lines.size());
  RemoveLine(lines, "no points today");
  RemoveLine(lines, "absent");
  EXPECT_EQ((Lines{"Bring trophies"}), lines);
}

}  // namespace
}  // namespace nrx
