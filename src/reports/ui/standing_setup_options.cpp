// The standing-sheet setup's option panels of the selected item (messages, team
// standings, rosters, bowler lists, awards) and the switches of its Options tab. Each
// control stores into the live options of the league's rules at once.
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <string>

#include "foundation/font_set_file.h"
#include "foundation/program_globals.h"
#include "foundation/ui/qt_text.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "print/setup/font_graphics_record.h"
#include "print/ui/font_graphics_screen.h"
#include "print/ui/font_set_screen.h"
#include "print/ui/set_pictures.h"
#include "reports/standing/standing_items.h"
#include "reports/ui/standing_setup_screen.h"

namespace nrx {

namespace {

// The standing sheet's report class.
constexpr int kSheetClass = 1;

template <class T>
bool BitOf(At<T> field, unsigned mask) {
  return (Rules().Get(field) & mask) != 0;
}

template <class T>
void SetBitOf(At<T> field, unsigned mask, bool on) {
  const T v = Rules().Get(field);
  Rules().Set(field, static_cast<T>(on ? v | mask : v & ~mask));
}

// The three check boxes of a bowler list: SheetFlags bits for regular members only,
// by division and by sex (-1: the item has none).
struct TListBits {
  int code;
  int regular, division, sex;
};
constexpr TListBits kListBits[] = {{10, -1, 12, 13}, {17, 5, 8, 11}, {18, 3, 6, 9}, {19, 4, 7, 10}};

const TListBits* ListBits(int code) {
  for (const TListBits& b : kListBits)
    if (b.code == code) return &b;
  return nullptr;
}

}  // namespace

void TfrmStanding::AddSwitch(QCheckBox* box, std::function<bool()> get,
                             std::function<void(bool)> set, bool reshow) {
  switches_.push_back({box, std::move(get), std::move(set), reshow});
  connect(box, &QCheckBox::clicked, this, [this, i = switches_.size() - 1](bool on) {
    if (filling_) return;
    switches_[i].Set(on);
    if (switches_[i].Reshow) ShowItemOptions();
  });
}

void TfrmStanding::AddWordSwitch(QCheckBox* box, At<std::uint16_t> field, unsigned bit,
                                 bool reshow) {
  AddSwitch(
      box, [field, bit] { return BitOf(field, 1u << bit); },
      [field, bit](bool on) { SetBitOf(field, 1u << bit, on); }, reshow);
}

QComboBox* TfrmStanding::ByteChoice(QWidget* parent, const char* name, const QStringList& items,
                                    At<std::uint8_t> field) {
  auto* c = new QComboBox(parent);
  c->setObjectName(name);
  c->addItems(items);
  connect(c, &QComboBox::currentIndexChanged, this, [this, field](int i) {
    if (!filling_ && i >= 0) Rules().Set(field, static_cast<std::uint8_t>(i));
  });
  return c;
}

void TfrmStanding::BuildItemPanels(QVBoxLayout* options) {
  auto panel = [this, options](QWidget*& w, const char* name) {
    w = new QWidget(GroupBox3);
    w->setObjectName(name);
    options->addWidget(w);
    return w;
  };
  auto* messages = new QVBoxLayout(panel(pnlMessages, "pnlMessages"));
  auto* note = new QLabel(
      "To edit or enter a special message, click on the next tab labeled \"Edit Messages\" and "
      "enter or edit your desired message.",
      pnlMessages);
  note->setWordWrap(true);
  messages->addWidget(note);

  auto* standings = new QVBoxLayout(panel(pnlTeamStandings, "pnlTeamStandings"));
  lstTeamPlaces = new QListWidget(pnlTeamStandings);
  lstTeamPlaces->setObjectName("lstTeamPlaces");
  lstTeamPlaces->addItem("No limit - Print All Teams");
  lstTeamPlaces->addItem("Top Team");
  for (int n = 2; n <= 10; ++n) lstTeamPlaces->addItem(QString("Top %1 Teams").arg(n));
  standings->addWidget(lstTeamPlaces);
  connect(lstTeamPlaces, &QListWidget::currentRowChanged, this, [this](int row) {
    if (!filling_ && row >= 0)
      Rules().Set(rules::StandingsTopTeams, static_cast<std::uint8_t>(row));
  });

  auto* rosters = new QVBoxLayout(panel(pnlRosters, "pnlRosters"));
  ckTeamLane = MakeCheckBox(pnlRosters, "ckTeamLane", "Include lane number");
  ckTeamHDCP = MakeCheckBox(pnlRosters, "ckTeamHDCP", "Include team handicap");
  ckTeamAve = MakeCheckBox(pnlRosters, "ckTeamAve", "Include team average");
  ckRheading = MakeCheckBox(pnlRosters, "ckRheading", "Print heading above each team roster");
  ckRspace = MakeCheckBox(pnlRosters, "ckRspace",
                          "Put a little extra space between teams in the team rosters");
  cbRosterOrder = ByteChoice(
      pnlRosters, "cbRosterOrder",
      {"Ordered by Team Number", "In Lane Order - Low to High", "In order of First to Last place"},
      rules::RosterOrder);
  for (QWidget* w : std::initializer_list<QWidget*>{ckTeamLane, ckTeamHDCP, ckTeamAve, ckRheading,
                                                    ckRspace, cbRosterOrder})
    rosters->addWidget(w);
  const std::pair<QCheckBox*, unsigned> rosterBits[] = {
      {ckTeamLane, 0x02}, {ckTeamHDCP, 0x04}, {ckTeamAve, 0x10}};
  for (const auto& [box, mask] : rosterBits)
    AddSwitch(
        box, [m = mask] { return BitOf(rules::RosterFlags, m); },
        [m = mask](bool on) { SetBitOf(rules::RosterFlags, m, on); });
  AddSwitch(
      ckRheading, [] { return Rules().Get(rules::RosterHeading) != 0; },
      [](bool on) { Rules().Set(rules::RosterHeading, static_cast<std::uint8_t>(on ? 255 : 0)); });
  AddWordSwitch(ckRspace, rules::SheetFlags, 1);

  auto* lists = new QVBoxLayout(panel(pnlBlrList, "pnlBlrList"));
  ckByDivision = MakeCheckBox(pnlBlrList, "ckByDivision", "Separate by division");
  ckBySex = MakeCheckBox(pnlBlrList, "ckBySex", "Separate by sex");
  ckSeparateSubs = MakeCheckBox(pnlBlrList, "ckSeparateSubs",
                                "Regular team members only - exclude substitutes from list");
  cbSortBy = ByteChoice(
      pnlBlrList, "cbSortBy",
      {"Alphabetical Order", "Sort High to Low Average", "Sort High to Low Match Points"},
      rules::SubListSort);
  for (QWidget* w :
       std::initializer_list<QWidget*>{ckByDivision, ckBySex, ckSeparateSubs, cbSortBy})
    lists->addWidget(w);
  // The bit of the selected list; -1 when it has none.
  const auto listBit = [this](int TListBits::*which) {
    const TListBits* b = ListBits(SelectedCode());
    return b ? b->*which : -1;
  };
  const std::pair<QCheckBox*, int TListBits::*> listBoxes[] = {
      {ckSeparateSubs, &TListBits::regular},
      {ckByDivision, &TListBits::division},
      {ckBySex, &TListBits::sex}};
  for (const auto& [box, which] : listBoxes)
    AddSwitch(
        box,
        [listBit, w = which] {
          const int bit = listBit(w);
          return bit >= 0 && BitOf(rules::SheetFlags, 1u << bit);
        },
        [listBit, w = which](bool on) {
          const int bit = listBit(w);
          if (bit >= 0) SetBitOf(rules::SheetFlags, 1u << bit, on);
        });

  auto* awards = new QVBoxLayout(panel(pnlAwards, "pnlAwards"));
  ckNational = MakeCheckBox(pnlAwards, "ckNational", "National ABC/WIBC/YABA Awards");
  ckLocal = MakeCheckBox(pnlAwards, "ckLocal", "Bowling Center and Local Awards");
  ckSortAwards = MakeCheckBox(pnlAwards, "ckSortAwards", "Sort the awards list by award");
  ckAwardStyle = MakeCheckBox(pnlAwards, "ckAwardStyle", "Brief award listing");
  ckAwardAge = MakeCheckBox(pnlAwards, "ckAwardAge", "Bowler age");
  const std::pair<QCheckBox*, unsigned> awardBits[] = {
      {ckNational, 10}, {ckLocal, 11}, {ckSortAwards, 12}, {ckAwardStyle, 13}, {ckAwardAge, 14}};
  for (const auto& [box, bit] : awardBits) {
    awards->addWidget(box);
    AddWordSwitch(box, rules::SheetFlags2, bit);
  }
}

void TfrmStanding::BuildOptionsTab(QVBoxLayout* box) {
  auto add = [this, box](const char* name, const char* caption) {
    QCheckBox* c = MakeCheckBox(box->parentWidget(), name, caption);
    box->addWidget(c);
    return c;
  };
  ckDate = add("ckDate", "Print next week's date instead of this week's");
  AddSwitch(
      ckDate, [] { return Rules().Get(rules::SheetNextWeekDate) != 0; },
      [](bool on) { Rules().Set(rules::SheetNextWeekDate, std::uint8_t{on}); });
  AddWordSwitch(add("ckAllSpace", "Put a little extra space between all areas"), rules::SheetFlags,
                0);
  ckColor = add("ckColor", "Print in color or black only (ticked: color)");
  AddSwitch(
      ckColor, [] { return !BitOf(rules::SheetFlags, 0x04); },
      [](bool on) { SetBitOf(rules::SheetFlags, 0x04, !on); });
  ckPaperSize = add("ckPaperSize", "Paper Length 14\" (not ticked: 11\")");
  AddSwitch(
      ckPaperSize, [] { return Rules().Get(rules::SheetPaperLength) == 14; },
      [](bool on) {
        Rules().Set(rules::SheetPaperLength, static_cast<std::int16_t>(on ? 14 : 11));
      });
  AddWordSwitch(add("ckBigFont", "Enlarge font size for weekly/season highs, MIA, Hi-Ave"),
                rules::SheetFlags, 15, true);
  AddWordSwitch(add("ckGraph", "Include lane graph page"), rules::SheetFlags2, 1, true);
  AddWordSwitch(add("ckBrackets", "Include bracket results"), rules::SheetFlags2, 2, true);
  AddWordSwitch(add("ckNotes", "Indicate bowlers with pending notes"), rules::SheetFlags2, 3);
  ckStats = add("ckStats", "Include score statistics page based on");
  cbStats = ByteChoice(box->parentWidget(), "cbStats",
                       {"Stats By Sex", "Right/Left hand", "M/W + R/L Hand"}, rules::StatsGrouping);
  box->addWidget(cbStats);
  AddWordSwitch(ckStats, rules::SheetFlags2, 0, true);
  connect(ckStats, &QCheckBox::toggled, cbStats, &QWidget::setEnabled);
  AddWordSwitch(add("ckResults", "Brief recap of last week's results after Team Standings"),
                rules::SheetFlags, 14);
  AddSwitch(
      add("ckDateToday", "\"Today\" & \"Next Week\"  or dates on lanes assignments"),
      [] { return BitOf(rules::RosterFlags, 0x08); },
      [](bool on) { SetBitOf(rules::RosterFlags, 0x08, on); });
  AddWordSwitch(add("ckPhone", "Include officers' phone numbers"), rules::SheetFlags2, 9);
  chkUseWeb = add("chkUseWeb", "Use WEB setup for Printed");
  AddSwitch(
      chkUseWeb, [] { return BitOf(rules::LeagueFlags4, 0x01); },
      [](bool on) { SetBitOf(rules::LeagueFlags4, 0x01, on); });
  chkUsePrinted =
      add("chkUsePrinted", "Use Printed setup for both printed standing sheet and WEB upload");
  AddSwitch(
      chkUsePrinted, [] { return BitOf(rules::LeagueFlags4, 0x02); },
      [](bool on) { SetBitOf(rules::LeagueFlags4, 0x02, on); });

  BuildPictureOptions(box);
  LMDShapeLabelButton1 = MakeToolButton(
      box->parentWidget(), "LMDShapeLabelButton1",
      "To examine or change\r\n  your custom set of fonts\r\n    or load a different set...",
      "The fonts of the standing sheet");
  LMDShapeLabelButton2 = MakeToolButton(
      box->parentWidget(), "LMDShapeLabelButton2",
      "To examine or change\r\n  your DEFAULT fonts,\r\n    logos and watermarks....",
      "The program's default fonts, logos and watermarks");
  box->addWidget(LMDShapeLabelButton1);
  box->addWidget(LMDShapeLabelButton2);
  connect(LMDShapeLabelButton1, &QPushButton::clicked, this, [] {
    SelectFontGraphicsSet(kSheetClass, false);
    ShowFontSet();
    SaveFontGraphicsSet(kSheetClass, Program().FontGraphicsStem);
  });
  connect(LMDShapeLabelButton2, &QPushButton::clicked, this, [this] {
    ShowFontGraphics(0);
    ckForceDefaults->setChecked(FontGraphics().UseDefaultFonts);
    SelectFontGraphicsSet(kSheetClass, false);
  });
}

void TfrmStanding::BuildPictureOptions(QVBoxLayout* box) {
  QWidget* tab = box->parentWidget();
  auto* grid = new QGridLayout;
  ckLogo = MakeCheckBox(tab, "ckLogo", "Print Logo at Top/Left of Heading");
  ckOmit_Center = MakeCheckBox(tab, "ckOmit_Center", "Omit the Bowling Center's name");
  ckWaterMark = MakeCheckBox(tab, "ckWaterMark", "Print watermark on page 1");
  ckWaterMark2 = MakeCheckBox(tab, "ckWaterMark2", "Print watermark after page 1");
  imLogo = MakePictureButton(tab, "imLogo");
  imWatermark = MakePictureButton(tab, "imWatermark");
  btnSelectLogo = MakeToolButton(tab, "btnSelectLogo", "Select\r\nLogo", "Choose the logo");
  btnSelectWatermark =
      MakeToolButton(tab, "btnSelectWatermark", "Select\r\nWatermark", "Choose the watermark");
  edLogoFile = new QLineEdit(tab);
  edLogoFile->setObjectName("edLogoFile");
  edLogoFile->setReadOnly(true);
  edWaterMarkFile = new QLineEdit(tab);
  edWaterMarkFile->setObjectName("edWaterMarkFile");
  edWaterMarkFile->setReadOnly(true);
  grid->addWidget(imLogo, 0, 0, 3, 1);
  grid->addWidget(ckLogo, 0, 1);
  grid->addWidget(ckOmit_Center, 1, 1);
  grid->addWidget(btnSelectLogo, 2, 1);
  grid->addWidget(edLogoFile, 3, 0, 1, 2);
  grid->addWidget(imWatermark, 0, 2, 3, 1);
  grid->addWidget(ckWaterMark, 0, 3);
  grid->addWidget(ckWaterMark2, 1, 3);
  grid->addWidget(btnSelectWatermark, 2, 3);
  grid->addWidget(edWaterMarkFile, 3, 2, 1, 2);
  box->addLayout(grid);

  using namespace font_graphics;
  connect(ckLogo, &QCheckBox::clicked, this, [this](bool on) {
    if (!filling_) LogoSwitched(on);
  });
  for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{btnSelectLogo, imLogo})
    connect(b, &QAbstractButton::clicked, this, [this] {
      PickSetPicture(FontGraphics().LeagueSet, kLogo);
      LogoSwitched(!FontGraphics().LeagueSet.Get(PictureFile(kLogo)).empty());
    });
  connect(ckOmit_Center, &QCheckBox::clicked, this, [this](bool on) {
    if (!filling_) FontGraphics().LeagueSet.Set(OmitCenterName, std::uint8_t{on});
  });
  for (QCheckBox* c : {ckWaterMark, ckWaterMark2})
    connect(c, &QCheckBox::clicked, this, [this] {
      if (!filling_) WatermarkSwitched();
    });
  for (QAbstractButton* b :
       std::initializer_list<QAbstractButton*>{btnSelectWatermark, imWatermark})
    connect(b, &QAbstractButton::clicked, this, [this] {
      PickSetPicture(FontGraphics().LeagueSet, kWatermark);
      SaveFontGraphicsSet(kSheetClass, Program().FontGraphicsStem);
      ShowPictureOptions();
    });
}

