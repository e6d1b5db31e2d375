#include "foundation/message_dialog.h"

#include <filesystem>
#include <iostream>
#include <random>
#include <system_error>

#include "foundation/program_globals.h"

namespace nrx {
namespace {

class FallbackPort final : public MessagePort {
 public:
  int Run(const TDialogRequest& request) override {
    std::cerr << request.Message << '\n';
    return request.DefaultAnswer != 0 ? request.DefaultAnswer : kResultCancel;
  }
};

MessagePort* g_port = nullptr;

// The stored help topic: cut to 50 characters, and none when shorter than 2.
std::string StoredTopic(std::string_view topic) {
  if (topic.size() < 2) return {};
  return std::string(topic.substr(0, 50));
}

int Run(std::string_view message, int kind, std::uint32_t flags, int defaultAnswer, int seconds,
        std::string_view helpTopic, std::string_view logFile) {
  TDialogRequest r;
  r.Message = std::string(message);
  r.Kind = kind;
  r.Flags = flags;
  r.DefaultAnswer = defaultAnswer;
  r.Seconds = seconds;
  r.HelpTopic = StoredTopic(helpTopic);
  r.HelpTopicGiven = !helpTopic.empty();
  r.Flags &= ~static_cast<std::uint32_t>(kBtnViewLog);
  if (!logFile.empty() && logFile.find_first_not_of(' ') != std::string_view::npos) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(std::filesystem::path(std::string(logFile)), ec)) {
      r.LogFile = std::string(logFile);
      r.Flags |= kBtnViewLog;
    }
  }
  return Messages().Run(r);
}

}  // namespace

void SetMessagePort(MessagePort* port) {
  g_port = port;
}

MessagePort& Messages() {
  static FallbackPort fallback;
  return g_port ? *g_port : fallback;
}

int ShowInfo(std::string_view message) {
  return ShowDialog(message, kKindInformation, kBtnOk);
}

int ShowInfoTimed(std::string_view message, int seconds) {
  return ShowDialogTimed(message, kKindInformation, kBtnOk, kResultOk, seconds);
}

int ShowAwesome(std::string_view message) {
  return ShowDialog(message, kKindInformation, kBtnAwesome);
}

int ShowExcellent(std::string_view message) {
  return ShowDialog(message, kKindInformation, kBtnExcellent);
}

int ShowMajorProblem(std::string_view message) {
  return ShowDialog(message, kKindMajorProblem, kBtnOk);
}

int ShowTimedNotice(std::string_view message, int seconds) {
  return ShowDialogTimed(message, kKindTimedNotice, kBtnOk, kResultOk, seconds);
}

int ShowDialog(std::string_view message, int kind, std::uint32_t flags) {
  return Run(message, kind, flags, 0, 0, {}, {});
}

int ShowDialogIgnoreArg(std::string_view message, int kind, std::uint32_t flags, int) {
  return ShowDialog(message, kind, flags);
}

int ShowDialogHelp(std::string_view message, int kind, std::uint32_t flags,
                   std::string_view helpTopic) {
  return Run(message, kind, flags, 0, 0, helpTopic, {});
}

int ShowDialogLog(std::string_view message, int kind, std::uint32_t flags, std::string_view logFile,
                  std::string_view helpTopic) {
  return Run(message, kind, flags, 0, 0, helpTopic, logFile);
}

int ShowDialogTimed(std::string_view message, int kind, std::uint32_t flags, int defaultAnswer,
                    int seconds) {
  return Run(message, kind, flags, defaultAnswer, seconds, {}, {});
}

int ShowDialogTimedHelp(std::string_view message, int kind, std::uint32_t flags, int defaultAnswer,
                        int seconds, std::string_view helpTopic) {
  return Run(message, kind, flags, defaultAnswer, seconds, helpTopic, {});
}

bool AskHintsOnOff() {
  int r = ShowDialog("Do you want the pop-up hints ON or OFF?", kKindQuestion, kBtnOn | kBtnOff);
  Program().HintsOn = r == kResultOk;
  return r == kResultOk;
}

bool AskSoundsOnOff() {
  int r = ShowDialog("Do you want the sounds ON or OFF?", kKindQuestion, kBtnOn | kBtnOff);
  Program().SoundsOff = r != kResultOk;
  return r == kResultOk;
}

void DrawDialogIconSet() {
  static std::mt19937 engine{std::random_device{}()};
  Program().DialogIconSet = std::bernoulli_distribution(0.5)(engine) ? 1 : 0;
}

}  // namespace nrx
