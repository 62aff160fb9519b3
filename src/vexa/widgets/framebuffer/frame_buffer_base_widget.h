#pragma once

#include "vexa/common/buffer/frame_buffer_configuration.h"
#include "vexa/common/video/video_rate.h"
#include "vexa/common/video/video_standard.h"
#include "vexa/device/registers/register_sync.h"
#include "vexa/device/tracks/video_track_widget.h"
#include "vexa/device/widget.h"

class VexaVideoConfiguration;

enum VexaFrameBufferVideoMode : int32_t {
  VEXA_FrameBufferVideoMode_Unknown = 0,
  VEXA_FrameBufferVideoMode_Off = 1,
  VEXA_FrameBufferVideoMode_Capture = 2,
  VEXA_FrameBufferVideoMode_Playback = 3,
};

/// What the two low bits of a 10-bit sample become when it is made from 8 bits: its two high bits, or zeros.
enum VexaFrameBufferPixelCaptureConvert : int32_t {
  VEXA_FrameBufferPixelCaptureConvert_Unknown = 0,
  VEXA_FrameBufferPixelCaptureConvert_MSB = 1,
  VEXA_FrameBufferPixelCaptureConvert_Zeros = 2,
};

enum VexaFrameBufferPixelDisplayConvert : int32_t {
  VEXA_FrameBufferPixelDisplayConvert_Unknown = 0,
  VEXA_FrameBufferPixelDisplayConvert_MSB = 1,
  VEXA_FrameBufferPixelDisplayConvert_Zeros = 2,
};

enum VexaFrameBufferPixelDisplayDither : int32_t {
  VEXA_FrameBufferPixelDisplayDither_Unknown = 0,
  VEXA_FrameBufferPixelDisplayDither_Round = 1,
  VEXA_FrameBufferPixelDisplayDither_Truncate = 2,
};

enum VexaFrameBufferPixelDisplayDouble : int32_t {
  VEXA_FrameBufferPixelDisplayDouble_Unknown = 0,
  VEXA_FrameBufferPixelDisplayDouble_Off = 1,
  VEXA_FrameBufferPixelDisplayDouble_On = 2,
};

/// Moves pictures between the video pipeline and a ring of frames in card memory. Boards build its derived classes.
///
/// A client hands it a VexaFrameBufferConfiguration, from which it programs the whole raster. The widget keeps a copy
/// and mirrors it in the virtual registers for the device's other clients. A value or a register code that the block
/// has no counterpart for gives QAZ_STATUS_UNSUPPORTED.
class VexaFrameBufferBaseWidget : public VexaWidget, public VexaVideoTrackWidget {
 public:
  /// Fails: only a derived class knows where its block is.
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  QazStatus BuildRegisterIndex() override;

  /// Keeps the configuration and runs WritePreset. After a failure the block is programmed only in part.
  virtual QazStatus SetFrameBufferConfiguration(const VexaFrameBufferConfiguration* configuration);
  /// Runs ReadPreset, and so gives what any client set last.
  virtual QazStatus GetFrameBufferConfiguration(VexaFrameBufferConfiguration* configuration);
  /// Changes the video format and channel of the configuration. Without a pixel format they are only stored.
  virtual QazStatus SetInputVideoConfiguration(const VexaVideoConfiguration* video);
  /// Describes the picture of the kept configuration.
  virtual QazStatus GetVideoConfiguration(VexaVideoConfiguration* video);

  /// The card address of the current frame, or of any: base address + frame x size, where a size of 0 stands for the
  /// picture's. Nothing keeps the frame inside card memory.
  virtual QazStatus GetFrameBufferAddress(uint32_t& address);
  virtual QazStatus GetFrameBufferAddress(uint32_t frame, uint32_t& address);
  /// Also makes `frame` the frame number of the kept configuration.
  QazStatus ComputeFrameBufferAddress(uint32_t frame, uint32_t& address, uint32_t& size);
  /// Moves the block to that frame of the ring.
  virtual QazStatus UpdateFrameBufferNumber(uint32_t frame);

  /// The field positions and the field ID lines keep their nominal values across a change of mode.
  virtual QazStatus SetVideoMode(VexaFrameBufferVideoMode mode);
  virtual QazStatus GetVideoMode(VexaFrameBufferVideoMode& mode);

  /// Without a letter, input A.
  virtual QazStatus SetVideoSource(VexaVideoSource source);
  virtual QazStatus SetVideoSourceA(VexaVideoSource source);
  virtual QazStatus SetVideoSourceB(VexaVideoSource source);
  virtual QazStatus GetVideoSource(VexaVideoSource& source);
  virtual QazStatus GetVideoSourceA(VexaVideoSource& source);
  virtual QazStatus GetVideoSourceB(VexaVideoSource& source);

