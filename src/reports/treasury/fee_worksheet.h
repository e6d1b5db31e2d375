// The treasurer's prints from the weekly fees working set: the Financial Work Sheet, the
// season's pay envelope summary, the team pay envelopes of the shown week, the arrears
// lists and the payment histories. Each loads the teams it prints through the working
// set and loads the shown team again at the end.
#pragma once

#include <string>

namespace nrx {

// The worksheet of `week`: with `payments` the week's payments, else the blank form for
// the treasurer's pen. Destination 1 shows the preview, else it prints.
int PrintWorksheet(int week, int destination, bool payments);
int PrintPayEnvelopeSummary();
// The league's pay envelope report for the shown week; the treasurer's and the league's
// current weeks are as they were afterwards.
void PrintTeamPayEnvelopes();
// Teams in arrears, or bowlers (by team or alphabetical), for the shown week.
int PrintArrears(bool teams, bool byTeam);

// An item of the team/bowler list: the name before the TAB, after it the bowler ID (the
// team position for index 0).
int PrintPaymentRecordLine(const std::string& item, int index);
// One item of a team's record report; the first starts the report, the last shows it.
// The team item stores the team position in `team`.
int PrintTeamAndBowlerRecord(const std::string& item, int index, int& team, bool last, bool first);
// Option 1: the line's table (0 the team's), 2 the team and its bowlers, 3 everyone.
int PrintPaymentHistory(int line, int team, int option);

}  // namespace nrx
