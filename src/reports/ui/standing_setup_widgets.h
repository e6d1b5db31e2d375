// Small makers shared by the standing-sheet setup's tabs.
#pragma once

#include <QImage>
#include <QLineEdit>
#include <QRegularExpressionValidator>

#include <algorithm>

#include "foundation/record_image.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"

namespace nrx {

inline QLineEdit* SetupEdit(QWidget* parent, const char* name, int maxLength) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(name);
  e->setMaxLength(maxLength);
  return e;
}

// The layout's name, on the Layout tab and again on the template tab.
inline QLineEdit* LayoutNameEdit(QWidget* parent, const char* name) {
  QLineEdit* e = SetupEdit(parent, name, 31);
  e->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Za-z0-9 _]*")), e));
  return e;
}

// A bit of the open league's rules, as the setup's switches read and write it.
template <class T>
bool BitOf(At<T> field, unsigned mask) {
  return (Rules().Get(field) & mask) != 0;
}

template <class T>
void SetBitOf(At<T> field, unsigned mask, bool on) {
  const T v = Rules().Get(field);
  Rules().Set(field, static_cast<T>(on ? v | mask : v & ~mask));
}

// A white page of 96 pixels an inch for the builder to draw on.
inline QImage WhitePage(int width, int height) {
  const int ppi = 96;
  QImage page(std::max(1, width), std::max(1, height), QImage::Format_RGB32);
  page.setDotsPerMeterX(int(ppi / 0.0254 + 0.5));
  page.setDotsPerMeterY(int(ppi / 0.0254 + 0.5));
  page.fill(Qt::white);
  return page;
}

}  // namespace nrx
