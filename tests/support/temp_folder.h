// A fresh temporary folder for one test case, removed with everything in it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <system_error>

#include <stdlib.h>
#include <unistd.h>

namespace nrx::test {

// Puts this test program's temporary folders on a memory file system where there is one
// (/dev/shm), for the tests that write, flush and compare a league thousands of times:
// `const bool kInMemory = test::TemporaryFoldersInMemory();` at namespace scope, so that
// it holds before the first test. True when they are there.
inline bool TemporaryFoldersInMemory() {
  const char* shm = "/dev/shm";
  std::error_code ec;
  if (!std::filesystem::is_directory(shm, ec) || ::access(shm, W_OK) != 0) return false;
  return ::setenv("TMPDIR", shm, 1) == 0;
}

class TempFolder {
 public:
  TempFolder() {
    std::random_device rd;
    for (int i = 0; i < 100 && path_.empty(); ++i) {
      std::filesystem::path p =
          std::filesystem::temp_directory_path() / ("nrx-test-" + std::to_string(rd()));
      std::error_code ec;
      if (std::filesystem::create_directory(p, ec)) path_ = p;
    }
    if (path_.empty()) ADD_FAILURE() << "no temporary folder could be made";
  }
  ~TempFolder() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

  // Writes a file under the folder (its folders made as needed) and returns its path.
  std::filesystem::path Write(const std::filesystem::path& relative,
                              const std::string& content = "x") const {
    std::filesystem::path p = path_ / relative;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << content;
    return p;
  }

 private:
  std::filesystem::path path_;
};

}  // namespace nrx::test
