#include "scoring/ui/auto_scoring_kit.h"

#include <QComboBox>
#include <QGroupBox>
#include <QString>

namespace nrx::auto_scoring {

QComboBox* Choices(QWidget* parent, const char* name, std::initializer_list<const char*> items) {
  auto* c = new QComboBox(parent);
  c->setObjectName(QString::fromLatin1(name));
  for (const char* item : items) c->addItem(QString::fromLatin1(item));
  return c;
}

QComboBox* Numbers(QWidget* parent, const char* name) {
  return Choices(parent, name, {"1", "2", "3", "4", "5", "6"});
}

QGroupBox* Group(QWidget* parent, const char* name, const char* title) {
  auto* g = new QGroupBox(QString::fromLatin1(title), parent);
  g->setObjectName(QString::fromLatin1(name));
  return g;
}

}  // namespace nrx::auto_scoring
