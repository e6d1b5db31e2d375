// Database mode: the grid's records are a dataset's, bound columns read and write its
// fields, and the grid's moves become dataset moves that come back as notifications.
#include <algorithm>
#include <cstdlib>

#include "controls/grid/grid_dataset.h"
#include "controls/grid/grid_model.h"

namespace nrx {

TGridField* TGridDataset::FindField(const std::string& name) {
  for (int i = 0; i < FieldCount(); ++i)
    if (Field(i).FieldName() == name) return &Field(i);
  return nullptr;
}

// ---- the link --------------------------------------------------------------------------

TkxGridDataLink::~TkxGridDataLink() {
  if (dataset_ && dataset_->Observer() == this) dataset_->SetObserver(nullptr);
}

void TkxGridDataLink::SetDataSet(TGridDataset* dataset) {
  if (dataset_ == dataset) return;
  const bool wasActive = Active();
  if (dataset_ && dataset_->Observer() == this) dataset_->SetObserver(nullptr);
  dataset_ = dataset;
  if (dataset_) dataset_->SetObserver(this);
  scrollOffset_ = 0;
  activeRecord_ = 0;
  if (wasActive != Active()) ActiveChanged();
}

bool TkxGridDataLink::Editing() const {
  if (!Active()) return false;
  const auto s = dataset_->State();
  return s == TGridDatasetState::Edit || s == TGridDatasetState::Insert;
}

int TkxGridDataLink::ScrollOffset() const {
  if (scrollOffset_ < 0) GridFail("Invalid Scroll Offset ({})", scrollOffset_);
  return scrollOffset_;
}

void TkxGridDataLink::SetScrollOffset(int offset) {
  if (offset < 0) GridFail("Invalid Scroll Offset ({})", offset);
  scrollOffset_ = offset;
}

void TkxGridDataLink::SetActiveRecord(int slot) {
  activeRecord_ = slot;
  if (Active()) dataset_->SetReadRecord(scrollOffset_ + slot + 1);
}

void TkxGridDataLink::SetBufferCount(int count) {
  count = std::max(1, count);
  if (count == bufferCount_) return;
  const int old = bufferCount_;
  bufferCount_ = count;
  if (old == 0 || !Active()) return;
  // The current record keeps its place on the screen as long as it still fits.
  const int newActive = std::min(activeRecord_, count - 1);
  SetScrollOffset(scrollOffset_ + activeRecord_ - newActive);
  activeRecord_ = newActive;
  Scrolled(0);
}

void TkxGridDataLink::Scrolled(int distance) {
  SetScrollOffset(scrollOffset_ + distance);
  // An empty dataset has no current record to go to; asking for one would raise.
  if (RecordCount() == 0) return grid_.InvalidateAll();
  grid_.MoveToDataRecord(grid_.CurrentDataRecord(), scrollOffset_ + 1);
}

void TkxGridDataLink::ActiveChanged() {
  scrollOffset_ = 0;
  activeRecord_ = 0;
  if (Active()) {
    if (grid_.Mode() == gmDatabase) {
      grid_.SyncRecordCount();
      grid_.DataLayoutChanged();
    }
    return;
  }
  grid_.RecordCountChanged(0);
  for (int z = 1; z <= grid_.ZoneCount(); ++z)
    for (int c = 1; c <= grid_.GetZone(z).ColumnCount(); ++c)
      grid_.GetZone(z).GetColumn(c).BindField();
  grid_.InvalidateAll();
}

void TkxGridDataLink::DataSetChanged() {
  if (!Active()) return;
  const int count = dataset_->RecordCount();
  if (dataset_->RecNo() >= 1 && dataset_->Bof()) {
    scrollOffset_ = 0;
    activeRecord_ = 0;
    grid_.MoveToDataRecord(1, 1);
  } else if (dataset_->RecNo() >= 1 && dataset_->Eof()) {
    if (Editing()) {
      // An appended record is shown at once.
      grid_.SyncRecordCount();
      for (int z = 1; z <= grid_.ZoneCount(); ++z)
        grid_.GetZone(z).InvalidateZoneRect(grid_.GetZone(z).RecordAreaRect());
      return;
    }
    scrollOffset_ = std::max(0, count - bufferCount_);
    activeRecord_ = count - scrollOffset_ - 1;
    grid_.MoveToDataRecord(count, scrollOffset_ + 1);
  } else {
    grid_.SyncRecordCount();
    for (int z = 1; z <= grid_.ZoneCount(); ++z)
      grid_.GetZone(z).InvalidateZoneRect(grid_.GetZone(z).RecordAreaRect());
  }
}

void TkxGridDataLink::CursorMoved() {
  if (!Active()) return;
  const int recNo = dataset_->RecNo();
  const int first = scrollOffset_ + 1;
  const int last = first + bufferCount_ - 1;
  int distance = 0;
  if (recNo < first)
    distance = recNo - first;
  else if (recNo > last)
    distance = recNo - last;
  activeRecord_ = recNo - (first + distance);
  Scrolled(distance);
}

void TkxGridDataLink::RecordChanged(TGridField* field) {
  if (!field && Editing()) return;
  if (!Active() || grid_.RecordCount() == 0) return;
  const int record = grid_.CurrentDataRecord();
  if (record >= 1 && record <= grid_.RecordCount()) grid_.InvalidateRecord(record);
}

void TkxGridDataLink::LayoutChanged() {
  grid_.DataLayoutChanged();
}

void TkxGridDataLink::DataSetDestroyed() {
  dataset_ = nullptr;
  grid_.dataSource_ = nullptr;
  ActiveChanged();
}

void TkxGridDataLink::GotoRecord(int record) {
  const int current = grid_.CurrentDataRecord();
  if (record == current) return;
  if (Editing()) dataset_->Post();
  const bool lock = std::abs(record - current) > 1;
  const bool wasEnabled = grid_.PaintEnabled();
  if (lock) grid_.SetLayoutLock(true);
  try {
    dataset_->MoveBy(record - current);
  } catch (...) {
    if (lock) grid_.SetLayoutLock(!wasEnabled);
    throw;
  }
  if (lock) grid_.SetLayoutLock(!wasEnabled);
}

void TkxGridDataLink::NextRecord(int column) {
  grid_.MoveToCell(grid_.CurrentZone(), column, grid_.CurrentRecord());
  dataset_->MoveBy(1);
}

void TkxGridDataLink::PriorRecord(int column) {
  grid_.MoveToCell(grid_.CurrentZone(), column, grid_.CurrentRecord());
  if (dataset_->State() == TGridDatasetState::Insert && !dataset_->Modified() && dataset_->Eof())
    dataset_->Cancel();
  else
    dataset_->MoveBy(-1);
}

void TkxGridDataLink::FirstRecord() {
  grid_.SyncRecordCount();
  dataset_->First();
}

void TkxGridDataLink::LastRecord() {
  grid_.SyncRecordCount();
  dataset_->Last();
}

void TkxGridDataLink::PageDown() {
  grid_.SyncRecordCount();
  const int current = grid_.CurrentRecord();
  const int bottom = grid_.BottomVisibleRecord();
  dataset_->MoveBy(current == bottom ? grid_.MaxVisibleRecords() : bottom - current);
}

void TkxGridDataLink::PageUp() {
  grid_.SyncRecordCount();
  const int current = grid_.CurrentRecord();
  const int top = grid_.TopVisibleRecord();
  dataset_->MoveBy(current == top ? -grid_.MaxVisibleRecords() : top - current);
}

void TkxGridDataLink::Edit() {
  if (Active()) dataset_->Edit();
}

// ---- the grid in database mode ---------------------------------------------------------

bool TDarizavuGrid::IsDataActive() const {
  return mode_ == gmDatabase && link_->Active();
}

void TDarizavuGrid::SetDataSource(TGridDataset* dataset) {
  dataSource_ = dataset;
  link_->SetDataSet(dataset);
  if (dataset && dataset->Active()) {
    dataset->First();
    if (mode_ == gmDatabase) {
      SyncRecordCount();
      DataLayoutChanged();
    }
  }
}

int TDarizavuGrid::CurrentDataRecord() const {
  int record = link_->ScrollOffset() + link_->ActiveRecord() + 1;
  record = std::min(record, link_->RecordCount());
  if (record < 1 || (recordCount_ > 0 && record > recordCount_))
    GridFail("Current Record ({}) out of range 1..{}", record, recordCount_);
  return record;
}

void TDarizavuGrid::SyncRecordCount() {
  if (mode_ != gmDatabase) return;
  if (!link_->Active()) return RecordCountChanged(0);
  RecordCountChanged(link_->RecordCount());
  link_->SetBufferCount(MaxVisibleRecords());
}

void TDarizavuGrid::BuildDataColumns() {
  if (dataZone_ < 1 || dataZone_ > ZoneCount() || !link_->Active()) return;
  TkxGridZone& zone = GetZone(dataZone_);
  TGridDataset& ds = *link_->DataSet();
  zone.SetColumnCount(0);
  zone.SetColumnCount(ds.FieldCount());
  for (int i = 1; i <= ds.FieldCount(); ++i) {
    TkxGridColumn& c = zone.GetColumn(i);
    const TGridField& f = ds.Field(i - 1);
    c.fieldName_ = f.FieldName();
    c.columnType_ = gctBound;
    const std::string name = f.FieldName();
    auto width = [&](const std::string& t) {
      return view_ ? view_->TextWidth(c.HeaderFont(), t) : static_cast<int>(t.size()) * 6;
    };
    if (f.DataSize() < static_cast<int>(name.size()))
      c.width_ = width(name) + 4;
    else
      c.width_ = f.DataSize() * width("X") + 4;
  }
  LayoutChanged();
}

void TDarizavuGrid::DataLayoutChanged() {
  const bool wasEnabled = paintEnabled_;
  paintEnabled_ = false;
  if (layoutMode_ == lmAuto && IsDataActive()) BuildDataColumns();
  for (int z = 1; z <= ZoneCount(); ++z)
    for (int c = 1; c <= GetZone(z).ColumnCount(); ++c) GetZone(z).GetColumn(c).BindField();
  SetLayoutLock(!wasEnabled);
  if (OnLayoutChanged) OnLayoutChanged();
}

void TDarizavuGrid::MoveToDataRecord(int record, int top) {
  if (!IsDataActive()) return;
  SyncRecordCount();
  SetTopVisibleRecord(top);
  const int zone = currentZone_ ? currentZone_ : activeZone_;
  const int column = currentColumn_ ? currentColumn_ : 1;
  if (record >= 1 && record <= recordCount_ && column <= GetZone(zone).ColumnCount())
    MoveToCell(zone, column, record);
  else
    InvalidateAll();
}

void TDarizavuGrid::SelectDataRecord(int record) {
  const int count = link_->RecordCount();
  const bool inRange = link_->Editing() ? record >= 1 : record >= 1 && record <= count;
  if (!inRange) GridFail("Record ({}) outside of range 1..{}", record, count);
  const int offset = link_->ScrollOffset();
  if (record <= offset)
    GridFail("Internal Error - Record ({}) <= Scroll Offset ({})", record, offset);
  const int buffers = link_->BufferCount();
  if (record - offset > buffers) GridFail("Invalid Buffer COunt");
  const int slot = record - offset - 1;
  if (buffers > 0 && (slot < 0 || slot > buffers - 1))
    GridFail("ActiveRecord ({}) outside range 0..{}", slot, buffers - 1);
  link_->SetActiveRecord(slot);
}

void TDarizavuGrid::CommitEditor() {
  if (!editing_ || !activeEditor_) return;
  const bool plain = activeEditor_->Kind() == etDefault || activeEditor_->Kind() == etEdit;
  if (!(plain && !activeEditor_->Modified())) {
    TkxGridColumn& column = CurrentZoneRef().GetColumn(currentColumn_);
    if (column.StoreEditorText(activeEditor_->GetEditorText())) throw EGridAbort();
  }
  HideEditor(true);
}

void TDarizavuGrid::SyncTopRecord() {
  if (!IsDataActive()) return;
  SyncRecordCount();
  const int offset = link_->ScrollOffset();
  if (topRecord_ != offset + 1 && BottomVisibleRecord() < recordCount_ &&
      offset + MaxVisibleRecords() >= currentRecord_)
    SetTopVisibleRecord(offset + 1);
}

// ---- bound columns ---------------------------------------------------------------------

void TkxGridColumn::BindField() {
  TDarizavuGrid& grid = Grid();
  field_ = columnType_ == gctBound && grid.IsDataActive()
               ? grid.DataLink().DataSet()->FindField(fieldName_)
               : nullptr;
}

bool TkxGridColumn::StoreEditorText(const std::string& text) {
  bool cancel = false;
  TDarizavuGrid& grid = Grid();
  if (field_ && grid.OnValidateCell) grid.OnValidateCell(text, cancel);
  if (!cancel && field_) cancel = !field_->SetAsString(text);
  return cancel;
}

std::string TkxGridColumn::BoundText(int record, bool edit) const {
  TDarizavuGrid& grid = Grid();
  if (!grid.IsDataActive() || !field_) return "";
  TkxGridDataLink& link = grid.DataLink();
  const int saved = link.ActiveRecord();
  std::string text;
  try {
    grid.SelectDataRecord(record);
    if (field_->IsMemo()) {
      try {
        text = field_->AsString();
      } catch (const std::exception&) {
        text = field_->DisplayText();
      }
    } else {
      text = edit ? field_->EditText() : field_->DisplayText();
    }
  } catch (const std::exception&) {
    text.clear();
  }
  link.SetActiveRecord(saved);
  return text;
}

}  // namespace nrx
