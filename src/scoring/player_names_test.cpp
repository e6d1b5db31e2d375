// Names from the lanes split, laid out, scored against a league bowler and tied to one.
#include "scoring/player_names.h"

#include <gtest/gtest.h>

#include <optional>

#include "compute/league_work.h"
#include "compute/pair_work.h"
#include "league/files/bowler_file.h"
#include "league/rosters/name_index.h"
#include "support/league_fixture.h"

namespace nrx {
namespace {

struct TParseCase {
  const char* name;
  const char* title;
  const char* first;
  const char* middle;
  const char* nickname;
  const char* last;
  const char* suffix;
  const char* full;
};

TEST(PlayerNames, ParsedNamesAndTheirFullNames) {
  const TParseCase cases[] = {
      {"Smith, John Q", "", "John", "Q", "", "Smith", "", "John Q. Smith"},
      {"Dr. Mary Ann Jones Jr.", "Dr", "Mary", "", "Ann", "Jones", "Jr",
       "Dr. Mary \"Ann\" Jones Jr"},
      {"J. Smith", "J", "Smith", "", "", "", "", "J. Smith"},
      {"John Q Public Smith", "", "John", "Q", "Public", "Smith", "", "John \"Public\" Q. Smith"},
      {"  ann   LEE ", "", "ann", "", "", "LEE", "", "ann LEE"},
      {"Bob Smith III", "", "Bob", "", "Smith", "III", "", "Bob \"Smith\" III"},
      // Twelve one-letter words: the first eight are looked at, the rest dropped.
      {"A B C D E F G H I J K L", "A", "B", "G", "", "H", "", "A. B G. H"},
      {"", "", "", "", "", "", "", ""},
  };
  for (const TParseCase& c : cases) {
    SCOPED_TRACE(c.name);
    TPlayerRec rec;
    rec.Set(player::Nickname, "stale");
    ParsePersonName(c.name, rec);
    EXPECT_EQ(c.title, rec.Get(player::Title));
    EXPECT_EQ(c.first, rec.Get(player::FirstName));
    EXPECT_EQ(c.middle, rec.Get(player::MiddleInitial));
    EXPECT_EQ(c.nickname, rec.Get(player::Nickname));
    EXPECT_EQ(c.last, rec.Get(player::LastName));
    EXPECT_EQ(c.suffix, rec.Get(player::Suffix));
    EXPECT_EQ(c.full, rec.Get(player::FullName));
  }
}

TEST(PlayerNames, TakingAWordMarksInitialsTitlesAndSuffixes) {
  std::string text = " ,Dr.Mary  Jones";
  std::size_t length = 9;
  std::string word;
  char mark = '?';
  TakeNameWord(text, 30, length, word, mark);
  EXPECT_EQ("Dr", word);
  EXPECT_EQ('.', mark);
  EXPECT_EQ(2u, length);
  EXPECT_EQ("Mary  Jones", text);
  TakeNameWord(text, 3, length, word, mark);
  EXPECT_EQ("Mary", word);
  EXPECT_EQ(' ', mark);
  EXPECT_EQ(" Jo", text);  // cut to the length asked for
  text = "Q";
  TakeNameWord(text, 30, length, word, mark);
  EXPECT_EQ('.', mark);
  EXPECT_EQ("", text);
  text = " ., ";
  TakeNameWord(text, 30, length, word, mark);
  EXPECT_EQ("", word);
  EXPECT_EQ(' ', mark);
}

TEST(PlayerNames, FormatOptions) {
  TPlayerRec rec;
  rec.Set(player::FirstName, "Robert");
  rec.Set(player::Nickname, "Bob");
  rec.Set(player::MiddleInitial, "Q");
  rec.Set(player::LastName, "Smith");
  rec.Set(player::Suffix, "Jr");
  rec.Set(player::Title, "Dr");
  EXPECT_EQ("Bob Smith Jr", FormatPlayerName(rec, false, true, true, false, false));
  EXPECT_EQ("Smith Jr, Robert Q.", FormatPlayerName(rec, true, true, false, false, false));
  EXPECT_EQ("Dr. Smith Jr, Robert \"Bob\"", FormatPlayerName(rec, true, false, true, true, true));
  rec.Set(player::Nickname, "ROBERT");  // the same as the first name: not quoted
  EXPECT_EQ("Robert Smith Jr", FormatPlayerName(rec, false, false, false, true, false));
  rec.Set(player::LastName, "");
  rec.Set(player::Suffix, "");
  EXPECT_EQ("Robert", FormatPlayerName(rec, true, false, false, false, false));
}

TPlayerRec Candidate(const char* first, const char* last, const char* nickname = "",
                     const char* middle = "") {
  TPlayerRec rec;
  rec.Set(player::FirstName, first);
  rec.Set(player::LastName, last);
  rec.Set(player::Nickname, nickname);
  rec.Set(player::MiddleInitial, middle);
  return rec;
}

TEST(PlayerNames, MatchScores) {
  struct {
    const char* first;
    const char* last;
    TPlayerRec candidate;
    bool nicknames;
    int score;
  } const cases[] = {
      {"JOHN", "SMITH", Candidate(" John ", "Smith"), false, 110},
      {"BOB", "SMITH", Candidate("Bob", "Smith"), false, 110},
      {"BOB", "SMITH", Candidate("Robert", "Smith", "Bob"), false, 86},
      {"BOB", "SMITH", Candidate("Bob", "Smith"), true, 94},
      {"BOB", "SMITH", Candidate("Robert", "Smith", "Bob"), true, 102},
      // Same last name, first letter, initial and suffix only: refused.
      {"JOHN", "SMITH", Candidate("Jim", "Smith"), false, kNameMatchRefused},
      {"JOHN", "SMITH", Candidate("John", "Smith", "", "Q"), false, 106},
      {"", "", Candidate("", ""), false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.first) + " " + c.last + " " + c.candidate.Get(player::FirstName));
    EXPECT_EQ(c.score, NameMatchScore(c.first, c.last, "", "", "", c.candidate, c.nicknames));
  }
}

class FindBowler : public test::LeagueFixture {
 protected:
  // IDs 1..12; 7 and 12 share a name.
  void SetUp() override {
    LeagueFixture::SetUp();
    const test::TFixtureBowler bowlers[] = {
        {"John", "Smith", 1}, {"Mary", "Jones", 1}, {"Bud", "Adams", 2}, {"Ann", "Zeller", 2},
        {"Carl", "Young", 3}, {"Dora", "Baker", 3}, {"Bob", "Wells", 4}, {"Fay", "Quinn", 4},
        {"Gus", "Hall", 1},   {"Ida", "Lowe", 2},   {"Jan", "Moss", 3},  {"Bob", "Wells", 4},
    };
    for (const auto& b : bowlers) AddBowler(b);
    ASSERT_EQ(0, BuildAlphaList());
  }
  static TPlayerRec Imported(const char* name) {
    TPlayerRec rec;
    ParsePersonName(name, rec);
    return rec;
  }
};

TEST_F(FindBowler, VacanciesBlankNamesAndMisses) {
  std::vector<std::string> xref;
  EXPECT_EQ(-1, FindBowlerForPlayer(Imported("Vacant"), false, xref, true));
  EXPECT_EQ(-1, FindBowlerForPlayer(Imported("BLIND Smith"), false, xref, true));
  EXPECT_EQ(0, FindBowlerForPlayer(Imported(" "), false, xref, true));
  EXPECT_EQ(0, FindBowlerForPlayer(Imported("Jim Smith"), false, xref, true));
  EXPECT_TRUE(xref.empty());
  // A vacancy is answered without looking at the cross-reference.
  xref = {"VACANT\t5"};
  EXPECT_EQ(-1, FindBowlerForPlayer(Imported("VACANT"), false, xref, false));
}

// The same answers whether the league's names are read for every search or once.
TEST_F(FindBowler, EqualScoresGoToTheIdFirstAsText) {
  for (const bool cached : {false, true}) {
    std::optional<TNameSearchCache> once;
    if (cached) once.emplace();
    for (int pass = 0; pass < 2; ++pass) {
      std::vector<std::string> xref;
      EXPECT_EQ(1, FindBowlerForPlayer(Imported("SMITH, JOHN"), false, xref, false)) << cached;
      EXPECT_EQ(12, FindBowlerForPlayer(Imported("bob wells"), false, xref, false)) << cached;
      EXPECT_EQ(0, FindBowlerForPlayer(Imported("Jim Smith"), false, xref, false)) << cached;
      EXPECT_TRUE(xref.empty());
    }
  }
}

TEST_F(FindBowler, AMatchAddedToTheCrossReferenceIsAnsweredFromIt) {
  std::vector<std::string> xref{"Someone Else\t3\tBud Adams"};
  const TPlayerRec mary = Imported("MARY JONES");
  ASSERT_EQ(2, FindBowlerForPlayer(mary, false, xref, true));
  ASSERT_EQ(2u, xref.size());
  EXPECT_EQ("MARY JONES\t2\tMary Jones", xref[1]);
  // Renamed on file: only the cross-reference still knows her by that name.
  ASSERT_EQ(0, ReadSlotBowler(1, 0, 2));
  SlotBowler(1, 0).Set(bowler::FirstName, std::string("Marian"));
  ASSERT_EQ(0, WriteBowler(1, 0));
  EXPECT_EQ(2, FindBowlerForPlayer(mary, false, xref, true));
  EXPECT_EQ(2u, xref.size());
  std::vector<std::string> none;
  EXPECT_EQ(0, FindBowlerForPlayer(mary, false, none, false));
}

}  // namespace
}  // namespace nrx
