// The screens' cell tables: a model whose cells, their editing, the commit of a typed
// value, their colours and hints come from the screen's logic, and a view whose cursor
// never stops on a cell that cannot be edited.
#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QTableView>

#include <functional>
#include <string>
#include <vector>

class QLabel;

namespace nrx {

// Rows and columns are counted from 1 as the screens name them.
class TCellModel : public QAbstractTableModel {
 public:
  TCellModel(int rows, int columns, QObject* parent);

  std::vector<std::string> Headings;     // column 1..n at n - 1
  std::vector<std::string> RowHeadings;  // empty: the row numbers
  std::function<std::string(int row, int column)> Text;
  std::function<bool(int row, int column)> Editable;
  // The typed text; false when refused (the cursor stays on the cell).
  std::function<bool(int row, int column, const std::string& text)> Commit;
  std::function<QColor(int row, int column)> Background;
  std::function<QColor(int row, int column)> Foreground;
  // Unset: the view's own (left).
  std::function<Qt::Alignment(int row, int column)> Alignment;
  // The colour of column 1..n's heading; unset or invalid: the header's own.
  std::function<QColor(int column)> HeadingBackground;

  void Refresh();
  int Rows() const { return rows_; }
  int Columns() const { return columns_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  bool CanEdit(int row, int column) const;

 private:
  int rows_, columns_;
};

class TCellView : public QTableView {
 public:
  TCellView(TCellModel* model, const char* name, QWidget* parent);

  TCellModel* Cells() const { return cells_; }
  // The hint of column 1..n (shown in the hint pane while the column is current).
  std::vector<std::string> Hints;
  QLabel* HintPane = nullptr;
  // Puts the cursor on (row, column) and opens the editor there.
  void EditCell(int row, int column);
  // The current cell, 1-based; 0 when none.
  int CurrentRow() const;
  int CurrentColumn() const;
  // Ends a pending edit: its text is committed as leaving the cell does.
  void CommitPending();
  // Enter moves on as Tab does, in the editor and outside it, so that the next amount
  // typed goes into the next cell.
  bool EnterActsAsTab = false;

 protected:
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
  void keyPressEvent(QKeyEvent* e) override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

 private:
  TCellModel* cells_;
};

// The screens' colours.
inline const QColor kReadOnlyCell{0xE0, 0xFF, 0xE0};
inline const QColor kEditableCell{0xFF, 0xFF, 0xFF};
inline const QColor kWarningRed{198, 37, 19};

}  // namespace nrx
