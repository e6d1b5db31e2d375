// TDarizavuGrid, the program's own grid, without its window: numbered records side by
// side in zones, each record a band of rows and columns under one header and footer.
// The model with its settings, the geometry, the current cell and its moves, the editor
// states and database mode all live here; grid_widget paints it and feeds it input.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "controls/grid/grid_ports.h"
#include "controls/grid/grid_types.h"

namespace nrx {

class TDarizavuGrid;
class TkxGridZone;
class TkxGridRow;
class TkxGridColumn;
class TkxGridDataLink;
class TGridDataset;
class TGridField;

// A 1-based list that owns its items; the kind names the item in its messages.
template <class T>
class TkxGridList {
 public:
  explicit TkxGridList(const char* kind) : kind_(kind) {}
  int Count() const { return static_cast<int>(items_.size()); }
  T& Get(int n) const {
    if (n < 1 || n > Count())
      GridFail("{} index ({}) for get is outsize of range 1..{}", kind_, n, Count());
    return *items_[static_cast<std::size_t>(n - 1)];
  }
  void Delete(int n) {
    if (n < 1 || n > Count())
      GridFail("{} index ({}) for delete is outsize of range 1..{}", kind_, n, Count());
    items_.erase(items_.begin() + (n - 1));
  }
  T& Add(std::unique_ptr<T> item) {
    items_.push_back(std::move(item));
    return *items_.back();
  }
  // 1-based position, 0 when the item is not in the list.
  int IndexOf(const T* item) const {
    for (std::size_t i = 0; i < items_.size(); ++i)
      if (items_[i].get() == item) return static_cast<int>(i) + 1;
    return 0;
  }
  void Insert(int n, std::unique_ptr<T> item) {
    if (n < 1 || n > Count())
      items_.push_back(std::move(item));
    else
      items_.insert(items_.begin() + (n - 1), std::move(item));
  }
  std::unique_ptr<T> Take(int n) {
    Get(n);
    auto item = std::move(items_[static_cast<std::size_t>(n - 1)]);
    items_.erase(items_.begin() + (n - 1));
    return item;
  }
  void Clear() { items_.clear(); }

 private:
  const char* kind_;
  std::vector<std::unique_ptr<T>> items_;
};

using TkxGridZoneList = TkxGridList<TkxGridZone>;
using TkxGridRowList = TkxGridList<TkxGridRow>;
class TkxGridColumnList : public TkxGridList<TkxGridColumn> {
 public:
  TkxGridColumnList() : TkxGridList("Column") {}
  // Takes the column at from out and puts it in at to (appended beyond the new count).
  void Move(int from, int to) { Insert(to, Take(from)); }
};

// The values of the overridable settings at one level, indexed by their flag.
using TkxGridOverrideValues = std::array<std::int32_t, kOverrideSettingCount>;

// Typed accessors of an overridable setting over Value and SetValue.
#define NRX_GRID_SETTING(Name, Flag, Type)        \
  Type Name() const {                             \
    return static_cast<Type>(Value(Flag));        \
  }                                               \
  void Set##Name(Type v) {                        \
    SetValue(Flag, static_cast<std::int32_t>(v)); \
  }

// The settings a column shares with its zone and the grid.
#define NRX_GRID_CELL_SETTINGS(X)                             \
  X(VerticalLineColor, osVerticalLineColor, TColor)           \
  X(VerticalLineStyle, osVerticalLineStyle, TkxGridLineStyle) \
  X(BackgroundColor, osBackgroundColor, TColor)               \
  X(FooterColor, osFooterColor, TColor)                       \
  X(HeaderColor, osHeaderColor, TColor)                       \
  X(InactiveColor, osInactiveColor, TColor)                   \
  X(SelectColor, osSelectColor, TColor)                       \
  X(CellFrameColor, osCellFrameColor, TColor)                 \
  X(CellFrameStyle, osCellFrameStyle, TkxGridFrameStyle)      \
  X(HeaderFrameColor, osHeaderFrameColor, TColor)             \
  X(HeaderFrameStyle, osHeaderFrameStyle, TkxGridFrameStyle)  \
  X(FooterFrameColor, osFooterFrameColor, TColor)             \
  X(FooterFrameStyle, osFooterFrameStyle, TkxGridFrameStyle)  \
  X(ActiveFrameColor, osActiveFrameColor, TColor)             \
  X(ActiveFrameStyle, osActiveFrameStyle, TkxGridFrameStyle)
