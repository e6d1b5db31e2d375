#include "planner/bowler_history_report.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/print_engine_fixture.h"

namespace nrx {
namespace {

using HistoryReport = test::PrintEngineTest;

TEST_F(HistoryReport, TheTitleHeadingAndEveryRowArePrintedInOrder) {
  std::vector<std::string> lines = {"Bowling history of Ann Lee, ID 7",
                                    "Week                       Gm 1   Gm 2"};
  for (int w = 1; w <= 80; ++w) lines.push_back("Week " + std::to_string(w) + "    150    160");
  PrintBowlerHistory(lines);
  std::vector<std::string> texts;
  for (int n = 0; n < engine().Recording.PageEnd(engine().TotalPages); ++n)
    texts.push_back(Item(n).Text);
  ASSERT_GT(engine().TotalPages, 1) << "80 weeks take more than a page";
  auto at = [&](const std::string& t) {
    return std::find(texts.begin(), texts.end(), t) - texts.begin();
  };
  EXPECT_LT(at(lines[0]), at(lines[1]));
  for (std::size_t i = 2; i + 1 < lines.size(); ++i)
    EXPECT_LT(at(lines[i]), at(lines[i + 1])) << lines[i];
  EXPECT_EQ(std::count(texts.begin(), texts.end(), lines[1]), engine().TotalPages)
      << "every page repeats the heading";
  EXPECT_EQ(engine().RepTitle, "Bowler History");
}

}  // namespace
}  // namespace nrx
