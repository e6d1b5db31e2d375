// The standing-sheet setup driven as the secretary uses it: the item lists of a new
// league, moves that reach the stored order, the places and press-sheet options kept
// per layout, and the live sample of page 1 drawn by the sheet's builder.
#include "reports/ui/standing_setup_screen.h"
#include "reports/ui/standing_sheet_commands.h"
#include "screens/menu_commands.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QImage>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include <string>
#include <vector>

#include "controls/ui/orv_band.h"
#include "foundation/dates.h"
#include "foundation/debug_trace.h"
#include "foundation/font_set_file.h"
#include "foundation/message_dialog.h"
#include "foundation/program_globals.h"
#include "foundation/style_file.h"
#include "foundation/ui/qt_text.h"
#include "league/lifecycle/league_open.h"
#include "league/lifecycle/open_league.h"
#include "league/records/rules_record.h"
#include "league/records/standing_setups.h"
#include "league/records/week_record.h"
#include "print/engine/print_engine.h"
#include "print/setup/font_graphics_record.h"
#include "print/styles/style_item_list.h"
#include "print/ui/report_fonts.h"
#include "print/ui/report_styles_screen.h"
#include "reports/standing/sheet_items.h"
#include "reports/standing/sheet_messages.h"
#include "reports/standing/sheet_pictures.h"
#include "reports/ui/standing_sheet_commands.h"
#include "screens/menu_commands.h"
#include "support/qt_image_compare.h"
#include "support/screen_helpers.h"
#include "support/standing_sheet_fixture.h"
#include "support/temp_folder.h"

namespace nrx {
namespace {

std::vector<std::string> Rows(const QListWidget* list) {
  std::vector<std::string> rows;
  for (int i = 0; i < list->count(); ++i) rows.push_back(FromQString(list->item(i)->text()));
  return rows;
}

std::vector<int> StoredOrder() {
  std::vector<int> order;
  for (std::size_t i = 1; i <= 31; ++i) order.push_back(Rules().Get(rules::SheetItemOrder[i]));
  return order;
}

class StandingSetupScreen : public test::StandingSheetFixture {
 protected:
  void SetUp() override {
    sheetMetrics = &measure;
    StandingSheetFixture::SetUp();
    CreateFourTeamLeague("Monday");
    FillNumberedBowlers(true);
    OpenLeague().Rules.Set(rules::NeedsRecompute, std::uint8_t{255});
    RecomputeLeagueIfChanged();
    TLeagueRules& r = Rules();
    r.Set(rules::LeagueName, "Monday Night Mixed");
    r.Set(rules::CenterName, "Riverside Lanes");
    const std::int32_t first = DateToDayNumber(2026, 9, 7);
    r.Set(rules::StartDate, static_cast<double>(first));
    for (std::size_t w = 1; w < OpenLeague().Weeks.size(); ++w)
      OpenLeague().Weeks[w].Set(week::WeekDate,
                                static_cast<std::int32_t>(first + 7 * static_cast<int>(w - 1)));
    r.Set(rules::StandingsStyle, std::uint8_t{41});
  }

  std::unique_ptr<TfrmStanding> Open() {
    auto form = std::make_unique<TfrmStanding>(3);
    form->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    return form;
  }

  static void Select(QListWidget* list, const std::string& row) {
    const auto found = list->findItems(ToQString(row), Qt::MatchExactly);
    ASSERT_EQ(1, found.size()) << row;
    list->setCurrentItem(found.front());
  }

  static void Retype(QLineEdit* edit, const char* text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
  }

