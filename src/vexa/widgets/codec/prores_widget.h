#pragma once

#include <cstdint>

#include "vexa/widgets/codec/codec_widget.h"

/// What the ProRes decoder and encoder share: their capabilities, and the four DCT engines among which the slices of a
/// picture are divided.
class VexaProResWidget : public VexaCodecWidget<VexaProResCodecConfiguration> {
 public:
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;

  /// A capability that cannot be read is false.
  virtual bool CanDoSD() = 0;
  virtual bool CanDoHD();
  virtual bool CanDoHighFrameRate();
  virtual bool CanDoQuadHD();
  virtual QazStatus GetWidgetRevision(uint32_t& revision);
  virtual QazStatus GetAPIRevision(uint32_t& revision);

  /// Access to the coded frames in card memory.
  virtual QazStatus SetBitstreamMemoryEnable(bool enabled);
  virtual QazStatus GetBitstreamMemoryEnable(bool& enabled);

  /// 0 before Initialize.
  virtual uint32_t GetNumDCTEngines();

  /// Engines count from 0; one that the block lacks gives QAZ_STATUS_RANGE. VexaProResStandardInfo has the values.
  virtual QazStatus SetDCTStartSlice(uint32_t engine, uint32_t slice);
  virtual QazStatus GetDCTStartSlice(uint32_t engine, uint32_t& slice);
  virtual QazStatus SetDCTEndSlice(uint32_t engine, uint32_t slice);
  virtual QazStatus GetDCTEndSlice(uint32_t engine, uint32_t& slice);
  virtual QazStatus SetDCTSliceLineIncrement(uint32_t engine, uint32_t slices);
  virtual QazStatus GetDCTSliceLineIncrement(uint32_t engine, uint32_t& slices);
  virtual QazStatus SetDCTSliceLinePitch(uint32_t engine, uint32_t slices);
  virtual QazStatus GetDCTSliceLinePitch(uint32_t engine, uint32_t& slices);
  virtual QazStatus SetDCTField1Repeats(uint32_t engine, uint32_t repeats);
  virtual QazStatus GetDCTField1Repeats(uint32_t engine, uint32_t& repeats);
  virtual QazStatus SetDCTStartHalfSlice(uint32_t engine, bool half);
  virtual QazStatus GetDCTStartHalfSlice(uint32_t engine, bool& half);
  virtual QazStatus SetDCTEndHalfSlice(uint32_t engine, bool half);
  virtual QazStatus GetDCTEndHalfSlice(uint32_t engine, bool& half);
  virtual QazStatus SetDCTMemoryEnable(uint32_t engine, bool enabled);
  virtual QazStatus GetDCTMemoryEnable(uint32_t engine, bool& enabled);

 protected:
  using VexaCodecWidget::VexaCodecWidget;

  static bool Is444(VexaProResQuality quality);
  bool HasCapability(const vexa::Field& capability);

  /// The memory enables of the bitstream and of the engines, as one switch.
  [[nodiscard]] QazStatus WriteEnable(bool enabled);
  [[nodiscard]] QazStatus ReadEnable(bool& enabled);

  [[nodiscard]] QazStatus ProgramEngines(VexaProResStandard standard);
  void DescribeEngines();

 private:
  [[nodiscard]] QazStatus WriteEngine(uint32_t engine, const vexa::Field& field, uint32_t value);
  template <typename Value>
  [[nodiscard]] QazStatus ReadEngine(uint32_t engine, const vexa::Field& field, Value& value);

  uint32_t mEngineCount = 0;
};
