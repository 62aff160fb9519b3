#include "vexa/widgets/scaling/xcv_registers.h"
#include "vexa/widgets/scaling/xcv_widget.h"

using namespace vexa::xcv;

QazStatus VexaXCVWidget::SetHProcessingMode(VexaXCVProcessingMode mode) {
  return WriteChoice(mBank, kHProcessingMode, mode);
}
QazStatus VexaXCVWidget::GetHProcessingMode(VexaXCVProcessingMode& mode) {
  return vexa::SuccessUnlessFailed(ReadChoice(mBank, kHProcessingMode, mode));
}

QazStatus VexaXCVWidget::SetHFilterMode(VexaXCVHFilterMode mode) { return WriteChoice(mBank, kHFilterMode, mode); }
QazStatus VexaXCVWidget::GetHFilterMode(VexaXCVHFilterMode& mode) {
  return vexa::SuccessUnlessFailed(ReadChoice(mBank, kHFilterMode, mode));
}

QazStatus VexaXCVWidget::SetHFilterEdgeMode(VexaXCVFilterEdge edge) { return WriteChoice(mBank, kHFilterEdge, edge); }
QazStatus VexaXCVWidget::GetHFilterEdgeMode(VexaXCVFilterEdge& edge) {
  return vexa::SuccessUnlessFailed(ReadChoice(mBank, kHFilterEdge, edge));
}

QazStatus VexaXCVWidget::SetHFilterSelect(uint32_t filter) { return mBank.Write(kHFilterSelect, filter); }
QazStatus VexaXCVWidget::GetHFilterSelect(uint32_t& filter) {
  return vexa::SuccessUnlessFailed(mBank.Read(kHFilterSelect, filter));
}

QazStatus VexaXCVWidget::SetActiveHFilterCoefBank(VexaXCVRAMCoefficientBank bank) {
  return WriteChoice(mBank, kHActiveCoefBankSelect, bank);
}
QazStatus VexaXCVWidget::GetActiveHFilterCoefBank(VexaXCVRAMCoefficientBank& bank) {
  return vexa::SuccessUnlessFailed(ReadChoice(mBank, kHActiveCoefBankSelect, bank));
}

QazStatus VexaXCVWidget::SetHIncrement_Y(double increment) {
  return SetHIncrement_Y(ConvertFloatToInt_s15p16(increment, kRounded));
}
QazStatus VexaXCVWidget::SetHIncrement_Y(int32_t raw) { return mBank.Write(kHIncrementY, raw); }
QazStatus VexaXCVWidget::GetHIncrement_Y(double& increment) {
  return GetS15p16(&VexaXCVWidget::GetHIncrement_Y, increment);
}
QazStatus VexaXCVWidget::GetHIncrement_Y(int32_t& raw) {
  return vexa::SuccessUnlessFailed(mBank.Read(kHIncrementY, raw));
}

QazStatus VexaXCVWidget::SetHOffset_Y(double offset) {
  return SetHOffset_Y(ConvertFloatToInt_s15p16(offset, kRounded));
}
QazStatus VexaXCVWidget::SetHOffset_Y(int32_t raw) { return mBank.Write(kHOffsetY, raw); }
QazStatus VexaXCVWidget::GetHOffset_Y(double& offset) { return GetS15p16(&VexaXCVWidget::GetHOffset_Y, offset); }
QazStatus VexaXCVWidget::GetHOffset_Y(int32_t& raw) { return vexa::SuccessUnlessFailed(mBank.Read(kHOffsetY, raw)); }

QazStatus VexaXCVWidget::SetHFirstWrite_Y(int16_t sample) { return mBank.Write(kHFirstWriteY, sample); }
QazStatus VexaXCVWidget::GetHFirstWrite_Y(int16_t& sample) {
  return vexa::SuccessUnlessFailed(mBank.ReadSigned(kHFirstWriteY, sample));
}

QazStatus VexaXCVWidget::SetHIncrement_C(double increment) {
  return SetHIncrement_C(ConvertFloatToInt_s15p16(increment, kRounded));
}
QazStatus VexaXCVWidget::SetHIncrement_C(int32_t raw) { return mBank.Write(kHIncrementC, raw); }
QazStatus VexaXCVWidget::GetHIncrement_C(double& increment) {
  return GetS15p16(&VexaXCVWidget::GetHIncrement_C, increment);
}
QazStatus VexaXCVWidget::GetHIncrement_C(int32_t& raw) {
  return vexa::SuccessUnlessFailed(mBank.Read(kHIncrementC, raw));
}

