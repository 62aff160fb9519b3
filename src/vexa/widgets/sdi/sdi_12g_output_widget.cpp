/*
 * Programs the 12G transmitter for a transport and reads back what it is set to.
 * SetVideoConfiguration is the main path: SetTransmitControl writes the signal codes, GenerateVpid
 * writes the payload identifiers and enables them on the streams in use, and the configuration and
 * transport are then stored in virtual registers. GetVideoConfiguration returns that stored pair,
 * while the GetHW methods work out an answer from the hardware codes, which tell less.
 * InitializeHardware joins the two by filling the store from the hardware. The remaining setters
 * each change single fields and leave the stored pair alone.
 */
#include "vexa/widgets/sdi/sdi_12g_output_widget.h"

#include "vexa/common/assign.h"
#include "vexa/common/table.h"
#include "vexa/common/video/video_format_info.h"
#include "vexa/widgets/sdi/sdi_12g_output_registers.h"
#include "vexa/widgets/sdi_signal.h"

using namespace vexa;
using namespace vexa::sdi;
using namespace vexa::sdi_12g;
using namespace vexa::sdi_12g::output;

namespace {

// Only the 1125-line rasters are told apart by their width.
uint32_t RasterCodeOf(const VexaSDITransport& transport) {
  const VexaVideoStandard standard = StandardOf(transport);
  // Other standards have one code whatever their width. A standard without a code gives kNoRaster
  // and is not treated as an error.
  if (!IsOneOf(standard, VEXA_VideoStandard_1080i, VEXA_VideoStandard_1080p)) {
    return kTransportRasterCodes.Encode(standard).value_or(kNoRaster);
  }
  uint32_t width = 0;
  // The status can be ignored, because anything but a width of exactly 2048 leads to the ordinary
  // code.
  std::ignore = transport.GetActiveWidth(width);
  if (width != 2048) return kTransportRasterCodes.Encode(standard).value_or(kNoRaster);
  return standard == VEXA_VideoStandard_1080i ? k2K1080i : k2K1080p;
}

bool IsLevelA(const VexaSDITransport& transport) {
  return transport.IsTransport3Ga() || transport.IsTransport6Ga() || transport.IsTransport12Ga();
}

// Finds the format for a standard and rate read from the hardware. The two SD standards have a
// fixed rate, so the rate passed in is not looked at: 486i always gives the 29.97 format.
VexaVideoFormat SingleStreamFormat(VexaVideoStandard standard, VexaVideoRate rate) {
  switch (standard) {
    case VEXA_VideoStandard_Unknown:
      return VEXA_VideoFormat_Unknown;
    case VEXA_VideoStandard_486i:
      return VEXA_VideoFormat_720x486i_2997;
    case VEXA_VideoStandard_576i:
      return VEXA_VideoFormat_720x576i_2500;
    default:
      return VexaVideoFormatInfo::GetVideoFormat(standard, rate, 1);
  }
}

// The registers hold the mode and level but not the transport map, so a likely map is chosen from
// them. Modes other than HD, SD and 3G give Unknown.
VexaTransportMap UsualMap(VexaSDIIOMode mode, VexaSDIIO3GLevel level) {
  if (IsOneOf(mode, VEXA_SDIIOMode_HD, VEXA_SDIIOMode_SD)) return VEXA_TransportMap_SingleLink_LowRate;
  if (mode != VEXA_SDIIOMode_3G) return VEXA_TransportMap_Unknown;
  // Any level but A, an unknown one included, is taken as level B.
  return level == VEXA_SDIIO3GLevel_A ? VEXA_TransportMap_3Ga_HighRate : VEXA_TransportMap_3Gb_HighRate;
}

}  // namespace

QazStatus VexaSDI12gOutputWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  // The configuration and transport are kept in virtual registers, so an instance that lacks them
  // is refused before anything is bound.
  if (!HasInstance(VEXA_Feature_SDI12gOutputVirtual)) return QAZ_STATUS_NO_FEATURE;
  BindVirtualRegisters(VEXA_Feature_SDI12gOutputVirtual);
  return BindRegisters(VEXA_Feature_SDI12gOutputWidget);
}

