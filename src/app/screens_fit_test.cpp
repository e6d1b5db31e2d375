// Every top-level screen opened on a 1280x800 screen (the test's offscreen screen): its
// frame lies inside the screen's available area and its default and close buttons can
// be seen and reached.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTest>

#include "awards/ui/award_assign_screen.h"
#include "awards/ui/award_def_screen.h"
#include "awards/ui/award_print_screen.h"
#include "awards/ui/award_reports_screen.h"
#include "awards/ui/award_results_screen.h"
#include "awards/ui/yaba_workshop_screen.h"
#include "bowlers/ui/rosters_screen.h"
#include "brackets/ui/bracket_results_screen.h"
#include "brackets/ui/bracket_setup_screen.h"
#include "brackets/ui/registration_screen.h"
#include "brackets/ui/shuffle_screen.h"
#include "compute/ui/results_screen.h"
#include "controls/ui/orv_calendar.h"
#include "controls/ui/orv_choices.h"
#include "foundation/ui/orv_dialog.h"
#include "foundation/ui/password_screen.h"
#include "foundation/ui/qt_text.h"
#include "foundation/ui/waiting_screen.h"
#include "internet/ui/email_list_screen.h"
#include "internet/ui/export_screen.h"
#include "internet/ui/internet_settings_dialog.h"
#include "internet/ui/internet_setup_screen.h"
#include "internet/ui/report_upload_screen.h"
#include "internet/ui/support_form_screen.h"
#include "internet/ui/transfer_form.h"
#include "internet/ui/uploader_window.h"
#include "internet/ui/uploads_screen.h"
#include "internet/ui/zip_screen.h"
#include "league/records/rules_record.h"
#include "league/ui/bowler_search_screen.h"
#include "league/ui/new_league_name_screen.h"
#include "league/ui/open_screen.h"
#include "planner/ui/addr_book_screen.h"
#include "planner/ui/planner_screen.h"
#include "planner/ui/print_planner_screen.h"
#include "planner/ui/year_screen.h"
#include "print/engine/print_engine.h"
#include "print/ui/font_dialog.h"
#include "print/ui/font_graphics_screen.h"
#include "print/ui/font_set_screen.h"
#include "print/ui/image_selector.h"
#include "print/ui/preview_screen.h"
#include "print/ui/print_screen.h"
#include "print/ui/qt_report_printer.h"
#include "print/ui/report_fonts.h"
#include "print/ui/report_styles_screen.h"
#include "reports/ui/average_chart_screen.h"
#include "reports/ui/forms_library_screen.h"
#include "reports/ui/past_standings_screen.h"
#include "reports/ui/print_labels_screen.h"
#include "reports/ui/recap_screen.h"
#include "reports/ui/reports_screen.h"
#include "reports/ui/reprint_screen.h"
#include "reports/ui/standing_setup_screen.h"
#include "sanctions/ui/member_cards_screen.h"
#include "sanctions/ui/sanc_book_screen.h"
#include "sanctions/ui/sanc_debug_screen.h"
#include "sanctions/ui/sanction_setup_screen.h"
#include "scoring/ui/auto_scoring_screen.h"
#include "scoring/ui/import_details_screen.h"
#include "scoring/ui/interface_file_picker.h"
#include "scoring/ui/scoring_setup_screen.h"
#include "screens/ui/folder_screens.h"
#include "screens/ui/screen_fit.h"
#include "setup/ui/lane_assignments_screen.h"
#include "setup/ui/league_rules_screen.h"
#include "shell/ui/menu_screen.h"
#include "shell/ui/program_setup.h"
#include "shell/ui/splash_screen.h"
#include "support/print_engine_fixture.h"
#include "support/scripted_score_import.h"
#include "support/weekly_fees_screen_fixture.h"
#include "treasury/ui/fee_codes_screen.h"
#include "treasury/ui/prize_screen.h"
#include "treasury/ui/quick_pay_screen.h"
#include "treasury/ui/weekly_fees_screen.h"
#include "weekly/ui/change_week_screen.h"
#include "weekly/ui/score_entry_screen.h"

