#include "foundation/help_calls.h"

#include <system_error>

#include "foundation/message_dialog.h"
#include "foundation/path_nocase.h"
#include "foundation/program_globals.h"
#include "foundation/win1252.h"

namespace nrx {
namespace {

namespace fs = std::filesystem;

class NoHelp final : public HelpPort {
 public:
  void Show(const THelpRequest&) override {}
};

HelpPort* g_port = nullptr;

bool EndsWithHtmNoCase(std::string_view t) {
  if (t.size() < 4) return false;
  std::string_view end = t.substr(t.size() - 4);
  const char* want = ".htm";
  for (std::size_t i = 0; i < 4; ++i) {
    char c = end[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != want[i]) return false;
  }
  return true;
}

bool Open(const fs::path& file, std::string topic) {
  fs::path chm = CompiledHelpFile(file);
  fs::path found = FindPathNoCase(chm);
  std::error_code ec;
  if (found.empty() || !fs::is_regular_file(found, ec)) {
    ShowInfo("Unable to locate the help file " + Utf8ToWin1252(chm.string()));
    return false;
  }
  Help().Show({found, std::move(topic)});
  return true;
}

}  // namespace

void SetHelpPort(HelpPort* port) {
  g_port = port;
}

HelpPort& Help() {
  static NoHelp none;
  return g_port ? *g_port : none;
}

fs::path CompiledHelpFile(const fs::path& file) {
  fs::path chm = file;
  return chm.replace_extension(".chm");
}

bool ShowHelpContents() {
  return Open(Program().HelpFile, {});
}

bool ShowHelpFaq() {
  return Open(Program().FaqHelpFile, {});
}

bool ShowHelpTopic(std::string_view topic, const fs::path& file) {
  std::string page(topic.empty() ? std::string_view("Welcome") : topic);
  if (!EndsWithHtmNoCase(page)) page += ".htm";
  return Open(file.empty() ? Program().HelpFile : file, std::move(page));
}

void ShowRulebookNotice() {
  ShowInfo(
      "The ABC/WIBC/YABA rulebook in electronic form can be found on Bowling Headquarter's "
      "web site:\r\n       www.bowl.com");
}

fs::path HelpDocument(const THelpRequest& request) {
  // A topic names one page in that folder, never a way out of it.
  if (request.Topic.empty() || request.Topic.find_first_of("/\\") != std::string::npos ||
      request.Topic == "..")
    return request.File;
  fs::path folder = request.File;
  folder.replace_extension();
  fs::path page = FindPathNoCase(folder / request.Topic);
  std::error_code ec;
  if (!page.empty() && fs::is_regular_file(page, ec)) return page;
  return request.File;
}

}  // namespace nrx
