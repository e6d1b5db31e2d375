#include "league/lifecycle/brackets_port.h"

#include "foundation/installed_port.h"

namespace nrx {
namespace {

class TNothingInstalledBrackets final : public TBracketsPort {
 public:
  bool LoadBrackets(const std::filesystem::path&) override {
    NothingInstalled("brackets", "LoadBrackets");
  }
  bool SaveBrackets(const std::filesystem::path&) override {
    NothingInstalled("brackets", "SaveBrackets");
  }
  void ResetBracketFile() override { NothingInstalled("brackets", "ResetBracketFile"); }
  int StoreBracketEntries() override { NothingInstalled("brackets", "StoreBracketEntries"); }
};

TInstalledPort<TBracketsPort, TNothingInstalledBrackets> g_port;

}  // namespace

void InstallBracketsPort(TBracketsPort* port) {
  g_port.Installed = port;
}

TBracketsPort& BracketsPort() {
  return g_port.Get();
}

}  // namespace nrx
