#pragma once

#include <atomic>
#include <cstdint>

#include "qaz/event.h"
#include "qaz/status.h"
#include "qaz/thread.h"

namespace vexa::hdmi {

/// The thread with which an FPGA input or output watches its connector. It runs from the first SetState(true) until
/// Stop. Every operation may be called from any thread.
class Monitor {
 public:
  /// `entry` makes passes until its thread's StopRequested turns true, and pauses with Wait.
  Monitor(QazThread::Entry entry, void* context);
  ~Monitor() { Stop(); }

  /// True also starts the thread unless it runs, and gives the failure of that. False is only recorded.
  QazStatus SetState(bool on);
  bool IsOn() const { return mOn; }

  /// Pauses the caller; returns at once from Stop on.
  void Wait(uint32_t milliseconds) { mWakeUp.WaitForSignal(milliseconds); }

  /// Turns the state off and waits for the thread's end, however long it takes. The thread uses its widget's members
  /// and virtual operations, so this is the first thing that the destructor of the most derived class does.
  void Stop();

 private:
  std::atomic<bool> mOn = false;
  QazEvent mWakeUp{true, ""};
  QazThread mThread;
};

}  // namespace vexa::hdmi
