/*
 * Serves the receiver widgets whose chip has several register maps behind one I2C master. Some
 * getters answer from values stored earlier, others read the block or the chip at the time of the
 * call. The Follow overloads update the stored values and report a change, so that a caller can
 * act on changes alone. Select decides which map the chip accesses through the shared bus object
 * reach.
 */
#include "vexa/widgets/hdmi/hdmi_in_multi_map_base.h"

#include <utility>

#include "vexa/common/assign.h"
#include "vexa/widgets/hdmi/hdmi_in_multi_map_registers.h"

using namespace vexa::hdmi_in_chip;
using namespace vexa::hdmi_in_chip::multi_map;
using vexa::Assign;

QazStatus VexaHDMIInMultiMapBase::Get3DFormat(VexaHDMI_3D_FORMAT& format3D) { return Assign(format3D, m3DFormat); }
QazStatus VexaHDMIInMultiMapBase::GetVesaFormat(VexaVesaFormat& vesa) { return Assign(vesa, mVesaFormat); }
QazStatus VexaHDMIInMultiMapBase::GetAVIframeData(VEXA_HDMI_AVI_Params& params) { return Assign(params, mAVIParams); }

QazStatus VexaHDMIInMultiMapBase::GetHVLocked(bool& locked) {
  // A status that is neither plain success nor a failure is turned into success here.
  return vexa::SuccessUnlessFailed(mBank.Read(kHVLocked, locked));
}

QazStatus VexaHDMIInMultiMapBase::IsProgressiveTransport(bool& progressive) {
  return vexa::SuccessUnlessFailed(mBank.Read(kProgressive, progressive));
}

QazStatus VexaHDMIInMultiMapBase::DetermineInterlacedInput(bool& interlaced) {
  // Selects no map itself, so the HDMI map has to be selected before the call.
  return ReadChip(mBus, interlacedMask, interlaced);
}

QazStatus VexaHDMIInMultiMapBase::RegisterWrite(uint32_t offset, uint32_t value, uint32_t mask, uint32_t shift) {
  return mBank.WriteMasked(offset, value, mask, shift);
}

QazStatus VexaHDMIInMultiMapBase::RegisterRead(uint32_t offset, uint32_t* value, uint32_t mask, uint32_t shift) {
  return value ? mBank.ReadMasked(offset, *value, mask, shift) : QAZ_STATUS_NULL;
}

void VexaHDMIInMultiMapBase::Select(uint8_t map) { mBus.Initialize(mRegisterCache, mBank.Base(), map); }

bool VexaHDMIInMultiMapBase::Follow(VexaHDMI_3D_FORMAT format3D) {
  // The exchange stores the new format and yields the old one, so an unchanged format causes no
  // register write.
  if (std::exchange(m3DFormat, format3D) == format3D) return false;
  // The status of this write is dropped; the answer tells only that the format changed.
  std::ignore = mBank.Write(k3DFramePackedMode, format3D == VEXA_HDMI_3D_FORMAT_FramePacked);
  return true;
}

bool VexaHDMIInMultiMapBase::Follow(VexaVideoRate rate) {
  // Unknown is tested first, so it never replaces the stored rate: 50 Hz, Unknown, 50 Hz answers
  // true, false, false when starting from another rate.
  return rate != VEXA_VideoRate_Unknown && std::exchange(mFrameRate, rate) != rate;
}

bool VexaHDMIInMultiMapBase::Follow(VexaVesaFormat vesa) {
  return vesa != VEXA_VesaFormat_Unknown && std::exchange(mVesaFormat, vesa) != vesa;
}

void VexaHDMIInMultiMapBase::DescribeBlock(std::initializer_list<vexa::Field> setup) {
  DescribeI2cMaster(1, kMaps, {kRamDataStatus});
  Describe(kVideoSetup, setup);
  DescribeRaster();
  DescribeStatus({kDetected4K});
  // Has to follow DescribeStatus directly, as it is one more field of VideoStatus.
  DescribeField(kProgressive);
  Describe(kHorizontalMeasurements, {kHTotalPixelsPerLine, kHActivePixelsPerLine});
  Describe(kHBlankingMeasurements, {kHFrontPorchPixels, kHBackPorchPixels});
  Describe(kHBlankingMeasurements1, {kHSyncPixels, kHBlankingPixels});
  Describe(kVerticalMeasurementsField0, {kVTotalLinesField0, kVActiveLinesField0});
  Describe(kVerticalMeasurementsField1, {kVTotalLinesField1, kVActiveLinesField1});
}
