#pragma once

#include "vexa/common/video/video_format.h"
#include "vexa/device/widget.h"

class VexaVideoConfiguration;

enum VexaAnalogVideoOutDACMode : int32_t {
  VEXA_AnalogVideoOutDACMode_None = 0,
  VEXA_AnalogVideoOutDACMode_Component480iRGB = 1,
  VEXA_AnalogVideoOutDACMode_Component480iSMPTE = 2,
  VEXA_AnalogVideoOutDACMode_Component480iBetacam = 3,
  VEXA_AnalogVideoOutDACMode_Component480iBetacamJapan = 4,
  VEXA_AnalogVideoOutDACMode_Component576iRGB = 5,
  VEXA_AnalogVideoOutDACMode_Component576iSMPTE = 6,
  VEXA_AnalogVideoOutDACMode_Component1080i2997_30RGB = 7,
  VEXA_AnalogVideoOutDACMode_Component1080psf2398_24RGB = 8,
  VEXA_AnalogVideoOutDACMode_Component720p50RGB = 9,
  VEXA_AnalogVideoOutDACMode_Component1080i2997_30SMPTE = 10,
  VEXA_AnalogVideoOutDACMode_Component1080psf2398_24SMPTE = 11,
  VEXA_AnalogVideoOutDACMode_Component720p60SMPTE = 12,
  VEXA_AnalogVideoOutDACMode_Component1080p2398_24SMPTE = 13,
  VEXA_AnalogVideoOutDACMode_Component1080p2997_30SMPTE = 14,
  VEXA_AnalogVideoOutDACMode_Component1080p25SMPTE = 15,
  VEXA_AnalogVideoOutDACMode_Component720p50SMPTE = 16,
  VEXA_AnalogVideoOutDACMode_Component1080i25SMPTE = 17,
  VEXA_AnalogVideoOutDACMode_Component1080i25RGB = 18,
  VEXA_AnalogVideoOutDACMode_Component720p60RGB = 19,
  VEXA_AnalogVideoOutDACMode_Composite480iWSetup = 20,
  VEXA_AnalogVideoOutDACMode_Composite480iNoSetup = 21,
  VEXA_AnalogVideoOutDACMode_Composite576i = 22,
  VEXA_AnalogVideoOutDACMode_Composite480iPALM = 23,
};

/// The hardware's code for a DAC mode. The register description names the codes.
enum _VexaAnalogVideoOutRegister : uint32_t {};

/// For the two SD formats, a component output also takes the values of VexaAnalogCompositeOutType.
enum VexaAnalogComponentOutType : int32_t {
  VEXA_AnalogComponentOutType_RGB = 1,
  VEXA_AnalogComponentOutType_SMPTE = 2,
  VEXA_AnalogComponentOutType_Betacam = 3,
  VEXA_AnalogComponentOutType_BetacamJapan = 4,
};

enum VexaAnalogCompositeOutType : int32_t {
  VEXA_AnalogCompositeOutType_None = 0,
  VEXA_AnalogCompositeOutType_NoSetup = 5,  ///< NTSC without setup, or PAL.
  VEXA_AnalogCompositeOutType_WithSetup = 6,
  VEXA_AnalogCompositeOutType_PALM = 7,
};

/// The block that feeds the one or two DACs of an analog video output. A DAC's mode follows from the picture's format
/// and the type of signal that is wanted.
class VexaAnalogVideoOutWidget : public VexaWidget {
 public:
  /// `feature` places the block.
  VexaAnalogVideoOutWidget(_VexaFeature feature) : mFeature(feature) {}

  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  QazStatus BuildRegisterIndex() override;

  /// Sets the integer-rate flag from the picture's rate, and nothing else.
  virtual QazStatus SetSourceConfiguration(const VexaVideoConfiguration* configuration);

  /// A setter refuses None with QAZ_STATUS_BAD_PARAM. An unused code reads as None.
  virtual QazStatus SetDACMode(VexaAnalogVideoOutDACMode mode);
  virtual QazStatus GetDACMode(VexaAnalogVideoOutDACMode& mode);
  virtual QazStatus SetDAC2Mode(VexaAnalogVideoOutDACMode mode);
  virtual QazStatus GetDAC2Mode(VexaAnalogVideoOutDACMode& mode);

  virtual QazStatus SetForceBlack(bool black);
  virtual QazStatus GetForceBlack(bool& black);
  virtual QazStatus SetUseRGB(bool rgb);
  virtual QazStatus GetUseRGB(bool& rgb);
  /// False for the rates of the 1001 family.
  virtual QazStatus SetIntegerRate(bool integer);
  virtual QazStatus GetIntegerRate(bool& integer);
  virtual QazStatus SetVideoSource(VexaVideoSource source);
  virtual QazStatus GetVideoSource(VexaVideoSource& source);

  /// QAZ_STATUS_UNSUPPORTED for a format that the DAC cannot produce, and QAZ_STATUS_BAD_PARAM for a type that does not
  /// go with the format. But such a type gives None with success for 486i, and composite 576i takes any type.
  virtual QazStatus GetComponentDACModeForVideoFormat(VexaVideoFormat format, VexaAnalogComponentOutType type,
                                                      VexaAnalogVideoOutDACMode& mode);
  virtual QazStatus GetCompositeDACModeForVideoFormat(VexaVideoFormat format, VexaAnalogCompositeOutType type,
                                                      VexaAnalogVideoOutDACMode& mode);

  virtual QazStatus TranslateToHardwareDACMode(VexaAnalogVideoOutDACMode mode, _VexaAnalogVideoOutRegister& code);
  virtual QazStatus TranslateFromHardwareDACMode(_VexaAnalogVideoOutRegister code, VexaAnalogVideoOutDACMode& mode);

  /// Whether `mode` suits the picture and the type. It is never so for 1080p, for 1080PsF at 29.97 or 30, or for SMPTE
  /// 720p at 59.94, although modes can be selected for them.
  virtual QazStatus VerifyForComponentSourceConfiguration(const VexaVideoConfiguration* configuration,
                                                          VexaAnalogComponentOutType type,
                                                          VexaAnalogVideoOutDACMode mode, bool& ok);

 protected:
  enum Dac { kDac1, kDac2 };

  /// Sets the integer-rate flag and gives the picture's format.
  QazStatus AdoptPicture(const VexaVideoConfiguration* configuration, VexaVideoFormat& format);
  /// The defaults of a format that was read back. Unknown changes the format alone.
  static void DescribePicture(VexaVideoFormat format, VexaVideoConfiguration& configuration);

  QazStatus SetComponentFormat(Dac dac, VexaVideoFormat format, VexaAnalogComponentOutType type);
  QazStatus VerifyComponent(Dac dac, const VexaVideoConfiguration* configuration, VexaAnalogComponentOutType type,
                            bool& ok);

  /// Composite video always comes from the first DAC.
  QazStatus SetCompositeFormat(VexaVideoFormat format, VexaAnalogCompositeOutType type);
  QazStatus GetCompositeFormat(VexaVideoFormat& format, VexaAnalogCompositeOutType& type);

 private:
  QazStatus WriteMode(Dac dac, VexaAnalogVideoOutDACMode mode);
  QazStatus ReadMode(Dac dac, VexaAnalogVideoOutDACMode& mode);

  const _VexaFeature mFeature;
};
