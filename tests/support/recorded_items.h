// The recorded items of the report in the print engine, one per line, as the goldens
// keep them. Header-only.
#pragma once

#include <string>
#include <vector>

#include "print/engine/print_engine.h"
#include "print/engine/recorded_format.h"

namespace nrx::test {

inline std::string RecordedItems() {
  std::string text;
  for (const std::string& item : PrintEngine().Recording.Items) text += item + "\n";
  return text;
}

// How many recorded items hold `text` anywhere in their line.
inline int RecordedItemsWith(const std::string& text) {
  int n = 0;
  for (const std::string& line : PrintEngine().Recording.Items)
    if (line.find(text) != std::string::npos) ++n;
  return n;
}

// The recorded items decoded in order, each reading the fields it leaves empty from the
// item before, as the recording's reader carries them.
inline std::vector<TRecItem> DecodedItems() {
  std::vector<TRecItem> items;
  TRecordFields reader;
  for (const std::string& line : PrintEngine().Recording.Items) {
    TRecItem item;
    DecodeRecItem(line, reader, item);
    items.push_back(item);
  }
  return items;
}

// The recorded items as their 16 fields (14 the text), each field an item leaves empty
// because it repeats the item before filled in, as a page plays them back.
inline std::vector<std::vector<std::string>> RecordedFields() {
  std::vector<std::vector<std::string>> items;
  std::vector<std::string> last(16);
  for (const std::string& line : PrintEngine().Recording.Items) {
    std::vector<std::string> fields;
    std::size_t from = 0;
    for (auto tab = line.find('\t'); tab != std::string::npos; tab = line.find('\t', from)) {
      fields.push_back(line.substr(from, tab - from));
      from = tab + 1;
    }
    fields.resize(16);
    for (std::size_t f = 0; f < 16; ++f)
      if (fields[f].empty() && f != 14) fields[f] = last[f];
    if (fields[14] == " ")
      last.assign(16, "");  // a page starts over
    else
      last = fields;
    items.push_back(fields);
  }
  return items;
}

}  // namespace nrx::test
