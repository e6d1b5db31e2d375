#include "print/ui/report_styles_screen.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "foundation/dates.h"
#include "foundation/message_dialog.h"
#include "foundation/program_globals.h"
#include "foundation/record_file.h"
#include "foundation/replace_file.h"
#include "foundation/ui/qt_text.h"
#include "print/engine/colours.h"
#include "print/engine/print_engine.h"
#include "print/styles/style_report.h"
#include "print/ui/qt_paint_device.h"

namespace nrx {

namespace {

constexpr int kItemLimit = 16;
constexpr int kFirstLocked = 70;
constexpr int kSamplePpi = 96;
const char* const kLockedText =
    "This style may not be changed. You may change only styles 1-40 and 41-69. Select one of "
    "those styles to customize.";
const char* const kGroupCaptions[] = {
    "#1-40: Bowler Styles You can Change", "#41-80: Team Styles: You Can Change 41-69",
    "#81-120: Bowler Styles: You May Not Change These", "System Styles"};

int CodeOfLine(const QString& line) {
  return std::atoi(FromQString(line).c_str());
}

std::int32_t Today() {
  return DayNumberOf(Now());
}

}  // namespace

TfrmStyles::TfrmStyles(int modeAndStyle, QWidget* parent)
    : TScreenForm(parent, "Report_Styles_Setup"), tag_(modeAndStyle) {
  setObjectName(QStringLiteral("frmStyles"));
  BuildControls();
  LoadItemList();
  if (!ReportStyles().Loaded) LoadReportStyles();
  const bool debug = Program().DebugMode;
  for (QPushButton* b : {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4}) b->show();
  SpeedButton4->setVisible(debug);
  int first = 1;
  if (tag_ <= 0) {
    setWindowTitle(QStringLiteral("Define Report Styles"));
    btnUseThis->setEnabled(false);
    btnPrint->setEnabled(true);
    tag_ = 1;
  } else {
    selectMode_ = true;
    setWindowTitle(QStringLiteral("Select A Report Style"));
    btnUseThis->setEnabled(true);
    btnPrint->setEnabled(tag_ < 200);
    btnPrint->setVisible(tag_ < 200);
    first = tag_ % 200;
    if (first < 1 || first > kStyleCount) first = 1;
    tag_ = first;
  }
  SelectStyleNumber(first);
  if (selectMode_) {
    SpeedButton1->setVisible(group_ == 1 || group_ == 3);
    SpeedButton2->setVisible(group_ == 2 || debug);
    SpeedButton3->setVisible(group_ == 1 || group_ == 3);
    SpeedButton4->setVisible(group_ == 4 || debug);
    if (group_ == 2) SpeedButton1->setVisible(debug), SpeedButton3->setVisible(debug);
  }
  copied_ = base_ + 1;
  FillRawItemList();
  FillStyleList();
  ShowStyle();
  StyleList2->setFocus();
}

void TfrmStyles::BuildControls() {
  auto button = [this](const char* name, const char* caption, const char* hint) {
    return MakeToolButton(this, name, caption, hint);
  };
  SpeedButton1 = button("SpeedButton1", "1-40: Your Blr Styles", "Bowler styles you can change");
  SpeedButton2 = button("SpeedButton2", "41-80: Team Styles", "Team styles (41-69 can change)");
  SpeedButton3 = button("SpeedButton3", "81-120: Fixed Styles", "Bowler styles of the program");
  SpeedButton4 = button("SpeedButton4", "System", "The program's system styles");
  int g = 1;
  for (QPushButton* b : {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4}) {
    b->setCheckable(true);
    connect(b, &QPushButton::clicked, this, [this, g] { SwitchGroup(g); });
    ++g;
  }
  StyleList2 = new QListWidget(this);
  StyleList2->setObjectName(QStringLiteral("StyleList2"));
  StyleList2->setStatusTip(QStringLiteral("Click a style to see it"));
  RawItemList = new QListWidget(this);
  RawItemList->setObjectName(QStringLiteral("RawItemList"));
  RawItemList->setStatusTip(QStringLiteral("Items you may add to the style"));
  RawItemList->installEventFilter(this);
  UsedItemList = new QListWidget(this);
  UsedItemList->setObjectName(QStringLiteral("UsedItemList"));
  UsedItemList->setStatusTip(QStringLiteral("The items of this style, in print order"));
  Addbtn = button("Addbtn", "&Add Item", "Add the selected item to the style");
  DELbtn = button("DELbtn", "&Remove Item", "Remove the selected item from the style");
  ClrBtn = button("ClrBtn", "&Clear", "Remove all items of the style");
  UnDoBtn = button("UnDoBtn", "Undo Changes", "Read the style again as it was saved");
  btnUp = button("btnUp", "Move Item UP", "Move the selected item up");
  btnDown = button("btnDown", "Move DOWN", "Move the selected item down");
  btnCopy = button("btnCopy", "Copy", "Remember this style for Paste");
  btnPaste = button("btnPaste", "Paste", "Copy the remembered style over this one");
  btnLock = button("btnLock", "Locked", "This style may not be changed");
  btnUseThis = button("btnUseThis", "Use This", "Use this style for the report");
  btnDone = button("btnDone", "Cancel",
                   "Exit this screen. Styles are saved, but style number selected for a report "
                   "is not changed");
  btnPrint = button("btnPrint", "Print", "Print the styles of this group (F7)");
  ResetBtn = button("ResetBtn", "Set to &Default", "Reset this style to the factory default");
  Edit1 = new QLineEdit(this);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  edtStyleNumber = new QLineEdit(this);
  edtStyleNumber->setObjectName(QStringLiteral("edtStyleNumber"));
  edtStyleNumber->setReadOnly(true);
  edtStyleTitle = new QLineEdit(this);
  edtStyleTitle->setObjectName(QStringLiteral("edtStyleTitle"));
  edtStyleTitle->setMaxLength(32);
  SpinButton2 = new QSpinBox(this);
  SpinButton2->setObjectName(QStringLiteral("SpinButton2"));
  SpinButton2->setRange(1, 5);
  ckExpandFields = new QCheckBox(QStringLiteral("Narrow"), this);
  ckExpandFields->setObjectName(QStringLiteral("ckExpandFields"));
  ckHeading = new QCheckBox(QStringLiteral("Large"), this);
  ckHeading->setObjectName(QStringLiteral("ckHeading"));
  ckData = new QCheckBox(QStringLiteral("Large"), this);
  ckData->setObjectName(QStringLiteral("ckData"));
  Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  lblDate = new QLabel(this);
  lblDate->setObjectName(QStringLiteral("lblDate"));
  Label2 = new QLabel(this);
  Label2->setObjectName(QStringLiteral("Label2"));
  Label2->setWordWrap(true);

  auto* groups = new QHBoxLayout;
  for (QPushButton* b : {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4})
    groups->addWidget(b);
  auto* edit = new QGridLayout;
  edit->addWidget(new QLabel(QStringLiteral("Style"), this), 0, 0);
  edit->addWidget(edtStyleNumber, 0, 1);
  edit->addWidget(edtStyleTitle, 0, 2, 1, 2);
  edit->addWidget(RawItemList, 1, 0, 6, 2);
  edit->addWidget(Addbtn, 1, 2);
  edit->addWidget(DELbtn, 2, 2);
  edit->addWidget(ClrBtn, 3, 2);
  edit->addWidget(UnDoBtn, 4, 2);
  edit->addWidget(btnUp, 5, 2);
  edit->addWidget(btnDown, 6, 2);
  edit->addWidget(UsedItemList, 1, 3, 6, 1);
  auto* options = new QHBoxLayout;
  options->addWidget(new QLabel(QStringLiteral("Columns"), this));
  options->addWidget(SpinButton2);
  options->addWidget(new QLabel(QStringLiteral("Spacing"), this));
  options->addWidget(ckExpandFields);
  options->addWidget(new QLabel(QStringLiteral("Headings"), this));
  options->addWidget(ckHeading);
  options->addWidget(new QLabel(QStringLiteral("Data Size"), this));
  options->addWidget(ckData);
  options->addWidget(btnCopy);
  options->addWidget(Edit1);
  options->addWidget(btnPaste);
  options->addWidget(btnLock);
  auto* bottom = new QHBoxLayout;
  for (QPushButton* b : {ResetBtn, btnPrint, btnUseThis, btnDone}) bottom->addWidget(b);
  auto* right = new QVBoxLayout;
  right->addLayout(edit);
  right->addLayout(options);
  right->addWidget(Image1);
  right->addWidget(lblDate);
  right->addWidget(Label2);
  auto* middle = new QHBoxLayout;
  middle->addWidget(StyleList2, 1);
  middle->addLayout(right, 3);
  auto* all = new QVBoxLayout(this);
  all->addLayout(groups);
  all->addLayout(middle);
  all->addLayout(bottom);
  all->addWidget(MakeStatusPane("pnlHint"));

  connect(StyleList2, &QListWidget::currentRowChanged, this, [this](int row) {
    if (refreshing_ || row < 0) return;
    StoreItems();
    SelectStyleNumber(base_ + row + 1);
    ShowStyle();
  });
  connect(Addbtn, &QPushButton::clicked, this, [this] { AddItem(false); });
  connect(RawItemList, &QListWidget::itemDoubleClicked, this, [this] { AddItem(false); });
  auto remove = [this] {
    const int row = UsedItemList->currentRow();
    if (row < 0 || !ConfirmChange() || Locked()) return;
    delete UsedItemList->takeItem(row);
    MarkChanged(true);
  };
  connect(DELbtn, &QPushButton::clicked, this, remove);
  connect(UsedItemList, &QListWidget::itemDoubleClicked, this, remove);
  connect(ClrBtn, &QPushButton::clicked, this, [this] {
    if (!ConfirmChange() || Locked()) return;
    UsedItemList->clear();
    MarkChanged(true);
  });
  connect(btnUp, &QPushButton::clicked, this, [this] { MoveItem(-1); });
  connect(btnDown, &QPushButton::clicked, this, [this] { MoveItem(1); });
  connect(edtStyleTitle, &QLineEdit::editingFinished, this, [this] {
    if (refreshing_) return;
    const std::string title = FromQString(edtStyleTitle->text()).substr(0, 32);
    if (title == Style().Get(report_style::Title)) return;
    Style().Set(report_style::Title, title);
    changed_ = true;
    if (QListWidgetItem* line = StyleList2->item(inGroup_ - 1))
      line->setText(QString::number(style_) + QChar('\t') + ToQString(title));
  });
  connect(SpinButton2, &QSpinBox::valueChanged, this, [this](int value) {
    if (refreshing_ || !ConfirmChange()) return;
    Style().Set(report_style::Across, static_cast<std::int16_t>(value));
    MarkChanged(false);
  });
  connect(ckExpandFields, &QCheckBox::toggled, this,
          [this](bool on) { SetOption(report_style::kNarrow, on); });
  connect(ckHeading, &QCheckBox::toggled, this,
          [this](bool on) { SetOption(report_style::kHeadingsLarge, on); });
  connect(ckData, &QCheckBox::toggled, this,
          [this](bool on) { SetOption(report_style::kDataLarge, on); });
  connect(btnCopy, &QPushButton::clicked, this, [this] {
    copied_ = style_;
    ShowStyle();
  });
  connect(Edit1, &QLineEdit::textEdited, this, [this](const QString& text) {
    copied_ = text.toInt();
    btnPaste->setEnabled(Addbtn->isEnabled() && PasteAllowed());
  });
  connect(btnPaste, &QPushButton::clicked, this, [this] { Paste(); });
  connect(UnDoBtn, &QPushButton::clicked, this, [this] { UndoChanges(); });
  connect(ResetBtn, &QPushButton::clicked, this, [this] { ResetToDefault(); });
  connect(btnPrint, &QPushButton::clicked, this, [this] { PrintCatalog(); });
  connect(btnLock, &QPushButton::clicked, this, [this] {
    ShowInfo(kLockedText);
    if (Program().DebugMode) {
      btnLock->setChecked(false);
      ShowStyle();
    }
  });
  connect(btnUseThis, &QPushButton::clicked, this, [this] {
    SaveStyles();
    for (QPushButton* b : {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4})
      b->setEnabled(true);
    tag_ = style_;
    done(style_);
  });
  connect(btnDone, &QPushButton::clicked, this, [this] {
    SaveStyles();
    done(tag_);
  });
}

void TfrmStyles::LoadItemList() {
  const std::filesystem::path file = StyleItemListPath();
  if (!ReadStyleItemList(file, items_))
    ShowInfoTimed("The required file is missing: \r\n   " + file.string() +
                      "\r\n To prevent problems, you must re-install your software.",
                  601);
}

void TfrmStyles::SelectStyleNumber(int n) {
  if (n < 1 || n > kStyleCount) n = 1;
  style_ = n;
  group_ = (n - 1) / kStylesPerFile + 1;
  base_ = (group_ - 1) * kStylesPerFile;
  inGroup_ = n - base_;
}

TReportStyle& TfrmStyles::Style() {
  return ReportStyles().Styles[static_cast<std::size_t>(style_ - 1)];
}

bool TfrmStyles::Locked() const {
  return style_ >= kFirstLocked && !Program().DebugMode;
}

bool TfrmStyles::PasteAllowed() const {
  const int c = copied_;
  switch (group_) {
    case 1:
    case 3:
      return (c >= 1 && c <= 40) || c > 80;
    case 2:
      return c >= 41 && c <= 80;
    default:
      return c >= 1 && c <= kStyleCount;
  }
}

void TfrmStyles::FillRawItemList() {
  RawItemList->clear();
  for (const TStyleListLine& l : items_) {
    if (!ItemOfferedInGroup(l.Group, group_)) continue;
    auto* item = new QListWidgetItem(QStringLiteral(" ") + ToQString(l.Name));
    item->setData(Qt::UserRole, l.Code);
    if (l.Code <= 0) {
      QFont f = item->font();
      f.setBold(true);
      f.setUnderline(true);
      item->setFont(f);
      item->setForeground(QColor(0, 0, 255));
    }
    RawItemList->addItem(item);
  }
}

void TfrmStyles::FillStyleList() {
  refreshing_ = true;
  StyleList2->clear();
  for (int i = 1; i <= kStylesPerFile; ++i) {
    const TReportStyle& s = ReportStyles().Styles[static_cast<std::size_t>(base_ + i - 1)];
    StyleList2->addItem(QString::number(base_ + i) + QChar('\t') +
                        ToQString(s.Get(report_style::Title)));
  }
  refreshing_ = false;
}

void TfrmStyles::ShowStyle() {
  refreshing_ = true;
  if (copied_ < 1 || copied_ > kStyleCount) copied_ = base_ + 1;
  Edit1->setText(QString::number(copied_));
  setWindowTitle(QString::fromLatin1(kGroupCaptions[group_ - 1]));
  for (int g = 1; g <= 4; ++g) {
    QPushButton* b = (g == 1   ? SpeedButton1
                      : g == 2 ? SpeedButton2
                      : g == 3 ? SpeedButton3
                               : SpeedButton4);
    b->setChecked(g == group_);
  }
  edtStyleNumber->setText(QString::number(style_));
  edtStyleTitle->setText(ToQString(Style().Get(report_style::Title)));
  UsedItemList->clear();
  for (std::size_t i = 0; i < report_style::kItemSlots; ++i) {
    const int code = Style().Get(report_style::Items[i]);
    if (code == 0) continue;
    auto found = std::find_if(items_.begin(), items_.end(),
                              [code](const TStyleListLine& l) { return l.Code == code; });
    QString text;
    bool foreign = false;
    if (found != items_.end()) {
      text = ToQString(found->Text);
      foreign = ItemForeignToGroup(found->Group, group_);
    } else {
      text = QStringLiteral("%1:xMissing Item: %2").arg(code, 3, 10, QChar('0')).arg(code);
    }
    auto* line = new QListWidgetItem(text);
    if (foreign) {
      QFont f = line->font();
      f.setBold(true);
      f.setItalic(true);
      line->setFont(f);
    }
    UsedItemList->addItem(line);
  }
  const bool locked = style_ >= kFirstLocked;
  const bool debug = Program().DebugMode;
  btnLock->setCheckable(true);
  btnLock->setVisible(locked && debug);
  btnLock->setChecked(locked && !debug);
  const bool editable = !Locked();
  for (QWidget* w :
       std::initializer_list<QWidget*>{RawItemList, UsedItemList, Addbtn, DELbtn, ClrBtn, UnDoBtn,
                                       btnUp, btnDown, btnCopy, SpinButton2}) {
    w->setEnabled(editable);
    w->setVisible(editable);
  }
  btnPaste->setEnabled(Addbtn->isEnabled() && PasteAllowed());
  btnPaste->setVisible(editable);
  int across = Style().Get(report_style::Across);
  across = std::clamp(across, 1, 5);
  SpinButton2->setValue(across);
  const std::uint8_t options = Style().Get(report_style::ColumnOptions);
  ckExpandFields->setChecked((options & report_style::kNarrow) != 0);
  ckExpandFields->setText((options & report_style::kNarrow) != 0 ? QStringLiteral("Narrow")
                                                                 : QStringLiteral("Wide"));
  ckHeading->setChecked((options & report_style::kHeadingsLarge) != 0);
  ckData->setChecked((options & report_style::kDataLarge) != 0);
  ShowSample();
  const std::int32_t date = Style().Get(report_style::ChangedDate);
  lblDate->setText(QStringLiteral("Date Modified:  ") +
                   (date > 0 ? ToQString(FormatShortDate(date)) : QStringLiteral(" ")));
  const bool today = date > 0 && date == Today();
  lblDate->setStyleSheet(today ? QStringLiteral("color: red; font-weight: bold") : QString());
  Label2->setVisible(today || debug);
  if (debug)
    Label2->setText(QStringLiteral("DEBUG: Width: %1   Size: %2   Margin: %3")
                        .arg(Style().Get(report_style::LineWidth))
                        .arg(Style().Get(report_style::Pitch))
                        .arg(Style().Get(report_style::LeftMargin)));
  else
    Label2->setText(QStringLiteral(
        "IMPORTANT!  Changes to this style will appear it in every league and report it is used. "
        "  Please see the section of your manual titled \"REPORT STYLES\"."));
  StyleList2->setCurrentRow(inGroup_ - 1);
  refreshing_ = false;
}

// The sample: the style's headings and a row of sample texts, drawn on the picture.
QImage DrawStyleSample(int style, float height, std::uint8_t largePrint,
                       std::uint8_t handicapLeague) {
  TPrintEngine& e = PrintEngine();
  const float keepWide = e.PageSizeWide, keepHi = e.PageSizeHi;
  const float keepTM = e.pageTM, keepBM = e.pageBM;
  const float width = 8.15f, scale = 0.8f;
  QImage picture(static_cast<int>(width * kSamplePpi * scale),
                 static_cast<int>(height * kSamplePpi * scale), QImage::Format_RGB32);
  const int dpm = static_cast<int>(std::lround(kSamplePpi * scale / 0.0254));
  picture.setDotsPerMeterX(dpm);
  picture.setDotsPerMeterY(dpm);
  picture.fill(Qt::white);
  {
    auto device = PaintOnImage(picture);
    if (device) {
      e.PageSizeWide = width;
      e.PageSizeHi = height;
      e.PrnBeginCanvas(*device, kWhite);
      e.PrintableWidth = width;
      e.BottomLimit = height;
      e.pageTM = e.pageBM = 0.1f;
      BeginStyleReportDefault(style, largePrint, handicapLeague);
      PrintStyleBlockDefault();
      e.PrnSetY(0.1f);
      e.PrnHeadingLines();
      TStyleReport& r = StyleReport();
      for (int g = 1; g <= kMaxRowLines; ++g) {
        e.PrnColumnTexts(r.Lines[static_cast<std::size_t>(g - 1)], e.DataLayout, g, 0);
        e.PrnNewLine();
      }
      e.PrnCloseReport(false, false, 0);
    }
  }
  e.PageSizeWide = keepWide;
  e.PageSizeHi = keepHi;
  e.pageTM = keepTM;
  e.pageBM = keepBM;
  return picture;
}

void TfrmStyles::ShowSample() {
  Image1->setPixmap(QPixmap::fromImage(DrawStyleSample(style_, 1.5f, 0, 1)));
}

bool TfrmStyles::ConfirmChange() {
  if (refreshing_ || agreed_) return true;
  const int answer = ShowDialogHelp(
      "Changing a style will make the change occur in any report in every league which uses "
      "this style. Are you sure you want to change this style?",
      kKindQuestion, kBtnYes | kBtnNo, "Report_Styles_Setup");
  agreed_ = answer == kResultYes;
  return agreed_;
}

void TfrmStyles::StoreItems() {
  if (Locked()) return;
  TReportStyle& s = Style();
  for (std::size_t i = 0; i < report_style::kItemSlots; ++i) {
    int code = 0;
    if (static_cast<int>(i) < UsedItemList->count())
      code = CodeOfLine(UsedItemList->item(static_cast<int>(i))->text());
    s.Set(report_style::Items[i], static_cast<std::uint8_t>(std::clamp(code, 0, 255)));
  }
}

void TfrmStyles::MarkChanged(bool dated) {
  changed_ = true;
  if (dated) Style().Set(report_style::ChangedDate, Today());
  StoreItems();
  ShowStyle();
}

void TfrmStyles::SaveStyles() {
  if (!changed_) return;
  StoreItems();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  for (int file = 1; file <= 4; ++file)
    WriteStyleBlock(1 + (file - 1) * kStylesPerFile, kStylesPerFile, file);
  QApplication::restoreOverrideCursor();
  changed_ = false;
}

void TfrmStyles::SwitchGroup(int group) {
  SaveStyles();
  SelectStyleNumber(1 + (group - 1) * kStylesPerFile);
  FillRawItemList();
  FillStyleList();
  ShowStyle();
}

void TfrmStyles::AddItem(bool fromEnter) {
  if (Locked() || UsedItemList->count() >= kItemLimit) return;
  QListWidgetItem* picked = RawItemList->currentItem();
  if (!picked) return;
  const int code = picked->data(Qt::UserRole).toInt();
  if (!fromEnter && (!ConfirmChange() || code <= 0)) return;
  if (code <= 0) return;
  auto found = std::find_if(items_.begin(), items_.end(),
                            [code](const TStyleListLine& l) { return l.Code == code; });
  if (found == items_.end()) return;
  UsedItemList->addItem(ToQString(found->Text));
  // Enter adds without the question or the date, but the change is kept like any other.
  MarkChanged(!fromEnter);
}

void TfrmStyles::MoveItem(int delta) {
  const int row = UsedItemList->currentRow();
  const int to = row + delta;
  if (row < 0 || to < 0 || to >= UsedItemList->count() || !ConfirmChange() || Locked()) return;
  QListWidgetItem* item = UsedItemList->takeItem(row);
  UsedItemList->insertItem(to, item);
  MarkChanged(true);
  UsedItemList->setCurrentRow(to);
}

void TfrmStyles::SetOption(std::uint8_t bit, bool on) {
  if (refreshing_ || !ConfirmChange()) return;
  std::uint8_t options = Style().Get(report_style::ColumnOptions);
  options = static_cast<std::uint8_t>(on ? (options | bit) : (options & ~bit));
  Style().Set(report_style::ColumnOptions, options);
  changed_ = true;
  Style().Set(report_style::ChangedDate, Today());
  ShowStyle();
}

void TfrmStyles::Paste() {
  if (!btnPaste->isEnabled() || !PasteAllowed() || copied_ == style_) return;
  if (Program().ExpertiseLevel != 3 &&
      ShowDialogHelp("Are you sure you want to copy style #" + std::to_string(copied_) +
                         " to style #" + std::to_string(style_) + "?",
                     kKindQuestion, kBtnYes | kBtnNo, "Copying_a_report_style") != kResultYes)
    return;
  Style() = ReportStyles().Styles[static_cast<std::size_t>(copied_ - 1)];
  // The copy is kept like any other change.
  changed_ = true;
  FillStyleList();
  ShowStyle();
}

void TfrmStyles::UndoChanges() {
  ReadStyleBlock(style_, 1, group_);
  changed_ = false;
  ShowStyle();
}

// Plain: this style from the factory styles; Shift: every style; Shift and Ctrl: every
// style saved as the factory styles.
void TfrmStyles::ResetToDefault() {
  const Qt::KeyboardModifiers keys = QApplication::keyboardModifiers();
  const bool all = (keys & Qt::ShiftModifier) != 0;
  const bool save = all && (keys & Qt::ControlModifier) != 0;
  if (save) {
    if (ShowDialog("Save all styles as the factory default settings?", kKindQuestion,
                   kBtnYes | kBtnNo) != kResultYes)
      return;
    StoreItems();
    TRecordFile def;
    RecFileInit(def, sizeof(TReportStyle), FactoryStyleFilePath());
    if (ReplaceRecordFile(def, ReportStyles().Styles.data(), kStyleCount) == 0)
      ShowInfo("Defult styles and list boxes have been saved.");
    return;
  }
  if (ShowDialog(all ? "Reset all styles to factory default settings?"
                     : "Reset this style to the factory default setting?",
                 kKindQuestion, kBtnYes | kBtnNo) != kResultYes ||
      !ConfirmChange())
    return;
  TRecordFile def;
  RecFileInitShared(def, sizeof(TReportStyle), FactoryStyleFilePath(), true);
  decltype(ReportStyles().Styles) factory{};
  const int first = all ? 0 : style_ - 1;
  const int count = all ? kStyleCount : 1;
  if (RecFileOpen(def) != 0 || RecFileRead(def, factory.data() + first, first, count) != 0) {
    ShowInfo("Default style file \"" + FactoryStyleFilePath().string() +
             "\" was not found!\r\nYou must reinstall this program to restore this file. Then "
             "reinstall your latest update");
    return;
  }
  RecFileClose(def);
  std::copy_n(factory.begin() + first, count, ReportStyles().Styles.begin() + first);
  changed_ = true;
  ShowInfo(all ? std::string("All styles reset to factory defaults.")
               : "Style #" + std::to_string(style_) + " has been reset to the factory default.");
  FillStyleList();
  ShowStyle();
}

// The catalog: every style of the group with its headings and sample rows.
void TfrmStyles::PrintCatalog() {
  if (!btnPrint->isEnabled()) return;
  static const char* const kTitles[] = {" - Bowler Styles", " - Team Styles", " - Treasurer Styles",
                                        " - System Report Styles"};
  static const char* const kHeadings[] = {"Bowler Styles", "Team Styles", "Fixed Bowler Styles",
                                          "Style Library"};
  SaveStyles();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  TPrintEngine& e = PrintEngine();
  const int keep = style_;
  e.pageLM = e.pageRM = e.pageTM = 0.25f;
  e.pageBM = 0.65f;
  e.PageSizeWide = 8.5f;
  e.PrnSetPageHeaderTexts("", "", "$page$", "", "", "",
                          std::array<std::string, 5>{kHeadings[group_ - 1], "", "", "", ""},
                          "NRX-2004", "", "", "", 0);
  e.PrnStartReport(false, true, std::string("NRX-2004") + kTitles[group_ - 1], 0, 8.5f, "", "---",
                   kHdrTitleFirst | kHdrTitleLater | kHdrSubTitlesFirst | kHdrSubTitlesLater, true,
                   false, 0, false, 1, false, true);
  e.pageBM = 0.65f;
  e.BottomLimit = e.PageSizeHi - e.pageTM - e.pageBM;
  e.PrnPageHeader();
  e.PrnHalfLine();
  TStyleRec label;
  InitStyleRecord(label, "Arial", kFontBold, 0, 0, 0, kAlignLeft, kYellow, 10);
  StyleFromFontSet(6, label);
  label.Set(style::Color, kYellow);
  label.Set(style::EffectKind, std::uint8_t{4});
  const TColor navy = RGB(0, 0, 128);
  for (int n = base_ + 1; n <= base_ + kStylesPerFile; ++n) {
    const TReportStyle& s = ReportStyles().Styles[static_cast<std::size_t>(n - 1)];
    BeginStyleReportDefault(n, 0, 1);
    PrintStyleBlockDefault();
    const float need = e.HeadingLayout.RowHeight + e.DataLayout.RowHeight +
                       e.PixelsToInchesY(std::max(1, e.LineHeightPx));
    if (e.CurYIn + need > e.BottomLimit) e.PrnStartNewPage(true);
    e.PrnHeadingBox(std::to_string(n) + " -" + s.Get(report_style::Title), label, navy, navy, 8.0f,
                    -1, 0);
    e.PrnQuarterLine();
    if (s.Get(report_style::Items[0]) != 0) {
      e.PrnHeadingLines();
      const TStyleReport& r = StyleReport();
      for (int g = 1; g <= r.LineCount && g <= kMaxRowLines; ++g) {
        e.PrnColumnTexts(r.Lines[static_cast<std::size_t>(g - 1)], e.DataLayout, g, 0);
        e.PrnNewLine();
        e.PrnHalfLine();
      }
      e.PrnHalfLine();
    }
  }
  QApplication::restoreOverrideCursor();
  e.PrnCloseReport(true, true, 0);
  SelectStyleNumber(keep);
  ShowStyle();
}

bool TfrmStyles::eventFilter(QObject* watched, QEvent* e) {
  if (watched == RawItemList && e->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(e);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      AddItem(true);
      return true;
    }
  }
  return TScreenForm::eventFilter(watched, e);
}

void TfrmStyles::keyPressEvent(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_PageDown:
    case Qt::Key_PageUp: {
      const int next = inGroup_ + (e->key() == Qt::Key_PageDown ? 1 : -1);
      if (next < 1 || next > kStylesPerFile) return;
      StoreItems();
      SelectStyleNumber(base_ + next);
      ShowStyle();
      return;
    }
    case Qt::Key_Escape:
      btnDone->click();
      return;
    case Qt::Key_F7:
      if (e->modifiers() == Qt::NoModifier) {
        PrintCatalog();
        return;
      }
      break;
    default:
      break;
  }
  TScreenForm::keyPressEvent(e);
}

void TfrmStyles::showEvent(QShowEvent* e) {
  TScreenForm::showEvent(e);
  agreed_ = false;
}

void TfrmStyles::changeEvent(QEvent* e) {
  TScreenForm::changeEvent(e);
  if (e->type() == QEvent::ActivationChange && !isActiveWindow()) SaveStyles();
}

int ShowReportStyles(int modeAndStyle) {
  TfrmStyles form(modeAndStyle);
  form.exec();
  return form.Result();
}

}  // namespace nrx
