// The score-sheet control: the bowlers of a team or lane drawn as a bowling score sheet,
// with in-place correction of names, balls and handicaps and dragging a line onto
// another to reorder the bowlers. The layout, scores and editing rules are the sheet
// logic's (scoring/score_sheet*.h); this control paints them and routes input.
#pragma once

#include <QColor>
#include <QFont>
#include <QWidget>

#include <string>

#include "scoring/score_sheet.h"
#include "scoring/score_sheet_edit.h"

class QLineEdit;

namespace nrx {

class TOrvSheet : public QWidget {
  Q_OBJECT

 public:
  explicit TOrvSheet(QWidget* parent = nullptr);

  tHorizSizing HorizontalSizing() const { return geometry_.HorizontalSizing; }
  void SetHorizontalSizing(tHorizSizing v);
  tVerticalAlignment VerticalAlignment() const { return geometry_.VerticalAlignment; }
  void SetVerticalAlignment(tVerticalAlignment v);
  int TopMargin() const { return geometry_.TopMargin; }
  void SetTopMargin(int v);
  int LeftMargin() const { return geometry_.LeftMargin; }
  void SetLeftMargin(int v);
  int FrameSize() const { return geometry_.FrameSize; }
  void SetFrameSize(int v);
  float NameRatio() const { return geometry_.NameRatio; }
  void SetNameRatio(float v);
  tSheetOptions Options() const { return geometry_.Options; }
  void SetOptions(tSheetOptions v);
  bool AllowEdit() const { return allowEdit_; }
  // Ends an edit in progress.
  void SetAllowEdit(bool v);
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& v);
  tCaptionAlign CaptionAlign() const { return captionAlign_; }
  void SetCaptionAlign(tCaptionAlign v);
  void SetCaptionFont(const QFont& f);

  QColor Background = Qt::white;
  QColor ColorNoTap = QColor(0, 128, 0);
  QColor ColorSpecial = QColor(0, 128, 0);
  QColor ColorLine = Qt::black;
  QColor ColorText = Qt::blue;
  QColor ColorEdited = Qt::red;
  QColor BoxColor = Qt::black;
  QColor FrameColor = Qt::white;

  int LineCount() const { return lines_.Count(); }
  void SetLineCount(int count);
  void AddLine(const TPlayerRec& rec);
  void SetLineRecord(int index, const TPlayerRec& rec);
  TPlayerRec GetLineRecord(int index) const { return lines_.GetLineRecord(index); }
  void DeleteLine(int index);
  void ClearLines();
  void MoveLine(int from, int to);
  int NamedLineCount() const { return lines_.NamedLineCount(); }

  void BeginCellEdit(int row, int column, int ballNumber);
  void EndCellEdit();
  TSheetCell CurrentCell() const { return edit_.Current; }
  QLineEdit* CellEditor() const { return editor_; }
  // The layout as the next paint will use it.
  TSheetLayout Layout() const;

 signals:
  // The editor changed a line's record.
  void OnChange();
  void OnPlayerMoved(int startLine, int endLine);
  void OnDblClick(TOrvSheet* sender, int line, int frame, int ballNumber);

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void PaintLine(QPainter& p, const TSheetLayout& l, int row);
  void EditorTextChanged(const QString& text);
  // The editor lost the focus: its text is applied once more, the changed flag kept.
  void EditorLeft();
  bool EditorKey(int key);
  void MoveEditorTo(const TSheetCell& cell);
  void HideEditor();
  void Escape();

  TSheetGeometry geometry_;
  TSheetLines lines_;
  bool allowEdit_ = true;
  bool painting_ = true;
  std::string caption_;
  tCaptionAlign captionAlign_ = tCaptionAlign::caLeft;
  QFont captionFont_;
  TSheetEditState edit_;
  TSheetCell press_;
  QLineEdit* editor_ = nullptr;
  bool applying_ = false;
};

}  // namespace nrx
