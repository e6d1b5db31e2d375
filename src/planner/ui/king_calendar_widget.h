// The month calendar control and the label that shows its date. The calendar's rules
// live in TKingCalendarModel; this paints it, hit-tests the mouse on its cells, moves
// the selection by the arrow keys and takes texts dropped on its days.
#pragma once

#include <QFont>
#include <QLabel>
#include <QPoint>
#include <QRect>
#include <QWidget>

#include <string>

#include "planner/king_calendar.h"

namespace nrx {

class TKingCalendar : public QWidget {
  Q_OBJECT

 public:
  explicit TKingCalendar(QWidget* parent = nullptr);

  TKingCalendarModel& Model() { return model_; }
  const TKingCalendarModel& Model() const { return model_; }

  QFont TitleFont;
  QFont TextFont;
  bool TextInCell = false;     // draw the day's lines (the number then stands top left)
  bool ColorCellText = false;  // each line in its colour set's colour
  bool ColorCellDay = true;    // the day number in its colour set's colour
  bool ShowGridLines = true;
  bool HeaderUseFixed = true;
  TKingText TextPlacement = TKingText::ktTopLeft;
  TColorarchy ColorOrder = TColorarchy::kcaSetColor;
  TKingColor TitleColor = 0xC0C0C0;
  TKingColor GridLineColor = 0x808080;
  TKingColor TodayColor = 0x000000;
  TKingColor BlockedBkGnd = 0xC0C0C0;
  TKingColor BlockedFrGnd = 0x808080;
  // The colour set a dropped text takes.
  int DropColorSet = 0;

  TKingGeometry Geometry() const;
  QRect CellRect(int column, int row) const;
  // The cell under a point of the control, {-1, -1} outside the cells.
  TKingCell CellAt(QPoint p) const;
  // How many of the day's lines its cell shows.
  int LinesShown(int day) const;
  // Stores a dropped text on the day under the point (see TKingCalendarModel::DropText).
  bool DropText(QPoint p, const std::string& text, int colorSet);

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void dragEnterEvent(QDragEnterEvent* e) override;
  void dragMoveEvent(QDragMoveEvent* e) override;
  void dropEvent(QDropEvent* e) override;

 private:
  TKingCalendarModel model_;
};

// A label that always shows its calendar's date in its own date format.
class TKingLabel : public QLabel {
  Q_OBJECT

 public:
  TKingLabel(TKingCalendar* calendar, QWidget* parent = nullptr);

  void SetDateFormat(const std::string& format);
  const std::string& DateFormat() const { return dateFormat_; }
  void UpdateCaption();

 private:
  TKingCalendar* calendar_;
  std::string dateFormat_ = "MMMM DD, YYYY";
};

QColor KingQColor(TKingColor c);

}  // namespace nrx
