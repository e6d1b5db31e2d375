// The program's help files: the main help and the FAQ, each a compiled help file
// (".chm") beside the names the program folders give them, opened at a topic page or
// at the contents through the installed HelpPort.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace nrx {

struct THelpRequest {
  std::filesystem::path File;  // the existing help file
  std::string Topic;           // the topic page ("Welcome.htm"); empty: the contents
};

class HelpPort {
 public:
  virtual ~HelpPort() = default;
  virtual void Show(const THelpRequest& request) = 0;
};

// Installs the port help goes through (not owned); nullptr restores the fallback, which
// opens nothing.
void SetHelpPort(HelpPort* port);
HelpPort& Help();

// A missing help file is reported ("Unable to locate the help file ...") and nothing
// is opened; each returns whether the help was handed to the port.
bool ShowHelpContents();
bool ShowHelpFaq();
// `file` empty: the main help file; `topic` empty: "Welcome".
bool ShowHelpTopic(std::string_view topic, const std::filesystem::path& file = {});

// Where the rulebook of the national bowling body can be found.
void ShowRulebookNotice();

// The help file a name stands for: its extension replaced by ".chm".
std::filesystem::path CompiledHelpFile(const std::filesystem::path& file);

// The document to open for a request: the topic's page in a folder named after the
// help file, where the help has been unpacked beside it ("help/help/Welcome.htm"),
// else the help file itself.
std::filesystem::path HelpDocument(const THelpRequest& request);

}  // namespace nrx
