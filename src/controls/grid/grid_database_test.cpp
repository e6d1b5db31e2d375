#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "controls/grid/grid_dataset.h"
#include "controls/grid/grid_model.h"
#include "controls/grid/grid_test_support.h"

namespace nrx {
namespace {

// A dataset of rows held in memory; it notes whether the grid could paint during a move.
class MemoryDataset : public TGridDataset {
 public:
  class MemoryField : public TGridField {
   public:
    MemoryField(MemoryDataset& d, std::string name, int size, bool blob, int index)
        : d_(d), name_(std::move(name)), size_(size), blob_(blob), index_(index) {}
    std::string FieldName() const override { return name_; }
    int DataSize() const override { return size_; }
    bool ReadOnly() const override { return false; }
    bool IsBlob() const override { return blob_; }
    bool IsMemo() const override { return false; }
    std::string DisplayText() const override { return AsString(); }
    std::string EditText() const override { return AsString(); }
    std::string AsString() const override {
      return d_.rows.at(static_cast<std::size_t>(d_.read - 1)).at(static_cast<std::size_t>(index_));
    }
    bool SetAsString(const std::string& t) override {
      d_.rows.at(static_cast<std::size_t>(d_.recNo - 1)).at(static_cast<std::size_t>(index_)) = t;
      return true;
    }

   private:
    MemoryDataset& d_;
    std::string name_;
    int size_;
    bool blob_;
    int index_;
  };

  MemoryDataset(TDarizavuGrid& g, int count) : grid(g) {
    fields.push_back(std::make_unique<MemoryField>(*this, "name", 20, false, 0));
    fields.push_back(std::make_unique<MemoryField>(*this, "picture", 4, true, 1));
    for (int i = 1; i <= count; ++i) rows.push_back({"row " + std::to_string(i), ""});
    recNo = read = count ? 1 : 0;
  }
  ~MemoryDataset() override {
    if (Observer()) Observer()->DataSetDestroyed();
  }
  bool Active() const override { return true; }
  TGridDatasetState State() const override { return state; }
  int RecordCount() const override { return static_cast<int>(rows.size()); }
  int FieldCount() const override { return static_cast<int>(fields.size()); }
  TGridField& Field(int i) override { return *fields.at(static_cast<std::size_t>(i)); }
  int RecNo() const override { return recNo; }
  void MoveBy(int distance) override {
    paintedDuringMoves.push_back(grid.PaintEnabled());
    state = TGridDatasetState::Browse;
    recNo = read = std::max(1, std::min(RecordCount(), recNo + distance));
    if (Observer()) Observer()->CursorMoved();
  }
  void First() override {
    recNo = read = 1;
    if (Observer()) Observer()->DataSetChanged();
  }
  void Last() override {
    recNo = read = RecordCount();
    if (Observer()) Observer()->DataSetChanged();
  }
  void Edit() override { state = TGridDatasetState::Edit; }
  void Append() override {}
  void Post() override { state = TGridDatasetState::Browse; }
  void Cancel() override { state = TGridDatasetState::Browse; }
  bool Modified() const override { return false; }
  void SetReadRecord(int r) override { read = r; }

  TDarizavuGrid& grid;
  std::vector<std::unique_ptr<MemoryField>> fields;
  std::vector<std::vector<std::string>> rows;
  TGridDatasetState state = TGridDatasetState::Browse;
  int recNo = 0, read = 0;
  std::vector<bool> paintedDuringMoves;
};

class GridDatabaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g.AttachView(&view);
    g.SetClientSize(400, 200);
    g.SetMode(gmDatabase);
    g.SetDataSource(&data);
  }
  test::FakeGridView view;
  TDarizavuGrid g;
  MemoryDataset data{g, 30};
};

TEST_F(GridDatabaseTest, ColumnsAreBuiltFromTheFieldsAndTheWindowFollowsTheDataset) {
  TkxGridZone& z = g.GetZone(1);
  ASSERT_EQ(2, z.ColumnCount());
  EXPECT_EQ(20 * 6 + 4, z.GetColumn(1).Width());
  EXPECT_EQ(7 * 6 + 4, z.GetColumn(2).Width()) << "a size under the name's length";
  EXPECT_EQ(30, g.RecordCount());
  EXPECT_EQ(g.MaxVisibleRecords(), g.DataLink().BufferCount());
  EXPECT_EQ("row 2", z.GetColumn(1).GetDisplayText(2));

  g.GotoRecord(3);
  ASSERT_EQ(3, data.recNo);
  data.paintedDuringMoves.clear();
  g.RecordScrolled(TGridScrollCode::Thumb, 10);
  g.RecordScrolled(TGridScrollCode::LineForward, 0);
  EXPECT_EQ(11, g.CurrentRecord());
  EXPECT_EQ(11, data.recNo);
  EXPECT_EQ((std::vector<bool>{false, true}), data.paintedDuringMoves)
      << "a long move locks painting, a step of one does not";
  EXPECT_TRUE(g.PaintEnabled());

  g.LastRecord();
  EXPECT_EQ(30, g.CurrentRecord());
  EXPECT_EQ(30 - g.MaxVisibleRecords(), g.DataLink().ScrollOffset());
  EXPECT_EQ(30 - g.MaxVisibleRecords() + 1, g.TopVisibleRecord());
  EXPECT_EQ("row 25", z.GetColumn(1).GetDisplayText(25)) << "a buffered record";
}

TEST_F(GridDatabaseTest, BlobFieldsAndUnknownFieldsOpenNoEditor) {
  view.focused = true;
  TkxGridZone& z = g.GetZone(1);
  g.GotoCell(1, 2, 1);
  EXPECT_FALSE(g.Editing()) << "a blob field";
  EXPECT_TRUE(z.GetColumn(2).ReadOnly());
  g.GotoCell(1, 1, 1);
  EXPECT_TRUE(g.Editing());
  g.HideEditor(true);
  z.GetColumn(1).SetFieldName("nothing");
  EXPECT_EQ(nullptr, z.GetColumn(1).Field());
  EXPECT_EQ(nullptr, z.GetColumn(1).GetEditor());
  EXPECT_EQ("", z.GetColumn(1).GetDisplayText(1));
}

}  // namespace
}  // namespace nrx
