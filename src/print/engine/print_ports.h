// What the print library asks of the subsystems above it: the report heading of the
// standing-sheet subsystem, the per-report values of the league reports, the preview
// form's report information list and the printing progress form. Each has a named
// default that does nothing, used until the subsystem that answers it is installed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace nrx {

class IReportHeading {
 public:
  virtual ~IReportHeading() = default;
  // Builds the report heading (title, fields, contact block, note line) from the
  // heading source (empty, or a title, a TAB and a second part) and the report's
  // heading kind, at each report start.
  virtual void BuildReportHeading(std::string_view headingSource, int reportKind) = 0;
};

class NoReportHeading final : public IReportHeading {
 public:
  void BuildReportHeading(std::string_view, int) override {}
};

// The values the league reports keep from one report to the next (the page counter, the
// work records they read bowlers and teams into) start afresh at each opened output.
class IReportState {
 public:
  virtual ~IReportState() = default;
  virtual void ResetReportState() = 0;
};

class NoReportState final : public IReportState {
 public:
  void ResetReportState() override {}
};

// The report information list the preview shows beside the page.
class IReportLog {
 public:
  virtual ~IReportLog() = default;
  virtual void Clear() = 0;
  virtual void Add(std::string_view line) = 0;
};

class NoReportLog final : public IReportLog {
 public:
  void Clear() override {}
  void Add(std::string_view) override {}
};

// The list kept in memory (tests, and the preview until its screen exists).
class TReportLogLines final : public IReportLog {
 public:
  void Clear() override { Lines.clear(); }
  void Add(std::string_view line) override { Lines.emplace_back(line); }
  std::vector<std::string> Lines;
};

// The report preview: shows the recorded report and returns the modal result.
class IReportPreview {
 public:
  virtual ~IReportPreview() = default;
  virtual int ShowReportPreview(char reportCode) = 0;
};

class NoReportPreview final : public IReportPreview {
 public:
  int ShowReportPreview(char) override { return 0; }
};

class IPrintProgress {
 public:
  virtual ~IPrintProgress() = default;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  // True once the user pressed Cancel.
  virtual bool CancelPressed() = 0;
};

class NoPrintProgress final : public IPrintProgress {
 public:
  void Show() override {}
  void Hide() override {}
  bool CancelPressed() override { return false; }
};

}  // namespace nrx
