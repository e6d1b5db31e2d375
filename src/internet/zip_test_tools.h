// For the archive tests: the outside unpackers (unzip, 7zz) run on an archive, a
// file read whole, and an archive written with any entry names.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace nrx::test {

// Runs a command line; its exit status, and its output (with errors) in out.
inline int RunCommand(const std::string& command, std::string* out = nullptr) {
  FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return -1;
  std::array<char, 512> buffer{};
  std::string text;
  while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe)) text += buffer.data();
  const int status = ::pclose(pipe);
  if (out) *out = text;
  return status;
}

inline std::string ReadWholeFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// An archive as another program could have made it: any names, links among them.
inline void WriteRawArchive(const std::filesystem::path& archive,
                            const std::vector<std::pair<std::string, std::string>>& files,
                            const std::vector<std::string>& links = {}) {
  int err = 0;
  zip_t* za = zip_open(archive.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
  ASSERT_NE(za, nullptr);
  auto add = [&](const std::string& name, const std::string& data) {
    zip_source_t* src = zip_source_buffer(za, data.data(), data.size(), 0);
    const zip_int64_t i = zip_file_add(za, name.c_str(), src, ZIP_FL_OVERWRITE);
    EXPECT_GE(i, 0) << name;
    return static_cast<zip_uint64_t>(i);
  };
  std::vector<std::string> keep;  // the buffers must live until the archive is closed
  keep.reserve(files.size() + links.size());
  for (const auto& [name, data] : files) add(name, keep.emplace_back(data));
  for (const std::string& name : links) {
    const zip_uint64_t i = add(name, keep.emplace_back("/etc/passwd"));
    zip_file_set_external_attributes(za, i, 0, ZIP_OPSYS_UNIX,
                                     static_cast<zip_uint32_t>(S_IFLNK | 0777) << 16);
  }
  ASSERT_EQ(zip_close(za), 0);
}

// Sets a 32-bit field of an entry's record in the archive's central directory (16 the
// check sum, 24 the unpacked size), as a damaged or crafted archive carries it.
inline void PatchCentralEntry(const std::filesystem::path& archive, const std::string& name,
                              std::size_t field, std::uint32_t value) {
  std::string bytes = ReadWholeFile(archive);
  const std::string signature("PK\x01\x02", 4);
  for (std::size_t at = bytes.find(signature); at != std::string::npos;
       at = bytes.find(signature, at + 1)) {
    if (at + 46 + name.size() > bytes.size()) break;
    const std::size_t length = static_cast<unsigned char>(bytes[at + 28]) |
                               static_cast<std::size_t>(static_cast<unsigned char>(bytes[at + 29]))
                                   << 8;
    if (length != name.size() || bytes.compare(at + 46, length, name) != 0) continue;
    for (int i = 0; i < 4; ++i) bytes[at + field + i] = static_cast<char>(value >> (8 * i));
    std::ofstream(archive, std::ios::binary | std::ios::trunc) << bytes;
    return;
  }
  ADD_FAILURE() << "no entry " << name << " in " << archive;
}

}  // namespace nrx::test

#include "internet/file_dialogs.h"
#include "support/scripted_answers.h"

namespace nrx::test {

// The file dialog answered from a queue: a file, or cancel. Every request is kept.
class ScriptedFileDialogs final : public FileDialogPort,
                                  public ScriptedAnswers<TFileDialogRequest> {
 public:
  ScriptedFileDialogs() : ScriptedAnswers("file dialog") { SetFileDialogPort(this); }
  ~ScriptedFileDialogs() override { SetFileDialogPort(nullptr); }

  bool Run(const TFileDialogRequest& request, std::filesystem::path& chosen) override {
    return Answer(request, request.Title, chosen);
  }
};

}  // namespace nrx::test
