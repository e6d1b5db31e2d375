// A port installed once at start-up (the program's implementation, or a test's), and
// what its entries do while none is: the `Nothing` implementation, whose entries fail
// loudly through NothingInstalled or are named no-ops.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace nrx {

template <class Port, class Nothing>
struct TInstalledPort {
  Port* Installed = nullptr;  // not owned; nullptr: none
  Port& Get() {
    static Nothing nothing;
    return Installed != nullptr ? *Installed : nothing;
  }
};

// An entry of `owner`'s port called with nothing installed: a programming error.
[[noreturn]] inline void NothingInstalled(std::string_view owner, std::string_view entry) {
  throw std::logic_error(std::string(owner) + ": " + std::string(entry) +
                         " called with nothing installed");
}

}  // namespace nrx
