// A header over a list whose rows are drawn in columns (TFieldColumns): its sections
// name the columns and, dragged wider or narrower, move the row fields with them.
#pragma once

#include <QHeaderView>

#include <string>
#include <vector>

class QListWidget;
class QStandardItemModel;

namespace nrx {

class TFieldColumns;

// One column: its heading (may be empty), its width in the form's own pixels (scaled to
// the screen; 0 takes the rest of the list) and whether its field is right-aligned.
struct TListColumn {
  std::string Caption;
  int Width;
  bool Right = false;
};

// The columns of a name list (the address book's, the sanctioning screen's): one over
// the important addresses, "ID", "Name" and "Team" over a letter's bowlers.
std::vector<TListColumn> NameListColumns(bool addresses, int idWidth, int nameWidth);

class TListHeader : public QHeaderView {
 public:
  // Made over `list`, drawing its rows with `fields`; `Frame()` holds both for the
  // layout that held the list.
  TListHeader(QListWidget* list, TFieldColumns* fields, std::vector<TListColumn> columns);

  QWidget* Frame() const { return frame_; }
  // New columns (a list that shows other rows).
  void SetColumns(std::vector<TListColumn> columns);
  // Widens column `c` (0 up) to show `text` whole, if it is narrower.
  void FitColumnTo(int c, const QString& text);

 protected:
  void changeEvent(QEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  void LayFields();
  // Widens the sections whose heading the font shows cut.
  void FitHeadings();

  QListWidget* list_;
  TFieldColumns* fields_;
  QStandardItemModel* headings_;
  QWidget* frame_;
  std::vector<TListColumn> columns_;
};

}  // namespace nrx
