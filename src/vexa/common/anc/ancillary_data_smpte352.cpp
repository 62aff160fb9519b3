#include "vexa/common/anc/ancillary_data_smpte352.h"

#include "vexa/common/anc/byte_field.h"
#include "vexa/common/assign.h"
#include "vexa/common/numeric.h"
#include "vexa/common/status.h"

namespace {

using vexa::Assign;
using vexa::ancillary::ByteField;

constexpr ByteField kPayloadID{.byte = 0, .width = 8};
constexpr ByteField kTransportProgressive{.byte = 1, .lowBit = 7};
constexpr ByteField kContentProgressive{.byte = 1, .lowBit = 6};
constexpr ByteField kFrameRate{.byte = 1, .width = 4};
constexpr ByteField kAspect{.byte = 2, .lowBit = 7};
constexpr ByteField kH2kFlag{.byte = 2, .lowBit = 6};
constexpr ByteField kSampling{.byte = 2, .width = 4};
constexpr ByteField kChannelID{.byte = 3, .lowBit = 6, .width = 2};
constexpr ByteField kBitDepth{.byte = 3, .width = 2};

template <typename T>
QazStatus AssignIfFits(T& target, T value, ByteField field) {
  return static_cast<uint32_t>(value) <= vexa::LowBits(field.width) ? Assign(target, value) : QAZ_STATUS_RANGE;
}

}  // namespace

QazStatus VexaAncillaryData_Smpte352::ParsePayloadData() {
  if (GetDC() < VexaAncillaryData_SMPTE352_PayloadSize) return RejectPayload();
  mContent = {
      .payloadID = kPayloadID.Read(mPayload),
      .transportProgressive = kTransportProgressive.Read<bool>(mPayload),
      .contentProgressive = kContentProgressive.Read<bool>(mPayload),
      .frameRate = kFrameRate.Read<VexaAncillaryData_Smpte352_FrameRate>(mPayload),
      .aspect = kAspect.Read<VexaAncillaryData_Smpte352_Aspect>(mPayload),
      .h2kFlag = kH2kFlag.Read<VexaAncillaryData_Smpte352_H2kFlag>(mPayload),
      .sampling = kSampling.Read<VexaAncillaryData_Smpte352_Sampling>(mPayload),
      .channelID = kChannelID.Read(mPayload),
      .bitDepth = kBitDepth.Read<VexaAncillaryData_Smpte352_BitDepth>(mPayload),
  };
  return AcceptPayload();
}

QazStatus VexaAncillaryData_Smpte352::GeneratePayloadData() {
  return BuildPayload([this] {
    kPayloadID.Write(mPayload, mContent.payloadID);
    kTransportProgressive.Write(mPayload, mContent.transportProgressive);
    kContentProgressive.Write(mPayload, mContent.contentProgressive);
    kFrameRate.Write(mPayload, mContent.frameRate);
    kAspect.Write(mPayload, mContent.aspect);
    kH2kFlag.Write(mPayload, mContent.h2kFlag);
    kSampling.Write(mPayload, mContent.sampling);
    kChannelID.Write(mPayload, mContent.channelID);
    kBitDepth.Write(mPayload, mContent.bitDepth);
  });
}

QazStatus VexaAncillaryData_Smpte352::SetVideoPayloadID(VexaAncillaryData_Smpte352_PayloadID id) {
  return SetVideoPayloadID(static_cast<uint8_t>(id));
}

QazStatus VexaAncillaryData_Smpte352::SetVideoPayloadID(uint8_t id) { return Assign(mContent.payloadID, id); }

QazStatus VexaAncillaryData_Smpte352::GetVideoPayloadID(VexaAncillaryData_Smpte352_PayloadID& id) const {
  uint8_t byte = 0;
  VEXA_TRY(GetVideoPayloadID(byte));
  return Assign(id, static_cast<VexaAncillaryData_Smpte352_PayloadID>(byte));
}

QazStatus VexaAncillaryData_Smpte352::GetVideoPayloadID(uint8_t& id) const { return Assign(id, mContent.payloadID); }

QazStatus VexaAncillaryData_Smpte352::SetVideoTransportProgressive(bool progressive) {
  return Assign(mContent.transportProgressive, progressive);
}
bool VexaAncillaryData_Smpte352::GetVideoTransportProgressive() const { return mContent.transportProgressive; }

QazStatus VexaAncillaryData_Smpte352::SetVideoContentProgressive(bool progressive) {
  return Assign(mContent.contentProgressive, progressive);
}
bool VexaAncillaryData_Smpte352::GetVideoContentProgressive() const { return mContent.contentProgressive; }

QazStatus VexaAncillaryData_Smpte352::SetVideoFrameRate(VexaAncillaryData_Smpte352_FrameRate rate) {
  return Assign(mContent.frameRate, rate);
}
VexaAncillaryData_Smpte352_FrameRate VexaAncillaryData_Smpte352::GetVideoFrameRate() const {
  return mContent.frameRate;
}

QazStatus VexaAncillaryData_Smpte352::SetVideoAspectRatio(VexaAncillaryData_Smpte352_Aspect aspect) {
  return AssignIfFits(mContent.aspect, aspect, kAspect);
}
VexaAncillaryData_Smpte352_Aspect VexaAncillaryData_Smpte352::GetVideoAspectRatio() const { return mContent.aspect; }

QazStatus VexaAncillaryData_Smpte352::SetH2kFlag(VexaAncillaryData_Smpte352_H2kFlag flag) {
  return AssignIfFits(mContent.h2kFlag, flag, kH2kFlag);
}
VexaAncillaryData_Smpte352_H2kFlag VexaAncillaryData_Smpte352::GetH2kFlag() const { return mContent.h2kFlag; }

QazStatus VexaAncillaryData_Smpte352::SetVideoSampling(VexaAncillaryData_Smpte352_Sampling sampling) {
  return Assign(mContent.sampling, sampling);
}
VexaAncillaryData_Smpte352_Sampling VexaAncillaryData_Smpte352::GetVideoSampling() const { return mContent.sampling; }

QazStatus VexaAncillaryData_Smpte352::SetVideoBitDepth(VexaAncillaryData_Smpte352_BitDepth depth) {
  return Assign(mContent.bitDepth, depth);
}
VexaAncillaryData_Smpte352_BitDepth VexaAncillaryData_Smpte352::GetVideoBitDepth() const { return mContent.bitDepth; }

QazStatus VexaAncillaryData_Smpte352::SetChannelID(uint8_t id) {
  return AssignIfFits(mContent.channelID, id, kChannelID);
}
uint8_t VexaAncillaryData_Smpte352::GetChannelID() const { return mContent.channelID; }