void TfrmStanding::BuildMessageIcon(QBoxLayout* box) {
  using namespace font_graphics;
  QWidget* tab = box->parentWidget();
  auto* grid = new QGridLayout;
  ckMessageIcon = MakeCheckBox(tab, "ckMessageIcon", "Print icon to Left of Messages");
  ckMirror = MakeCheckBox(tab, "ckMirror", "Mirror image to right of messages");
  ckFlip = MakeCheckBox(tab, "ckFlip", "Flip icons left-for-right");
  ckMsgWidth = MakeCheckBox(tab, "ckMsgWidth", "Automatic sizing of message box (not 7\" wide)");
  imMessageIcon = MakePictureButton(tab, "imMessageIcon");
  edMessageIcon = new QLineEdit(tab);
  edMessageIcon->setObjectName("edMessageIcon");
  edMessageIcon->setReadOnly(true);
  edMessageIcon->setStatusTip("Filename for icon next to messages");
  btnSelectIcon = MakeToolButton(tab, "btnSelectIcon", "Select Picture", "Choose the icon");
  grid->addWidget(imMessageIcon, 0, 0, 4, 1);
  grid->addWidget(ckMessageIcon, 0, 1);
  grid->addWidget(ckMirror, 1, 1);
  grid->addWidget(ckFlip, 2, 1);
  grid->addWidget(ckMsgWidth, 3, 1);
  grid->addWidget(edMessageIcon, 4, 0, 1, 2);
  grid->addWidget(btnSelectIcon, 5, 0);
  box->addLayout(grid);
  const auto setSwitch = [](At<std::uint8_t> field) {
    return std::pair{[field] { return FontGraphics().LeagueSet.Get(field) != 0; },
                     [field](bool on) { FontGraphics().LeagueSet.Set(field, std::uint8_t{on}); }};
  };
  const std::pair<QCheckBox*, At<std::uint8_t>> switches[] = {
      {ckMirror, MirrorIcon}, {ckFlip, FlipIcons}, {ckMsgWidth, MessageBoxAuto}};
  for (const auto& [check, field] : switches) {
    auto [get, set] = setSwitch(field);
    AddSwitch(check, get, set);
  }
  connect(ckMessageIcon, &QCheckBox::clicked, this, [this](bool on) {
    if (filling_) return;
    TFontGraphicsSet& set = FontGraphics().LeagueSet;
    if (on && !SetPictureExists(set, kMessageIcon) && !PickSetPicture(set, kMessageIcon))
      on = false;
    set.Set(PicturePrinted(kMessageIcon), std::uint8_t{on});
    ShowPictureOptions();
  });
  for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{btnSelectIcon, imMessageIcon})
    connect(b, &QAbstractButton::clicked, this, [this] {
      PickSetPicture(FontGraphics().LeagueSet, kMessageIcon);
      ShowPictureOptions();
    });
}

