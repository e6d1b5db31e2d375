#include "foundation/text_case.h"

#include <cstddef>
#include <cstdint>

namespace nrx {
namespace {

// The four letter pairs outside the two Latin-1 blocks (S, OE and Z with caron, Y with
// diaeresis): upper, lower.
constexpr std::uint8_t kOtherPairs[][2] = {{0x8A, 0x9A}, {0x8C, 0x9C}, {0x8E, 0x9E}, {0x9F, 0xFF}};

}  // namespace

char UpperCaseChar(char c) {
  const auto b = static_cast<std::uint8_t>(c);
  if (b >= 'a' && b <= 'z') return char(b - 0x20);
  if (b >= 0xE0 && b <= 0xFE && b != 0xF7) return char(b - 0x20);
  for (const auto& pair : kOtherPairs)
    if (b == pair[1]) return char(pair[0]);
  return c;
}

char LowerCaseChar(char c) {
  const auto b = static_cast<std::uint8_t>(c);
  if (b >= 'A' && b <= 'Z') return char(b + 0x20);
  if (b >= 0xC0 && b <= 0xDE && b != 0xD7) return char(b + 0x20);
  for (const auto& pair : kOtherPairs)
    if (b == pair[0]) return char(pair[1]);
  return c;
}

std::string UpperCaseText(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = UpperCaseChar(c);
  return out;
}

bool UpperCaseEquals(std::string_view text, std::string_view upper) {
  if (text.size() != upper.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (UpperCaseChar(text[i]) != upper[i]) return false;
  return true;
}

std::string LowerCaseText(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = LowerCaseChar(c);
  return out;
}

}  // namespace nrx
