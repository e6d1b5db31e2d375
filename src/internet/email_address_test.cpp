#include "internet/email_address.h"

#include <gtest/gtest.h>

namespace nrx {
namespace {

TEST(IsBadEmailAddressTest, AcceptsOnlyPlainNameAtDomainDotTld) {
  const std::pair<const char*, bool> cases[] = {
      {"pat@league.com", false},
      {"a.b-c_d@mail.league.org", false},
      {"pat@league.com.", false},  // only the first dot counts
      {"pat@l.c", false},
      {"", true},
      {"   ", true},
      {" pat@league.com", true},
      {"pat@league.com ", true},
      {"p\xE4t@league.com", true},
      {"P\xC4T@league.com", true},  // a capital umlaut too
      {"pat@stra\xDF"
       "e.de",
       true},
      {"pat@[127.0.0.1]", true},
      {"pat(x)@league.com", true},
      {"mailto:pat@league.com", true},
      {"patleague.com", true},
      {"@league.com", true},
      {"pat@", true},
      {"pat@league@com.org", true},
      {"pat@.", true},
      {"pat@leaguecom", true},
      {"pat@.league.com", true},
      {"pat@league.", true},
  };
  for (const auto& [address, bad] : cases) EXPECT_EQ(IsBadEmailAddress(address), bad) << address;
}

}  // namespace
}  // namespace nrx
