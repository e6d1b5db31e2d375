// The standing-sheet setup's Options, Logo, Watermark tab: the brief heading, the
// sheet's switches, its fonts and graphics, and the logo, watermark and bowling-center
// pictures.
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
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
#include "reports/standing/sheet_switches.h"
#include "reports/ui/standing_setup_screen.h"
#include "reports/ui/standing_setup_widgets.h"
#include "screens/ui/screen_fit.h"

namespace nrx {

namespace {

// The standing sheet's report class.
constexpr int kSheetClass = 1;

}  // namespace

void TfrmStanding::BuildOptionsTab() {
  auto* optionsTab = new QWidget;
  auto* box = new QVBoxLayout(optionsTab);
  ckBriefHeadings = MakeCheckBox(optionsTab, "ckBriefHeadings",
                                 "All pages after page 1 will have a brief page heading");
  ckForceDefaults = MakeCheckBox(optionsTab, "ckForceDefaults", "Use My Default Fonts & Graphics");
  box->addWidget(ckBriefHeadings);
  box->addWidget(ckForceDefaults);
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
  box->addStretch();
  PageControl1->addTab(new TScrollPanel(optionsTab), "  Options, Logo, Watermark  ");

  connect(ckBriefHeadings, &QCheckBox::clicked, this, [](bool on) { SetSheetBriefHeadings(on); });
  connect(ckForceDefaults, &QCheckBox::clicked, this,
          [](bool on) { FontGraphics().UseDefaultFonts = on; });
  ckBriefHeadings->setChecked(SheetBriefHeadings());
  ckForceDefaults->setChecked(FontGraphics().UseDefaultFonts);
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

}  // namespace nrx
