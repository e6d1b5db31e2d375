#include "league/lifecycle/brackets_port.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace nrx {
namespace {

[[noreturn]] void NothingInstalled(std::string_view entry) {
  throw std::logic_error("brackets: " + std::string(entry) + " called with nothing installed");
}

class TNothingInstalledBrackets final : public TBracketsPort {
 public:
  bool LoadBrackets(const std::filesystem::path&) override { NothingInstalled("LoadBrackets"); }
  bool SaveBrackets(const std::filesystem::path&) override { NothingInstalled("SaveBrackets"); }
  void ResetBracketFile() override { NothingInstalled("ResetBracketFile"); }
  int StoreBracketEntries() override { NothingInstalled("StoreBracketEntries"); }
};

TBracketsPort* g_installed = nullptr;

}  // namespace

void InstallBracketsPort(TBracketsPort* port) {
  g_installed = port;
}

TBracketsPort& BracketsPort() {
  static TNothingInstalledBrackets nothing;
  return g_installed ? *g_installed : nothing;
}

}  // namespace nrx