// The logo prints in the heading with its own switch in the set; a logo switched on
// without its file asks for one and stays off when none is chosen.
void TfrmStanding::LogoSwitched(bool on) {
  using namespace font_graphics;
  TFontGraphicsSet& set = FontGraphics().LeagueSet;
  if (on && !SetPictureExists(set, kLogo) && !PickSetPicture(set, kLogo)) on = false;
  set.Set(PicturePrinted(kLogo), std::uint8_t{on});
  if (!on) set.Set(OmitCenterName, std::uint8_t{0});
  SetBitOf(rules::SheetFlags2, 1u << 6, on);
  SaveFontGraphicsSet(kSheetClass, Program().FontGraphicsStem);
  ShowPictureOptions();
}

void TfrmStanding::WatermarkSwitched() {
  using namespace font_graphics;
  TFontGraphicsSet& set = FontGraphics().LeagueSet;
  SetWatermarkOnFirstPage(set, ckWaterMark->isChecked());
  SetWatermarkOnLaterPages(set, ckWaterMark2->isChecked());
  const bool on = ckWaterMark->isChecked() || ckWaterMark2->isChecked();
  set.Set(PicturePrinted(kWatermark), std::uint8_t{on});
  if (on && !SetPictureExists(set, kWatermark) && !PickSetPicture(set, kWatermark)) {
    ClearWatermark(set);
    set.Set(PicturePrinted(kWatermark), std::uint8_t{0});
  }
  SetBitOf(rules::SheetFlags2, 1u << 7, WatermarkOnFirstPage(set));
  SetBitOf(rules::SheetFlags2, 1u << 8, WatermarkOnLaterPages(set));
  SaveFontGraphicsSet(kSheetClass, Program().FontGraphicsStem);
  ShowPictureOptions();
}

