#include "internet/host_lookup.h"

#include <gtest/gtest.h>

namespace nrx {
namespace {

TEST(HostLookup, GivesTheNumericAddressOrWinsockDown) {
  struct Case {
    const char* host;
    const char* address;
  };
  const Case cases[] = {{"localhost", "127.0.0.1"},
                        {"127.0.0.1", "127.0.0.1"},
                        {"::1", "::1"},
                        {"", "WINSOCKDOWN"},
                        {"no-such-host.invalid", "WINSOCKDOWN"}};
  for (const Case& c : cases) EXPECT_EQ(ResolveHostAddress(c.host), c.address) << c.host;
}

TEST(HostLookup, HostOfAnAddress) {
  struct Case {
    const char* url;
    const char* host;
  };
  const Case cases[] = {{"https://www.orv.example", "www.orv.example"},
                        {"http://127.0.0.1:8080/x?y", "127.0.0.1"},
                        {"https://user@host.test:1/", "host.test"},
                        {"http://[::1]:80/", "::1"},
                        {"plain.host", "plain.host"}};
  for (const Case& c : cases) EXPECT_EQ(HostOfUrl(c.url), c.host) << c.url;
}

}  // namespace
}  // namespace nrx