// The settings of zones and the grid that columns do not carry.
#define NRX_GRID_ZONE_SETTINGS(X)                       \
  X(UnusedColor, osUnusedColor, TColor)                 \
  X(HorizontalLineColor, osHorizontalLineColor, TColor) \
  X(RowLineColor, osRowLineColor, TColor)               \
  X(RowLineStyle, osRowLineStyle, TkxGridLineStyle)

class TkxGridColumn {
 public:
  explicit TkxGridColumn(TkxGridZone& zone);
  ~TkxGridColumn();

  TkxGridZone& Zone() const { return zone_; }
  TDarizavuGrid& Grid() const;
  int ColumnIndex() const { return index_; }
  // The row that holds the column after distribution, null when none does.
  TkxGridRow* Row() const;
  int TextMargin() const { return 2; }

  std::int32_t Value(TkxGridOverrideSetting s) const;
  void SetValue(TkxGridOverrideSetting s, std::int32_t v);
  TkxGridOverrideSettings OverrideSettings() const { return override_; }
  void SetOverrideSettings(TkxGridOverrideSettings s);
  NRX_GRID_CELL_SETTINGS(NRX_GRID_SETTING)

  const TGridFont& Font() const;
  const TGridFont& SelectFont() const;
  const TGridFont& HeaderFont() const;
  const TGridFont& FooterFont() const;
  const TGridFont& InactiveFont() const;
  void SetFont(std::optional<TGridFont> f);
  void SetSelectFont(std::optional<TGridFont> f);
  void SetHeaderFont(std::optional<TGridFont> f);
  void SetFooterFont(std::optional<TGridFont> f);
  void SetInactiveFont(std::optional<TGridFont> f);

  // The header text shown: HeaderText, or the field name of a bound column in database mode.
  std::string ShownHeaderText() const;
  const std::string& HeaderText() const { return headerText_; }
  void SetHeaderText(const std::string& t);
  const std::string& FooterText() const { return footerText_; }
  void SetFooterText(const std::string& t);
  int Width() const { return width_; }
  void SetWidth(int w);
  bool Hidden() const { return hidden_; }
  void SetHidden(bool h);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment a);
  TkxGridVerticalAlignment VerticalAlignment() const { return verticalAlignment_; }
  void SetVerticalAlignment(TkxGridVerticalAlignment a);
  TAlignment HeaderAlignment() const { return headerAlignment_; }
  void SetHeaderAlignment(TAlignment a);
  TkxGridVerticalAlignment HeaderVerticalAlignment() const { return headerVerticalAlignment_; }
  void SetHeaderVerticalAlignment(TkxGridVerticalAlignment a);
  TAlignment FooterAlignment() const { return footerAlignment_; }
  void SetFooterAlignment(TAlignment a);
  TkxGridVerticalAlignment FooterVerticalAlignment() const { return footerVerticalAlignment_; }
  void SetFooterVerticalAlignment(TkxGridVerticalAlignment a);
  TkxGridEditorType EditorType() const { return editorType_; }
  void SetEditorType(TkxGridEditorType t);
  const std::string& EditMask() const { return editMask_; }
  void SetEditMask(const std::string& m) { editMask_ = m; }
  bool ReadOnly() const;
  void SetReadOnly(bool r) { readOnly_ = r; }
  TkxGridColumnType ColumnType() const { return columnType_; }
  void SetColumnType(TkxGridColumnType t);
  const std::string& FieldName() const { return fieldName_; }
  void SetFieldName(const std::string& n);
  TGridField* Field() const { return field_; }

  // The editor of this column, created on first use; none when the cell cannot be edited.
  TGridEditor* GetEditor();
  // The column's own editor as it stands, without creating one.
  TGridEditor* OwnEditor() const { return editor_.get(); }
  std::string GetDisplayText(int record) const;
  std::string GetEditText(int record) const;
  // True refuses the text.
  bool ValidateText(const std::string& text);
  bool StoreEditorText(const std::string& text);
  void BindField();

 private:
  friend class TkxGridZone;
  friend class TDarizavuGrid;
  void Changed();
  void ReleaseEditor();
  std::string BoundText(int record, bool edit) const;

  TkxGridZone& zone_;
  int index_ = 0;
  TkxGridOverrideSettings override_;
  TkxGridOverrideValues own_{};
  std::optional<TGridFont> font_, selectFont_, headerFont_, footerFont_, inactiveFont_;
  std::string headerText_, footerText_;
  int width_ = 40;
  bool hidden_ = false;
  TAlignment alignment_ = taLeftJustify;
  TkxGridVerticalAlignment verticalAlignment_ = vaTop;
  TAlignment headerAlignment_ = taLeftJustify;
  TkxGridVerticalAlignment headerVerticalAlignment_ = vaTop;
  TAlignment footerAlignment_ = taLeftJustify;
  TkxGridVerticalAlignment footerVerticalAlignment_ = vaTop;
  TkxGridEditorType editorType_ = etDefault;
  std::string editMask_;
  bool readOnly_ = false;
  TkxGridColumnType columnType_ = gctUnbound;
  std::string fieldName_;
  TGridField* field_ = nullptr;
  std::unique_ptr<TGridEditor> editor_;
};

