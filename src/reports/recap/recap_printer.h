// The recap sheets' blocks: a team's block of the plain-paper and pre-printed forms
// (with the empty plain form under it), and an entry of the association forms. Each
// prints at the recap data's form kind and offsets, from the recap data's team headers
// and player blocks 1 and 2, through the print engine, to the printer or the preview.
#pragma once

#include <string>

namespace nrx {

class TPrintEngine;

// Team 1 or 2, slot 1 (upper half) or 2 (lower half), copy 1 to 4, this team's lane.
// Team 1 also prints the form's heading. Kinds 0 to 5.
void PrintRecapTeamBlock(int team, int slot, int copy, int lane, bool sample);
// Entry n of an association form (kinds 6 and 7): odd entries team 1, even team 2.
void PrintRecapEntryBlock(int entry, bool sample);
// The empty plain-paper form under a team block (kinds 0 and 2; nothing for others).
void DrawPlainRecapForm(int team, int slot, int copy);

// The letter sheet a recap job prints on, once the engine draws on the job's device:
// portrait, not scaled to fit, a quarter inch at the sides and top, 0.65 at the foot.
void UseRecapFormPage(TPrintEngine& e);
// The engine's usual margins, put back when a recap job ends.
void RestoreMarginsAfterRecap(TPrintEngine& e);

// "a", "d", "i", "v" or "y" for A, D, I, V, Y; empty for any other letter.
std::string ScoreCodeLetter(char code);

}  // namespace nrx
