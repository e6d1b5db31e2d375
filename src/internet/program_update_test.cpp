#include "internet/program_update.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "foundation/file_names.h"
#include "foundation/program_globals.h"
#include "internet/internet_endpoints.h"
#include "internet/transfer_window.h"
#include "internet/update_signature.h"
#include "servers/test_server.h"
#include "servers/update_signing.h"
#include "support/file_bytes.h"
#include "support/scripted_file_opener.h"
#include "support/scripted_messages.h"
#include "support/temp_folder.h"

namespace nrx {
namespace {

namespace fs = std::filesystem;

constexpr const char* kVersionFile = "NRX2004B.TXT";
constexpr const char* kUpdate = "nrxsetup.exe";
constexpr const char* kInstallQuestion =
    "The update is ready to be installed. Exit the program and run the update?(Click \"No\" to "
    "wait)";

// A window whose Cancel is pressed as soon as a transfer asks.
class CancellingWindow : public TransferWindowPort, public TTransferView {
 public:
  TTransferView* Show(std::string_view, std::string_view) override { return this; }
  void Hide() override {}
  void SetAction(std::string_view) override {}
  void Log(std::string_view) override {}
  void SetProgress(int) override {}
  bool CancelRequested() override { return true; }
};

// The installed version as the version file writes it ("a.b.c") and as it is shown.
std::string InstalledDotted() {
  std::uint16_t major = 0, minor = 0, release = 0, build = 0;
  GetProgramVersion(major, minor, release, build);
  return std::to_string(major) + "." + (minor < 10 ? "0" : "") + std::to_string(minor) + "." +
         std::to_string(release);
}

std::string JsonText(const std::string& bytes) {
  std::string out;
  char buf[8];
  for (unsigned char ch : bytes) {
    std::snprintf(buf, sizeof buf, "\\u%04x", ch);
    out += buf;
  }
  return out;
}

// The maker's web host on loopback, publishing a version file and a signed update.
class ProgramUpdateTest : public test::PortsTest {
 protected:
  void SetUp() override {
    PortsTest::SetUp();
    Program().ProgramFolder = dir_.Path() / "program";
    fs::create_directories(Program().ProgramFolder);
    signer_ = std::make_unique<test::TUpdateSigner>(dir_.Path());
    UpdateSigningKey() = signer_->PublicKey();
    InternetEndpoints().WebServiceUrl = "https://leagues.test";
  }
  void TearDown() override {
    UpdateSigningKey().clear();
    SetTransferWindowPort(nullptr);
    PortsTest::TearDown();
  }

  std::string Sign(const std::string& bytes) { return signer_->Sign(bytes); }

  // Serves the version file (its lines joined by CR LF), the update and its signature.
  void Publish(const std::vector<std::string>& lines, const std::string& update = "MZ update",
               std::string signature = "") {
    if (signature.empty()) signature = Sign(update);
    std::string version;
    for (const std::string& l : lines) version += l + "\r\n";
    const fs::path table =
        dir_.Write("table.json", "{\"/_servefiles/" + std::string(kVersionFile) + "\": [200, \"" +
                                     JsonText(version) + "\"], \"/_servefiles/" + kUpdate +
                                     "\": [200, \"" + JsonText(update) + "\"], \"/_servefiles/" +
                                     kUpdate + ".sig\": [200, \"" + JsonText(signature) + "\"]}");
    server_ = std::make_unique<test::TTestServer>(std::vector<std::string>{
        NRX_PYTHON, test::TestServersFolder() + "/http_server.py", "--table", table.string(),
        "--log", (dir_.Path() / "requests.log").string()});
    InternetEndpoints().MainWebUrl = "http://127.0.0.1:" + std::to_string(server_->Port());
  }
  std::vector<std::string> VersionLines(const std::string& version) {
    return {version, kUpdate, "", "", "", "", "", "1"};
  }
  fs::path Updates(const std::string& name) const { return UpdatesFolder() / name; }
  std::string RequestLog() const { return test::ReadText(dir_.Path() / "requests.log"); }