namespace nrx {
namespace {

// The offscreen screen of this program is a 1280x800 one (Qt's own is 800x600): set
// before the test program's main starts the application.
std::filesystem::path& ScreenConfig() {
  static std::filesystem::path config =
      std::filesystem::temp_directory_path() /
      ("nrx-screen-1280x800-" + std::to_string(getpid()) + ".json");
  return config;
}
const bool kLaptopScreen = [] {
  const std::filesystem::path& config = ScreenConfig();
  std::atexit([] {
    std::error_code ignored;
    std::filesystem::remove(ScreenConfig(), ignored);
  });
  std::ofstream(config) << R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": 1280, )"
                        << R"("height": 800, "logicalDpi": 96}]})";
  qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + config.string().c_str());
  return true;
}();

using Open = std::function<std::unique_ptr<QWidget>()>;

struct TScreenCase {
  const char* Name;
  Open Make;
  std::vector<const char*> Buttons;  // its default and close buttons
};

template <class T, class... A>
Open Make(A... args) {
  return [=] { return std::unique_ptr<QWidget>(std::make_unique<T>(args...)); };
}

std::string SizeText(QSize s) {
  return std::to_string(s.width()) + "x" + std::to_string(s.height());
}

class ScreensFitTest : public test::WeeklyFeesScreenFixture {
 protected:
  void SetUp() override {
    WeeklyFeesScreenFixture::SetUp();
    test::StartPrintEngine(&measure_);
    ForgetWindowSizes();
    // Measured as a desktop shows the screens: the program's own face, at a usual
    // desktop size rather than the offscreen screen's smaller default.
    saved_ = QApplication::font();
    UseShippedScreenFont(10);
  }
  void TearDown() override {
    QApplication::setFont(saved_);
    ResetPrintEngine();
    WeeklyFeesScreenFixture::TearDown();
  }

  // The button is shown, not cut by a scrolled area, and inside its window's frame.
  static void ExpectReachable(QWidget* form, const char* name) {
    auto* b = form->findChild<QAbstractButton*>(QString::fromLatin1(name));
    ASSERT_NE(nullptr, b) << name;
    EXPECT_TRUE(b->isVisible()) << name;
    EXPECT_EQ(QRegion(b->rect()), b->visibleRegion()) << name << " is cut";
    const QRect at(b->mapTo(form, QPoint(0, 0)), b->size());
    EXPECT_TRUE(form->rect().contains(at)) << name << " lies outside its window";
  }

  // No shown button, box or radio is laid out smaller than its caption needs: a cut
  // caption ("Sanction Boo") is a control squeezed by a window too small for its row.
  static void ExpectCaptionsWhole(QWidget* form) {
    for (QAbstractButton* b : form->findChildren<QAbstractButton*>()) {
      if (!b->isVisibleTo(form) || b->text().isEmpty()) continue;
      // A push button's hint has the style's least width; its caption needs its text.
      QSize need = b->sizeHint();
      if (qobject_cast<QPushButton*>(b)) {
        int widest = 0;
        for (const QString& line : QString(b->text()).remove(QLatin1Char('&')).split('\n'))
          widest = std::max(widest, b->fontMetrics().horizontalAdvance(line));
        need.setWidth(widest + 4);
      }
      EXPECT_GE(b->width(), need.width())
          << FromQString(b->objectName()) << " \"" << FromQString(b->text()) << "\" is cut";
      EXPECT_GE(b->height(), need.height() - 2)
          << FromQString(b->objectName()) << " \"" << FromQString(b->text()) << "\" is cut";
    }
  }

