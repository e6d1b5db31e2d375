// The previous version's records against the offsets of its documented layouts.
#include "league/convert/old_records.h"

#include <gtest/gtest.h>

#include <cstddef>

#include "league/records/old_rules_record.h"

namespace nrx {
namespace {

struct TOffset {
  const char* field;
  std::size_t at, want;
};

TEST(OldRecords, FieldsSitAtTheirDocumentedOffsets) {
  const TOffset cases[] = {
      {"rules version text", old_rules::VersionText.off, 10},
      {"team name", old_team::Name.off, 4},
      {"team division", old_team::Division.off, 35},
      {"team roster 1", old_team::RosterID[0].off, 218},
      {"team roster 12", old_team::RosterID[11].off, 240},
      {"team letter 1", old_team::RosterLetter[0].off, 1496},
      {"team letter 12", old_team::RosterLetter[11].off, 1518},
      {"team flags", old_team::RosterFlags.off, 1586},
      {"team loans", old_team::LoanedOut[0].off, 1598},
      {"team number", old_team::TeamNumber.off, 2029},
      {"team captain", old_team::CaptainID.off, 2031},
      {"team short name", old_team::ShortName.off, 2033},
      {"bowler hand", old_bowler::Hand.off, 4},
      {"bowler entering average", old_bowler::EnteringAverage.off, 5},
      {"bowler team", old_bowler::TeamNumber.off, 8},
      {"bowler status", old_bowler::Status.off, 11},
      {"bowler class", old_bowler::SexClass.off, 13},
      {"bowler return place", old_bowler::ReturnPlace.off, 18},
      {"bowler first name", old_bowler::FirstName.off, 23},
      {"bowler last name", old_bowler::LastName.off, 41},
      {"bowler ZIP", old_bowler::Zip.off, 120},
      {"bowler birthday", old_bowler::Birthday.off, 131},
      {"bowler work phone", old_bowler::WorkPhone.off, 148},
      {"bowler ID number", old_bowler::IdNumber.off, 251},
      {"bowler book average", old_bowler::BookAverage.off, 265},
      {"bowler national ID 2", old_bowler::NationalID2.off, 685},
      {"bowler link", old_bowler::FyrBowlerNumber.off, 693},
      {"bowler company", old_bowler::Company.off, 791},
      {"bowler grade", old_bowler::SchoolGrade.off, 1127},
      {"bowler nickname", old_bowler::Nickname.off, 1136},
      {"bowler e-mail", old_bowler::Email.off, 1798},
      {"bowler values", old_bowler::Values1840.off, 1840},
      {"bowler byte", old_bowler::Byte1892.off, 1892},
      {"pre-bowl target week", old_prebowl::TargetWeek.off, 3},
      {"pre-bowl count", old_prebowl::Count.off, 20},
      {"archive records", old_archive::RecordCount.off, 16},
      {"archive game 6", old_archive::Games[5].off, 13},
      {"archive status", old_archive::Status.off, 23},
      {"archive division", old_archive::Division.off, 51},
      {"archive roster 12", old_archive::RosterID[11].off, 54},
      {"archive team name", old_archive::TeamName.off, 67},
  };
  for (const TOffset& c : cases) EXPECT_EQ(c.want, c.at) << c.field;
}

}  // namespace
}  // namespace nrx
