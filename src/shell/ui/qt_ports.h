// The program's screens behind the ports that logic talks to the user through: the
// message dialog, the password dialog, the wait and progress windows, sounds, help
// and the desktop opener. Created once after the QApplication; installs them all and takes them out
// again when destroyed.
#pragma once

#include <memory>

namespace nrx {

class QtPorts {
 public:
  QtPorts();
  ~QtPorts();
  QtPorts(const QtPorts&) = delete;
  QtPorts& operator=(const QtPorts&) = delete;

 private:
  struct Ports;
  std::unique_ptr<Ports> ports_;
};

}  // namespace nrx