QazStatus VexaSDI12gOutputWidget::InitializeHardware() {
  VexaVideoConfiguration configuration;
  VexaSDITransport transport;
  // A transmitter whose setting cannot be read does not stop the start-up. The stored pair then
  // keeps the values it had.
  if (QazFailed(GetHWVideoConfiguration(&configuration, &transport))) return QAZ_STATUS_SUCCESS;
  VEXA_TRY(StoreState(&configuration, kStoredConfiguration));
  return StoreState(&transport, kStoredTransport);
}

QazStatus VexaSDI12gOutputWidget::GetMaxSDIMode(VexaSDI12gOutputMaxMode& mode) {
  return mBank.ReadCodeOr(kNumLanes, kLaneCodes, mode, VEXA_SDI12gOutputMaxMode_Unknown);
}

QazStatus VexaSDI12gOutputWidget::SetVideoConfiguration(const VexaVideoConfiguration* configuration,
                                                        const VexaSDITransport* transport) {
  // Built even when a transport is given, and held in this scope because the pointer below may
  // refer to it until the method returns.
  const VexaSDITransport fallback = DefaultTransport(configuration);
  if (transport == nullptr) transport = &fallback;
  // The hardware is programmed first and the store written last, so a failure in either hardware
  // step leaves the stored pair describing the earlier setting.
  VEXA_TRY(SetTransmitControl(transport));
  VEXA_TRY(GenerateVpid(configuration, transport));
  VEXA_TRY(StoreState(configuration, kStoredConfiguration));
  return StoreState(transport, kStoredTransport);
}

QazStatus VexaSDI12gOutputWidget::GetVideoConfiguration(VexaVideoConfiguration* configuration,
                                                        VexaSDITransport* transport) {
  // Gives back what was last stored and reads no transmitter codes. A null pointer skips its half,
  // so a caller can ask for just one.
  if (configuration != nullptr) VEXA_TRY(LoadState(configuration, kStoredConfiguration));
  return transport != nullptr ? LoadState(transport, kStoredTransport) : QAZ_STATUS_SUCCESS;
}

// Collects every code from the transport before it writes any, so a transport that is refused
// leaves the signal register unchanged.
QazStatus VexaSDI12gOutputWidget::SetTransmitControl(const VexaSDITransport* transport) {
  if (transport == nullptr) return QAZ_STATUS_NULL;
  auto rate = VEXA_VideoRate_Unknown;
  auto map = VEXA_TransportMap_Unknown;
  VEXA_TRY(transport->GetVideoFrameRate(rate));
  // The map is asked only so that a transport that cannot give it is refused.
  VEXA_TRY(transport->GetTransportMap(map));
  const uint32_t raster = RasterCodeOf(*transport);
  const VexaSDIIOMode mode = ModeOf(*transport);
  const auto modeCode = kModeCodes12G.Encode(mode);
  const BitRateCodes* bitRate = FindRow(kBitRates, &BitRateCodes::mode, mode);
  // The mode and bit rate must both have a code, or nothing is sent. A rate or raster without one
  // is less strict and goes out as kNoRate or kNoRaster.
  if (!modeCode || bitRate == nullptr) return QAZ_STATUS_FAIL;
  // Level A takes precedence, and a transport that is neither A nor B is sent with the level bit
  // clear.
  const bool levelB = !IsLevelA(*transport) && IsLevelB(*transport);
  const bool integerClock = HasIntegerClock(*transport);

  // All five fields belong to the same signal register and go out in one call, so the codes change
  // as a set. A 3G level A transport with a fractional clock, for example, gets a level bit of 0
  // and bit rate code 5.
  return SuccessUnlessFailed(mBank.WriteTogether({
      {kFrameRate, kTransportRateCodes.Encode(rate).value_or(kNoRate)},
      {kVidStd, raster},
      {kMode, *modeCode},
      {kLevel, levelB},
      {kBitRate, integerClock ? bitRate->integer : bitRate->fractional},
  }));
}

