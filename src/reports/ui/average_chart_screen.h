// The Average Chart dialog: the five settings of the handicap table and its preview.
// It works without an open league; the settings are read from "Avgchart.ini" when the
// dialog is made and written back when it closes.
#pragma once

#include "reports/charts/average_chart.h"
#include "screens/ui/screen_frame.h"

class QPushButton;
class QSpinBox;

namespace nrx {

class TfrmAvgChart : public TScreenForm {
  Q_OBJECT

 public:
  explicit TfrmAvgChart(QWidget* parent = nullptr);

  const TAverageChartSettings& Settings() const { return settings_; }

  QSpinBox* sePercent;
  QSpinBox* seBase;
  QSpinBox* seGames;
  QSpinBox* seAvgStart;
  QSpinBox* seAvgEnd;
  QPushButton* btnPrint;
  QPushButton* btnOK;
  QPushButton* btnHelp;
  QPushButton* btnGraphics;

  void btnPrintClick();
  void done(int result) override;

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void FillSpinEdits();

  TAverageChartSettings settings_;
};

// Shows the dialog modally and releases it; its modal result.
int ShowAverageChart();

}  // namespace nrx
