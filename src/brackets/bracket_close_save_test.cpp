#include "brackets/bracket_close_save.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "brackets/bracket_file.h"
#include "support/bracket_week_fixture.h"

namespace nrx {
namespace {

namespace fs = std::filesystem;

// Answers as the scripted port does, and mends the file when the user chose Retry.
class MendOnRetry final : public MessagePort {
 public:
  MendOnRetry(MessagePort& inner, std::function<void()> mend)
      : inner_(inner), mend_(std::move(mend)) {}
  int Run(const TDialogRequest& request) override {
    const int answer = inner_.Run(request);
    if (answer == kResultRetry) mend_();
    return answer;
  }

 private:
  MessagePort& inner_;
  std::function<void()> mend_;
};

class BracketCloseSaveTest : public test::BracketWeekFixture {};

// A folder in the bracket file's place refuses the write as a read-only file does (the
// tests may run as root, whom file modes do not stop).
TEST_F(BracketCloseSaveTest, AFailedSaveSaysSoAndKeepsTheBlockInMemory) {
  const fs::path file = BracketFileName(stem);
  const std::string refused = "Access Denied. Data cannot be saved.\r\n" + file.string() +
                              "\r\nis on a CD or is a Read-Only file.";
  const std::string asked = "Error Writing Brackets!\r\n" + file.string() +
                            "\r\nRetry to try again, or Cancel to close without saving.";
  const struct {
    const char* name;
    bool refusing;
    std::vector<int> answers;  // the refusal is acknowledged first
    bool saved;
    std::vector<std::string> shown;
  } cases[] = {
      {"written", false, {}, true, {}},
      {"closed without saving", true, {kResultOk, kResultCancel}, false, {refused, asked}},
      {"tried again once mended", true, {kResultOk, kResultRetry}, true, {refused, asked}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(file);
    if (c.refusing) fs::create_directory(file);
    Brackets().Block.Def(2).Set(bracket_def::Title, c.name);
    for (int a : c.answers) messages.Answer(a);
    MendOnRetry port(messages, [&] { fs::remove_all(file); });
    SetMessagePort(&port);
    const bool saved = SaveBracketsAtClose();
    SetMessagePort(&messages);
    EXPECT_EQ(c.saved, saved);
    std::vector<std::string> shown;
    for (const TDialogRequest& r : messages.Take()) shown.push_back(r.Message);
    EXPECT_EQ(c.shown, shown);
    EXPECT_EQ(c.name, Brackets().Block.Def(2).Get(bracket_def::Title)) << "kept in memory";
    EXPECT_EQ(!c.saved, fs::is_directory(file)) << "the refusing file is left as it is";
    if (!c.saved) continue;
    TBracketBlock stored;
    ASSERT_TRUE(LoadBrackets(stem, stored));
    EXPECT_EQ(c.name, stored.Def(2).Get(bracket_def::Title));
  }
}

}  // namespace
}  // namespace nrx
