#include "internet/update_signature.h"

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

namespace nrx {

namespace fs = std::filesystem;

namespace {

// An update larger than this is not read for checking (nor accepted).
constexpr std::uintmax_t kLargestUpdate = 512u * 1024u * 1024u;

bool ReadWhole(const fs::path& path, std::uintmax_t limit, std::vector<unsigned char>& bytes) {
  std::error_code ec;
  const std::uintmax_t size = fs::file_size(path, ec);
  if (ec || size > limit) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return bytes.size() == size;
}

std::vector<unsigned char> DecodeBase64(const std::string& text) {
  std::string clean;
  for (char ch : text)
    if (ch != ' ' && ch != '\t' && ch != '\r' && ch != '\n') clean += ch;
  if (clean.empty() || clean.size() % 4 != 0 || clean.size() > 4096) return {};
  std::vector<unsigned char> out(clean.size() / 4 * 3);
  const int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(clean.data()),
                                static_cast<int>(clean.size()));
  if (n < 0) return {};
  std::size_t size = static_cast<std::size_t>(n);
  // The block decoder counts the padding as bytes.
  if (clean.ends_with("=="))
    size -= 2;
  else if (clean.ends_with("="))
    size -= 1;
  out.resize(size);
  return out;
}

struct KeyDeleter {
  void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct ContextDeleter {
  void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
};

}  // namespace

std::string& UpdateSigningKey() {
  static std::string key;
  return key;
}

fs::path UpdateSignatureFile(const fs::path& updateFile) {
  fs::path sig = updateFile;
  sig += ".sig";
  return sig;
}

bool VerifyUpdateSignature(const fs::path& file, const fs::path& signatureFile,
                           const std::string& publicKeyBase64) {
  const std::vector<unsigned char> der = DecodeBase64(publicKeyBase64);
  if (der.empty()) return false;
  const unsigned char* p = der.data();
  const std::unique_ptr<EVP_PKEY, KeyDeleter> key(
      d2i_PUBKEY(nullptr, &p, static_cast<long>(der.size())));
  if (!key || EVP_PKEY_id(key.get()) != EVP_PKEY_ED25519) return false;

  std::vector<unsigned char> signature, data;
  if (!ReadWhole(signatureFile, 1024, signature) || !ReadWhole(file, kLargestUpdate, data))
    return false;
  const std::unique_ptr<EVP_MD_CTX, ContextDeleter> context(EVP_MD_CTX_new());
  if (!context || EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1)
    return false;
  return EVP_DigestVerify(context.get(), signature.data(), signature.size(), data.data(),
                          data.size()) == 1;
}

}  // namespace nrx
