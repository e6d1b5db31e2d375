// What the screens with TAB-separated list rows and masked phone edits share: a list
// delegate that draws a row's fields in columns, and the program's phone edit mask as
// an edit's input mask.
#pragma once

#include <QString>
#include <QStyledItemDelegate>

#include <string>
#include <vector>

namespace nrx {

// The program's edit mask ("\\(999\\)999\\-9999;0;_") as an edit's input mask: each
// input place takes a character or none, every other character is a literal, and the
// blank is the mask's own.
QString QtInputMask(const std::string& mask);

// A raw phone as its masked edit shows it.
QString MaskedPhone(const std::string& raw);

// One field of a list row, drawn from `x`: left-aligned and cut to `width`, or
// right-aligned to end at x + width. Positions are in the list's own pixels, scaled to
// the screen.
struct TRowField {
  int X;
  int Width;
  bool Right;
};

// Draws a row's TAB-separated fields (kept in Qt::UserRole) in columns. A row whose
// first field is no number (a caption, the new-bowler row) is drawn whole from the left.
class TFieldColumns : public QStyledItemDelegate {
 public:
  TFieldColumns(QObject* parent, std::vector<TRowField> fields)
      : QStyledItemDelegate(parent), fields_(std::move(fields)) {}
  void paint(QPainter* p, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;

  // Fields laid out by a list header: in the list's pixels as they are, not scaled.
  void SetHeaderFields(std::vector<TRowField> fields);
  // The first field shows the row's number (1 up) ahead of the row's own fields.
  void SetRowNumbers(bool on) { rowNumbers_ = on; }

 private:
  std::vector<TRowField> fields_;
  bool scaled_ = true;
  bool rowNumbers_ = false;
};

}  // namespace nrx
