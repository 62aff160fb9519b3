#pragma once

#include "vexa/common/video/video_configuration.h"
#include "vexa/device/widget.h"

/// Reduces a UHD or 4K picture that arrives as four quadrants to HD or 2K at the same rate. An HD or 2K picture passes
/// at its own size.
///
/// A field access that does not fail answers QAZ_STATUS_SUCCESS; a source counts only success itself.
class VexaScaler4k2kWidget : public VexaWidget {
 public:
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  QazStatus BuildRegisterIndex() override;

  /// The incoming picture, as every client of the device sees it. Setting it also sets RGB, 4:4:4 and PsF input.
  virtual QazStatus SetConfiguration(const VexaVideoConfiguration* configuration);
  virtual QazStatus GetConfiguration(VexaVideoConfiguration* configuration);
  /// The outgoing picture, which follows from the incoming one and from PsF output. QAZ_STATUS_FAIL if there is none:
  /// the block takes progressive and PsF pictures of 1080 lines a channel, and PsF ends at 30 frames a second.
  virtual QazStatus GetVideoOutputConfiguration(VexaVideoConfiguration* configuration);

  virtual QazStatus SetRGB(bool rgb);
  virtual QazStatus GetRGB(bool& rgb);
  virtual QazStatus Set444(bool is444);
  virtual QazStatus Get444(bool& is444);
  virtual QazStatus SetPsfInput(bool psf);
  virtual QazStatus GetPsfInput(bool& psf);
  virtual QazStatus SetPsfOutput(bool psf);
  virtual QazStatus GetPsfOutput(bool& psf);
  /// What the output shows: 0 the filter's result, 1 its centre stream, 2 its lead stream, 3 its follow stream.
  virtual QazStatus SetDebug(int32_t tap);
  virtual QazStatus GetDebug(int32_t& tap);
  virtual QazStatus SetFreeze(bool freeze);
  virtual QazStatus GetFreeze(bool& freeze);
  virtual QazStatus Set12Bit(bool twelveBit);
  virtual QazStatus Get12Bit(bool& twelveBit);

  virtual QazStatus SetBaseAddress(uint32_t address);
  virtual QazStatus GetBaseAddress(uint32_t& address);

  /// The four channels of the incoming picture.
  virtual QazStatus SetVideoSourceA(VexaVideoSource source);
  virtual QazStatus GetVideoSourceA(VexaVideoSource& source);
  virtual QazStatus SetVideoSourceB(VexaVideoSource source);
  virtual QazStatus GetVideoSourceB(VexaVideoSource& source);
  virtual QazStatus SetVideoSourceC(VexaVideoSource source);
  virtual QazStatus GetVideoSourceC(VexaVideoSource& source);
  virtual QazStatus SetVideoSourceD(VexaVideoSource source);
  virtual QazStatus GetVideoSourceD(VexaVideoSource& source);

 private:
  VexaVideoConfiguration mConfiguration;
};