  test::TempFolder dir_;
  std::unique_ptr<test::TUpdateSigner> signer_;
  std::unique_ptr<test::TTestServer> server_;
  test::ScriptedFileOpener opener_;
};

TEST(UpdateVersions, CompareAsTexts) {
  struct Case {
    const char* a;
    const char* b;
    bool lower;
  };
  const Case cases[] = {{"5.00-c", "5.00-d", true},  {"5.00-c", "5.01-a", true},
                        {"5.00-d", "5.00-c", false}, {"5.00-c", "5.00-c", false},
                        {"", "0.00-a", true},        {"5.00", "5.00-a", true}};
  for (const Case& c : cases) EXPECT_EQ(IsLowerVersion(c.a, c.b), c.lower) << c.a << " " << c.b;
}

TEST_F(ProgramUpdateTest, ANewerVersionIsDownloadedVerifiedAndHandedToTheDesktop) {
  Publish(VersionLines("99.1.2"));
  messages.Answer(kResultYes);  // download
  messages.Answer(kResultYes);  // install
  EXPECT_EQ(CheckForProgramUpdate("NRX2004b.txt"), TUpdateEnd::ExitProgram);
  ExpectMessages({"The current version of the program is 99.1-b.\r\nYou have version " +
                      ProgramVersionText() +
                      " installed. \r\nDo you wish to download the new version?",
                  kInstallQuestion});
  ASSERT_EQ(opener_.opened.size(), 1u);
  EXPECT_EQ(opener_.opened[0], Updates(kUpdate));
  EXPECT_EQ(test::ReadText(Updates(kUpdate)), "MZ update");
  EXPECT_FALSE(fs::exists(Updates(kVersionFile)));
  EXPECT_FALSE(fs::exists(Updates(std::string("tmp_") + kUpdate)));
  EXPECT_NE(RequestLog().find("Orv Update Check [NRX-2004 ] / 5.00"), std::string::npos);
}

TEST_F(ProgramUpdateTest, NoAfterTheDownloadKeepsBothFilesAndTheNextCheckAsksAtOnce) {
  Publish(VersionLines("99.1.2"));
  messages.Answer(kResultYes);
  messages.Answer(kResultNo);
  EXPECT_EQ(CheckForProgramUpdate("NRX2004b.txt"), TUpdateEnd::Stay);
  messages.Take();
  EXPECT_TRUE(fs::exists(Updates(kUpdate)));
  EXPECT_TRUE(fs::exists(Updates(kVersionFile)));

  // The start's reminder asks and keeps the update waiting after No.
  messages.Answer(kResultNo);
  EXPECT_EQ(OfferWaitingUpdate("NRX2004b.txt"), TUpdateEnd::Stay);
  ExpectMessages({kInstallQuestion});
  EXPECT_TRUE(fs::exists(Updates(kVersionFile)));

  // The same version again: no download question; No now ends the waiting.
  messages.Answer(kResultNo);
  EXPECT_EQ(CheckForProgramUpdate("NRX2004b.txt"), TUpdateEnd::Stay);
  ExpectMessages({kInstallQuestion});
  EXPECT_TRUE(fs::exists(Updates(kUpdate)));
  EXPECT_FALSE(fs::exists(Updates(kVersionFile)));
  EXPECT_TRUE(opener_.opened.empty());
}

TEST_F(ProgramUpdateTest, AnUpdateWithoutTheMakersSignatureIsDeletedNotOffered) {
  struct Case {
    const char* name;
    bool wrongSignature;
    bool noKey;
  };
  for (const Case c : {Case{"wrong signature", true, false}, Case{"no key", false, true}}) {
    SCOPED_TRACE(c.name);
    Publish(VersionLines("99.1.2"), "MZ update", c.wrongSignature ? Sign("other bytes") : "");
    if (c.noKey) UpdateSigningKey().clear();
    messages.Answer(kResultYes);
    EXPECT_EQ(CheckForProgramUpdate("NRX2004b.txt"), TUpdateEnd::Stay);
    const auto shown = messages.Take();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].Message,
              "The downloaded update could not be verified as the maker's and has been deleted. "
              "Please try again later.");
    EXPECT_FALSE(fs::exists(Updates(kUpdate)));
    EXPECT_FALSE(fs::exists(Updates(kVersionFile)));
    EXPECT_TRUE(opener_.opened.empty());
  }
}

TEST_F(ProgramUpdateTest, CancelLeavesNoFile) {
  Publish(VersionLines("99.1.2"));
  messages.Answer(kResultYes);
  // The version file is fetched without the window; the download with it, cancelled.
  CancellingWindow window;
  struct OnlyDownload : TransferWindowPort {
    TransferWindowPort* inner;
    TTransferView* Show(std::string_view h, std::string_view p) override {
      return p == "Downloading program update" ? inner->Show(h, p) : nullptr;
    }
    void Hide() override {}
  } port;
  port.inner = &window;
  SetTransferWindowPort(&port);
  EXPECT_EQ(CheckForProgramUpdate("NRX2004b.txt"), TUpdateEnd::Stay);
  const auto shown = messages.Take();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1].Message, "Transferring of the update has been cancelled by the user.");
  EXPECT_EQ(shown[1].Seconds, 5);
  for (const char* name : {kUpdate, "tmp_nrxsetup.exe", "nrxsetup.exe.sig", kVersionFile})
    EXPECT_FALSE(fs::exists(Updates(name))) << name;
}

TEST_F(ProgramUpdateTest, TheSupportFormGetsTheWebVersionOfAValidFileOnly) {
  Publish(VersionLines("5.02.4"));
  EXPECT_EQ(FetchWebVersionText("NRX2004b.txt"), "5.02-d");
  std::vector<std::string> invalid = VersionLines("5.02.4");
  invalid[7] = "";
  Publish(invalid);
  EXPECT_EQ(FetchWebVersionText("NRX2004b.txt"), "");
  ExpectNoMessages();
}

