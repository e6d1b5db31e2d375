#include "print/styles/style_item_list.h"

#include <cstdlib>
#include <fstream>
#include <string_view>

#include "foundation/program_globals.h"
#include "print/styles/report_style.h"

namespace nrx {

TStyleListLine ParseStyleListLine(const std::string& line) {
  TStyleListLine l;
  l.Text = line;
  l.Code = std::atoi(line.c_str());
  if (line.size() >= 5) l.Group = line[4];
  if (line.size() >= 6) {
    const std::string rest = line.substr(5);
    l.Name = rest.substr(0, rest.find(';'));
  }
  return l;
}

bool ReadStyleItemList(const std::filesystem::path& file, std::vector<TStyleListLine>& lines) {
  lines.clear();
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  std::string line;
  // A hostile file cannot make the list endless.
  constexpr std::size_t kMaxLines = 1000;
  while (lines.size() < kMaxLines && std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() > 200) line.resize(200);
    if (!line.empty()) lines.push_back(ParseStyleListLine(line));
  }
  return true;
}

namespace {

char LetterOf(const TStyleItem& item) {
  if (item.FieldCount == 0) return 'd';
  switch (FieldCodeGroup(item.Fields[0].Code)) {
    case TFieldGroup::Team:
      return 'b';
    case TFieldGroup::Fee:
      return 'x';
    case TFieldGroup::Bowler:
      return item.Fields[0].Code == 77 || item.Fields[0].Code == 92 || item.Fields[0].Code == 51 ||
                     (item.Fields[0].Code >= 59 && item.Fields[0].Code <= 64) ||
                     item.Fields[0].Code == 203
                 ? 'd'
                 : 'a';
    case TFieldGroup::None:
      return 'd';
  }
  return 'd';
}

std::string Code3(int code) {
  std::string s = std::to_string(code);
  while (s.size() < 3) s.insert(0, 1, '0');
  return s;
}

}  // namespace

std::vector<std::string> FactoryStyleItemList() {
  std::vector<std::string> lines = {"000:dReport style items"};
  for (int code = 1; code <= 191; ++code) {
    if (!StyleItemDefined(code)) continue;
    const TStyleItem& item = StyleItem(code);
    std::string name = item.Name;
    if (name.empty()) {
      name = item.Top;
      if (!name.empty() && item.Bottom[0] != '\0') name += " ";
      name += item.Bottom;
    }
    if (name.empty()) name = "Item " + std::to_string(code);
    lines.push_back(Code3(code) + ":" + LetterOf(item) + name);
  }
  return lines;
}

std::filesystem::path StyleItemListPath() {
  return Program().ProgramFolder / "nrx2k4.sx0";
}

bool ItemOfferedInGroup(char letter, int group) {
  switch (group) {
    case 1:
      return letter == 'a' || letter == 'd';
    case 2:
      return letter == 'b' || letter == 'd';
    case 3:
      return letter != 'b' && letter != ' ' && letter != '*';
    default:
      return letter != '*';
  }
}

bool ItemForeignToGroup(char letter, int group) {
  switch (group) {
    case 1:
      return letter != 'a' && letter != 'd';
    case 2:
      return letter != 'b' && letter != 'd';
    case 3:
      return letter == 'b' || letter == ' ' || letter == 'x';
    default:
      return letter == 'x' || letter == '*';
  }
}

}  // namespace nrx
