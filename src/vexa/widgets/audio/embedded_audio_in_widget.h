#pragma once

#include "vexa/device/widget.h"

class VexaVideoConfiguration;

enum VexaEmbeddedAudioInLinkSelector : int32_t {
  VEXA_EmbeddedAudioInLink_A = 0,
  VEXA_EmbeddedAudioInLink_B = 1,
};

/// The de-embedders that take the audio out of eight SDI inputs. The board's audio source map says which one serves a
/// source; a source that it lacks gives the map's status.
class VexaEmbeddedAudioInWidget : public VexaWidget {
 public:
  static constexpr uint32_t kGroups = 4;

  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  QazStatus BuildRegisterIndex() override;

  /// Tells the de-embedder whether its video is standard definition, and checks that it has been told so. A null
  /// configuration counts as high definition.
  virtual QazStatus SetSourceConfiguration(VexaAudioSource source, VexaVideoConfiguration* configuration);
  virtual QazStatus VerifySourceConfiguration(VexaAudioSource source, VexaVideoConfiguration* configuration,
                                              bool& matches);

  /// Only SDI inputs 2, 4, 6 and 8 can choose; the others give QAZ_STATUS_BAD_PARAM. Any value but B selects link A.
  virtual QazStatus SetSourceLink(VexaAudioSource source, VexaEmbeddedAudioInLinkSelector link);
  virtual QazStatus GetSourceLink(VexaAudioSource source, VexaEmbeddedAudioInLinkSelector& link);

  /// Fills kGroups flags, one for each group of four channels.
  virtual QazStatus GetGroupsPresent(VexaAudioSource source, bool* groups);

 private:
  /// The registers of the source's de-embedder, which must have a link selection if `needsLinks` is set.
  [[nodiscard]] QazStatus FindBank(VexaAudioSource source, vexa::RegisterBank& bank, bool needsLinks = false);
};