QazStatus VexaSDI12gOutputWidget::GenerateVpid(const VexaVideoConfiguration* configuration,
                                               const VexaSDITransport* transport) {
  if (transport == nullptr) return QAZ_STATUS_NULL;
  const PayloadLines lines = PayloadLinesOf(*transport);
  // The lines are written ahead of the identifiers, so that a stream enabled below inserts on the
  // lines of this transport.
  VEXA_TRY(SetPayloadIDField1Line(lines.field1));
  VEXA_TRY(SetPayloadIDField2Line(lines.field2));

  PayloadIDs ids;
  // The multichannel setting enters here, as a flag kept in the object. Changing it has no effect
  // on identifiers that have already been sent.
  VEXA_TRY(GeneratePayloadIDs(configuration, *transport, mMultichannelPayloadID, IsLevelB, ids));
  const auto send = [&](VexaSDI12gOutputLink stream, uint32_t id) {
    return SetPayloadIDBytes(stream, PayloadByte(id, 0), PayloadByte(id, 1), PayloadByte(id, 2), PayloadByte(id, 3));
  };
  // Every stream carries its link's identifier; only the streams that the interface rate and level use insert it,
  // and each is asked of the transport as its turn comes.
  const VexaSDITransport& wire = *transport;
  // The first lane gets its bytes before its enables, so insertion is not switched on over an old
  // identifier.
  VEXA_TRY(send(VEXA_SDI12gOutputLink_0A, ids.linkA));
  VEXA_TRY(send(VEXA_SDI12gOutputLink_0B, ids.linkB));
  VEXA_TRY(SetPayloadIDInsertionEnable(VEXA_SDI12gOutputLink_0A, true));
  // False is written as well as true, here and below. Otherwise a change from 12G to HD would
  // leave the streams of the other lanes inserting.
  VEXA_TRY(SetPayloadIDInsertionEnable(VEXA_SDI12gOutputLink_0B, IsLevelB(wire)));
  // Relies on the stream numbers running without a gap from 1A to 3B, with link A on the even
  // ones. The bytes are written even for streams that stay disabled.
  for (int32_t stream = VEXA_SDI12gOutputLink_1A; stream <= VEXA_SDI12gOutputLink_3B; ++stream) {
    VEXA_TRY(send(static_cast<VexaSDI12gOutputLink>(stream), stream % 2 == 0 ? ids.linkA : ids.linkB));
  }
  // Lane 1 serves both 6G and 12G, while lanes 2 and 3 serve 12G alone. Link B is added only for
  // the level B forms, so a 12G transport that is not level B inserts on 0A, 1A, 2A and 3A.
  VEXA_TRY(SetPayloadIDInsertionEnable(VEXA_SDI12gOutputLink_1A, wire.IsTransport6G() || wire.IsTransport12G()));
  VEXA_TRY(SetPayloadIDInsertionEnable(VEXA_SDI12gOutputLink_1B, wire.IsTransport6Gb() || wire.IsTransport12Gb()));
  VEXA_TRY(SetPayloadIDInsertionEnable(VEXA_SDI12gOutputLink_2A, wire.IsTransport12G()));
  VEXA_TRY(SetPayloadIDInsertionEnable(VEXA_SDI12gOutputLink_2B, wire.IsTransport12Gb()));
  VEXA_TRY(SetPayloadIDInsertionEnable(VEXA_SDI12gOutputLink_3A, wire.IsTransport12G()));
  return SetPayloadIDInsertionEnable(VEXA_SDI12gOutputLink_3B, wire.IsTransport12Gb());
}

QazStatus VexaSDI12gOutputWidget::GetHWVideoFormat(VexaVideoFormat& format) {
  auto standard = VEXA_VideoStandard_Unknown;
  auto rate = VEXA_VideoRate_Unknown;
  VEXA_TRY(GetHWVideoStandard(standard));
  VEXA_TRY(GetHWVideoFrameRate(rate));
  // A standard that decodes to Unknown gives an unknown format with success, so callers have to
  // look at the format as well as the status.
  return Assign(format, SingleStreamFormat(standard, rate));
}

