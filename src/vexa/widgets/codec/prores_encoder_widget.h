#pragma once

#include <cstdint>

#include "vexa/widgets/codec/prores_widget.h"

class VexaCSCMatrix;
class VexaVideoConfiguration;

/// The number of links that carry the picture.
enum VexaProResEncoderVideoMode : int32_t {
  VEXA_ProResEncoderVideoMode_Unknown = 0,
  VEXA_ProResEncoderVideoMode_Single = 1,
  VEXA_ProResEncoderVideoMode_Dual = 2,
  VEXA_ProResEncoderVideoMode_Quad = 3,
};

enum VexaProResEncoderCSCPixelFormat : int32_t {
  VEXA_ProResEncoderCSCPixelFormat_Unknown = 0,
  VEXA_ProResEncoderCSCPixelFormat_RGB444 = 1,
  VEXA_ProResEncoderCSCPixelFormat_YCbCr444 = 2,
  VEXA_ProResEncoderCSCPixelFormat_YC422 = 3,
};

/// The filter from 4:4:4 to 4:2:2.
enum VexaProResEncoderCSCChromaFilter : int32_t {
  VEXA_ProResEncoderCSCChromaFilter_Unknown = 0,
  VEXA_ProResEncoderCSCChromaFilter_Full = 1,
  VEXA_ProResEncoderCSCChromaFilter_Simple = 2,
  VEXA_ProResEncoderCSCChromaFilter_None = 3,
};

/// What that filter sees beyond the ends of a line.
enum VexaProResEncoderCSCChromaFilterEdge : int32_t {
  VEXA_ProResEncoderCSCChromaFilterEdge_Unknown = 0,
  VEXA_ProResEncoderCSCChromaFilterEdge_Black = 1,
  VEXA_ProResEncoderCSCChromaFilterEdge_Extend = 2,
};

/// Converts the colours of a picture on up to four links, and codes it as ProRes frames in card memory. It captures
/// sequences on a VexaProResEncoderTrack.
///
/// A setter gives QAZ_STATUS_BAD_PARAM for a value outside its enumeration, Unknown included, and a getter
/// QAZ_STATUS_FAIL for a code without a value. A getter of a field answers QAZ_STATUS_SUCCESS for a read that gave any
/// status above 0; the source getters take only success itself.
class VexaProResEncoderWidget : public VexaProResWidget {
 public:
  VexaProResEncoderWidget();

  QazStatus BuildRegisterIndex() override;

  /// Neither touches the colour converter nor starts encoding.
  QazStatus SetConfiguration(VexaProResCodecConfiguration* configuration) override;
  /// Codes the picture's format with the quality and the ring of the last configuration, and sets the colour converter
  /// to suit. QAZ_STATUS_BAD_PARAM for a colour space other than YUV and RGB.
  virtual QazStatus SetInputVideoConfiguration(const VexaVideoConfiguration* picture);

  /// Both memory enables at once.
  virtual QazStatus SetEncodeEnable(bool enabled);
  virtual QazStatus GetEncodeEnable(bool& enabled);
  bool CanDoSD() override;

  /// The bytes of card memory that the block needs for its own work, which may be none, and their address.
  virtual QazStatus GetSDMMemorySize(uint32_t& size);
  virtual QazStatus SetSDMFrameAddress(uint32_t address);
  virtual QazStatus GetSDMFrameAddress(uint32_t& address);

  virtual QazStatus SetVideoSourceA(VexaVideoSource source);
  virtual QazStatus GetVideoSourceA(VexaVideoSource& source);
  virtual QazStatus SetVideoSourceB(VexaVideoSource source);
  virtual QazStatus GetVideoSourceB(VexaVideoSource& source);
  virtual QazStatus SetVideoSourceC(VexaVideoSource source);
  virtual QazStatus GetVideoSourceC(VexaVideoSource& source);
  virtual QazStatus SetVideoSourceD(VexaVideoSource source);
  virtual QazStatus GetVideoSourceD(VexaVideoSource& source);

  virtual QazStatus SetEncodeEngineMemoryEnable(bool enabled);
  virtual QazStatus GetEncodeEngineMemoryEnable(bool& enabled);
  virtual QazStatus SetEncodeProgressive(bool progressive);
  virtual QazStatus GetEncodeProgressive(bool& progressive);
  virtual QazStatus SetEncodeQuality(VexaProResQuality quality);
  virtual QazStatus GetEncodeQuality(VexaProResQuality& quality);
  virtual QazStatus SetEncodeVideoMode(VexaProResEncoderVideoMode mode);
  virtual QazStatus GetEncodeVideoMode(VexaProResEncoderVideoMode& mode);
  virtual QazStatus SetEncodeLowerFieldFirst(bool lowerFirst);
  virtual QazStatus GetEncodeLowerFieldFirst(bool& lowerFirst);

