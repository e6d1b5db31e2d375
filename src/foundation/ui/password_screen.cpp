#include "foundation/ui/password_screen.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

#include "foundation/help_calls.h"
#include "foundation/ui/qt_text.h"

namespace nrx {
namespace {

// The window's five pictures, by the number of failed tries.
QPixmap PictureFor(const QStyle* style, int picture) {
  static constexpr QStyle::StandardPixmap kPictures[] = {
      QStyle::SP_MessageBoxQuestion, QStyle::SP_MessageBoxInformation, QStyle::SP_MessageBoxWarning,
      QStyle::SP_MessageBoxCritical, QStyle::SP_MessageBoxCritical,
  };
  int i = std::clamp(picture, 0, static_cast<int>(std::size(kPictures)) - 1);
  return style->standardIcon(kPictures[i]).pixmap(48, 48);
}

QPushButton* Button(QWidget* parent, const char* name, const char* caption) {
  auto* b = new QPushButton(ToQString(caption), parent);
  b->setObjectName(ToQString(name));
  b->setAutoDefault(false);  // Enter and Esc are the window's own keys
  return b;
}

}  // namespace

TfrmPasswordDlg::TfrmPasswordDlg(const TPasswordRequest& request, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      picture_(request.Picture) {
  setObjectName(QStringLiteral("TfrmPasswordDlg"));
  setModal(true);

  lblPassword = new QLabel(ToQString(request.Prompt), this);
  lblPassword->setObjectName(QStringLiteral("lblPassword"));
  lblPassword->setWordWrap(true);

  dlgIcon = new QLabel(this);
  dlgIcon->setObjectName(QStringLiteral("dlgIcon"));
  dlgIcon->setPixmap(PictureFor(style(), request.Picture));

  edPassword = new QLineEdit(this);
  edPassword->setObjectName(QStringLiteral("edPassword"));
  edPassword->setMaxLength(std::max(1, request.MaxLength));
  if (request.Masked) {
    edPassword->setEchoMode(QLineEdit::Password);
    edPassword->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));  // "*"
  }
  edPassword->installEventFilter(this);

  lblPWhint = new QLabel(ToQString(request.HintLine), this);
  lblPWhint->setObjectName(QStringLiteral("lblPWhint"));
  lblPWhint->setWordWrap(true);

  btnHelp = Button(this, "btnHelp", "  &Help");
  btnCancel = Button(this, "btnCancel", "  &Cancel");
  btnOK = Button(this, "btnOK", "   &OK");
  connect(btnOK, &QPushButton::clicked, this, [this] { done(kPasswordWindowOk); });
  connect(btnCancel, &QPushButton::clicked, this, [this] { done(kPasswordWindowCancel); });
  connect(btnHelp, &QPushButton::clicked, this, [] { ShowHelpTopic(kPasswordHelpTopic); });

  auto* top = new QHBoxLayout;
  top->addWidget(dlgIcon, 0, Qt::AlignTop);
  auto* entry = new QVBoxLayout;
  entry->addWidget(lblPassword);
  entry->addWidget(edPassword);
  entry->addWidget(lblPWhint);
  top->addLayout(entry, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(btnHelp);
  buttons->addStretch(1);
  buttons->addWidget(btnCancel);
  buttons->addWidget(btnOK);
  auto* frame = new QVBoxLayout(this);
  frame->addLayout(top);
  frame->addLayout(buttons);
  setMinimumWidth(320);

  edPassword->setFocus();
}

std::string TfrmPasswordDlg::EnteredText() const {
  return FromQString(edPassword->text());
}

bool TfrmPasswordDlg::HandleKey(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      done(kPasswordWindowOk);
      return true;
    case Qt::Key_Escape:
      done(kPasswordWindowCancel);
      return true;
    default:
      return false;
  }
}

// The window sees Enter and Esc before the entry field does, and swallows them.
bool TfrmPasswordDlg::eventFilter(QObject* watched, QEvent* event) {
  if (watched == edPassword && event->type() == QEvent::KeyPress &&
      HandleKey(static_cast<QKeyEvent*>(event)))
    return true;
  return QDialog::eventFilter(watched, event);
}

void TfrmPasswordDlg::keyPressEvent(QKeyEvent* event) {
  if (!HandleKey(event)) QDialog::keyPressEvent(event);
}

void TfrmPasswordDlg::reject() {
  done(kPasswordWindowCancel);
}

TPasswordAnswer QtPasswordPort::Ask(const TPasswordRequest& request) {
  TfrmPasswordDlg form(request, QApplication::activeWindow());
  TPasswordAnswer answer;
  answer.Result = form.exec() == kPasswordWindowOk ? kPasswordWindowOk : kPasswordWindowCancel;
  answer.Text = form.EnteredText();
  return answer;
}

}  // namespace nrx
