// One table of the shared bowler database as a dataset the grid can show and edit:
// its rows read once in key order, one row edited or appended at a time, and written
// back by key with every value bound.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bowlers/fyr_objects.h"
#include "controls/grid/grid_dataset.h"

namespace nrx {

class TFyrDatabase;
class TFyrTableDataset;

class TFyrTableField : public TGridField {
 public:
  TFyrTableField(TFyrTableDataset& owner, const TOrvColumn& column, int index)
      : owner_(owner), column_(column), index_(index) {}
  std::string FieldName() const override { return column_.Name; }
  int DataSize() const override;
  bool ReadOnly() const override { return column_.Kind == TOrvColumnKind::Key; }
  bool IsBlob() const override { return false; }
  bool IsMemo() const override { return false; }
  std::string DisplayText() const override { return AsString(); }
  std::string EditText() const override { return AsString(); }
  std::string AsString() const override;
  // A number column takes only a number; anything else is refused and nothing stored.
  bool SetAsString(const std::string& text) override;
  const TOrvColumn& Column() const { return column_; }

 private:
  TFyrTableDataset& owner_;
  const TOrvColumn& column_;
  int index_;
};

class TFyrTableDataset : public TGridDataset {
 public:
  TFyrTableDataset(TFyrDatabase& db, const TOrvTable& table);
  ~TFyrTableDataset() override;

  // Reads the rows; false, with the reason in Problem, when the database refuses.
  bool Open();
  void Close();
  // Why the last open or post failed (Windows-1252), empty when it did not.
  const std::string& Problem() const { return problem_; }

  bool Active() const override { return active_; }
  TGridDatasetState State() const override { return state_; }
  int RecordCount() const override;
  int FieldCount() const override { return static_cast<int>(fields_.size()); }
  TGridField& Field(int index) override { return *fields_.at(static_cast<std::size_t>(index)); }
  int RecNo() const override { return recNo_; }
  void MoveBy(int distance) override;
  void First() override;
  void Last() override;
  void Edit() override;
  void Append() override;
  void Post() override;
  void Cancel() override;
  bool Modified() const override { return modified_; }
  void SetReadRecord(int recNo) override { readRecord_ = recNo; }

 private:
  friend class TFyrTableField;
  using TRow = std::vector<std::optional<std::string>>;  // Windows-1252 texts
  const TRow& ReadRow() const;
  TRow& EditRow() { return edit_; }
  void Store(int index, std::optional<std::string> value);
  bool Write();

  TFyrDatabase& db_;
  const TOrvTable& table_;
  std::vector<std::unique_ptr<TFyrTableField>> fields_;
  std::vector<TRow> rows_;
  bool active_ = false;
  TGridDatasetState state_ = TGridDatasetState::Inactive;
  int recNo_ = 0;
  int readRecord_ = 0;
  TRow edit_;
  bool modified_ = false;
  std::string problem_;
};

}  // namespace nrx
