#include "internet/names_file.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/dates.h"
#include "foundation/program_globals.h"
#include "internet/data_export.h"
#include "internet/zip_test_tools.h"
#include "league/files/bowler_file.h"
#include "league/lifecycle/open_league.h"
#include "league/records/bowler_record.h"
#include "league/records/rules_record.h"
#include "league/rosters/team_sides.h"
#include "support/league_fixture.h"

namespace nrx {
namespace {

constexpr const char* kHeader =
    "\"BlrID\",\"MasterID\",\"LastName\",\"FirstName\",\"NickName\",\"Initial\",\"Lineage\","
    "\"Address\",\"City\",\"State\",\"Zip\",\"Sex\",\"Birthday\",\"Email\",\"Phone1\","
    "\"Phone2\",\"SSN\",\"BookAve\",\"Pins\",\"Games\",\"Average\",\"SG\",\"HG\",\"SS\",\"HS\"";

class NamesFileTest : public test::LeagueFixture {
 protected:
  // A bowler with an address; the phone as typed (digits only) or blank.
  static std::int16_t Add(const std::string& first, const std::string& last, char status,
                          const std::string& phone) {
    TBowlerRec& b = SlotBowler(1, 0);
    ClearBowler(b);
    b.Set(bowler::FirstName, first);
    b.Set(bowler::LastName, last);
    b.Set(bowler::Status, status);
    b.Set(bowler::SexClass, std::uint8_t{2});
    b.Set(bowler::Street, "1 \"Main\" St");
    b.Set(bowler::City, "Troy");
    b.Set(bowler::State, "NY");
    b.Set(bowler::Zip, "12180");
    b.Set(bowler::Phone, phone);
    b.Set(bowler::Birthday, DateToDayNumber(1970, 3, 9));
    b.Set(bowler::BookAverage, std::int16_t{151});
    EXPECT_EQ(0, WriteSlotBowler(1, 0));
    return b.Get(bowler::ID);
  }
};

TEST_F(NamesFileTest, HeaderPlaceholdersOfficersPhonesAndQuotes) {
  Add("Ann", "O\"Neil", ' ', "5185551234");  // 1
  Add("VACANT", "", ' ', "");                // 2
  Add("Sue", "", ' ', "");                   // 3: the league's secretary, then deleted
  Add("Gone", "Away", 'X', "");              // 4
  Add("Cal", "Again", ' ', "");              // 5: deleted
  // Deleted afterwards, since a new bowler takes over a deleted bowler's ID.
  for (std::int16_t id : {std::int16_t{3}, std::int16_t{5}}) {
    ASSERT_EQ(0, ReadSlotBowler(1, 0, id));
    SlotBowler(1, 0).Set(bowler::FirstName, id == 3 ? "DELETED" : "Deleted");
    ASSERT_EQ(0, WriteSlotBowler(1, 0));
  }
  OpenLeague().Rules.Set(rules::SecretaryID, std::int16_t{3});

  const auto path = folder.Path() / "Names__MONDAY.txt";
  ASSERT_EQ(WriteBowlerNamesFile(path), 0);
  EXPECT_EQ(Program().LastOutputFile, path);
  EXPECT_EQ(
      test::ReadWholeFile(path),
      std::string(kHeader) +
          "\r\n"
          "1,0,\"O\"\"Neil\",\"Ann\",\"\",\"\",\"\",\"1 \"\"Main\"\" St\",\"Troy\",\"NY\","
          "\"12180\",\"W\",\"19700309\",\"\",\"(518)555-1234\",\"\",\"\",151,0,0,0,0,0,0,0\r\n"
          "3,0,\"\",\"DELETED\",\"\",\"\",\"\",\"1 \"\"Main\"\" St\",\"Troy\",\"NY\","
          "\"12180\",\"W\",\"19700309\",\"\",\"\",\"\",\"\",151,0,0,0,0,0,0,0\r\n"
          "\r\n");
}

TEST_F(NamesFileTest, UnwritablePlaceNamesNoFile) {
  Program().LastOutputFile = "/earlier.txt";
  EXPECT_EQ(WriteBowlerNamesFile(folder.Path() / "missing" / "n.txt"), -1);
  EXPECT_TRUE(Program().LastOutputFile.empty());
}

TEST_F(NamesFileTest, TheCommandAsksWhereAndAnnouncesTheFile) {
  Add("Ann", "Lee", ' ', "");
  Program().CurrentFolder = folder.Path();
  test::ScriptedFileDialogs dialogs;
  dialogs.Cancel();
  EXPECT_EQ(ExportBowlerNames(), -1);
  ExpectNoMessages();
  const TFileDialogRequest& asked = dialogs.requests.at(0);
  EXPECT_EQ(asked.Title, "Select Destination Directory");
  EXPECT_EQ(asked.Filter, "Names file|*.txt");
  EXPECT_EQ(asked.FileName, "Names__" + OpenLeague().Files.Stem.filename().string() + ".txt");
  EXPECT_EQ(asked.Folder, folder.Path());

  const auto path = folder.Path() / "names";  // the extension is added
  dialogs.Choose(path);
  ASSERT_EQ(ExportBowlerNames(), 0);
  ExpectMessages({"Name/Address data file named:\r\n" + path.string() +
                  ".txt\r\nhas been successfully generated."});
  EXPECT_EQ(test::ReadWholeFile(path.string() + ".txt").rfind(kHeader, 0), 0u);
}

}  // namespace
}  // namespace nrx
