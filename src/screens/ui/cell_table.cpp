#include "screens/ui/cell_table.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>

#include "foundation/ui/qt_text.h"

namespace nrx {

TCellModel::TCellModel(int rows, int columns, QObject* parent)
    : QAbstractTableModel(parent), rows_(rows), columns_(columns) {}

void TCellModel::Refresh() {
  if (rows_ > 0 && columns_ > 0) emit dataChanged(index(0, 0), index(rows_ - 1, columns_ - 1));
}

int TCellModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : rows_;
}
int TCellModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : columns_;
}

bool TCellModel::CanEdit(int row, int column) const {
  return Editable && Editable(row, column);
}

QVariant TCellModel::data(const QModelIndex& index, int role) const {
  const int row = index.row() + 1, column = index.column() + 1;
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
      return Text ? ToQString(Text(row, column)) : QString();
    case Qt::BackgroundRole:
      if (Background) return Background(row, column);
      return CanEdit(row, column) ? kEditableCell : kReadOnlyCell;
    case Qt::ForegroundRole:
      return Foreground ? Foreground(row, column) : QColor(Qt::black);
    case Qt::TextAlignmentRole:
      if (Alignment) return QVariant(Alignment(row, column).toInt());
      return {};
    default:
      return {};
  }
}

bool TCellModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (role != Qt::EditRole || !Commit) return false;
  const int row = index.row() + 1, column = index.column() + 1;
  if (!CanEdit(row, column)) return false;
  const bool ok = Commit(row, column, FromQString(value.toString()));
  Refresh();
  return ok;
}

Qt::ItemFlags TCellModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (CanEdit(index.row() + 1, index.column() + 1)) f |= Qt::ItemIsEditable;
  return f;
}

QVariant TCellModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role == Qt::BackgroundRole && orientation == Qt::Horizontal && HeadingBackground) {
    const QColor c = HeadingBackground(section + 1);
    return c.isValid() ? QVariant(c) : QVariant();
  }
  if (role != Qt::DisplayRole) return {};
  const auto& texts = orientation == Qt::Horizontal ? Headings : RowHeadings;
  if (section >= 0 && static_cast<std::size_t>(section) < texts.size())
    return ToQString(texts[static_cast<std::size_t>(section)]);
  return orientation == Qt::Vertical ? QVariant(section + 1) : QVariant();
}

TCellView::TCellView(TCellModel* model, const char* name, QWidget* parent)
    : QTableView(parent), cells_(model) {
  setObjectName(name);
  setModel(model);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                  QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
  setTabKeyNavigation(true);
  horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
}

int TCellView::CurrentRow() const {
  return currentIndex().isValid() ? currentIndex().row() + 1 : 0;
}
int TCellView::CurrentColumn() const {
  return currentIndex().isValid() ? currentIndex().column() + 1 : 0;
}

void TCellView::EditCell(int row, int column) {
  const QModelIndex i = model()->index(row - 1, column - 1);
  setCurrentIndex(i);
  if (cells_->CanEdit(row, column)) edit(i);
}

void TCellView::CommitPending() {
  if (state() != QAbstractItemView::EditingState) return;
  QWidget* editor = QApplication::focusWidget();
  if (!editor || !isAncestorOf(editor)) return;
  commitData(editor);
  closeEditor(editor, QAbstractItemDelegate::NoHint);
}

QModelIndex TCellView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
  const QModelIndex from = currentIndex();
  const int rows = cells_->Rows(), columns = cells_->Columns();
  if (!from.isValid() || rows == 0 || columns == 0)
    return QTableView::moveCursor(action, modifiers);
  int r = from.row() + 1, c = from.column() + 1;
  const bool forward = action == MoveNext || action == MoveRight;
  const bool backward = action == MovePrevious || action == MoveLeft;
  if (forward || backward) {
    for (int step = 0; step < rows * columns; ++step) {
      c += forward ? 1 : -1;
      if (c > columns) {
        c = 1;
        r = r % rows + 1;
      } else if (c < 1) {
        c = columns;
        r = r == 1 ? rows : r - 1;
      }
      if (cells_->CanEdit(r, c)) return model()->index(r - 1, c - 1);
    }
    return from;
  }
  if (action == MoveUp || action == MoveDown) {
    // The nearest editable cell of the row above or below.
    const int nr = action == MoveUp ? r - 1 : r + 1;
    if (nr < 1 || nr > rows) return from;
    for (int d = 0; d < columns; ++d)
      for (int nc : {c - d, c + d})
        if (nc >= 1 && nc <= columns && cells_->CanEdit(nr, nc))
          return model()->index(nr - 1, nc - 1);
    return from;
  }
  return QTableView::moveCursor(action, modifiers);
}

void TCellView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
  // The item delegate ends an edit with Enter this way; leaving the cell ends it without
  // a hint.
  if (EnterActsAsTab && hint == QAbstractItemDelegate::SubmitModelCache)
    hint = QAbstractItemDelegate::EditNextItem;
  QTableView::closeEditor(editor, hint);
}

void TCellView::keyPressEvent(QKeyEvent* e) {
  const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
  if (EnterActsAsTab && enter) {
    // While editing, the editor's own close moves on; the key goes no further, to no
    // default button of the window.
    if (state() != QAbstractItemView::EditingState) {
      const QModelIndex next = moveCursor(MoveNext, e->modifiers());
      if (next.isValid()) setCurrentIndex(next);
    }
    e->accept();
    return;
  }
  QTableView::keyPressEvent(e);
}

void TCellView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTableView::currentChanged(current, previous);
  if (!HintPane) return;
  const std::size_t c = static_cast<std::size_t>(current.column());
  HintPane->setText(current.isValid() && c < Hints.size() ? ToQString(Hints[c]) : QString());
}

}  // namespace nrx
