/*
 * Controls the parts of an SDI transmitter common to its generations: signal codes, payload
 * identifier, audio embedding, link sources and black or squelch switches. SetVideoConfiguration
 * turns a transport into one masked write of the control register and then inserts the payload
 * identifier; GetVideoConfiguration goes the other way by trying formats until one yields the
 * codes read back. Registers that move between generations are reached through mLayout, the others
 * through shared constants. Apart from the layout, the methods here keep one setting in the
 * object, mMultichannelPayloadID, which takes effect when an identifier is next generated.
 */
#include "vexa/widgets/sdi/sdi_output_widget.h"

#include <optional>

#include "vexa/common/assign.h"
#include "vexa/widgets/sdi/sdi_output_registers.h"
#include "vexa/widgets/sdi_signal.h"

using namespace vexa;
using namespace vexa::sdi;
using namespace vexa::sdi_output;

namespace {

// Used for writing and for comparing in GetVideoConfiguration, so a rate without a code still
// matches itself, as kNoRate.
uint32_t RateCodeOf(VexaVideoRate rate) { return kCommonRateCodes.Encode(rate).value_or(kNoRate); }

// A standard without a code is sent as 1080i instead of being refused.
uint32_t RasterCodeOf(VexaVideoStandard standard) { return raster::kCodes.Encode(standard).value_or(raster::k1080i); }

// The three interface rates of this transmitter, asked in turn.
std::optional<uint32_t> InterfaceCodeOf(const VexaSDITransport& transport) {
  if (transport.IsTransportSD()) return kSD;
  if (transport.IsTransportHD()) return kHD;
  if (transport.IsTransport3G()) return k3G;
  // No code means that WriteSignalCodes fails before it touches the register.
  return std::nullopt;
}

// A picture with an HD clock may be one of the streams of a 3G signal.
bool FitsMode(const VexaVideoTransport& transport, uint32_t mode) {
  // An SD picture fits SD only and one with a 3G pixel rate fits 3G only. What remains has an HD
  // clock and fits both the HD and the 3G code.
  if (transport.IsVideoPixelRateSD()) return mode == kSD;
  if (transport.IsVideoPixelRate3G()) return mode == k3G;
  return mode != kSD;
}

// Bytes are numbered from 1. The first three are shared, so the channel is ignored for them; byte
// 4 exists once each for channels 1 and 2. Another channel is unsupported, and a number such as 0
// or 5 is out of range.
QazStatus FindPayloadByte(const Layout& layout, VexaVideoChannel channel, uint8_t byteNumber, Field& field) {
  switch (byteNumber) {
    case 1:
      return Assign(field, layout.byte1);
    case 2:
      return Assign(field, layout.byte2);
    case 3:
      return Assign(field, layout.byte3);
    case 4:
      if (channel == VEXA_VideoChannel_1) return Assign(field, layout.byte4A);
      if (channel == VEXA_VideoChannel_2) return Assign(field, layout.byte4B);
      return QAZ_STATUS_UNSUPPORTED;
    default:
      return QAZ_STATUS_RANGE;
  }
}

}  // namespace

VexaSDIOutputWidget::VexaSDIOutputWidget() : VexaSDIOutputWidget(kLayout) {}
// Later generations pass their own layout here, which is how the audio and payload methods below
// serve them without being overridden.
VexaSDIOutputWidget::VexaSDIOutputWidget(const Layout& layout) : mLayout(layout) {}

QazStatus VexaSDIOutputWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  return BindRegisters(VEXA_Feature_SDIOutputWidget);
}

QazStatus VexaSDIOutputWidget::SetVideoConfiguration(const VexaVideoConfiguration* configuration,
                                                     const VexaSDITransport* transport) {
  if (configuration == nullptr) return QAZ_STATUS_NULL;
  // Supplies a default transport built from the configuration when the caller gives none.
  const TransportOrDefault wire(configuration, transport, TransportOrDefault::Build::kAlways);
  auto rate = VEXA_VideoRate_Unknown;
  VEXA_TRY(wire->GetVideoFrameRate(rate));
  // Comes before the payload identifier, so a transport with no interface code fails here and
  // leaves the identifier as it was.
  VEXA_TRY(WriteSignalCodes(*wire, RateCodeOf(rate), StandardOf(*wire)));
  return InsertPayloadID(configuration, *wire);
}