QazStatus VexaSDI12gOutputWidget::GetHWVideoConfiguration(VexaVideoConfiguration* configuration,
                                                          VexaSDITransport* transport) {
  auto standard = VEXA_VideoStandard_Unknown;
  auto rate = VEXA_VideoRate_Unknown;
  auto format = VEXA_VideoFormat_Unknown;
  VEXA_TRY(GetHWVideoStandard(standard));
  VEXA_TRY(GetHWVideoFrameRate(rate));
  VEXA_TRY(GetHWVideoFormat(format));
  // Set before the mode and level are read, so the configuration may already be changed when one
  // of those reads fails.
  if (configuration != nullptr) VEXA_TRY(configuration->SetVideoFormat(format));
  // Mode and level only serve to choose a transport map, so they are not read when no transport is
  // wanted.
  if (transport == nullptr) return QAZ_STATUS_SUCCESS;

  auto mode = VEXA_SDIIOMode_Unknown;
  auto level = VEXA_SDIIO3GLevel_Unknown;
  VEXA_TRY(GetModeSelect(mode));
  VEXA_TRY(GetSdiLevelSelect(level));
  transport->SetDefaultFormat(format, UsualMap(mode, level), VEXA_TransportLink_1);
  return QAZ_STATUS_SUCCESS;
}

// Uses the plain raster codes, so a standard that only SetTransmitControl can approximate is
// refused with BAD_PARAM.
QazStatus VexaSDI12gOutputWidget::SetHWVideoStandard(VexaVideoStandard standard) {
  return mBank.WriteCode(kVidStd, kRasterCodes, standard, QAZ_STATUS_BAD_PARAM);
}

QazStatus VexaSDI12gOutputWidget::GetHWVideoStandard(VexaVideoStandard& standard) {
  uint32_t code = 0;
  VEXA_TRY(mBank.Read(kVidStd, code));
  // Both SD standards share this code, so only for them is the rate needed as well.
  if (code != kSDRaster) return Assign(standard, kRasterCodes.Decode(code).value_or(VEXA_VideoStandard_Unknown));

  // A rate that cannot be read is reported: it would pass for an SD raster without a standard.
  auto rate = VEXA_VideoRate_Unknown;
  VEXA_TRY(GetHWVideoFrameRate(rate));
  return Assign(standard, SDStandardAt(rate));
}

// Takes only rates that have a code of their own. SetTransmitControl is wider and sends 47.95 with
// the code of 59.94, so that rate does not read back as 47.95.
QazStatus VexaSDI12gOutputWidget::SetHWVideoFrameRate(VexaVideoRate rate) {
  return mBank.WriteCode(kFrameRate, kCommonRateCodes, rate, QAZ_STATUS_BAD_PARAM);
}

QazStatus VexaSDI12gOutputWidget::GetHWVideoFrameRate(VexaVideoRate& rate) {
  return mBank.ReadCodeOr(kFrameRate, kCommonRateCodes, rate, VEXA_VideoRate_Unknown);
}

// Changes the mode field alone. The bit rate code, which depends on the mode, is written only by
// SetTransmitControl.
QazStatus VexaSDI12gOutputWidget::SetModeSelect(VexaSDIIOMode mode) {
  return mBank.WriteCode(kMode, kModeCodes12G, mode, QAZ_STATUS_BAD_PARAM);
}

QazStatus VexaSDI12gOutputWidget::GetModeSelect(VexaSDIIOMode& mode) {
  return mBank.ReadCodeOr(kMode, kModeCodes12G, mode, VEXA_SDIIOMode_Unknown);
}

QazStatus VexaSDI12gOutputWidget::SetSdiLevelSelect(VexaSDIIO3GLevel level) {
  return mBank.WriteCode(kLevel, kLevelCodes, level, QAZ_STATUS_BAD_PARAM);
}

QazStatus VexaSDI12gOutputWidget::GetSdiLevelSelect(VexaSDIIO3GLevel& level) {
  return mBank.ReadCodeOr(kLevel, kLevelCodes, level, VEXA_SDIIO3GLevel_Unknown);
}

