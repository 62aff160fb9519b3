/*
 * Keeps the settings of an HDMI link in one struct and copies single fields in and out through
 * Assign. For saving and restoring, StateWords ties most of the fields into a tuple, and both
 * directions use that same tuple, so they agree on the order. No setter looks at another field, so
 * consistent combinations are up to the caller. Copy construction goes through the virtual getters
 * of the source, while comparison, state words and ShowState use the stored fields directly.
 */
#include "vexa/common/display/hdmi_configuration.h"

#include <cstdio>

#include "vexa/common/assign.h"
#include "vexa/common/state_words.h"

using vexa::Assign;

namespace {

// StateWords ties 13 values, so this size is not the number of settings and does not follow when
// one is added.
constexpr uint32_t kStateSize = 16;

// Other clients read this layout, so the colour range stays out of it.
auto StateWords(auto& s) {
  // The order here is the layout, and it differs from the order of the fields in Settings: hdrMode
  // comes before colorimetry, and dolbyVision is last. Moving an entry changes what other clients
  // read. The `auto&` parameter accepts the const settings of SaveState as well as the writable
  // ones of RestoreState.
  return std::tie(s.format, s.colorSpace, s.sampling, s.bitDepth, s.dviMode, s.hdrMode, s.colorimetry, s.eotf,
                  s.minLuminosity, s.maxLuminosity, s.maxCLL, s.maxFALL, s.dolbyVision);
}

}  // namespace

// The getters are virtual, so a source of a derived class contributes what its overrides report,
// which copying mSettings would bypass. Their statuses are not looked at: a getter that writes
// nothing leaves the default from Settings in place. A new setting needs its own line here, or
// copies will carry its default.
VexaHDMIConfiguration::VexaHDMIConfiguration(const VexaHDMIConfiguration& other) : VexaStateRegisterObject(other) {
  other.GetVideoFormat(mSettings.format);
  other.GetVideoColorSpace(mSettings.colorSpace);
  other.GetVideoColorRange(mSettings.colorRange);
  other.GetVideoSampling(mSettings.sampling);
  other.GetVideoBitDepth(mSettings.bitDepth);
  other.GetDVIMode(mSettings.dviMode);
  other.GetVideoColoremitry(mSettings.colorimetry);
  other.GetVideoEOTF(mSettings.eotf);
  other.GetHDRMinLuminosity(mSettings.minLuminosity);
  other.GetHDRMaxLuminosity(mSettings.maxLuminosity);
  other.GetHDRMaxCLL(mSettings.maxCLL);
  other.GetHDRMaxFALL(mSettings.maxFALL);
  other.GetHDRMode(mSettings.hdrMode);
  other.GetDolbyVision(mSettings.dolbyVision);
}

// The colour range takes part in the comparison although the state words omit it. Two objects with
// equal state words can therefore still be unequal, for example when one has a range set and the
// other was restored from its words into a default object.
bool VexaHDMIConfiguration::operator==(const VexaHDMIConfiguration& other) const {
  return mSettings == other.mSettings;
}

// The answer is constant and does not depend on the settings.
uint32_t VexaHDMIConfiguration::GetStateSize() const { return kStateSize; }

uint32_t VexaHDMIConfiguration::SaveState(uint32_t index) const { return vexa::SaveWord(StateWords(mSettings), index); }

// The value goes straight into mSettings, so a setter overridden in a derived class is not called.
// The colour range keeps whatever it held before.
void VexaHDMIConfiguration::RestoreState(uint32_t index, uint32_t value) {
  vexa::RestoreWord(StateWords(mSettings), index, value);
}

QazStatus VexaHDMIConfiguration::SetVideoFormat(VexaVideoFormat format) { return Assign(mSettings.format, format); }

QazStatus VexaHDMIConfiguration::GetVideoFormat(VexaVideoFormat& format) const {
  return Assign(format, mSettings.format);
}

QazStatus VexaHDMIConfiguration::SetVideoColorSpace(VexaVideoColorSpace space) {
  return Assign(mSettings.colorSpace, space);
}

QazStatus VexaHDMIConfiguration::GetVideoColorSpace(VexaVideoColorSpace& space) const {
  return Assign(space, mSettings.colorSpace);
}

// This value has to be set again after a restore into a fresh object, because no state word brings
// it back.
QazStatus VexaHDMIConfiguration::SetVideoColorRange(VexaVideoColorRange range) {
  return Assign(mSettings.colorRange, range);
}

QazStatus VexaHDMIConfiguration::GetVideoColorRange(VexaVideoColorRange& range) const {
  return Assign(range, mSettings.colorRange);
}

QazStatus VexaHDMIConfiguration::SetVideoSampling(VexaVideoSampling sampling) {
  return Assign(mSettings.sampling, sampling);
}

QazStatus VexaHDMIConfiguration::GetVideoSampling(VexaVideoSampling& sampling) const {
  return Assign(sampling, mSettings.sampling);
}

