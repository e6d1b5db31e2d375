#include "brackets/brackets_events.h"

#include "brackets/bracket_entries.h"
#include "brackets/bracket_file.h"
#include "brackets/brackets_state.h"
#include "league/lifecycle/open_league.h"

namespace nrx {

bool TBracketsEvents::LoadBrackets(const std::filesystem::path& stem) {
  return nrx::LoadBrackets(stem, Brackets().Block);
}

bool TBracketsEvents::SaveBrackets(const std::filesystem::path& stem) {
  return nrx::SaveBrackets(stem, Brackets().Block);
}

void TBracketsEvents::ResetBracketFile() {
  TBracketsState& st = Brackets();
  nrx::ResetBracketFile(st.Block);
  // A new league's file is its own: nothing refused at the last open holds for it.
  st.FileRefused = false;
  UpdateBracketsDefinedFlag();
}

int TBracketsEvents::StoreBracketEntries() {
  return nrx::StoreBracketEntries(OpenLeague().Files.Stem);
}

}  // namespace nrx