  TQtTextMetrics measure{96, 96};
};

TEST_F(StandingSetupScreen, ANewLeagueListsItemsOneToTenAndTwelveOnWithElevenHidden) {
  auto form = Open();
  const std::vector<std::string> ordered = Rows(form->sListBox);
  ASSERT_EQ(10u, ordered.size());
  EXPECT_EQ(" Sanction & Lane Certification", ordered.front());
  EXPECT_EQ(" Temporary Substitutes", ordered.back());
  const std::vector<std::string> available = Rows(form->sRawList);
  ASSERT_EQ(20u, available.size());
  EXPECT_EQ(" High Averages", available.front());
  for (const auto* list : {form->sListBox, form->sRawList})
    EXPECT_TRUE(list->findItems(" --- Items below NOT printed", Qt::MatchExactly).isEmpty());
}

TEST_F(StandingSetupScreen, ListButtonsStoreTheOrderAtOnce) {
  auto form = Open();
  Select(form->sListBox, " Team Standings");
  QTest::mouseClick(form->btnMoveUP, Qt::LeftButton);
  EXPECT_EQ(" Team Standings", Rows(form->sListBox)[3]);
  Select(form->sRawList, " Awards Earned");
  QTest::mouseClick(form->btnAddItem, Qt::LeftButton);
  form->sListBox->setCurrentRow(0);
  QTest::mouseClick(form->btnDelItem, Qt::LeftButton);
  const std::vector<int> order = StoredOrder();
  EXPECT_EQ((std::vector<int>{2, 3, 5, 4, 6, 7, 8, 9, 10, 20, 11, 1, 12}),
            std::vector<int>(order.begin(), order.begin() + 13));
}

TEST_F(StandingSetupScreen, EachLayoutKeepsItsOwnOrderAndPressOptions) {
  auto form = Open();
  form->sListBox->setCurrentRow(0);
  QTest::mouseClick(form->btnDelItem, Qt::LeftButton);  // printed: without item 1
  QTest::mouseClick(form->btnPressSheet, Qt::LeftButton);
  Select(form->sRawList, " Press Sheet Scores");
  QTest::mouseClick(form->btnAddItem, Qt::LeftButton);
  Select(form->sListBox, " Press Sheet Scores");
  ASSERT_TRUE(form->pnlMisc->isVisible());
  Retype(form->edPlaces, "7");
  Retype(form->edAve, "12");
  QTest::mouseClick(form->ckPressBySex, Qt::LeftButton);
  const std::vector<std::string> press = Rows(form->sListBox);

  QTest::mouseClick(form->btnUser, Qt::LeftButton);
  EXPECT_EQ(" President & Vice President", Rows(form->sListBox).front());
  QTest::mouseClick(form->btnWeb, Qt::LeftButton);
  EXPECT_EQ(" Sanction & Lane Certification", Rows(form->sListBox).front());
  QTest::mouseClick(form->btnPressSheet, Qt::LeftButton);
  EXPECT_EQ(press, Rows(form->sListBox));
  Select(form->sListBox, " Press Sheet Scores");
  EXPECT_EQ("7", form->edPlaces->text().toStdString());
  EXPECT_EQ("12", form->edAve->text().toStdString());
  EXPECT_TRUE(form->ckPressBySex->isChecked());
  EXPECT_FALSE(form->ckPressByDiv->isChecked());
  // The printed layout does not share the press sheet's values.
  QTest::mouseClick(form->btnUser, Qt::LeftButton);
  EXPECT_EQ(0, Rules().Get(rules::PressTopPlaces));
}

TEST_F(StandingSetupScreen, BowlerPlacesShowTheDownSwitchOnlyForMultiplesOfThree) {
  auto form = Open();
  Select(form->sListBox, " Season High Scores");
  struct Case {
    const char* typed;
    int stored;
    bool down;
  } cases[] = {{"5", 5, false}, {"6", 6, true}, {"0", 0, false}};
  for (const Case& c : cases) {
    Retype(form->edBlrPlaces, c.typed);
    EXPECT_EQ(c.stored, Rules().Get(rules::SeasonBowlerPlaces)) << c.typed;
    EXPECT_EQ(c.down, form->chkBlr_AD->isVisible()) << c.typed;
  }
}

TEST_F(StandingSetupScreen, TheSampleIsPageOneOfTheLayoutAsTheBuilderDrawsIt) {
  // Only the standings and the prize fund line, so the sample shows their rows.
  TSheetItemLists lists{{5, 16}, {}};
  for (int c = 1; c <= 31; ++c)
    if (c != 5 && c != 16 && c != 11) lists.Available.push_back(c);
  StoreSheetItemOrder(lists);
  StoreStandingSetup(1);
  auto form = Open();
  // Switching away and back draws the printed layout again.
  QTest::mouseClick(form->btnWeb, Qt::LeftButton);
  QTest::mouseClick(form->btnUser, Qt::LeftButton);
  const QImage& sample = form->Sample();
  EXPECT_EQ(QSize(367, 475), sample.size());
  EXPECT_TRUE(test::MatchesGoldenImage(sample, "reports/standing_setup_sample_four_teams.png",
                                       test::PixelTolerance{64, 0.01}));
}

TEST_F(StandingSetupScreen, PreviewFromTheSheetsPreviewOnlyClosesTheScreen) {
  TfrmStanding form(2);
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  const std::int32_t items = PrintEngine().Recording.ItemCount();
  QTest::mouseClick(form.btnPreview, Qt::LeftButton);
  EXPECT_EQ(QDialog::Accepted, form.result());
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(items, PrintEngine().Recording.ItemCount());
}

TEST_F(StandingSetupScreen, ALayoutSavedAsTemplateLoadsIntoThePressSheet) {
  Program().StandingSheetTemplatesFolder = OpenLeague().Files.Stem.parent_path() / "Templates";
  std::filesystem::create_directories(Program().StandingSheetTemplatesFolder);
  auto form = Open();
  QTest::mouseClick(form->btnWeb, Qt::LeftButton);
  form->sListBox->setCurrentRow(0);
  QTest::mouseClick(form->btnDelItem, Qt::LeftButton);
  const std::vector<std::string> web = Rows(form->sListBox);
  form->PageControl1->setCurrentIndex(4);
  Retype(form->edDescription2, "Club web!");  // the "!" is not taken
  EXPECT_EQ("Club web", form->edDescription->text().toStdString());
  QTest::mouseClick(form->btn, Qt::LeftButton);
  ExpectMessages({"Template has been saved"});
  ASSERT_EQ(1, form->lstStandingTemplates->count());
  EXPECT_FALSE(form->btnReadPS->isEnabled());
  form->lstStandingTemplates->setCurrentRow(0);
  EXPECT_EQ("n2k4_Club web.sst", form->edFilename->text().toStdString());
  messages.Answer(kResultYes);
  QTest::mouseClick(form->btnReadPS, Qt::LeftButton);
  ExpectMessages(
      {"Are you sure you want to load the template? It will replace your existing "
       "Press Sheet setup.",
       "Template has been loaded"});
  EXPECT_EQ(3, Rules().Get(rules::SheetLayout));
  EXPECT_EQ(web, Rows(form->sListBox));
}

TEST_F(StandingSetupScreen, AMessageBoxFileIsRecreatedAndItsEditsKept) {
  const std::filesystem::path second = MessageFileName(2);
  std::filesystem::remove(second);
  auto form = Open();
  form->PageControl1->setCurrentIndex(2);
  QTest::mouseClick(form->btnMsg2, Qt::LeftButton);
  ASSERT_TRUE(std::filesystem::exists(second));
  EXPECT_EQ("%Messages for the standing sheet!!!\n", form->Editor1->toPlainText().toStdString());
  EXPECT_EQ("Important Messages", form->edMsgCaption->text().toStdString());

  Retype(form->edMsgCaption, "Banquet");
  form->Editor1->setFocus();
  form->Editor1->selectAll();
  QTest::keyClicks(form->Editor1, "Dinner at six");
  messages.Answer(kResultYes);
  QTest::mouseClick(form->btnMsg1, Qt::LeftButton);
  ExpectMessages({"Standing sheet message has been modified, save changes?"});
  QTest::mouseClick(form->btnMsg2, Qt::LeftButton);
  EXPECT_EQ("Dinner at six", form->Editor1->toPlainText().toStdString());
  EXPECT_EQ("Banquet", form->edMsgCaption->text().toStdString());
  EXPECT_EQ("Banquet", MessageCaption(2));
}

TEST_F(StandingSetupScreen, TheMessageEditorsBarAndPanelsFollowTheText) {
  auto form = Open();
  form->PageControl1->setCurrentIndex(2);
  QTextEdit* editor = form->Editor1;
  editor->selectAll();
  QTest::keyClick(editor, Qt::Key_Delete);
  QTest::keyClicks(editor, "Bowl");
  QTest::keyClick(editor, Qt::Key_Return);
  QTest::keyClicks(editor, "well");
  EXPECT_EQ("2:5", form->Panel2->text().toStdString());
  EXPECT_EQ("Modified", form->Panel3->text().toStdString());
  EXPECT_EQ("Total: 2", form->Panel4->text().toStdString());
  EXPECT_EQ("Bytes: 9", form->Panel6->text().toStdString());
  EXPECT_EQ("Insert", form->Panel7->text().toStdString());
  EXPECT_TRUE(form->btnUndo->isEnabled());
  EXPECT_FALSE(form->btnCut->isEnabled());

  editor->selectAll();
  ASSERT_TRUE(form->btnCut->isEnabled());
  QTest::mouseClick(form->btnCut, Qt::LeftButton);
  EXPECT_TRUE(editor->toPlainText().isEmpty());
  ASSERT_TRUE(form->btnPaste->isEnabled());
  QTest::mouseClick(form->btnPaste, Qt::LeftButton);
  QTest::mouseClick(form->btnPaste, Qt::LeftButton);
  EXPECT_EQ("Bowl\nwellBowl\nwell", editor->toPlainText().toStdString());
  QTest::mouseClick(form->btnUndo, Qt::LeftButton);
  EXPECT_EQ("Bowl\nwell", editor->toPlainText().toStdString());
  // Leaving the box asks to keep the change.
  messages.Answer(kResultNo);
  QTest::mouseClick(form->btnMsg2, Qt::LeftButton);
  ExpectMessages({"Standing sheet message has been modified, save changes?"});
}

// Types `answer` into the input box the next click opens and notes what it offered.
void AnswerInputBox(const QString& answer, QString* offered) {
  QTimer::singleShot(0, [answer, offered] {
    auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
    if (!box) return;
    *offered = box->windowTitle() + "|" + box->labelText() + "|" + box->textValue();
    auto* edit = box->findChild<QLineEdit*>();
    if (!edit) return box->reject();
    edit->selectAll();
    QTest::keyClicks(edit, answer);
    QTest::keyClick(edit, Qt::Key_Return);
  });
}

TEST_F(StandingSetupScreen, TheMessageEditorStartsOpensAndSavesTextFiles) {
  test::TempFolder files;
  auto form = Open();
  form->PageControl1->setCurrentIndex(2);
  QTest::mouseClick(form->btnNew, Qt::LeftButton);
  EXPECT_EQ("UNTITLED", form->Label1->text().toStdString());
  EXPECT_TRUE(form->Editor1->toPlainText().isEmpty());
  QTest::keyClicks(form->Editor1, "Line one");
  QTest::keyClick(form->Editor1, Qt::Key_Return);
  QTest::keyClicks(form->Editor1, "Two");

  // An untitled text is saved through Save As.
  const std::filesystem::path saved = files.Path() / "notes.txt";
  QString title;
  test::AnswerFileDialog(saved, &title);
  QTest::mouseClick(form->btnSave, Qt::LeftButton);
  EXPECT_EQ("Save Untitled As", title.toStdString());
  EXPECT_EQ(saved.string(), form->Label1->text().toStdString());
  std::ifstream in(saved, std::ios::binary);
  EXPECT_EQ("Line one\r\nTwo", std::string(std::istreambuf_iterator<char>(in), {}));
  EXPECT_EQ("", form->Panel3->text().toStdString());

  // A file with an end-of-file byte is read up to it.
  const std::filesystem::path other = files.Path() / "league.ini";
  std::ofstream(other, std::ios::binary) << "[Night]\r\nLanes=12\r\n\x1Atrailing";
  test::AnswerFileDialog(other, &title);
  QTest::mouseClick(form->btnOpen, Qt::LeftButton);
  EXPECT_EQ("[Night]\nLanes=12\n", form->Editor1->toPlainText().toStdString());
  EXPECT_EQ(other.string(), form->Label1->text().toStdString());

  // Save As offers the file's own name and moves the editor to the new file.
  const std::filesystem::path copy = files.Path() / "copy.txt";
  test::AnswerFileDialog(copy, &title);
  QTest::mouseClick(form->btnSaveAs, Qt::LeftButton);
  EXPECT_EQ("Save league.ini As", title.toStdString());
  EXPECT_EQ(copy.string(), form->Label1->text().toStdString());
  EXPECT_TRUE(std::filesystem::exists(copy));
  ExpectMessages({});
}

TEST_F(StandingSetupScreen, WrapAtColumnTakesOnlyANumber) {
  auto form = Open();
  form->PageControl1->setCurrentIndex(2);
  QString offered;
  AnswerInputBox("40", &offered);
  QTest::mouseClick(form->btnWrapAtColumn, Qt::LeftButton);
  EXPECT_TRUE(offered.startsWith("Word Wrap Column|Word Wrap at Column:|"))
      << offered.toStdString();
  EXPECT_EQ(QTextEdit::FixedColumnWidth, form->Editor1->lineWrapMode());
  EXPECT_EQ(40, form->Editor1->lineWrapColumnOrWidth());
  AnswerInputBox("wide", &offered);
  QTest::mouseClick(form->btnWrapAtColumn, Qt::LeftButton);
  EXPECT_EQ("Word Wrap Column|Word Wrap at Column:|40", offered.toStdString());
  EXPECT_EQ(40, form->Editor1->lineWrapColumnOrWidth());
  QTest::mouseClick(form->btnWrapAtWindow, Qt::LeftButton);
  EXPECT_EQ(QTextEdit::WidgetWidth, form->Editor1->lineWrapMode());
}

TEST_F(StandingSetupScreen, ItemsWithAStyleShowItsSample) {
  auto form = Open();
  const auto inked = [](const QImage& image) {
    int dark = 0;
    for (int y = 0; y < image.height(); y += 2)
      for (int x = 0; x < image.width(); x += 2)
        if (qGray(image.pixel(x, y)) < 128) ++dark;
    return dark;
  };
  Select(form->sListBox, " Team Standings");
  ASSERT_TRUE(form->pnlPreview->isVisible());
  const QImage standings = form->Image2->pixmap().toImage();
  EXPECT_GT(inked(standings), 50);
  // An item without a style or a preview shows no panel.
  Select(form->sListBox, " Main Message Box");
  EXPECT_FALSE(form->pnlPreview->isVisible());
}

TEST_F(StandingSetupScreen, ItemsWithoutAStylePreviewThemselvesAndTheEngineIsPutBack) {
  auto form = Open();
  const auto inkedRows = [](const QImage& image) {
    int rows = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (qGray(image.pixel(x, y)) < 128) {
          ++rows;
          break;
        }
    return rows;
  };
  TPrintEngine& e = PrintEngine();
  const float wide = e.PageSizeWide, high = e.PageSizeHi, top = e.pageTM, bottom = e.pageBM;

  // Printed by its section routine: the sanction line.
  Select(form->sListBox, " Sanction & Lane Certification");
  ASSERT_TRUE(form->pnlPreview->isVisible());
  ASSERT_TRUE(form->ScrollBox2->isVisible());
  const QImage sanction = form->Image2->pixmap().toImage();
  EXPECT_EQ(QSize(int(8.15 * 96 * 0.8), int(10 * 96 * 0.8)), sanction.size());
  EXPECT_GT(inkedRows(sanction), 3);
  EXPECT_EQ(wide, e.PageSizeWide);
  EXPECT_EQ(high, e.PageSizeHi);
  EXPECT_EQ(top, e.pageTM);
  EXPECT_EQ(bottom, e.pageBM);

  // The prize fund lines: a title and two lines, more ink than the one sanction line.
  Select(form->sRawList, " Prize Fund Verification Line");
  QTest::mouseClick(form->btnAddItem, Qt::LeftButton);
  Select(form->sListBox, " Prize Fund Verification Line");
  ASSERT_TRUE(form->ScrollBox2->isVisible());
  const QImage prize = form->Image2->pixmap().toImage();
  EXPECT_GT(inkedRows(prize), inkedRows(sanction));
  EXPECT_EQ(wide, e.PageSizeWide);

  // The message box has no preview.
  Select(form->sListBox, " Main Message Box");
  EXPECT_FALSE(form->ScrollBox2->isVisible());
  ExpectMessages({});
}

class StandingSetupDesigner : public StandingSetupScreen {
 protected:
  void SetUp() override {
    StandingSetupScreen::SetUp();
    const std::filesystem::path leagueFolder = OpenLeague().Files.Stem.parent_path();
    Program().FontGraphicsStem = leagueFolder / "nrx2k4";
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    std::vector<TPlacedPicture> placed;
    for (int i = 0; i < 4; ++i) {
      const std::filesystem::path file = leagueFolder / ("pic" + std::to_string(i) + ".png");
      ASSERT_TRUE(picture.save(QString::fromStdString(file.string())));
      TPlacedPicture p;
      p.File = file.string();
      p.Left = 0.5f + float(i);
      p.Top = 1.0f + 0.5f * float(i);
      p.Width = 1.25f;
      p.Height = 0.75f;
      placed.push_back(p);
    }
    StorePageSlots(FontGraphics().LeagueSet, 1, placed);
    ASSERT_TRUE(SaveFontGraphicsSet(1, Program().FontGraphicsStem));
  }
  static std::vector<std::uint8_t> Slots() {
    const auto& b = FontGraphics().LeagueSet.bytes;
    const std::size_t from = 1022 + 79 * 4;
    return {b.begin() + std::ptrdiff_t(from), b.begin() + std::ptrdiff_t(from + 79 * 4)};
  }
};

TEST_F(StandingSetupScreen, TheSetupPageOpensTheScreenOnThePrintedLayout) {
  PutStandingSheetCommandsOnMenu();
  const TMenuCommand* command = MenuCommandAt(kPageSetup, 7);
  ASSERT_NE(nullptr, command);
  EXPECT_EQ("Standing Sheet Setup", command->Caption());
  int mode = 0;
  QTimer::singleShot(0, [&] {
    auto* form = qobject_cast<TfrmStanding*>(QApplication::activeModalWidget());
    if (!form) return;
    mode = form->property("Tag").toInt();
    form->reject();
  });
  command->Run();
  EXPECT_EQ(3, mode);
}

TEST_F(StandingSetupDesigner, TheFirstPageShowsItsFourPicturesAndRefusesAFifth) {
  auto form = Open();
  form->PageControl1->setCurrentIndex(3);
  ASSERT_EQ(4u, form->PictureImages().size());
  EXPECT_EQ(4, form->lstGraphics->count());
  QTest::mouseClick(form->btnAddNew, Qt::LeftButton);
  ExpectMessages({"Graphics are limited to 4 per page"});
  EXPECT_EQ(4u, form->Pictures().size());
}

TEST_F(StandingSetupDesigner, ZoomingAndLeavingTheTabKeepEverySlot) {
  auto form = Open();
  const std::vector<std::uint8_t> before = Slots();
  form->PageControl1->setCurrentIndex(3);
  const QRect small = form->PictureImages().at(0)->geometry();
  QTest::mouseClick(form->btnZoomIn, Qt::LeftButton);
  QTest::mouseClick(form->btnZoomIn, Qt::LeftButton);
  EXPECT_NEAR(0.65f, form->DesignerScale(), 1e-5);
  EXPECT_GT(form->PictureImages().at(0)->width(), small.width());
  QTest::mouseClick(form->btnZoomOut, Qt::LeftButton);
  // The wait panel stands over the page while it is drawn again, and goes.
  auto* wait = form->findChild<QLabel*>("pnlWait");
  ASSERT_NE(nullptr, wait);
  struct TShowCount : QObject {
    int Shown = 0;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Show) ++Shown;
      return false;
    }
  } shows;
  wait->installEventFilter(&shows);
  QTest::mouseClick(form->btnZoomOut, Qt::LeftButton);
  wait->removeEventFilter(&shows);
  EXPECT_EQ(1, shows.Shown);
  EXPECT_FALSE(wait->isVisible());
  EXPECT_EQ("Generating Preview...", wait->text().toStdString());
  EXPECT_EQ(small, form->PictureImages().at(0)->geometry());
  form->PageControl1->setCurrentIndex(0);
  EXPECT_EQ(before, Slots());
}