QazStatus VexaHDMIConfiguration::SetVideoBitDepth(VexaVideoBitDepth depth) { return Assign(mSettings.bitDepth, depth); }

QazStatus VexaHDMIConfiguration::GetVideoBitDepth(VexaVideoBitDepth& depth) const {
  return Assign(depth, mSettings.bitDepth);
}

// Only the flag changes. Colour space, bit depth and the HDR settings stay as they are when DVI
// mode is switched on.
QazStatus VexaHDMIConfiguration::SetDVIMode(bool enable) { return Assign(mSettings.dviMode, enable); }

QazStatus VexaHDMIConfiguration::GetDVIMode(bool& enable) const { return Assign(enable, mSettings.dviMode); }

QazStatus VexaHDMIConfiguration::SetVideoColoremitry(VexaVideoColoremitry colorimetry) {
  return Assign(mSettings.colorimetry, colorimetry);
}

QazStatus VexaHDMIConfiguration::GetVideoColoremitry(VexaVideoColoremitry& colorimetry) const {
  return Assign(colorimetry, mSettings.colorimetry);
}

QazStatus VexaHDMIConfiguration::SetVideoEOTF(VexaVideoEOTF eotf) { return Assign(mSettings.eotf, eotf); }

QazStatus VexaHDMIConfiguration::GetVideoEOTF(VexaVideoEOTF& eotf) const { return Assign(eotf, mSettings.eotf); }

// The level is not compared with the maximum, so the two can be set in either order.
QazStatus VexaHDMIConfiguration::SetHDRMinLuminosity(uint16_t level) { return Assign(mSettings.minLuminosity, level); }

QazStatus VexaHDMIConfiguration::GetHDRMinLuminosity(uint16_t& level) const {
  return Assign(level, mSettings.minLuminosity);
}

QazStatus VexaHDMIConfiguration::SetHDRMaxLuminosity(uint16_t level) { return Assign(mSettings.maxLuminosity, level); }

QazStatus VexaHDMIConfiguration::GetHDRMaxLuminosity(uint16_t& level) const {
  return Assign(level, mSettings.maxLuminosity);
}

QazStatus VexaHDMIConfiguration::SetHDRMaxCLL(uint16_t level) { return Assign(mSettings.maxCLL, level); }

QazStatus VexaHDMIConfiguration::GetHDRMaxCLL(uint16_t& level) const { return Assign(level, mSettings.maxCLL); }

QazStatus VexaHDMIConfiguration::SetHDRMaxFALL(uint16_t level) { return Assign(mSettings.maxFALL, level); }

QazStatus VexaHDMIConfiguration::GetHDRMaxFALL(uint16_t& level) const { return Assign(level, mSettings.maxFALL); }

// Switching HDR off keeps the EOTF and the luminance values, so they are still there when it is
// switched on again.
QazStatus VexaHDMIConfiguration::SetHDRMode(bool enable) { return Assign(mSettings.hdrMode, enable); }

QazStatus VexaHDMIConfiguration::GetHDRMode(bool& enable) const { return Assign(enable, mSettings.hdrMode); }

QazStatus VexaHDMIConfiguration::SetDolbyVision(bool enable) { return Assign(mSettings.dolbyVision, enable); }

QazStatus VexaHDMIConfiguration::GetDolbyVision(bool& enable) const { return Assign(enable, mSettings.dolbyVision); }

// Prints the stored fields and not what the getters report, so a derived class that overrides a
// getter may show a different value here. The colour range is listed too, although it is not
// saved. The bool and uint16_t fields are promoted to int when passed, as %d expects.
void VexaHDMIConfiguration::ShowState() const {
  std::fprintf(stderr, "%s: VF   %d\n", __func__, mSettings.format);
  std::fprintf(stderr, "%s: VCS  %d\n", __func__, mSettings.colorSpace);
  std::fprintf(stderr, "%s: VCR  %d\n", __func__, mSettings.colorRange);
  std::fprintf(stderr, "%s: VC   %d\n", __func__, mSettings.colorimetry);
  std::fprintf(stderr, "%s: VS   %d\n", __func__, mSettings.sampling);
  std::fprintf(stderr, "%s: VBD  %d\n", __func__, mSettings.bitDepth);
  std::fprintf(stderr, "%s: EOTF %d\n", __func__, mSettings.eotf);
  std::fprintf(stderr, "%s: MinL %d\n", __func__, mSettings.minLuminosity);
  std::fprintf(stderr, "%s: MaxL %d\n", __func__, mSettings.maxLuminosity);
  std::fprintf(stderr, "%s: CLL  %d\n", __func__, mSettings.maxCLL);
  std::fprintf(stderr, "%s: FALL %d\n", __func__, mSettings.maxFALL);
  std::fprintf(stderr, "%s: DVI  %d\n", __func__, mSettings.dviMode);
  std::fprintf(stderr, "%s: HDR  %d\n", __func__, mSettings.hdrMode);
  std::fprintf(stderr, "%s: Dlby %d\n", __func__, mSettings.dolbyVision);
}