// Works out every code first and then writes them in one masked access, so the transmitter is not
// left with codes of two different signals. Bits outside the mask, such as limit, RGB range and
// force black, keep their values.
QazStatus VexaSDIOutputWidget::WriteSignalCodes(const VexaSDITransport& transport, uint32_t rateCode,
                                                VexaVideoStandard standard, uint32_t alsoCleared) {
  const std::optional<uint32_t> mode = InterfaceCodeOf(transport);
  if (!mode) return QAZ_STATUS_FAIL;
  // Level A takes precedence if a transport answers to both tests.
  const bool levelB = !transport.IsTransport3Ga() && transport.IsTransport3Gb();
  const bool integerClock = HasIntegerClock(transport);
  const uint32_t word = kFrameRate.Pack(rateCode) | kVidStd.Pack(RasterCodeOf(standard)) | kMode.Pack(*mode) |
                        kLevel.Pack(levelB) | kIntegerClock.Pack(integerClock);
  // Must name every field packed into the word above. A field whose code is 0 is cleared only
  // because its mask is here.
  const uint32_t mask = kFrameRate.Mask() | kVidStd.Mask() | kMode.Mask() | kLevel.Mask() | kIntegerClock.Mask();
  // The bits of alsoCleared are 0 in the word, so the write forces them to 0: passing the mask of
  // kDisable clears bit 19.
  return mBank.WriteMasked(kControl.offset, word, mask | alsoCleared, 0);
}

QazStatus VexaSDIOutputWidget::InsertPayloadID(const VexaVideoConfiguration* configuration,
                                               const VexaSDITransport& transport) {
  const PayloadLines lines = PayloadLinesOf(transport);
  // Both line numbers lie in one register and are written together.
  VEXA_TRY(mBank.WriteTogether({{mLayout.field1Line, lines.field1}, {mLayout.field2Line, lines.field2}}));

  PayloadIDs ids;
  const auto isLevelB = [](const VexaSDITransport& wire) { return wire.IsTransport3Gb(); };
  VEXA_TRY(GeneratePayloadIDs(configuration, transport, mMultichannelPayloadID, isLevelB, ids));
  const auto [a, b] = ids;
  // The second identifier contributes only its fourth byte, because the registers hold the first
  // three bytes once for both channels.
  VEXA_TRY(
      SetPayloadIDBytes(PayloadByte(a, 0), PayloadByte(a, 1), PayloadByte(a, 2), PayloadByte(a, 3), PayloadByte(b, 3)));
  // Enabled last, when the lines and bytes are in place. A failure above leaves the enables as
  // they were.
  return SuccessUnlessFailed(SetPayloadIDInsertionEnable(true, true, true));
}

// The registers hold codes and not a format, so each format is tried in numerical order and the
// first whose rate, raster, interface and clock codes all agree is the answer. Formats that share
// all four cannot be told apart, and the lowest number wins.
QazStatus VexaSDIOutputWidget::GetVideoConfiguration(VexaVideoConfiguration* configuration,
                                                     VexaSDITransport* transport) {
  if (configuration == nullptr) return QAZ_STATUS_NULL;
  uint32_t rateCode = 0;
  uint32_t rasterCode = 0;
  uint32_t mode = 0;
  bool integerClock = false;
  // Only this first read insists on an exact success; the reads after it stop on failure alone.
  VEXA_TRY_EXACT(mBank.Exact().Read(kFrameRate, rateCode));
  VEXA_TRY(mBank.Read(kVidStd, rasterCode));
  VEXA_TRY(mBank.Read(kMode, mode));
  VEXA_TRY(mBank.Read(kIntegerClock, integerClock));

  // The rate is the caller's configuration's, once it holds the defaults of the format tried; the rest is the plain
  // transport's of that format.
  for (int32_t number = VEXA_VideoFormat_Unknown + 1; number < kVexaVideoFormatCount; ++number) {
    const VexaVideoFormat format{number};
    // Overwrites the caller's configuration at each attempt, so its former contents are lost
    // whether or not a match is found.
    VEXA_TRY(configuration->SetDefaultFormat(format));
    const VexaSDITransport candidate(format, VEXA_TransportMap_Unknown, VEXA_TransportLink_Unknown);
    auto rate = VEXA_VideoRate_Unknown;
    VEXA_TRY(configuration->GetVideoFrameRate(rate));
    // Compares codes and not rates, since the code is all that the register kept.
    if (RateCodeOf(rate) != rateCode) continue;
    auto standard = VEXA_VideoStandard_Unknown;
    VEXA_TRY(candidate.GetVideoStandard(standard));
    // The 3G code also accepts a candidate with an HD clock, so a 3G signal may be reported as the
    // format of one of its streams.
    if (RasterCodeOf(standard) == rasterCode && FitsMode(candidate, mode) &&
        HasIntegerClock(candidate) == integerClock) {
      // The caller gets the plain transport of the format; the map and link that were really sent
      // are not recovered.
      if (transport != nullptr) *transport = candidate;
      return QAZ_STATUS_SUCCESS;
    }
  }
  // Only the format is reset, so other values may still be those of the last format tried.
  configuration->SetVideoFormat(VEXA_VideoFormat_Unknown);
  return QAZ_STATUS_FAIL;
}

