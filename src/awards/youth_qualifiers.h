// The youth tournament qualifier lists as the workshop shows them, and the secretary's
// answers for a child: accept, decline, clear, scratch or handicap. Each answer lands in
// the child's bowler record and the lists are ranked again at once.
#pragma once

#include <string>
#include <vector>

namespace nrx {

// One list line: fields each closed by a TAB, or by "#" for a number drawn
// right-aligned. Entry is the youth list entry the line shows (0: none).
struct TYouthLine {
  std::string Text;
  int Entry = 0;
};

// The lines of a page: 0 the summary, 1 all youth bowlers (two lines each), 2 and 3
// the bowlers of `division` (1..6) in qualifying period 1 or 2 (ranked first).
std::vector<TYouthLine> YouthListLines(int mode, int division);

// The division of the speed buttons: girls 11 and under 1, boys 2; 12 and up with
// handicap 3 or 4, scratch 5 or 6. Eleven and under is always handicap.
int YouthDivisionOf(bool boys, bool twelveAndUp, bool handicap);

// Writes entry n's two qualifier marks and its youth flags into the child's record.
void WriteYouthMarks(int n);

// The answers for entry n in period p (1, 2). Decline and Accept may ask first; each
// ends with the entry recomputed and both periods ranked again.
void YouthClearAnswer(int n, int p);
void YouthDeclines(int n, int p);
void YouthAccepts(int n, int p);
// Scratch (false) or handicap (true): only for a child older than 11.
void YouthSetHandicap(int n, int p, bool handicap);

}  // namespace nrx
