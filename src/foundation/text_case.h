// Letter case of Windows-1252 texts: the accented letters change case with the
// ASCII ones, as they do in the names users type.
#pragma once

#include <string>
#include <string_view>

namespace nrx {

char UpperCaseChar(char c);
char LowerCaseChar(char c);
std::string UpperCaseText(std::string_view text);
std::string LowerCaseText(std::string_view text);
// UpperCaseText(text) == upper, without making the upper-cased copy.
bool UpperCaseEquals(std::string_view text, std::string_view upper);

}  // namespace nrx