TEST_F(StandingSetupDesigner, APictureDraggedWithTheBandMovesOnThePage) {
  auto form = Open();
  form->PageControl1->setCurrentIndex(3);
  form->lstGraphics->setCurrentRow(1);
  ASSERT_TRUE(form->OrvBand->Active());
  ASSERT_EQ(form->PictureImages().at(1), form->OrvBand->Control());
  // 43.2 pixels an inch at the designer's scale: one inch to the right.
  const QPoint from = form->OrvBand->rect().center();
  QTest::mousePress(form->OrvBand, Qt::LeftButton, {}, from);
  QTest::mouseMove(form->OrvBand, from + QPoint(43, 0));
  QTest::mouseRelease(form->OrvBand, Qt::LeftButton, {}, from + QPoint(43, 0));
  const int e = PictureSlotEntry(1, 2);
  EXPECT_NEAR(2.5f, FontGraphics().LeagueSet.Get(picture_slot::Left(e)), 0.03f);
  EXPECT_NEAR(1.5f, FontGraphics().LeagueSet.Get(picture_slot::Top(e)), 0.03f);
  EXPECT_NEAR(1.25f, FontGraphics().LeagueSet.Get(picture_slot::Width(e)), 0.03f);
}

TEST_F(StandingSetupDesigner, RestackingAPictureStoresTheNewOrder) {
  auto form = Open();
  form->PageControl1->setCurrentIndex(3);
  const auto slotFile = [](int slot) {
    return std::filesystem::path(
               FontGraphics().LeagueSet.Get(font_graphics::PictureFile(PictureSlotEntry(1, slot))))
        .filename()
        .string();
  };
  // Nothing framed: the buttons do nothing.
  const std::vector<std::uint8_t> before = Slots();
  QTest::mouseClick(form->btnBringToFront, Qt::LeftButton);
  EXPECT_EQ(before, Slots());

  form->lstGraphics->setCurrentRow(1);
  QTest::mouseClick(form->btnBringToFront, Qt::LeftButton);
  EXPECT_EQ("pic1.png", slotFile(4));
  EXPECT_EQ("pic2.png", slotFile(2));
  EXPECT_EQ("pic1.png", form->lstGraphics->item(3)->text().toStdString());
  EXPECT_EQ(3, form->lstGraphics->currentRow());
  QTest::mouseClick(form->btnSendToBack, Qt::LeftButton);
  EXPECT_EQ("pic1.png", slotFile(1));
  EXPECT_EQ("pic0.png", slotFile(2));
  // The framed picture keeps its place on the page.
  EXPECT_NEAR(1.5f, FontGraphics().LeagueSet.Get(picture_slot::Left(PictureSlotEntry(1, 1))),
              0.03f);
  EXPECT_EQ(form->PictureImages().at(0), form->OrvBand->Control());
}

