#pragma once

#include "vexa/common/video/video_configuration.h"
#include "vexa/common/video/video_standard.h"
#include "vexa/device/widget.h"

struct VexaPanelDisplayInfo {
  uint32_t width = 0;
  uint32_t height = 0;
  uint32_t bufferSize = 0;  ///< Of one page, in bytes.
  uint32_t field3 = 0;      ///< Always 0.
  uint32_t bufferCount = 0;
  uint32_t totalSize = 0;
  uint32_t field6 = 0;  ///< Always 2.
};

/// A front-panel display of 320 by 240 pixels that shows a scaled video source and a graphics layer.
class VexaPanelDisplayWidget : public VexaWidget {
 public:
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  QazStatus BuildRegisterIndex() override;

  virtual QazStatus GetDisplayInfo(VexaPanelDisplayInfo& info);

  /// Describes the source to the scaler, and stores the description for all clients.
  virtual QazStatus SetVideoConfiguration(VexaVideoConfiguration* configuration);
  virtual QazStatus GetVideoConfiguration(VexaVideoConfiguration* configuration);

  virtual QazStatus SetFrameBufferAddress(uint32_t address);
  virtual QazStatus GetFrameBufferAddress(uint32_t& address);
  virtual QazStatus SetInputBlackEnable(bool on);
  virtual QazStatus GetInputBlackEnable(bool& on);
  /// Without the scaler the panel runs free; with it, at the frame rate last set.
  virtual QazStatus SetScalerEnable(bool on);
  virtual QazStatus GetScalerEnable(bool& on);
  virtual QazStatus SetGraphicEnable(bool on);
  virtual QazStatus GetGraphicEnable(bool& on);
  virtual QazStatus SetPanelEnable(bool on);
  virtual QazStatus GetPanelEnable(bool& on);
  virtual QazStatus SetColorBarEnable(bool on);
  virtual QazStatus GetColorBarEnable(bool& on);
  virtual QazStatus SetFreeRunEnable(bool on);
  virtual QazStatus GetFreeRunEnable(bool& on);

  /// Each layer has pages 0 and 1, which the client alternates. The active one is that which the hardware uses now.
  virtual QazStatus SetScalerBufferIndex(uint32_t page);
  virtual QazStatus GetScalerBufferIndex(uint32_t& page);
  virtual QazStatus GetActiveScalerBufferIndex(uint32_t& page);
  virtual QazStatus SetGraphicsBufferIndex(uint32_t page);
  virtual QazStatus GetGraphicsBufferIndex(uint32_t& page);
  virtual QazStatus GetActiveGraphicsBufferIndex(uint32_t& page);

  virtual QazStatus SetVideoSource(VexaVideoSource source);
  virtual QazStatus GetVideoSource(VexaVideoSource& source);
  /// A standard that the scaler does not know counts as 1080p.
  virtual QazStatus SetVideoStandard(VexaVideoStandard standard);
  virtual QazStatus GetVideoStandard(VexaVideoStandard& standard);
  /// At a rate that the scaler does not know the panel runs free, which reads as VEXA_VideoRate_Unknown.
  virtual QazStatus SetVideoFrameRate(VexaVideoRate rate);
  virtual QazStatus GetVideoFrameRate(VexaVideoRate& rate);
  /// YUV 709 or RGB; any other gives QAZ_STATUS_FAIL.
  virtual QazStatus SetVideoColorSpace(VexaVideoColorSpace colorSpace);
  virtual QazStatus GetVideoColorSpace(VexaVideoColorSpace& colorSpace);
  /// 4:2:2 or 4:4:4, with or without a key; any other gives QAZ_STATUS_FAIL.
  virtual QazStatus SetVideoSampling(VexaVideoSampling sampling);
  virtual QazStatus GetVideoSampling(VexaVideoSampling& sampling);

 private:
  VexaVideoConfiguration mConfiguration;
};
