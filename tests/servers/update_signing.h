// A signing key of a test's own for program updates, made with the openssl tool: its
// public half as the installed settings hold it, and signatures of given bytes.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "foundation/gcc12_false_warnings.h"

namespace nrx::test {

class TUpdateSigner {
 public:
  // Makes the key in `folder`.
  explicit TUpdateSigner(std::filesystem::path folder) : folder_(std::move(folder)) {
    const std::string d = Quoted(folder_);
    EXPECT_EQ(std::system(("openssl genpkey -algorithm ed25519 -out " + d +
                           "/key.pem 2>/dev/null"
                           " && openssl pkey -in " +
                           d +
                           "/key.pem -pubout -outform DER "
                           "2>/dev/null | base64 -w0 > " +
                           d + "/pub.b64")
                              .c_str()),
              0);
  }
  // Base64 of the public key's DER form.
  std::string PublicKey() const { return Read(folder_ / "pub.b64"); }
  std::string Sign(const std::string& bytes) const {
    std::ofstream(folder_ / "signed.bin", std::ios::binary) << bytes;
    const std::string d = Quoted(folder_);
    EXPECT_EQ(std::system(("openssl pkeyutl -sign -rawin -inkey " + d + "/key.pem -in " + d +
                           "/signed.bin -out " + d + "/signed.sig")
                              .c_str()),
              0);
    return Read(folder_ / "signed.sig");
  }

 private:
  // GCC 12 bug 105651: a literal joined to a string, misread as an unsound copy.
  NRX_GCC12_STRING_COPY_BEGIN;
  static std::string Quoted(const std::filesystem::path& p) { return "'" + p.string() + "'"; }
  NRX_GCC12_STRING_COPY_END;
  static std::string Read(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  std::filesystem::path folder_;
};

}  // namespace nrx::test
