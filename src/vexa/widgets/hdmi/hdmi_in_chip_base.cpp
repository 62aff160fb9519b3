/*
 * Hands out the video configuration for the stored format and describes the registers that the
 * receiver widgets share. The descriptions build on order: a register comes first, and the fields
 * and values added singly after it belong to what was described last. A widget's own additions
 * therefore have to go in at the right point.
 */
#include "vexa/widgets/hdmi/hdmi_in_chip_base.h"

#include "vexa/common/format.h"
#include "vexa/common/video/video_configuration.h"
#include "vexa/device/registers/i2c_registers.h"
#include "vexa/widgets/hdmi/hdmi_in_chip_registers.h"

using namespace vexa::hdmi_in_chip;
using vexa::Field;
using vexa::Format;

QazStatus VexaHDMIInChipBase::GetVideoConfiguration(VexaVideoConfiguration* configuration) {
  if (configuration == nullptr) return QAZ_STATUS_NULL;
  return mVideoFormat != VEXA_VideoFormat_Unknown ? configuration->SetDefaultFormat(mVideoFormat)
                                                  : configuration->SetVideoFormat(VEXA_VideoFormat_Unknown);
}

void VexaHDMIInChipBase::DescribeI2cMaster(uint32_t number, std::span<const vexa::NamedValue> devices,
                                           std::initializer_list<Field> more) {
  using namespace vexa::i2c;
  // Any number but 1 gives the second master, whose registers lie 16 further on.
  const uint32_t offset = number == 1 ? 0 : kSecondI2cMaster;
  const auto describeNumbered = [&](std::initializer_list<Field> fields) {
    // The number in front of the name keeps the fields of the two masters apart.
    for (const Field& field : fields) DescribeField(field.Named(Format("%u%s", number, field.name).c_str()));
  };

  Describe(kControl.Moved(offset).Named(Format("i2c%uControl", number).c_str()));
  describeNumbered({kSubAddr, kDevAddr.Values(devices), kReadDisable, kWriteBusy, kI2cError, kI2cBusy, kReseti2c});
  // These have to come before the data register is described, since they belong to the control
  // register. They keep their names without a number.
  for (const Field& field : more) DescribeField(field);
  Describe(kData.Moved(offset).Named(Format("i2c%uData", number).c_str()));
  describeNumbered({kDataOut, kDataIn});
}

void VexaHDMIInChipBase::DescribeCounts(std::initializer_list<Field> counts) {
  // The register is made from the field's own offset and name.
  for (const Field& count : counts) Describe({count.offset, count.name}, {count});
}

void VexaHDMIInChipBase::DescribeRaster() {
  DescribeCounts({kHSyncDurationAndBackPorch, kHActive, kVSyncDurationAndBackPorchField1,
                  kVSyncDurationAndBackPorchField2, kVActiveField1, kVActiveField2});
}

void VexaHDMIInChipBase::DescribeStatus(std::initializer_list<vexa::NamedValue> moreStandards) {
  Describe(kVideoStatus, {kDetectedFrameRate, kDetectedStandard});
  // The detected standard is the last field described above, so further standards have to be added
  // before the flags.
  for (const vexa::NamedValue& standard : moreStandards) DescribeValue(standard);
  for (const Field& flag : {kIdentValid, kHVLocked, kHD74vs27Mhz}) DescribeField(flag);
}
