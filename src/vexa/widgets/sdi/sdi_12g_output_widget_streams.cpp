// The controls that each of the eight data streams has.

#include <bit>

#include "vexa/common/assign.h"
#include "vexa/common/table.h"
#include "vexa/widgets/sdi/sdi_12g_output_registers.h"
#include "vexa/widgets/sdi/sdi_12g_output_widget.h"
#include "vexa/widgets/sdi_signal.h"

using namespace vexa;
using namespace vexa::sdi;
using namespace vexa::sdi_12g;
using namespace vexa::sdi_12g::output;

namespace {

using Self = VexaSDI12gOutputWidget;
using Link = VexaSDI12gOutputLink;

// Taken from the video select field of stream 0A but used as the limit for audio codes too, so the
// select fields of all streams, video and audio, have to be at least this wide.
constexpr uint32_t kMaxSelect = sLink2SourceSelRegs[0].Max();

// A null field stands for a link that has no table row. It gives QAZ_STATUS_RANGE and leaves the
// three outputs as they were.
QazStatus PlaceOf(const Field* field, uint32_t& offset, uint32_t& mask, uint32_t& shift) {
  if (field == nullptr) return QAZ_STATUS_RANGE;
  offset = field->offset;
  mask = field->Mask();
  shift = field->shift;
  return QAZ_STATUS_SUCCESS;
}

// Only the value for all streams is replaced. Any other value, even one outside the enumeration,
// passes through unchanged so that the table lookup can still refuse it.
Link FirstIfAll(Link link) { return link == VEXA_SDI12gOutputLink_All ? VEXA_SDI12gOutputLink_0A : link; }

}  // namespace

// Calls the lookup through a member pointer. The lookups are virtual, so an override in a derived
// class also moves the field that the setters and getters here use.
QazStatus VexaSDI12gOutputWidget::Locate(Lookup lookup, Link link, Field& field) {
  uint32_t mask = 0;
  VEXA_TRY((this->*lookup)(link, field.offset, mask, field.shift));
  // The lookups report a mask while a Field holds a width, so the set bits are counted: a mask
  // with eight of them gives a width of 8. This relies on the mask being one unbroken run.
  field.width = std::popcount(mask);
  return QAZ_STATUS_SUCCESS;
}

// Finds the stream's whole identifier word first, then narrows it to one byte, using only the
// word's offset. The number is checked before it is used to compute the byte's place, because the
// enumeration can carry any int32_t. For all streams the lookup picks 0A.
QazStatus VexaSDI12gOutputWidget::LocatePayloadByte(Link link, VexaSDI12gPayloadIDByteNum number, Field& field) {
  VEXA_TRY(Locate(&Self::GetVPIDDataRegister, link, field));
  if (!IsBetween(number, VEXA_SDI12gPayloadIDByteNum_Byte1, VEXA_SDI12gPayloadIDByteNum_Byte4)) return QAZ_STATUS_RANGE;
  return Assign(field, PayloadByteField(field.offset, number));
}

// For all streams this calls the public setter once per stream rather than itself, so an override
// of the setter runs for each one. The nested calls carry a single link and therefore take the
// lower path, which ends the recursion.
template <typename Value>
QazStatus VexaSDI12gOutputWidget::WriteStream(Setter<Value> setter, Lookup lookup, Link link, Value value) {
  if (link == VEXA_SDI12gOutputLink_All) {
    QazStatus status = QAZ_STATUS_SUCCESS;
    // Stops at the first failure without undoing anything: if stream 3 (1B) fails, 0A, 0B and 1A
    // keep the new value and 2A onwards are not touched.
    for (uint32_t stream = 0; stream < kStreams && QazSucceeded(status); ++stream) {
      status = (this->*setter)(static_cast<Link>(stream), value);
    }
    return status;
  }
  Field field;
  VEXA_TRY(Locate(lookup, link, field));
  return mBank.Write(field, value);
}

