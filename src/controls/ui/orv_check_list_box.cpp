#include "controls/ui/orv_check_list_box.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>

#include "controls/ui/check_glyphs.h"

namespace nrx {
namespace {

// The mark is kept with the item itself, as the list's own state.
constexpr int kMarkRole = Qt::UserRole + 1;

}  // namespace

class CheckListDelegate final : public QStyledItemDelegate {
 public:
  explicit CheckListDelegate(TOrvCheckListBox* list) : QStyledItemDelegate(list), list_(list) {}

  void paint(QPainter* g, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    const bool selected = option.state & QStyle::State_Selected;
    const QPalette& p = option.palette;
    g->save();
    g->fillRect(option.rect, selected ? p.color(QPalette::Highlight) : p.color(QPalette::Base));
    const bool checked = index.data(kMarkRole).toInt() == ckChecked;
    const QPixmap& glyph = checked ? list_->glyphChecked_ : list_->glyphUnchecked_;
    g->setClipRect(option.rect);
    g->setFont(option.font);
    g->setPen(selected ? p.color(QPalette::HighlightedText) : p.color(QPalette::Text));
    g->drawText(option.rect.left() + glyph.width() + 1,
                option.rect.top() + 1 + option.fontMetrics.ascent(),
                index.data(Qt::DisplayRole).toString());
    g->drawPixmap(option.rect.topLeft(), glyph);
    g->restore();
  }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const QSize s = QStyledItemDelegate::sizeHint(option, index);
    const int glyph = std::max(list_->glyphChecked_.height(), list_->glyphUnchecked_.height());
    return {s.width() + list_->glyphChecked_.width() + 1,
            std::max({option.fontMetrics.height() + 2, glyph, s.height()})};
  }

 private:
  TOrvCheckListBox* list_;
};

TOrvCheckListBox::TOrvCheckListBox(QWidget* parent)
    : QListWidget(parent),
      glyphChecked_(OrvCheckGlyph(cbChecked)),
      glyphUnchecked_(OrvCheckGlyph(cbUnchecked)) {
  setItemDelegate(new CheckListDelegate(this));
  setUniformItemSizes(true);
}

void TOrvCheckListBox::SetGlyphChecked(const QPixmap& glyph) {
  glyphChecked_ = glyph;
  viewport()->update();
}

void TOrvCheckListBox::SetGlyphUnchecked(const QPixmap& glyph) {
  glyphUnchecked_ = glyph;
  viewport()->update();
}

TCheckMark TOrvCheckListBox::ItemMark(int index) const {
  const QListWidgetItem* it = item(index);
  if (!it) return ckNone;
  const QVariant v = it->data(kMarkRole);
  return v.isValid() ? static_cast<TCheckMark>(v.toInt()) : ckNone;
}

bool TOrvCheckListBox::GetItemChecked(int index) const {
  return ItemMark(index) == ckChecked;
}

void TOrvCheckListBox::SetMark(int index, TCheckMark mark) {
  if (QListWidgetItem* it = item(index)) it->setData(kMarkRole, static_cast<int>(mark));
}

void TOrvCheckListBox::SetItemChecked(int index, bool checked) {
  SetMark(index, checked ? ckChecked : ckUnchecked);
}

void TOrvCheckListBox::ToggleItem(int index) {
  if (index < 0 || index >= count()) return;
  SetMark(index, ToggledMark(ItemMark(index)));
}

void TOrvCheckListBox::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Space) {
    ToggleItem(currentRow());
    event->accept();
    if (OnClick) OnClick();
    return;
  }
  QListWidget::keyPressEvent(event);
}

void TOrvCheckListBox::mousePressEvent(QMouseEvent* event) {
  const QModelIndex at = indexAt(event->position().toPoint());
  pressedIndex_ = at.isValid() ? at.row() : -1;
  QListWidget::mousePressEvent(event);
}

// The second press of a double click is a press too: each click on a glyph toggles it.
void TOrvCheckListBox::mouseDoubleClickEvent(QMouseEvent* event) {
  const QModelIndex at = indexAt(event->position().toPoint());
  pressedIndex_ = at.isValid() ? at.row() : -1;
  QListWidget::mouseDoubleClickEvent(event);
}

void TOrvCheckListBox::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint();
  const QModelIndex at = indexAt(pos);
  const int released = at.isValid() ? at.row() : -1;
  const int pressed = pressedIndex_;
  pressedIndex_ = -1;
  QListWidget::mouseReleaseEvent(event);
  // Measured from the item's own left edge, so the glyph is found in any column.
  if (pressed != -1 && released == pressed && pos.x() - visualRect(at).left() >= 0 &&
      pos.x() - visualRect(at).left() < glyphChecked_.width())
    ToggleItem(pressed);
}

}  // namespace nrx
