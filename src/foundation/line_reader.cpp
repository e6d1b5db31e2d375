#include "foundation/line_reader.h"

namespace nrx {

TLineReader::TLineReader(const std::filesystem::path& path, std::size_t longest)
    : in_(path, std::ios::binary), buffer_(64 * 1024), longest_(longest) {
  open_ = static_cast<bool>(in_);
}

bool TLineReader::Fill() {
  if (!in_) return false;
  in_.read(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
  size_ = static_cast<std::size_t>(in_.gcount());
  at_ = 0;
  return size_ > 0;
}

bool TLineReader::Next(std::string& line) {
  line.clear();
  bool any = false;
  for (;;) {
    if (at_ == size_ && !Fill()) {
      if (any) ended_ = false;
      return any;
    }
    // The LF of a CR LF pair that the buffer split.
    if (afterCR_) {
      afterCR_ = false;
      if (buffer_[at_] == '\n') {
        ++at_;
        continue;
      }
    }
    any = true;
    std::size_t end = at_;
    while (end < size_ && buffer_[end] != '\r' && buffer_[end] != '\n') ++end;
    const std::size_t room = line.size() < longest_ ? longest_ - line.size() : 0;
    const std::size_t take = end - at_ < room ? end - at_ : room;
    if (take < end - at_) cut_ = true;
    line.append(buffer_.data() + at_, take);
    at_ = end;
    if (end == size_) continue;
    const char c = buffer_[at_++];
    if (c == '\r') {
      if (at_ < size_) {
        if (buffer_[at_] == '\n') ++at_;
      } else {
        afterCR_ = true;
      }
    }
    ended_ = true;
    return true;
  }
}

}  // namespace nrx
