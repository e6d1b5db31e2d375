#include "print/engine/mailing_label.h"

#include <gtest/gtest.h>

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
       {"z", "Monday Mixers", "1 Lane Rd", "Springfield, IL  62701", "Al Adams", "al@example.org",
        "101 Main St", "Springfield, IL  62701"}},
      {"",
       {"z", "Monday Mixers", "1 Lane Rd", "Springfield, IL  62701", "Al Adams", "101 Main St",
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
