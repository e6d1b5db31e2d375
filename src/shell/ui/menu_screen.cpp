#include "shell/ui/menu_screen.h"

#include <QEnterEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "foundation/help_calls.h"
#include "foundation/message_dialog.h"
#include "foundation/program_globals.h"
#include "foundation/screen_scale.h"
#include "foundation/ui/qt_text.h"
#include "league/files/league_files.h"
#include "league/lifecycle/open_league.h"
#include "screens/ui/clock_pane.h"
#include "screens/ui/form_helpers.h"

namespace nrx {

namespace {

TfrmMenu* showing = nullptr;

// A caption as it stands: an "&" is no keyboard mnemonic.
QString ButtonText(const std::string& caption) {
  return ToQString(caption).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// The buttons stand in two columns: 1-7 on the left, 8-13 on the right.
constexpr int kLeftColumn = 7;

}  // namespace

TfrmMenu::TfrmMenu(QWidget* parent) : TScreenForm(parent, "") {
  setObjectName(QStringLiteral("frmMenu"));
  setWindowTitle(ToQString(Program().ApplicationTitle));

  lblTitle = new QLabel(this);
  lblTitle->setObjectName(QStringLiteral("lblTitle"));
  QFont big = lblTitle->font();
  big.setPointSizeF(big.pointSizeF() * 1.6);
  big.setBold(true);
  lblTitle->setFont(big);
  lblLeague = new QLabel(this);
  lblLeague->setObjectName(QStringLiteral("lblLeague"));
  lblLeague->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

  auto* pages = new QVBoxLayout;
  for (int p = 1; p <= kMenuPageCount; ++p) {
    auto* b = new QPushButton(ButtonText(MenuPageTitle(p)), this);
    b->setObjectName(QStringLiteral("btnPage%1").arg(p));
    b->setCheckable(true);
    b->setAutoDefault(false);
    b->setStatusTip(ToQString("Show the " + MenuPageTitle(p) + " page"));
    connect(b, &QPushButton::clicked, this, [this, p] { GoToMenuPage(p, 0); });
    pageButtons_[p - 1] = b;
    pages->addWidget(b);
  }
  pages->addStretch();

  QFont commandFont = font();
  commandFont.setPointSizeF(commandFont.pointSizeF() * 1.25);
  commandFont.setBold(true);
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(ScaleToScreen(16));
  grid->setVerticalSpacing(ScaleToScreen(8));
  for (int b = 1; b <= kMenuButtonCount; ++b) {
    auto* button = new QPushButton(this);
    button->setObjectName(QStringLiteral("btnMenu%1").arg(b));
    button->setFont(commandFont);
    button->setAutoDefault(false);
    // A hidden button keeps its place, so that every command stays where it was.
    QSizePolicy policy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    policy.setRetainSizeWhenHidden(true);
    button->setSizePolicy(policy);
    connect(button, &QPushButton::clicked, this, [this, b] { btnMenuClick(b); });
    menuButtons_[b - 1] = button;
    int row = b <= kLeftColumn ? b - 1 : b - 1 - kLeftColumn;
    grid->addWidget(button, row, b <= kLeftColumn ? 0 : 1);
  }
  grid->setRowStretch(kLeftColumn, 1);

  btnHelp = MakeToolButton(this, "btnHelp", "&Help", "Help for this screen (F1)");
  btnFaq = MakeToolButton(this, "btnFaq", "&FAQ", "Frequently asked questions (Ctrl+F1)");
  btnMyMenu = MakeToolButton(this, "btnMyMenu", "Add to &My Menu", "");
  btnDone = MakeToolButton(this, "btnDone", "E&xit", "Leave the program (Esc)");
  connect(btnHelp, &QPushButton::clicked, this, [] { ShowHelpTopic(""); });
  connect(btnFaq, &QPushButton::clicked, this, [] { ShowHelpFaq(); });
  connect(btnMyMenu, &QPushButton::clicked, this, [this] { btnMyMenuClick(); });
  connect(btnDone, &QPushButton::clicked, this, [this] { btnDoneClick(); });

  pnlStatus = MakeStatusPane("pnlStatus");
  pnlStatus->setMinimumWidth(ScaleToScreen(360));
  pnlClock = new TClockPane(this);
  pnlClock->Start();

  auto* head = new QHBoxLayout;
  head->addWidget(lblTitle, 1);
  head->addWidget(lblLeague);
  auto* middle = new QHBoxLayout;
  middle->addLayout(pages);
  middle->addSpacing(ScaleToScreen(16));
  middle->addLayout(grid, 1);
  auto* tools = new QHBoxLayout;
  tools->addWidget(btnHelp);
  tools->addWidget(btnFaq);
  tools->addWidget(btnMyMenu);
  tools->addStretch();
  tools->addWidget(btnDone);
  auto* status = new QHBoxLayout;
  status->addWidget(pnlStatus, 1);
  status->addWidget(pnlClock);
  auto* all = new QVBoxLayout(this);
  all->addLayout(head);
  all->addLayout(middle, 1);
  all->addLayout(tools);
  all->addLayout(status);

  showing = this;
  SetMenuNavigator(this);
  GoToMenuPage(kPageOpening, 0);
}

TfrmMenu::~TfrmMenu() {
  if (showing != this) return;
  showing = nullptr;
  SetMenuNavigator(nullptr);
}

void TfrmMenu::GoToMenuPage(int page, int button) {
  page_ = MenuPageAvailable(page) ? page : kPageOpening;
  picking_ = false;
  ShowStatus(Prompt());
  RebuildPage();
  ApplyHints(this);
  QPushButton* focus = nullptr;
  if (button >= 1 && button <= kMenuButtonCount && !menuButtons_[button - 1]->isHidden())
    focus = menuButtons_[button - 1];
  for (QPushButton* b : menuButtons_)
    if (!focus && !b->isHidden() && b->isEnabled()) focus = b;
  if (focus) focus->setFocus();
}

void TfrmMenu::RebuildPage() {
  const bool noLeague = NoLeagueOpen();
  lblTitle->setText(ToQString(MenuPageTitle(page_)));
  lblLeague->setText(noLeague ? QStringLiteral("No league is open")
                              : ToQString(OpenLeague().Files.LeagueName));
  for (int p = 1; p <= kMenuPageCount; ++p) {
    QPushButton* b = pageButtons_[p - 1];
    b->setChecked(p == page_);
    EnableButton(b, MenuPageAvailable(p));
  }

  const auto cells = MenuPageSlots(page_);
  // Every command button has one size, wide enough for the longest caption there is.
  QFontMetrics metrics(menuButtons_[0]->font());
  int width = ScaleToScreen(240);
  for (int p = 1; p < kPageMyMenu; ++p)
    for (const TMenuSlot& s : MenuPageSlots(p))
      if (s.Shown) width = std::max(width, metrics.horizontalAdvance(ToQString(s.Caption)));
  width += ScaleToScreen(36);
  const int height = std::max(ScaleToScreen(40), metrics.height() * 2);
  bool any = false;
  for (int b = 1; b <= kMenuButtonCount; ++b) {
    QPushButton* button = menuButtons_[b - 1];
    const TMenuSlot& s = cells[b - 1];
    button->setFixedSize(width, height);
    button->setText(ButtonText(s.Caption));
    button->setStatusTip(ToQString(s.Hint));
    button->setToolTip(Program().HintsOn ? button->statusTip() : QString());
    // A pick from a league page stays on view, greyed, while no league is open.
    EnableShowButton(button, s.Enabled, s.Shown);
    any = any || s.Shown;
  }

  const bool onMyMenu = page_ == kPageMyMenu;
  btnMyMenu->setText(onMyMenu ? QStringLiteral("Remove from &My Menu")
                              : QStringLiteral("Add to &My Menu"));
  btnMyMenu->setStatusTip(onMyMenu ? QStringLiteral("Take a command off My Menu: click this, "
                                                    "then the command")
                                   : QStringLiteral("Put a command of this page on My Menu: "
                                                    "click this, then the command"));
  EnableButton(btnMyMenu, any);
}

void TfrmMenu::btnMenuClick(int button) {
  if (picking_) {
    Pick(button);
    return;
  }
  int result = RunMenuButton(page_, button);
  if (result != 0) {
    done(result);
    return;
  }
  // Captions follow what the command may have changed (settings, the open league).
  if (!MenuPageAvailable(page_)) page_ = kPageOpening;
  RebuildPage();
  ApplyHints(this);
}

void TfrmMenu::btnMyMenuClick() {
  picking_ = !picking_;
  ShowStatus(Prompt());
}

QString TfrmMenu::Prompt() const {
  if (!picking_) return WatchHereText();
  return page_ == kPageMyMenu ? QStringLiteral("Click the command to take off My Menu (Esc: none)")
                              : QStringLiteral("Click the command to put on My Menu (Esc: none)");
}

void TfrmMenu::Pick(int button) {
  picking_ = false;
  const QString caption = ToQString(MenuPageSlots(page_)[button - 1].Caption);
  if (page_ == kPageMyMenu) {
    if (RemoveFromMyMenu(button) == kMyMenuChanged)
      ShowStatus(QStringLiteral("Taken off My Menu: ") + caption);
  } else {
    switch (AddToMyMenu(page_, button)) {
      case kMyMenuChanged:
        ShowStatus(QStringLiteral("Put on My Menu: ") + caption);
        break;
      case kMyMenuAlready:
        ShowInfo("That command is on My Menu already.");
        break;
      case kMyMenuFull:
        ShowInfo("My Menu is full. Take a command off My Menu first.");
        break;
      default:
        break;
    }
  }
  RebuildPage();
  ApplyHints(this);
}

void TfrmMenu::btnDoneClick() {
  int result = ExitProgramCommand();
  if (result != 0) done(result);
}

void TfrmMenu::reject() {
  btnDoneClick();
}

void TfrmMenu::ShowStatus(const QString& text) {
  pnlStatus->setText(text.isEmpty() ? WatchHereText() : text);
}

// Back to the prompt, not the plain "Watch here", when the mouse leaves a control.
void TfrmMenu::ShowStatusTip(const QString& tip) {
  ShowStatus(tip.isEmpty() ? Prompt() : tip);
}

void TfrmMenu::keyPressEvent(QKeyEvent* e) {
  const Qt::KeyboardModifiers mods =
      e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  if (e->key() == Qt::Key_F1) {
    if (mods == (Qt::ShiftModifier | Qt::ControlModifier)) {
      AskHintsOnOffGlobal();
      RebuildPage();
    } else if (mods == (Qt::ShiftModifier | Qt::AltModifier)) {
      AskSoundsOnOffGlobal();
      RebuildPage();
    } else if (mods == Qt::ControlModifier) {
      ShowHelpFaq();
    } else if (mods == Qt::NoModifier) {
      ShowScreenHelp();
    }
    return;
  }
  if (e->key() == Qt::Key_Escape && picking_) {
    picking_ = false;
    ShowStatus(Prompt());
    return;
  }
  TScreenForm::keyPressEvent(e);  // Esc: reject, the exit command
}

}  // namespace nrx
