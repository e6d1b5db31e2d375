// The current cell and its moves: locks, Tab and arrow moves across zones, pages, the
// vertical scroll bar, mouse clicks and column drags, the editor's opening and closing.
#include <algorithm>

#include "controls/grid/grid_dataset.h"
#include "controls/grid/grid_model.h"

namespace nrx {

// ---- selection -------------------------------------------------------------------------

bool TDarizavuGrid::IsCurrentCell(int zone, int column, int record) const {
  return zone == currentZone_ && column == currentColumn_ && record == currentRecord_;
}

bool TDarizavuGrid::IsCellActive(int zone, int column, int record) const {
  switch (selectMode_) {
    case smCell:
    case smCellAndRecord:
      return IsCurrentCell(zone, column, record);
    case smRecord:
    case smNone:
      return false;
  }
  GridFail("Internal Error - Invalid Select Mode");
}

bool TDarizavuGrid::IsCellSelected(int zone, int column, int record) const {
  switch (selectMode_) {
    case smCell:
      return IsCurrentCell(zone, column, record);
    case smRecord:
    case smCellAndRecord:
      return record == currentRecord_;
    case smNone:
      return false;
  }
  GridFail("Internal Error - Invalid Select Mode");
}

// ---- locks -----------------------------------------------------------------------------

bool TDarizavuGrid::IsCellLockedAt(int zone, int column, int record) const {
  if (column == 0 || !IsCellLocked) return false;
  return IsCellLocked(zone, column, record);
}

bool TDarizavuGrid::FindUnlockedCell(int& record, int& column, int& zone, int direction) const {
  if (designing_) {
    record = std::max(record, 1);
    if (column == 0) column = 1;
    if (zone == 0) zone = 1;
    return true;
  }
  if (record < 1) return false;
  if (!IsCellLockedAt(zone, column, record)) return true;
  auto columnsOf = [&](int z) { return GetZone(z).ColumnCount(); };
  auto found = [&](int r, int c, int z) {
    if (IsCellLockedAt(z, c, r)) return false;
    record = r;
    column = c;
    zone = z;
    return true;
  };
  switch (direction) {
    case 0: {
      for (int c = column + 1; c <= columnsOf(zone); ++c)
        if (found(record, c, zone)) return true;
      for (int z = zone + 1; z <= ZoneCount(); ++z)
        for (int c = 1; c <= columnsOf(z); ++c)
          if (found(record, c, z)) return true;
      for (int r = record + 1; r <= recordCount_; ++r)
        for (int z = 1; z <= ZoneCount(); ++z)
          for (int c = 1; c <= columnsOf(z); ++c)
            if (found(r, c, z)) return true;
      return false;
    }
    case 1: {
      for (int c = column - 1; c >= 1; --c)
        if (found(record, c, zone)) return true;
      for (int z = zone - 1; z >= 1; --z)
        for (int c = columnsOf(z); c >= 1; --c)
          if (found(record, c, z)) return true;
      for (int r = record - 1; r >= 1; --r)
        for (int z = ZoneCount(); z >= 1; --z)
          for (int c = columnsOf(z); c >= 1; --c)
            if (found(r, c, z)) return true;
      return false;
    }
    case 2:
    case 3: {
      const int step = direction == 2 ? -1 : 1;
      for (int r = record; r >= 1 && r <= recordCount_; r += step) {
        for (int c = column; c <= columnsOf(zone); ++c)
          if (found(r, c, zone)) return true;
        for (int c = column - 1; c >= 1; --c)
          if (found(r, c, zone)) return true;
      }
      return false;
    }
    case 4: {
      if (record > 1) {
        int r = 1, c = 1, z = zone;
        if (FindUnlockedCell(r, c, z, 3)) {
          record = r;
          column = c;
          zone = z;
          return true;
        }
        return false;
      }
      if (column < columnsOf(zone)) {
        int c = column + 1;
        if (FindUnlockedCell(record, c, zone, 4)) {
          column = c;
          return true;
        }
      }
      return false;
    }
    default:
      return false;
  }
}

// ---- column navigation in a zone -------------------------------------------------------

int TkxGridZone::ColumnLeft(int column) {
  if (column < 2) return 0;
  MakeColumnVisible(column - 1);
  return column - 1;
}

int TkxGridZone::ColumnRight(int column) {
  if (column >= ColumnCount()) return 0;
  MakeColumnVisible(column + 1);
  return column + 1;
}

int TkxGridZone::ColumnBelow(int column, int record, bool& nextRecord) {
  nextRecord = false;
  if (column == 0) return 0;
  const int x = ColumnLeftX(GetColumn(column));
  const int from = RowIndexOf(column);
  for (int k = from + 1; k <= rows_.Count(); ++k) {
    const TkxGridRow& row = rows_.Get(k);
    if (!row.columnCount_) continue;
    int c = ColumnAtX(row, x);
    if (c == 0) c = row.firstColumn_ - 1;
    MakeColumnVisible(c);
    return c;
  }
  if (record >= grid_.RecordCount()) return column;
  for (int k = 1; k <= rows_.Count(); ++k) {
    const TkxGridRow& row = rows_.Get(k);
    if (!row.columnCount_) continue;
    int c = ColumnAtX(row, x);
    if (c == 0) c = row.firstColumn_ + row.columnCount_ - 1;
    MakeColumnVisible(c);
    nextRecord = true;
    return c;
  }
  GridFail("Grid Internal Error - No columns in any Rows?");
}

int TkxGridZone::ColumnAbove(int column, int record, bool& priorRecord) {
  priorRecord = false;
  if (column == 0) return 0;
  const int x = ColumnLeftX(GetColumn(column));
  const int from = RowIndexOf(column);
  for (int k = from - 1; k >= 1; --k) {
    const TkxGridRow& row = rows_.Get(k);
    if (!row.columnCount_) continue;
    int c = ColumnAtX(row, x);
    if (c == 0) c = row.firstColumn_ + row.columnCount_ - 1;
    return c;
  }
  if (record <= 1) return column;
  for (int k = rows_.Count(); k >= 1; --k) {
    const TkxGridRow& row = rows_.Get(k);
    if (!row.columnCount_) continue;
    int c = ColumnAtX(row, x);
    if (c == 0) c = row.firstColumn_ + row.columnCount_ - 1;
    MakeColumnVisible(c);
    priorRecord = true;
    return c;
  }
  GridFail("No columns in any Rows?");
}

// ---- moving the current cell -----------------------------------------------------------

void TDarizavuGrid::GotoCell(int zone, int column, int record) {
  if (zone < 1 || zone > ZoneCount())
    GridFail("Zone index ({}) outside range [1..{}]", zone, ZoneCount());
  const int columns = GetZone(zone).ColumnCount();
  if (column < 1 || column > columns)
    GridFail("Column index ({}) outside range [1..{}]", column, columns);
  if (record < 1 || record > recordCount_)
    GridFail("Record index ({}) outside range [1..{}]", record, recordCount_);
  MoveToCell(zone, column, record);
}

void TDarizavuGrid::MoveToCell(int zone, int column, int record) {
  // In database mode the dataset moves first, so that an edit lands on the record the
  // user sees; its notification makes the record current, then the cell follows.
  if (IsDataActive() && link_->RecordCount() > 0 && record >= 1 && record <= link_->RecordCount() &&
      record != CurrentDataRecord()) {
    link_->GotoRecord(record);
    if (currentRecord_ != record) return;
  }
  if (OnLeaveCell) {
    bool cancel = false;
    OnLeaveCell(zone, column, record, cancel);
    if (cancel) return;
  }
  const int oldZone = currentZone_, oldColumn = currentColumn_, oldRecord = currentRecord_;
  currentZone_ = zone;
  currentColumn_ = column;
  currentRecord_ = record;
  if (editing_) SetEditorVisible(false);
  auto repaint = [&](int z, int c, int r) {
    if (z && c && r && z <= ZoneCount() && c <= GetZone(z).ColumnCount() && r <= recordCount_)
      GetZone(z).InvalidateCell(c, r);
  };
  repaint(oldZone, oldColumn, oldRecord);
  repaint(zone, column, record);
  if (vbar_.Visible) {
    vbar_.Position = record;
    if (view_) view_->LayoutApplied();
  }
  if (OnEnterCell) OnEnterCell();
  // A cell without a column (a zone that has none) has no editor to open.
  if (view_ && view_->GridHasFocus() && HasCurrentCell()) SetEditorVisible(true);
}

void TDarizavuGrid::GotoRecord(int record) {
  if (IsDataActive()) return link_->GotoRecord(record);
  if (record == currentRecord_) return;
  int r = record, c = currentColumn_, z = currentZone_;
  if (!FindUnlockedCell(r, c, z, 0)) {
    r = record;
    c = 1;
    z = currentZone_;
  }
  if (record < topRecord_)
    SetTopVisibleRecord(record);
  else if (record > BottomVisibleRecord())
    SetTopVisibleRecord(topRecord_ + record - BottomVisibleRecord());
  MoveToCell(z, c, r);
}

void TDarizavuGrid::MoveNext() {
  if (!HasCurrentCell()) return;
  if (!ProcessEditorData(currentZone_, currentColumn_, currentRecord_)) return;
  if (editing_ && EditorValueRefused()) return;
  TkxGridZone& zone = CurrentZoneRef();
  if (const int next = zone.ColumnRight(currentColumn_)) {
    int r = currentRecord_, c = next, z = currentZone_;
    if (FindUnlockedCell(r, c, z, 0)) {
      if (r > BottomVisibleRecord()) SetTopVisibleRecord(topRecord_ + 1);
    } else {
      r = currentRecord_;
      c = currentColumn_;
      z = currentZone_;
    }
    return MoveToCell(z, c, r);
  }
  if (currentZone_ < ZoneCount()) {
    for (int n = currentZone_ + 1; n <= ZoneCount(); ++n) {
      TkxGridZone& later = GetZone(n);
      if (!later.Selectable() || later.ColumnCount() == 0) continue;
      int r = currentRecord_, c = 1, z = n;
      if (FindUnlockedCell(r, c, z, 0)) {
        GetZone(z).MakeColumnVisible(c);
        return MoveToCell(z, c, r);
      }
    }
    return;
  }
  int r = std::min(currentRecord_ + 1, recordCount_), c = 1, z = 1;
  if (FindUnlockedCell(r, c, z, 0)) {
    if (r > BottomVisibleRecord()) SetTopVisibleRecord(topRecord_ + 1);
    MoveToCell(z, c, r);
  }
}

void TDarizavuGrid::MoveLeft() {
  if (!HasCurrentCell()) return;
  if (!ProcessEditorData(currentZone_, currentColumn_, currentRecord_)) return;
  if (editing_ && EditorValueRefused()) return;
  TkxGridZone& zone = CurrentZoneRef();
  if (const int prior = zone.ColumnLeft(currentColumn_)) {
    int r = currentRecord_, c = prior, z = currentZone_;
    if (FindUnlockedCell(r, c, z, 1)) {
      if (r < topRecord_) SetTopVisibleRecord(topRecord_ - 1);
    } else {
      r = currentRecord_;
      c = currentColumn_;
      z = currentZone_;
    }
    return MoveToCell(z, c, r);
  }
  if (currentZone_ == 1) {
    int z = ZoneCount(), c = GetZone(z).ColumnCount(), r = currentRecord_ - 1;
    if (ProcessEditorData(z, c, r) && FindUnlockedCell(r, c, z, 1)) {
      if (r < topRecord_) SetTopVisibleRecord(topRecord_ - 1);
      MoveToCell(z, c, r);
    }
    return;
  }
  for (int n = currentZone_ - 1; n >= 1; --n) {
    TkxGridZone& earlier = GetZone(n);
    if (!earlier.Selectable() || earlier.ColumnCount() == 0) continue;
    int r = currentRecord_, c = earlier.ColumnCount(), z = n;
    if (FindUnlockedCell(r, c, z, 1)) {
      GetZone(z).MakeColumnVisible(c);
      return MoveToCell(z, c, r);
    }
  }
}

void TDarizavuGrid::MoveUp() {
  if (!HasCurrentCell()) return;
  if (editing_ && EditorValueRefused()) return;
  bool prior = false;
  const int c = CurrentZoneRef().ColumnAbove(currentColumn_, currentRecord_, prior);
  if (prior) {
    if (currentRecord_ > 1) PriorRecord(c);
  } else if (recordCount_ > 0) {
    MoveToCell(currentZone_, c, currentRecord_);
  }
}

void TDarizavuGrid::MoveDown() {
  if (!HasCurrentCell()) return;
  if (editing_ && EditorValueRefused()) return;
  bool next = false;
  const int c = CurrentZoneRef().ColumnBelow(currentColumn_, currentRecord_, next);
  if (next) {
    if (currentRecord_ < recordCount_)
      NextRecord(c);
    else if (OnAppend)
      OnAppend();
  } else if (recordCount_ > 0) {
    MoveToCell(currentZone_, c, currentRecord_);
  }
}

void TDarizavuGrid::NextRecord(int column) {
  if (IsDataActive()) return link_->NextRecord(column);
  if (!ProcessEditorData(currentZone_, currentColumn_, currentRecord_)) return;
  int r = currentRecord_ + 1, c = column, z = currentZone_;
  if (!FindUnlockedCell(r, c, z, 3)) return;
  if (r > BottomVisibleRecord()) SetTopVisibleRecord(topRecord_ + r - BottomVisibleRecord());
  MoveToCell(z, c, r);
}

void TDarizavuGrid::PriorRecord(int column) {
  if (IsDataActive()) return link_->PriorRecord(column);
  if (currentRecord_ <= 1) return;
  if (!ProcessEditorData(currentZone_, currentColumn_, currentRecord_)) return;
  int r = currentRecord_ - 1, c = column, z = currentZone_;
  if (!FindUnlockedCell(r, c, z, 2)) return;
  if (r < topRecord_) SetTopVisibleRecord(r);
  MoveToCell(z, c, r);
}

void TDarizavuGrid::FirstRecord() {
  if (IsDataActive()) return link_->FirstRecord();
  if (recordCount_ == 0) return;
  SetTopVisibleRecord(1);
  MoveToCell(currentZone_, currentColumn_, 1);
}

void TDarizavuGrid::LastRecord() {
  if (IsDataActive()) return link_->LastRecord();
  if (recordCount_ == 0) return;
  SetTopVisibleRecord(recordCount_);
  MoveToCell(currentZone_, currentColumn_, recordCount_);
}

void TDarizavuGrid::PageDown() {
  if (IsDataActive()) return link_->PageDown();
  if (recordCount_ == 0) return;
  const int visible = MaxVisibleRecords();
  int target = BottomVisibleRecord();
  if (currentRecord_ == target) {
    target = std::min(currentRecord_ + visible - 1, recordCount_);
    if (target > visible) SetTopVisibleRecord(target - visible + 1);
  }
  MoveToCell(currentZone_, currentColumn_, target);
}

void TDarizavuGrid::PageUp() {
  if (IsDataActive()) return link_->PageUp();
  if (recordCount_ == 0) return;
  int target = topRecord_;
  if (currentRecord_ == topRecord_) {
    target = std::max(1, currentRecord_ - MaxVisibleRecords() + 1);
    SetTopVisibleRecord(target);
  }
  MoveToCell(currentZone_, currentColumn_, target);
}

void TDarizavuGrid::RecordScrolled(TGridScrollCode code, int position) {
  if (!ProcessEditorData(currentZone_, currentColumn_, currentRecord_)) return;
  int r = ScrollTarget(code, currentRecord_, vbar_, position, 1, recordCount_);
  r = std::max(1, std::min(r, recordCount_));
  if (recordCount_ == 0) return;
  int c = currentColumn_ ? currentColumn_ : 1;
  int z = currentZone_ ? currentZone_ : activeZone_;
  int target = r;
  if (FindUnlockedCell(target, c, z, 0)) r = target;
  if (editing_) {
    TkxGridColumn& column = CurrentZoneRef().GetColumn(currentColumn_);
    if (column.ValidateText(activeEditor_ ? activeEditor_->GetEditorText() : "")) return;
  }
  GotoRecord(r);
}

// ---- the editor ------------------------------------------------------------------------

void TDarizavuGrid::SetEditorVisible(bool on) {
  if (on == editing_) return;
  TkxGridColumn& column = GetZone(currentZone_).GetColumn(currentColumn_);
  TGridEditor* editor = column.GetEditor();
  if (!editor && on) return;
  if (currentRecord_ == 0) GridFail("Cannot show editor when no cell is selected");
  if (!on) return HideEditor(true);
  if (readOnly_ || column.Zone().ReadOnly() || column.ReadOnly() || designing_) return;
  if (OnStartEdit) OnStartEdit();
  if (IsDataActive()) link_->Edit();
  ShowEditor();
  editing_ = true;
}

void TDarizavuGrid::ShowEditor() {
  if (!HasCurrentCell()) return;
  if (currentZone_ > ZoneCount())
    GridFail("Current zone number ({}) out of range 1..{}", currentZone_, ZoneCount());
  TkxGridZone& zone = GetZone(currentZone_);
  if (currentColumn_ > zone.ColumnCount())
    GridFail("Current cell number ({}) out of range 1..{}", currentColumn_, zone.ColumnCount());
  if (currentRecord_ > recordCount_)
    GridFail("Current record number ({}) out of range 1..{}", currentRecord_, recordCount_);
  TkxGridColumn& column = zone.GetColumn(currentColumn_);
  if (readOnly_ || zone.ReadOnly() || column.ReadOnly() || designing_) return;
  TGridEditor* editor = column.GetEditor();
  if (!editor) return;
  activeEditor_ = editor;
  editing_ = true;
  zone.PlaceEditor(*editor, currentColumn_, currentRecord_);
  if (view_) view_->ProcessPendingEvents();
  // Pending events may have closed or freed it.
  if (activeEditor_ == editor && editing_) editor->Focus();
}

void TkxGridZone::PlaceEditor(TGridEditor& editor, int column, int record) {
  InvalidateCell(column, record);
  TkxGridColumn& c = GetColumn(column);
  editor.SetEditorText(c.GetEditText(record));
  if (editor.Kind() == etDefault || editor.Kind() == etEdit) editor.ClearModified();
  editor.Place(*this, CellRect(column, record));
}

void TDarizavuGrid::HideEditor(bool focusGrid) {
  if (!editing_) return;
  if (OnEndEdit) OnEndEdit();
  editing_ = false;
  if (activeEditor_) activeEditor_->Hide();
  if (HasCurrentCell() && currentZone_ <= ZoneCount() &&
      currentColumn_ <= CurrentZoneRef().ColumnCount() && currentRecord_ <= recordCount_)
    CurrentZoneRef().InvalidateCell(currentColumn_, currentRecord_);
  if (focusGrid && view_) view_->FocusGrid();
}

void TDarizavuGrid::CancelEdit() {
  HideEditor(true);
  if (IsDataActive()) link_->RecordChanged(nullptr);
}

bool TDarizavuGrid::EditorValueRefused() {
  if (!editing_ || !activeEditor_) return false;
  return CurrentZoneRef().GetColumn(currentColumn_).ValidateText(activeEditor_->GetEditorText());
}

bool TDarizavuGrid::ProcessEditorData(int zone, int column, int record) {
  if (!activeEditor_) return true;
  const std::string text = activeEditor_->GetEditorText();
  if (column == 0) return false;
  const bool ok = OnProcessData ? OnProcessData(zone, column, record, text) : true;
  if (!ok && activeEditor_) {
    // Opening loads the cell's text; the refused text goes back in after that, so the
    // user finds what they typed.
    if (HasCurrentCell()) SetEditorVisible(true);
    if (activeEditor_) activeEditor_->SetEditorText(text);
  }
  return ok;
}

// ---- keys ------------------------------------------------------------------------------

bool TDarizavuGrid::KeyDown(TGridKey key, TGridShift shift) {
  switch (key) {
    case TGridKey::Tab:
    case TGridKey::Enter:
    case TGridKey::Right:
      MoveNext();
      return true;
    case TGridKey::Left:
      MoveLeft();
      return true;
    case TGridKey::Up:
      MoveUp();
      return true;
    case TGridKey::Down:
      MoveDown();
      return true;
    case TGridKey::PageUp:
      PageUp();
      return true;
    case TGridKey::PageDown:
      PageDown();
      return true;
    case TGridKey::Home:
      if (!shift.Ctrl) return false;
      FirstRecord();
      return true;
    case TGridKey::End:
      if (!shift.Ctrl) return false;
      LastRecord();
      return true;
    case TGridKey::Other:
      return false;
  }
  return false;
}

bool TDarizavuGrid::KeyPress(char c) {
  const auto code = static_cast<unsigned char>(c);
  if (!((code >= 32 && code <= 126) || code >= 128)) return false;
  if (!HasCurrentCell()) return true;
  SetEditorVisible(true);
  // Only an editor that is open takes the character: a read-only cell types nothing.
  if (editing_ && activeEditor_) activeEditor_->ReceiveChar(c);
  return true;
}

void TDarizavuGrid::ForwardEditorKey(TGridKey key, TGridShift shift) {
  if (EditorValueRefused()) return;
  HideEditor(true);
  KeyDown(key, shift);
}

bool TDarizavuGrid::EditorKeyPress(char c) {
  if (c == '\t' || c == '\r') {
    MoveNext();
    return true;
  }
  if (c == 27) {
    CancelEdit();
    return true;
  }
  return false;
}

void TDarizavuGrid::EditorFocusLost(bool toGridWindow) {
  HideEditor(false);
  if (!toGridWindow) InvalidateHeaderStrip();
}

void TDarizavuGrid::FocusGained(bool fromEditor) {
  if (!fromEditor) InvalidateHeaderStrip();
  if (editing_ && activeEditor_) activeEditor_->Focus();
}

bool TDarizavuGrid::FocusLost(bool toGridWindow) {
  if (toGridWindow) {
    if (editing_ && activeEditor_) activeEditor_->Focus();
    return true;
  }
  if (editing_ && EditorValueRefused()) {
    if (activeEditor_) activeEditor_->Focus();
    return false;
  }
  InvalidateHeaderStrip();
  HideEditor(false);
  return true;
}

void TDarizavuGrid::Exited() {
  HideEditor(false);
}

// ---- the mouse on a zone ---------------------------------------------------------------

void TkxGridZone::MouseDown(int x, int y) {
  TDarizavuGrid& g = grid_;
  const TkxGridHit hit = HitTest(x, y);
  if (hit.Kind == 6 && hit.SubKind == 1 && selectable_) {
    if (g.EditorValueRefused()) return;
    if (g.editing_ && !g.ProcessEditorData(g.currentZone_, g.currentColumn_, g.currentRecord_))
      return;
    int r = hit.Record, c = hit.Column, z = index_;
    bool found = g.FindUnlockedCell(r, c, z, 3);
    if (!found) {
      r = hit.Record, c = hit.Column, z = index_;
      found = g.FindUnlockedCell(r, c, z, 2);
    }
    if (!found) {
      r = hit.Record, c = hit.Column, z = index_;
      if (!g.ProcessEditorData(z, c, r) || !g.FindUnlockedCell(r, c, z, 4)) return;
    }
    g.GetZone(z).MakeColumnVisible(c);
    if (!g.IsCurrentCell(z, c, r)) g.MoveToCell(z, c, r);
    if (g.HasCurrentCell()) g.SetEditorVisible(true);
    return;
  }
  const bool onCell = hit.Kind == 6 || hit.Kind == 7 || hit.Kind == 8;
  if (onCell && hit.SubKind == 2 && !g.DisableColumnResize && !disableColumnResize_) {
    dragState_ = 1;
    dragColumn_ = hit.Column;
    dragColumnX_ = ColumnLeftX(GetColumn(hit.Column));
    return;
  }
  if (hit.Kind == 7 && hit.SubKind == 1 && ColumnCount() > 1 && !g.DisableColumnMove &&
      !disableColumnMove_ && g.view_ && g.view_->GridHasFocus()) {
    dragState_ = 2;
    dragColumn_ = hit.Column;
    dragRect_ = HeaderCellRect(hit.Column);
    grabX_ = x - dragRect_.Left;
    grabY_ = y - dragRect_.Top;
    dragShown_ = true;
    InvalidateZoneRect(dragRect_);
  }
}

void TkxGridZone::MouseMove(int x, int y) {
  if (dragState_ == 1) {
    GetColumn(dragColumn_).SetWidth(std::max(1, x + leftOffset_ - dragColumnX_));
  } else if (dragState_ == 2) {
    if (HitTest(x, y).Kind != 7) return;
    InvalidateZoneRect(dragRect_);
    const int w = dragRect_.Width(), h = dragRect_.Height();
    dragRect_.Left = x - grabX_;
    dragRect_.Top = y - grabY_;
    dragRect_.Right = dragRect_.Left + w;
    dragRect_.Bottom = dragRect_.Top + h;
    InvalidateZoneRect(dragRect_);
  }
}

void TkxGridZone::MouseUp(int x, int y) {
  if (dragState_ == 2) {
    dragShown_ = false;
    InvalidateZoneRect(dragRect_);
    const TkxGridHit hit = HitTest(x, y);
    if (hit.Kind == 7 && hit.Column != 0 && hit.Column != dragColumn_) {
      if (grid_.OnColumnMoved) grid_.OnColumnMoved(index_, hit.Column, dragColumn_);
      MoveColumn(dragColumn_, hit.Column);
    }
  }
  dragState_ = 0;
}

void TkxGridZone::MoveColumn(int from, int to) {
  if (from < 1 || from > ColumnCount())
    GridFail("Column ({}) outside range 1..{}", from, ColumnCount());
  if (from == to || (from == ColumnCount() && to > ColumnCount())) return;
  columns_.Move(from, to);
  for (int i = 1; i <= ColumnCount(); ++i) GetColumn(i).index_ = i;
  DistributeColumns();
  Repaint();
}

TkxGridZone::TCursor TkxGridZone::CursorAt(int x, int y) {
  const TkxGridHit hit = HitTest(x, y);
  if (hit.Kind == 4 && !grid_.DisableRecordResize) return TCursor::RecordSplit;
  const bool onCell = hit.Kind == 6 || hit.Kind == 7 || hit.Kind == 8;
  if (onCell && hit.SubKind == 2 && !grid_.DisableColumnResize && !disableColumnResize_)
    return TCursor::ColumnSplit;
  return TCursor::Normal;
}

}  // namespace nrx