// The per-stream lookups have no row for all streams, so that value is turned into 0A beforehand.
// The result says nothing about whether the other seven streams agree.
template <typename Value>
QazStatus VexaSDI12gOutputWidget::ReadStream(Lookup lookup, Link link, Value& value) {
  Field field;
  VEXA_TRY(Locate(lookup, FirstIfAll(link), field));
  return mBank.Read(field, value);
}

// Does not go through WriteStream, because this lookup accepts all streams itself and returns one
// field that covers their enable bits.
QazStatus VexaSDI12gOutputWidget::SetPayloadIDInsertionEnable(Link link, bool enable) {
  Field field;
  VEXA_TRY(Locate(&Self::GetVPIDInsertRegister, link, field));
  // Max() sets every bit of the field, so the same line serves both cases: 1 for a one-bit field,
  // 0xFF for an eight-bit one. Writing a plain 1 would enable just one stream of the combined
  // field.
  return mBank.Write(field, enable ? field.Max() : 0);
}

QazStatus VexaSDI12gOutputWidget::GetPayloadIDInsertionEnable(Link link, bool& enabled) {
  Field field;
  uint32_t bits = 0;
  VEXA_TRY(Locate(&Self::GetVPIDInsertRegister, link, field));
  VEXA_TRY(mBank.Read(field, bits));
  // Compares with the full field instead of testing for non-zero, so 0xFE in an eight-bit field
  // reads as disabled.
  return Assign(enabled, bits == field.Max());
}

// Packs the four bytes into one word and writes them together. PayloadWord has to keep the byte
// order that PayloadByte uses when reading back.
QazStatus VexaSDI12gOutputWidget::SetPayloadIDBytes(Link link, uint8_t byte1, uint8_t byte2, uint8_t byte3,
                                                    uint8_t byte4) {
  Field field;
  VEXA_TRY(Locate(&Self::GetVPIDDataRegister, link, field));
  return mBank.Write(field, PayloadWord(byte1, byte2, byte3, byte4));
}

// All four bytes come from a single read, and the outputs are assigned only after it has
// succeeded.
QazStatus VexaSDI12gOutputWidget::GetPayloadIDBytes(Link link, uint8_t& byte1, uint8_t& byte2, uint8_t& byte3,
                                                    uint8_t& byte4) {
  Field field;
  uint32_t id = 0;
  VEXA_TRY(Locate(&Self::GetVPIDDataRegister, link, field));
  VEXA_TRY(mBank.Read(field, id));
  byte1 = PayloadByte(id, 0);
  byte2 = PayloadByte(id, 1);
  byte3 = PayloadByte(id, 2);
  byte4 = PayloadByte(id, 3);
  return QAZ_STATUS_SUCCESS;
}

// Each call is a write of its own. An identifier that must change as a whole belongs in
// SetPayloadIDBytes.
QazStatus VexaSDI12gOutputWidget::SetPayloadIDByte(Link link, VexaSDI12gPayloadIDByteNum number, uint8_t value) {
  Field field;
  VEXA_TRY(LocatePayloadByte(link, number, field));
  return mBank.Write(field, value);
}

QazStatus VexaSDI12gOutputWidget::GetPayloadIDByte(Link link, VexaSDI12gPayloadIDByteNum number, uint8_t& value) {
  Field field;
  VEXA_TRY(LocatePayloadByte(link, number, field));
  return mBank.Read(field, value);
}

// Passes itself as the setter to repeat for all streams, as the other setters built on WriteStream
// do. Naming a different setter would go unnoticed with single links and change the wrong control
// for all streams.
QazStatus VexaSDI12gOutputWidget::SetLumaSquelch(Link link, bool enable) {
  return WriteStream(&Self::SetLumaSquelch, &Self::GetLumaSquelchRegister, link, enable);
}

QazStatus VexaSDI12gOutputWidget::GetLumaSquelch(Link link, bool& enabled) {
  return ReadStream(&Self::GetLumaSquelchRegister, link, enabled);
}

