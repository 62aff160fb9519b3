#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>

#include "vexa/device/widget.h"
#include "vexa/widgets/audio/crosspoint_map.h"
#include "vexa/widgets/audio/down_mixer.h"

/// The two down-mixers of Femu and Glaw. The board's features lay the registers out, and the register description is
/// complete after Initialize.
///
/// A mixer is 0 or 1 and a location a VexaSpeakerLocation. Any other gives QAZ_STATUS_RANGE and a line on stderr.
class VexaAudioMixDownV2Widget : public VexaWidget {
 public:
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;

  /// The source is an application crosspoint value, as for VexaAudioCrosspointWidget. A failed read gives
  /// QAZ_STATUS_RANGE.
  virtual QazStatus SetCrosspoint(int32_t mixer, uint32_t location, uint32_t applicationCrosspoint);
  virtual QazStatus GetCrosspoint(int32_t mixer, uint32_t location, uint32_t& applicationCrosspoint);

  /// In half decibels, -36 to 36; cast what is read to a signed number. A failed read gives QAZ_STATUS_FAIL, and so
  /// does a code that is no step of that scale, which is then left in `gain`.
  virtual QazStatus SetGain(int32_t mixer, uint32_t location, int32_t gain);
  virtual QazStatus GetGain(int32_t mixer, uint32_t location, uint32_t& gain);

  virtual QazStatus SetValid(int32_t mixer, uint32_t location, bool valid);

  /// Lays the block out from the board's features. Initialize calls it.
  QazStatus CreateRegisters();
  /// Places a mixer by the first registers of its left and its right group.
  QazStatus InitializeMixDownRegisterTable(uint32_t mixer, uint32_t group0, uint32_t group1);

 private:
  /// The field of that name, or null if the board has no such field, mixer or location.
  const vexa::Field* FindField(const char* name, int32_t mixer, uint32_t location) const;

  std::array<std::optional<vexa::DownMixer>, 2> mMixers;
  std::map<std::string, vexa::Field> mFieldBitLocations;
  vexa::CrosspointMap mSources;
};
