// The small rules of the own controls that need no screen: where the captioned line
// edit draws its line and caption, and how check marks change when toggled.
#pragma once

namespace nrx {

// The line under a captioned edit's text; with lsNone neither line nor caption is drawn.
enum TLineStyle { lsNone, lsFlat, lsGroove, lsBump };
enum TAlignment { taLeftJustify, taRightJustify, taCenter };

// The line's y: 1.2 text heights of the edit's font, rounded.
int CaptionLineY(int textHeight);
// The caption's left edge in a control `width` wide.
int CaptionX(TAlignment alignment, int width, int captionWidth);
// The least height that shows the line and the caption under it; 0 with lsNone.
int CaptionedEditMinHeight(TLineStyle style, int textHeight, int captionFontHeight);

enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };
// A click or the space key: unchecked and grayed become checked, checked unchecked.
TCheckBoxState ToggledState(TCheckBoxState state);

// A check list item's mark; an item added without one has ckNone and shows unchecked.
enum TCheckMark { ckNone, ckUnchecked, ckChecked };
// Toggling an item: one without a mark takes the unchecked mark, a checked one becomes
// unchecked, an unchecked one checked.
TCheckMark ToggledMark(TCheckMark mark);

}  // namespace nrx
