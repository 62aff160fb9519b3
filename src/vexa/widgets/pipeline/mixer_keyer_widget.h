#pragma once

#include "vexa/device/widget.h"

enum VexaMixerKeyerLayer : int32_t {
  VEXA_MixerKeyerLayer_Unknown = 0,
  VEXA_MixerKeyerLayer_Top = 1,
  VEXA_MixerKeyerLayer_Middle = 2,
  VEXA_MixerKeyerLayer_Bottom = 3,
};

enum VexaMixerKeyerLayerSelect : int32_t {
  VEXA_MixerKeyerLayerSelect_Unknown = 0,
  VEXA_MixerKeyerLayerSelect_LayerOff = 1,
  VEXA_MixerKeyerLayerSelect_ThisChannel = 2,
  VEXA_MixerKeyerLayerSelect_AlternateChannel = 3,
  VEXA_MixerKeyerLayerSelect_StillStore = 4,
  VEXA_MixerKeyerLayerSelect_Black = 5,
  VEXA_MixerKeyerLayerSelect_ThisChannelBlack = 6,
  VEXA_MixerKeyerLayerSelect_AlternateChannelBlack = 7,
  VEXA_MixerKeyerLayerSelect_StillStoreBlack = 8,
};

enum VexaMixerKeyerPixelFormat : int32_t {
  VEXA_MixerKeyerPixelFormat_422 = 0,
  VEXA_MixerKeyerPixelFormat_444 = 1,
};

/// The component of its source from which a key is taken.
enum VexaMixerKeyerKeySourceBus : int32_t {
  VEXA_MixerKeyerKeySourceBus_KA = 0,  ///< Key or alpha.
  VEXA_MixerKeyerKeySourceBus_YG = 1,  ///< Luma or green.
};

/// The mixer and keyer of one video processor channel: three layers over a background matte.
class VexaMixerKeyerWidget : public VexaWidget {
 public:
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  QazStatus BuildRegisterIndex() override;

  /// What a layer shows. Unknown and unlisted values give QAZ_STATUS_RANGE.
  virtual QazStatus SetSourcePrioritySelect(VexaMixerKeyerLayer layer, VexaMixerKeyerLayerSelect select);
  virtual QazStatus GetSourcePrioritySelect(VexaMixerKeyerLayer layer, VexaMixerKeyerLayerSelect& select);

  virtual QazStatus SetBackgroundMatteGeneratorLuma(uint16_t y);
  virtual QazStatus GetBackgroundMatteGeneratorLuma(uint16_t& y);
  /// Cr comes first.
  virtual QazStatus SetBackgroundMatteGeneratorChroma(uint16_t cr, uint16_t cb);
  virtual QazStatus GetBackgroundMatteGeneratorChroma(uint16_t& cr, uint16_t& cb);
  /// For an RGB picture. Nothing is converted: red takes the place of Y, green that of Cb and blue that of Cr.
  virtual QazStatus SetBackgroundMatteGeneratorRGB(const uint16_t& red, const uint16_t& green, const uint16_t& blue);
  virtual QazStatus GetBackgroundMatteGeneratorRGB(uint16_t& red, uint16_t& green, uint16_t& blue);

  virtual QazStatus SetPixelFormat(const VexaMixerKeyerPixelFormat& format);
  virtual QazStatus GetPixelFormat(VexaMixerKeyerPixelFormat& format);

  /// Not available: the setters give QAZ_STATUS_BAD_PARAM, the getters QAZ_STATUS_UNSUPPORTED.
  virtual QazStatus SetBgKeySourceBus(const VexaMixerKeyerKeySourceBus& bus);
  virtual QazStatus SetFgKeySourceBus(const VexaMixerKeyerKeySourceBus& bus);
  virtual QazStatus GetBgKeySourceBus(VexaMixerKeyerKeySourceBus& bus);
  virtual QazStatus GetFgKeySourceBus(VexaMixerKeyerKeySourceBus& bus);

  /// A key's select holds only the low 7 bits of a crosspoint code.
  virtual QazStatus SetBgVideo_InputSelect(const VexaVideoSource& source);
  virtual QazStatus SetBgKey_InputSelect(const VexaVideoSource& source);
  virtual QazStatus SetFgVideo_InputSelect(const VexaVideoSource& source);
  virtual QazStatus SetFgKey_InputSelect(const VexaVideoSource& source);
  virtual QazStatus GetBgVideo_InputSelect(VexaVideoSource& source);
  virtual QazStatus GetBgKey_InputSelect(VexaVideoSource& source);
  virtual QazStatus GetFgVideo_InputSelect(VexaVideoSource& source);
  virtual QazStatus GetFgKey_InputSelect(VexaVideoSource& source);
  /// Switches all four in one write, or none. The eighth bit of a key's code selects its key bus.
  virtual QazStatus SetInputSelects(const VexaVideoSource& bgVideo, const VexaVideoSource& bgKey,
                                    const VexaVideoSource& fgVideo, const VexaVideoSource& fgKey);
};