class TkxGridRow {
 public:
  explicit TkxGridRow(TkxGridZone& zone);

  TkxGridZone& Zone() const { return zone_; }
  std::int32_t Value(TkxGridOverrideSetting s) const;
  void SetValue(TkxGridOverrideSetting s, std::int32_t v);
  TkxGridOverrideSettings OverrideSettings() const { return override_; }
  void SetOverrideSettings(TkxGridOverrideSettings s);
  NRX_GRID_SETTING(RowHeight, osRowHeight, int)
  NRX_GRID_SETTING(RowLineStyle, osRowLineStyle, TkxGridLineStyle)
  NRX_GRID_SETTING(RowLineColor, osRowLineColor, TColor)
  NRX_GRID_SETTING(BackgroundColor, osBackgroundColor, TColor)
  // The row's font when assigned, else none (columns then fall back to the zone's).
  const std::optional<TGridFont>& OwnFont() const { return font_; }
  void SetFont(std::optional<TGridFont> f);

  int MaxColumns() const { return maxColumns_; }
  void SetMaxColumns(int n);
  // Zone column number of its first column, 0 when it holds none.
  int FirstColumn() const { return firstColumn_; }
  int ColumnCount() const { return columnCount_; }
  // The zone column at a 1-based position of this row.
  TkxGridColumn& ColumnAt(int position) const;

 private:
  friend class TkxGridZone;
  friend class TkxGridColumn;
  TkxGridZone& zone_;
  TkxGridOverrideSettings override_;
  TkxGridOverrideValues own_{};
  std::optional<TGridFont> font_;
  int maxColumns_ = 0;
  int firstColumn_ = 0;
  int columnCount_ = 0;
};

// What a point of a zone lies on.
struct TkxGridHit {
  int Kind = 0;     // 0 outside, 1 no cell, 4 record line, 5 header line, 6 data cell,
                    // 7 header cell, 8 footer cell, 9 footer line, 11 the zone's scroll bar
  int SubKind = 0;  // 0 no column, 1 inside the column, 2 on its resize grip
  int Zone = 0;
  int Column = 0;
  int Record = 0;
};

enum class TGridScrollCode { LineBack, LineForward, PageBack, PageForward, Thumb, Start, End };

class TkxGridZone {
 public:
  explicit TkxGridZone(TDarizavuGrid& grid);
  ~TkxGridZone();

