#include "bowlers/fyr_grid_dataset.h"

#include <gtest/gtest.h>
#include <soci/soci.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "bowlers/fyr_database.h"
#include "controls/grid/grid_model.h"
#include "controls/grid/grid_test_support.h"
#include "support/fyr_test_support.h"
#include "support/temp_folder.h"

namespace nrx {
namespace {

const TOrvTable& LeaguesTable() {
  for (const TOrvTable& t : FyrTables())
    if (t.Name() == "fyr_leagues") return t;
  throw std::runtime_error("no leagues table");
}

// A grid in database mode over the linked leagues of a fresh shared database.
class FyrGridDatasetTest : public ::testing::TestWithParam<TFyrEngine> {
 protected:
  void SetUp() override {
    if (!db.Make(GetParam(), folder.Path())) GTEST_SKIP() << "NRX_TEST_PG is not set";
    const TFyrOpenResult r = fyr.Open(db.Settings());
    ASSERT_TRUE(r.Opened) << r.Problem;
    grid.AttachView(&view);
    grid.SetClientSize(600, 300);
    grid.SetMode(gmDatabase);
  }
  void AddLeagues(int n) {
    for (int i = 1; i <= n; ++i) {
      TFyrLeague league;
      league.Name = "League " + std::to_string(i);
      league.Folder = "/leagues/" + std::to_string(i);
      ASSERT_TRUE(league.Save(fyr));
    }
  }
  std::string SideName(int id) {
    soci::session side;
    db.OpenSide(side);
    std::string name;
    side << "SELECT name FROM fyr_leagues WHERE id = :id", soci::use(id), soci::into(name);
    return name;
  }

