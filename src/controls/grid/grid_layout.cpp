// The grid's geometry: record bands, the header and footer areas, zones side by side,
// the scroll bars, hit testing, and scrolling records and columns.
#include <algorithm>
#include <climits>

#include "controls/grid/grid_dataset.h"
#include "controls/grid/grid_model.h"

namespace nrx {

namespace {
int Extent(const TGridView* view) {
  return view ? view->ScrollBarExtent() : 16;
}
}  // namespace

// ---- zone geometry ---------------------------------------------------------------------

int TkxGridZone::ClientHeight() const {
  return hasScrollBar_ ? std::max(0, height_ - Extent(grid_.view_)) : height_;
}

int TkxGridZone::ZoneRecordHeight() const {
  const int n = rows_.Count();
  int h = 0;
  for (int k = 1; k <= n; ++k) {
    const TkxGridRow& row = rows_.Get(k);
    h += row.RowHeight();
    if (k < n) h += LineWidth(row.RowLineStyle());
  }
  return h;
}

int TkxGridZone::RowOffset(int row) const {
  if (row < 1 || row > rows_.Count()) GridFail("Row ({}) out of range 1..{}", row, rows_.Count());
  int y = 0;
  for (int k = 1; k < row; ++k) {
    const TkxGridRow& r = rows_.Get(k);
    y += r.RowHeight() + LineWidth(r.RowLineStyle());
  }
  return y;
}

int TkxGridZone::RowBandHeight(int row, int bandHeight) const {
  if (row == rows_.Count()) return bandHeight - RowOffset(row);
  return rows_.Get(row).RowHeight();
}

int TkxGridZone::ColumnLeftX(const TkxGridColumn& c) const {
  if (c.Hidden()) return 0;
  const TkxGridRow& row = RowOf(c.ColumnIndex());
  int x = 0;
  for (int i = row.firstColumn_; i < c.ColumnIndex(); ++i) {
    const TkxGridColumn& before = GetColumn(i);
    if (!before.Hidden()) x += before.Width() + LineWidth(before.VerticalLineStyle());
  }
  return x;
}

int TkxGridZone::RowContentWidth(const TkxGridRow& row) const {
  int w = 0;
  for (int p = 1; p <= row.columnCount_; ++p) {
    const TkxGridColumn& c = row.ColumnAt(p);
    if (c.Hidden()) continue;
    w += c.Width();
    if (p < row.columnCount_) w += LineWidth(c.VerticalLineStyle());
  }
  return w;
}

int TkxGridZone::ContentWidth() const {
  int w = 0;
  for (int k = 1; k <= rows_.Count(); ++k) w = std::max(w, RowContentWidth(rows_.Get(k)));
  return w;
}

int TkxGridZone::LastVisibleColumn(const TkxGridRow& row) const {
  for (int p = row.columnCount_; p >= 1; --p)
    if (!row.ColumnAt(p).Hidden()) return p;
  return 0;
}

int TkxGridZone::ColumnAtX(const TkxGridRow& row, int x) const {
  const int last = LastVisibleColumn(row);
  int left = 0;
  for (int p = 1; p <= row.columnCount_; ++p) {
    const TkxGridColumn& c = row.ColumnAt(p);
    if (c.Hidden()) continue;
    const int right = left + c.Width() + LineWidth(c.VerticalLineStyle());
    if (right > x) return c.ColumnIndex();
    if (p == last && extendRightColumn_ && x < leftOffset_ + width_) return c.ColumnIndex();
    left = right;
  }
  return 0;
}

bool TkxGridZone::IsStretched(const TkxGridColumn& c) const {
  if (!extendRightColumn_ || c.Hidden()) return false;
  const TkxGridRow* row = c.Row();
  return row && row->firstColumn_ + LastVisibleColumn(*row) - 1 == c.ColumnIndex();
}

TRect TkxGridZone::RecordAreaRect() const {
  const int top = grid_.RecordAreaTop();
  return {0, top, width_, top + grid_.RecordAreaHeight()};
}

TRect TkxGridZone::CellRect(int column, int record) const {
  if (column < 1 || column > ColumnCount())
    GridFail("Column number ({}) outside of range 1..{}", column, ColumnCount());
  if (record < 1 || record > grid_.RecordCount())
    GridFail("Record number ({}) outside of range 1..{}", record, grid_.RecordCount());
  const TkxGridColumn& c = GetColumn(column);
  if (c.Hidden() || record < grid_.topRecord_ || record > grid_.BottomVisibleRecord()) return {};
  const int rowIndex = RowIndexOf(column);
  const int band = grid_.RecordBandTop(record);
  TRect r;
  r.Left = ColumnLeftX(c) - leftOffset_;
  r.Top = band + RowOffset(rowIndex);
  r.Bottom = r.Top + RowBandHeight(rowIndex, grid_.RecordHeight());
  r.Right = IsStretched(c) ? width_ : r.Left + c.Width();
  const TRect area = RecordAreaRect();
  if (r.Bottom <= area.Top || r.Top >= area.Bottom) return {};
  r.Top = std::max(r.Top, area.Top);
  r.Bottom = std::min(r.Bottom, area.Bottom);
  return r;
}

TRect TkxGridZone::HeaderCellRect(int column) const {
  if (column < 1 || column > ColumnCount())
    GridFail("Column number ({}) outside of range 1..{}", column, ColumnCount());
  const TkxGridColumn& c = GetColumn(column);
  if (c.Hidden() || !grid_.HasHeader()) return {};
  TRect r;
  r.Left = std::max(0, ColumnLeftX(c) - leftOffset_);
  r.Top = grid_.GetGridTop() + RowOffset(RowIndexOf(column));
  r.Bottom = r.Top + RowHeight();
  r.Right = std::min(width_, IsStretched(c) ? width_ : ColumnLeftX(c) - leftOffset_ + c.Width());
  return r.IsEmpty() ? TRect{} : r;
}

TRect TkxGridZone::FooterCellRect(int column) const {
  if (column < 1 || column > ColumnCount())
    GridFail("Column number ({}) outside of range 1..{}", column, ColumnCount());
  const TkxGridColumn& c = GetColumn(column);
  if (c.Hidden() || !grid_.HasFooter()) return {};
  const int footerTop = grid_.RecordAreaTop() + grid_.RecordAreaHeight();
  TRect r;
  r.Left = std::max(0, ColumnLeftX(c) - leftOffset_);
  r.Top = footerTop + RowOffset(RowIndexOf(column));
  r.Bottom = footerTop + grid_.FooterAreaHeight();
  r.Right = std::min(width_, IsStretched(c) ? width_ : ColumnLeftX(c) - leftOffset_ + c.Width());
  return r.IsEmpty() ? TRect{} : r;
}

bool TkxGridZone::ZoneNeedsScrollBar() const {
  switch (showHorizontalScrollBar_) {
    case sbNever:
      return false;
    case sbAlways:
      return true;
    case sbWhenNeeded:
      return leftOffset_ != 0 || ContentWidth() > width_;
  }
  GridFail("Unknown Horizontal Scroll Bar Type");
}

bool TkxGridZone::PrepareScrollBar() {
  if (ZoneNeedsScrollBar() == hasScrollBar_) return true;
  hasScrollBar_ = !hasScrollBar_;
  grid_.Resized();
  grid_.InvalidateAll();
  return false;
}

TkxGridHit TkxGridZone::HitTest(int x, int y) {
  TkxGridHit hit;
  hit.Zone = index_;
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return hit;
  if (y >= ClientHeight()) {
    hit.Kind = 11;
    return hit;
  }
  hit.Kind = 1;
  // The row of a band and the column under x in it.
  auto cellIn = [&](int offsetInBand, int kind) {
    int row = rows_.Count();
    int sum = 0;
    for (int k = 1; k <= rows_.Count(); ++k) {
      sum += rows_.Get(k).RowHeight() + LineWidth(grid_.RowLineStyle());
      if (sum > offsetInBand) {
        row = k;
        break;
      }
    }
    if (row < 1) return;
    const TkxGridRow& r = rows_.Get(row);
    const int column = ColumnAtX(r, x + leftOffset_);
    if (column == 0) return;
    hit.Kind = kind;
    hit.Column = column;
    const TkxGridColumn& c = GetColumn(column);
    hit.SubKind = !IsStretched(c) && x + leftOffset_ >= ColumnLeftX(c) + c.Width() ? 2 : 1;
  };
  const int headerArea = grid_.HeaderAreaHeight();
  const int areaTop = grid_.RecordAreaTop();
  const int areaBottom = areaTop + grid_.RecordAreaHeight();
  const int footerArea = grid_.FooterAreaHeight();
  if (grid_.HasHeader() && y < headerArea) {
    if (y >= grid_.HeaderHeight())
      hit.Kind = 5;
    else
      cellIn(y - grid_.GetGridTop(), 7);
    return hit;
  }
  if (y >= areaTop && y < areaBottom) {
    const int pitch = grid_.RecordPitch();
    if (pitch <= 0) return hit;
    if ((y - areaTop) % pitch >= grid_.RecordHeight()) {
      hit.Kind = 4;
      return hit;
    }
    const int record = grid_.RecordAtY(y);
    if (record == 0) return hit;
    if (record < 1 && grid_.RecordCount() > 0)
      GridFail("Record Number ({}) Out of range 1..{}", record, grid_.RecordCount());
    cellIn((y - areaTop) % pitch, 6);
    if (hit.Kind == 6) hit.Record = record;
    return hit;
  }
  if (grid_.HasFooter() && y >= areaBottom && y < areaBottom + footerArea) {
    const int line = LineWidth(grid_.FooterSeparator.Style);
    if (y < areaBottom + line)
      hit.Kind = 9;
    else
      cellIn(y - areaBottom - line, 8);
  }
  return hit;
}

// ---- grid geometry ---------------------------------------------------------------------

void TDarizavuGrid::RecalcRecordHeight() {
  int h = 0;
  for (int z = 1; z <= ZoneCount(); ++z) h = std::max(h, GetZone(z).ZoneRecordHeight());
  recordHeight_ = std::max(h, LineWidth(horizontalLineStyle_));
}

bool TDarizavuGrid::AnyZoneHasScrollBar() const {
  for (int z = 1; z <= ZoneCount(); ++z)
    if (GetZone(z).HasHorizontalScrollBar()) return true;
  return false;
}

int TDarizavuGrid::UsableHeight() const {
  const int sep = LineWidth(HorizontalScrollBarSeparator.Style);
  int h = clientHeight_;
  if (hbar_.Visible) h -= Extent(view_) + sep;
  if (AnyZoneHasScrollBar()) h -= Extent(view_) + sep;
  return std::max(0, h);
}

int TDarizavuGrid::HeaderAreaHeight() const {
  if (!hasHeader_) return 0;
  return std::min(HeaderHeight() + LineWidth(HeaderSeparator.Style), UsableHeight());
}

int TDarizavuGrid::FooterAreaHeight() const {
  if (!hasFooter_) return 0;
  return std::max(0, std::min(FooterHeight() + LineWidth(FooterSeparator.Style),
                              UsableHeight() - HeaderAreaHeight()));
}

int TDarizavuGrid::RecordAreaHeight() const {
  const int pitch = RecordPitch();
  if (pitch <= 0) return 0;
  const int u = UsableHeight() - HeaderAreaHeight() - FooterAreaHeight();
  const int area = u - u % pitch - LineWidth(horizontalLineStyle_);
  return area < 1 ? 0 : area;
}

int TDarizavuGrid::MaxVisibleRecords() const {
  const int pitch = RecordPitch();
  if (pitch <= 0) return 0;
  return (RecordAreaHeight() + LineWidth(horizontalLineStyle_)) / pitch;
}

int TDarizavuGrid::TopVisibleRecord() const {
  if (topRecord_ < 0) GridFail("Top Visible record ({}) < 0", topRecord_);
  return topRecord_;
}

int TDarizavuGrid::BottomVisibleRecord() const {
  if (recordCount_ == 0) return -1;
  return std::min(recordCount_, topRecord_ + MaxVisibleRecords() - 1);
}

int TDarizavuGrid::RecordBandTop(int record) const {
  return RecordAreaTop() + (record - topRecord_) * RecordPitch();
}

int TDarizavuGrid::RecordAtY(int y) const {
  const int top = RecordAreaTop();
  if (y < top || y >= top + RecordAreaHeight() || RecordPitch() <= 0) return 0;
  const int r = topRecord_ + (y - top) / RecordPitch();
  return r > recordCount_ ? 0 : r;
}

int TDarizavuGrid::TotalZoneWidth() const {
  int w = 0;
  for (int z = 1; z <= ZoneCount(); ++z) {
    if (z > 1) w += LineWidth(ZoneSeparator.Style);
    w += GetZone(z).ZoneWidth();
  }
  return w;
}

bool TDarizavuGrid::VerticalBarNeeded() {
  RecalcRecordHeight();
  switch (showVertical_) {
    case sbNever:
      return false;
    case sbAlways:
      return true;
    case sbWhenNeeded:
      if (RecordAreaHeight() < recordCount_ * RecordPitch() - LineWidth(horizontalLineStyle_))
        return true;
      return recordCount_ > 0 && topRecord_ != 1;
  }
  GridFail("Internal Error - Invalid Vertical Scroll Property");
}

void TDarizavuGrid::UpdateLayout() {
  if (!view_) return;
  const int extent = Extent(view_);
  vbar_.Visible = VerticalBarNeeded();
  const int available =
      clientWidth_ - (vbar_.Visible ? extent + LineWidth(VerticalScrollBarSeparator.Style) : 0);
  const int total = TotalZoneWidth();
  if (ZoneCount() > 1 && (available < total || zoneStripOffset_ != 0) &&
      showHorizontal_ != sbNever) {
    hbar_.Visible = true;
    hbar_.Min = 0;
    hbar_.Max = total;
    hbar_.PageSize = available;
    hbar_.Position = zoneStripOffset_;
  } else if (showHorizontal_ == sbAlways) {
    hbar_.Visible = true;
    hbar_.Min = hbar_.Max = hbar_.Position = 0;
    hbar_.PageSize = clientWidth_;
  } else {
    hbar_.Visible = false;
  }
  const int availableHeight =
      clientHeight_ - (hbar_.Visible ? extent + LineWidth(HorizontalScrollBarSeparator.Style) : 0);
  if (ZoneCount() == 1) {
    TkxGridZone& z = GetZone(1);
    z.left_ = GetGridLeft();
    z.width_ = available;
    zoneStripOffset_ = 0;
  } else {
    int x = GetGridLeft();
    for (int n = 1; n <= ZoneCount(); ++n) {
      TkxGridZone& z = GetZone(n);
      if (n > 1) x += LineWidth(ZoneSeparator.Style);
      z.left_ = x - zoneStripOffset_;
      int w = z.ZoneWidth();
      if (n == variableWidthZone_ && total < available)
        w += available - total;
      else if (z.left_ + w > available)
        w = std::max(0, available - z.left_);
      z.width_ = w;
      x += w;
    }
  }
  const bool anyBar = AnyZoneHasScrollBar();
  for (int n = 1; n <= ZoneCount(); ++n) {
    TkxGridZone& z = GetZone(n);
    z.top_ = GetGridTop();
    const int content = z.ContentWidth();
    if (content > z.width_) {
      if (z.leftOffset_ + z.width_ > content) z.leftOffset_ = content - z.width_;
    } else {
      z.leftOffset_ = 0;
    }
    z.height_ = availableHeight - (anyBar && !z.hasScrollBar_ ? extent : 0);
    z.height_ = std::max(0, z.height_);
  }
  PositionScrollBars();
  UpdateVerticalScrollRange();
}

void TDarizavuGrid::PositionScrollBars() {
  const int extent = Extent(view_);
  const int pitch = RecordPitch();
  vbar_.Bounds = {clientWidth_ - extent, RecordAreaTop(), clientWidth_,
                  RecordAreaTop() + RecordAreaHeight()};
  vbar_.LargeChange = pitch <= 0 ? 1 : std::max(1, RecordAreaHeight() / pitch - 1);
  const int right =
      clientWidth_ - (vbar_.Visible ? extent + LineWidth(VerticalScrollBarSeparator.Style) : 0);
  hbar_.Bounds = {GetGridLeft(), clientHeight_ - extent, right, clientHeight_};
  if (view_) view_->LayoutApplied();
}

void TDarizavuGrid::UpdateVerticalScrollRange() {
  if (!vbar_.Visible) return;
  if (recordCount_ == 0) {
    vbar_.Min = vbar_.Max = 0;
  } else {
    vbar_.Max = recordCount_ + MaxVisibleRecords() - 1;
    vbar_.Min = 1;
  }
  vbar_.PageSize = MaxVisibleRecords();
  if (view_) view_->LayoutApplied();
}

void TDarizavuGrid::LayoutChanged() {
  if (!paintEnabled_ || !view_) return;
  if (IsDataActive()) SyncRecordCount();
  for (int z = 1; z <= ZoneCount(); ++z) GetZone(z).DistributeColumns();
  UpdateLayout();
  SyncTopRecord();
  if (editing_) ShowEditor();
  InvalidateAll();
}

void TDarizavuGrid::Resized() {
  if (ZoneCount() > 0) UpdateLayout();
  RecalcRecordHeight();
  PositionScrollBars();
  if (IsDataActive()) {
    SyncRecordCount();
    SetTopVisibleRecord(link_->ScrollOffset() + 1);
  } else if (recordCount_ > 0) {
    const int visible = MaxVisibleRecords();
    if (recordCount_ < topRecord_ + visible && visible < recordCount_)
      SetTopVisibleRecord(recordCount_ - visible + 1);
  }
  SyncTopRecord();
  if (editing_) ShowEditor();
}

void TDarizavuGrid::SetClientSize(int width, int height) {
  clientWidth_ = std::max(0, width);
  clientHeight_ = std::max(0, height);
  if (view_) Resized();
}

void TDarizavuGrid::SetLayoutLock(bool locked) {
  paintEnabled_ = !locked;
  if (!locked) LayoutChanged();
}

void TDarizavuGrid::SetTopVisibleRecord(int top) {
  if (top == topRecord_) return;
  for (int z = 1; z <= ZoneCount(); ++z) GetZone(z).ScrollRecordsTo(top);
  topRecord_ = top;
}

void TkxGridZone::ScrollRecordsTo(int top) {
  if (!grid_.view_ || !grid_.paintEnabled_) return;
  const int oldTop = grid_.topRecord_;
  const int bottom = grid_.BottomVisibleRecord();
  TRect area = RecordAreaRect();
  area = {area.Left + left_, area.Top + top_, area.Right + left_, area.Bottom + top_};
  if (area.IsEmpty()) return;
  if (top <= bottom + 1 && top + bottom - oldTop >= oldTop)
    grid_.view_->Scroll(area, 0, (oldTop - top) * grid_.RecordPitch());
  else
    grid_.Invalidate(area);
}

void TDarizavuGrid::RecordCountChanged(int count) {
  if (count < 0) GridFail("Invalid record count");
  if (count == recordCount_) return;
  if (!view_ || !view_->IsShowing()) {
    recordCount_ = count;
    return;
  }
  const int oldCount = recordCount_;
  const int oldTop = topRecord_;
  const int oldBottom = BottomVisibleRecord();
  recordCount_ = count;
  if (count == 0)
    topRecord_ = 0;
  else if (topRecord_ == 0)
    topRecord_ = 1;
  if (currentRecord_ > count) currentRecord_ = count;
  if (count > 0 && currentRecord_ == 0) currentRecord_ = 1;
  // The first records make a current cell even when they also bring the vertical bar
  // (which re-lays out and ends here); else the grid would be left without one.
  if (oldCount == 0) {
    currentZone_ = activeZone_;
    currentColumn_ = GetZone(activeZone_).ColumnCount() > 0 ? 1 : 0;
    currentRecord_ = 1;
  }
  if (VerticalBarNeeded() != vbar_.Visible) {
    LayoutChanged();
    return;
  }
  const int areaTop = RecordAreaTop();
  const int areaBottom = areaTop + RecordAreaHeight();
  const int width = clientWidth_;
  if (oldCount == 0)
    Invalidate({0, areaTop, width, std::min(areaBottom, areaTop + RecordHeight() * count)});
  if (count > oldCount && (oldBottom - oldTop + 1) * RecordHeight() < RecordAreaHeight()) {
    const int from = areaTop + std::max(0, oldBottom - oldTop + 1) * RecordPitch();
    const int to = std::min(areaBottom, areaTop + (count - topRecord_ + 1) * RecordPitch());
    Invalidate({0, from, width, to});
  }
  if (count < oldBottom) {
    const int from = std::max(areaTop, areaTop + (count - oldTop + 1) * RecordPitch());
    const int to = std::min(areaBottom, areaTop + (oldBottom - oldTop + 1) * RecordPitch());
    Invalidate({0, from, width, to});
    SetTopVisibleRecord(std::max(1, count - oldBottom + oldTop));
  }
  if (VerticalBarNeeded() == vbar_.Visible)
    UpdateVerticalScrollRange();
  else
    LayoutChanged();
}

void TDarizavuGrid::InvalidateRecord(int record) {
  if (record < 1 || record > recordCount_)
    GridFail("Record number ({}) out of range 1..{}", record, recordCount_);
  if (record < topRecord_ || record > BottomVisibleRecord()) return;
  const int top = std::max(RecordBandTop(record), RecordAreaTop());
  const int bottom =
      std::min(RecordBandTop(record) + RecordHeight(), RecordAreaTop() + RecordAreaHeight());
  const int right =
      clientWidth_ -
      (vbar_.Visible ? Extent(view_) + LineWidth(VerticalScrollBarSeparator.Style) : 0);
  Invalidate({0, top, right, bottom});
}

void TDarizavuGrid::InvalidateHeaderStrip() {
  Invalidate({0, 0, clientWidth_, RecordAreaTop()});
}

void TkxGridZone::InvalidateCell(int column, int record) {
  if (record < 1 || record > grid_.RecordCount())
    GridFail("Cell's record number ({}) outside of range 1..{}", record, grid_.RecordCount());
  TRect r = CellRect(column, record);
  const TRect area = RecordAreaRect();
  r.Left = std::max(r.Left, area.Left);
  r.Right = std::min(r.Right, area.Right);
  if (!r.IsEmpty()) InvalidateZoneRect(r);
}

// ---- scrolling -------------------------------------------------------------------------

int ScrollTarget(TGridScrollCode code, int value, const TGridScrollBar& bar, int position,
                 int first, int last) {
  switch (code) {
    case TGridScrollCode::LineBack:
      return value - bar.SmallChange;
    case TGridScrollCode::LineForward:
      return value + bar.SmallChange;
    case TGridScrollCode::PageBack:
      return value - bar.LargeChange;
    case TGridScrollCode::PageForward:
      return value + bar.LargeChange;
    case TGridScrollCode::Thumb:
      return position;
    case TGridScrollCode::Start:
      return first;
    case TGridScrollCode::End:
      return last;
  }
  return value;
}

void TDarizavuGrid::ZoneStripScrolled(TGridScrollCode code, int position) {
  int offset = ScrollTarget(code, zoneStripOffset_, hbar_, position, 0, hbar_.Max);
  offset = std::max(0, std::min(offset, hbar_.Max - hbar_.PageSize));
  if (offset == zoneStripOffset_) return;
  const int extent = Extent(view_);
  const TRect r{
      0, 0,
      clientWidth_ - (vbar_.Visible ? extent + LineWidth(VerticalScrollBarSeparator.Style) : 0),
      clientHeight_ - (hbar_.Visible ? extent : 0)};
  if (view_ && paintEnabled_) view_->Scroll(r, zoneStripOffset_ - offset, 0);
  zoneStripOffset_ = offset;
  hbar_.Position = offset;
  UpdateLayout();
}

int TkxGridZone::SnapLeft(int x) const {
  if (x <= 0) return 0;
  int best = INT_MIN;
  for (int k = 1; k <= rows_.Count(); ++k) {
    const int c = ColumnAtX(rows_.Get(k), x);
    if (c) best = std::max(best, ColumnLeftX(GetColumn(c)));
  }
  return best == INT_MIN ? x : best;
}

int TkxGridZone::SnapRight(int x) const {
  int best = INT_MAX;
  for (int k = 1; k <= rows_.Count(); ++k) {
    const int c = ColumnAtX(rows_.Get(k), x + width_);
    if (c) best = std::min(best, ColumnLeftX(GetColumn(c)) + GetColumn(c).Width());
  }
  return best == INT_MAX ? x : best - width_;
}

void TkxGridZone::Scrolled(TGridScrollCode code, int position) {
  int offset = leftOffset_;
  switch (code) {
    case TGridScrollCode::LineBack:
      offset = SnapLeft(leftOffset_ - 1);
      break;
    case TGridScrollCode::LineForward:
      offset = SnapRight(leftOffset_ + 5);
      break;
    case TGridScrollCode::PageBack:
      offset = SnapLeft(leftOffset_ - width_ / 2);
      break;
    case TGridScrollCode::PageForward:
      offset = SnapRight(leftOffset_ + width_ / 2);
      break;
    case TGridScrollCode::Thumb:
      offset = position;
      break;
    case TGridScrollCode::Start:
      offset = 0;
      break;
    case TGridScrollCode::End:
      offset = ContentWidth() - width_;
      break;
  }
  const int content = ContentWidth();
  if (width_ >= content)
    offset = 0;
  else
    offset = std::max(0, std::min(offset, content - width_));
  ScrollColumnsTo(offset);
}

void TkxGridZone::ScrollColumnsTo(int offset) {
  if (offset == leftOffset_) return;
  const int dx = leftOffset_ - offset;
  leftOffset_ = offset;
  if (grid_.view_ && grid_.paintEnabled_) {
    const int h = ClientHeight();
    if (extendedColumnLeft_ < width_) {
      grid_.view_->Scroll({left_, top_, left_ + extendedColumnLeft_, top_ + h}, dx, 0);
      const int from = dx < 0 ? extendedColumnLeft_ + dx : extendedColumnLeft_;
      InvalidateZoneRect({std::max(0, from), 0, width_, h});
    } else {
      grid_.view_->Scroll({left_, top_, left_ + width_, top_ + h}, dx, 0);
    }
  }
  if (grid_.editing_ && grid_.currentZone_ == index_) grid_.ShowEditor();
  if (grid_.view_) grid_.view_->LayoutApplied();
}

void TkxGridZone::MakeColumnVisible(int column) {
  const TkxGridColumn& c = GetColumn(column);
  const int x = ColumnLeftX(c);
  if (x >= leftOffset_ && x - leftOffset_ + c.Width() <= width_) return;
  if (x > leftOffset_ && c.Width() <= width_)
    ScrollColumnsTo(x + c.Width() - width_);
  else
    ScrollColumnsTo(x);
}

}  // namespace nrx