// ---------------------------------------------------------------- options and dragging

class StandingSetupOptions : public StandingSetupScreen {
 protected:
  // A row pressed in one list and released over a row (or past the end) of another.
  static void Drag(QListWidget* from, int row, QListWidget* to, int atRow) {
    const QPoint start = from->visualItemRect(from->item(row)).center();
    const QPoint end = atRow < to->count() ? to->visualItemRect(to->item(atRow)).center()
                                           : QPoint(10, to->viewport()->height() - 2);
    QTest::mousePress(from->viewport(), Qt::LeftButton, Qt::NoModifier, start);
    QTest::mouseRelease(to->viewport(), Qt::LeftButton, Qt::NoModifier, end);
  }
  static void PageControlTo(TfrmStanding& form, int tab) {
    form.PageControl1->setCurrentIndex(tab);
  }
  static int StandingItemCode(const std::string& row) {
    for (int code = 1; code <= 31; ++code)
      if (SheetItemRowText(code) == row) return code;
    return 0;
  }
  // A click on the box itself, at its left, where the wide row keeps it.
  static void Tick(QCheckBox* box) {
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box->height() / 2));
  }
  static bool SheetBit(At<std::uint16_t> field, unsigned bit) {
    return (Rules().Get(field) & (1u << bit)) != 0;
  }
};