void TfrmStanding::ShowPictureOptions() {
  using namespace font_graphics;
  TFontGraphicsSet& set = FontGraphics().LeagueSet;
  const bool was = filling_;
  filling_ = true;
  const bool logo = set.Get(PicturePrinted(kLogo)) != 0;
  if (!logo) set.Set(OmitCenterName, std::uint8_t{0});
  ckLogo->setChecked(logo);
  ckOmit_Center->setEnabled(logo);
  ckOmit_Center->setChecked(set.Get(OmitCenterName) != 0);
  ckWaterMark->setChecked(WatermarkOnFirstPage(set));
  ckWaterMark2->setChecked(WatermarkOnLaterPages(set));
  edLogoFile->setText(ToQString(set.Get(PictureFile(kLogo))));
  edWaterMarkFile->setText(ToQString(set.Get(PictureFile(kWatermark))));
  const TColor face = 0xF0F0F0;
  imLogo->setIcon(SetPictureImage(set, kLogo, QSize(96, 72), 3, face));
  imWatermark->setIcon(SetPictureImage(set, kWatermark, QSize(96, 72), 3, face));
  const bool icon = set.Get(PicturePrinted(kMessageIcon)) != 0;
  ckMessageIcon->setChecked(icon);
  for (QCheckBox* c : {ckMirror, ckFlip}) c->setEnabled(icon);
  ckMirror->setChecked(set.Get(MirrorIcon) != 0);
  ckFlip->setChecked(set.Get(FlipIcons) != 0);
  ckMsgWidth->setChecked(set.Get(MessageBoxAuto) != 0);
  edMessageIcon->setText(ToQString(set.Get(PictureFile(kMessageIcon))));
  imMessageIcon->setIcon(SetPictureImage(set, kMessageIcon, QSize(96, 72), 3, face));
  filling_ = was;
}

