#pragma once

#include <cstdint>

#include "vexa/common/video/sdi_status.h"
#include "vexa/device/widget.h"

namespace vexa::sdi {
struct PayloadIDs;
}
namespace vexa::sdi_input {
struct Layout;
}

/// The first generation of the SDI receiver, for SD, HD and 3G. It keeps no state between two measurements.
class VexaSDIInputWidget : public VexaWidget {
 public:
  VexaSDIInputWidget();

  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  QazStatus BuildRegisterIndex() override;

  /// Recognises the measured raster, and prefers the payload identifier where that agrees with it. No signal, or an
  /// unknown one, succeeds with an unknown format.
  virtual QazStatus GetInputStatus(VexaSDIInputStatus& status);

  /// With `useRgbTable`, 3G level B at 25 to 30 frames a second is taken for 4:4:4:4 PsF rather than for 4:2:2 at twice
  /// the rate. Both flags belong to this object, not to the board.
  virtual QazStatus SetIgnoreVPID(bool ignoreVpid, bool useRgbTable);
  virtual QazStatus GetIgnoreVPID(bool& ignoreVpid, bool& useRgbTable);

  /// What GetInputStatus finds. Either pointer may be null.
  virtual QazStatus GetVideoConfiguration(VexaVideoConfiguration* configuration, VexaSDITransport* transport);
  virtual QazStatus GetVideoFormat(VexaVideoFormat& format);

  /// ClearErrors pulses the bit that InitClearErrors releases.
  virtual QazStatus InitClearErrors();
  virtual QazStatus ClearErrors();
  virtual QazStatus GetClearErrors(VexaSDIInClearErrors& state);

  /// Sets the reset bit and leaves it set.
  virtual QazStatus Reset();
  virtual QazStatus GetResetState(bool& inReset);

  /// Single measurements of the signal as it runs on the wire. A failed read stores Unknown.
  virtual QazStatus GetFrameRate(VexaVideoRate& rate);
  virtual QazStatus GetVideoStandard(VexaVideoStandard& standard);
  virtual QazStatus GetVideoRxm(VexaSDIInRxm& family);
  virtual QazStatus GetFormatValid(VexaSDIInRxValid& valid);
  virtual QazStatus GetModeValid(VexaSDIInRxModeValid& valid);
  virtual QazStatus GetGtxPllLocked(VexaSDIInPllLocked& locked);
  virtual QazStatus GetDetectedMode(VexaSDIIOMode& mode);
  virtual QazStatus GetDetected3GLevel(VexaSDIIO3GLevel& level);
  virtual QazStatus GetVpidAValid(VexaSDIInRxVPIDValid& valid);
  virtual QazStatus GetVpidBValid(VexaSDIInRxVPIDValid& valid);
  virtual QazStatus GetCRCErrorState(VexaSDIInRxCRCError& error);
  virtual QazStatus GetDetectedBadField(VexaSDIInFieldIntegrity& integrity);

  /// Byte 1 is the least significant. QAZ_STATUS_FAIL if the link carries no identifier.
  virtual QazStatus GetVpidA(uint32_t& vpid);
  virtual QazStatus GetVpidB(uint32_t& vpid);

 protected:
  explicit VexaSDIInputWidget(const vexa::sdi_input::Layout& layout);

  /// An identifier that is absent or cannot be read stays 0.
  [[nodiscard]] QazStatus ReadPayloadIDs(vexa::sdi::PayloadIDs& ids);

  const vexa::sdi_input::Layout& mLayout;

 private:
  [[nodiscard]] QazStatus MatchHardwareFormat(VexaSDIInputStatus& status);

  bool mIgnoreVpid = false;
  bool mUseRgbTable = false;
};