// SetVideoConfiguration is virtual, so in later generations this also programs the raster and
// stores the state.
QazStatus VexaSDIOutputWidget::SetVideoFormat(VexaVideoFormat format) {
  const VexaVideoConfiguration configuration(format);
  return SetVideoConfiguration(&configuration, nullptr);
}

QazStatus VexaSDIOutputWidget::GetVideoFormat(VexaVideoFormat& format) {
  // Set beforehand so that a failure leaves the format unknown and not at the caller's old value.
  format = VEXA_VideoFormat_Unknown;
  VexaVideoConfiguration configuration;
  // A virtual call: later generations answer from the stored state and do not search the formats.
  const QazStatus status = GetVideoConfiguration(&configuration, nullptr);
  if (IsExactSuccess(status)) std::ignore = configuration.GetVideoFormat(format);
  return status;
}

// The three flags share a register with byte4B, which is not among the fields written.
QazStatus VexaSDIOutputWidget::SetPayloadIDInsertionEnable(bool global, bool field2, bool overwrite) {
  return mBank.WriteTogether(
      {{mLayout.globalEnable, global}, {mLayout.field2Enable, field2}, {mLayout.overwrite, overwrite}});
}

QazStatus VexaSDIOutputWidget::GetPayloadIDInsertionEnable(bool& global, bool& field2, bool& overwrite) {
  uint32_t word = 0;
  // One read supplies all three flags, so they belong to the same moment.
  VEXA_TRY(mBank.Read(mLayout.vpidControl, word));
  global = mLayout.globalEnable.Unpack(word) != 0;
  field2 = mLayout.field2Enable.Unpack(word) != 0;
  overwrite = mLayout.overwrite.Unpack(word) != 0;
  return QAZ_STATUS_SUCCESS;
}

// Changes nothing on the board. InsertPayloadID passes the flag on at the next configuration.
QazStatus VexaSDIOutputWidget::SetPayloadMultichannelIDEnable(bool enable) {
  return Assign(mMultichannelPayloadID, enable);
}

QazStatus VexaSDIOutputWidget::GetPayloadMultichannelIDEnable(bool& enabled) {
  return Assign(enabled, mMultichannelPayloadID);
}

QazStatus VexaSDIOutputWidget::SetForceToBlack(bool enable) {
  // If link A fails, link B is not attempted.
  VEXA_TRY(SetForceToBlackLinkA(enable));
  return SetForceToBlackLinkB(enable);
}

QazStatus VexaSDIOutputWidget::GetForceToBlack(bool& enabled) {
  bool a = false;
  bool b = false;
  VEXA_TRY(GetForceToBlackLinkA(a));
  VEXA_TRY(GetForceToBlackLinkB(b));
  // Black on one link only is reported as false.
  return Assign(enabled, a && b);
}

QazStatus VexaSDIOutputWidget::SetActiveVideoLimit(VexaSDIOutLimit limit) {
  return mBank.WriteCode(kLimit, kLimitCodes, limit, QAZ_STATUS_BAD_PARAM);
}

QazStatus VexaSDIOutputWidget::GetActiveVideoLimit(VexaSDIOutLimit& limit) {
  // A code that is missing from the table is reported as a failure.
  return SuccessUnlessFailed(mBank.ReadCode(kLimit, kLimitCodes, limit, QAZ_STATUS_FAIL));
}

