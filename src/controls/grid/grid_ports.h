// What the grid's core asks of the window that shows it and of its in-cell editors.
// The core runs without a window as well (its tests do); then nothing is drawn.
#pragma once

#include <memory>
#include <string>

#include "controls/grid/grid_types.h"

namespace nrx {

class TkxGridColumn;
class TkxGridZone;

// An editor control laid over a cell. The widget gives each kind its own control.
class TGridEditor {
 public:
  explicit TGridEditor(TkxGridEditorType kind) : kind_(kind) {}
  virtual ~TGridEditor() = default;
  TGridEditor(const TGridEditor&) = delete;
  TGridEditor& operator=(const TGridEditor&) = delete;

  TkxGridEditorType Kind() const { return kind_; }
  // The text of the cell as the editor holds it (a check box: "Y" or "N").
  virtual std::string GetEditorText() const = 0;
  virtual void SetEditorText(const std::string& text) = 0;
  // Only a plain edit tracks whether the user changed its text.
  virtual bool Modified() const { return true; }
  virtual void ClearModified() {}
  // Makes the zone its parent, takes the bounds (zone coordinates) and shows itself.
  virtual void Place(TkxGridZone& zone, const TRect& bounds) = 0;
  virtual void Hide() = 0;
  virtual void Focus() = 0;
  // A character typed on the grid that opened the editor.
  virtual void ReceiveChar(char c) = 0;

 private:
  TkxGridEditorType kind_;
};

class TGridView {
 public:
  virtual ~TGridView() = default;
  // Visible and placed on a form.
  virtual bool IsShowing() const = 0;
  // The grid, its open editor or one of its zones has the keyboard focus.
  virtual bool GridHasFocus() const = 0;
  virtual void FocusGrid() = 0;
  // Rectangles in grid client coordinates.
  virtual void Invalidate(const TRect& r) = 0;
  virtual void Scroll(const TRect& r, int dx, int dy) = 0;
  // Scroll bar states or the zones' places changed: bring the real controls up to date.
  virtual void LayoutApplied() = 0;
  virtual void ProcessPendingEvents() = 0;
  // Thickness of a system scroll bar.
  virtual int ScrollBarExtent() const = 0;
  virtual int TextWidth(const TGridFont& font, const std::string& text) const = 0;
  // An editor of the kind; the column is null for the grid's shared default editor.
  virtual std::unique_ptr<TGridEditor> CreateEditor(TkxGridEditorType type,
                                                    TkxGridColumn* column) = 0;
};

// How a check box editor reads and writes a cell's text.
bool CheckEditorTicked(const std::string& text);
std::string CheckEditorText(bool ticked);
// A check box cell is drawn ticked for "Y" in any case, blanks around it ignored.
bool CheckCellShowsTicked(const std::string& text);

}  // namespace nrx
