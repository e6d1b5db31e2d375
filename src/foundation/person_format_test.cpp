#include "foundation/person_format.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/message_dialog.h"
#include "foundation/program_globals.h"
#include "support/scripted_messages.h"

namespace nrx {
namespace {

class PersonFormat : public test::PortsTest {};

TMailingAddress Robert() {
  TMailingAddress a;
  a.FirstName = "Robert";
  a.Nickname = "Bob";
  a.MiddleInitial = "J";
  a.LastName = "Smith";
  a.Suffix = "Jr.";
  return a;
}

TEST_F(PersonFormat, AddressEntryFieldsSitAtTheirOffsets) {
  TAddressEntry e;
  e.Set(address_entry::Company, std::string(40, 'C'));
  e.Set(address_entry::Name, "Al");
  e.Set(address_entry::Street, "1 Main");
  e.Set(address_entry::City, "Troy");
  e.Set(address_entry::State, "MI");
  e.Set(address_entry::Zip, "48083");
  e.Set(address_entry::Phones[0], "5551234567");
  e.Set(address_entry::Phones[3], "5557654321");
  e.Set(address_entry::Extensions[0], "12");
  e.Set(address_entry::Extensions[3], "9");
  struct Byte {
    std::size_t offset;
    std::uint8_t value;
  };
  const Byte expected[] = {
      {0, 35},    {1, 'C'},  {35, 'C'},  {36, 2},    {37, 'A'},  {62, 6},    {63, '1'},
      {93, 4},    {94, 'T'}, {114, 2},   {115, 'M'}, {125, 5},   {126, '4'}, {137, 10},
      {138, '5'}, {173, 10}, {183, '1'}, {185, 2},   {186, '1'}, {209, 1},   {210, '9'},
  };
  for (const Byte& b : expected) {
    SCOPED_TRACE(b.offset);
    EXPECT_EQ(b.value, e.bytes[b.offset]);
  }

  e.bytes[136] = 0x5A;  // a byte no field names survives a round trip and a read
  e.bytes[149] = 3;
  e.bytes[150] = '8';
  e.bytes[151] = '0';
  e.bytes[152] = '0';
  EXPECT_EQ("800", e.Get(address_entry::Phones[1]));
  TAddressEntry copy;
  copy.bytes = e.bytes;
  EXPECT_EQ(e, copy);
  EXPECT_EQ(0x5A, copy.bytes[136]);

  ClearAssocEntry(e);
  EXPECT_EQ(TAddressEntry{}, e);
}

TEST_F(PersonFormat, ClearMailingAddress) {
  TMailingAddress a = Robert();
  a.FirstID = 12;
  a.SecondID = 0;
  a.EMail = "bob@example.com";
  a.Flags = 1;
  ClearMailingAddress(a);
  EXPECT_EQ(-1, a.FirstID);
  EXPECT_EQ(-1, a.SecondID);
  EXPECT_EQ("", a.FirstName);
  EXPECT_EQ("", a.EMail);
  EXPECT_EQ(0, a.Flags);
}

TEST_F(PersonFormat, CheckAddressWarnsOnceNamingWhoseAddress) {
  TMailingAddress full;
  full.FirstName = "Ann";
  full.Street = "1 Main";
  full.City = "Troy";
  full.State = "MI";
  full.Zip = "48083";

  TMailingAddress noZip = full;
  noZip.FirstName.clear();
  noZip.Company = "Lanes Inc";
  noZip.Zip.clear();

  TMailingAddress lastOnly = full;
  lastOnly.FirstName.clear();
  lastOnly.LastName = "Lee";

  TMailingAddress nameless = full;
  nameless.FirstName = "  ";
  nameless.LastName = " ";

  TMailingAddress blankCity = full;
  blankCity.City = " ";

  struct Case {
    const char* name;
    TMailingAddress address;
    bool complete;
  };
  const Case cases[] = {
      {"first name, no company", full, true}, {"company, no zip", noZip, false},
      {"last name only", lastOnly, true},     {"blank names", nameless, false},
      {"blank city", blankCity, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.complete, CheckAddress(c.address, " the league secretary"));
    if (c.complete) {
      ExpectNoMessages();
    } else {
      const std::vector<TDialogRequest> shown = messages.Take();
      ASSERT_EQ(1u, shown.size());
      EXPECT_EQ("You failed to enter complete address information for  the league secretary",
                shown[0].Message);
      EXPECT_EQ(kKindWarning, shown[0].Kind);
      EXPECT_EQ(0x40u, shown[0].Flags);
    }
  }
}

TEST_F(PersonFormat, FormatPersonName) {
  TMailingAddress sameNick = Robert();
  sameNick.FirstName = "Andr\xE9";
  sameNick.Nickname = "ANDR\xC9";

  TMailingAddress smithOnly;
  smithOnly.LastName = "Smith";

  TMailingAddress noNick = Robert();
  noNick.Nickname = " ";

  struct Case {
    const char* name;
    TMailingAddress address;
    bool lastFirst, middle, nickOnly, nickQuoted;
    std::string text;
  };
  const Case cases[] = {
      {"quoted, initial", Robert(), false, true, false, true, "Robert \"Bob\" J. Smith Jr."},
      {"last first", Robert(), true, true, false, true, "Smith Jr., Robert \"Bob\" J."},
      {"nickname only", Robert(), false, true, true, false, "Bob Smith Jr."},
      {"only and quoted", Robert(), false, false, true, true, "Robert \"Bob\" Smith Jr."},
      {"plain", Robert(), false, false, false, false, "Robert Smith Jr."},
      {"same nickname", sameNick, false, false, false, true, "Andr\xE9 Smith Jr."},
      {"blank nickname", noNick, false, false, true, true, "Robert Smith Jr."},
      {"last name only", smithOnly, false, true, false, true, " Smith"},
      {"last name only, last first", smithOnly, true, true, false, true, "Smith, "},
      {"all blank", TMailingAddress{}, false, true, true, true, " "},
      {"all blank, last first", TMailingAddress{}, true, true, true, true, ", "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.text, FormatPersonName(c.address, c.lastFirst, c.middle, c.nickOnly, c.nickQuoted));
  }
}

TEST_F(PersonFormat, FormatPhoneNumberShortensOnlyTheUsersOwnAreaCode) {
  struct Case {
    std::string areaCode;
    std::uint8_t printAreaCode;
    std::string phone;
    std::string text;
  };
  const Case cases[] = {
      {"555", 0, "5551234567", "123-4567"},
      {"555", 2, "5551234567", "123-4567"},  // a flag byte is on only when it is 1
      {"555", 1, "5551234567", "(555)123-4567"},
      {"555", 0, "6161234567", "(616)123-4567"},
      {"", 0, "5551234567", "(555)123-4567"},
      {"555", 0, "  ", "(___)___-____"},
      {"555", 0, "", "(___)___-____"},
      {"555", 0, "1234567", "(123)456-7___"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("area \"" + c.areaCode + "\", phone \"" + c.phone + "\"");
    Program().DefaultAreaCode = c.areaCode;
    Program().PrintAreaCode = c.printAreaCode;
    EXPECT_EQ(c.text, FormatPhoneNumber(c.phone));
  }
  Program().PhoneMask = "999.999.9999;0;_";
  Program().DefaultAreaCode = "";
  EXPECT_EQ("555.123.4567", FormatPhoneNumber("5551234567"));
}

TEST_F(PersonFormat, SplitFullName) {
  struct Case {
    std::string full;
    std::string first, middle, last;
    bool asterisk;
  };
  const Case cases[] = {
      {"John Q Public", "John", "Q", "Public", false},
      {"John Q. Public", "John", "Q", "Public", false},
      {"Mary Jo Smith", "Mary Jo", "", "Smith", false},
      {"Ann Marie Smith-Jones", "Ann", "", "Marie Smith-Jones", false},
      {"Bob St. James", "Bob", "", "St. James", false},
      {"Prince", "Prince", "", "", false},
      {"Smith*", "Smith", "", "", true},
      {"*John Q Public", "John", "Q", "Public", true},
      {"John  Smith", "John ", "", "Smith", false},
      {"  Jo Ann  Lee ", "Jo", "", "Ann  Lee", false},
      {"A B C D", "A", "B", "C D", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.full);
    std::string first = "x", middle = "x", last = "x";
    bool asterisk = false;
    SplitFullName(c.full, first, 20, middle, 1, last, 20, asterisk);
    EXPECT_EQ(c.first, first);
    EXPECT_EQ(c.middle, middle);
    EXPECT_EQ(c.last, last);
    EXPECT_EQ(c.asterisk, asterisk);
  }
  bool asterisk = true;  // set by an earlier name: never cleared here
  std::string first, middle, last;
  SplitFullName("Christopher Robinson-Smythe", first, 5, middle, 1, last, 12, asterisk);
  EXPECT_EQ("Chris", first);
  EXPECT_EQ("Robinson-Smy", last);
  EXPECT_TRUE(asterisk);
}

}  // namespace
}  // namespace nrx
