// The brackets' side of the brackets port, installed by the program.
#pragma once

#include "league/lifecycle/brackets_port.h"

namespace nrx {

class TBracketsEvents : public TBracketsPort {
 public:
  bool LoadBrackets(const std::filesystem::path& stem) override;
  bool SaveBrackets(const std::filesystem::path& stem) override;
  void ResetBracketFile() override;
  int StoreBracketEntries() override;
};

}  // namespace nrx
