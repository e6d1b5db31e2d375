// "Year At A Glance": the season on twelve small month calendars, its bowling dates
// yellow with red day numbers. It only shows.
#pragma once

#include <array>

#include "screens/ui/screen_frame.h"

class QLabel;
class QPushButton;

namespace nrx {

class TKingCalendar;
class TKingLabel;

class TFrmYear : public TScreenForm {
  Q_OBJECT

 public:
  explicit TFrmYear(QWidget* parent = nullptr);

  std::array<TKingCalendar*, 12> KingCalendars{};
  std::array<TKingLabel*, 12> KingLabels{};
  QLabel* lblTitle;
  QPushButton* btnPrintScreen;
  QPushButton* btnHelp;
  QPushButton* btnDone;
  QPushButton* btnFAQ;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void PrintScreen();
};

void ShowYear(QWidget* parent = nullptr);

}  // namespace nrx
