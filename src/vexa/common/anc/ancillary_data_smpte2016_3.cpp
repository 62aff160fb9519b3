#include "vexa/common/anc/ancillary_data_smpte2016_3.h"

#include <algorithm>

#include "vexa/common/anc/byte_field.h"
#include "vexa/common/big_endian.h"
#include "vexa/common/table.h"

namespace {

using vexa::ancillary::ByteField;
using Bar = vexa::ancillary::Smpte2016Content::Bar;

constexpr ByteField kCode{.byte = 0, .lowBit = 3, .width = 4};
constexpr ByteField kCodedFrame{.byte = 0, .lowBit = 2};
constexpr ByteField kTopAndBottom{.byte = 3, .lowBit = 6, .width = 2};
constexpr ByteField kLeftAndRight{.byte = 3, .lowBit = 4, .width = 2};
constexpr uint32_t kBothBars = 0b11;

// A bar value is a big-endian word with two marker bits on top.
constexpr size_t kFirstBarByte = 4;
constexpr size_t kSecondBarByte = 6;
constexpr uint16_t kBarMarker = 0xC000;

Bar LoadBar(const uint8_t* word) {
  return {true, static_cast<uint16_t>(vexa::LoadBigEndian<uint16_t>(word) & VexaAncillaryData_SMPTE2016_MaxBarValue)};
}

void StoreBars(std::span<uint8_t> payload, Bar first, Bar second) {
  vexa::StoreBigEndian<uint16_t>(&payload[kFirstBarByte], kBarMarker | first.value);
  vexa::StoreBigEndian<uint16_t>(&payload[kSecondBarByte], kBarMarker | second.value);
}

Bar LimitedBar(bool present, uint16_t value) {
  return {present, std::min(value, VexaAncillaryData_SMPTE2016_MaxBarValue)};
}

}  // namespace

QazStatus VexaAncillaryData_Smpte2016_3::ParsePayloadData() {
  if (GetDC() < VexaAncillaryData_SMPTE2016_3_PayloadSize) return RejectPayload();
  mContent = {};
  mContent.code = kCode.Read<VexaAncillaryData_SMPTE2016_AFDCode>(mPayload);
  mContent.codedFrame = kCodedFrame.Read<VexaAncillaryData_SMPTE2016_AFDCodedFrame>(mPayload);
  const Bar first = LoadBar(&mPayload[kFirstBarByte]);
  const Bar second = LoadBar(&mPayload[kSecondBarByte]);
  if (kTopAndBottom.Read<bool>(mPayload)) {
    mContent.top = first;
    mContent.bottom = second;
  } else if (kLeftAndRight.Read<bool>(mPayload)) {
    mContent.left = first;
    mContent.right = second;
  }
  return AcceptPayload();
}

QazStatus VexaAncillaryData_Smpte2016_3::GeneratePayloadData() {
  return BuildPayload([this] {
    kCode.Write(mPayload, mContent.code);
    kCodedFrame.Write(mPayload, mContent.codedFrame);
    if (mContent.top.present || mContent.bottom.present) {
      kTopAndBottom.Write(mPayload, kBothBars);
      StoreBars(mPayload, mContent.top, mContent.bottom);
    } else if (mContent.left.present || mContent.right.present) {
      kLeftAndRight.Write(mPayload, kBothBars);
      StoreBars(mPayload, mContent.left, mContent.right);
    } else {
      StoreBars(mPayload, {}, {});
    }
  });
}

QazStatus VexaAncillaryData_Smpte2016_3::SetAFDData(VexaAncillaryData_SMPTE2016_AFDCodedFrame codedFrame,
                                                    VexaAncillaryData_SMPTE2016_AFDCode code) {
  const bool is4x3 = codedFrame == VEXA_AncillaryData_SMPTE2016_AFDCodedFrame_4x3;
  const bool isListed = vexa::IsBetween(code, VEXA_AncillaryData_SMPTE2016_AFDCode_Undefined,
                                        VEXA_AncillaryData_SMPTE2016_AFDCode_16x9Protect4x3);
  mContent.codedFrame = is4x3 ? codedFrame : VEXA_AncillaryData_SMPTE2016_AFDCodedFrame_16x9;
  mContent.code = isListed ? code : VEXA_AncillaryData_SMPTE2016_AFDCode_Undefined;
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaAncillaryData_Smpte2016_3::GetAFDData(VexaAncillaryData_SMPTE2016_AFDCodedFrame& codedFrame,
                                                    VexaAncillaryData_SMPTE2016_AFDCode& code) const {
  codedFrame = mContent.codedFrame;
  code = mContent.code;
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaAncillaryData_Smpte2016_3::SetBarData(bool topFlag, uint16_t topValue, bool bottomFlag,
                                                    uint16_t bottomValue, bool leftFlag, uint16_t leftValue,
                                                    bool rightFlag, uint16_t rightValue) {
  mContent.top = LimitedBar(topFlag, topValue);
  mContent.bottom = LimitedBar(bottomFlag, bottomValue);
  mContent.left = LimitedBar(leftFlag, leftValue);
  mContent.right = LimitedBar(rightFlag, rightValue);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaAncillaryData_Smpte2016_3::GetBarData(bool& topFlag, uint16_t& topValue, bool& bottomFlag,
                                                    uint16_t& bottomValue, bool& leftFlag, uint16_t& leftValue,
                                                    bool& rightFlag, uint16_t& rightValue) const {
  topFlag = mContent.top.present;
  topValue = mContent.top.value;
  bottomFlag = mContent.bottom.present;
  bottomValue = mContent.bottom.value;
  leftFlag = mContent.left.present;
  leftValue = mContent.left.value;
  rightFlag = mContent.right.present;
  rightValue = mContent.right.value;
  return QAZ_STATUS_SUCCESS;
}