  TDarizavuGrid& Grid() const { return grid_; }
  int ZoneIndex() const { return index_; }
  TkxGridRowList& Rows() { return rows_; }
  const TkxGridRowList& Rows() const { return rows_; }
  TkxGridColumnList& Columns() { return columns_; }
  const TkxGridColumnList& Columns() const { return columns_; }
  TkxGridColumn& GetColumn(int n) const { return columns_.Get(n); }

  std::int32_t Value(TkxGridOverrideSetting s) const;
  void SetValue(TkxGridOverrideSetting s, std::int32_t v);
  TkxGridOverrideSettings OverrideSettings() const { return override_; }
  void SetOverrideSettings(TkxGridOverrideSettings s);
  NRX_GRID_CELL_SETTINGS(NRX_GRID_SETTING)
  NRX_GRID_ZONE_SETTINGS(NRX_GRID_SETTING)
  NRX_GRID_SETTING(RowHeight, osRowHeight, int)

  const TGridFont& Font() const;
  const TGridFont& SelectFont() const;
  const TGridFont& HeaderFont() const;
  const TGridFont& FooterFont() const;
  const TGridFont& InactiveFont() const;
  const std::optional<TGridFont>& OwnFont() const { return font_; }
  const std::optional<TGridFont>& OwnSelectFont() const { return selectFont_; }
  const std::optional<TGridFont>& OwnHeaderFont() const { return headerFont_; }
  const std::optional<TGridFont>& OwnFooterFont() const { return footerFont_; }
  const std::optional<TGridFont>& OwnInactiveFont() const { return inactiveFont_; }
  void SetFont(std::optional<TGridFont> f);
  void SetSelectFont(std::optional<TGridFont> f);
  void SetHeaderFont(std::optional<TGridFont> f);
  void SetFooterFont(std::optional<TGridFont> f);
  void SetInactiveFont(std::optional<TGridFont> f);

