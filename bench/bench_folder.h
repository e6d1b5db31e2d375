// A fresh folder of a benchmark's own for the files it makes, so that two benchmarks
// running at once never share one: memory-backed (/dev/shm) when the system has one and
// `inMemory` asks for it, else in the temporary folder. NRX_BENCH_ON_DISK=1 puts every
// one in the temporary folder. Header-only.
#pragma once

#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace nrx::bench {

inline std::filesystem::path MakeBenchFolder(std::string_view name, bool inMemory = true) {
  namespace fs = std::filesystem;
  const char* disk = std::getenv("NRX_BENCH_ON_DISK");
  const bool onDisk = disk != nullptr && std::string_view(disk) == "1";
  std::error_code ec;
  const fs::path shm = "/dev/shm";
  const fs::path base =
      inMemory && !onDisk && fs::is_directory(shm, ec) ? shm : fs::temp_directory_path();
  std::string pattern = (base / ("nrx-" + std::string(name) + "-XXXXXX")).string();
  if (::mkdtemp(pattern.data()) == nullptr) {
    std::perror("mkdtemp");
    std::exit(1);
  }
  return pattern;
}

}  // namespace nrx::bench
