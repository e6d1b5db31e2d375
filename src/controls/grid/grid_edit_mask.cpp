#include "controls/grid/grid_edit_mask.h"

#include <string_view>

namespace nrx {

std::string TranslateEditMask(const std::string& mask) {
  if (mask.empty()) return {};
  // The picture runs to the first unescaped ';'; the blank character is in the third field.
  std::string picture;
  std::size_t i = 0;
  for (; i < mask.size(); ++i) {
    if (mask[i] == '\\' && i + 1 < mask.size()) {
      picture += mask.substr(i, 2);
      ++i;
    } else if (mask[i] == ';') {
      break;
    } else {
      picture += mask[i];
    }
  }
  char blank = '_';
  if (i < mask.size()) {
    const auto second = mask.find(';', i + 1);
    if (second != std::string::npos && second + 1 < mask.size()) blank = mask[second + 1];
  }
  // Characters the line edit reads as codes but the mask takes as they stand.
  constexpr std::string_view kLineEditCodes = "AaNnXx90Dd#HhBb><!{}[]";
  std::string out;
  for (std::size_t k = 0; k < picture.size(); ++k) {
    const char c = picture[k];
    if (c == '\\' && k + 1 < picture.size()) {
      out += '\\';
      out += picture[++k];
      continue;
    }
    switch (c) {
      case '!':  // keeps leading blanks: nothing to say to the line edit
        break;
      case '<':
        if (k + 1 < picture.size() && picture[k + 1] == '>') {
          out += '!';
          ++k;
        } else {
          out += '<';
        }
        break;
      case '>':
        out += '>';
        break;
      case 'L':
        out += 'A';
        break;
      case 'l':
        out += 'a';
        break;
      case 'A':
        out += 'N';
        break;
      case 'a':
        out += 'n';
        break;
      case 'C':
        out += 'X';
        break;
      case 'c':
        out += 'x';
        break;
      case '0':
        out += '9';
        break;
      case '9':
        out += '0';
        break;
      case '#':
        out += '#';
        break;
      default:
        if (kLineEditCodes.find(c) != std::string_view::npos || c == ';') out += '\\';
        out += c;
    }
  }
  out += ';';
  out += blank;
  return out;
}

}  // namespace nrx
