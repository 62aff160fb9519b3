#pragma once

#include "vexa/device/widget.h"

enum VexaQuadSplitterVideoMode : int32_t {
  VEXA_QuadSplitterVideoMode_Unknown = 0,
  VEXA_QuadSplitterVideoMode_422 = 1,
  VEXA_QuadSplitterVideoMode_444 = 2,
};

enum VexaQuadSplitterFilterSelect : int32_t {
  VEXA_QuadSplitterFilterSelect_Unknown = 0,
  VEXA_QuadSplitterFilterSelect_21Tap = 1,
  VEXA_QuadSplitterFilterSelect_5Tap = 2,
  VEXA_QuadSplitterFilterSelect_Unity = 3,
};

enum VexaQuadSplitterFilterEdge : int32_t {
  VEXA_QuadSplitterFilterEdge_Unknown = 0,
  VEXA_QuadSplitterFilterEdge_BlankingBlack = 1,
  VEXA_QuadSplitterFilterEdge_Extend = 2,
  VEXA_QuadSplitterFilterEdge_Bypass = 3,
};

/// Filters four pictures horizontally and vertically, and joins them into one by way of card memory.
class VexaQuadSplitterWidget : public VexaWidget {
 public:
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  QazStatus BuildRegisterIndex() override;

  /// 0 after a failed read.
  virtual QazStatus GetNumberOfHardwareChannels(uint32_t& count);
  /// The block has an aligner if its range is not 0. Both outputs follow what the register cache gave, even when the
  /// read fails.
  virtual QazStatus GetVideoAlignerStatus(bool& present, uint32_t& range);

  /// The setters refuse Unknown and anything unlisted with QAZ_STATUS_RANGE. The getters give Unknown for a setting
  /// without an enumerator, and after a failed read.
  virtual QazStatus SetVideoMode(VexaQuadSplitterVideoMode mode);
  virtual QazStatus GetVideoMode(VexaQuadSplitterVideoMode& mode);
  virtual QazStatus SetHFilterSelect(VexaQuadSplitterFilterSelect filter);
  virtual QazStatus GetHFilterSelect(VexaQuadSplitterFilterSelect& filter);
  virtual QazStatus SetVFilterSelect(VexaQuadSplitterFilterSelect filter);
  virtual QazStatus GetVFilterSelect(VexaQuadSplitterFilterSelect& filter);
  virtual QazStatus SetHEdgeMode(VexaQuadSplitterFilterEdge edge);
  virtual QazStatus GetHEdgeMode(VexaQuadSplitterFilterEdge& edge);
  virtual QazStatus SetVEdgeMode(VexaQuadSplitterFilterEdge edge);
  virtual QazStatus GetVEdgeMode(VexaQuadSplitterFilterEdge& edge);

  /// The blanking level of each component.
  virtual QazStatus SetVideoBlackLevels(uint8_t first, uint8_t second, uint8_t third);
  virtual QazStatus GetVideoBlackLevels(uint8_t& first, uint8_t& second, uint8_t& third);

  virtual QazStatus SetMemoryWriteEnable(bool enable);
  virtual QazStatus GetMemoryWriteEnable(bool& enable);
  virtual QazStatus SetMemoryReadEnable(bool enable);
  virtual QazStatus GetMemoryReadEnable(bool& enable);
  virtual QazStatus SetMemoryWriteVDemux(bool enable);
  virtual QazStatus GetMemoryWriteVDemux(bool& enable);

  /// The layout in card memory is the caller's, and is not checked.
  virtual QazStatus SetMemoryBaseAddress(uint32_t address);
  virtual QazStatus GetMemoryBaseAddress(uint32_t& address);
  virtual QazStatus SetMemoryVDemuxOffset(uint32_t offset);
  virtual QazStatus GetMemoryVDemuxOffset(uint32_t& offset);

  virtual QazStatus SetInput1Source(VexaVideoSource source);
  virtual QazStatus GetInput1Source(VexaVideoSource& source);
  virtual QazStatus SetInput2Source(VexaVideoSource source);
  virtual QazStatus GetInput2Source(VexaVideoSource& source);
  virtual QazStatus SetInput3Source(VexaVideoSource source);
  virtual QazStatus GetInput3Source(VexaVideoSource& source);
  virtual QazStatus SetInput4Source(VexaVideoSource source);
  virtual QazStatus GetInput4Source(VexaVideoSource& source);

  /// The same by crosspoint code.
  virtual QazStatus SetInput1XptDirect(uint8_t code);
  virtual QazStatus GetInput1XptDirect(uint8_t& code);
  virtual QazStatus SetInput2XptDirect(uint8_t code);
  virtual QazStatus GetInput2XptDirect(uint8_t& code);
  virtual QazStatus SetInput3XptDirect(uint8_t code);
  virtual QazStatus GetInput3XptDirect(uint8_t& code);
  virtual QazStatus SetInput4XptDirect(uint8_t code);
  virtual QazStatus GetInput4XptDirect(uint8_t& code);
};