  test::TempFolder folder;
  test::TestDatabase db;
  TFyrDatabase fyr;
  test::FakeGridView view;
  TDarizavuGrid grid;
};

TEST_P(FyrGridDatasetTest, TheRowsOfATableAreShownEditedAndPosted) {
  AddLeagues(12);
  TFyrTableDataset leagues(fyr, LeaguesTable());
  ASSERT_TRUE(leagues.Open()) << leagues.Problem();
  grid.SetDataSource(&leagues);
  EXPECT_EQ(12, grid.RecordCount());
  TkxGridZone& zone = grid.GetZone(1);
  ASSERT_EQ(4, zone.ColumnCount()) << "one bound column a field";
  const struct {
    const char* field;
    int width;  // the fake window measures 6 pixels a character
  } columns[] = {
      {"id", 10 * 6 + 4}, {"name", 40 * 6 + 4}, {"folder", 6 * 6 + 4}, {"created", 15 * 6 + 4}};
  for (int c = 1; c <= 4; ++c) {
    EXPECT_EQ(columns[c - 1].field, zone.GetColumn(c).FieldName());
    EXPECT_EQ(gctBound, zone.GetColumn(c).ColumnType());
    EXPECT_EQ(columns[c - 1].width, zone.GetColumn(c).Width()) << columns[c - 1].field;
    EXPECT_EQ(columns[c - 1].field, zone.GetColumn(c).ShownHeaderText());
  }
  EXPECT_EQ("League 1", zone.GetColumn(2).GetDisplayText(1));
  EXPECT_EQ("League 3", zone.GetColumn(2).GetDisplayText(3));
  EXPECT_EQ("3", zone.GetColumn(1).GetDisplayText(3));
  EXPECT_EQ(1, grid.CurrentRecord());
  EXPECT_TRUE(zone.GetColumn(1).ReadOnly()) << "the key";

  // Edit record 3's name and leave it downwards: the row is posted by its key.
  view.focused = true;
  grid.GotoCell(1, 2, 3);
  EXPECT_EQ(3, leagues.RecNo()) << "the dataset follows the grid";
  ASSERT_TRUE(grid.Editing());
  EXPECT_EQ(TGridDatasetState::Edit, leagues.State());
  auto* editor = static_cast<test::FakeGridEditor*>(grid.ActiveEditor());
  EXPECT_EQ("League 3", editor->text);
  editor->text = "Tuesday Mixed";
  editor->modified = true;
  grid.MoveDown();
  EXPECT_EQ(4, grid.CurrentRecord());
  EXPECT_EQ(4, leagues.RecNo());
  EXPECT_EQ(TGridDatasetState::Edit, leagues.State()) << "the new cell's editor";
  EXPECT_EQ("Tuesday Mixed", SideName(3));
  EXPECT_EQ("Tuesday Mixed", zone.GetColumn(2).GetDisplayText(3));
  TFyrLeague back;
  ASSERT_TRUE(back.Load(fyr, 3));
  EXPECT_EQ("Tuesday Mixed", back.Name);

  // An unmodified plain edit stores nothing; a number column refuses a word.
  grid.HideEditor(true);
  grid.GotoCell(1, 4, 5);
  static_cast<test::FakeGridEditor*>(grid.ActiveEditor())->text = "soon";
  static_cast<test::FakeGridEditor*>(grid.ActiveEditor())->modified = true;
  grid.MoveUp();
  EXPECT_EQ(4, grid.CurrentRecord());
  EXPECT_EQ("0", zone.GetColumn(4).GetDisplayText(5)) << "as it was saved";

  // Pages and ends move the dataset, and the view follows.
  grid.HideEditor(true);
  grid.LastRecord();
  EXPECT_EQ(12, leagues.RecNo());
  EXPECT_EQ(12, grid.CurrentRecord());
  EXPECT_EQ(12, grid.BottomVisibleRecord());
  grid.FirstRecord();
  EXPECT_EQ(1, grid.CurrentRecord());
  EXPECT_EQ(1, grid.TopVisibleRecord());
  grid.RecordScrolled(TGridScrollCode::Thumb, 10);
  EXPECT_EQ(10, leagues.RecNo());
  EXPECT_EQ(10, grid.CurrentRecord());
  EXPECT_EQ("League 10", zone.GetColumn(2).GetDisplayText(10));

  // Closing empties the grid and unbinds every column.
  leagues.Close();
  EXPECT_EQ(0, grid.RecordCount());
  for (int c = 1; c <= zone.ColumnCount(); ++c) EXPECT_EQ(nullptr, zone.GetColumn(c).Field());
}

TEST_P(FyrGridDatasetTest, AnUntouchedAppendedRowIsDroppedByUp) {
  AddLeagues(2);
  TFyrTableDataset leagues(fyr, LeaguesTable());
  ASSERT_TRUE(leagues.Open());
  grid.SetDataSource(&leagues);
  grid.LastRecord();
  leagues.Append();
  EXPECT_EQ(3, grid.RecordCount());
  grid.MoveUp();
  EXPECT_EQ(TGridDatasetState::Browse, leagues.State());
  EXPECT_EQ(2, leagues.RecordCount());
  EXPECT_EQ(2, grid.RecordCount());
  // A row the database refuses is dropped and the reason kept; a whole one is inserted.
  leagues.Append();
  ASSERT_TRUE(leagues.Field(1).SetAsString("Friday Seniors"));
  grid.MoveUp();
  // Each engine words the refusal its own way; both name the empty column.
  EXPECT_NE(std::string::npos, leagues.Problem().find("folder")) << leagues.Problem();
  EXPECT_EQ(2, leagues.RecordCount());
  leagues.Append();
  ASSERT_TRUE(leagues.Field(1).SetAsString("Friday Seniors"));
  ASSERT_TRUE(leagues.Field(2).SetAsString("/leagues/friday"));
  EXPECT_FALSE(leagues.Field(3).SetAsString("today")) << "a number column takes numbers";
  ASSERT_TRUE(leagues.Field(3).SetAsString("46000.5"));
  grid.LastRecord();
  EXPECT_EQ("", leagues.Problem());
  EXPECT_EQ(3, leagues.RecordCount());
  // The refused insert may have used up a key (PostgreSQL's sequences do), so the new
  // row is found by the key read back.
  const int key = std::stoi(leagues.Field(0).AsString());
  EXPECT_GE(key, 3) << "the new key is read back";
  EXPECT_EQ("Friday Seniors", SideName(key));
}

TEST_P(FyrGridDatasetTest, OffsetAndCurrentRecordChecks) {
  TFyrTableDataset leagues(fyr, LeaguesTable());
  ASSERT_TRUE(leagues.Open());
  grid.SetDataSource(&leagues);
  EXPECT_EQ(0, grid.RecordCount());
  EXPECT_EQ("Current Record (0) out of range 1..0",
            test::ErrorOf([&] { grid.CurrentDataRecord(); }));
  EXPECT_EQ("Invalid Scroll Offset (-1)",
            test::ErrorOf([&] { grid.DataLink().SetScrollOffset(-1); }));
  EXPECT_EQ(0, grid.DataLink().ScrollOffset()) << "the refused value was not stored";
  EXPECT_EQ("Record count cannot be set in database mode",
            test::ErrorOf([&] { grid.SetRecordCount(3); }));
  EXPECT_EQ("Record (1) outside of range 1..0", test::ErrorOf([&] { grid.SelectDataRecord(1); }));
}

INSTANTIATE_TEST_SUITE_P(Engines, FyrGridDatasetTest,
                         ::testing::Values(TFyrEngine::SQLite, TFyrEngine::PostgreSQL),
                         test::EngineName);

}  // namespace
}  // namespace nrx