  virtual QazStatus SetPixelSkipCount(uint32_t count);
  virtual QazStatus GetPixelSkipCount(uint32_t& count);
  /// The capture and the display conversion are one setting.
  virtual QazStatus SetPixelCaptureConvert(VexaFrameBufferPixelCaptureConvert convert);
  virtual QazStatus GetPixelCaptureConvert(VexaFrameBufferPixelCaptureConvert& convert);
  virtual QazStatus SetPixelDisplayConvert(VexaFrameBufferPixelDisplayConvert convert);
  virtual QazStatus GetPixelDisplayConvert(VexaFrameBufferPixelDisplayConvert& convert);
  virtual QazStatus SetPixelDisplayDither(VexaFrameBufferPixelDisplayDither dither);
  virtual QazStatus GetPixelDisplayDither(VexaFrameBufferPixelDisplayDither& dither);
  virtual QazStatus SetPixelDisplayDouble(VexaFrameBufferPixelDisplayDouble doubling);
  virtual QazStatus GetPixelDisplayDouble(VexaFrameBufferPixelDisplayDouble& doubling);
  /// The fill colour, 16 bits a component.
  virtual QazStatus SetVideoFill(uint32_t blue, uint32_t green, uint32_t red, uint32_t alpha);
  virtual QazStatus GetVideoFill(uint32_t& blue, uint32_t& green, uint32_t& red, uint32_t& alpha);
  virtual QazStatus SetROIAlpha(uint32_t alpha);
  virtual QazStatus GetROIAlpha(uint32_t& alpha);
  virtual QazStatus SetPixelCaptureFill(uint32_t bit);
  virtual QazStatus GetPixelCaptureFill(uint32_t& bit);

  /// An unlisted value selects Frame. A failed read gives None.
  virtual QazStatus SetRegisterSync(VexaRegisterSync sync);
  virtual QazStatus GetRegisterSync(VexaRegisterSync& sync);

  // The raster registers, which WritePreset programs. Setting one does not change the configuration.

  virtual QazStatus SetTotalLines(uint32_t lines);
  virtual QazStatus GetTotalLines(uint32_t& lines);
  virtual QazStatus SetPixelType(VexaPixelFormat format);
  virtual QazStatus GetPixelType(VexaPixelFormat& format);
  virtual QazStatus SetTwoSampleInterleaveMode(bool enable);
  virtual QazStatus GetTwoSampleInterleaveMode(bool& enable);
  virtual QazStatus SetProgressive(bool progressive);
  virtual QazStatus IsProgressive(bool& progressive);
  virtual QazStatus SetFrameField1Address(uint32_t address);
  virtual QazStatus GetFrameField1Address(uint32_t& address);
  virtual QazStatus SetFrameField2Address(uint32_t address);
  virtual QazStatus GetFrameField2Address(uint32_t& address);

  /// Sets the region's width in pixels, and from it and the configuration's formats the bytes moved for each line.
  /// Both are rounded up to whole cadences of the pixel format unless the region is pixel accurate.
  virtual QazStatus SetFrameWidth(uint32_t width);
  /// Writes both as they are.
  virtual QazStatus SetFrameWidth(uint32_t width, uint32_t lineBytes);
  virtual QazStatus GetFrameWidth(uint32_t& width);
  virtual QazStatus GetFrameWidthSize(uint32_t& lineBytes);
  virtual QazStatus SetFrameHeight(uint32_t lines);
  virtual QazStatus GetFrameHeight(uint32_t& lines);
  /// In bytes. The pitch of a SID format is doubled, and reads back doubled.
  virtual QazStatus SetFramePitch(int32_t pitch);
  virtual QazStatus GetFramePitch(int32_t& pitch);

  /// Where the region starts in the raster. Lines here and in the field ID transition are nominal: the registers hold
  /// them shifted by an offset that depends on the block's mode and on the standard of the last WritePreset.
  virtual QazStatus SetVideoField1Position(uint32_t pixel, uint32_t line);
  virtual QazStatus GetVideoField1Position(uint32_t& pixel, uint32_t& line);
  virtual QazStatus SetVideoField2Position(uint32_t pixel, uint32_t line);
  virtual QazStatus GetVideoField2Position(uint32_t& pixel, uint32_t& line);
  /// In samples.
  virtual QazStatus SetTransportWidth(uint32_t active, uint32_t total);
  virtual QazStatus GetTransportWidth(uint32_t& active, uint32_t& total);
  virtual QazStatus SetTransportField1Active(uint32_t startLine, uint32_t endLine);
  virtual QazStatus GetTransportField1Active(uint32_t& startLine, uint32_t& endLine);
  virtual QazStatus SetTransportField2Active(uint32_t startLine, uint32_t endLine);
  virtual QazStatus GetTransportField2Active(uint32_t& startLine, uint32_t& endLine);
  /// The lines at which the field ID goes high and low; 0 for no transition.
  virtual QazStatus SetTransportFIDTransition(uint32_t highLine, uint32_t lowLine);
  virtual QazStatus GetTransportFIDTransition(uint32_t& highLine, uint32_t& lowLine);
  /// 13.5, 74.25 or 148.5 MHz, the last two also divided by 1.001.
  virtual QazStatus SetTransportPixelRate(VexaPixelRate rate);
  virtual QazStatus GetTransportPixelRate(VexaPixelRate& rate);
  virtual QazStatus SetTimingOffset(uint32_t offset);
  virtual QazStatus GetTimingOffset(uint32_t& offset);
  virtual QazStatus SetSMPTEFramePulse(uint32_t line, uint32_t pixel);
  virtual QazStatus GetSMPTEFramePulse(uint32_t& line, uint32_t& pixel);

