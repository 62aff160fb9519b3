#pragma once

#include <cstdint>

#include "vexa/widgets/codec/codec_output_timing.h"
#include "vexa/widgets/codec/prores_widget.h"

class VexaVideoConfiguration;

/// Turns ProRes frames in card memory into a video raster. It plays sequences on a VexaProResDecoderTrack.
///
/// Its getters give the read's own status, a 1 included.
class VexaProResDecoderWidget : public VexaProResWidget, public VexaCodecOutputTiming {
 public:
  VexaProResDecoderWidget();

  QazStatus BuildRegisterIndex() override;

  /// Also starts decoding. A four-link format gets the timing of one link.
  QazStatus SetConfiguration(VexaProResCodecConfiguration* configuration) override;
  /// The picture that the block puts out under the stored configuration: RGB in the 4:4:4 mode, else YUV 709.
  virtual QazStatus GetOutputVideoConfiguration(VexaVideoConfiguration* picture);

  /// Both memory enables at once.
  virtual QazStatus SetDecodeEnable(bool enabled);
  virtual QazStatus GetDecodeEnable(bool& enabled);
  /// Also true if the flag cannot be read.
  virtual bool BitStreamParseError();
  bool CanDoSD() override;

  virtual QazStatus SetDecodeEngineMemoryEnable(bool enabled);
  virtual QazStatus GetDecodeEngineMemoryEnable(bool& enabled);
  virtual QazStatus SetProgressiveVideoOutput(bool progressive);
  virtual QazStatus GetProgressiveVideoOutput(bool& progressive);
  virtual QazStatus Set444Mode(bool enabled);
  virtual QazStatus Get444Mode(bool& enabled);
  /// For the 148.5 MHz rasters.
  virtual QazStatus SetHighRateMode(bool enabled);
  virtual QazStatus GetHighRateMode(bool& enabled);
  /// The colorimetry of standard definition, in place of Rec. 709.
  virtual QazStatus SetYUV608ColorSpace(bool enabled);
  virtual QazStatus GetYUV608ColorSpace(bool& enabled);

  virtual QazStatus SetField2BlankLineEnd(uint32_t line);

  /// Has decoding start `dataOffset1` bytes into the slot's buffer.
  QazStatus WriteSequenceTasks(uint32_t slot, uint32_t advance, uint32_t dataOffset1, uint32_t dataOffset2,
                               uint32_t dataSize1, uint32_t dataSize2, _VexaRegSequenceTask* tasks) override;
};
