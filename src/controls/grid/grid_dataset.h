// Database mode: the little a grid needs of a dataset (records, fields, moves, edits,
// posting) and the link that keeps a window of buffered records in step with the grid.
#pragma once

#include <string>

namespace nrx {

class TDarizavuGrid;

class TGridField {
 public:
  virtual ~TGridField() = default;
  virtual std::string FieldName() const = 0;
  // Characters the field holds.
  virtual int DataSize() const = 0;
  virtual bool ReadOnly() const = 0;
  virtual bool IsBlob() const = 0;
  virtual bool IsMemo() const = 0;
  // Texts of the record the dataset reads from (see TGridDataset::SetReadRecord).
  virtual std::string DisplayText() const = 0;
  virtual std::string EditText() const = 0;
  virtual std::string AsString() const = 0;
  // Stores a value into the record being edited; false when the field refuses the text.
  virtual bool SetAsString(const std::string& text) = 0;
};

// What a dataset tells the link that shows it.
class TGridDatasetObserver {
 public:
  virtual ~TGridDatasetObserver() = default;
  virtual void ActiveChanged() = 0;
  // Opened, refreshed, posted or sent to its first or last record.
  virtual void DataSetChanged() = 0;
  // The current record moved by a step.
  virtual void CursorMoved() = 0;
  virtual void RecordChanged(TGridField* field) = 0;
  virtual void LayoutChanged() = 0;
  // The dataset goes: nothing may reach it any more.
  virtual void DataSetDestroyed() = 0;
};

enum class TGridDatasetState { Inactive, Browse, Edit, Insert };

class TGridDataset {
 public:
  virtual ~TGridDataset() = default;
  virtual bool Active() const = 0;
  virtual TGridDatasetState State() const = 0;
  virtual int RecordCount() const = 0;
  virtual int FieldCount() const = 0;
  virtual TGridField& Field(int index) = 0;  // 0-based
  TGridField* FindField(const std::string& name);
  // The current record, 1-based; 0 when there is none.
  virtual int RecNo() const = 0;
  bool Bof() const { return RecNo() <= 1; }
  bool Eof() const { return RecNo() >= RecordCount(); }
  // Moves post a pending edit first.
  virtual void MoveBy(int distance) = 0;
  virtual void First() = 0;
  virtual void Last() = 0;
  virtual void Edit() = 0;
  virtual void Append() = 0;
  virtual void Post() = 0;
  virtual void Cancel() = 0;
  // Whether the record being edited or inserted holds a change.
  virtual bool Modified() const = 0;
  // The record the fields read from: the current one, or another buffered one while
  // the link draws it.
  virtual void SetReadRecord(int recNo) = 0;
  void SetObserver(TGridDatasetObserver* observer) { observer_ = observer; }
  TGridDatasetObserver* Observer() const { return observer_; }

 private:
  TGridDatasetObserver* observer_ = nullptr;
};

class TkxGridDataLink : public TGridDatasetObserver {
 public:
  explicit TkxGridDataLink(TDarizavuGrid& grid) : grid_(grid) {}
  ~TkxGridDataLink() override;

  void SetDataSet(TGridDataset* dataset);
  TGridDataset* DataSet() const { return dataset_; }
  bool Active() const { return dataset_ && dataset_->Active(); }
  bool Editing() const;
  int RecordCount() const { return Active() ? dataset_->RecordCount() : 0; }
  int BufferCount() const { return bufferCount_; }
  void SetBufferCount(int count);
  // The buffer slot the fields read from, 0-based.
  int ActiveRecord() const { return activeRecord_; }
  void SetActiveRecord(int slot);
  // Dataset records before the first buffered one.
  int ScrollOffset() const;
  void SetScrollOffset(int offset);

  // The grid's moves in database mode.
  void GotoRecord(int record);
  void NextRecord(int column);
  void PriorRecord(int column);
  void FirstRecord();
  void LastRecord();
  void PageDown();
  void PageUp();
  void Edit();

  void ActiveChanged() override;
  void DataSetChanged() override;
  void CursorMoved() override;
  void RecordChanged(TGridField* field) override;
  void LayoutChanged() override;
  void DataSetDestroyed() override;

 private:
  void Scrolled(int distance);

  TDarizavuGrid& grid_;
  TGridDataset* dataset_ = nullptr;
  int bufferCount_ = 1;
  int activeRecord_ = 0;
  int scrollOffset_ = 0;
};

}  // namespace nrx