QazStatus VexaSDI12gOutputWidget::SetChromaSquelch(Link link, bool enable) {
  return WriteStream(&Self::SetChromaSquelch, &Self::GetChromaSquelchRegister, link, enable);
}

QazStatus VexaSDI12gOutputWidget::GetChromaSquelch(Link link, bool& enabled) {
  return ReadStream(&Self::GetChromaSquelchRegister, link, enabled);
}

QazStatus VexaSDI12gOutputWidget::SetActiveVideoLimiter(Link link, bool enable) {
  return WriteStream(&Self::SetActiveVideoLimiter, &Self::GetActiveVideoLimiterRegister, link, enable);
}

QazStatus VexaSDI12gOutputWidget::GetActiveVideoLimiter(Link link, bool& enabled) {
  return ReadStream(&Self::GetActiveVideoLimiterRegister, link, enabled);
}

QazStatus VexaSDI12gOutputWidget::SetForceToBlack(Link link, bool enable) {
  return WriteStream(&Self::SetForceToBlack, &Self::GetForceBlackRegister, link, enable);
}

QazStatus VexaSDI12gOutputWidget::GetForceToBlack(Link link, bool& enabled) {
  return ReadStream(&Self::GetForceBlackRegister, link, enabled);
}

QazStatus VexaSDI12gOutputWidget::SetAudioEmbedderMute(Link link, bool mute) {
  return WriteStream(&Self::SetAudioEmbedderMute, &Self::GetAudioEmbedderMuteRegister, link, mute);
}

QazStatus VexaSDI12gOutputWidget::GetAudioEmbedderMute(Link link, bool& muted) {
  return ReadStream(&Self::GetAudioEmbedderMuteRegister, link, muted);
}

QazStatus VexaSDI12gOutputWidget::SetAudioEmbedderSuppress(Link link, bool suppress) {
  return WriteStream(&Self::SetAudioEmbedderSuppress, &Self::GetAudioEmbedderSuppressRegister, link, suppress);
}

QazStatus VexaSDI12gOutputWidget::GetAudioEmbedderSuppress(Link link, bool& suppressed) {
  return ReadStream(&Self::GetAudioEmbedderSuppressRegister, link, suppressed);
}

// The code is checked before any stream is written, so 256 is refused with every stream unchanged,
// while 255 is accepted.
QazStatus VexaSDI12gOutputWidget::SetVideoSelect(Link link, uint32_t code) {
  if (code > kMaxSelect) return QAZ_STATUS_RANGE;
  return WriteStream(&Self::SetVideoSelect, &Self::GetVideoSelectRegister, link, code);
}

QazStatus VexaSDI12gOutputWidget::GetVideoSelect(Link link, uint32_t& code) {
  return ReadStream(&Self::GetVideoSelectRegister, link, code);
}

// Encoding comes first, so a source that cannot be encoded returns before any write. The range
// check is left to SetVideoSelect.
QazStatus VexaSDI12gOutputWidget::SetVideoSource(Link link, VexaVideoSource source) {
  uint32_t code = 0;
  VEXA_TRY(EncodeSource(source, code));
  return SetVideoSelect(link, code);
}

QazStatus VexaSDI12gOutputWidget::GetVideoSource(Link link, VexaVideoSource& source) {
  uint32_t code = 0;
  VEXA_TRY(GetVideoSelect(link, code));
  return DecodeSource(code, source);
}

QazStatus VexaSDI12gOutputWidget::SetAudioSelect(Link link, uint32_t code) {
  if (code > kMaxSelect) return QAZ_STATUS_RANGE;
  return WriteStream(&Self::SetAudioSelect, &Self::GetAudioSelectRegister, link, code);
}

QazStatus VexaSDI12gOutputWidget::GetAudioSelect(Link link, uint32_t& code) {
  return ReadStream(&Self::GetAudioSelectRegister, link, code);
}

