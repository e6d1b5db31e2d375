#include "scoring/player_names.h"

#include <algorithm>
#include <array>
#include <unordered_map>

#include "foundation/text_case.h"
#include "foundation/text_fields.h"
#include "foundation/text_numbers.h"
#include "league/rosters/bowler_search_list.h"
#include "league/rosters/listed_bowlers.h"
#include "scoring/scoring_bridge.h"

namespace nrx {

namespace {

constexpr std::size_t kMaxWords = 8;
constexpr std::size_t kWordLength = 20;

bool IsNameSeparator(char c) {
  return c == ' ' || c == ',' || c == '.';
}

bool IsOneOf(const std::string& upper, std::initializer_list<const char*> words) {
  return std::any_of(words.begin(), words.end(), [&](const char* w) { return upper == w; });
}

struct TNameWord {
  std::string Text;
  std::size_t Length = 0;
  char Mark = ' ';
};

std::string CleanPart(const TPlayerRec& rec, TextAt field) {
  std::string s = UpperCleanText(rec.Get(field));
  if (s.size() > kWordLength) s.resize(kWordLength);
  return s;
}

// A name's cleaned parts, as the match compares them.
struct TCleanName {
  std::string First, Last, Middle, Nickname, Suffix;
};

TCleanName CleanName(const TPlayerRec& rec) {
  return {CleanPart(rec, player::FirstName), CleanPart(rec, player::LastName),
          CleanPart(rec, player::MiddleInitial), CleanPart(rec, player::Nickname),
          CleanPart(rec, player::Suffix)};
}

int CleanNameScore(const TCleanName& n, const TCleanName& c, bool useNicknames) {
  if (n.First.empty() && n.Nickname.empty() && n.Last.empty()) return 0;
  int score = 0;
  if (n.Last == c.Last) score += 64;
  if (n.First == c.First) score += useNicknames ? 16 : 32;
  if (n.First == c.Nickname) score += useNicknames ? 32 : 16;
  // The first letters (none for an empty name).
  const char nFirst = n.First.empty() ? '\0' : n.First[0];
  if (nFirst == (c.First.empty() ? '\0' : c.First[0])) score += 8;
  if (n.Middle == c.Middle) score += 4;
  if (n.Suffix == c.Suffix) score += 2;
  return score;
}

// One listed bowler as the search sees it.
struct TListedName {
  std::int32_t Id = 0;
  TCleanName Name;
  std::string FullName;
};

struct TNameSearchTable {
  bool Filled = false;
  std::vector<TListedName> Bowlers;
  std::unordered_map<std::string, std::vector<std::size_t>> ByLastName;
};
TNameSearchTable* g_nameTable = nullptr;

// Calls `each` with every listed bowler (with the table, only those of the last name
// `last`: no other can score above kNameMatchRefused), its cleaned name and its full
// name.
template <class Each>
void ForEachListedName(const std::string& last, Each each) {
  if (g_nameTable != nullptr && g_nameTable->Filled) {
    const auto found = g_nameTable->ByLastName.find(last);
    if (found == g_nameTable->ByLastName.end()) return;
    for (const std::size_t i : found->second) each(g_nameTable->Bowlers[i]);
    return;
  }
  TPlayerRec work;
  int index = -1;
  for (std::int32_t id = FirstListedBowler(index); id > 0 && id < kTeamEntryBase;
       id = NextListedBowler(index)) {
    // Only the names are compared.
    if (!FillPlayerNamesFromBowlerId(static_cast<std::int16_t>(id), work)) continue;
    TListedName b{id, CleanName(work), work.Get(player::FullName)};
    each(b);
    if (g_nameTable == nullptr) continue;
    g_nameTable->ByLastName[b.Name.Last].push_back(g_nameTable->Bowlers.size());
    g_nameTable->Bowlers.push_back(std::move(b));
  }
  if (g_nameTable != nullptr) g_nameTable->Filled = true;
}

}  // namespace

TNameSearchCache::TNameSearchCache() {
  if (g_nameTable != nullptr) return;
  g_nameTable = new TNameSearchTable;
  owner_ = true;
}

TNameSearchCache::~TNameSearchCache() {
  if (!owner_) return;
  delete g_nameTable;
  g_nameTable = nullptr;
}

void TakeNameWord(std::string& text, std::size_t maxLength, std::size_t& length, std::string& word,
                  char& mark) {
  word.clear();
  mark = ' ';
  length = 0;
  if (text.empty()) return;
  std::size_t start = 0;
  while (start < text.size() && IsNameSeparator(text[start])) ++start;
  if (start == text.size()) {
    text.clear();
    return;
  }
  std::size_t end = start;
  while (end < text.size() && !IsNameSeparator(text[end])) ++end;
  word = text.substr(start, end - start);
  length = word.size();
  if (end < text.size()) {
    mark = text[end];
    text.erase(0, end + 1);
  } else {
    text.clear();
  }
  if (text.size() > maxLength) text.resize(maxLength);
  if (word.size() == 1 ||
      IsOneOf(UpperCaseText(word), {"II", "III", "JR", "SR", "MR", "ESQ", "MRS", "MS", "DR"}))
    mark = '.';
}

void ParsePersonName(std::string_view name, TPlayerRec& rec) {
  std::string text = NormalizeSpacing(name);
  for (TextAt f : {player::FirstName, player::LastName, player::Nickname, player::MiddleInitial,
                   player::Suffix, player::Title})
    rec.Set(f, "");
  rec.Set(player::FullName, text);
  // "Last, First" turns round at each comma.
  for (std::size_t comma = text.find(','); comma != std::string::npos; comma = text.find(',')) {
    text = NormalizeSpacing(text.substr(comma + 1) + " " + text.substr(0, comma));
    rec.Set(player::FullName, text);
  }

  std::vector<TNameWord> words;
  while (!text.empty() && words.size() < kMaxWords) {
    TNameWord w;
    TakeNameWord(text, text.size(), w.Length, w.Text, w.Mark);
    if (w.Text.empty()) break;
    if (w.Text.size() > kWordLength) w.Text.resize(kWordLength);
    words.push_back(std::move(w));
  }
  if (!words.empty() && words.front().Mark == '.') {
    rec.Set(player::Title, words.front().Text);
    words.erase(words.begin());
  }
  while (!words.empty()) {
    const std::size_t n = words.size();
    if (n == 1) {
      rec.Set(player::FirstName, words[0].Text);
      break;
    }
    if (n == 2) {
      rec.Set(player::FirstName, words[0].Text);
      rec.Set(player::LastName, words[1].Text);
      break;
    }
    const TNameWord& lastWord = words.back();
    if (lastWord.Mark == '.' &&
        IsOneOf(UpperCaseText(lastWord.Text), {"I", "II", "JR", "SR", "ESQ"})) {
      rec.Set(player::Suffix, lastWord.Text);
      words.pop_back();
      continue;
    }
    if (words[1].Length == 1) {
      rec.Set(player::MiddleInitial, words[1].Text);
      words.erase(words.begin() + 1);
      continue;
    }
    rec.Set(player::FirstName, words[0].Text);
    rec.Set(player::Nickname, words[1].Text);
    rec.Set(player::LastName, words[2].Text);
    break;
  }
  rec.Set(player::FullName, FormatPlayerName(rec, false, true, false, true, true));
}

std::string FormatPlayerName(const TPlayerRec& rec, bool lastFirst, bool withMiddleInitial,
                             bool nicknameInstead, bool quotedNickname, bool withTitle) {
  const std::string nickname = rec.Get(player::Nickname);
  const std::string first = rec.Get(player::FirstName);
  const std::string middle = rec.Get(player::MiddleInitial);
  std::string text;
  if (IsNonBlank(nickname) && nicknameInstead && !quotedNickname) {
    text = nickname;
  } else {
    text = first;
    if (quotedNickname && IsNonBlank(nickname) && UpperCaseText(nickname) != UpperCaseText(first))
      text += " \"" + nickname + "\"";
    if (withMiddleInitial && IsNonBlank(middle)) text += " " + middle + ".";
  }
  const std::string lastPart =
      TrimBlanks(rec.Get(player::LastName) + " " + rec.Get(player::Suffix));
  // A name without a last name gets no dangling blank or comma.
  std::string result = lastPart.empty() ? text
                       : lastFirst      ? lastPart + ", " + text
                                        : text + " " + lastPart;
  const std::string title = rec.Get(player::Title);
  if (withTitle && IsNonBlank(title)) result = title + ". " + result;
  return result;
}

int NameMatchScore(const std::string& first, const std::string& last,
                   const std::string& middleInitial, const std::string& nickname,
                   const std::string& suffix, const TPlayerRec& candidate, bool useNicknames) {
  return CleanNameScore({first, last, middleInitial, nickname, suffix}, CleanName(candidate),
                        useNicknames);
}

int FindBowlerForPlayer(const TPlayerRec& rec, bool useNicknames,
                        std::vector<std::string>& crossReference, bool addToCrossReference) {
  const std::string first = CleanPart(rec, player::FirstName);
  const std::string last = CleanPart(rec, player::LastName);
  const std::string middle = CleanPart(rec, player::MiddleInitial);
  const std::string nickname = CleanPart(rec, player::Nickname);
  const std::string suffix = CleanPart(rec, player::Suffix);
  if (first.empty() && last.empty() && middle.empty() && nickname.empty() && suffix.empty())
    return 0;
  if (first == "VACANT" || first == "BLIND") return -1;

  const std::string fullName = rec.Get(player::FullName);
  // An entry's name is all before its first TAB: a name holding one matches none.
  const bool plainName = fullName.find('\t') == std::string::npos;
  for (const std::string& entry : crossReference) {
    const std::size_t tab = fullName.size();
    if (!plainName || entry.size() <= tab || entry[tab] != '\t' ||
        entry.compare(0, tab, fullName) != 0)
      continue;
    const std::size_t end = entry.find('\t', tab + 1);
    return StrToShortInt(entry.substr(tab + 1, end == std::string::npos ? end : end - tab - 1));
  }

  std::vector<std::string> candidates;
  const TCleanName name{first, last, middle, nickname, suffix};
  // Without the same last name a candidate scores at most 62: refused.
  static_assert(32 + 16 + 8 + 4 + 2 <= kNameMatchRefused);
  ForEachListedName(last, [&](const TListedName& b) {
    if (b.Name.Last != last) return;
    const int score = CleanNameScore(name, b.Name, useNicknames);
    if (score <= kNameMatchRefused) return;
    candidates.push_back(IntTo4Digits(9999 - score) + "\t" + fullName + "\t" +
                         std::to_string(b.Id) + "\t" + b.FullName);
  });
  if (candidates.empty()) return 0;
  // Higher scores first; equal scores by the rest of the line, the ID compared as text.
  const std::string best = *std::min_element(
      candidates.begin(), candidates.end(),
      [](const std::string& a, const std::string& b) { return AlphaLineBefore(a, b); });
  const std::string line = best.substr(best.find('\t') + 1);
  if (addToCrossReference) crossReference.push_back(line);
  const std::size_t idStart = line.find('\t') + 1;
  return StrToShortInt(line.substr(idStart, line.find('\t', idStart) - idStart));
}

}  // namespace nrx