  std::vector<TScreenCase> Cases() {
    font_ = TFontSpec{};
    return {
        {"frmAddrBook", Make<TfrmAddrBook>(0, 0), {"btnDone"}},
        {"frmAddrBook compact", Make<TfrmAddrBook>(-1, 0), {"btnDone"}},
        {"frmPlanner", Make<TfrmPlanner>(), {"btnDone"}},
        {"FrmYear", Make<TFrmYear>(), {"btnDone"}},
        {"frmPrintPlanner",
         [this] { return std::unique_ptr<QWidget>(std::make_unique<TfrmPrintPlanner>(planner_)); },
         {"btnPrint", "btnOK"}},
        {"frmSancBook", Make<TfrmSancBook>(0, 0, 0), {"btnDone"}},
        {"frmSancBook compact", Make<TfrmSancBook>(-1, 0, 0), {"btnDone"}},
        {"frmSanction setup", Make<TfrmSanction>(0), {"btnDone"}},
        {"frmSanction application", Make<TfrmSanction>(1), {"btnDone"}},
        {"frmSancDebug", Make<TfrmSancDebug>(), {"btnDone"}},
        {"frmMemberShip", Make<TfrmMemberShip>(), {"btnExit", "btnMember"}},
        {"frmFormLib", Make<TfrmFormLib>(0), {"btnDone", "btnPrint"}},
        {"frmResults", Make<TfrmResults>(), {"btnDone"}},
        {"frmMenu", Make<TfrmMenu>(), {}},
        {"frmProgramSetup", Make<TfrmProgramSetup>(), {"btnOK", "btnCancel"}},
        {"frmScoringSetup", Make<TfrmScoringSetup>(), {"btnDone"}},
        {"frmScoreImport", Make<TfrmScoreImport>(), {"btnDone"}},
        {"frmAutoScoring2", Make<TfrmAutoScoring2>(0), {"btnDone"}},
        {"frmOpenScores",
         [] {
           // The picker reads every header through the import engine.
           static test::ScriptedScoreImport engine;
           return std::unique_ptr<QWidget>(std::make_unique<TfrmOpenScores>());
         },
         {"btnSelect", "btnCancel"}},
        {"frmEnter", Make<TfrmEnter>(0), {"btnDone"}},
        {"frmChangeWeek", Make<TfrmChangeWeek>(0), {"btnDone"}},
        {"frmOpenfile", Make<TfrmOpenfile>(0), {"btnCancel"}},
        {"frmAlphaList", Make<TfrmAlphaList>(), {"btnDone"}},
        {"frmLaneAssignments", Make<TfrmLaneAssignments>(0), {"btnDone"}},
        {"frmLeagueRules", Make<TfrmLeagueRules>(0), {"btnOK", "btnCancel"}},
        {"frmPrintLBL", Make<TfrmPrintLBL>(0), {"btnDone"}},
        {"frmRecap2", Make<TfrmRecap2>(0), {"btnDone"}},
        {"frmStanding", Make<TfrmStanding>(0), {"btnOK"}},
        {"frmAvgChart", Make<TfrmAvgChart>(), {"btnOK"}},
        {"frmReprintScores", Make<TfrmReprintScores>(0, 1), {"btnDone"}},
        {"frmStandings_Past", Make<TfrmStandings_Past>(), {"btnDone"}},
        {"frmReports", Make<TfrmReports>(0), {"btnOK"}},
        {"frmPrizes", Make<TfrmPrizes>(), {"btnClose"}},
        {"frmQuikPay", Make<TfrmQuikPay>(kTreasurerWeek), {"btnDone", "btnCancel"}},
        {"frmWeeklyFees",
         [this] {
           EXPECT_EQ(0, OpenWeeklyFeesFiles());
           return std::unique_ptr<QWidget>(std::make_unique<TfrmWeeklyFees>(1));
         },
         {"btnDone"}},
        {"frmWeeklyFees sanctioned",
         [this] {
           // A league that records its sanctions: the Sanction Book button shows.
           Rules().Set(rules::LeagueFlags2,
                       static_cast<std::uint8_t>(Rules().Get(rules::LeagueFlags2) | 0x08));
           EXPECT_EQ(0, OpenWeeklyFeesFiles());
           return std::unique_ptr<QWidget>(std::make_unique<TfrmWeeklyFees>(1));
         },
         {"btnDone", "btnSancBook"}},
        {"frmFeeCodes", Make<TfrmFeeCodes>(kTreasurerWeek), {"btnDone"}},
        {"frmAwardPrint", Make<TfrmAwardPrint>(1), {"btnDone"}},
        {"frmYABA", Make<TfrmYABA>(), {"btnClose"}},
        {"frmAwardAssign", Make<TfrmAwardAssign>(1), {"btnDone"}},
        {"frmAwardDef", Make<TfrmAwardDef>(), {"btnDone"}},
        {"DlgYABAReps", Make<TDlgYABAReps>(0, 0), {"btnDone"}},
        {"frmAwardRes", Make<TfrmAwardRes>(), {"btnDone"}},
        {"frmBrackets", Make<TfrmBrackets>(), {"btnDone"}},
        {"frmBracSetup", Make<TfrmBracSetup>(), {"btnOK"}},
        {"frmFontSet", Make<TfrmFontSet>(), {"btnDone", "btnCancel"}},
        {"frmFont",
         [this] { return std::unique_ptr<QWidget>(std::make_unique<TfrmFont>(font_, true, true)); },
         {"btnOK", "btnCancel"}},
        {"frmPickImage",
         Make<TfrmPickImage>(std::string(), TPictureEffects{}),
         {"btnOK", "btnCancel"}},
        {"frmPreview",
         [this] {
           printer_ = std::make_unique<TQtReportPrinter>();
           return std::unique_ptr<QWidget>(std::make_unique<TfrmPreview>(*printer_));
         },
         {"btnDone"}},
        {"frmPreview list report",
         [this] {
           // A list of bowlers with a printer: every tool the preview has is shown.
           printer_ = std::make_unique<TQtReportPrinter>();
           auto form = std::make_unique<TfrmPreview>(*printer_);
           for (const char* name : {"btnLayout", "btnPrint", "btnPrintPage", "btnLabels",
                                    "btnCards", "btnCoupons", "btnExport", "btnSendToWeb"})
             form->findChild<QWidget*>(QString::fromLatin1(name))->setVisible(true);
           return std::unique_ptr<QWidget>(std::move(form));
         },
         {"btnDone", "btnLayout"}},
        {"frmStyles", Make<TfrmStyles>(0), {"btnDone"}},
        {"frmGraphics", Make<TfrmGraphics>(0), {"btnDone"}},
        {"frmPrintScreen",
         [] {
           return std::unique_ptr<QWidget>(std::make_unique<TfrmPrintScreen>(
               nullptr, "Screen", QImage(1000, 700, QImage::Format_RGB32), false));
         },
         {"btnExit"}},
        {"frmViewDirectories", Make<TfrmViewDirectories>(), {}},
        {"frmHexDump", Make<TfrmHexDump>(), {"btnClose"}},
        {"frmBracReg", Make<TfrmBracReg>(0), {"btnDone"}},
        {"frmShuffle", Make<TfrmShuffle>(), {"EfBtn4"}},
        {"frmWebstuff2002a", Make<TfrmWebstuff2002a>(), {"btnDone", "btnUploadAll"}},
        {"frmWVDotCom", Make<TfrmWVDotCom>(), {"btnAbort"}},
        {"frmRosters2", Make<TfrmRosters2>(0, 1), {"btnDone"}},
        {"frmCalendar",
         Make<TfrmCalendar>(std::string("Date"), TDateTime{45173.0}),
         {"btnOK", "btnCancel"}},
        {"frmOrvchoices", Make<TfrmOrvchoices>(), {}},
        {"frmPasswordDlg", Make<TfrmPasswordDlg>(TPasswordRequest{}), {"btnOK", "btnCancel"}},
        {"frmNewLeagueName", Make<TfrmNewLeagueName>(folder.Path()), {"btnOK", "btnCancel"}},
        {"frmDirSel",
         Make<TfrmDirSel>(TFolderPickRequest{"Folder", folder.Path(), ""}),
         {"btnOK", "btnCancel"}},
        {"frmInternetSetup", Make<TfrmInternetSetup>(), {"btndone", "btnF2"}},
        {"frmInternetUpload", Make<TfrmInternetUpload>(1), {"btnUpload", "btndone"}},
        {"frmOrvDialog", Make<TfrmOrvDialog>(), {}},
        {"frmWaiting", Make<TfrmWaiting>(), {}},
        {"frmStatus", Make<TfrmStatus>(), {}},
        {"frmSplash", Make<TfrmSplash>(), {}},
        {"FrmNetStuff2002a", Make<TFrmNetStuff2002a>(), {"btnDone"}},
        {"frmEmailList2002A",
         [this] {
           messages.Answer(kResultNo);  // no e-mail address set up: not now
           return std::unique_ptr<QWidget>(std::make_unique<TfrmEmailList2002A>());
         },
         {"btnSend", "btnDone"}},
        {"frmCustForm2002A", Make<TfrmCustForm2002A>(), {"btnSendEmail", "btnDone"}},
        {"FrmInternet2002A", Make<TFrmInternet2002A>(), {"btnCancel", "btnDetails"}},
        {"frmZipFunc", Make<TfrmZipFunc>(), {}},
        {"frmExport",
         Make<TfrmExport>(2, std::string("Final Average Report"), 12),
         {"btnExport", "btnCancel"}},
    };
  }

