#include "screens/ui/screen_frame.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QStatusTipEvent>
#include <utility>

#include "foundation/help_calls.h"
#include "foundation/ui/qt_text.h"
#include "screens/ui/screen_fit.h"

namespace nrx {

QString WatchHereText() {
  return QStringLiteral("Watch here for HELP");
}

TScreenForm::TScreenForm(QWidget* parent) : QDialog(parent) {}

TScreenForm::TScreenForm(QWidget* parent, std::string helpTopic)
    : QDialog(parent), helpTopic_(std::move(helpTopic)), helpKeys_(true) {}

QLabel* TScreenForm::MakeStatusPane(const char* name) {
  auto* pane = new QLabel(WatchHereText(), this);
  pane->setObjectName(ToQString(name));
  pane->setFrameShape(QFrame::StyledPanel);
  pane->setFrameShadow(QFrame::Sunken);
  SetStatusPane(pane);
  return pane;
}

void TScreenForm::SetStatusPane(QLabel* pane) {
  statusPane_ = pane;
  if (pane && !pane->wordWrap())
    pane->setSizePolicy(QSizePolicy::Ignored, pane->sizePolicy().verticalPolicy());
}

void TScreenForm::ShowStatusTip(const QString& tip) {
  if (statusPane_) statusPane_->setText(tip.isEmpty() ? WatchHereText() : tip);
}

void TScreenForm::ShowScreenHelp() {
  ShowHelpTopic(helpTopic_);
}

bool TScreenForm::event(QEvent* e) {
  if (e->type() == QEvent::StatusTip) {
    ShowStatusTip(static_cast<QStatusTipEvent*>(e)->tip());
    return true;
  }
  return QDialog::event(e);
}

void TScreenForm::showEvent(QShowEvent* e) {
  if (e->spontaneous()) return QDialog::showEvent(e);
  // Sized before the dialog centres itself, and kept inside the screen after.
  SizeWindowForScreen(this);
  QDialog::showEvent(e);
  KeepWindowOnScreen(this);
  StopGrowingWithContent(this);
}

void TScreenForm::hideEvent(QHideEvent* e) {
  if (!e->spontaneous()) RememberWindowSize(this);
  QDialog::hideEvent(e);
}

void TScreenForm::keyPressEvent(QKeyEvent* e) {
  if (helpKeys_ && e->key() == Qt::Key_F1) {
    if (e->modifiers() & Qt::ControlModifier)
      ShowHelpFaq();
    else
      ShowScreenHelp();
    return;
  }
  QDialog::keyPressEvent(e);
}

QPushButton* MakeToolButton(QWidget* parent, const char* name, const char* caption,
                            const char* hint) {
  return MakeToolButton(parent, ToQString(name), ToQString(caption), ToQString(hint));
}

QPushButton* MakeToolButton(QWidget* parent, const QString& name, const QString& caption,
                            const QString& hint) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  b->setStatusTip(hint);
  b->setAutoDefault(false);  // Enter and Esc are the screens' own keys
  return b;
}

QCheckBox* MakeCheckBox(QWidget* parent, const char* name, const char* caption, const char* hint) {
  auto* box = new QCheckBox(ToQString(caption), parent);
  box->setObjectName(ToQString(name));
  if (*hint != '\0') box->setStatusTip(ToQString(hint));
  return box;
}

}  // namespace nrx
