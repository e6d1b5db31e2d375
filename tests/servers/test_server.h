// Starts one of the test servers of this folder on 127.0.0.1 (port chosen by the
// system), reads the port it prints and stops it when dropped.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "internet/transfer_engine.h"
#include "internet/transfer_window.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace nrx::test {

// A port of 127.0.0.1 that nothing listens on.
inline int ClosedPort() {
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof addr;
  ::bind(s, reinterpret_cast<sockaddr*>(&addr), len);
  ::getsockname(s, reinterpret_cast<sockaddr*>(&addr), &len);
  ::close(s);
  return ntohs(addr.sin_port);
}

// A server on 127.0.0.1 that takes connections and never says a word.
class TSilentServer {
 public:
  TSilentServer() {
    socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    ::bind(socket_, reinterpret_cast<sockaddr*>(&addr), len);
    ::listen(socket_, 8);
    ::getsockname(socket_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
  }
  ~TSilentServer() { ::close(socket_); }
  TSilentServer(const TSilentServer&) = delete;
  TSilentServer& operator=(const TSilentServer&) = delete;
  int Port() const { return port_; }

 private:
  int socket_ = -1;
  int port_ = 0;
};

// A transfer view whose Cancel is pressed `after` its start. It counts how often it
// was looked at (a screen's thread serviced) and when the transfer ended.
class TCancelAfter : public TTransferView {
 public:
  using Clock = std::chrono::steady_clock;
  explicit TCancelAfter(std::chrono::milliseconds after) : cancelAt_(Clock::now() + after) {}
  void SetAction(std::string_view) override {}
  void Log(std::string_view) override {}
  void SetProgress(int) override {}
  bool CancelRequested() override {
    ++looks;
    return Clock::now() >= cancelAt_;
  }
  // Milliseconds from the Cancel to now.
  long SinceCancel() const {
    return static_cast<long>(
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - cancelAt_).count());
  }
  int looks = 0;

 private:
  Clock::time_point cancelAt_;
};

// A transfer window, installed while it lives, whose Cancel is pressed `after` a job
// is shown.
class TCancellingWindow : public TransferWindowPort {
 public:
  explicit TCancellingWindow(std::chrono::milliseconds after) : after_(after) {
    SetTransferWindowPort(this);
  }
  ~TCancellingWindow() override { SetTransferWindowPort(nullptr); }
  TTransferView* Show(std::string_view, std::string_view) override {
    view = std::make_unique<TCancelAfter>(after_);
    ++shown;
    return view.get();
  }
  void Hide() override {}
  std::unique_ptr<TCancelAfter> view;
  int shown = 0;

 private:
  std::chrono::milliseconds after_;
};

inline std::string TestServersFolder() {
  return NRX_TEST_SERVERS_DIR;
}

#ifdef NRX_PYTHON
// A saved mail as a reader sees it: read_mail.py's "key: value" lines.
inline std::string MailAsRead(const std::string& file) {
  const std::string command =
      std::string(NRX_PYTHON) + " " + TestServersFolder() + "/read_mail.py '" + file + "' 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return {};
  std::array<char, 4096> buffer{};
  std::string text;
  while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe)) text += buffer.data();
  ::pclose(pipe);
  return text;
}
#endif

class TTestServer {
 public:
  // `args` follow the program; the first is the script or program to run.
  explicit TTestServer(std::vector<std::string> args) {
    int fds[2];
    if (::pipe(fds) != 0) {
      ADD_FAILURE() << "no pipe";
      return;
    }
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(fds[1], 1);
      ::close(fds[0]);
      ::close(fds[1]);
      std::vector<char*> argv;
      for (std::string& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      ::execvp(argv[0], argv.data());
      ::_exit(127);
    }
    ::close(fds[1]);
    std::string line;
    char ch = 0;
    while (::read(fds[0], &ch, 1) == 1 && ch != '\n') line += ch;
    ::close(fds[0]);
    line_ = line;
    port_ = line.empty() ? 0 : std::stoi(line);
    if (port_ == 0) ADD_FAILURE() << "the test server did not start: " << args[0];
  }
  ~TTestServer() {
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      int status = 0;
      ::waitpid(pid_, &status, 0);
    }
  }
  TTestServer(const TTestServer&) = delete;
  TTestServer& operator=(const TTestServer&) = delete;

  int Port() const { return port_; }
  // The whole first line the server printed (a server of two ports prints both).
  const std::string& FirstLine() const { return line_; }

 private:
  pid_t pid_ = -1;
  int port_ = 0;
  std::string line_;
};

}  // namespace nrx::test
