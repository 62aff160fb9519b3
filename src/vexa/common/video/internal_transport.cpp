/*
 * Adds an internal pixel rate to the wire timing that VexaVideoTransport holds. The constructors
 * that take a format or a configuration go through SetDefaultFormat, which lets the base fill in
 * the wire timing and then derives the internal clock from the frame rate. Saving and restoring
 * give the low word indices to the base and the later ones to this class.
 */
#include "vexa/common/video/internal_transport.h"

#include "vexa/common/assign.h"
#include "vexa/common/state_words.h"
#include "vexa/common/video/sdi_transport.h"
#include "vexa/common/video/video_configuration.h"
#include "vexa/common/video/video_format_info.h"

VexaInternalTransport::VexaInternalTransport(VexaVideoFormat format) {
  VexaInternalTransport::SetDefaultFormat(format);
}

VexaInternalTransport::VexaInternalTransport(VexaVideoStandard standard, VexaVideoRate frameRate,
                                             VexaPixelRate pixelRate, VexaPixelRate internalPixelRate)
    : VexaVideoTransport(standard, frameRate, pixelRate), mInternalPixelRate(internalPixelRate) {}

VexaInternalTransport::VexaInternalTransport(const VexaVideoConfiguration* configuration) {
  VexaVideoFormat format{};
  // A null configuration or a failed query skips the defaults, so the internal rate stays at its
  // Unknown initialiser.
  if (configuration && QazSucceeded(configuration->GetVideoFormat(format)))
    VexaInternalTransport::SetDefaultFormat(format);
}

VexaInternalTransport::VexaInternalTransport(VexaVideoFormat format, const VexaSDITransport* transport)
    : VexaInternalTransport(format) {
  // The base assignment replaces the wire timing alone and leaves mInternalPixelRate as the
  // delegated constructor set it from the format.
  if (transport) VexaVideoTransport::operator=(*transport);
}

bool VexaInternalTransport::operator==(const VexaInternalTransport& other) const {
  return VexaVideoTransport::operator==(other) && mInternalPixelRate == other.mInternalPixelRate;
}

// One list serves both saving and restoring, since `self` may be const or not. The deduced return
// type requires this definition to stand above its callers.
auto VexaInternalTransport::Words(auto& self) { return std::tie(self.mInternalPixelRate); }

uint32_t VexaInternalTransport::GetStateSize() const { return kStateSize + kOwnWords; }

uint32_t VexaInternalTransport::SaveState(uint32_t index) const {
  if (index < kStateSize) return VexaVideoTransport::SaveState(index);
  // Own words count from 0, so index kStateSize is the internal pixel rate.
  return vexa::SaveWord(Words(*this), index - kStateSize);
}

void VexaInternalTransport::RestoreState(uint32_t index, uint32_t value) {
  if (index < kStateSize) return VexaVideoTransport::RestoreState(index, value);
  vexa::RestoreWord(Words(*this), index - kStateSize, value);
}

void VexaInternalTransport::SetDefaultFormat(VexaVideoFormat format) {
  // Must run first, because the next line reads the base's mVideoFrameRate.
  VexaVideoTransport::SetDefaultFormat(format);
  const bool fractional = VexaVideoFormatInfo::GetVideoRateDuration(mVideoFrameRate) > 1;
  mInternalPixelRate = fractional ? VEXA_PixelRate_14835 : VEXA_PixelRate_14850;
}

QazStatus VexaInternalTransport::SetInternalPixelRate(VexaPixelRate rate) {
  return vexa::AssignIfListed(mInternalPixelRate, rate, kVexaPixelRateCount);
}

QazStatus VexaInternalTransport::GetInternalPixelRate(VexaPixelRate& rate) const {
  return vexa::Assign(rate, mInternalPixelRate);
}

QazStatus VexaInternalTransport::GetInternalWidth(uint32_t& width) const {
  return GetWidthAt(mInternalPixelRate, width);
}

uint64_t VexaInternalTransport::GetInternalPixelRateScale() const {
  return VexaVideoFormatInfo::GetPixelRateScale(mInternalPixelRate);
}

uint64_t VexaInternalTransport::GetInternalPixelRateDuration() const {
  return VexaVideoFormatInfo::GetPixelRateDuration(mInternalPixelRate);
}