QazStatus VexaSDIOutputWidget::SetRGBRangeSelect(VexaSDIOutRGBRangeSelect range) {
  return mBank.WriteCode(kRgbRange, kRangeCodes, range, QAZ_STATUS_BAD_PARAM);
}

QazStatus VexaSDIOutputWidget::GetRGBRangeSelect(VexaSDIOutRGBRangeSelect& range) {
  return SuccessUnlessFailed(mBank.ReadCode(kRgbRange, kRangeCodes, range, QAZ_STATUS_FAIL));
}

QazStatus VexaSDIOutputWidget::SetRGBBlackLevelSelect(VexaSDIOutRGBBlackLevelSelect level) {
  return mBank.WriteCode(kRgbBlackLevel, kBlackLevelCodes, level, QAZ_STATUS_BAD_PARAM);
}

QazStatus VexaSDIOutputWidget::GetRGBBlackLevelSelect(VexaSDIOutRGBBlackLevelSelect& level) {
  return SuccessUnlessFailed(mBank.ReadCode(kRgbBlackLevel, kBlackLevelCodes, level, QAZ_STATUS_FAIL));
}

// Holds only until the next configuration, because WriteSignalCodes rewrites the mode, reference
// clock and 3G level together.
QazStatus VexaSDIOutputWidget::SetModeSelect(VexaSDIIOMode mode) {
  return mBank.WriteCode(kMode, kModeCodes, mode, QAZ_STATUS_BAD_PARAM);
}

QazStatus VexaSDIOutputWidget::GetModeSelect(VexaSDIIOMode& mode) {
  return SuccessUnlessFailed(mBank.ReadCode(kMode, kModeCodes, mode, QAZ_STATUS_FAIL));
}

// Like the mode and the 3G level, this is replaced by the next configuration, which derives the
// clock from the transport.
QazStatus VexaSDIOutputWidget::SetRefClkSelect(VexaSDIOutRefClkSelect clock) {
  return mBank.WriteCode(kIntegerClock, kClockCodes, clock, QAZ_STATUS_BAD_PARAM);
}

QazStatus VexaSDIOutputWidget::GetRefClkSelect(VexaSDIOutRefClkSelect& clock) {
  return SuccessUnlessFailed(mBank.ReadCode(kIntegerClock, kClockCodes, clock, QAZ_STATUS_FAIL));
}

QazStatus VexaSDIOutputWidget::Set3GLevelSelect(VexaSDIIO3GLevel level) {
  return mBank.WriteCode(kLevel, kLevelCodes, level, QAZ_STATUS_BAD_PARAM);
}

QazStatus VexaSDIOutputWidget::Get3GLevelSelect(VexaSDIIO3GLevel& level) {
  return SuccessUnlessFailed(mBank.ReadCode(kLevel, kLevelCodes, level, QAZ_STATUS_FAIL));
}

QazStatus VexaSDIOutputWidget::WriteProcessor(const Field& select, VexaAudioProcessor processor) {
  // Compared as unsigned, so a negative value would become large and be refused as well. With the
  // third generation's two processors, 0 and 1 pass and 2 does not.
  return static_cast<uint32_t>(processor) < mLayout.processors ? mBank.Write(select, processor) : QAZ_STATUS_BAD_PARAM;
}

QazStatus VexaSDIOutputWidget::ReadProcessor(const Field& select, VexaAudioProcessor& processor) {
  uint32_t code = 0;
  VEXA_TRY(mBank.Read(select, code));
  // The selector may hold more than the layout allows: a code of 7 in a four-bit field with four
  // processors is a failure and leaves the output unset.
  return code < mLayout.processors ? Assign(processor, static_cast<VexaAudioProcessor>(code)) : QAZ_STATUS_FAIL;
}

QazStatus VexaSDIOutputWidget::SetAudioSourceLinkA(VexaAudioProcessor processor) {
  return WriteProcessor(mLayout.processorA, processor);
}

QazStatus VexaSDIOutputWidget::GetAudioSourceLinkA(VexaAudioProcessor& processor) {
  return ReadProcessor(mLayout.processorA, processor);
}

QazStatus VexaSDIOutputWidget::SetAudioSourceLinkB(VexaAudioProcessor processor) {
  return WriteProcessor(mLayout.processorB, processor);
}

QazStatus VexaSDIOutputWidget::GetAudioSourceLinkB(VexaAudioProcessor& processor) {
  return ReadProcessor(mLayout.processorB, processor);
}

