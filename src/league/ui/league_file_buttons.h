// The file commands of the league open screen (delete, copy, the search page) and the
// file tools of the maintenance page (the file dump window and the folder viewer).
#pragma once

namespace nrx {

class TfrmOpenfile;

// Installs delete, copy and the search page on the league open screen, and puts the
// file tools on the page menu (file and program maintenance, button 3).
void PutLeagueFileCommandsOnMenu();

// The commands as the open screen runs them.
void DeleteLeaguesOnScreen(TfrmOpenfile& form);
void CopyLeagueOnScreen(TfrmOpenfile& form);
// Backs up the selected leagues; for an e-mail the screen then closes with OK.
void BackupLeaguesOnScreen(TfrmOpenfile& form, bool forEmail);
// Copies and converts the selected previous-version league into the league folder and
// offers to open it.
void ConvertLeagueOnScreen(TfrmOpenfile& form);
// Adds the "Search for Leagues" page to the screen.
void AddSearchPage(TfrmOpenfile& form);

}  // namespace nrx