  TQtTextMetrics measure_{96, 96};
  QFont saved_;
  TFontSpec font_;
  std::unique_ptr<TQtReportPrinter> printer_;
  TPlannerBook plannerBook_;
  TKingCalendarModel plannerCalendar_;
  TPlannerPrintSource planner_{plannerBook_, plannerCalendar_, [] {}, "7:00 PM", "League"};
};

TEST_F(ScreensFitTest, EveryScreenOpensInsideTheScreenWithItsButtonsInReach) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  ASSERT_NE(nullptr, screen);
  const QRect area = screen->availableGeometry();
  ASSERT_EQ(QSize(1280, 800), area.size()) << "the test's screen";
  for (const TScreenCase& c : Cases()) {
    SCOPED_TRACE(c.Name);
    std::unique_ptr<QWidget> form = c.Make();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    QApplication::processEvents();
    EXPECT_TRUE(area.contains(form->frameGeometry()))
        << form->frameGeometry().x() << "," << form->frameGeometry().y() << " "
        << form->frameGeometry().width() << "x" << form->frameGeometry().height();
    EXPECT_EQ("Liberation Sans", QFontInfo(form->font()).family().toStdString())
        << "measured with the face the program installs";
    for (const char* b : c.Buttons) ExpectReachable(form.get(), b);
    ExpectCaptionsWhole(form.get());
    form->hide();
    messages.Take();  // what each screen says of the test's league is not the point here
  }
}