  /// The active width is that of one link; the raster, which goes into the frame header, that of the whole picture.
  virtual QazStatus SetActiveWidth(uint32_t samples);
  virtual QazStatus GetActiveWidth(uint32_t& samples);
  virtual QazStatus SetFrameRasterHSize(uint32_t width);
  virtual QazStatus GetFrameRasterHSize(uint32_t& width);
  virtual QazStatus SetFrameRasterVSize(uint32_t height);
  virtual QazStatus GetFrameRasterVSize(uint32_t& height);
  virtual QazStatus SetNumSlices(uint32_t count);
  virtual QazStatus GetNumSlices(uint32_t& count);

  /// In bytes.
  virtual QazStatus SetTargetFrameSize(uint32_t size);
  virtual QazStatus GetTargetFrameSize(uint32_t& size);
  virtual QazStatus SetMaximumFrameSize(uint32_t size);
  virtual QazStatus GetMaximumFrameSize(uint32_t& size);
  virtual QazStatus SetAverageSliceSize(uint32_t size);
  virtual QazStatus GetAverageSliceSize(uint32_t& size);
  virtual QazStatus SetFifthAverageSliceSize(uint32_t size);
  virtual QazStatus GetFifthAverageSliceSize(uint32_t& size);
  /// Of the last frame that was coded.
  virtual QazStatus GetEncodedFrameSize(uint32_t& size);

  /// `count` must be 32 for the header's matrix and 64 for the coder's. See VexaProResStandardInfo for their layout.
  virtual QazStatus SetHeaderQuantizationMatrix(const uint32_t* words, uint32_t count);
  virtual QazStatus GetHeaderQuantizationMatrix(uint32_t* words, uint32_t count);
  virtual QazStatus SetEncodeQuantizationMatrix(const uint32_t* words, uint32_t count);
  virtual QazStatus GetEncodeQuantizationMatrix(uint32_t* words, uint32_t count);

  virtual QazStatus SetCSCBypass(bool bypass);
  virtual QazStatus GetCSCBypass(bool& bypass);
  virtual QazStatus SetCSCInputPixelFormat(VexaProResEncoderCSCPixelFormat format);
  virtual QazStatus GetCSCInputPixelFormat(VexaProResEncoderCSCPixelFormat& format);
  virtual QazStatus SetCSCOutputPixelFormat(VexaProResEncoderCSCPixelFormat format);
  virtual QazStatus GetCSCOutputPixelFormat(VexaProResEncoderCSCPixelFormat& format);
  virtual QazStatus SetCSCChromaFilter(VexaProResEncoderCSCChromaFilter filter);
  virtual QazStatus GetCSCChromaFilter(VexaProResEncoderCSCChromaFilter& filter);
  virtual QazStatus SetCSCChromaFilterEdgeMode(VexaProResEncoderCSCChromaFilterEdge edge);
  virtual QazStatus GetCSCChromaFilterEdgeMode(VexaProResEncoderCSCChromaFilterEdge& edge);
  /// Coefficients are limited to the range from -4 to just under 4.
  virtual QazStatus SetCSCMatrix(const VexaCSCMatrix& matrix);
  virtual QazStatus GetCSCMatrix(VexaCSCMatrix& matrix);

  /// A coefficient's word has 27 bits, 24 of them after the point. The conversion to it truncates.
  virtual int32_t CSCConvertFloatToInt(double coefficient);
  virtual double CSCConvertIntToFloat(int32_t word);
  virtual int32_t CSCHardwareLimit(int32_t word);

  QazStatus GetSequenceNumTasks(uint32_t& count) override;
  QazStatus InitializeSequenceTasks(uint32_t slot, uint32_t advance, _VexaRegSequenceTask* tasks) override;
  /// `dataSize1` is the whole status word, which has the frame's size in its low 24 bits. The other three are 0.
  QazStatus ReadSequenceTasks(uint32_t slot, uint32_t advance, uint32_t& dataOffset1, uint32_t& dataOffset2,
                              uint32_t& dataSize1, uint32_t& dataSize2, _VexaRegSequenceTask* tasks) override;

 private:
  [[nodiscard]] QazStatus ProgramRateControl(VexaProResStandard standard, VexaProResQuality quality, bool progressive);
  vexa::RegisterBank ConverterBank() const;
  void DescribeConverter();
};
