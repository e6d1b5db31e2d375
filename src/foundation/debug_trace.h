// Trace lines of debug mode (command-line ENABLEDEBUG): "Open_League ", "Read_Rules "
// and the like go to the start window's debug list, and only while
// Program().DebugMode is on.
#pragma once

#include <string_view>

namespace nrx {

class DebugTracePort {
 public:
  virtual ~DebugTracePort() = default;
  virtual void Add(std::string_view line) = 0;  // Windows-1252
};

// Installs the list trace lines go to (not owned); nullptr drops them.
void SetDebugTracePort(DebugTracePort* port);

// Adds the line to the installed list while debug mode is on; otherwise nothing.
void DebugTrace(std::string_view line);

}  // namespace nrx