QazStatus VexaXCVWidget::SetHOffset_C(double offset) {
  return SetHOffset_C(ConvertFloatToInt_s15p16(offset, kRounded));
}
QazStatus VexaXCVWidget::SetHOffset_C(int32_t raw) { return mBank.Write(kHOffsetC, raw); }
QazStatus VexaXCVWidget::GetHOffset_C(double& offset) { return GetS15p16(&VexaXCVWidget::GetHOffset_C, offset); }
QazStatus VexaXCVWidget::GetHOffset_C(int32_t& raw) { return vexa::SuccessUnlessFailed(mBank.Read(kHOffsetC, raw)); }

QazStatus VexaXCVWidget::SetHFirstWrite_C(int16_t sample) { return mBank.Write(kHFirstWriteC, sample); }
QazStatus VexaXCVWidget::GetHFirstWrite_C(int16_t& sample) {
  return vexa::SuccessUnlessFailed(mBank.ReadSigned(kHFirstWriteC, sample));
}

QazStatus VexaXCVWidget::SetVProcessingMode(VexaXCVProcessingMode mode) {
  return WriteChoice(mBank, kVProcessingMode, mode);
}
QazStatus VexaXCVWidget::GetVProcessingMode(VexaXCVProcessingMode& mode) {
  return vexa::SuccessUnlessFailed(ReadChoice(mBank, kVProcessingMode, mode));
}

QazStatus VexaXCVWidget::SetVFilterMode(VexaXCVVFilterMode mode) { return WriteChoice(mBank, kVFilterMode, mode); }
QazStatus VexaXCVWidget::GetVFilterMode(VexaXCVVFilterMode& mode) {
  return vexa::SuccessUnlessFailed(ReadChoice(mBank, kVFilterMode, mode));
}

QazStatus VexaXCVWidget::SetVFilterEdgeMode(VexaXCVFilterEdge edge) { return WriteChoice(mBank, kVFilterEdge, edge); }
QazStatus VexaXCVWidget::GetVFilterEdgeMode(VexaXCVFilterEdge& edge) {
  return vexa::SuccessUnlessFailed(ReadChoice(mBank, kVFilterEdge, edge));
}

QazStatus VexaXCVWidget::SetVFilterSelect(uint32_t filter) { return mBank.Write(kVFilterSelect, filter); }
QazStatus VexaXCVWidget::GetVFilterSelect(uint32_t& filter) {
  return vexa::SuccessUnlessFailed(mBank.Read(kVFilterSelect, filter));
}

QazStatus VexaXCVWidget::SetNumReadStreams(uint8_t count) { return WriteCount(mBank, kVNumReadStreams, count); }
QazStatus VexaXCVWidget::GetNumReadStreams(uint8_t& count) {
  return vexa::SuccessUnlessFailed(ReadCount(mBank, kVNumReadStreams, count));
}

QazStatus VexaXCVWidget::SetFrameRateConvertMode(VexaXCVFrameRateConvertMode mode) {
  return WriteChoice(mBank, kVFrameRateConvertMode, mode);
}
QazStatus VexaXCVWidget::GetFrameRateConvertMode(VexaXCVFrameRateConvertMode& mode) {
  return vexa::SuccessUnlessFailed(ReadChoice(mBank, kVFrameRateConvertMode, mode));
}

QazStatus VexaXCVWidget::SetFilmCadenceHack(bool enable) { return mBank.Write(kFilmCadenceHack, enable); }
QazStatus VexaXCVWidget::GetFilmCadenceHack(bool& enable) {
  return vexa::SuccessUnlessFailed(mBank.Read(kFilmCadenceHack, enable));
}

QazStatus VexaXCVWidget::SetActiveVFilterCoefBank(VexaXCVRAMCoefficientBank bank) {
  return WriteChoice(mBank, kVActiveCoefBankSelect, bank);
}
QazStatus VexaXCVWidget::GetActiveVFilterCoefBank(VexaXCVRAMCoefficientBank& bank) {
  return vexa::SuccessUnlessFailed(ReadChoice(mBank, kVActiveCoefBankSelect, bank));
}

