#include "league/ui/bowler_search_screen.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "foundation/help_calls.h"
#include "foundation/screen_scale.h"
#include "foundation/ui/qt_text.h"
#include "league/rosters/bowler_search_find.h"
#include "screens/ui/form_helpers.h"

namespace nrx {

namespace {

// Deleted by ReleaseBowlerSearchWindow; never after Qt has gone.
TfrmAlphaList* kept = nullptr;

}  // namespace

TfrmAlphaList::TfrmAlphaList(QWidget* parent) : TScreenForm(parent, "Bowler_Search") {
  setObjectName(QStringLiteral("frmAlphaList"));
  setWindowTitle(QStringLiteral("Bowler Search"));

  lblCaption = new QLabel(this);
  lblCaption->setObjectName(QStringLiteral("lblCaption"));
  QFont bold = lblCaption->font();
  bold.setBold(true);
  lblCaption->setFont(bold);
  lblCaption->setWordWrap(true);

  auto* letters = new QGridLayout;
  letters->setSpacing(ScaleToScreen(2));
  for (int g = 0; g < kLetterGroups - 1; ++g) {
    const QString letter = g == 0 ? QStringLiteral("!") : QString(QChar('A' + g - 1));
    auto* b =
        MakeToolButton(this, QStringLiteral("btnLetter%1").arg(g), letter,
                       g == 0 ? QStringLiteral("Go to the names that do not begin with a letter")
                              : QStringLiteral("Go to the names beginning with ") + letter);
    b->setFocusPolicy(Qt::NoFocus);
    b->setMinimumWidth(ScaleToScreen(24));
    b->setMaximumWidth(ScaleToScreen(32));
    connect(b, &QPushButton::clicked, this, [this, g] { btnLetterClick(g); });
    btnLetter[static_cast<std::size_t>(g)] = b;
    letters->addWidget(b, g / 14, g % 14);
  }

  auto* nameLabel = new QLabel(QStringLiteral("&Find name:"), this);
  txtName = new QLineEdit(this);
  txtName->setObjectName(QStringLiteral("txtName"));
  txtName->setStatusTip(
      QStringLiteral("Type the last name, a comma and the first name; the list follows"));
  nameLabel->setBuddy(txtName);
  connect(txtName, &QLineEdit::textEdited, this, [this] { txtNameEdited(); });

  lisNameBox = new QTreeWidget(this);
  lisNameBox->setObjectName(QStringLiteral("lisNameBox"));
  lisNameBox->setRootIsDecorated(false);
  lisNameBox->setUniformRowHeights(true);
  lisNameBox->setColumnCount(4);
  lisNameBox->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("ID"), QStringLiteral("Team"),
                               QStringLiteral("Status")});
  lisNameBox->header()->setStretchLastSection(false);
  lisNameBox->header()->setSectionResizeMode(0, QHeaderView::Stretch);
  for (int c = 1; c < 4; ++c)
    lisNameBox->header()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
  lisNameBox->setStatusTip(QStringLiteral("Double-click a bowler to pick that bowler"));
  lisNameBox->setMinimumSize(ScaleToScreen(380), ScaleToScreen(320));
  connect(lisNameBox, &QTreeWidget::itemDoubleClicked, this, [this] { btnSelectClick(); });

  btnHelp = MakeToolButton(this, QStringLiteral("btnHelp"), QStringLiteral("&Help"),
                           QStringLiteral("Help for this screen (F1)"));
  btnFAQ = MakeToolButton(this, QStringLiteral("btnFAQ"), QStringLiteral("&FAQ"),
                          QStringLiteral("Frequently asked questions (Ctrl+F1)"));
  btnNew = MakeToolButton(this, QStringLiteral("btnNew"), QStringLiteral("&New Bowler"),
                          QStringLiteral("The bowler is not listed: make a new bowler"));
  btnSelect = MakeToolButton(this, QStringLiteral("btnSelect"), QStringLiteral("&Select"),
                             QStringLiteral("Pick the highlighted bowler"));
  btnDone = MakeToolButton(this, QStringLiteral("btnDone"), QStringLiteral("&Close"),
                           QStringLiteral("Close without picking a bowler (Esc)"));
  connect(btnHelp, &QPushButton::clicked, this, [] { ShowHelpTopic("Bowler_Search"); });
  connect(btnFAQ, &QPushButton::clicked, this, [] { ShowHelpFaq(); });
  connect(btnNew, &QPushButton::clicked, this, [this] { btnNewClick(); });
  connect(btnSelect, &QPushButton::clicked, this, [this] { btnSelectClick(); });
  connect(btnDone, &QPushButton::clicked, this, [this] { reject(); });

  lblHints = MakeStatusPane("lblHints");

  auto* find = new QHBoxLayout;
  find->addWidget(nameLabel);
  find->addWidget(txtName, 1);
  auto* tools = new QHBoxLayout;
  tools->addWidget(btnHelp);
  tools->addWidget(btnFAQ);
  tools->addStretch();
  tools->addWidget(btnNew);
  tools->addWidget(btnSelect);
  tools->addWidget(btnDone);
  auto* all = new QVBoxLayout(this);
  all->addWidget(lblCaption);
  all->addLayout(letters);
  all->addLayout(find);
  all->addWidget(lisNameBox, 1);
  all->addLayout(tools);
  all->addWidget(lblHints);
}

