#include "controls/link_check.h"

#include <gtest/gtest.h>

#include <string>

namespace nrx {
namespace {

TEST(LinkCheckTest, OnlyWebAndMailAddressesPass) {
  const struct {
    std::string link;
    bool opens;
  } cases[] = {
      {"http://www.example.org", true},
      {"https://example.org/league/standings.htm?week=3#top", true},
      {"HTTPS://EXAMPLE.ORG", true},
      {"mailto:secretary@example.org", true},
      {"MailTo:secretary@example.org?subject=Scores", true},
      {"", false},
      {"www.example.org", false},
      {"file:///etc/passwd", false},
      {"FILE://server/share/setup.exe", false},
      {"C:\\Program Files\\app.exe", false},
      {"c:/windows/notepad.exe", false},
      {"/usr/bin/xterm", false},
      {"notepad", false},
      {"javascript:alert(1)", false},
      {"ftp://example.org/file", false},
      {"smb://server/share", false},
      {"https:", false},
      {"https://", false},
      {"https:///etc/passwd", false},
      {"http:example.org", false},
      {"mailto:", false},
      {"https://example.org/a b", false},
      {" https://example.org", false},
      {"https://example.org\n/bin/sh", false},
      {std::string("https://example.org\0x", 21), false},
  };
  for (const auto& c : cases) EXPECT_EQ(c.opens, IsOpenableLink(c.link)) << c.link;
}

TEST(LinkCheckTest, TheRefusalNamesTheLink) {
  EXPECT_EQ(
      "This link is not opened: file:///x\r\nOnly web addresses (http, https) and e-mail "
      "addresses (mailto) are opened from here.",
      LinkRefusedMessage("file:///x"));
}

}  // namespace
}  // namespace nrx
