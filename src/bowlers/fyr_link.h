// The link of the open league to the shared bowler database: the one session, its
// state value, linking and unlinking a league, and bringing the league's bowlers into
// the database. A league bowler carries its person's master ID (bowler bytes 2-5);
// one without it is matched to a person by name and birthday, and a match that is not
// certain is put to the user.
#pragma once

#include <cstdint>

#include "bowlers/fyr_database.h"
#include "bowlers/fyr_settings.h"
#include "league/lifecycle/league_events.h"

namespace nrx {

// The state value of the shared database.
inline constexpr int kFyrStateDisabled = 0;    // switched off in its settings, or never started
inline constexpr int kFyrStateOpenFailed = 1;  // could not be opened, or the session was lost
inline constexpr int kFyrStateConnected = 1024;

int FyrState();
const TFyrSettings& FyrSettings();
// The open database while connected, else nullptr.
TFyrDatabase* FyrDatabase();

// At start: reads the settings file and connects when the database is enabled.
int StartFyrbase();
// Connects with these settings; a PostgreSQL server that wants a password the user's
// password file does not give asks for it. A failure is reported. Returns the state.
int ConnectFyrbase(const TFyrSettings& settings);
void DisconnectFyrbase();
// Run by the keep-alive timer: touches the session and, when it was lost, connects
// once more (reporting a failure). Returns the state.
int FyrKeepAlive();

// Bit 4 of LeagueFlags6.
bool IsLeagueLinkedToFyr();
// The open league's number in the database (kept in the rules' link bytes); 0 none.
std::int32_t FyrLeagueNumber();

// Links the open league and brings its bowlers in; 0 linked, -1 not (reported).
int LinkLeagueToFyr();
// The league's bowlers are no longer written to the database; what is there stays.
void UnlinkLeagueFromFyr();

// Writes every league bowler but the "DELETED", "VACANT" and "VACANCY" records into the
// database: the person of its master ID is updated, or the bowler is matched or
// inserted and its new master ID stored in the bowler record. 0 done; -1 not connected
// or failed (reported; the database is left as it was and no bowler record changes).
int SyncLeagueBowlersToFyr();

// The shared database's entry of the league events: a linked league's bowlers are
// brought in when it opens, and when it closes with changes pending; a failed sync
// keeps them pending for the next open or close.
class TFyrSyncEvents : public virtual TBowlerDatabasePort {
 public:
  void SyncBowlerDatabase(TBowlerSyncPoint point) override;
};

}  // namespace nrx
