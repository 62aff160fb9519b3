#pragma once

#include "vexa/widgets/color/dual_matrix_widget.h"

class VexaVideoLut;

using VexaLUT3DPixelFormat = VexaCSCPixelFormat;
using VexaLUT3DChromaFilterEdge = VexaCSCChromaFilterEdge;
using VexaLUT3DChromaFilterSelect = VexaCSCChromaFilterSelect;

enum VexaLUT3D4KEnableMode : int32_t {
  VEXA_LUT3D4KEnableMode_Unknown = 0,
  VEXA_LUT3D4KEnableMode_Off = 1,
  VEXA_LUT3D4KEnableMode_On = 2,
};

enum VexaLUT3D4KFirstWidget : int32_t {
  VEXA_LUT3D4KFirstWidget_Unknown = 0,
  VEXA_LUT3D4KFirstWidget_False = 1,
  VEXA_LUT3D4KFirstWidget_True = 2,
};

/// A mask: any combination of the three channels is valid.
enum VexaLUT3DLUTChannelWriteEnable : int32_t {
  VEXA_LUT3DLUTChannelWriteEnable_None = 0,
  VEXA_LUT3DLUTChannelWriteEnable_Channel0 = 1,
  VEXA_LUT3DLUTChannelWriteEnable_Channel1 = 2,
  VEXA_LUT3DLUTChannelWriteEnable_Channel2 = 4,
  VEXA_LUT3DLUTChannelWriteEnable_All = 7,
};

enum VexaLUT3DLUTBankSelect : int32_t {
  VEXA_LUT3DLUTBankSelect_Bank0 = 0,
  VEXA_LUT3DLUTBankSelect_Bank1 = 1,
};

enum VexaLUT3DLUTMode : int32_t {
  VEXA_LUT3DLUTMode_Bypass = 0,
  VEXA_LUT3DLUTMode_Enable = 1,
};

/// The design that VexaLUT3DWidget and VexaRGBProcAmpWidget share: between the two matrices, each channel passes
/// through a look-up table of 2048 entries, in two banks, for the levels -512 to 1535.
///
/// A setter gives QAZ_STATUS_RANGE for a value outside its enumeration.
class VexaDualMatrixLUTWidget : public VexaDualMatrixWidget {
 public:
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  QazStatus BuildRegisterIndex() override;

  virtual QazStatus SetInputPixelFormat(VexaLUT3DPixelFormat format);
  virtual QazStatus GetInputPixelFormat(VexaLUT3DPixelFormat& format);
  virtual QazStatus SetOutputPixelFormat(VexaLUT3DPixelFormat format);
  virtual QazStatus GetOutputPixelFormat(VexaLUT3DPixelFormat& format);

  virtual QazStatus SetChromaFilterEdgeMode(VexaLUT3DChromaFilterEdge edge);
  virtual QazStatus GetChromaFilterEdgeMode(VexaLUT3DChromaFilterEdge& edge);
  virtual QazStatus SetChromaInterpolatorFilterSelect(VexaLUT3DChromaFilterSelect filter);
  virtual QazStatus GetChromaInterpolatorFilterSelect(VexaLUT3DChromaFilterSelect& filter);
  virtual QazStatus SetChromaDecimatorFilterSelect(VexaLUT3DChromaFilterSelect filter);
  virtual QazStatus GetChromaDecimatorFilterSelect(VexaLUT3DChromaFilterSelect& filter);

  virtual QazStatus Set4KMode(VexaLUT3D4KEnableMode mode);
  virtual QazStatus Get4KMode(VexaLUT3D4KEnableMode& mode);
  virtual QazStatus Get4KFirstWidget(VexaLUT3D4KFirstWidget& first);

  /// The channels that table entries are written to.
  virtual QazStatus SetLUTChannelWriteEnable(VexaLUT3DLUTChannelWriteEnable channels);
  virtual QazStatus GetLUTChannelWriteEnable(VexaLUT3DLUTChannelWriteEnable& channels);

  /// The bank of channel 0, 1 or 2.
  virtual QazStatus SetLUTBankSelect0(VexaLUT3DLUTBankSelect bank);
  virtual QazStatus GetLUTBankSelect0(VexaLUT3DLUTBankSelect& bank);
  virtual QazStatus ToggleLUTBankSelect0();
  virtual QazStatus SetLUTBankSelect1(VexaLUT3DLUTBankSelect bank);
  virtual QazStatus GetLUTBankSelect1(VexaLUT3DLUTBankSelect& bank);
  virtual QazStatus ToggleLUTBankSelect1();
  virtual QazStatus SetLUTBankSelect2(VexaLUT3DLUTBankSelect bank);
  virtual QazStatus GetLUTBankSelect2(VexaLUT3DLUTBankSelect& bank);
  virtual QazStatus ToggleLUTBankSelect2();

  virtual QazStatus SetLUTMode(VexaLUT3DLUTMode mode);
  virtual QazStatus GetLUTMode(VexaLUT3DLUTMode& mode);

  /// Entries are written one after another, for the input levels 0 to 1535 and then -512 to -1. This starts over.
  virtual QazStatus ResetLUTWriteIndex();
  /// Writes the next entry: the level, limited to the table's range, with the low 7 bits of `extra` above it.
  virtual QazStatus WriteLUTData(int16_t level, int32_t extra);
  virtual QazStatus WriteLUTDataToHardware(uint32_t word);

  /// Fills all entries of the channels, and leaves the banks and the mode alone. The write cache must be off: it would
  /// merge the entries into one.
  virtual QazStatus LoadLUT(VexaVideoLut* lut, VexaLUT3DLUTChannelWriteEnable channels);
  /// Writes finished words, past the write cache, always to channel 0 whatever `channels` says. It also selects bank 0
  /// for every channel and enables the table.
  virtual QazStatus LoadLUT(uint16_t* words, uint32_t count, VexaLUT3DLUTChannelWriteEnable channels);

  /// The range of an entry.
  virtual QazStatus GetLUTLimits(int32_t& max, int32_t& min);

  /// The block's input, as the crosspoint's code or as a source.
  virtual QazStatus SetVideoSelect(uint32_t select);
  virtual QazStatus SetVideoSource(VexaVideoSource source);
  virtual QazStatus GetVideoSelect(uint32_t& select);
  virtual QazStatus GetVideoSource(VexaVideoSource& source);

 protected:
  VexaDualMatrixLUTWidget(_VexaFeature feature, const vexa::Field& addressReset)
      : mFeature(feature), mAddressReset(addressReset) {}

 private:
  const _VexaFeature mFeature;
  const vexa::Field mAddressReset;
};
