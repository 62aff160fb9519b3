#pragma once

#include "vexa/device/widget.h"

namespace vexa::anc {
struct Raster;
}

/// The stream and field whose lines are captured as samples.
enum VexaAncExtractAnalogChannel : int32_t {
  VEXA_AncExtractAnalogChannel_YField1 = 0,
  VEXA_AncExtractAnalogChannel_CField1 = 1,
  VEXA_AncExtractAnalogChannel_YField2 = 2,
  VEXA_AncExtractAnalogChannel_CField2 = 3,
};

/// What both versions of the ancillary extractor do. The block writes the packets of an SDI stream into card memory,
/// field by field, in the form that VexaAncillaryList reads. It can also store the samples of chosen lines.
class VexaAncExtractorBaseWidget : public VexaWidget {
 public:
  static constexpr uint32_t kIgnoreListSize = 20;

  QazStatus BuildRegisterIndex() override;

  /// Where packets are taken from: the horizontal or vertical blanking of the luma or chroma stream.
  virtual QazStatus SetHancYEnable(bool enable);
  virtual QazStatus GetHancYEnable(bool& enable);
  virtual QazStatus SetVancYEnable(bool enable);
  virtual QazStatus GetVancYEnable(bool& enable);
  virtual QazStatus SetHancCEnable(bool enable);
  virtual QazStatus GetHancCEnable(bool& enable);
  virtual QazStatus SetVancCEnable(bool enable);
  virtual QazStatus GetVancCEnable(bool& enable);

  /// The raster, which SetSourceConfiguration sets. A field's cut-off is its last active line.
  virtual QazStatus SetProgressiveMode(bool progressive);
  virtual QazStatus GetProgressiveMode(bool& progressive);
  virtual QazStatus SetCutoffLineField1(uint32_t line);
  virtual QazStatus GetCutoffLineField1(uint32_t& line);
  virtual QazStatus SetCutoffLineField2(uint32_t line);
  virtual QazStatus GetCutoffLineField2(uint32_t& line);
  virtual QazStatus SetActiveLength(uint32_t samples);
  virtual QazStatus GetActiveLength(uint32_t& samples);

  /// Analog capture picks from a window of 32 lines in each field. A start below line 2 gives QAZ_STATUS_RANGE.
  virtual QazStatus SetAnalogStartLineField1(uint32_t line);
  virtual QazStatus GetAnalogStartLineField1(uint32_t& line);
  virtual QazStatus SetAnalogStartLineField2(uint32_t line);
  virtual QazStatus GetAnalogStartLineField2(uint32_t& line);

  /// Bit n captures the window's start line + n as samples instead of packets.
  virtual QazStatus SetAnalogYCaptureField1(uint32_t lines);
  virtual QazStatus GetAnalogYCaptureField1(uint32_t& lines);
  virtual QazStatus SetAnalogCCaptureField1(uint32_t lines);
  virtual QazStatus GetAnalogCCaptureField1(uint32_t& lines);
  virtual QazStatus SetAnalogYCaptureField2(uint32_t lines);
  virtual QazStatus GetAnalogYCaptureField2(uint32_t& lines);
  virtual QazStatus SetAnalogCCaptureField2(uint32_t lines);
  virtual QazStatus GetAnalogCCaptureField2(uint32_t& lines);

  /// The same by line number. A `lastLine` of 0 means `firstLine` alone, and lines outside the window are left out.
  /// QAZ_STATUS_RANGE for a reversed range, an unknown channel, or adding from below line 2.
  virtual QazStatus SetAnalogCaptureLines(VexaAncExtractAnalogChannel channel, uint32_t firstLine, uint32_t lastLine);
  virtual QazStatus AddAnalogCaptureLines(VexaAncExtractAnalogChannel channel, uint32_t firstLine, uint32_t lastLine);
  /// The bits of those lines in the channel's window, whose start counts as 0 if it cannot be read.
  virtual uint32_t MakeAnalogCaptureEnables(VexaAncExtractAnalogChannel channel, uint32_t firstLine, uint32_t lastLine);

  /// The DIDs of the packets that are skipped, as kIgnoreListSize bytes with 0 for an empty entry. The default lists
  /// skip embedded audio.
  virtual QazStatus GetDefaultPacketIgnoreDIDsSD(uint8_t* dids);
  virtual QazStatus GetDefaultPacketIgnoreDIDsHD(uint8_t* dids);
  virtual QazStatus SetPacketIgnoreDIDs(const uint8_t* dids);
  virtual QazStatus GetPacketIgnoreDIDs(uint8_t* dids);

  /// The size in bytes and the card address of each field's buffer. A progressive picture has field 1 only. The address
  /// is read straight into its argument: it holds the driver's answer once the message was delivered, even with a
  /// failure, and keeps the caller's value when it never was. The size is written only after both reads.
  virtual QazStatus SetExtractionBufferField1(uint32_t size, uint32_t startAddress);
  virtual QazStatus GetExtractionBufferField1(uint32_t& size, uint32_t& startAddress);
  virtual QazStatus SetExtractionBufferField2(uint32_t size, uint32_t startAddress);
  virtual QazStatus GetExtractionBufferField2(uint32_t& size, uint32_t& startAddress);

  /// Whether the block writes to card memory.
  virtual QazStatus SetExtractionEnable(bool enable);
  virtual QazStatus GetExtractionEnable(bool& enable);

  /// The bytes of the field in progress, or of the last field 1 or 2, and whether more came than its buffer holds.
  virtual QazStatus GetByteCountCurrent(uint32_t& bytes, bool& overflow);
  virtual QazStatus GetByteCountField1(uint32_t& bytes, bool& overflow);
  virtual QazStatus GetByteCountField2(uint32_t& bytes, bool& overflow);

  /// Tell the block which frame of a two-frame cadence the client has seen.
  virtual QazStatus SignalTwoFrameCadence_1stFrame();
  virtual QazStatus SignalTwoFrameCadence_2ndFrame();

  /// A word for the client's own use.
  virtual QazStatus SetSoftwareDebugReg(uint32_t value);
  virtual QazStatus GetSoftwareDebugReg(uint32_t& value);

 protected:
  VexaAncExtractorBaseWidget() = default;

  /// Ends at any status but success itself.
  [[nodiscard]] QazStatus WriteRaster(const vexa::anc::Raster& raster);
  /// Moves the analog windows to the start of their fields and empties them, up to the first failure.
  [[nodiscard]] QazStatus ClearAnalogWindows(const vexa::anc::Raster& raster);

 private:
  void DescribeIgnoreList();
  void DescribeAnalogLines(const vexa::Register& reg, const char* channel);
};