QazStatus VexaSDI12gOutputWidget::GetPllStatus(VexaSDI12gOutputPllStatus& status) {
  bool first = false;
  bool second = false;
  VEXA_TRY(mBank.Read(kPll0Locked, first));
  VEXA_TRY(mBank.Read(kPll1Locked, second));
  // Both loops must be locked. If just one is, the result is Unlocked, and if either read fails
  // the status is not assigned.
  return Assign(status, first && second ? VEXA_SDI12gOutputPllStatus_Locked : VEXA_SDI12gOutputPllStatus_Unlocked);
}

QazStatus VexaSDI12gOutputWidget::SetSdiEavLineNumberMode(VexaSDI12gOutputEAVLineNumberMode mode) {
  return mBank.WriteCode(kEavLineNumber, kLineNumberCodes, mode, QAZ_STATUS_BAD_PARAM);
}

QazStatus VexaSDI12gOutputWidget::GetSdiEavLineNumberMode(VexaSDI12gOutputEAVLineNumberMode& mode) {
  return mBank.ReadCodeOr(kEavLineNumber, kLineNumberCodes, mode, VEXA_SDI12gOutputEAVLineNumberMode_Unknown);
}

QazStatus VexaSDI12gOutputWidget::SetSdiEavCRCMode(VexaSDI12gOutputEAVCRCMode mode) {
  return mBank.WriteCode(kEavCrc, kCrcCodes, mode, QAZ_STATUS_BAD_PARAM);
}

QazStatus VexaSDI12gOutputWidget::GetSdiEavCRCMode(VexaSDI12gOutputEAVCRCMode& mode) {
  return mBank.ReadCodeOr(kEavCrc, kCrcCodes, mode, VEXA_SDI12gOutputEAVCRCMode_Unknown);
}

// Touches no register. The flag is kept in the object and takes effect the next time GenerateVpid
// runs.
QazStatus VexaSDI12gOutputWidget::SetPayloadMultichannelIDEnable(bool enable) {
  return Assign(mMultichannelPayloadID, enable);
}

QazStatus VexaSDI12gOutputWidget::GetPayloadMultichannelIDEnable(bool& enabled) {
  return Assign(enabled, mMultichannelPayloadID);
}

QazStatus VexaSDI12gOutputWidget::SetPayloadIDField1Line(uint32_t line) { return mBank.Write(kVpidField1Line, line); }
QazStatus VexaSDI12gOutputWidget::GetPayloadIDField1Line(uint32_t& line) { return mBank.Read(kVpidField1Line, line); }
QazStatus VexaSDI12gOutputWidget::SetPayloadIDField2Line(uint32_t line) { return mBank.Write(kVpidField2Line, line); }
QazStatus VexaSDI12gOutputWidget::GetPayloadIDField2Line(uint32_t& line) { return mBank.Read(kVpidField2Line, line); }

QazStatus VexaSDI12gOutputWidget::SetTimeCodeDBB(uint32_t dbb1, uint32_t dbb2) {
  // Each value has 8 bits in the same control register as the time code enable and source bits, so
  // they are written as fields and not as a whole word.
  return mBank.WriteEach({{kDbb1, dbb1}, {kDbb2, dbb2}});
}

QazStatus VexaSDI12gOutputWidget::GetTimeCodeDBB(uint32_t& dbb1, uint32_t& dbb2) {
  // When the second read fails, dbb1 has already been replaced, so both values are good only on
  // success.
  VEXA_TRY(mBank.Read(kDbb1, dbb1));
  return mBank.Read(kDbb2, dbb2);
}

QazStatus VexaSDI12gOutputWidget::SetTimeCodeEnable(bool enable) { return mBank.Write(kTimeCodeEnable, enable); }
QazStatus VexaSDI12gOutputWidget::GetTimeCodeEnable(bool& enabled) { return mBank.Read(kTimeCodeEnable, enabled); }
QazStatus VexaSDI12gOutputWidget::SetTimeCodeUsingEE(bool enable) { return mBank.Write(kTimeCodeEE, enable); }
QazStatus VexaSDI12gOutputWidget::GetTimeCodeUsingEE(bool& enabled) { return mBank.Read(kTimeCodeEE, enabled); }

