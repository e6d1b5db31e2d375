#include "scoring/ui/auto_scoring_screen.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>

#include <algorithm>
#include <filesystem>
#include <string>

#include "foundation/ui/qt_text.h"
#include "league/files/team_file.h"
#include "league/lifecycle/open_league.h"
#include "league/records/week_record.h"
#include "scoring/player_record.h"
#include "scoring/recap_data.h"
#include "scoring/score_import_engine.h"
#include "scoring/score_import_run.h"
#include "scoring/score_sheet_titles.h"
#include "scoring/special_import_file.h"
#include "scoring/ui/orv_sheet.h"
#include "screens/ui/form_helpers.h"

namespace nrx {

void TfrmAutoScoring2::BuildScoreSheetPage() {
  auto* grid = new QGridLayout(pgScoreSheets);
  lstTeams = new QListWidget(pgScoreSheets);
  lstTeams->setObjectName("lstTeams");
  spGame = new QSpinBox(pgScoreSheets);
  spGame->setObjectName("spGame");
  spGame->setPrefix(QStringLiteral("Game "));
  spWeek = new QSpinBox(pgScoreSheets);
  spWeek->setObjectName("spWeek");
  spWeek->setPrefix(QStringLiteral("Week "));
  ckSpecial = MakeCheckBox(pgScoreSheets, "ckSpecial", "");
  lblSheet = new QLabel(pgScoreSheets);
  lblSheet->setObjectName("lblSheet");
  sheet = new TOrvSheet(pgScoreSheets);
  sheet->setObjectName("sheet");
  sheet->setMinimumHeight(220);
  grid->addWidget(lstTeams, 0, 0, 4, 1);
  grid->addWidget(spWeek, 0, 1);
  grid->addWidget(spGame, 0, 2);
  grid->addWidget(ckSpecial, 1, 1, 1, 2);
  grid->addWidget(lblSheet, 2, 1, 1, 2);
  grid->addWidget(sheet, 3, 1, 1, 2);
  grid->setColumnStretch(2, 1);
  grid->setRowStretch(3, 1);
  connect(lstTeams, &QListWidget::currentRowChanged, this, [this] { ShowChosenSheet(); });
  connect(spGame, &QSpinBox::valueChanged, this, [this] { ShowChosenSheet(); });
  connect(spWeek, &QSpinBox::valueChanged, this, [this](int week) {
    FillSheetTeams(week);
    ShowChosenSheet();
  });
  connect(ckSpecial, &QCheckBox::toggled, this, [this] { ShowChosenSheet(); });
  connect(Tabs, &QTabWidget::currentChanged, this, [this] {
    if (Tabs->currentWidget() != pgScoreSheets) return;
    const std::filesystem::path special = ImportRunOptions().SpecialFile;
    const bool there = SpecialImportFileThere();
    if (!there) ckSpecial->setChecked(false);
    ckSpecial->setVisible(there);
    ckSpecial->setText(
        QStringLiteral("View scores from file selected in \"Special Import\" ---> ") +
        ToQString(special.string()));
    ShowChosenSheet();
  });
}

void TfrmAutoScoring2::FillScoreSheetPage() {
  const TRecapData& d = RecapData();
  const QSignalBlocker blockGame(spGame), blockWeek(spWeek);
  spGame->setRange(1, std::max<int>(1, d.GamesPerNight));
  spWeek->setRange(1, std::max<int>(1, Rules().Get(rules::NumWeeks)));
  spWeek->setValue(std::max<int>(1, Rules().Get(rules::CurrentWeek)));
  FillSheetTeams(spWeek->value());
}

void TfrmAutoScoring2::FillSheetTeams(int week) {
  const TRecapData& d = RecapData();
  const QSignalBlocker blockTeams(lstTeams);
  const int row = lstTeams->currentRow();
  lstTeams->clear();
  for (int p = 1; p <= std::clamp<int>(d.NumTeams, 0, 200); ++p) {
    const int team = SheetTeamAt(week, p);
    lstTeams->addItem(ToQString(
        SheetTeamLine(d.LaneTable[static_cast<std::size_t>(p)], team, TeamNameAtRecord(team))));
  }
  if (lstTeams->count() > 0) lstTeams->setCurrentRow(std::clamp(row, 0, lstTeams->count() - 1));
}

void TfrmAutoScoring2::ShowChosenSheet() {
  if (filling_) return;
  ShowScoreSheet(std::max(lstTeams->currentRow(), 0) + 1, spGame->value(), spWeek->value(),
                 ckSpecial->isChecked());
}

void TfrmAutoScoring2::ShowScoreSheet(int teamNumber, int game, int week, bool fromSpecialFile) {
  if (filling_) return;
  const TRecapData& d = RecapData();
  const int pairs = std::max<int>(1, d.NumTeams);
  if (teamNumber < 1 || teamNumber > pairs) teamNumber = 1;
  if (game < 1 || game > std::max<int>(1, d.GamesPerNight)) game = 1;
  PlayerTable().fill(TPlayerRec{});
  sheet->ClearLines();
  sheet->SetLineCount(8);
  const std::size_t w = static_cast<std::size_t>(std::clamp(week, 0, 99));
  const std::int32_t day = OpenLeague().Weeks[w].Get(week::WeekDate);
  std::string label = SheetWeekLabel(week, day);
  const std::filesystem::path special =
      fromSpecialFile ? ImportRunOptions().SpecialFile : std::filesystem::path();
  const bool read = ScoreImportEngineInstalled() &&
                    ScoreImportEngine().ReadScoreSheets(week, special, teamNumber, game);
  if (read) {
    for (int b = 1; b <= 8; ++b) sheet->SetLineRecord(b - 1, BlockPlayer(b, 1));
  } else {
    label = "Scores File Not Found    " + label;
  }
  lblSheet->setText(ToQString(label));
  const bool supported = ScoreSheetsSupported();
  lstTeams->setEnabled(supported);
  spGame->setEnabled(supported);
  if (!supported) {
    sheet->SetCaption("Scoring system does not support scoresheets");
    return;
  }
  const int lane = d.LaneTable[static_cast<std::size_t>(std::clamp(teamNumber, 0, 200))];
  sheet->SetCaption(SheetCaption(lane, SheetTeamAt(week, teamNumber), game, label));
}

}  // namespace nrx