TEST_F(ProgramUpdateTest, TheVersionFileDecidesBeforeAnyQuestion) {
  struct Case {
    const char* name;
    std::vector<std::string> lines;
    std::vector<std::string> links;
    bool versionFileStays;
  };
  std::vector<std::string> page = VersionLines("99.1.2");
  page.insert(page.end(), {"", "http://orv.test/notice.html"});
  std::vector<std::string> invalid = VersionLines("99.1.2");
  invalid[7] = "0";
  std::vector<std::string> program = VersionLines("99.1.2");
  program.insert(program.end(), {"", "/usr/bin/xterm"});
  std::vector<std::string> unsafeName = VersionLines("99.1.2");
  unsafeName[1] = "../evil.sh";
  const Case cases[] = {
      {"line 9 opens and stops", page, {"http://orv.test/notice.html"}, true},
      {"line 7 not 1", invalid, {}, true},
      {"line 9 naming no web page opens nothing", program, {}, true},
      {"an update name with a folder", unsafeName, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    opener_.links.clear();
    Publish(c.lines);
    EXPECT_EQ(CheckForProgramUpdate("NRX2004b.txt"), TUpdateEnd::Stay);
    ExpectNoMessages();
    EXPECT_EQ(opener_.links, c.links);
    EXPECT_EQ(fs::exists(Updates(kVersionFile)), c.versionFileStays);
    fs::remove(Updates(kVersionFile));
  }
}

TEST_F(ProgramUpdateTest, NoToTheSameVersionDeletesTheFilesAndAFailedFetchIsShownForTenSeconds) {
  Publish(VersionLines(InstalledDotted()));
  messages.Answer(kResultNo);
  EXPECT_EQ(CheckForProgramUpdate("NRX2004b.txt"), TUpdateEnd::Stay);
  ExpectMessages({"You have version " + ProgramVersionText() +
                  " which is the current version.\r\nDo you wish to download it anyway?"});
  EXPECT_FALSE(fs::exists(Updates(kVersionFile)));

  server_.reset();
  EXPECT_EQ(CheckForProgramUpdate("NRX2004b.txt"), TUpdateEnd::Stay);
  const auto shown = messages.Take();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].Message, "Error 10061.w - Could not connect to the server.");
  EXPECT_EQ(shown[0].Seconds, 10);
  EXPECT_EQ(FetchWebVersionText("NRX2004b.txt"), "");
  messages.Take();
}

TEST_F(ProgramUpdateTest, TheLeaguePageOrTheRegistrationPage) {
  EXPECT_EQ(OpenLeagueWebPage("  "), "0");
  ExpectMessages(
      {"You have not registered your league with Wyvale. You will now be taken to the site."});
  EXPECT_EQ(OpenLeagueWebPage("AB 12&"), "1");
  EXPECT_EQ(opener_.links, (std::vector<std::string>{"https://leagues.test/Secure/Register.asp",
                                                     "https://leagues.test/Includes/Reports/"
                                                     "LeagueFiles.asp?LeagueID=AB+12%26"}));
}

TEST_F(ProgramUpdateTest, ChatOpensOnlyAWebAddress) {
  struct Case {
    const char* reply;
    const char* result;
    std::vector<std::string> links;
    const char* message;
  };
  const Case cases[] = {
      {"hTTp://chat.orv.test/room", "Chat Available", {"hTTp://chat.orv.test/room"}, nullptr},
      {"Back at 9 am.",
       "Chat Unavailable",
       {},
       "The Orv Technical Support Staff is not chatting at this time. Back at 9 am."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply);
    opener_.links.clear();
    const fs::path table =
        dir_.Write("table.json", "{\"/cgi-bin/chatcheck/chat.cgi?custform=yes2\": [200, \"" +
                                     std::string(c.reply) +
                                     "\\r\\n\"], \"/cgi-bin/bbsredir/bbsredir.cgi?"
                                     "Program=NRX2004b\": [200, \"https://forum.orv.test/nrx\"]}");
    server_ = std::make_unique<test::TTestServer>(std::vector<std::string>{
        NRX_PYTHON, test::TestServersFolder() + "/http_server.py", "--table", table.string(),
        "--log", (dir_.Path() / "requests.log").string()});
    InternetEndpoints().MainWebUrl = "http://127.0.0.1:" + std::to_string(server_->Port());
    EXPECT_EQ(OpenSupportChat(), c.result);
    EXPECT_EQ(opener_.links, c.links);
    if (c.message) ExpectMessages({c.message});
  }
  opener_.links.clear();
  OpenSupportForums("NRX2004b");
  EXPECT_EQ(opener_.links, std::vector<std::string>{"https://forum.orv.test/nrx"});
  EXPECT_FALSE(fs::exists(Program().ProgramFolder / "Chatstatus.txt"));
  EXPECT_NE(RequestLog().find("Orv BBS Jump [NRX-2004 ] / 5.00"), std::string::npos);
}

}  // namespace
}  // namespace nrx
