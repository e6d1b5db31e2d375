// Label forms: the factory file laid out byte by byte, a form saved
// and read back, which labels a range of pages prints, and a forms file whose factory
// records can be neither read nor written.
#include "print/setup/label_forms.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/program_globals.h"
#include "support/file_bytes.h"
#include "support/scripted_messages.h"
#include "support/temp_folder.h"

namespace nrx {
namespace {

namespace f = label_form;

double RealAt(const test::Bytes& b, std::size_t at) {
  return Real48ToDouble(std::span<const std::uint8_t, 6>(&b[at], 6));
}
std::int16_t Int16At(const test::Bytes& b, std::size_t at) {
  return static_cast<std::int16_t>(b[at] | (b[at + 1] << 8));
}

class LabelFormsTest : public test::PortsTest {
 protected:
  void SetUp() override {
    PortsTest::SetUp();
    Program().LabelFormFile = dir.Path() / "nrx2k4.frm";
  }
  test::TempFolder dir;
};

TEST_F(LabelFormsTest, MissingFileIsMadeFromTheFactoryForms) {
  const TLabelForms cards = LoadLabelForms(1);
  EXPECT_EQ(7u, cards.Forms.size());
  EXPECT_EQ((std::vector<int>{3, 4}), cards.Listed);
  const test::Bytes b = test::ReadBytes(Program().LabelFormFile);
  ASSERT_EQ(7u * 128, b.size());
  // Record 0, "3x10 mailing labels".
  EXPECT_DOUBLE_EQ(11.0, RealAt(b, 0));
  EXPECT_DOUBLE_EQ(8.5, RealAt(b, 6));
  EXPECT_NEAR(0.95, RealAt(b, 12), 1e-9);
  EXPECT_NEAR(2.6, RealAt(b, 18), 1e-9);
  EXPECT_NEAR(2.65, RealAt(b, 24), 1e-9);
  EXPECT_DOUBLE_EQ(1.0, RealAt(b, 30));
  EXPECT_EQ(3, Int16At(b, 36));
  EXPECT_EQ(10, Int16At(b, 38));
  EXPECT_EQ(0, b[40]);
  EXPECT_EQ(1, b[41]);
  EXPECT_EQ("3x10 mailing labels", std::string(reinterpret_cast<const char*>(&b[43]), b[42]));
  EXPECT_DOUBLE_EQ(0.25, RealAt(b, 87));
  EXPECT_DOUBLE_EQ(0.25, RealAt(b, 93));
  EXPECT_EQ(120, b[111]);
  EXPECT_EQ(0, Int16At(b, 112));
  // Record 5, "4-up Certificates": legal paper, continuous, the certificates' own style
  // (not the pay envelope report's 118).
  const std::size_t r5 = 5 * 128;
  EXPECT_DOUBLE_EQ(14.0, RealAt(b, r5));
  EXPECT_EQ(2, b[r5 + 40]);
  EXPECT_EQ(0, b[r5 + 41]);
  EXPECT_NEAR(1.2, RealAt(b, r5 + 93), 1e-9);
  EXPECT_EQ(125, b[r5 + 111]);
  EXPECT_EQ(125, b[6 * 128 + 111]);
  EXPECT_EQ(5, Int16At(b, r5 + 112));
  ExpectNoMessages();
}

TEST_F(LabelFormsTest, SavedFormIsReadBackAsWritten) {
  TLabelForms forms = LoadLabelForms(0);
  TLabelFormRec form = forms.Forms[0];
  form.Set(f::FormName, "Club labels");
  SetReal48(form, f::TopMargin, 0.4);
  form.Set(f::Style, std::uint8_t{42});
  ASSERT_EQ(0, SaveLabelForm(form, 7));
  const TLabelForms again = LoadLabelForms(0);
  ASSERT_EQ(8u, again.Forms.size());
  EXPECT_EQ(form.bytes, again.Forms[7].bytes);
  EXPECT_EQ(7, again.Forms[7].Get(f::RecordNumber));
  EXPECT_EQ((std::vector<int>{0, 1, 2, 7}), again.Listed);
  ExpectNoMessages();
}

TEST_F(LabelFormsTest, PagesPrintTheirLabels) {
  TLabelFormRec form;
  MakeFactoryLabelForm(form, 0);  // 3 x 10
  EXPECT_EQ(30, LabelsPerPage(form));
  EXPECT_EQ(4, LabelPagesToPrint(form, 100));
  EXPECT_EQ(0, LabelPagesToPrint(form, 0));
  const struct {
    int names, from, to, first, last;
  } cases[] = {{100, 2, 3, 31, 90}, {100, 1, 4, 1, 100}, {100, 4, 4, 91, 100}, {0, 1, 1, 1, 30}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << "-" << c.to);
    const TLabelRange r = LabelsOfPages(form, c.names, c.from, c.to);
    EXPECT_EQ(c.first, r.First);
    EXPECT_EQ(c.last, r.Last);
  }
  form.Set(f::Down, std::int16_t{0});
  EXPECT_EQ(1, LabelsPerPage(form));
}

TEST_F(LabelFormsTest, UnusableFactoryRecordsAreTriedAFewTimesThenTakenFromTheFactory) {
  // A path that can be neither read nor written as a file.
  std::filesystem::create_directory(Program().LabelFormFile);
  const TLabelForms forms = LoadLabelForms(2);
  ASSERT_EQ(7u, forms.Forms.size());
  for (int n = 0; n < 7; ++n) {
    TLabelFormRec factory;
    MakeFactoryLabelForm(factory, n);
    EXPECT_EQ(factory.bytes, forms.Forms[static_cast<std::size_t>(n)].bytes);
  }
  EXPECT_EQ((std::vector<int>{5, 6}), forms.Listed);
  int told = 0;
  for (const TDialogRequest& m : messages.Take())
    if (m.Message.rfind("Label form ", 0) == 0) {
      EXPECT_NE(std::string::npos, m.Message.find(Program().LabelFormFile.string()));
      ++told;
    }
  EXPECT_EQ(7, told);
  EXPECT_TRUE(std::filesystem::is_directory(Program().LabelFormFile));
}

}  // namespace
}  // namespace nrx
