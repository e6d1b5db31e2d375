// The names of the scoring interface: a free-form name from the lanes split into the
// parts of a player record, a record's name laid out for a scoring system, how well two
// names agree, and the league bowler behind a name that came back from the lanes.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "scoring/player_record.h"

namespace nrx {

// Takes the first word (blank, comma and full stop separate words) off `text`, which
// keeps what follows its separator cut to `maxLength`. `mark` is the separator, a blank
// at the end, and a full stop for a one-letter word and for the title and suffix words.
void TakeNameWord(std::string& text, std::size_t maxLength, std::size_t& length, std::string& word,
                  char& mark);

// Fills the name parts, the title and the full name of `rec` from a free-form name;
// "Last, First" comes out first name first. At most eight words are looked at.
void ParsePersonName(std::string_view name, TPlayerRec& rec);

std::string FormatPlayerName(const TPlayerRec& rec, bool lastFirst, bool withMiddleInitial,
                             bool nicknameInstead, bool quotedNickname, bool withTitle);

// The agreement of the cleaned name parts of an imported player with `candidate`, built
// from bits: last name 64, first name 32 (16 with nicknames), first name as nickname 16
// (32 with nicknames), first letter 8, middle initial 4, suffix 2. 0 for no name.
int NameMatchScore(const std::string& first, const std::string& last,
                   const std::string& middleInitial, const std::string& nickname,
                   const std::string& suffix, const TPlayerRec& candidate, bool useNicknames);
// Candidates scoring at most this are not the same person.
inline constexpr int kNameMatchRefused = 78;

// The open league's bowler behind the imported player `rec`: its ID, 0 when none
// matches, -1 for a VACANT or BLIND entry. `crossReference` holds lines of full name,
// TAB, bowler ID (and more fields); a match found by searching is appended to it when
// `addToCrossReference`.
int FindBowlerForPlayer(const TPlayerRec& rec, bool useNicknames,
                        std::vector<std::string>& crossReference, bool addToCrossReference);

// While one lives, FindBowlerForPlayer takes the league's listed bowlers and their
// cleaned names as its first search read them, instead of reading every bowler again for
// every name: for a file read whole, during which no bowler changes.
class TNameSearchCache {
 public:
  TNameSearchCache();
  ~TNameSearchCache();
  TNameSearchCache(const TNameSearchCache&) = delete;
  TNameSearchCache& operator=(const TNameSearchCache&) = delete;

 private:
  bool owner_ = false;  // the outermost one keeps the table
};

}  // namespace nrx
