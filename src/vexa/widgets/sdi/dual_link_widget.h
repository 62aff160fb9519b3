#pragma once

#include <cstdint>

#include "vexa/common/video/sdi_status.h"
#include "vexa/device/widget.h"

namespace vexa::dual_link {
struct Layout;
struct MapRow;
}  // namespace vexa::dual_link

/// How the samples of a picture are spread over the two links.
enum VexaDualLinkMappingType : int32_t {
  VEXA_DualLinkMappingType_422_10Bit = 1,
  VEXA_DualLinkMappingType_4444_10Bit = 2,
  VEXA_DualLinkMappingType_444_12Bit = 3,
  VEXA_DualLinkMappingType_4224_12Bit = 4,
};

/// What the dual-link input and output have in common. A value outside its enumeration gives QAZ_STATUS_BAD_PARAM.
class VexaDualLinkWidget : public VexaWidget {
 public:
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;

  /// The format that any client of the board configured last. A failed read stores the unknown format.
  virtual QazStatus GetVideoFormat(VexaVideoFormat& format);

  virtual QazStatus Set3GLevelSelect(VexaSDIIO3GLevel level);
  virtual QazStatus Get3GLevelSelect(VexaSDIIO3GLevel& level);
  virtual QazStatus SetMappingType(VexaDualLinkMappingType mapping);
  virtual QazStatus GetMappingType(VexaDualLinkMappingType& mapping);

  /// For a picture that travels in one stream.
  virtual QazStatus SetBypass(bool bypass);
  virtual QazStatus GetBypass(bool& bypassed);

  /// Active samples per line, in 12 bits.
  virtual QazStatus SetActivePortionLength(uint32_t samples);
  virtual QazStatus GetActivePortionLength(uint32_t& samples);

  /// What fills the blanking, scaled to 16 bits.
  virtual QazStatus SetBlankingChromaValue(uint16_t value);
  virtual QazStatus GetBlankingChromaValue(uint16_t& value);
  virtual QazStatus SetBlankingLumaValue(uint16_t value);
  virtual QazStatus GetBlankingLumaValue(uint16_t& value);

 protected:
  explicit VexaDualLinkWidget(const vexa::dual_link::Layout& layout) : mLayout(layout) {}

  /// The steps of a configuration that both directions take.
  [[nodiscard]] QazStatus ProgramMapping(const vexa::dual_link::MapRow& row);
  [[nodiscard]] QazStatus ProgramLevel(const vexa::dual_link::MapRow& row);
  [[nodiscard]] QazStatus StoreFormat(const VexaVideoConfiguration& configuration);

 private:
  const vexa::dual_link::Layout& mLayout;
};