QazStatus VexaSDI12gOutputWidget::SetAudioSource(Link link, VexaAudioSource source) {
  uint32_t code = 0;
  VEXA_TRY(EncodeSource(source, code));
  return SetAudioSelect(link, code);
}

QazStatus VexaSDI12gOutputWidget::GetAudioSource(Link link, VexaAudioSource& source) {
  // Set before the read, since a failing read returns early and would otherwise leave the caller's
  // old value in place.
  source = VEXA_AudioSource_Unused;
  uint32_t code = 0;
  VEXA_TRY(GetAudioSelect(link, code));
  return DecodeSource(code, source);
}

// The table holds single streams, so the combined field for all of them has to be chosen before
// the row is looked up.
QazStatus VexaSDI12gOutputWidget::GetVPIDInsertRegister(Link link, uint32_t& offset, uint32_t& mask, uint32_t& shift) {
  if (link == VEXA_SDI12gOutputLink_All) return PlaceOf(&kVpidEnableAll, offset, mask, shift);
  return PlaceOf(RowAt(sLink2VpidEnableRegs, link), offset, mask, shift);
}

// Each stream has its own identifier word and there is no combined field, so all streams resolve
// to 0A. That is why the payload byte methods need no mapping of their own.
QazStatus VexaSDI12gOutputWidget::GetVPIDDataRegister(Link link, uint32_t& offset, uint32_t& mask, uint32_t& shift) {
  return PlaceOf(RowAt(sLink2VpidDataRegs, FirstIfAll(link)), offset, mask, shift);
}

// All streams are refused here, as in the lookups below. WriteStream and ReadStream therefore deal
// with that value before they call one.
QazStatus VexaSDI12gOutputWidget::GetForceBlackRegister(Link link, uint32_t& offset, uint32_t& mask, uint32_t& shift) {
  return PlaceOf(RowAt(sLink2ForceBlackRegs, link), offset, mask, shift);
}

QazStatus VexaSDI12gOutputWidget::GetLumaSquelchRegister(Link link, uint32_t& offset, uint32_t& mask, uint32_t& shift) {
  return PlaceOf(RowAt(sLink2LumaSquelchRegs, link), offset, mask, shift);
}

QazStatus VexaSDI12gOutputWidget::GetChromaSquelchRegister(Link link, uint32_t& offset, uint32_t& mask,
                                                           uint32_t& shift) {
  return PlaceOf(RowAt(sLink2ChromaSquelchRegs, link), offset, mask, shift);
}

QazStatus VexaSDI12gOutputWidget::GetActiveVideoLimiterRegister(Link link, uint32_t& offset, uint32_t& mask,
                                                                uint32_t& shift) {
  return PlaceOf(RowAt(sLink2ActiveVideoLimitRegs, link), offset, mask, shift);
}

QazStatus VexaSDI12gOutputWidget::GetVideoSelectRegister(Link link, uint32_t& offset, uint32_t& mask, uint32_t& shift) {
  return PlaceOf(RowAt(sLink2SourceSelRegs, link), offset, mask, shift);
}

QazStatus VexaSDI12gOutputWidget::GetAudioEmbedderMuteRegister(Link link, uint32_t& offset, uint32_t& mask,
                                                               uint32_t& shift) {
  return PlaceOf(RowAt(sLink2AudioEmbedderMuteRegs, link), offset, mask, shift);
}

QazStatus VexaSDI12gOutputWidget::GetAudioEmbedderSuppressRegister(Link link, uint32_t& offset, uint32_t& mask,
                                                                   uint32_t& shift) {
  return PlaceOf(RowAt(sLink2AudioEmbedderSuppressRegs, link), offset, mask, shift);
}

// Audio selects have their own table, although SetAudioSelect checks codes against the limit of
// the video table.
QazStatus VexaSDI12gOutputWidget::GetAudioSelectRegister(Link link, uint32_t& offset, uint32_t& mask, uint32_t& shift) {
  return PlaceOf(RowAt(sLink2AudioSourceSelRegs, link), offset, mask, shift);
}
