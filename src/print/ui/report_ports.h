// The toolkit's measuring and picture reading handed to the program-wide print engine
// for the whole run: reports are measured at the screen's resolution, as the preview
// shows them.
#pragma once

#include "print/ui/qt_picture_loader.h"
#include "print/ui/report_fonts.h"

namespace nrx {

class TReportPorts {
 public:
  TReportPorts();
  ~TReportPorts();
  TReportPorts(const TReportPorts&) = delete;
  TReportPorts& operator=(const TReportPorts&) = delete;

 private:
  TQtTextMetrics metrics_;
  TQtPictureLoader loader_;
};

}  // namespace nrx
