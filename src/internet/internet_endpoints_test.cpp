#include "internet/internet_endpoints.h"

#include <gtest/gtest.h>

#include "foundation/ini_file.h"
#include "internet/transfer_engine.h"
#include "internet/update_signature.h"
#include "support/temp_folder.h"

namespace nrx {
namespace {

TEST(InstalledInternetSettings, TheAuthoritiesFileAndTheSigningKeyComeFromTheInstalledSettings) {
  test::TempFolder dir;
  struct Case {
    const char* value;
    std::filesystem::path expected;
  };
  const Case cases[] = {{"certs/ca.pem", dir.Path() / "certs/ca.pem"},
                        {"/etc/ssl/own.pem", "/etc/ssl/own.pem"},
                        {"", ""}};
  for (const Case& c : cases) {
    const std::filesystem::path path =
        dir.Write("defaults.ini", std::string("[Internet]\nTrusted Authorities File=") + c.value +
                                      "\nUpdate Signing Key=KEY\nMain Web URL=https://m.test\n");
    ReadInternetEndpoints(TIniFile(path));
    EXPECT_EQ(TransferAuthorityFile(), c.expected) << c.value;
    EXPECT_EQ(UpdateSigningKey(), "KEY");
    EXPECT_EQ(InternetEndpoints().MainWebUrl, "https://m.test");
  }
  TransferAuthorityFile().clear();
  UpdateSigningKey().clear();
}

}  // namespace
}  // namespace nrx
