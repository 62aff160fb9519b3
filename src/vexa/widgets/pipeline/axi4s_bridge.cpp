/*
 * Implements the reset, the error flags and the 4:2:0 converter once for both stream directions.
 * The reset and the flags have fixed places in the mode register, while the converter's fields
 * come from m420, which the derived class hands to the constructor, so the same code serves
 * converters at different registers. The transport pair goes through the listed-field helpers and
 * the other getters through Straight. The instantiations at the end provide the code for both sets
 * of enums.
 */
#include "vexa/widgets/pipeline/axi4s_bridge.h"

#include "vexa/widgets/pipeline/axi4s_registers.h"
#include "vexa/widgets/pipeline/axi4s_to_vexa_widget.h"
#include "vexa/widgets/pipeline/listed_field.h"
#include "vexa/widgets/pipeline/vexa_to_axi4s_widget.h"

namespace vexa {

using namespace axi4s;

// Writes one level and makes no pulse of its own: a caller that wants a pulse calls with true and
// then with false.
template <typename T, T kInvalid, typename I, I kSampleHold>
QazStatus Axi4sBridge<T, kInvalid, I, kSampleHold>::SetSoftwareReset(bool reset) {
  return mBank.Write(kReset, reset);
}

template <typename T, T kInvalid, typename I, I kSampleHold>
QazStatus Axi4sBridge<T, kInvalid, I, kSampleHold>::GetSoftwareReset(bool& reset) {
  return mBank.Straight().Read(kReset, reset);
}

template <typename T, T kInvalid, typename I, I kSampleHold>
QazStatus Axi4sBridge<T, kInvalid, I, kSampleHold>::GetBadFormatError(bool& error) {
  return mBank.Straight().Read(kBadFormat, error);
}

template <typename T, T kInvalid, typename I, I kSampleHold>
QazStatus Axi4sBridge<T, kInvalid, I, kSampleHold>::GetFifoOverflowError(bool& error) {
  return mBank.Straight().Read(kFifoOverflow, error);
}

template <typename T, T kInvalid, typename I, I kSampleHold>
QazStatus Axi4sBridge<T, kInvalid, I, kSampleHold>::GetFifoUnderflowError(bool& error) {
  return mBank.Straight().Read(kFifoUnderflow, error);
}

template <typename T, T kInvalid, typename I, I kSampleHold>
QazStatus Axi4sBridge<T, kInvalid, I, kSampleHold>::Set420ConvertEnable(bool enable) {
  return mBank.Write(m420.enable, enable);
}

template <typename T, T kInvalid, typename I, I kSampleHold>
QazStatus Axi4sBridge<T, kInvalid, I, kSampleHold>::Get420ConvertEnable(bool& enable) {
  return mBank.Straight().Read(m420.enable, enable);
}

// Each direction has its own transport enum, so the value to refuse comes in as a template
// argument.
template <typename T, T kInvalid, typename I, I kSampleHold>
QazStatus Axi4sBridge<T, kInvalid, I, kSampleHold>::Set420ConvertVideoTransport(T transport) {
  return WriteListed(mBank, m420.transport, transport, kInvalid);
}

template <typename T, T kInvalid, typename I, I kSampleHold>
QazStatus Axi4sBridge<T, kInvalid, I, kSampleHold>::Get420ConvertVideoTransport(T& transport) {
  return ReadListed(mBank, m420.transport, transport, kInvalid);
}

// The comparison gives the bit itself, 1 for SampleHold and 0 for the rest, so no value can fall
// outside the field.
template <typename T, T kInvalid, typename I, I kSampleHold>
QazStatus Axi4sBridge<T, kInvalid, I, kSampleHold>::Set420ConvertVInterpolator(I interpolator) {
  return mBank.Write(m420.interpolator, interpolator == kSampleHold);
}

// The bit goes into the enum as a number, so the enumerators have to keep to 0 for Bilinear and 1
// for SampleHold.
template <typename T, T kInvalid, typename I, I kSampleHold>
QazStatus Axi4sBridge<T, kInvalid, I, kSampleHold>::Get420ConvertVInterpolator(I& interpolator) {
  return mBank.Straight().Read(m420.interpolator, interpolator);
}

template <typename T, T kInvalid, typename I, I kSampleHold>
QazStatus Axi4sBridge<T, kInvalid, I, kSampleHold>::Set420ConvertBypass(bool bypass) {
  return mBank.Write(m420.bypass, bypass);
}

template <typename T, T kInvalid, typename I, I kSampleHold>
QazStatus Axi4sBridge<T, kInvalid, I, kSampleHold>::Get420ConvertBypass(bool& bypass) {
  return mBank.Straight().Read(m420.bypass, bypass);
}

// The other converter methods do not check this bit, so a caller that needs to know asks here
// first.
template <typename T, T kInvalid, typename I, I kSampleHold>
QazStatus Axi4sBridge<T, kInvalid, I, kSampleHold>::Get420ConvertPresent(bool& present) {
  return mBank.Straight().Read(m420.present, present);
}

// The members are defined in this source file, so other files can link only to the instantiations
// made here. A further bridge type needs its own line, or its use ends in undefined symbols.
template class Axi4sBridge<VexaAxi4sToVexaVideoTransport, VEXA_Axi4sToVexaVideoTransport_Invalid,
                           VexaAxi4sToVexa420VInterpolator, VEXA_Axi4sToVexa420VInterpolator_SampleHold>;
template class Axi4sBridge<VexaVexaToAxi4sVideoTransport, VEXA_VexaToAxi4sVideoTransport_Invalid,
                           VexaVexaToAxi4s420VInterpolator, VEXA_VexaToAxi4s420VInterpolator_SampleHold>;

}  // namespace vexa
