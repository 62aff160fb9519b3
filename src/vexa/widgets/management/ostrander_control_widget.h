#pragma once

#include "vexa/widgets/management/recorder_control.h"

/// The control block of the Ostrander recorder's FPGA. It also holds status words in which the software that runs the
/// four capture channels and audio sources publishes their state for other clients; the library never writes them.
class VexaOstranderControlWidget : public vexa::PcieRecorderControl {
 public:
  VexaOstranderControlWidget()
      : PcieRecorderControl(VEXA_Feature_OstranderControlWidget, {.shutdown = 83, .alarmUpper = 81, .alarmLower = 79}) {
  }

  QazStatus BuildRegisterIndex() override;

  /// A byte each, from the lowest: filled buffers, queued buffers, all buffers, a test point.
  QazStatus SetV4L2CaptureStatusReg1Ch1(uint32_t word);
  QazStatus GetV4L2CaptureStatusReg1Ch1(uint32_t& word);
  QazStatus SetV4L2CaptureStatusReg1Ch2(uint32_t word);
  QazStatus GetV4L2CaptureStatusReg1Ch2(uint32_t& word);
  QazStatus SetV4L2CaptureStatusReg1Ch3(uint32_t word);
  QazStatus GetV4L2CaptureStatusReg1Ch3(uint32_t& word);
  QazStatus SetV4L2CaptureStatusReg1Ch4(uint32_t word);
  QazStatus GetV4L2CaptureStatusReg1Ch4(uint32_t& word);

  /// Dropped frames in the lower half, drop events in the upper.
  QazStatus SetV4L2CaptureStatusReg2Ch1(uint32_t word);
  QazStatus GetV4L2CaptureStatusReg2Ch1(uint32_t& word);
  QazStatus SetV4L2CaptureStatusReg2Ch2(uint32_t word);
  QazStatus GetV4L2CaptureStatusReg2Ch2(uint32_t& word);
  QazStatus SetV4L2CaptureStatusReg2Ch3(uint32_t word);
  QazStatus GetV4L2CaptureStatusReg2Ch3(uint32_t& word);
  QazStatus SetV4L2CaptureStatusReg2Ch4(uint32_t word);
  QazStatus GetV4L2CaptureStatusReg2Ch4(uint32_t& word);

  /// A byte each, from the lowest: software buffer level and size, hardware buffer level, drop events.
  QazStatus SetVexaAudioSrcStatusCh1(uint32_t word);
  QazStatus GetVexaAudioSrcStatusCh1(uint32_t& word);
  QazStatus SetVexaAudioSrcStatusCh2(uint32_t word);
  QazStatus GetVexaAudioSrcStatusCh2(uint32_t& word);
  QazStatus SetVexaAudioSrcStatusCh3(uint32_t word);
  QazStatus GetVexaAudioSrcStatusCh3(uint32_t& word);
  QazStatus SetVexaAudioSrcStatusCh4(uint32_t word);
  QazStatus GetVexaAudioSrcStatusCh4(uint32_t& word);

  /// A channel or source other than 1 to 4 gives QAZ_STATUS_RANGE.
  QazStatus GetV4L2CaptureStatusDropEvents(uint32_t channel, uint32_t& events);
  QazStatus GetV4L2CaptureStatusDropFrames(uint32_t channel, uint32_t& frames);
  /// Both counts from a single read.
  QazStatus GetV4L2CaptureStatus(uint32_t channel, uint32_t& dropEvents, uint32_t& droppedFrames);
  QazStatus SetVexaAudioSrcStatus(uint32_t source, uint32_t word);
  QazStatus GetVexaAudioSrcStatusDropEvents(uint32_t source, uint32_t& events);

 private:
  QazStatus WriteWord(const vexa::Register& first, uint32_t channel, uint32_t word);
  QazStatus ReadWord(const vexa::Register& first, uint32_t channel, uint32_t& word);
  QazStatus ReadField(const vexa::Field& first, uint32_t channel, uint32_t& value);
  void DescribeInterrupts(const vexa::Register& reg, std::span<const vexa::NamedValue> states);
  void DescribeChannels(const vexa::Register& first, std::span<const vexa::Field> fields);
};
