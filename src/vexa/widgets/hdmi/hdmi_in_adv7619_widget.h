#pragma once

#include <cstdint>

#include "vexa/widgets/hdmi/hdmi_in_multi_map_base.h"

/// An HDMI input on an ADV7619 receiver. It takes the format, up to 1080p, from the source's AVI infoframe and the
/// frame rate that the block sees, so a DVI source has none.
class VexaHDMIInAdv7619Widget : public VexaHDMIInMultiMapBase {
 public:
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  QazStatus InitializeHardware() override;
  QazStatus BuildRegisterIndex() override;

  /// Resets the chip and loads every map, the EDID included. Runs every step, and gives the first failure, else what
  /// the last pause of the read cycle answered.
  virtual QazStatus InitializeADV7619();

  /// Keeps the chip and the block in step with the source. It always succeeds, with `changed` false, and takes up to
  /// 600 ms if the chip does not answer.
  virtual QazStatus PeriodicUpdate(bool& changed);

  /// What PeriodicUpdate last found. Without a format only the configuration's format changes, to Unknown; the format
  /// is Unknown unless GetVideoConfiguration answers success itself.
  virtual QazStatus GetVideoConfiguration(VexaVideoConfiguration* configuration);
  virtual QazStatus GetVideoFormat(VexaVideoFormat& format);
  virtual QazStatus Get3DFormat(VexaHDMI_3D_FORMAT& format3D);
  virtual QazStatus GetVesaFormat(VexaVesaFormat& vesa);
  virtual QazStatus GetAVIframeData(VEXA_HDMI_AVI_Params& params);

  /// What the block sees now; QAZ_STATUS_IO while it identifies no signal.
  virtual QazStatus GetFrameRate(VexaVideoRate& rate);
  virtual QazStatus GetHVLocked(bool& locked);
  virtual QazStatus IsProgressiveTransport(bool& progressive);
  /// Reads the HDMI map.
  virtual QazStatus DetermineInterlacedInput(bool& interlaced);

  // The steps of PeriodicUpdate.

  /// Waits until the block has fetched the selected map.
  virtual QazStatus ReadRamDataReady(uint32_t& timeoutMs, uint32_t& pollMs);

  /// These read the infoframe map. A failed read gives QAZ_STATUS_IO, a wrong header QAZ_STATUS_BAD_PARAM.
  virtual QazStatus ReadVSIInfoFrameData(VexaHDMI_3D_FORMAT& format3D, VexaHDMI4KStatus& status4K);
  virtual QazStatus ReadAVIInfoFrameData(VexaVesaFormat& vesa, VEXA_HDMI_AVI_Params& params);
  /// Makes `to` equal to `from`.
  virtual QazStatus CompareAVIframeData(VEXA_HDMI_AVI_Params& from, VEXA_HDMI_AVI_Params& to);

  /// These read the HDMI map, and also copy each measurement into the block. One that is not valid is 0.
  virtual QazStatus GetDetectedHTiming();
  virtual QazStatus GetDetectedHTotalPixelsPerLine(uint32_t& pixels);
  virtual QazStatus GetDetectedHActivePixelsPerLine(uint32_t& pixels);
  virtual QazStatus GetDetectedHSyncPixels(uint32_t& pixels);
  virtual QazStatus GetDetectedHFrontPorchPixels(uint32_t& pixels);
  virtual QazStatus GetDetectedHBackPorchPixels(uint32_t& pixels);
  virtual QazStatus SetHBlankingPixels(uint32_t& pixels);
  virtual QazStatus GetDetectedVTiming();
  virtual QazStatus GetDetectedVTotalLinesField0(uint32_t& lines);
  virtual QazStatus GetDetectedVActiveLinesField0(uint32_t& lines);
  virtual QazStatus GetDetectedVTotalLinesField1(uint32_t& lines);
  virtual QazStatus GetDetectedVActiveLinesField1(uint32_t& lines);
  QazStatus TestValidHParameters(bool& valid);
  virtual QazStatus TestValidVParameters(bool& valid);

  /// Reads the IO map.
  QazStatus GetInputClockPresent(bool& present);

  /// Only the timing and the rate count.
  QazStatus PollForVideoFormat(VexaVideoFormat& format, VexaVideoRate rate, VexaVesaFormat& vesa,
                               VexaHDMI_3D_FORMAT& format3D, VexaHDMI4KStatus& status4K);
  QazStatus VideoFormatChanged(VexaVideoFormat format);
  QazStatus SetProgressiveDetected(bool& progressive);
  /// Switches the chip, up to the first failure. PeriodicUpdate does not learn of a client's call.
  QazStatus SetMode_4K_Non4K(VexaHDMI4KStatus& status);
  QazStatus SetPixelClock(VexaVideoFormat& format);

 private:
  QazStatus SelectPaused(uint8_t map);
  QazStatus Load(uint8_t map, const VEXA_I2cIoRegisterLoadItem* list);
  QazStatus AwaitRam();
  bool Fetch(uint8_t map);

  void FollowFormat();
  void ChangeFormat();

  bool IsLineValid();
  bool IsFieldValid(bool second);
  QazStatus Measure(bool valid, const vexa::Field& inChip, const vexa::Field& inBlock, uint32_t& value);
};
