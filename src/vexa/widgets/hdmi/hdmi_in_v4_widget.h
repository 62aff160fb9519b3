#pragma once

#include "vexa/widgets/hdmi/hdmi_in_v4_base.h"
#include "vexa/widgets/hdmi/hdmi_in_v4_input_status.h"

/// The FPGA's HDMI receiver. Its monitor thread looks every 250 ms, identifies a source as the nearest known format
/// once it is locked twice in a row, and sends a hot-plug pulse to one that has not locked for 9 seconds.
class VexaHDMIInV4Widget : public VexaHDMIInV4Base {
 public:
  VexaHDMIInV4Widget();
  ~VexaHDMIInV4Widget() override;

  /// Stays cleared in a process without the monitor thread.
  virtual QazStatus GetInputStatus(VexaHDMIInV4InputStatus* status);

  /// By how many pixels, and lines a field, a source's active picture may differ from a format's.
  virtual QazStatus SetFormatHMax(uint32_t pixels);
  virtual QazStatus GetFormatHMax(uint32_t& pixels);
  virtual QazStatus SetFormatVMax(uint32_t lines);
  virtual QazStatus GetFormatVMax(uint32_t& lines);

  /// The block's own format lock, which acts at once.
  virtual QazStatus SetFormatLock(bool lock);
  virtual QazStatus GetFormatLock(bool& lock);

  // The steps of the monitor thread.

  /// Sets the redriver up, resets the configuration and calls HotPlug.
  QazStatus InitHardware();
  /// Drops the hot-plug line for 250 ms, and then tells whether a source is present.
  bool HotPlug();
  /// Identifies what HasVideoInputChanged measured, without publishing it. An unknown source is no failure.
  QazStatus UpdateInputState();

  static void MonitorThreadStatic(QazThread* thread, void* context);
  void MonitorThread(QazThread* thread);

 private:
  struct Watch;

  void FollowPresence(Watch& watch);
  void FollowLocked(Watch& watch);
  void FollowUnlocked(Watch& watch);
  void CountFailure(Watch& watch, const char* report);
  void PublishStatus(Watch& watch);

  VexaHDMIInV4InputStatus mInputStatus;  ///< Guarded by mLock.
};