// Every switch shows its field; the statistics basis and the layout's team places too.
void TfrmStanding::ShowSwitches() {
  const bool was = filling_;
  filling_ = true;
  for (const TSheetSwitch& s : switches_) s.Box->setChecked(s.Get());
  cbStats->setCurrentIndex(std::clamp<int>(Rules().Get(rules::StatsGrouping), 0, 2));
  cbStats->setEnabled(ckStats->isChecked());
  lstTeamPlaces->setCurrentRow(std::clamp<int>(Rules().Get(rules::StandingsTopTeams), 0, 10));
  cbRosterOrder->setCurrentIndex(std::clamp<int>(Rules().Get(rules::RosterOrder), 0, 2));
  cbSortBy->setCurrentIndex(std::clamp<int>(Rules().Get(rules::SubListSort), 0, 2));
  filling_ = was;
}

// The panel of the item's kind; the bowler-list panel hides what the item lacks.
void TfrmStanding::ShowItemPanel(int code, TItemPanel kind) {
  pnlMessages->setVisible(kind == TItemPanel::Message);
  pnlTeamStandings->setVisible(kind == TItemPanel::TeamStandings);
  pnlRosters->setVisible(kind == TItemPanel::Rosters);
  pnlBlrList->setVisible(kind == TItemPanel::BowlerList);
  pnlAwards->setVisible(kind == TItemPanel::Awards);
  const TListBits* bits = ListBits(code);
  ckSeparateSubs->setVisible(bits && bits->regular >= 0);
  cbSortBy->setVisible(code == 10);
  ShowSwitches();
}

}  // namespace nrx
