#include "foundation/debug_trace.h"

#include "foundation/program_globals.h"

namespace nrx {

namespace {
DebugTracePort* installed = nullptr;
}  // namespace

void SetDebugTracePort(DebugTracePort* port) {
  installed = port;
}

void DebugTrace(std::string_view line) {
  if (Program().DebugMode && installed) installed->Add(line);
}

}  // namespace nrx