  int ColumnCount() const { return columns_.Count(); }
  void SetColumnCount(int n);
  int RowCount() const;
  void SetRowCount(int n);
  int ZoneWidth() const { return zoneWidth_; }
  void SetZoneWidth(int w);
  bool ExtendRightColumn() const { return extendRightColumn_; }
  void SetExtendRightColumn(bool on);
  TkxGridScrollBars ShowHorizontalScrollBar() const { return showHorizontalScrollBar_; }
  void SetShowHorizontalScrollBar(TkxGridScrollBars s);
  bool HasHorizontalScrollBar() const { return hasScrollBar_; }
  bool Selectable() const { return selectable_; }
  void SetSelectable(bool on) { selectable_ = on; }
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool on) { readOnly_ = on; }
  bool DisableColumnResize() const { return disableColumnResize_; }
  void SetDisableColumnResize(bool on) { disableColumnResize_ = on; }
  bool DisableColumnMove() const { return disableColumnMove_; }
  void SetDisableColumnMove(bool on) { disableColumnMove_ = on; }

  // Geometry (grid client coordinates for the zone's place; the rest in zone coordinates,
  // whose top is the grid's top).
  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  TRect BoundsRect() const { return {left_, top_, left_ + width_, top_ + height_}; }
  // The part above the zone's own scroll bar.
  int ClientHeight() const;
  int LeftOffset() const { return leftOffset_; }
  int ExtendedColumnLeft() const { return extendedColumnLeft_; }
  void SetExtendedColumnLeft(int x) { extendedColumnLeft_ = x; }

  void DistributeColumns();
  int ZoneRecordHeight() const;
  // Offset of row k inside a band and its height in a band of the given height.
  int RowOffset(int row) const;
  int RowBandHeight(int row, int bandHeight) const;
  int ColumnLeftX(const TkxGridColumn& c) const;
  int RowContentWidth(const TkxGridRow& row) const;
  int ContentWidth() const;
  int LastVisibleColumn(const TkxGridRow& row) const;  // position in the row, 0 none
  // The zone column under a content x in a row, 0 when none.
  int ColumnAtX(const TkxGridRow& row, int x) const;
  bool IsStretched(const TkxGridColumn& c) const;
  TRect CellRect(int column, int record) const;
  TRect HeaderCellRect(int column) const;
  TRect FooterCellRect(int column) const;
  TRect RecordAreaRect() const;
  TkxGridHit HitTest(int x, int y);
  bool ZoneNeedsScrollBar() const;
  // Called before each paint: a change of the scroll bar's need re-lays out the grid and
  // answers false (nothing is painted now).
  bool PrepareScrollBar();

  // Column navigation; 0 when there is no such column.
  int ColumnLeft(int column);
  int ColumnRight(int column);
  // The column below or above, and whether that lies in the next or previous record.
  int ColumnBelow(int column, int record, bool& nextRecord);
  int ColumnAbove(int column, int record, bool& priorRecord);
  void MakeColumnVisible(int column);
  void ScrollColumnsTo(int offset);
  void ScrollRecordsTo(int top);
  void Scrolled(TGridScrollCode code, int position);
  int SnapLeft(int x) const;
  int SnapRight(int x) const;
  void MoveColumn(int from, int to);

  // Mouse input in zone coordinates.
  void MouseDown(int x, int y);
  void MouseMove(int x, int y);
  void MouseUp(int x, int y);
  enum class TCursor { Normal, RecordSplit, ColumnSplit };
  TCursor CursorAt(int x, int y);
  int DragState() const { return dragState_; }
  // The rectangle a header drag shows, empty while none is shown.
  TRect DragRect() const { return dragShown_ ? dragRect_ : TRect{}; }

  void Repaint();
  void InvalidateZoneRect(const TRect& r);
  void InvalidateCell(int column, int record);
  void PlaceEditor(TGridEditor& editor, int column, int record);

 private:
  friend class TDarizavuGrid;
  friend class TkxGridColumn;
  friend class TkxGridRow;
  TkxGridRow& RowOf(int column) const;
  int RowIndexOf(int column) const;

  TDarizavuGrid& grid_;
  int index_ = 0;
  TkxGridRowList rows_{"Row"};
  TkxGridColumnList columns_;
  TkxGridOverrideSettings override_;
  TkxGridOverrideValues own_{};
  std::optional<TGridFont> font_, selectFont_, headerFont_, footerFont_, inactiveFont_;
  int zoneWidth_ = 150;
  bool extendRightColumn_ = true;
  TkxGridScrollBars showHorizontalScrollBar_ = sbWhenNeeded;
  bool hasScrollBar_ = false;
  bool selectable_ = true;
  bool readOnly_ = false;
  bool disableColumnResize_ = false;
  bool disableColumnMove_ = false;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  int leftOffset_ = 0;
  int extendedColumnLeft_ = 0x7FFFFFFF;
  int dragState_ = 0;
  int dragColumn_ = 0;
  int dragColumnX_ = 0;
  TRect dragRect_;
  bool dragShown_ = false;
  int grabX_ = 0, grabY_ = 0;
};

// The state of one of the grid's own scroll bars, with the Windows meaning of Max: the
// last position is Max - PageSize + 1.
struct TGridScrollBar {
  bool Visible = false;
  int Min = 0;
  int Max = 0;
  int PageSize = 0;
  int Position = 0;
  int SmallChange = 1;
  int LargeChange = 1;
  TRect Bounds;
};

// The value a scroll code takes a bar's value to; first and last are its two edges.
int ScrollTarget(TGridScrollCode code, int value, const TGridScrollBar& bar, int position,
                 int first, int last);

// Keys the grid handles.
enum class TGridKey { Tab, Enter, Left, Right, Up, Down, PageUp, PageDown, Home, End, Other };
struct TGridShift {
  bool Shift = false;
  bool Ctrl = false;
  bool Alt = false;
};