// Whatever the user picks on the screens whose content changes most, the window keeps
// its size: every tab, the first entries of every list and drop-down list.
TEST_F(ScreensFitTest, PickingThingsNeverResizesTheWindow) {
  const char* const names[] = {"frmAwardDef", "frmWeeklyFees", "frmReports",
                               "frmRosters2", "frmResults",    "frmAddrBook"};
  for (const TScreenCase& c : Cases()) {
    if (std::find_if(std::begin(names), std::end(names),
                     [&](const char* n) { return std::string(n) == c.Name; }) == std::end(names))
      continue;
    SCOPED_TRACE(c.Name);
    std::unique_ptr<QWidget> form = c.Make();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    QApplication::processEvents();
    const std::string opened = SizeText(form->size());
    bool changed = false;
    auto check = [&](const QString& what) {
      QApplication::processEvents();
      if (changed) return;  // the first change tells
      changed = opened != SizeText(form->size());
      EXPECT_EQ(opened, SizeText(form->size())) << "after " << what.toStdString();
    };
    for (QTabBar* bar : form->findChildren<QTabBar*>())
      for (int i = 0; i < bar->count(); ++i) {
        if (!bar->isVisible() || !bar->isTabEnabled(i)) continue;
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
        check("tab " + bar->tabText(i));
        for (QListWidget* list : form->findChildren<QListWidget*>())
          for (int r = 0; r < std::min(list->count(), 4); ++r) {
            if (!list->isVisible()) continue;
            list->setCurrentRow(r);
            check(list->objectName() + " row " + QString::number(r));
          }
        for (QComboBox* box : form->findChildren<QComboBox*>())
          for (int k = 0; k < std::min(box->count(), 6); ++k) {
            if (!box->isVisible() || !box->isEnabled()) continue;
            box->setCurrentIndex(k);
            check(box->objectName() + " entry " + QString::number(k));
          }
      }
    for (const char* step : {"btnNextWeek", "btnPrevWeek", "btnNextTeam"})
      if (auto* b = form->findChild<QAbstractButton*>(step))
        for (int k = 0; k < 3; ++k) {
          QTest::mouseClick(b, Qt::LeftButton);
          check(step);
        }
    form->hide();
    messages.Take();
  }
}

// A window the user may resize opens at the size it was closed at.
TEST_F(ScreensFitTest, AResizedWindowOpensAtItsSizeNextTime) {
  QSize left;
  {
    TfrmResults form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    left = form.size() + QSize(40, 30);
    form.resize(left);
    form.hide();
  }
  TfrmResults again;
  again.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&again));
  EXPECT_EQ(SizeText(left), SizeText(again.size()));
  messages.Take();
}

}  // namespace
}  // namespace nrx
