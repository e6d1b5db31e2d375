// The headings over the Bowlers Sanctioning screen's lists: the name list (important
// addresses, or a letter's bowlers), the two team rosters with their row numbers and
// the bowler's sanction lines.
#pragma once

class QListWidget;

namespace nrx {

class TListHeader;

// Each puts the list under its header and draws its rows by the header's columns.
TListHeader* PutSancNameListHeader(QListWidget* list);
TListHeader* PutSancRosterHeader(QListWidget* list);
TListHeader* PutSancLinesHeader(QListWidget* list);

// The name list's headings for the tab shown: the address tab, or a letter tab.
void ShowSancNameListHeadings(TListHeader* header, bool addresses);

}  // namespace nrx
