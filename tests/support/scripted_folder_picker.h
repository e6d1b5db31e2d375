// The scripted folder picker: answers from a queue (a folder, or a cancel) and records
// each request, so a test sees the caption and the folder the picker would open at.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <optional>
#include <vector>

#include "foundation/folder_picker.h"

namespace nrx::test {

class ScriptedFolderPicker final : public FolderPickerPort {
 public:
  ScriptedFolderPicker() { SetFolderPickerPort(this); }
  ~ScriptedFolderPicker() override {
    SetFolderPickerPort(nullptr);
    EXPECT_TRUE(answers_.empty()) << answers_.size() << " folder answer(s) left unused";
  }
  ScriptedFolderPicker(const ScriptedFolderPicker&) = delete;
  ScriptedFolderPicker& operator=(const ScriptedFolderPicker&) = delete;

  void Choose(std::filesystem::path folder) { answers_.emplace_back(std::move(folder)); }
  void Cancel() { answers_.emplace_back(std::nullopt); }

  bool Pick(const TFolderPickRequest& request, std::filesystem::path& chosen) override {
    requests.push_back(request);
    if (answers_.empty()) {
      ADD_FAILURE() << "folder picker \"" << request.Caption << "\" shown without an answer";
      return false;
    }
    const std::optional<std::filesystem::path> answer = answers_.front();
    answers_.pop_front();
    if (!answer) return false;
    chosen = *answer;
    return true;
  }

  std::vector<TFolderPickRequest> requests;

 private:
  std::deque<std::optional<std::filesystem::path>> answers_;
};

}  // namespace nrx::test