class TDarizavuGrid {
 public:
  TDarizavuGrid();
  virtual ~TDarizavuGrid();
  TDarizavuGrid(const TDarizavuGrid&) = delete;
  TDarizavuGrid& operator=(const TDarizavuGrid&) = delete;

  // The window: attaching one is the window's creation, detaching its end.
  void AttachView(TGridView* view);
  TGridView* View() const { return view_; }
  bool HandleAllocated() const { return view_ != nullptr; }
  // The window's client size changed.
  void SetClientSize(int width, int height);
  int GetGridLeft() const { return 0; }
  int GetGridTop() const { return 0; }
  int GetGridWidth() const { return clientWidth_; }
  int GetGridHeight() const { return clientHeight_; }
  // At design time every cell shows its column and record numbers.
  bool Designing() const { return designing_; }
  void SetDesigning(bool on) { designing_ = on; }

  // Zones.
  TkxGridZone& GetZone(int n) const { return zones_.Get(n); }
  TkxGridZoneList& Zones() { return zones_; }
  int ZoneCount() const { return zones_.Count(); }
  void SetZoneCount(int n);
  int ActiveZone() const { return activeZone_; }
  void SetActiveZone(int n);
  int VariableWidthZone() const { return variableWidthZone_; }
  void SetVariableWidthZone(int n);
  int ColumnCount() const { return GetZone(activeZone_).ColumnCount(); }
  void SetColumnCount(int n) { GetZone(activeZone_).SetColumnCount(n); }
  int RowCount() const { return GetZone(activeZone_).RowCount(); }
  void SetRowCount(int n) { GetZone(activeZone_).SetRowCount(n); }
  int DefaultRowCount() const { return defaults_[osRowCount]; }
  void SetDefaultRowCount(int n);
  int GridColumnCount() const;
  virtual TkxGridColumn& CreateColumn(TkxGridZone& zone);
  virtual TkxGridZone& CreateZone();

  // The grid-level value of an overridable setting.
  std::int32_t Value(TkxGridOverrideSetting s) const { return defaults_[s]; }
  void SetValue(TkxGridOverrideSetting s, std::int32_t v);
  NRX_GRID_CELL_SETTINGS(NRX_GRID_SETTING)
  NRX_GRID_ZONE_SETTINGS(NRX_GRID_SETTING)
  int RowHeight() const { return defaults_[osRowHeight]; }
  void SetRowHeight(int h);

  // Lines the grid alone carries.
  TkxGridLineStyle HorizontalLineStyle() const { return horizontalLineStyle_; }
  void SetHorizontalLineStyle(TkxGridLineStyle s);
  struct TSeparator {
    TkxGridLineStyle Style = TkxGridLineStyle::lsSingle;
    TColor Color = clBlack;
  };
  TSeparator ZoneSeparator, HeaderSeparator, FooterSeparator, HorizontalScrollBarSeparator,
      VerticalScrollBarSeparator;
  // The separators are plain settings; a change takes effect at the next layout.

  TColor Color() const { return color_; }
  void SetColor(TColor c);
  const TGridFont& Font() const { return font_; }
  void SetFont(const TGridFont& f);
  const TGridFont& SelectFont() const { return selectFont_; }
  const TGridFont& HeaderFont() const { return headerFont_; }
  const TGridFont& FooterFont() const { return footerFont_; }
  const TGridFont& InactiveFont() const { return inactiveFont_; }
  void SetSelectFont(const TGridFont& f);
  void SetHeaderFont(const TGridFont& f);
  void SetFooterFont(const TGridFont& f);
  void SetInactiveFont(const TGridFont& f);

