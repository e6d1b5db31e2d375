// The glyphs of the program's dingbat faces, drawn as vector shapes so they print sharp
// on any device: check boxes, marks, answer circles, game result marks, item markers,
// the recap sheet's pin and the cut-mark scissors.
#pragma once

#include <QColor>
#include <QPointF>

#include <cstddef>
#include <string_view>

class QPainter;

namespace nrx {

// True for the characters the dingbat faces have a glyph for; other characters are
// measured and drawn in the faces' substitute (report_fonts.h).
bool HasDingbatGlyph(char c);

// Every glyph advances one em.
int DingbatAdvance(int emPixels);

// The glyph with its cell's left end at origin.x() and its base line at origin.y(); it
// stands on the base line and is 0.8 em square, 0.1 em in from each side. Edges are
// smoothed as the painter's Antialiasing hint says. The marks face (the forms' and the
// worksheets' "-4tt") has the receipt box where the others have the game-lost cross.
void DrawDingbatGlyph(QPainter& painter, char c, QPointF origin, int emPixels, const QColor& ink,
                      bool marksFace = false);

// A dingbat face's text in runs, measured and drawn alike: each glyph drawn in code,
// and each run of the other characters in the face's substitute.
template <class Glyph, class Run>
void ForEachDingbatRun(std::string_view text, Glyph glyph, Run run) {
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || HasDingbatGlyph(text[i])) {
      if (i > start) run(text.substr(start, i - start));
      if (i < text.size()) glyph(text[i]);
      start = i + 1;
    }
  }
}

}  // namespace nrx
