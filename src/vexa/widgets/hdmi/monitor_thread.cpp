#include "vexa/widgets/hdmi/monitor_thread.h"

namespace vexa::hdmi {

Monitor::Monitor(QazThread::Entry entry, void* context) { mThread.Attach(entry, context); }

QazStatus Monitor::SetState(bool on) {
  mOn = on;
  if (!on || mThread.Active()) return QAZ_STATUS_SUCCESS;

  mWakeUp.Clear();
  const QazStatus status = mThread.Start();
  return status == QAZ_STATUS_BUSY ? QAZ_STATUS_SUCCESS : status;  // Busy: another caller has just started it.
}

void Monitor::Stop() {
  mOn = false;
  // The request comes first, so that the thread begins no further pass when it wakes.
  mThread.Signal();
  mWakeUp.Signal();
  mThread.Stop();
}

}  // namespace vexa::hdmi
