#include "print/engine/mailing_label.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "support/fake_report_printer.h"
#include "support/print_engine_fixture.h"

namespace nrx {
namespace {

class MailingLabelTest : public test::PrintEngineTest {
 protected:
  void SetUp() override {
    PrintEngineTest::SetUp();
    engine().SetReportPrinter(&jobs);
    owner.Set(address_entry::Company, "Monday Mixers");
    owner.Set(address_entry::Street, "1 Lane Rd");
    owner.Set(address_entry::City, "Springfield");
    owner.Set(address_entry::State, "IL");
    owner.Set(address_entry::Zip, "62701");
  }
  void TearDown() override {
    engine().SetReportPrinter(nullptr);
    PrintEngineTest::TearDown();
  }
  // The texts the label's job drew, in order.
  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (const std::string& line : jobs.jobs.at(0).Device->Calls("text ")) {
      const std::size_t q = line.find('"');
      out.push_back(line.substr(q + 1, line.size() - q - 2));
    }
    return out;
  }

  test::FakeReportPrinter jobs;
  TAddressEntry owner;
};

// A tall label carries the return address (the company where no contact is named)
// above the label's lines; a blank second line is left out.
TEST_F(MailingLabelTest, TheLabelPrintsTheReturnAddressAboveItsLines) {
  const struct {
    const char* second;
    std::vector<std::string> texts;
  } cases[] = {
      {"al@example.org",
       {"Monday Mixers", "1 Lane Rd", "Springfield, IL  62701", "Al Adams", "al@example.org",
        "101 Main St", "Springfield, IL  62701"}},
      {"",
       {"Monday Mixers", "1 Lane Rd", "Springfield, IL  62701", "Al Adams", "101 Main St",
        "Springfield, IL  62701"}},
  };
  for (const auto& c : cases) {
    jobs.jobs.clear();
    EXPECT_TRUE(
        PrintMailingLabel("Al Adams", c.second, "101 Main St", owner, "Springfield, IL  62701"));
    ASSERT_EQ(1u, jobs.jobs.size());
    EXPECT_TRUE(jobs.jobs[0].Ended);
    EXPECT_EQ(c.texts, Texts()) << c.second;
    EXPECT_EQ(1, jobs.shown.Copies);
  }
  EXPECT_FLOAT_EQ(11.0f, engine().PageSizeHi) << "the engine's page is put back";
  ExpectNoMessages();
}

TEST_F(MailingLabelTest, TheLabelGoesToTheFirstLabelPrinterAndTheReportsBackToTheDefault) {
  const struct {
    std::vector<std::string> installed;
    const char* label;  // "" where no printer is selected at all
  } cases[] = {
      {{"Office Laser", "Dymo LabelWriter 450", "zebra label 2"}, "Dymo LabelWriter 450"},
      {{"Office Laser", "Front Desk"}, "Office Laser"},  // the default
      {{}, ""},  // no printer: the report printer as it is (a PDF file)
  };
  for (const auto& c : cases) {
    jobs.jobs.clear();
    jobs.selected.clear();
    jobs.installed = c.installed;
    jobs.defaultPrinter = c.installed.empty() ? "" : "Office Laser";
    EXPECT_TRUE(PrintMailingLabel("Al Adams", "", "101 Main St", owner, "Springfield"));
    EXPECT_EQ(1u, jobs.jobs.size());
    const std::vector<std::string> selected =
        *c.label == '\0' ? std::vector<std::string>{}
                         : std::vector<std::string>{c.label, "Office Laser"};
    EXPECT_EQ(selected, jobs.selected) << c.label;
  }
  EXPECT_EQ("", LabelPrinterName({"Office"}, ""));
  // The label keeps its margins of 0.2 inch left and 0.25 at the top (at 300 an inch).
  const std::string first = jobs.jobs.at(0).Device->Calls("text ").at(0);
  int x = 0, y = 0;
  ASSERT_EQ(2, std::sscanf(first.c_str(), "text %d,%d", &x, &y)) << first;
  EXPECT_GE(x, 60) << first;
  EXPECT_GE(y, 75) << first;
}

TEST_F(MailingLabelTest, ACancelledDialogPrintsNothing) {
  jobs.cancelDialog = true;
  EXPECT_FALSE(PrintMailingLabel("Al Adams", "", "101 Main St", owner, "Springfield"));
  EXPECT_TRUE(jobs.jobs.empty());
  engine().SetReportPrinter(nullptr);
  EXPECT_FALSE(PrintMailingLabel("Al Adams", "", "101 Main St", owner, "Springfield"));
  ExpectMessages({"There is no printer to print this report on."});
}

TEST_F(MailingLabelTest, APhoneIsShownWithItsLabel) {
  owner.Set(address_entry::Phones[0], "2175550100");
  owner.Set(address_entry::Extensions[0], "Desk");
  owner.Set(address_entry::Phones[3], "2175550199");
  EXPECT_EQ(FormatPhoneNumber("2175550100") + "   { Desk }", FormatPhoneWithLabel(owner, 1));
  EXPECT_EQ(FormatPhoneNumber("2175550199"), FormatPhoneWithLabel(owner, 4));
  EXPECT_EQ(FormatPhoneNumber(""), FormatPhoneWithLabel(owner, 2));
}

}  // namespace
}  // namespace nrx
