#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "vexa/common/video/video_format.h"
#include "vexa/common/video/video_standard.h"
#include "vexa/device/registers/i2c_io.h"
#include "vexa/widgets/hdmi/hdmi_in_chip_registers.h"
#include "vexa/widgets/hdmi/load_list.h"

class VexaVideoTransport;

// Programming a receiver chip and the FPGA block behind it.
namespace vexa::hdmi_in_chip {

/// Adjacent bits of a chip's register.
constexpr Field ChipBits(uint8_t reg, uint32_t first, uint32_t last) { return Unlisted(reg).Bits(first, last); }
constexpr Field ChipBit(uint8_t reg, uint32_t bit) { return ChipBits(reg, bit, bit); }

/// A failed read leaves the output alone.
template <FieldValue T>
QazStatus ReadChip(VexaI2cIo& bus, const Field& field, T& value) {
  uint8_t byte = 0;
  VEXA_TRY(bus.RegisterRead(static_cast<uint8_t>(field.offset), byte));
  value = static_cast<T>(field.Unpack(byte));
  return QAZ_STATUS_SUCCESS;
}

/// Consecutive registers, up to the first failure.
QazStatus ReadRun(VexaI2cIo& bus, uint8_t firstRegister, std::span<uint8_t> bytes);

struct StandardParams {
  VexaVideoStandard standard = VEXA_VideoStandard_Unknown;
  uint32_t code = 0;
  uint32_t hSyncAndBackPorch = 0;
  uint32_t hActive = 0;
};

struct FormatParams {
  VexaVideoFormat format = VEXA_VideoFormat_Unknown;
  uint32_t vSyncAndBackPorchField1 = 0;
  uint32_t vSyncAndBackPorchField2 = 0;
  uint32_t vActiveField1 = 0;
  uint32_t vActiveField2 = 0;
};

/// Tells the block the raster of a format, up to the first failed write; otherwise it answers what the last write
/// answered. What the tables lack is written as 0.
QazStatus ProgramFormat(const RegisterBank& bank, VexaVideoFormat format, std::span<const StandardParams> standards,
                        std::span<const FormatParams> formats);

VideoMode VideoModeOf(const VexaVideoTransport& transport);

/// For a frequency from counts, which are 0 without a signal.
constexpr double DivideOrZero(double dividend, uint32_t count) { return count != 0 ? dividend / count : 0; }

/// The rate in a whole VideoStatus.
constexpr VexaVideoRate DetectedRate(uint32_t videoStatus) {
  return kDetectedRateCodes.Decode(kDetectedFrameRate.Unpack(videoStatus)).value_or(VEXA_VideoRate_Unknown);
}

}  // namespace vexa::hdmi_in_chip
