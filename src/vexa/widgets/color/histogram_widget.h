#pragma once

#include "vexa/common/buffer/histogram_buffer_configuration.h"
#include "vexa/common/color/csc_matrix.h"
#include "vexa/common/video/video_configuration.h"
#include "vexa/device/widget.h"
#include "vexa/widgets/csc_types.h"

using VexaHistogramCSCPixelFormat = VexaCSCPixelFormat;
using VexaHistogramCSCChromaFilterEdge = VexaCSCChromaFilterEdge;
using VexaHistogramCSCChromaFilterSelect = VexaCSCChromaFilterSelect;

/// Measures a picture, through a colour matrix of its own, and writes its histograms to card memory, from where the
/// client fetches them. The two configurations and the matrix's preset are shared by all clients of the device.
///
/// A setter gives QAZ_STATUS_RANGE for a value outside its enumeration.
class VexaHistogramWidget : public VexaWidget {
 public:
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  /// Sets up the chroma filter.
  QazStatus InitializeHardware() override;
  QazStatus BuildRegisterIndex() override;

  /// Also points the block at the configuration's current buffer. The getter accepts a null pointer.
  virtual QazStatus SetConfiguration(VexaHistogramBufferConfiguration* configuration);
  virtual QazStatus GetConfiguration(VexaHistogramBufferConfiguration* configuration);

  /// Moves the block to another buffer of the configuration that this object last set or got. It never moves by itself.
  virtual QazStatus UpdateBufferNumber(uint32_t number);
  /// Where that buffer lies. A configured size of 0 stands for 1 MiB.
  QazStatus ComputeFrameBufferAddress(uint32_t number, uint32_t& address, uint32_t& size);

  /// Records the measured picture and runs ConfigureCSC for it. The getter accepts a null pointer.
  virtual QazStatus SetSourceConfiguration(VexaVideoConfiguration* configuration);
  virtual QazStatus GetSourceConfiguration(VexaVideoConfiguration* configuration);

  /// 1 to 10, for 2 to 1024 buckets.
  virtual QazStatus SetBucketsLog(uint32_t log2);
  virtual QazStatus GetBucketsLog(uint32_t& log2);
  virtual QazStatus SetLittleEndian(bool enable);
  virtual QazStatus GetLittleEndian(bool& enable);
  virtual QazStatus SetWriteEnable(bool enable);
  virtual QazStatus GetWriteEnable(bool& enable);

  /// Wraps at 16.
  virtual QazStatus GetFrameCount(uint32_t& count);

  /// The resets of the matrix and of the rest of the block.
  virtual QazStatus SetResetCSC(bool reset);
  virtual QazStatus GetResetCSC(bool& reset);
  virtual QazStatus SetResetNonCSC(bool reset);
  virtual QazStatus GetResetNonCSC(bool& reset);

  virtual QazStatus SetWriteAddress(uint32_t address);
  virtual QazStatus GetWriteAddress(uint32_t& address);

  /// Measures YCbCr 4:4:4 as it comes.
  virtual QazStatus SetUnityCSC();
  /// Measures a 4:2:2 picture as RGB and any other, taken for RGB, as 4:2:2, all in the SMPTE range.
  virtual QazStatus ConfigureCSC(VexaVideoConfiguration* configuration);

  virtual QazStatus SetInputPixelFormat(VexaHistogramCSCPixelFormat format);
  virtual QazStatus GetInputPixelFormat(VexaHistogramCSCPixelFormat& format);
  virtual QazStatus SetOutputPixelFormat(VexaHistogramCSCPixelFormat format);
  virtual QazStatus GetOutputPixelFormat(VexaHistogramCSCPixelFormat& format);
  virtual QazStatus SetChromaFilterEdgeMode(VexaHistogramCSCChromaFilterEdge edge);
  virtual QazStatus GetChromaFilterEdgeMode(VexaHistogramCSCChromaFilterEdge& edge);
  virtual QazStatus SetChromaFilterSelect(VexaHistogramCSCChromaFilterSelect filter);
  virtual QazStatus GetChromaFilterSelect(VexaHistogramCSCChromaFilterSelect& filter);

  /// Coefficients are limited to -4.0 up to just below 4.0.
  virtual QazStatus SetCSCMatrix(VexaCSCMatrix& matrix);
  virtual QazStatus GetCSCMatrix(VexaCSCMatrix& matrix);

  virtual QazStatus SetCSC_InputSelect(VexaVideoSource source);
  virtual QazStatus GetCSC_InputSelect(VexaVideoSource& source);

  /// A coefficient and its word, in which 0x1000000 is 1.0, as in VexaMatrixWidget.
  virtual int32_t CSCConvertFloatToInt(double value);
  virtual double CSCConvertIntToFloat(int32_t word);
  virtual int32_t CSCHardwareLimit(int32_t word);

 private:
  QazStatus Convert(VexaCSCPixelFormat input, VexaCSCPixelFormat output, VexaCSCMatrix_Preset preset);

  VexaHistogramBufferConfiguration mBuffers;
  VexaVideoConfiguration mSource;
};
