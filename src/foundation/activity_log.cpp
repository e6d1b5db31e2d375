#include "foundation/activity_log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "foundation/dates.h"
#include "foundation/program_globals.h"
#include "foundation/win1252.h"

namespace nrx {
namespace {

constexpr std::size_t kHeaderLineLength = 90;
constexpr std::string_view kCrLf = "\r\n";

// The program's short date and the short time, from one reading of the clock.
std::string TimeStamp() {
  const TDateTime now = Now();
  return FormatDateTime(Program().ShortDateFormat, now) + " " + FormatDateTime("t", now);
}

std::string HeaderLine(std::string line) {
  if (line.size() > kHeaderLineLength) line.resize(kHeaderLineLength);
  return line + std::string(kCrLf);
}

bool IsBlank(std::string_view text) {
  return text.find_first_not_of(' ') == text.npos;
}

// One entry is one line, whatever it holds.
std::string OneLine(std::string_view entry) {
  std::string line(entry);
  for (char& c : line)
    if (c == '\r' || c == '\n') c = ' ';
  return line;
}

bool WriteAll(int fd, const std::string& text) {
  std::size_t put = 0;
  while (put < text.size()) {
    ssize_t n = ::write(fd, text.data() + put, text.size() - put);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    put += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

bool AppendLeagueLog(const std::filesystem::path& league, std::string_view entry) {
  if (league.empty()) return false;
  std::filesystem::path log = league;
  log += ".duh";

  // Created only when missing, so that two programs never both write the header.
  bool created = true;
  int fd = ::open(log.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0 && errno == EEXIST) {
    created = false;
    fd = ::open(log.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
  }
  if (fd < 0) return false;

  std::string text;
  if (created) {
    text += TimeStamp() + "  Log file created" + std::string(kCrLf);
    text += HeaderLine("Filename: " + Utf8ToWin1252(league.filename().string()));
    text += HeaderLine("Location: " + Utf8ToWin1252(league.parent_path().string()));
  }
  if (!IsBlank(entry)) text += TimeStamp() + "  " + OneLine(entry) + std::string(kCrLf);
  WriteAll(fd, text);
  ::close(fd);
  return created;
}

}  // namespace nrx