  TkxGridMode Mode() const { return mode_; }
  void SetMode(TkxGridMode m);
  TkxGridSelectMode SelectMode() const { return selectMode_; }
  void SetSelectMode(TkxGridSelectMode m);
  TkxGridDataLayoutMode LayoutMode() const { return layoutMode_; }
  void SetLayoutMode(TkxGridDataLayoutMode m) { layoutMode_ = m; }
  int DataZone() const { return dataZone_; }
  void SetDataZone(int n);
  bool HasHeader() const { return hasHeader_; }
  void SetHasHeader(bool on);
  bool HasFooter() const { return hasFooter_; }
  void SetHasFooter(bool on);
  TkxGridScrollBars ShowVerticalScrollBar() const { return showVertical_; }
  void SetShowVerticalScrollBar(TkxGridScrollBars s);
  TkxGridScrollBars ShowHorizontalScrollBar() const { return showHorizontal_; }
  void SetShowHorizontalScrollBar(TkxGridScrollBars s);
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool on);
  bool DisableColumnResize = false;
  bool DisableColumnMove = false;
  bool DisableRecordResize = true;
  bool DisableRecordMove = true;
  bool UseArrows = true;
  bool UseTabs = true;
  bool AdvanceOnChar = false;
  std::string Version() const { return "1-003"; }

  // Records and geometry.
  int RecordCount() const { return recordCount_; }
  void SetRecordCount(int n);
  int TopVisibleRecord() const;
  void SetTopVisibleRecord(int top);
  int BottomVisibleRecord() const;
  int MaxVisibleRecords() const;
  int RecordHeight() const { return recordHeight_; }
  int HeaderHeight() const { return recordHeight_; }
  int FooterHeight() const { return recordHeight_; }
  int RecordPitch() const { return recordHeight_ + LineWidth(horizontalLineStyle_); }
  void RecalcRecordHeight();
  int UsableHeight() const;
  int HeaderAreaHeight() const;
  int FooterAreaHeight() const;
  int RecordAreaHeight() const;
  int RecordAreaTop() const { return GetGridTop() + HeaderAreaHeight(); }
  int RecordBandTop(int record) const;
  int RecordAtY(int y) const;
  int TotalZoneWidth() const;
  bool AnyZoneHasScrollBar() const;
  bool VerticalBarNeeded();
  const TGridScrollBar& VerticalScrollBar() const { return vbar_; }
  const TGridScrollBar& HorizontalScrollBar() const { return hbar_; }
  int ZoneStripOffset() const { return zoneStripOffset_; }
  void UpdateLayout();
  void PositionScrollBars();
  void UpdateVerticalScrollRange();
  virtual void LayoutChanged();
  virtual void Resized();
  virtual void SyncTopRecord();
  bool PaintEnabled() const { return paintEnabled_; }
  void SetLayoutLock(bool locked);
  void InvalidateRecord(int record);
  void InvalidateHeaderStrip();
  void ZoneStripScrolled(TGridScrollCode code, int position);
  void RecordScrolled(TGridScrollCode code, int position);

  // The current cell.
  int CurrentZone() const { return currentZone_; }
  int CurrentColumn() const { return currentColumn_; }
  int CurrentRecord() const { return currentRecord_; }
  bool Editing() const { return editing_; }
  TGridEditor* ActiveEditor() const { return activeEditor_; }
  TGridEditor* DefaultEditor() const { return defaultEditor_.get(); }
  virtual bool IsCurrentCell(int zone, int column, int record) const;
  virtual bool IsCellActive(int zone, int column, int record) const;
  virtual bool IsCellSelected(int zone, int column, int record) const;

  void GotoCell(int zone, int column, int record);
  virtual void MoveToCell(int zone, int column, int record);
  virtual void GotoRecord(int record);
  virtual void NextRecord(int column);
  virtual void PriorRecord(int column);
  virtual void FirstRecord();
  virtual void LastRecord();
  virtual void PageDown();
  virtual void PageUp();
  void MoveNext();
  void MoveLeft();
  void MoveUp();
  void MoveDown();

  void SetEditorVisible(bool on);
  virtual void ShowEditor();
  void HideEditor(bool focusGrid);
  virtual void CancelEdit();
  bool EditorValueRefused();
  bool ProcessEditorData(int zone, int column, int record);
  bool IsCellLockedAt(int zone, int column, int record) const;
  // Searches from the cell in a direction (0 forward, 1 backward, 2 up, 3 down, 4 the
  // first free cell); the cell is updated in place when one is found.
  bool FindUnlockedCell(int& record, int& column, int& zone, int direction) const;

  // Input from the window.
  bool KeyDown(TGridKey key, TGridShift shift);
  bool KeyPress(char c);
  void ForwardEditorKey(TGridKey key, TGridShift shift);
  bool EditorKeyPress(char c);
  void EditorFocusLost(bool toGridWindow);
  void FocusGained(bool fromEditor);
  // The focus moves to another window; false keeps it in a refused editor.
  bool FocusLost(bool toGridWindow);
  void Exited();

  // Database mode.
  TGridDataset* DataSource() const { return dataSource_; }
  void SetDataSource(TGridDataset* dataset);
  TkxGridDataLink& DataLink() { return *link_; }
  bool IsDataActive() const;
  void SyncRecordCount();
  void BuildDataColumns();
  void DataLayoutChanged();
  void MoveToDataRecord(int record, int top);
  void SelectDataRecord(int record);
  void CommitEditor();
  int CurrentDataRecord() const;

  // Events.
  std::function<std::string(int zone, int column, int record)> OnUnboundFetch;
  std::function<std::string(int zone, int column, int record)> OnUnboundEditFetch;
  std::function<void(int zone, int column, int record, bool& cancel)> OnLeaveCell;
  std::function<void()> OnEnterCell;
  std::function<void(const std::string& text, bool& cancel)> OnValidateCell;
  std::function<bool(int zone, int column, int record, const std::string& value)> OnProcessData;
  std::function<bool(int zone, int column, int record)> IsCellLocked;
  std::function<void()> OnStartEdit;
  std::function<void()> OnEndEdit;
  std::function<void()> OnAppend;
  std::function<void(int zone, int newColumn, int oldColumn)> OnColumnMoved;
  std::function<void()> OnLayoutChanged;

 private:
  friend class TkxGridZone;
  friend class TkxGridColumn;
  friend class TkxGridRow;
  friend class TkxGridDataLink;
  void RecordCountChanged(int count);
  void Invalidate(const TRect& r);
  void InvalidateAll();
  void ForgetEditor(const TGridEditor* editor);
  void LayOut();  // LayoutChanged unless locked
  TkxGridZone& CurrentZoneRef() const;
  bool HasCurrentCell() const { return currentZone_ && currentColumn_ && currentRecord_; }

  TGridView* view_ = nullptr;
  std::unique_ptr<TkxGridDataLink> link_;
  TkxGridZoneList zones_{"Zone"};
  int currentZone_ = 0, currentColumn_ = 0, currentRecord_ = 0;
  std::unique_ptr<TGridEditor> defaultEditor_;
  bool editing_ = false;
  TGridEditor* activeEditor_ = nullptr;  // not owned; cleared when its owner frees it
  bool paintEnabled_ = true;
  TGridFont font_;
  TGridFont selectFont_, headerFont_, footerFont_, inactiveFont_;
  int zoneStripOffset_ = 0;
  int topRecord_ = 1;
  TGridScrollBar vbar_, hbar_;
  TkxGridOverrideValues defaults_{};
  TkxGridLineStyle horizontalLineStyle_ = TkxGridLineStyle::lsDouble;
  TColor color_ = clBtnFace;
  TkxGridMode mode_ = gmUnbound;
  TkxGridSelectMode selectMode_ = smCell;
  TkxGridDataLayoutMode layoutMode_ = lmAuto;
  int dataZone_ = 1;
  int activeZone_ = 1;
  int variableWidthZone_ = 1;
  bool hasHeader_ = true, hasFooter_ = true;
  TkxGridScrollBars showVertical_ = sbWhenNeeded, showHorizontal_ = sbWhenNeeded;
  bool readOnly_ = false;
  bool designing_ = false;
  int recordCount_ = 0;
  int recordHeight_ = 0;
  int clientWidth_ = 150, clientHeight_ = 150;
  TGridDataset* dataSource_ = nullptr;
};

}  // namespace nrx
