#include "screens/ui/screen_fit.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <QApplication>
#include <QBoxLayout>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLayout>
#include <QRect>
#include <QScreen>
#include <QStyle>
#include <QVariant>
#include <QWidget>
#include <QWindow>

namespace nrx {

namespace {

// A usual title bar and border, for a window not yet framed by the window manager.
constexpr QMargins kUsualFrame(4, 30, 4, 4);

std::map<std::string, QSize>& KeptSizes() {
  static std::map<std::string, QSize> sizes;
  return sizes;
}

std::string SizeKey(const QWidget* window) {
  const QString name = window->objectName();
  return (name.isEmpty() ? QString::fromLatin1(window->metaObject()->className()) : name)
      .toStdString();
}

constexpr const char* kPlaceProperty = "nrxOpeningPlace";

bool FixedSize(const QWidget* window) {
  return window->minimumSize() == window->maximumSize();
}

}  // namespace

void UseShippedScreenFont(int pointSize) {
  const QString face = QStringLiteral("Liberation Sans");
  if (!QFontDatabase::families().contains(face, Qt::CaseInsensitive)) return;
  QFont font = QApplication::font();
  font.setFamily(face);
  if (pointSize > 0) font.setPointSize(pointSize);
  QApplication::setFont(font);
}

QRect WindowRoom(const QWidget* window) {
  const QWidget* top = window ? window->window() : nullptr;
  QScreen* screen = top ? top->screen() : nullptr;
  if (!screen) screen = QGuiApplication::primaryScreen();
  const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1280, 800);
  QMargins frame = kUsualFrame;
  if (top && (top->windowFlags() & Qt::FramelessWindowHint)) {
    frame = QMargins();
  } else if (top && top->windowHandle()) {
    const QMargins framed = top->windowHandle()->frameMargins();
    if (!framed.isNull()) frame = framed;
  }
  return area.marginsRemoved(frame);
}

void SizeWindowForScreen(QWidget* window) {
  if (!window || !window->isWindow()) return;
  const QRect room = WindowRoom(window);
  QSize size = window->size();
  // A window sized by its screen's code keeps that size.
  if (!FixedSize(window) && !window->testAttribute(Qt::WA_Resized)) {
    const auto kept = KeptSizes().find(SizeKey(window));
    if (kept != KeptSizes().end())
      size = kept->second;
    else
      // Qt opens a window at two thirds of the screen at most; where there is room it
      // opens showing all of its content.
      size = window->sizeHint().expandedTo(size);
    size = size.expandedTo(window->minimumSize());
  }
  size = size.boundedTo(room.size());
  if (size != window->size()) window->resize(size);
}

void KeepWindowOnScreen(QWidget* window) {
  if (!window || !window->isWindow()) return;
  const QRect room = WindowRoom(window);
  QRect at = window->geometry();
  const QVariant place = window->property(kPlaceProperty);
  if (place.isValid()) {
    window->setProperty(kPlaceProperty, QVariant());
    if (place.toInt() == static_cast<int>(TOpeningPlace::TopLeft))
      at.moveTopLeft(room.topLeft());
    else
      at.moveCenter(room.center());
  }
  const int x = std::max(room.left(), std::min(at.x(), room.right() + 1 - at.width()));
  const int y = std::max(room.top(), std::min(at.y(), room.bottom() + 1 - at.height()));
  const QRect now = window->geometry();
  if (x != now.x() || y != now.y())
    window->move(x + window->x() - now.x(), y + window->y() - now.y());
}

void StopGrowingWithContent(QWidget* window) {
  QLayout* layout = window ? window->layout() : nullptr;
  if (!layout || layout->sizeConstraint() != QLayout::SetDefaultConstraint) return;
  window->setMinimumSize(window->minimumSize().boundedTo(WindowRoom(window).size()));
  layout->setSizeConstraint(QLayout::SetNoConstraint);
}

void RefitWindow(QWidget* window) {
  QLayout* layout = window ? window->layout() : nullptr;
  if (!layout) return;
  layout->activate();
  const QSize room = WindowRoom(window).size();
  window->setMinimumSize(layout->totalMinimumSize().boundedTo(room));
  window->resize(layout->totalSizeHint().expandedTo(window->minimumSize()).boundedTo(room));
  KeepWindowOnScreen(window);
}

void SetOpeningPlace(QWidget* window, TOpeningPlace place) {
  window->setProperty(kPlaceProperty, static_cast<int>(place));
}

void FitWindowToScreen(QWidget* window) {
  SizeWindowForScreen(window);
  KeepWindowOnScreen(window);
}

void RememberWindowSize(const QWidget* window) {
  if (window && window->isWindow() && !FixedSize(window))
    KeptSizes()[SizeKey(window)] = window->size();
}

void ForgetWindowSizes() {
  KeptSizes().clear();
}

TScrollPanel::TScrollPanel(QWidget* content, QWidget* parent) : QScrollArea(parent) {
  setObjectName(content->objectName() + QStringLiteral("Scroll"));
  setFrameShape(QFrame::NoFrame);
  setWidgetResizable(true);
  setWidget(content);
}

QSize TScrollPanel::sizeHint() const {
  const QWidget* content = widget();
  if (!content) return QScrollArea::sizeHint();
  const int frame = 2 * frameWidth();
  return content->sizeHint().expandedTo(content->minimumSizeHint()) + QSize(frame, frame);
}

QSize TScrollPanel::minimumSizeHint() const {
  // Room for the scroll bars and a little of the content.
  const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
  return {4 * bar, 4 * bar};
}

QBoxLayout* WrappedRows(const std::vector<QWidget*>& controls, const QWidget* parent, int width) {
  if (width <= 0) width = WindowRoom(parent).width() - 24;  // less the window's margins
  auto* rows = new QVBoxLayout;
  rows->setContentsMargins(0, 0, 0, 0);
  QHBoxLayout* row = nullptr;
  int used = 0;
  const int gap = 6;
  for (QWidget* w : controls) {
    const int need = w ? w->sizeHint().expandedTo(w->minimumSizeHint()).width() : 0;
    if (!row || (used > 0 && used + gap + need > width)) {
      row = new QHBoxLayout;
      row->setContentsMargins(0, 0, 0, 0);
      rows->addLayout(row);
      used = 0;
    }
    if (w) {
      row->addWidget(w);
      used += (used > 0 ? gap : 0) + need;
    } else {
      row->addStretch(1);
    }
  }
  return rows;
}

}  // namespace nrx