  // The kept configuration. A change reaches the block, and other clients, with the next WritePreset.

  virtual QazStatus SetVideoFormat(VexaVideoFormat format);
  virtual QazStatus GetVideoFormat(VexaVideoFormat& format);
  virtual QazStatus SetPixelFormat(VexaPixelFormat format);
  virtual QazStatus GetPixelFormat(VexaPixelFormat& format);
  virtual QazStatus SetFrameFormat(VexaFrameFormat format);
  virtual QazStatus GetFrameFormat(VexaFrameFormat& format);
  virtual QazStatus SetFieldFormat(VexaFieldFormat format);
  virtual QazStatus GetFieldFormat(VexaFieldFormat& format);
  virtual QazStatus SetVideoChannel(VexaVideoChannel channel);
  virtual QazStatus GetVideoChannel(VexaVideoChannel& channel);
  virtual QazStatus SetFrameBufferBaseAddress(uint32_t address);
  virtual QazStatus GetFrameBufferBaseAddress(uint32_t& address);
  virtual QazStatus SetFrameBufferSize(uint32_t size);
  virtual QazStatus GetFrameBufferSize(uint32_t& size);
  virtual QazStatus SetFrameBufferNumber(uint32_t frame);
  virtual QazStatus GetFrameBufferNumber(uint32_t& frame);

  /// Publishes the kept configuration and programs the raster from it. Mode, register sync and sources stay.
  virtual QazStatus WritePreset();
  /// Replaces the kept configuration with the published one, word by word: after a failed read it holds the words
  /// read before it.
  virtual QazStatus ReadPreset();

  /// Three tasks: the start addresses of the two fields, and the published frame number.
  QazStatus WriteSequenceTasks(uint32_t frame, uint32_t advance, uint32_t& address, uint32_t& size,
                               _VexaRegSequenceTask* tasks) override;
  QazStatus GetSequenceNumTasks(uint32_t& count) override;
  QazStatus GetSequencePipelineDepth(uint32_t advance, uint32_t& depth) override;
  /// Setting up switches the block on and selects frame sync. Releasing stops a capture, but leaves a playback running.
  QazStatus PrepareSequence(bool capture, bool widgetSetup) override;
  QazStatus ReleaseSequence(bool capture, bool widgetSetup) override;

  /// The line and field ID offsets by standard are constants, always ready; this changes nothing.
  void InitOffsets() {}

  /// For a block whose region may end inside a cadence. See SetFrameWidth.
  void SetEnablePixelAccurateROI(bool enable) { mPixelAccurateROI = enable; }
  bool GetEnablePixelAccurateROI() const { return mPixelAccurateROI; }

  /// Whether the kept configuration is a 4096 wide Quad format in 10-bit YCbCr, whose channels meet inside a cadence.
  bool Is4k10BitMode() const;

 protected:
  struct FieldAddresses {
    uint32_t field1 = 0;
    uint32_t field2 = 0;
  };

  /// The Initialize of a derived class, with the features that place its registers and its virtual registers.
  QazStatus Place(VexaDeviceControl* control, uint32_t instance, _VexaFeature registers, _VexaFeature virtualRegisters);

  /// Where the block starts on each field of the frame at `address`.
  virtual QazStatus LocateFields(uint32_t address, FieldAddresses& fields) const;
  /// The same in 4K 10-bit mode, with the right-hand channels starting `rightHalf` bytes into the line.
  FieldAddresses Locate4k10BitFields(uint32_t address, uint32_t rightHalf) const;

  QazStatus IsInMode(VexaFrameBufferVideoMode mode, bool& inMode);

  VexaVideoFormat KeptVideoFormat() const;
  VexaPixelFormat KeptPixelFormat() const;
  VexaVideoChannel KeptChannel() const;

  VexaFrameBufferConfiguration mConfiguration;
  /// Those of the last WritePreset.
  VexaVideoStandard mVideoStandard = VEXA_VideoStandard_Unknown;
  VexaVideoRate mVideoRate = VEXA_VideoRate_Unknown;

 private:
  struct LineOffsets;

  QazStatus LocateFrame(uint32_t frame, uint32_t& address, uint32_t& size) const;
  QazStatus WriteRegion();
  QazStatus WriteTransport();
  QazStatus ReadLineOffsets(LineOffsets& offsets);
  QazStatus WritePosition(const vexa::Field& across, const vexa::Field& down, uint32_t pixel, uint32_t line);
  QazStatus ReadPosition(const vexa::Field& across, const vexa::Field& down, uint32_t& pixel, uint32_t& line);
  QazStatus ReadPair(const vexa::Field& firstField, uint32_t& first, const vexa::Field& secondField, uint32_t& second);
  /// Two writes in turn: the first failure, or the second write's status.
  QazStatus WritePair(const vexa::Field& firstField, uint32_t first, const vexa::Field& secondField, uint32_t second);

  bool mPixelAccurateROI = false;
};