QazStatus VexaSDIOutputWidget::SetAudioMuteLinkA(bool mute) { return mBank.Write(mLayout.muteA, mute); }
QazStatus VexaSDIOutputWidget::GetAudioMuteLinkA(bool& muted) {
  return SuccessUnlessFailed(mBank.Read(mLayout.muteA, muted));
}

QazStatus VexaSDIOutputWidget::SetAudioMuteLinkB(bool mute) { return mBank.Write(mLayout.muteB, mute); }
QazStatus VexaSDIOutputWidget::GetAudioMuteLinkB(bool& muted) {
  return SuccessUnlessFailed(mBank.Read(mLayout.muteB, muted));
}

// Suppression has a bit of its own, apart from the mute bit, so neither setting changes the other.
QazStatus VexaSDIOutputWidget::SetAudioSuppressLinkA(bool suppress) { return mBank.Write(mLayout.suppressA, suppress); }

QazStatus VexaSDIOutputWidget::GetAudioSuppressLinkA(bool& suppressed) {
  return SuccessUnlessFailed(mBank.Read(mLayout.suppressA, suppressed));
}

QazStatus VexaSDIOutputWidget::SetAudioSuppressLinkB(bool suppress) { return mBank.Write(mLayout.suppressB, suppress); }

QazStatus VexaSDIOutputWidget::GetAudioSuppressLinkB(bool& suppressed) {
  return SuccessUnlessFailed(mBank.Read(mLayout.suppressB, suppressed));
}

// Bits 30 and 31 are separate from the force-black bits, so GetForceToBlack does not reflect a
// squelch.
QazStatus VexaSDIOutputWidget::SquelchLinkA(bool squelch) { return mBank.Write(kSquelchA, squelch); }
QazStatus VexaSDIOutputWidget::SquelchLinkB(bool squelch) { return mBank.Write(kSquelchB, squelch); }

// Sets the bit and then clears it, in that order; the second write is what releases the
// transmitter.
QazStatus VexaSDIOutputWidget::Reset() { return mBank.WriteEach({{kReset, true}, {kReset, false}}); }
QazStatus VexaSDIOutputWidget::GetResetState(bool& inReset) { return SuccessUnlessFailed(mBank.Read(kReset, inReset)); }

QazStatus VexaSDIOutputWidget::SetForceToBlackLinkA(bool enable) { return mBank.Write(kForceBlackA, enable); }
QazStatus VexaSDIOutputWidget::GetForceToBlackLinkA(bool& enabled) {
  return SuccessUnlessFailed(mBank.Read(kForceBlackA, enabled));
}

QazStatus VexaSDIOutputWidget::SetForceToBlackLinkB(bool enable) { return mBank.Write(kForceBlackB, enable); }
QazStatus VexaSDIOutputWidget::GetForceToBlackLinkB(bool& enabled) {
  return SuccessUnlessFailed(mBank.Read(kForceBlackB, enabled));
}

// The field has eleven bits, so lines up to 2047 can be held. InsertPayloadID replaces the value
// at the next configuration.
QazStatus VexaSDIOutputWidget::SetPayloadIDField1Line(uint32_t line) { return mBank.Write(mLayout.field1Line, line); }
QazStatus VexaSDIOutputWidget::GetPayloadIDField1Line(uint32_t& line) {
  return SuccessUnlessFailed(mBank.Read(mLayout.field1Line, line));
}

QazStatus VexaSDIOutputWidget::SetPayloadIDField2Line(uint32_t line) { return mBank.Write(mLayout.field2Line, line); }
QazStatus VexaSDIOutputWidget::GetPayloadIDField2Line(uint32_t& line) {
  return SuccessUnlessFailed(mBank.Read(mLayout.field2Line, line));
}

QazStatus VexaSDIOutputWidget::SetPayloadIDBytes(uint8_t byte1, uint8_t byte2, uint8_t byte3, uint8_t byte4A,
                                                 uint8_t byte4B) {
  // The first four bytes fill their register, so it is written whole. By the layout, bytes 0x89,
  // 0xCA, 0x00 and 0x01 belong in the word 0x0100CA89.
  VEXA_TRY(mBank.Write(mLayout.vpidBytes, PayloadWord(byte1, byte2, byte3, byte4A)));
  // Written as a field, since the enables live in the same register.
  return mBank.Write(mLayout.byte4B, byte4B);
}