QazStatus VexaXCVWidget::SetVRowBytes(uint32_t bytes) { return mBank.Write(kVRowBytes, bytes); }
QazStatus VexaXCVWidget::GetVRowBytes(uint32_t& bytes) {
  return vexa::SuccessUnlessFailed(mBank.Read(kVRowBytes, bytes));
}

QazStatus VexaXCVWidget::SetVIncrement_UpperField(double increment) {
  return SetVIncrement_UpperField(ConvertFloatToInt_s15p16(increment, kTruncated));
}
QazStatus VexaXCVWidget::SetVIncrement_UpperField(int32_t raw) { return mBank.Write(kVIncrementUpperField, raw); }
QazStatus VexaXCVWidget::GetVIncrement_UpperField(double& increment) {
  return GetS15p16(&VexaXCVWidget::GetVIncrement_UpperField, increment);
}
QazStatus VexaXCVWidget::GetVIncrement_UpperField(int32_t& raw) {
  return vexa::SuccessUnlessFailed(mBank.Read(kVIncrementUpperField, raw));
}

QazStatus VexaXCVWidget::SetVOffset_UpperField(double offset) {
  return SetVOffset_UpperField(ConvertFloatToInt_s15p16(offset, kTruncated));
}
QazStatus VexaXCVWidget::SetVOffset_UpperField(int32_t raw) { return mBank.Write(kVOffsetUpperField, raw); }
QazStatus VexaXCVWidget::GetVOffset_UpperField(double& offset) {
  return GetS15p16(&VexaXCVWidget::GetVOffset_UpperField, offset);
}
QazStatus VexaXCVWidget::GetVOffset_UpperField(int32_t& raw) {
  return vexa::SuccessUnlessFailed(mBank.Read(kVOffsetUpperField, raw));
}

QazStatus VexaXCVWidget::SetVFirstWrite_UpperField(int16_t line) { return mBank.Write(kVFirstWriteUpperField, line); }
QazStatus VexaXCVWidget::GetVFirstWrite_UpperField(int16_t& line) {
  return vexa::SuccessUnlessFailed(mBank.ReadSigned(kVFirstWriteUpperField, line));
}

QazStatus VexaXCVWidget::SetVIncrement_LowerField(double increment) {
  return SetVIncrement_LowerField(ConvertFloatToInt_s15p16(increment, kTruncated));
}
QazStatus VexaXCVWidget::SetVIncrement_LowerField(int32_t raw) { return mBank.Write(kVIncrementLowerField, raw); }
QazStatus VexaXCVWidget::GetVIncrement_LowerField(double& increment) {
  return GetS15p16(&VexaXCVWidget::GetVIncrement_LowerField, increment);
}
QazStatus VexaXCVWidget::GetVIncrement_LowerField(int32_t& raw) {
  return vexa::SuccessUnlessFailed(mBank.Read(kVIncrementLowerField, raw));
}

QazStatus VexaXCVWidget::SetVOffset_LowerField(double offset) {
  return SetVOffset_LowerField(ConvertFloatToInt_s15p16(offset, kTruncated));
}
QazStatus VexaXCVWidget::SetVOffset_LowerField(int32_t raw) { return mBank.Write(kVOffsetLowerField, raw); }
QazStatus VexaXCVWidget::GetVOffset_LowerField(double& offset) {
  return GetS15p16(&VexaXCVWidget::GetVOffset_LowerField, offset);
}
QazStatus VexaXCVWidget::GetVOffset_LowerField(int32_t& raw) {
  return vexa::SuccessUnlessFailed(mBank.Read(kVOffsetLowerField, raw));
}

QazStatus VexaXCVWidget::SetVFirstWrite_LowerField(int16_t line) { return mBank.Write(kVFirstWriteLowerField, line); }
QazStatus VexaXCVWidget::GetVFirstWrite_LowerField(int16_t& line) {
  return vexa::SuccessUnlessFailed(mBank.ReadSigned(kVFirstWriteLowerField, line));
}
