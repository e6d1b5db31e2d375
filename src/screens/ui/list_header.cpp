#include "screens/ui/list_header.h"

#include <QEvent>
#include <QListWidget>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include <algorithm>

#include "foundation/screen_scale.h"
#include "foundation/ui/qt_text.h"
#include "screens/ui/field_columns.h"

namespace nrx {

namespace {

// Between a column's edge and its text.
constexpr int kTextGap = 5;

}  // namespace

std::vector<TListColumn> NameListColumns(bool addresses, int idWidth, int nameWidth) {
  if (addresses) return {{"Important Address", 0}};
  return {{"ID", idWidth, true}, {"Name", nameWidth}, {"Team", 0}};
}

TListHeader::TListHeader(QListWidget* list, TFieldColumns* fields, std::vector<TListColumn> columns)
    : QHeaderView(Qt::Horizontal),
      list_(list),
      fields_(fields),
      headings_(new QStandardItemModel(this)),
      frame_(new QWidget(list->parentWidget())) {
  setObjectName(list->objectName() + QStringLiteral("Header"));
  setModel(headings_);
  setSectionsClickable(false);
  setSectionResizeMode(QHeaderView::Interactive);
  setStretchLastSection(true);
  setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // The list decides the width; the sections fit in it.
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  setFixedHeight(fontMetrics().height() + 8);
  auto* layout = new QVBoxLayout(frame_);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(this);
  layout->addWidget(list, 1);
  list->setItemDelegate(fields);
  // The list scrolls its rows only up and down: the header stays over its columns.
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  connect(this, &QHeaderView::sectionResized, this, [this] { LayFields(); });
  SetColumns(std::move(columns));
}

void TListHeader::SetColumns(std::vector<TListColumn> columns) {
  columns_ = std::move(columns);
  headings_->clear();
  headings_->setColumnCount(static_cast<int>(columns_.size()));
  QStringList captions;
  for (const TListColumn& c : columns_) captions << ToQString(c.Caption);
  headings_->setHorizontalHeaderLabels(captions);
  {
    const QSignalBlocker quiet(this);
    for (std::size_t c = 0; c < columns_.size(); ++c)
      if (columns_[c].Width > 0)
        resizeSection(static_cast<int>(c), ScaleToScreen(columns_[c].Width));
  }
  FitHeadings();
  LayFields();
}

void TListHeader::FitHeadings() {
  const QSignalBlocker quiet(this);
  for (std::size_t c = 0; c < columns_.size(); ++c) {
    if (columns_[c].Width <= 0) continue;
    // A heading shows whole, whatever the font.
    const int heading =
        fontMetrics().horizontalAdvance(ToQString(columns_[c].Caption)) + 2 * kTextGap + 4;
    if (sectionSize(static_cast<int>(c)) < heading) resizeSection(static_cast<int>(c), heading);
  }
}

void TListHeader::changeEvent(QEvent* e) {
  QHeaderView::changeEvent(e);
  if (e->type() == QEvent::FontChange) {
    FitHeadings();
    LayFields();
  }
}

void TListHeader::showEvent(QShowEvent* e) {
  QHeaderView::showEvent(e);
  FitHeadings();
  LayFields();
}

void TListHeader::FitColumnTo(int c, const QString& text) {
  if (c < 0 || c >= count()) return;
  const int wanted = list_->fontMetrics().horizontalAdvance(text) + 2 * kTextGap + 2;
  if (sectionSize(c) < wanted) resizeSection(c, wanted);
}

void TListHeader::LayFields() {
  std::vector<TRowField> laid;
  for (int c = 0; c < count(); ++c) {
    const int left = sectionPosition(c), width = sectionSize(c);
    const bool right = columns_[static_cast<std::size_t>(c)].Right;
    // Too narrow a column shows nothing.
    if (width < 6)
      laid.push_back({left, 0, right});
    else if (right)
      laid.push_back({left, width - kTextGap, true});
    else
      laid.push_back({left + kTextGap, width - kTextGap, false});
  }
  fields_->SetHeaderFields(std::move(laid));
  list_->viewport()->update();
}

}  // namespace nrx