QazStatus VexaSDIOutputWidget::SetPayloadIDByte(VexaVideoChannel channel, uint8_t byteNumber, uint8_t value) {
  Field field;
  // A bad channel or byte number returns here, before anything is written.
  VEXA_TRY(FindPayloadByte(mLayout, channel, byteNumber, field));
  return mBank.Write(field, value);
}

QazStatus VexaSDIOutputWidget::GetPayloadIDByte(VexaVideoChannel channel, uint8_t byteNumber, uint8_t& value) {
  Field field;
  VEXA_TRY(FindPayloadByte(mLayout, channel, byteNumber, field));
  // Hands on the bank's own status, unlike most getters here, which reduce it with
  // SuccessUnlessFailed.
  return mBank.Read(field, value);
}

QazStatus VexaSDIOutputWidget::SetPayloadIDOverwrite(bool enable) { return mBank.Write(mLayout.overwrite, enable); }
QazStatus VexaSDIOutputWidget::GetPayloadIDOverwrite(bool& enabled) {
  return SuccessUnlessFailed(mBank.Read(mLayout.overwrite, enabled));
}

QazStatus VexaSDIOutputWidget::SetPayloadIDField2Enable(bool enable) {
  return mBank.Write(mLayout.field2Enable, enable);
}

QazStatus VexaSDIOutputWidget::GetPayloadIDField2Enable(bool& enabled) {
  return SuccessUnlessFailed(mBank.Read(mLayout.field2Enable, enabled));
}

QazStatus VexaSDIOutputWidget::SetPayloadIDGlobalEnable(bool enable) {
  return mBank.Write(mLayout.globalEnable, enable);
}

QazStatus VexaSDIOutputWidget::GetPayloadIDGlobalEnable(bool& enabled) {
  return SuccessUnlessFailed(mBank.Read(mLayout.globalEnable, enabled));
}

// The lock bit is read straight into the enumeration, with no code table between them.
QazStatus VexaSDIOutputWidget::GetPllStatus(VexaSDIOutputPllStatus& status) {
  return SuccessUnlessFailed(mBank.Read(kPllLocked, status));
}

QazStatus VexaSDIOutputWidget::SetVideoSourceLinkA(VexaVideoSource source) { return WriteSource(kSourceA, source); }
QazStatus VexaSDIOutputWidget::GetVideoSourceLinkA(VexaVideoSource& source) {
  // Reads through the exact bank, as does link B, where the other single-field getters use the
  // ordinary one.
  return ReadSource(mBank.Exact(), kSourceA, source);
}

QazStatus VexaSDIOutputWidget::SetVideoSourceLinkB(VexaVideoSource source) { return WriteSource(kSourceB, source); }
QazStatus VexaSDIOutputWidget::GetVideoSourceLinkB(VexaVideoSource& source) {
  return ReadSource(mBank.Exact(), kSourceB, source);
}

QazStatus VexaSDIOutputWidget::BuildRegisterIndex() {
  const auto describe = [this](const Register& reg, auto fields) { Describe(reg, fields); };
  // The second generation does not override this method, so the index covers its raster, crop
  // window and time code as well.
  const Layout& tx = kLayout;
  Describe(kControl, {kFrameRate, kVidStd, kLimit, kRgbRange, kRgbBlackLevel, kDisable, kMode, kIntegerClock, kLevel,
                      kReset, kForceBlackA, kForceBlackB, kSquelchA, kSquelchB});
  Describe(kStatus, {kPllLocked});
  Describe(tx.audio, {tx.processorA, tx.processorB, tx.muteA, tx.muteB, tx.suppressA, tx.suppressB});
  tx.DescribePayloadWith(describe);
  kRaster.DescribeWith(describe);
  // The window register and, at the end, kCropMode are two different things: what the hardware
  // applies and what clients have asked for.
  Describe(kCrop.control, {kCrop.stop, kCrop.start, kCrop.enable});
  Describe(kTimeCodeControl, {kDbb1, kDbb2, kTimeCodeEnable});
  Describe(kTimeCodeLow);
  Describe(kTimeCodeHigh);
  Describe(kSelect, {kSourceA, kSourceB});
  Describe(kStoredConfiguration);
  Describe(kStoredTransport);
  Describe(kCropMode);
  return QAZ_STATUS_SUCCESS;
}