void TfrmAlphaList::Prepare(std::string_view caption, bool allowNew) {
  result_ = 0;
  lblCaption->setText(ToQString(caption));
  lblCaption->setVisible(!caption.empty());
  btnNew->setVisible(allowNew);
  txtName->clear();
  lblHints->setText(WatchHereText());
  IndexBowlerSearchLetters();
  FillList();
  const int selected = BowlerSearchList().Selected();
  SelectLine(selected >= 0 ? selected : FirstBowlerOfGroup(1), false);
  ApplyHints(this);
  txtName->setFocus();
}

void TfrmAlphaList::FillList() {
  lisNameBox->clear();
  const TBowlerSearchList& list = BowlerSearchList();
  QList<QTreeWidgetItem*> items;
  items.reserve(static_cast<qsizetype>(list.Count()));
  for (std::size_t i = 0; i < list.Count(); ++i) {
    const TBowlerSearchItem f = SplitBowlerSearchLine(list.Line(i));
    auto* item = new QTreeWidgetItem;
    if (f.Heading) {
      item->setText(0, ToQString(f.Name) + QStringLiteral("  ") + QString(30, QChar('-')));
      QFont font = item->font(0);
      font.setBold(true);
      item->setFont(0, font);
      item->setFlags(Qt::ItemIsEnabled);
    } else {
      item->setText(0, ToQString(f.Name));
      item->setText(1, ToQString(f.ID));
      item->setText(2, ToQString(f.Team));
      item->setText(3, ToQString(f.Status));
      item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
      item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    }
    items.append(item);
  }
  lisNameBox->addTopLevelItems(items);
  for (int g = 0; g < kLetterGroups - 1; ++g)
    btnLetter[static_cast<std::size_t>(g)]->setEnabled(FirstBowlerOfGroup(g) >= 0);
}

void TfrmAlphaList::SelectLine(int line, bool atTop) {
  QTreeWidgetItem* item = line >= 0 ? lisNameBox->topLevelItem(line) : nullptr;
  if (!item) return;
  lisNameBox->setCurrentItem(item);
  lisNameBox->scrollToItem(
      item, atTop ? QAbstractItemView::PositionAtTop : QAbstractItemView::EnsureVisible);
  BowlerSearchList().Select(line);
}

void TfrmAlphaList::btnLetterClick(int group) {
  // The heading at the top, so that the whole letter shows below it.
  const int first = FirstBowlerOfGroup(group);
  if (first < 0) return;
  SelectLine(first, false);
  if (QTreeWidgetItem* heading = lisNameBox->topLevelItem(first - 1))
    lisNameBox->scrollToItem(heading, QAbstractItemView::PositionAtTop);
}

void TfrmAlphaList::txtNameEdited() {
  const std::string typed = FromQString(txtName->text());
  // A whole name with its middle initial finds that bowler; otherwise the first name
  // that begins with what was typed.
  if (LocateBowlerSearchName(typed, true) > 0) {
    SelectLine(BowlerSearchList().Selected(), false);
    return;
  }
  const int line = FindBowlerSearchPrefix(typed);
  if (line >= 0) SelectLine(line, false);
}

void TfrmAlphaList::btnSelectClick() {
  const int line = lisNameBox->indexOfTopLevelItem(lisNameBox->currentItem());
  const std::int32_t id = ParseAlphaListEntry(line);
  if (id <= 0) return;  // a heading, or nothing highlighted
  result_ = id;
  accept();
}

void TfrmAlphaList::btnNewClick() {
  result_ = -1;
  accept();
}

void TfrmAlphaList::keyPressEvent(QKeyEvent* e) {
  const Qt::KeyboardModifiers mods =
      e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  // Only F1 and Ctrl+F1 are help keys here.
  if (e->key() == Qt::Key_F1 && mods != Qt::NoModifier && mods != Qt::ControlModifier) {
    QDialog::keyPressEvent(e);
    return;
  }
  // Enter picks the highlighted bowler rather than closing the window.
  if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && mods == Qt::NoModifier) {
    btnSelectClick();
    return;
  }
  TScreenForm::keyPressEvent(e);
}

TfrmAlphaList& BowlerSearchWindow() {
  static bool releaseAtQuit = false;
  if (!releaseAtQuit && qApp) {
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] { ReleaseBowlerSearchWindow(); });
    releaseAtQuit = true;
  }
  if (!kept) kept = new TfrmAlphaList;
  return *kept;
}

void ReleaseBowlerSearchWindow() {
  delete kept;
  kept = nullptr;
}

int ShowBowlerSearch(std::string_view caption, bool allowNew) {
  TfrmAlphaList& form = BowlerSearchWindow();
  form.Prepare(caption, allowNew);
  form.exec();
  return form.Result();
}

}  // namespace nrx
