// A chooser answered from a queue (a path, or a cancel), keeping every request so a
// test sees what the user would have been asked. The file dialog and the folder picker
// fakes are built on it.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace nrx::test {

template <class Request>
class ScriptedAnswers {
 public:
  ScriptedAnswers(const ScriptedAnswers&) = delete;
  ScriptedAnswers& operator=(const ScriptedAnswers&) = delete;

  void Choose(std::filesystem::path chosen) { answers_.emplace_back(std::move(chosen)); }
  void Cancel() { answers_.emplace_back(std::nullopt); }

  std::vector<Request> requests;

 protected:
  explicit ScriptedAnswers(std::string what) : what_(std::move(what)) {}
  ~ScriptedAnswers() {
    EXPECT_TRUE(answers_.empty()) << answers_.size() << " " << what_ << " answer(s) left unused";
  }

  // Keeps the request and takes the next answer; false for a cancel, or when no answer
  // was queued (a failure of the test).
  bool Answer(const Request& request, const std::string& caption, std::filesystem::path& chosen) {
    requests.push_back(request);
    if (answers_.empty()) {
      ADD_FAILURE() << what_ << " \"" << caption << "\" shown without an answer";
      return false;
    }
    const std::optional<std::filesystem::path> answer = answers_.front();
    answers_.pop_front();
    if (!answer) return false;
    chosen = *answer;
    return true;
  }

 private:
  std::string what_;
  std::deque<std::optional<std::filesystem::path>> answers_;
};

}  // namespace nrx::test
