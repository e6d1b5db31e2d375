#include "brackets/ui/shuffle_screen.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <string>
#include <vector>

#include "brackets/bracket_entrants.h"
#include "brackets/bracket_file.h"
#include "brackets/shuffle_table.h"
#include "foundation/program_globals.h"
#include "foundation/sounds.h"
#include "league/lifecycle/open_league.h"
#include "support/file_bytes.h"
#include "support/league_test_support.h"
#include "support/screen_helpers.h"
#include "support/scripted_passwords.h"

namespace nrx {
namespace {

using namespace bracket_state;
using test::Ctl;

class ShuffleScreen : public test::LeagueTest {
 protected:
  void SetUp() override {
    LeagueTest::SetUp();
    SetBracketSeedSource([] { return 20240315u; });
    ResetBracketFile(Brackets().Block);
    Brackets().Process = TBracketState{};
    Brackets().DebugMode = false;
    ShuffleSession() = TShuffleSession{};
    OpenLeague().Files.Stem = folder.Path() / "TEST";
  }
  void TearDown() override {
    SetBracketSeedSource({});
    SetPasswordPort(nullptr);
    LeagueTest::TearDown();
  }
  static void Register(int count, int entries) {
    ClearRegistrationList();
    for (int i = 0; i < count; ++i) SetRegistration(101 + i, entries);
    ASSERT_EQ(0, BuildShuffleTable(false, 0, 3, Brackets().Process, 1));
  }
  static TBracketStateHeader& H() { return Brackets().Process.Header; }
};

TEST_F(ShuffleScreen, WithoutBracketsThereIsNothingToStart) {
  TfrmShuffle form;
  form.show();
  EXPECT_FALSE(form.btnStart->isEnabled());
  EXPECT_EQ("", form.btnStart->text());
  EXPECT_FALSE(form.btnUnDo->isEnabled());
  QTest::mouseClick(form.EfBtn4, Qt::LeftButton);  // nothing assigned: Cancel
  EXPECT_EQ(QDialog::Rejected, form.result());
}

TEST_F(ShuffleScreen, StopInTheFirstTryThenUndoAndReturn) {
  Register(60, 3);
  Program().ProgramFolder = folder.Path();  // the sound files of this test alone
  for (int sound : {14, 17})
    test::WriteBytes(Program().ProgramFolder / GetSoundFileName(sound), {});
  const auto played = [this] {
    std::vector<std::string> names;
    for (const auto& p : sounds.played) names.push_back(p.File.filename().string());
    sounds.played.clear();
    return names;
  };
  TfrmShuffle form;
  form.show();
  EXPECT_EQ("Registration is open", form.lblStatus->text());
  ASSERT_TRUE(form.btnStart->isEnabled());
  // STOP is clicked while the first try runs: the shuffle lets the click through.
  bool stopShown = false;
  QTimer::singleShot(0, &form, [&] {
    stopShown = form.btnStop->isVisible();
    QTest::mouseClick(form.btnStop, Qt::LeftButton);
  });
  QTest::mouseClick(form.btnStart, Qt::LeftButton);
  EXPECT_TRUE(stopShown);
  EXPECT_EQ((std::vector<std::string>{"bowling1.Wav", "strike3.Wav"}), played());
  EXPECT_EQ(1, Brackets().Undo.Header.Get(EndReason));
  EXPECT_EQ(1, Brackets().Undo.Header.Get(TryNumber));
  EXPECT_TRUE(form.pnlStart->isVisible());
  EXPECT_EQ("Bowlers have been assigned to this set of brackets", form.lblStatus->text());
  EXPECT_EQ(0, form.Label12->text().indexOf("Assigning bowlers was terminated by the user."));
  const int placed = H().Get(EntriesPlaced);
  ASSERT_GT(placed, 0);

  // The no-byes lamp asks first; Yes drops the assignment, and Un-Do brings it back.
  messages.Answer(kResultYes);
  QTest::mouseClick(form.btnNoBYEs, Qt::LeftButton);
  ASSERT_EQ(1u, messages.Take().size());
  EXPECT_EQ(0, H().Get(EntriesPlaced));
  ASSERT_TRUE(form.btnUnDo->isEnabled());
  QTest::mouseClick(form.btnUnDo, Qt::LeftButton);
  EXPECT_EQ(placed, H().Get(EntriesPlaced));

  // A fill count typed drops it again, without a question.
  messages.Answer(kResultYes);
  QTest::mouseClick(form.btnFILL, Qt::LeftButton);
  messages.Take();
  UndoShuffle();
  form.RefreshSummary();
  ASSERT_GT(H().Get(EntriesPlaced), 0);
  form.edFILL->setValue(form.edFILL->value() + 1);
  EXPECT_EQ(0, H().Get(EntriesPlaced));
  ExpectNoMessages();

  // Shuffled again, "Return to Bracket Screen" answers OK (the week file is saved with the
  // set's flags once the screen has closed).
  QTest::mouseClick(form.btnStart, Qt::LeftButton);
  ASSERT_GT(H().Get(EntriesPlaced), 0);
  // Declining a re-assignment ends with the starting sound alone.
  played();
  messages.Answer(kResultNo);
  QTest::mouseClick(form.btnStart, Qt::LeftButton);
  ASSERT_EQ(1u, messages.Take().size());
  EXPECT_EQ((std::vector<std::string>{"bowling1.Wav"}), played());
  QTest::mouseClick(form.EfBtn4, Qt::LeftButton);
  EXPECT_EQ(QDialog::Accepted, form.result());
}

TEST_F(ShuffleScreen, AWrongDebugPasswordLeavesDebugModeOff) {
  test::ScriptedPasswords passwords;
  SetPasswordPort(&passwords);
  Program().BracketDebugPassword = "dimrocks";
  Program().BracketDebugPassword2 = "quarrytune";
  TfrmShuffle form;
  form.show();
  passwords.Enter("pebbles");
  passwords.Cancel();
  QTest::keyClick(&form, Qt::Key_F12, Qt::ControlModifier);
  messages.Take();
  EXPECT_FALSE(Brackets().DebugMode);
  EXPECT_FALSE(form.btnAdvanced->isEnabled());
  passwords.Enter("dimrocks");
  QTest::keyClick(&form, Qt::Key_F12, Qt::ControlModifier);
  EXPECT_TRUE(Brackets().DebugMode);
  EXPECT_EQ("Advanced Options", form.btnAdvanced->text());
  form.reject();
}

}  // namespace
}  // namespace nrx
