#include "print/styles/report_style.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace nrx {
namespace {

TEST(ReportStyleRecord, FieldsSitAtTheirOffsets) {
  TReportStyle s;
  s.Set(report_style::Items[0], std::uint8_t{100});
  s.Set(report_style::Items[15], std::uint8_t{191});
  s.Set(report_style::Pitch, std::int16_t{12});
  s.Set(report_style::LineWidth, std::int16_t{0x0102});
  s.Set(report_style::Across, std::int16_t{3});
  s.Set(report_style::Fitted, std::uint8_t{1});
  s.Set(report_style::ColumnOptions, std::uint8_t{8});
  s.Set(report_style::LeftMargin, std::int16_t{7});
  s.Set(report_style::ChangedDate, std::int32_t{0x01020304});
  s.Set(report_style::Title, "Averages");
  const auto& b = s.bytes;
  EXPECT_EQ(100, b[0]);
  EXPECT_EQ(191, b[15]);
  EXPECT_EQ(12, b[16]);
  EXPECT_EQ(0x02, b[18]);
  EXPECT_EQ(0x01, b[19]);
  EXPECT_EQ(3, b[20]);
  EXPECT_EQ(1, b[22]);
  EXPECT_EQ(8, b[23]);
  EXPECT_EQ(7, b[24]);
  EXPECT_EQ(0x04, b[27]);
  EXPECT_EQ(0x01, b[30]);
  EXPECT_EQ(8, b[31]);
  EXPECT_EQ(0, std::memcmp(&b[32], "Averages", 8));
  TReportStyle copy;
  copy.bytes = s.bytes;
  EXPECT_EQ("Averages", copy.Get(report_style::Title));
}

TEST(ReportStyleRecord, ItemTableRows) {
  struct Case {
    int code;
    std::string top, bottom;
    float width;
    bool left;
    int fields, firstCode;
    float firstWidth;
    std::uint8_t firstKind;
  } cases[] = {
      {1, "", "Name", 19, true, 1, 22, 21, kKindText},
      {15, "", "%Won", 6, false, 2, 43, 6, kKindOneDecimal},
      {18, "---Average Change---", "New - Old ---> +/-", 20, false, 5, 32, 7, kKindTwoDecimals},
      {32, "", "", 0, false, 1, 77, 0, kKindText},
      {146, "", "Most Improved average", 45, false, 7, 69, 18, kKindText},
      {191, "Ent  Num", "Avg  Gms", 9, false, 2, 97, 5, kKindRight},
      {69, "undefined", "69", 6, false, 0, 0, 0, 0},
      {0, "undefined", "0", 6, false, 0, 0, 0, 0},
      {200, "undefined", "200", 6, false, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const TStyleItem& item = StyleItem(c.code);
    EXPECT_EQ(c.top, item.Top) << c.code;
    EXPECT_EQ(c.bottom, item.Bottom) << c.code;
    EXPECT_FLOAT_EQ(c.width, item.HeadingWidth) << c.code;
    EXPECT_EQ(c.left, item.LeftHeading) << c.code;
    ASSERT_EQ(c.fields, item.FieldCount) << c.code;
    if (c.fields == 0) continue;
    EXPECT_EQ(c.firstCode, item.Fields[0].Code) << c.code;
    EXPECT_FLOAT_EQ(c.firstWidth, item.Fields[0].Width) << c.code;
    EXPECT_EQ(c.firstKind, item.Fields[0].Kind) << c.code;
  }
  EXPECT_EQ(kHeadScoreLevel, StyleItem(35).Heading);
  EXPECT_EQ(kHeadOrderName, StyleItem(147).Heading);
  EXPECT_EQ(std::string("Team"), StyleItem(147).Bottom);
}

TEST(ReportStyleRecord, FieldCodeGroups) {
  struct Case {
    int code;
    TFieldGroup group;
  } cases[] = {{1, TFieldGroup::Team},   {20, TFieldGroup::Team},    {21, TFieldGroup::Bowler},
               {45, TFieldGroup::None},  {66, TFieldGroup::Team},    {113, TFieldGroup::Bowler},
               {114, TFieldGroup::Team}, {206, TFieldGroup::Bowler}, {229, TFieldGroup::Team},
               {230, TFieldGroup::Fee},  {245, TFieldGroup::Fee},    {247, TFieldGroup::None},
               {252, TFieldGroup::Team}};
  for (const Case& c : cases) EXPECT_EQ(c.group, FieldCodeGroup(c.code)) << c.code;
  EXPECT_TRUE(IsAwardFieldCode(143));
  EXPECT_FALSE(IsAwardFieldCode(113));
}

TEST(ReportStyleRecord, AStyleWithoutItemsPrintsTheNameItem) {
  TReportStyle s;
  int count = 0;
  auto codes = StyleItemCodes(s, count);
  EXPECT_EQ(1, count);
  EXPECT_EQ(1, codes[0]);
  s.Set(report_style::Items[0], std::uint8_t{100});
  s.Set(report_style::Items[1], std::uint8_t{102});
  s.Set(report_style::Items[3], std::uint8_t{9});  // after the end mark
  codes = StyleItemCodes(s, count);
  EXPECT_EQ(2, count);
  EXPECT_EQ(102, codes[1]);
}

}  // namespace
}  // namespace nrx
