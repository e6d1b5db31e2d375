// Starts one of the test servers of this folder on 127.0.0.1 (port chosen by the
// system), reads the port it prints and stops it when dropped.
#pragma once

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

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

inline std::string TestServersFolder() {
  return NRX_TEST_SERVERS_DIR;
}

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
