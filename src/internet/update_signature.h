// Checking a downloaded program update before the user may run it: the update must
// carry a signature made with the maker's signing key, whose public half the installed
// settings hold ("Update Signing Key", an Ed25519 public key as base64 of its DER form).
// A missing key, a missing or wrong signature or an unreadable file all mean "not
// verified": such a download is never offered to run.
#pragma once

#include <filesystem>
#include <string>

namespace nrx {

// The public key of the installed settings; empty: no update can be verified.
std::string& UpdateSigningKey();

// The detached signature's file beside the update: the update's name + ".sig".
std::filesystem::path UpdateSignatureFile(const std::filesystem::path& updateFile);

// True when `signatureFile` holds a valid signature of the whole of `file` under
// `publicKeyBase64`.
bool VerifyUpdateSignature(const std::filesystem::path& file,
                           const std::filesystem::path& signatureFile,
                           const std::string& publicKeyBase64);

}  // namespace nrx
