// A text file read one line at a time, whatever ends its lines (CR LF, LF or a lone
// CR, as files copied from other computers may have), without holding the file.
#pragma once

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace nrx {

class TLineReader {
 public:
  // A line longer than `longest` is cut there; the rest of it is passed over.
  TLineReader(const std::filesystem::path& path, std::size_t longest);
  bool IsOpen() const { return open_; }
  // The next line without its end; false at the end of the file.
  bool Next(std::string& line);
  // Whether the line last read was ended (a file cut mid-line ends without one).
  bool LastLineEnded() const { return ended_; }
  // Whether a line longer than `longest` was cut.
  bool AnyLineCut() const { return cut_; }

 private:
  bool Fill();
  std::ifstream in_;
  std::vector<char> buffer_;
  std::size_t at_ = 0, size_ = 0, longest_;
  bool open_ = false, ended_ = true, cut_ = false, afterCR_ = false;
};

}  // namespace nrx
