#pragma once

#include <cstdint>

#include "qaz/status.h"
#include "vexa/common/state_register_object.h"
#include "vexa/common/video/video_format.h"
#include "vexa/common/video/video_rate.h"
#include "vexa/common/video/video_standard.h"

class VexaVideoConfiguration;

/// The raster timing of a signal on the wire: line structure, frame rate and sample clock. Lines are numbered from 1.
/// What depends on an unknown standard or rate reads as 0.
class VexaVideoTransport : public VexaStateRegisterObject {
 public:
  VexaVideoTransport() = default;
  VexaVideoTransport(VexaVideoFormat format);
  VexaVideoTransport(VexaVideoStandard standard, VexaVideoRate frameRate, VexaPixelRate pixelRate);
  /// The timing of the configuration's format. A null configuration leaves everything unknown.
  VexaVideoTransport(const VexaVideoConfiguration* configuration);
  VexaVideoTransport(const VexaVideoConfiguration& configuration);

  bool operator==(const VexaVideoTransport& other) const;
  bool operator!=(const VexaVideoTransport& other) const { return !(*this == other); }

  uint32_t GetStateSize() const override;
  uint32_t SaveState(uint32_t index) const override;
  void RestoreState(uint32_t index, uint32_t value) override;

  /// Takes the timing of the format. The unknown format stands for 1080i at 29.97.
  virtual void SetDefaultFormat(VexaVideoFormat format);

  /// The setters give `QAZ_STATUS_FAIL` for a value outside its enumeration.
  virtual QazStatus SetVideoStandard(VexaVideoStandard standard);
  virtual QazStatus GetVideoStandard(VexaVideoStandard& standard) const;
  virtual QazStatus SetVideoFrameRate(VexaVideoRate rate);
  virtual QazStatus GetVideoFrameRate(VexaVideoRate& rate) const;
  virtual QazStatus SetVideoPixelRate(VexaPixelRate rate);
  virtual QazStatus GetVideoPixelRate(VexaPixelRate& rate) const;

  /// Samples per line, blanking included. `QAZ_STATUS_FAIL` unless the standard and both rates are known.
  virtual QazStatus GetVideoWidth(uint32_t& width) const;
  virtual QazStatus GetActiveWidth(uint32_t& width) const;
  /// Lines per frame, blanking included.
  virtual QazStatus GetVideoHeight(uint32_t& height) const;
  virtual QazStatus GetActiveHeight(uint32_t& height) const;

  /// A progressive transport has field 1 only, and the lines of field 2 are 0.
  virtual QazStatus GetField1ActiveLineStart(uint32_t& line) const;
  virtual QazStatus GetField1ActiveLineEnd(uint32_t& line) const;
  virtual QazStatus GetField2ActiveLineStart(uint32_t& line) const;
  virtual QazStatus GetField2ActiveLineEnd(uint32_t& line) const;

  /// A field's blanking precedes it, so that of field 1 can start in the frame before.
  virtual QazStatus GetField1BlankLineStart(uint32_t& line) const;
  virtual QazStatus GetField1BlankLineEnd(uint32_t& line) const;
  virtual QazStatus GetField2BlankLineStart(uint32_t& line) const;
  virtual QazStatus GetField2BlankLineEnd(uint32_t& line) const;

  virtual QazStatus GetFIDTransitionLineHigh(uint32_t& line) const;
  virtual QazStatus GetFIDTransitionLineLow(uint32_t& line) const;
  virtual QazStatus GetField1PayloadIDLine(uint32_t& line) const;
  virtual QazStatus GetField2PayloadIDLine(uint32_t& line) const;
  virtual QazStatus GetAlignmentLine(uint32_t& line) const;
  virtual QazStatus GetField1SwitchingLine(uint32_t& line) const;
  virtual QazStatus GetField2SwitchingLine(uint32_t& line) const;
  virtual QazStatus GetVideoScan(VexaVideoScan& scan) const;

  /// Each rate in hertz is its scale / its duration.
  virtual uint32_t GetVideoFrameRateScale() const;
  virtual uint32_t GetVideoFrameRateDuration() const;
  virtual uint64_t GetVideoPixelRateScale() const;
  virtual uint64_t GetVideoPixelRateDuration() const;

  /// A progressive transport counts as top field first too.
  virtual bool IsProgressive() const;
  virtual bool IsTopFieldFirst() const;
  virtual bool IsBottomFieldFirst() const;

  /// 13.5 or 27 MHz, the 74.25 MHz family and the 148.5 MHz family.
  virtual bool IsVideoPixelRateSD() const;
  virtual bool IsVideoPixelRateHD() const;
  virtual bool IsVideoPixelRate3G() const;

  /// The line `offset` lines after `line`, wrapped within the frame.
  uint32_t OffsetLine(uint32_t line, int32_t offset) const;
  /// Wraps a line into 1 to `total`. A total of 0 gives 1.
  static uint32_t ModuloLines(int32_t line, uint32_t total);
  /// Wraps a position into 0 to `count` - 1. A count of 0 gives 0.
  static uint32_t ModuloPos(int32_t position, uint32_t count);

 protected:
  static constexpr uint32_t kStateSize = 8;

  /// `GetVideoWidth` with the lines clocked at `pixelRate`.
  QazStatus GetWidthAt(VexaPixelRate pixelRate, uint32_t& width) const;

  VexaVideoStandard mVideoStandard = VEXA_VideoStandard_Unknown;
  VexaVideoRate mVideoFrameRate = VEXA_VideoRate_Unknown;
  VexaPixelRate mVideoPixelRate = VEXA_PixelRate_Unknown;

 private:
  static auto Words(auto& self);
};