TEST_F(StandingSetupOptions, RowsDraggedBetweenAndWithinTheListsStoreTheOrder) {
  struct Trace final : DebugTracePort {
    void Add(std::string_view line) override { lines.emplace_back(line); }
    std::vector<std::string> lines;
  } trace;
  SetDebugTracePort(&trace);
  Program().DebugMode = true;
  auto form = Open();
  // An available item dropped on the third printed row goes in there.
  Drag(form->sRawList, 0, form->sListBox, 2);
  EXPECT_EQ(" High Averages", Rows(form->sListBox)[2]);
  EXPECT_TRUE(form->sRawList->findItems(" High Averages", Qt::MatchExactly).isEmpty());
  // Within the printed list: the first row moves below the end.
  Drag(form->sListBox, 0, form->sListBox, 99);
  EXPECT_EQ(" Sanction & Lane Certification", Rows(form->sListBox).back());
  // A printed row dropped on the available list is sorted in there.
  Drag(form->sListBox, 0, form->sRawList, 3);
  EXPECT_EQ(" President & Vice President", Rows(form->sRawList).front());
  // An available row dropped on its own list stays where the sorting keeps it.
  const std::vector<std::string> available = Rows(form->sRawList);
  Drag(form->sRawList, 0, form->sRawList, 4);
  EXPECT_EQ(available, Rows(form->sRawList));

  const std::vector<int> order = StoredOrder();
  EXPECT_EQ((std::vector<int>{12, 3, 4, 5, 6, 7, 8, 9, 10, 1, 11, 2, 13}),
            std::vector<int>(order.begin(), order.begin() + 13));
  // Debug mode traces each of the four drags.
  const auto count = [&trace](const char* line) {
    return std::count(trace.lines.begin(), trace.lines.end(), line);
  };
  EXPECT_EQ(4, count("Standing listbox mouse down"));
  EXPECT_EQ(4, count("Standing listbox drag over"));
  EXPECT_EQ(4, count("Standing listbox drop"));
  EXPECT_LE(1, count("Standing listbox fill sListbox"));
  SetDebugTracePort(nullptr);
}

