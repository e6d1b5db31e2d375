// The item list of the report styles screen ("nrx2k4.sx0"): one line per style item,
// "ccc:g" + name, where ccc is the item code, g its group letter ("a" bowler items,
// "b" team items, "d" both, "x" money items) and the name runs to an optional ";".
// A line whose code is not positive is a heading inside the list.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace nrx {

struct TStyleListLine {
  std::string Text;  // the line as stored
  int Code = 0;
  char Group = ' ';
  std::string Name;
};

TStyleListLine ParseStyleListLine(const std::string& line);
// The lines of the list file; false when it cannot be read.
bool ReadStyleItemList(const std::filesystem::path& file, std::vector<TStyleListLine>& lines);
// The list the program supplies, made from the style item table.
std::vector<std::string> FactoryStyleItemList();
std::filesystem::path StyleItemListPath();

// Which lines a group of styles (1 to 4) offers.
bool ItemOfferedInGroup(char letter, int group);
// Whether an item of the letter is foreign to the group (drawn bold italic).
bool ItemForeignToGroup(char letter, int group);

}  // namespace nrx
