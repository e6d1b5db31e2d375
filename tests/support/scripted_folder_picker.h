// The scripted folder picker: answers from a queue (a folder, or a cancel) and records
// each request, so a test sees the caption and the folder the picker would open at.
#pragma once

#include <filesystem>

#include "foundation/folder_picker.h"
#include "support/scripted_answers.h"

namespace nrx::test {

class ScriptedFolderPicker final : public FolderPickerPort,
                                   public ScriptedAnswers<TFolderPickRequest> {
 public:
  ScriptedFolderPicker() : ScriptedAnswers("folder picker") { SetFolderPickerPort(this); }
  ~ScriptedFolderPicker() override { SetFolderPickerPort(nullptr); }

  bool Pick(const TFolderPickRequest& request, std::filesystem::path& chosen) override {
    return Answer(request, request.Caption, chosen);
  }
};

}  // namespace nrx::test
