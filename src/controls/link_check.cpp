#include "controls/link_check.h"

#include <algorithm>
#include <cctype>

namespace nrx {
namespace {

bool SameNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

bool IsOpenableLink(std::string_view link) {
  // A blank or a control character could end the address early or be read as something
  // else by the program that receives it.
  if (std::any_of(link.begin(), link.end(),
                  [](char c) { return static_cast<unsigned char>(c) <= 0x20 || c == 0x7F; }))
    return false;
  const std::size_t colon = link.find(':');
  if (colon == std::string_view::npos) return false;
  const std::string_view scheme = link.substr(0, colon);
  const std::string_view rest = link.substr(colon + 1);
  if (SameNoCase(scheme, "mailto")) return !rest.empty();
  if (SameNoCase(scheme, "http") || SameNoCase(scheme, "https"))
    // A web address names its host: "http:///x" or "http:x" reach no site.
    return rest.size() > 2 && rest.substr(0, 2) == "//" && rest[2] != '/';
  return false;
}

std::string LinkRefusedMessage(std::string_view link) {
  return "This link is not opened: " + std::string(link) +
         "\r\nOnly web addresses (http, https) and e-mail addresses (mailto) are opened from "
         "here.";
}

}  // namespace nrx
