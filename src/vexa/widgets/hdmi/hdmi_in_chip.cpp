/*
 * Carries a video format to the FPGA block as register fields, and reads runs of the receiver
 * chip's registers. ProgramFormat derives rate, standard and mode from the format's transport,
 * then takes the timing numbers from the caller's two tables.
 */
#include "vexa/widgets/hdmi/hdmi_in_chip.h"

#include "vexa/common/table.h"
#include "vexa/common/video/internal_transport.h"

namespace vexa::hdmi_in_chip {

QazStatus ReadRun(VexaI2cIo& bus, uint8_t firstRegister, std::span<uint8_t> bytes) {
  // The bytes read before a failure stay in the span; those after the failing one are not touched.
  for (uint8_t& byte : bytes) VEXA_TRY(bus.RegisterRead(firstRegister++, byte));
  return QAZ_STATUS_SUCCESS;
}

QazStatus ProgramFormat(const RegisterBank& bank, VexaVideoFormat format, std::span<const StandardParams> standards,
                        std::span<const FormatParams> formats) {
  if (format < 0 || format >= kVexaVideoFormatCount) return QAZ_STATUS_RANGE;

  const VexaInternalTransport transport(format);
  VexaVideoRate rate{};
  VexaVideoStandard standard{};
  VEXA_TRY(transport.GetVideoFrameRate(rate));
  VEXA_TRY(transport.GetVideoStandard(standard));

  // A missing row becomes a default one, so its fields are overwritten with zeros and keep nothing
  // of the previous format.
  const auto orZeros = []<typename Row>(const Row* row) { return row ? *row : Row{}; };
  const StandardParams line = orZeros(FindRow(standards, &StandardParams::standard, standard));
  const FormatParams frame = orZeros(FindRow(formats, &FormatParams::format, format));
  VEXA_TRY(bank.WriteEach({
      {kFrameRate, frameRateToRegister.Encode(rate).value_or(0)},
      {kVideoStandard, line.code},
      {kHSyncDurationAndBackPorch, line.hSyncAndBackPorch},
      {kHActive, line.hActive},
      {kVideoMode, VideoModeOf(transport)},
      {kVSyncDurationAndBackPorchField1, frame.vSyncAndBackPorchField1},
      {kVSyncDurationAndBackPorchField2, frame.vSyncAndBackPorchField2},
      {kVActiveField1, frame.vActiveField1},
  }));
  return bank.Write(kVActiveField2, frame.vActiveField2);
}

VideoMode VideoModeOf(const VexaVideoTransport& transport) {
  if (transport.IsVideoPixelRateSD()) return kSdMode;
  // Whatever is neither SD nor 3G counts as HD.
  return transport.IsVideoPixelRate3G() ? k3gMode : kHdMode;
}

}  // namespace vexa::hdmi_in_chip
