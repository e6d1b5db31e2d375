// The League Planner's notes file (<league>.NOT): loaded, saved again and loaded back,
// so that its counts, titles, dates and lines are taken as they stand in the file.
#include <string>

#include "fuzz_league.h"
#include "fuzz_targets.h"
#include "planner/planner_notes.h"

namespace nrx::fuzz {

void FuzzNotesFile(const std::uint8_t* data, std::size_t size) {
  const std::string name = std::string(kLeagueName) + ".NOT";
  PrepareInput(name, data, size);
  const std::filesystem::path path = LeagueFolder() / name;
  TNoteList notes;
  if (LoadNotes(path, notes)) {
    for (std::size_t i = 0; i < notes.Count(); ++i) notes.NoteAt(i).Lines.emplace_back("seen");
    notes.DeleteNote(0);
    if (SaveNotes(path, notes)) {
      TNoteList again;
      LoadNotes(path, again);
    }
  }
  CloseFuzzLeague();
}

}  // namespace nrx::fuzz

NRX_FUZZ_TARGET(nrx::fuzz::FuzzNotesFile)