// Writes the two data words, low before high. Whether they are inserted depends on the enable bit,
// which is left as it is.
QazStatus VexaSDI12gOutputWidget::SetTimeCodeData(uint32_t low, uint32_t high) {
  return mBank.WriteEach({{kTimeCodeLow, low}, {kTimeCodeHigh, high}});
}

QazStatus VexaSDI12gOutputWidget::GetTimeCodeData(uint32_t& low, uint32_t& high) {
  VEXA_TRY(mBank.Read(kTimeCodeLow, low));
  return mBank.Read(kTimeCodeHigh, high);
}

QazStatus VexaSDI12gOutputWidget::BuildRegisterIndex() {
  // Goes stream by stream and, within a stream, table by table. With the chroma and luma tables
  // this gives bits 16, 17, 18 and so on, which is the order in the register. A table passed alone
  // is simply described from 0A to 3B.
  const auto describeStreams = [this](std::initializer_list<StreamFields> interleaved) {
    for (uint32_t stream = 0; stream < kStreams; ++stream) {
      for (const auto& fields : interleaved) DescribeField(fields[stream].Named(NameOf(fields, stream).c_str()));
    }
  };

  // The configuration and signal registers are shared with the receiver, so they are renamed for
  // the transmitter here.
  Describe(kConfig.Named("TXConfig"),
           {kClearErrors, kTrsDither, kNumLanes, kPll0Locked, kPll1Locked, kEavLineNumber, kEavCrc});
  Describe(kSignal.Named("TXSetup1"),
           {kVidStd, kFrameRate, kMode.Named("TXMode"), kLevel, kBitRate.Named("TXBitRate").Values(kBitRateNames)});
  Describe(kBlanking);
  describeStreams({sLink2ForceBlackRegs});
  describeStreams({sLink2ChromaSquelchRegs, sLink2LumaSquelchRegs});
  Describe(kLimiters);
  describeStreams({sLink2ActiveVideoLimitRegs});
  Describe(kAudio);
  describeStreams({sLink2AudioEmbedderMuteRegs});
  describeStreams({sLink2AudioEmbedderSuppressRegs});

  Describe(kVpidLines, {kVpidField1Line, kVpidField2Line});
  Describe(kVpidEnables);
  describeStreams({sLink2VpidEnableRegs});
  // Follows the single enables because it is a second view of the same eight bits.
  DescribeField(kVpidEnableAll);
  for (uint32_t stream = 0; stream < kStreams; ++stream) {
    const Field& word = sLink2VpidDataRegs[stream];
    Describe({word.offset, NameOf(sLink2VpidDataRegs, stream).c_str()});
    for (uint32_t byte = 0; byte < kPayloadBytes; ++byte) {
      DescribeField(PayloadByteField(word.offset, byte).Named(PayloadByteName(stream, byte).c_str()));
    }
    // The whole word is described once more after its bytes, in decimal, so the same register
    // appears both split and entire.
    DescribeField(word.Named(Format("PyldID%s All", kStreamNames[stream]).c_str()).Decimal());
  }

  Describe(kTimeCodeControl, {kDbb1, kDbb2, kTimeCodeEnable, kTimeCodeEE});
  Describe(kTimeCodeLow);
  Describe(kTimeCodeHigh);

  for (const StreamFields& selects : {sLink2AudioSourceSelRegs, sLink2SourceSelRegs}) {
    // Lanes run from 3 down to 0 because lane 3 has the lowest register, so the offsets rise. The
    // test comes before the decrement, which lets an unsigned counter reach 0 and stop there.
    for (uint32_t lane = kLanes; lane-- > 0;) {
      // The link A stream of the lane. For lane 2 this is stream 4, and stream 5 beside it is link
      // B in the upper half of the same register.
      const uint32_t a = 2 * lane;
      Describe({selects[a].offset, Format("%s%u", selects[a].name, lane).c_str()},
               {selects[a].Named(NameOf(selects, a).c_str()), selects[a + 1].Named(NameOf(selects, a + 1).c_str())});
    }
  }
  Describe(kStoredConfiguration);
  Describe(kStoredTransport);
  return QAZ_STATUS_SUCCESS;
}