TEST_F(StandingSetupOptions, EachItemShowsItsPanelAndStoresItsSwitches) {
  auto form = Open();
  Select(form->sListBox, " Team Standings");
  ASSERT_TRUE(form->pnlTeamStandings->isVisible());
  EXPECT_FALSE(form->pnlRosters->isVisible());
  form->lstTeamPlaces->setCurrentRow(3);
  EXPECT_EQ(3, Rules().Get(rules::StandingsTopTeams));

  Select(form->sListBox, " Team Rosters");
  ASSERT_TRUE(form->pnlRosters->isVisible());
  const std::uint8_t flags = Rules().Get(rules::RosterFlags);
  Tick(form->ckTeamHDCP);
  EXPECT_EQ(flags ^ 0x04, Rules().Get(rules::RosterFlags));
  EXPECT_EQ((flags & 0x04) == 0, form->ckTeamHDCP->isChecked());
  Tick(form->ckRheading);
  EXPECT_EQ(form->ckRheading->isChecked() ? 255 : 0, Rules().Get(rules::RosterHeading));
  form->cbRosterOrder->setCurrentIndex(2);
  EXPECT_EQ(2, Rules().Get(rules::RosterOrder));

  // The substitute list sorts but has no "regular members only"; the lists by name do.
  Select(form->sListBox, " Temporary Substitutes");
  ASSERT_TRUE(form->pnlBlrList->isVisible());
  EXPECT_FALSE(form->ckSeparateSubs->isVisible());
  EXPECT_TRUE(form->cbSortBy->isVisible());
  Tick(form->ckBySex);
  EXPECT_TRUE(SheetBit(rules::SheetFlags, 13));
  Select(form->sRawList, " Alphabetical List of Bowlers");
  QTest::mouseClick(form->btnAddItem, Qt::LeftButton);
  Select(form->sListBox, " Alphabetical List of Bowlers");
  EXPECT_TRUE(form->ckSeparateSubs->isVisible());
  EXPECT_FALSE(form->cbSortBy->isVisible());
  EXPECT_FALSE(form->ckBySex->isChecked()) << "each list has its own bits";
  Tick(form->ckSeparateSubs);
  Tick(form->ckByDivision);
  EXPECT_TRUE(SheetBit(rules::SheetFlags, 5));
  EXPECT_TRUE(SheetBit(rules::SheetFlags, 8));
  EXPECT_FALSE(SheetBit(rules::SheetFlags, 11));

  Select(form->sRawList, " Awards Earned");
  QTest::mouseClick(form->btnAddItem, Qt::LeftButton);
  Select(form->sListBox, " Awards Earned");
  ASSERT_TRUE(form->pnlAwards->isVisible());
  Tick(form->ckAwardAge);
  EXPECT_TRUE(SheetBit(rules::SheetFlags2, 14));

  // What the switches stored belongs to the layout being edited.
  QTest::mouseClick(form->btnWeb, Qt::LeftButton);
  QTest::mouseClick(form->btnUser, Qt::LeftButton);
  EXPECT_TRUE(SheetBit(rules::SheetFlags, 5));
  EXPECT_EQ(2, Rules().Get(rules::RosterOrder));
}

