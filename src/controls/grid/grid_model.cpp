// The grid's model: zones, rows and columns, their settings and how each level falls
// back to the one above it, and how a zone hands its columns out to its rows.
#include "controls/grid/grid_model.h"

#include <algorithm>
#include <cctype>

#include "controls/grid/grid_dataset.h"
#include "foundation/text_case.h"

namespace nrx {

int LineWidth(TkxGridLineStyle style) {
  switch (style) {
    case TkxGridLineStyle::lsNone:
      return 0;
    case TkxGridLineStyle::lsSingle:
      return 1;
    case TkxGridLineStyle::lsDouble:
      return 4;
    case TkxGridLineStyle::ls3D:
      return 2;
  }
  GridFail("Unknown line style");
}

bool CheckEditorTicked(const std::string& text) {
  return UpperCaseText(text) == "Y";
}
std::string CheckEditorText(bool ticked) {
  return ticked ? "Y" : "N";
}
bool CheckCellShowsTicked(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return false;
  const auto last = text.find_last_not_of(' ');
  return UpperCaseText(text.substr(first, last - first + 1)) == "Y";
}

// ---- the grid --------------------------------------------------------------------------

TDarizavuGrid::TDarizavuGrid() : link_(std::make_unique<TkxGridDataLink>(*this)) {
  defaults_[osVerticalLineColor] = clBlack;
  defaults_[osVerticalLineStyle] = static_cast<std::int32_t>(TkxGridLineStyle::ls3D);
  defaults_[osBackgroundColor] = clInfoBk;
  defaults_[osFooterColor] = clBtnFace;
  defaults_[osHeaderColor] = clActiveCaption;
  defaults_[osUnusedColor] = cl3DLight;
  defaults_[osInactiveColor] = clInactiveCaption;
  defaults_[osSelectColor] = clHighlight;
  defaults_[osHorizontalLineColor] = clBlack;
  defaults_[osRowHeight] = 20;
  defaults_[osRowLineColor] = clRed;
  defaults_[osRowLineStyle] = static_cast<std::int32_t>(TkxGridLineStyle::lsSingle);
  defaults_[osRowCount] = 1;
  defaults_[osCellFrameColor] = clBlack;
  defaults_[osCellFrameStyle] = NoFrame;
  defaults_[osHeaderFrameColor] = clBlack;
  defaults_[osHeaderFrameStyle] = NoFrame;
  defaults_[osFooterFrameColor] = clBlack;
  defaults_[osFooterFrameStyle] = NoFrame;
  defaults_[osActiveFrameColor] = clYellow;
  defaults_[osActiveFrameStyle] = DotFrame;
  ZoneSeparator.Style = TkxGridLineStyle::lsDouble;
  selectFont_ = headerFont_ = footerFont_ = inactiveFont_ = font_;
  selectFont_.Color = clHighlightText;
  headerFont_.Color = clCaptionText;
  footerFont_.Color = clWindowText;
  inactiveFont_.Color = clInactiveCaptionText;
  CreateZone();
}

TDarizavuGrid::~TDarizavuGrid() {
  // Columns free their editors; the active one must not be reached while they go.
  activeEditor_ = nullptr;
  editing_ = false;
  view_ = nullptr;
  zones_.Clear();
}

void TDarizavuGrid::AttachView(TGridView* view) {
  if (view_ == view) return;
  if (!view) {
    activeEditor_ = nullptr;
    editing_ = false;
    for (int z = 1; z <= ZoneCount(); ++z)
      for (int c = 1; c <= GetZone(z).ColumnCount(); ++c) GetZone(z).GetColumn(c).ReleaseEditor();
    defaultEditor_.reset();
    view_ = nullptr;
    return;
  }
  view_ = view;
  zoneStripOffset_ = 0;
  defaultEditor_ = view_->CreateEditor(etDefault, nullptr);
  UpdateVerticalScrollRange();
  LayoutChanged();
}

TkxGridZone& TDarizavuGrid::CreateZone() {
  auto zone = std::make_unique<TkxGridZone>(*this);
  TkxGridZone& z = zones_.Add(std::move(zone));
  z.index_ = zones_.Count();
  for (int i = 0; i < DefaultRowCount(); ++i) z.rows_.Add(std::make_unique<TkxGridRow>(z));
  LayOut();
  return z;
}

TkxGridColumn& TDarizavuGrid::CreateColumn(TkxGridZone& zone) {
  TkxGridColumn& c = zone.columns_.Add(std::make_unique<TkxGridColumn>(zone));
  c.index_ = zone.columns_.Count();
  return c;
}

void TDarizavuGrid::SetZoneCount(int n) {
  if (n <= 0) GridFail("Invalid Zone count ({}) - must be greater than zero", n);
  while (ZoneCount() < n) CreateZone();
  while (ZoneCount() > n) {
    if (currentZone_ == ZoneCount()) {
      HideEditor(false);
      currentZone_ = currentColumn_ = currentRecord_ = 0;
    }
    zones_.Delete(ZoneCount());
  }
  if (activeZone_ > ZoneCount()) activeZone_ = 1;
  if (variableWidthZone_ > ZoneCount()) variableWidthZone_ = 1;
  if (dataZone_ > ZoneCount()) dataZone_ = 1;
  LayOut();
}

void TDarizavuGrid::SetActiveZone(int n) {
  if (n < 1 || n > ZoneCount()) GridFail("Zone index ({}) outsize range 1..{}", n, ZoneCount());
  activeZone_ = n;
}

void TDarizavuGrid::SetVariableWidthZone(int n) {
  if (n < 1 || n > ZoneCount()) GridFail("Zone number ({}) out of range 1..{}", n, ZoneCount());
  variableWidthZone_ = n;
  LayOut();
}

void TDarizavuGrid::SetDataZone(int n) {
  if (n > ZoneCount()) GridFail("Zone ({}) out of range [0..{}]", n, ZoneCount());
  dataZone_ = n;
}

void TDarizavuGrid::SetDefaultRowCount(int n) {
  if (n <= 0) GridFail("Invalid Row count ({}) - must be greater than zero", n);
  defaults_[osRowCount] = n;
  for (int z = 1; z <= ZoneCount(); ++z) {
    TkxGridZone& zone = GetZone(z);
    if (zone.OverrideSettings().Has(osRowCount)) continue;
    while (zone.rows_.Count() < n) zone.rows_.Add(std::make_unique<TkxGridRow>(zone));
    while (zone.rows_.Count() > n) zone.rows_.Delete(zone.rows_.Count());
  }
  LayOut();
}

int TDarizavuGrid::GridColumnCount() const {
  int n = 0;
  for (int z = 1; z <= ZoneCount(); ++z) n += GetZone(z).ColumnCount();
  return n;
}

void TDarizavuGrid::SetValue(TkxGridOverrideSetting s, std::int32_t v) {
  defaults_[s] = v;
  LayOut();
}

void TDarizavuGrid::SetRowHeight(int h) {
  defaults_[osRowHeight] = h;
  LayOut();
}

void TDarizavuGrid::SetHorizontalLineStyle(TkxGridLineStyle s) {
  horizontalLineStyle_ = s;
  LayOut();
}

void TDarizavuGrid::SetColor(TColor c) {
  color_ = c;
  InvalidateAll();
}

void TDarizavuGrid::SetFont(const TGridFont& f) {
  font_ = f;
  LayOut();
}
void TDarizavuGrid::SetSelectFont(const TGridFont& f) {
  selectFont_ = f;
  LayOut();
}
void TDarizavuGrid::SetHeaderFont(const TGridFont& f) {
  headerFont_ = f;
  LayOut();
}
void TDarizavuGrid::SetFooterFont(const TGridFont& f) {
  footerFont_ = f;
  LayOut();
}
void TDarizavuGrid::SetInactiveFont(const TGridFont& f) {
  inactiveFont_ = f;
  LayOut();
}

void TDarizavuGrid::SetMode(TkxGridMode m) {
  mode_ = m;
  if (link_->Active())
    DataLayoutChanged();
  else
    InvalidateAll();
}

void TDarizavuGrid::SetSelectMode(TkxGridSelectMode m) {
  selectMode_ = m;
  InvalidateAll();
}

void TDarizavuGrid::SetHasHeader(bool on) {
  hasHeader_ = on;
  LayOut();
}
void TDarizavuGrid::SetHasFooter(bool on) {
  hasFooter_ = on;
  LayOut();
}
void TDarizavuGrid::SetShowVerticalScrollBar(TkxGridScrollBars s) {
  showVertical_ = s;
  LayOut();
}
void TDarizavuGrid::SetShowHorizontalScrollBar(TkxGridScrollBars s) {
  showHorizontal_ = s;
  LayOut();
}

void TDarizavuGrid::SetReadOnly(bool on) {
  readOnly_ = on;
  if (!on && editing_) HideEditor(true);
}

void TDarizavuGrid::SetRecordCount(int n) {
  if (mode_ == gmDatabase) GridFail("Record count cannot be set in database mode");
  if (n < 0) GridFail("Invalid record count");
  RecordCountChanged(n);
}

void TDarizavuGrid::Invalidate(const TRect& r) {
  if (view_ && paintEnabled_ && !r.IsEmpty()) view_->Invalidate(r);
}

void TDarizavuGrid::InvalidateAll() {
  Invalidate({0, 0, clientWidth_, clientHeight_});
}

void TDarizavuGrid::LayOut() {
  LayoutChanged();
}

void TDarizavuGrid::ForgetEditor(const TGridEditor* editor) {
  if (editor && activeEditor_ == editor) {
    activeEditor_ = nullptr;
    editing_ = false;
  }
}

TkxGridZone& TDarizavuGrid::CurrentZoneRef() const {
  return GetZone(currentZone_);
}

// ---- zones -----------------------------------------------------------------------------

TkxGridZone::TkxGridZone(TDarizavuGrid& grid) : grid_(grid) {}

TkxGridZone::~TkxGridZone() = default;

std::int32_t TkxGridZone::Value(TkxGridOverrideSetting s) const {
  if (s == osRowCount) return RowCount();
  return override_.Has(s) ? own_[s] : grid_.Value(s);
}

void TkxGridZone::SetValue(TkxGridOverrideSetting s, std::int32_t v) {
  if (s == osRowCount) return SetRowCount(v);
  own_[s] = v;
  override_.Include(s);
  if (s == osRowHeight || s == osRowLineStyle)
    grid_.LayOut();
  else
    Repaint();
}

void TkxGridZone::SetOverrideSettings(TkxGridOverrideSettings s) {
  override_ = s;
  grid_.LayOut();
}

int TkxGridZone::RowCount() const {
  return override_.Has(osRowCount) ? rows_.Count() : grid_.DefaultRowCount();
}

void TkxGridZone::SetRowCount(int n) {
  if (n < 0) n = 0;
  override_.Include(osRowCount);
  while (rows_.Count() < n) rows_.Add(std::make_unique<TkxGridRow>(*this));
  while (rows_.Count() > n) rows_.Delete(rows_.Count());
  grid_.LayOut();
}

void TkxGridZone::SetColumnCount(int n) {
  if (n < 0) n = 0;
  while (ColumnCount() < n) grid_.CreateColumn(*this);
  while (ColumnCount() > n) {
    if (grid_.currentZone_ == index_ && grid_.currentColumn_ == ColumnCount()) {
      grid_.HideEditor(false);
      grid_.currentColumn_ = ColumnCount() > 1 ? 1 : 0;
    }
    columns_.Delete(ColumnCount());
  }
  DistributeColumns();
  Repaint();
}

void TkxGridZone::SetZoneWidth(int w) {
  zoneWidth_ = w;
  grid_.LayOut();
}

void TkxGridZone::SetExtendRightColumn(bool on) {
  extendRightColumn_ = on;
  Repaint();
}

void TkxGridZone::SetShowHorizontalScrollBar(TkxGridScrollBars s) {
  showHorizontalScrollBar_ = s;
  Repaint();
}

const TGridFont& TkxGridZone::Font() const {
  return font_ ? *font_ : grid_.Font();
}
const TGridFont& TkxGridZone::SelectFont() const {
  return selectFont_ ? *selectFont_ : grid_.SelectFont();
}
const TGridFont& TkxGridZone::HeaderFont() const {
  return headerFont_ ? *headerFont_ : grid_.HeaderFont();
}
const TGridFont& TkxGridZone::FooterFont() const {
  return footerFont_ ? *footerFont_ : grid_.FooterFont();
}
const TGridFont& TkxGridZone::InactiveFont() const {
  return inactiveFont_ ? *inactiveFont_ : grid_.InactiveFont();
}
void TkxGridZone::SetFont(std::optional<TGridFont> f) {
  font_ = std::move(f);
  Repaint();
}
void TkxGridZone::SetSelectFont(std::optional<TGridFont> f) {
  selectFont_ = std::move(f);
  Repaint();
}
void TkxGridZone::SetHeaderFont(std::optional<TGridFont> f) {
  headerFont_ = std::move(f);
  Repaint();
}
void TkxGridZone::SetFooterFont(std::optional<TGridFont> f) {
  footerFont_ = std::move(f);
  Repaint();
}
void TkxGridZone::SetInactiveFont(std::optional<TGridFont> f) {
  inactiveFont_ = std::move(f);
  Repaint();
}

void TkxGridZone::DistributeColumns() {
  const int count = ColumnCount();
  int next = 1;  // the zone column the next row starts at
  for (int k = 1; k <= rows_.Count(); ++k) {
    TkxGridRow& row = rows_.Get(k);
    const bool last = k == rows_.Count();
    if (next > count) {
      row.firstColumn_ = 0;
      row.columnCount_ = 0;
      continue;
    }
    row.firstColumn_ = next;
    const int take = last || row.maxColumns_ == 0 ? count - next + 1
                                                  : std::min(row.maxColumns_, count - next + 1);
    row.columnCount_ = take;
    next += take;
  }
}

TkxGridRow& TkxGridZone::RowOf(int column) const {
  return rows_.Get(RowIndexOf(column));
}

int TkxGridZone::RowIndexOf(int column) const {
  for (int k = 1; k <= rows_.Count(); ++k) {
    const TkxGridRow& row = rows_.Get(k);
    if (row.firstColumn_ && column >= row.firstColumn_ &&
        column < row.firstColumn_ + row.columnCount_)
      return k;
  }
  GridFail("Internal Error - Row out of Range");
}

void TkxGridZone::Repaint() {
  if (!grid_.paintEnabled_) return;
  DistributeColumns();
  grid_.Invalidate(BoundsRect());
}

void TkxGridZone::InvalidateZoneRect(const TRect& r) {
  if (r.IsEmpty()) return;
  grid_.Invalidate({r.Left + left_, r.Top + top_, r.Right + left_, r.Bottom + top_});
}

// ---- rows ------------------------------------------------------------------------------

TkxGridRow::TkxGridRow(TkxGridZone& zone) : zone_(zone) {}

std::int32_t TkxGridRow::Value(TkxGridOverrideSetting s) const {
  return override_.Has(s) ? own_[s] : zone_.Value(s);
}

void TkxGridRow::SetValue(TkxGridOverrideSetting s, std::int32_t v) {
  own_[s] = v;
  override_.Include(s);
  if (s == osRowHeight || s == osRowLineStyle)
    zone_.grid_.LayOut();
  else
    zone_.Repaint();
}

void TkxGridRow::SetOverrideSettings(TkxGridOverrideSettings s) {
  override_ = s;
  zone_.grid_.LayOut();
}

void TkxGridRow::SetFont(std::optional<TGridFont> f) {
  font_ = std::move(f);
  zone_.Repaint();
}

void TkxGridRow::SetMaxColumns(int n) {
  maxColumns_ = std::max(0, n);
  zone_.DistributeColumns();
  zone_.Repaint();
}

TkxGridColumn& TkxGridRow::ColumnAt(int position) const {
  if (position < 1 || position > columnCount_)
    GridFail("Column ({}) out of range 1..{}", position, columnCount_);
  return zone_.GetColumn(firstColumn_ + position - 1);
}

// ---- columns ---------------------------------------------------------------------------

TkxGridColumn::TkxGridColumn(TkxGridZone& zone) : zone_(zone) {
  // The zone's looks are copied without their flags; they show once a flag is set.
  for (auto s : {osCellFrameColor, osCellFrameStyle, osHeaderFrameColor, osHeaderFrameStyle,
                 osFooterFrameColor, osFooterFrameStyle, osActiveFrameColor, osActiveFrameStyle,
                 osBackgroundColor, osFooterColor, osHeaderColor, osInactiveColor, osSelectColor,
                 osVerticalLineColor, osVerticalLineStyle})
    own_[s] = zone.Value(s);
}

TkxGridColumn::~TkxGridColumn() {
  ReleaseEditor();
}

TDarizavuGrid& TkxGridColumn::Grid() const {
  return zone_.grid_;
}

void TkxGridColumn::ReleaseEditor() {
  if (!editor_) return;
  Grid().ForgetEditor(editor_.get());
  editor_.reset();
}

TkxGridRow* TkxGridColumn::Row() const {
  for (int k = 1; k <= zone_.rows_.Count(); ++k) {
    TkxGridRow& row = zone_.rows_.Get(k);
    if (row.firstColumn_ && index_ >= row.firstColumn_ &&
        index_ < row.firstColumn_ + row.columnCount_)
      return &row;
  }
  return nullptr;
}

std::int32_t TkxGridColumn::Value(TkxGridOverrideSetting s) const {
  if (override_.Has(s)) return own_[s];
  if (s == osBackgroundColor)
    if (const TkxGridRow* row = Row()) return row->Value(s);
  return zone_.Value(s);
}

void TkxGridColumn::SetValue(TkxGridOverrideSetting s, std::int32_t v) {
  own_[s] = v;
  override_.Include(s);
  Changed();
}

void TkxGridColumn::SetOverrideSettings(TkxGridOverrideSettings s) {
  override_ = s;
  Changed();
}

void TkxGridColumn::Changed() {
  zone_.Repaint();
}

const TGridFont& TkxGridColumn::Font() const {
  if (font_) return *font_;
  if (const TkxGridRow* row = Row(); row && row->OwnFont()) return *row->OwnFont();
  return zone_.Font();
}
const TGridFont& TkxGridColumn::SelectFont() const {
  return selectFont_ ? *selectFont_ : zone_.SelectFont();
}
const TGridFont& TkxGridColumn::HeaderFont() const {
  return headerFont_ ? *headerFont_ : zone_.HeaderFont();
}
const TGridFont& TkxGridColumn::FooterFont() const {
  return footerFont_ ? *footerFont_ : zone_.FooterFont();
}
const TGridFont& TkxGridColumn::InactiveFont() const {
  return inactiveFont_ ? *inactiveFont_ : zone_.InactiveFont();
}
void TkxGridColumn::SetFont(std::optional<TGridFont> f) {
  font_ = std::move(f);
  Changed();
}
void TkxGridColumn::SetSelectFont(std::optional<TGridFont> f) {
  selectFont_ = std::move(f);
  Changed();
}
void TkxGridColumn::SetHeaderFont(std::optional<TGridFont> f) {
  headerFont_ = std::move(f);
  Changed();
}
void TkxGridColumn::SetFooterFont(std::optional<TGridFont> f) {
  footerFont_ = std::move(f);
  Changed();
}
void TkxGridColumn::SetInactiveFont(std::optional<TGridFont> f) {
  inactiveFont_ = std::move(f);
  Changed();
}

std::string TkxGridColumn::ShownHeaderText() const {
  if (headerText_.empty() && Grid().Mode() == gmDatabase && columnType_ == gctBound)
    return fieldName_;
  return headerText_;
}

void TkxGridColumn::SetHeaderText(const std::string& t) {
  headerText_ = t;
  zone_.InvalidateZoneRect(zone_.HeaderCellRect(index_));
}

void TkxGridColumn::SetFooterText(const std::string& t) {
  footerText_ = t;
  zone_.InvalidateZoneRect(zone_.FooterCellRect(index_));
}

void TkxGridColumn::SetWidth(int w) {
  width_ = w;
  if (!hidden_) Changed();
}

void TkxGridColumn::SetHidden(bool h) {
  hidden_ = h;
  Changed();
}

void TkxGridColumn::SetAlignment(TAlignment a) {
  alignment_ = a;
  if (!hidden_) Changed();
}
void TkxGridColumn::SetVerticalAlignment(TkxGridVerticalAlignment a) {
  verticalAlignment_ = a;
  if (!hidden_) Changed();
}
void TkxGridColumn::SetHeaderAlignment(TAlignment a) {
  headerAlignment_ = a;
  zone_.InvalidateZoneRect(zone_.HeaderCellRect(index_));
}
void TkxGridColumn::SetHeaderVerticalAlignment(TkxGridVerticalAlignment a) {
  headerVerticalAlignment_ = a;
  zone_.InvalidateZoneRect(zone_.HeaderCellRect(index_));
}
void TkxGridColumn::SetFooterAlignment(TAlignment a) {
  footerAlignment_ = a;
  zone_.InvalidateZoneRect(zone_.FooterCellRect(index_));
}
void TkxGridColumn::SetFooterVerticalAlignment(TkxGridVerticalAlignment a) {
  footerVerticalAlignment_ = a;
  zone_.InvalidateZoneRect(zone_.FooterCellRect(index_));
}

void TkxGridColumn::SetEditorType(TkxGridEditorType t) {
  if (t < etDefault || t > etCheckBox) GridFail("Internal Error - Unknown editor type");
  editorType_ = t;
  ReleaseEditor();
}

void TkxGridColumn::SetColumnType(TkxGridColumnType t) {
  columnType_ = t;
  Changed();
}

void TkxGridColumn::SetFieldName(const std::string& n) {
  fieldName_ = n;
  if (Grid().Mode() == gmDatabase && columnType_ == gctBound) {
    BindField();
    Changed();
  }
}

bool TkxGridColumn::ReadOnly() const {
  if (readOnly_) return true;
  if (columnType_ == gctBound) {
    if (!Grid().IsDataActive() || !field_) return true;
    if (field_->ReadOnly() || field_->IsBlob()) return true;
  }
  return false;
}

TGridEditor* TkxGridColumn::GetEditor() {
  const TDarizavuGrid& grid = Grid();
  if (ReadOnly() || zone_.ReadOnly() || grid.ReadOnly()) return nullptr;
  if (columnType_ == gctBound && !field_) return nullptr;
  if (editorType_ == etDefault) return grid.DefaultEditor();
  if (!editor_ && grid.View()) editor_ = grid.View()->CreateEditor(editorType_, this);
  return editor_.get();
}

std::string TkxGridColumn::GetDisplayText(int record) const {
  const TDarizavuGrid& grid = Grid();
  if (columnType_ == gctUnbound || grid.Mode() == gmUnbound) {
    if (grid.Designing()) return fmt::format("({}, {})", index_, record);
    return grid.OnUnboundFetch ? grid.OnUnboundFetch(zone_.ZoneIndex(), index_, record) : "";
  }
  return BoundText(record, false);
}

std::string TkxGridColumn::GetEditText(int record) const {
  const TDarizavuGrid& grid = Grid();
  if (columnType_ == gctUnbound || grid.Mode() == gmUnbound) {
    if (grid.OnUnboundEditFetch) return grid.OnUnboundEditFetch(zone_.ZoneIndex(), index_, record);
    return grid.OnUnboundFetch ? grid.OnUnboundFetch(zone_.ZoneIndex(), index_, record) : "";
  }
  return BoundText(record, true);
}

bool TkxGridColumn::ValidateText(const std::string& text) {
  TDarizavuGrid& grid = Grid();
  if (columnType_ == gctBound && grid.IsDataActive()) {
    try {
      grid.CommitEditor();
    } catch (const EGridAbort&) {
      // A refused store is silent and counts as accepted.
    }
    return false;
  }
  bool cancel = false;
  if (grid.OnValidateCell) grid.OnValidateCell(text, cancel);
  return cancel;
}

}  // namespace nrx
