// The league commands of the main window's page menu.
#pragma once

namespace nrx {

// Open a league and start a new one (opening page), close the league (league page),
// delete the future weeks and reset the treasurer (utilities page).
void PutLeagueCommandsOnMenu();

// Saves and closes the open league; when it was saved and the backup reminder is on, the
// backup of its files follows.
void CloseLeagueWithBackup();

}  // namespace nrx