TEST_F(StandingSetupOptions, OptionsTabSwitchesStoreTheirFields) {
  auto form = Open();
  PageControlTo(*form, 1);
  struct Case {
    const char* box;
    std::function<bool()> on;
  };
  const Case cases[] = {
      {"ckDate", [] { return Rules().Get(rules::SheetNextWeekDate) == 1; }},
      {"ckAllSpace", [] { return SheetBit(rules::SheetFlags, 0); }},
      {"ckColor", [] { return !SheetBit(rules::SheetFlags, 2); }},
      {"ckPaperSize", [] { return Rules().Get(rules::SheetPaperLength) == 14; }},
      {"ckBigFont", [] { return SheetBit(rules::SheetFlags, 15); }},
      {"ckGraph", [] { return SheetBit(rules::SheetFlags2, 1); }},
      {"ckBrackets", [] { return SheetBit(rules::SheetFlags2, 2); }},
      {"ckNotes", [] { return SheetBit(rules::SheetFlags2, 3); }},
      {"ckStats", [] { return SheetBit(rules::SheetFlags2, 0); }},
      {"ckResults", [] { return SheetBit(rules::SheetFlags, 14); }},
      {"ckDateToday", [] { return (Rules().Get(rules::RosterFlags) & 0x08) != 0; }},
      {"ckPhone", [] { return SheetBit(rules::SheetFlags2, 9); }},
      {"chkUseWeb", [] { return (Rules().Get(rules::LeagueFlags4) & 1) != 0; }},
      {"chkUsePrinted", [] { return (Rules().Get(rules::LeagueFlags4) & 2) != 0; }},
  };
  for (const Case& c : cases) {
    auto* box = test::Ctl<QCheckBox>(form.get(), c.box);
    ASSERT_NE(nullptr, box);
    EXPECT_EQ(c.on(), box->isChecked()) << c.box << " shows its field";
    for (int click = 0; click < 2; ++click) {
      Tick(box);
      EXPECT_EQ(box->isChecked(), c.on()) << c.box << " click " << click;
    }
  }
  // The statistics basis is chosen only while the page is included.
  Tick(form->ckStats);
  ASSERT_TRUE(form->cbStats->isEnabled());
  form->cbStats->setCurrentIndex(2);
  EXPECT_EQ(2, Rules().Get(rules::StatsGrouping));
  Tick(form->ckStats);
  EXPECT_FALSE(form->cbStats->isEnabled());
}

