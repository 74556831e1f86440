#pragma once
// SIGTERM and SIGINT as a request to stop: while a StopSignals lives they only raise a flag
// that the frame loop reads, so the run ends as a closed window does, saved and written.

namespace host {

class StopSignals {
 public:
  StopSignals();   // takes both signals
  ~StopSignals();  // hands them back as they were
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  bool requested() const;
};

}  // namespace host