TEST_F(StandingSetupOptions, LogoAndWatermarkSwitchesFollowTheSetAndTheSheet) {
  using namespace font_graphics;
  TFontGraphicsSet& set = FontGraphics().LeagueSet;
  // A set keeps 59 characters of a picture's path: the logo sits in a short one.
  const test::TempFolder shortFolder;
  const std::filesystem::path logo = shortFolder.Path() / "logo.png";
  ASSERT_LT(logo.string().size(), 59u);
  QImage picture(40, 30, QImage::Format_RGB32);
  picture.fill(Qt::red);
  ASSERT_TRUE(picture.save(QString::fromStdString(logo.string())));
  auto form = Open();
  // The sample drawn at the tab change reads the set from its file again.
  PageControlTo(*form, 1);
  SetPictureFile(set, kLogo, logo.string());
  SetPictureFile(set, kWatermark, (shortFolder.Path() / "none.png").string());
  EXPECT_FALSE(form->ckOmit_Center->isEnabled());

  Tick(form->ckLogo);
  EXPECT_EQ(1, set.Get(PicturePrinted(kLogo)));
  EXPECT_TRUE(SheetBit(rules::SheetFlags2, 6));
  ASSERT_TRUE(form->ckOmit_Center->isEnabled());
  Tick(form->ckOmit_Center);
  EXPECT_EQ(1, set.Get(OmitCenterName));
  EXPECT_EQ(logo.string(), FromQString(form->edLogoFile->text()));
  // The logo off: the bowling center's name prints again.
  Tick(form->ckLogo);
  EXPECT_EQ(0, set.Get(OmitCenterName));
  EXPECT_FALSE(SheetBit(rules::SheetFlags2, 6));
  EXPECT_FALSE(form->ckOmit_Center->isEnabled());

  // A watermark without its file asks for one; cancelled, it stays off.
  bool asked = false;
  QTimer::singleShot(0, [&] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      asked = true;
      static_cast<QDialog*>(modal)->reject();
    }
  });
  Tick(form->ckWaterMark2);
  EXPECT_TRUE(asked);
  EXPECT_FALSE(form->ckWaterMark2->isChecked());
  EXPECT_FALSE(SheetBit(rules::SheetFlags2, 8));
  EXPECT_FALSE(WatermarkOnLaterPages(set));

  SetPictureFile(set, kWatermark, logo.string());
  Tick(form->ckWaterMark2);
  EXPECT_TRUE(WatermarkOnLaterPages(set));
  EXPECT_FALSE(WatermarkOnFirstPage(set));
  EXPECT_TRUE(SheetBit(rules::SheetFlags2, 8));
  EXPECT_FALSE(SheetBit(rules::SheetFlags2, 7));

  // The message icon on the Edit Messages tab; mirror and flip only while it is on.
  PageControlTo(*form, 2);
  SetPictureFile(set, kMessageIcon, logo.string());
  EXPECT_FALSE(form->ckMirror->isEnabled());
  Tick(form->ckMessageIcon);
  EXPECT_EQ(1, set.Get(PicturePrinted(kMessageIcon)));
  ASSERT_TRUE(form->ckMirror->isEnabled());
  Tick(form->ckMirror);
  Tick(form->ckMsgWidth);
  EXPECT_EQ(1, set.Get(MirrorIcon));
  EXPECT_EQ(0, set.Get(FlipIcons));
  EXPECT_EQ(1, set.Get(MessageBoxAuto));
  EXPECT_EQ(logo.string(), FromQString(form->edMessageIcon->text()));
}

TEST_F(StandingSetupOptions, ChangeStyleFoldsTheChosenStyleByItem) {
  std::filesystem::create_directories(StyleItemListPath().parent_path());
  std::ofstream list(StyleItemListPath(), std::ios::binary);
  for (const std::string& line : FactoryStyleItemList()) list << line << "\r\n";
  list.close();
  ReportStyles().Loaded = true;
  auto form = Open();
  struct Case {
    const char* item;
    int chosen, stored;
  };
  for (const Case c : {Case{" Team Rosters", 45, 1}, Case{" Team Standings", 45, 45},
                       Case{" Team Standings", 12, 52}, Case{" Temporary Substitutes", 90, 90}}) {
    Select(form->sListBox, c.item);
    ASSERT_TRUE(form->btnStyle->isVisible()) << c.item;
    int shown = -1;
    QTimer::singleShot(0, [&] {
      if (auto* styles = qobject_cast<TfrmStyles*>(QApplication::activeModalWidget())) {
        shown = styles->CurrentStyle();
        styles->SelectStyleNumber(c.chosen);
        QTest::mouseClick(test::Ctl<QPushButton>(styles, "btnUseThis"), Qt::LeftButton);
      }
    });
    const int before = form->edStyleNum->text().toInt();
    QTest::mouseClick(form->btnStyle, Qt::LeftButton);
    EXPECT_EQ(before, shown) << c.item << " opens on the item's style";
    EXPECT_EQ(c.stored, SheetItemStyle(StandingItemCode(c.item))) << c.item << " " << c.chosen;
    EXPECT_EQ(c.stored, form->edStyleNum->text().toInt()) << c.item;
  }
}

TEST_F(StandingSetupOptions, HelpFollowsTheTabAndTheKeys) {
  Program().HelpFile = "/nowhere/nrxhelp.hlp";
  Program().FaqHelpFile = "/nowhere/nrxfaq.hlp";
  auto form = Open();
  const std::string helpText = "Unable to locate the help file /nowhere/nrxhelp.chm";
  QTest::keyClick(form.get(), Qt::Key_F1);
  ExpectMessages({helpText});
  QTest::keyClick(form.get(), Qt::Key_F1, Qt::ControlModifier);
  ExpectMessages({"Unable to locate the help file /nowhere/nrxfaq.chm"});
  messages.Answer(kResultOk);
  QTest::keyClick(form.get(), Qt::Key_F1, Qt::ControlModifier | Qt::ShiftModifier);
  ExpectMessages({"Do you want the pop-up hints ON or OFF?"});
  EXPECT_TRUE(Program().HintsOn);
  QTest::keyClick(form.get(), Qt::Key_F1, Qt::ShiftModifier);
  ExpectMessages({});
  // The Help button: the Layout and Edit Messages tabs have topics, the Options tab none.
  for (const int tab : {0, 1, 2}) {
    PageControlTo(*form, tab);
    QTest::mouseClick(form->btnHelp, Qt::LeftButton);
    if (tab == 1)
      ExpectMessages({});
    else
      ExpectMessages({helpText});
  }
}

}  // namespace
}  // namespace nrx
