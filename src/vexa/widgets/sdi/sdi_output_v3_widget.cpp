/*
 * Drives the third-generation transmitter: it derives signal codes, timing phases, payload
 * identifier and raster from a transport, and lets a register track write the time code frame by
 * frame. SetVideoConfiguration runs SetTransmitControl, GenerateVpid and SetOuputRaster in that
 * order and stores the configuration and transport only after all three succeed. GetTimingRange
 * works from that stored state together with the programmed raster, so it is meaningful only after
 * a configuration, and ValidateTimingRange compares the present retime count with its result. The
 * sequence methods serve writing only and must agree with each other on task count and pipeline
 * depth.
 */
#include "vexa/widgets/sdi/sdi_output_v3_widget.h"

#include "qaz/debug.h"
#include "vexa/common/assign.h"
#include "vexa/common/debug_units.h"
#include "vexa/common/table.h"
#include "vexa/common/video/internal_transport.h"
#include "vexa/device/tracks/time_code_track_data.h"
#include "vexa/widgets/sdi/sdi_output_registers.h"
#include "vexa/widgets/sdi_signal.h"

using namespace vexa;
using namespace vexa::sdi;
using namespace vexa::sdi_output;

namespace {

constexpr uint32_t kTaskCount = 2;  // One for each word of the time code.

constexpr uint32_t kSDRetimeMinimum = 7210;
constexpr uint32_t kSDRetimeMaximum = 8180;
// Taken off both ends of the range for HD and level B, in GetTimingRange.
constexpr uint32_t kHDRetimeMargin = 10;
constexpr uint32_t kLevelARetimeMargin = 5;

// Answers of ValidateTimingRange carried in the status type. Neither is negative, so a caller that
// tests only for failure cannot tell them apart.
constexpr auto kInRange = static_cast<QazStatus>(1);
constexpr auto kOutOfRange = static_cast<QazStatus>(0);

// The horizontal phases of the 1125-line rasters.
struct Phases {
  VexaVideoRate rate;
  // For a 1920-sample picture at one clock for each pixel.
  uint32_t hd;
  // Where it differs from hd it is larger by the 1920 active samples: 2008 + 1920 = 3928 at 29.97.
  uint32_t hdWide;
  // Larger than hd by 128, the difference between 2048 and 1920 samples: 2558 + 128 = 2686 at 24.
  uint32_t twoK;
  // Where it differs from twoK it is larger by 2048: 2686 + 2048 = 4734 at 24. From 47.95 up the
  // wide columns repeat the narrow ones.
  uint32_t twoKWide;
};

// The first row serves every rate that is not listed.
// clang-format off
constexpr Phases kPhases[] = {
    {VEXA_VideoRate_Unknown, 2008, 2008, 2136, 2136},
    {VEXA_VideoRate_2398,    2558, 4478, 2686, 4734},
    {VEXA_VideoRate_2400,    2558, 4478, 2686, 4734},
    {VEXA_VideoRate_2500,    2448, 4368, 2576, 4624},
    {VEXA_VideoRate_2997,    2008, 3928, 2136, 4184},
    {VEXA_VideoRate_3000,    2008, 3928, 2136, 4184},
    {VEXA_VideoRate_4795,    2558, 2558, 2686, 2686},
    {VEXA_VideoRate_4800,    2558, 2558, 2686, 2686},
    {VEXA_VideoRate_5000,    2448, 2448, 2576, 2576},
};
// clang-format on

// The level A maps that spend two clocks on each pixel.
bool IsWide(VexaTransportMap map) {
  // Relies on the order of the enumeration: a map inserted between these two would count as wide.
  return IsBetween(map, VEXA_TransportMap_3Ga_4444_10Bit, VEXA_TransportMap_3Ga_4224_12Bit);
}

bool Is2K(VexaVideoStandard standard) {
  return IsOneOf(standard, VEXA_VideoStandard_2k1080i, VEXA_VideoStandard_2k1080p);
}

uint32_t VerticalPhase(VexaVideoStandard standard) {
  switch (standard) {
    case VEXA_VideoStandard_486i:
      return 4;
    case VEXA_VideoStandard_720p:
      return 6;
    case VEXA_VideoStandard_1080p:
    case VEXA_VideoStandard_2k1080p:
      return 5;
    // Covers 576i and the interlaced 1125-line standards, and also any standard not named above.
    default:
      return 3;
  }
}

// SD and 720p are settled first, since the table holds 1125-line rasters only. For example, 2K
// 1080p at 24 on a wide map finds the 2400 row and gets 4734, while 1080p at 59.94 is not listed
// and gets 2008 from the first row.
uint32_t HorizontalPhase(VexaVideoStandard standard, VexaVideoRate rate, VexaTransportMap map) {
  if (standard == VEXA_VideoStandard_486i) return 1456;
  if (standard == VEXA_VideoStandard_576i) return 1452;
  if (standard == VEXA_VideoStandard_720p) return rate == VEXA_VideoRate_5000 ? 1720 : 1390;

  const Phases* listed = FindRow(kPhases, &Phases::rate, rate);
  const Phases& row = listed != nullptr ? *listed : kPhases[0];
  if (Is2K(standard)) return IsWide(map) ? row.twoKWide : row.twoK;
  return IsWide(map) ? row.hdWide : row.hd;
}

// 2048 active samples in a line of 2200 leave room for two audio groups only.
bool HasRoomForFourAudioGroups(const VexaSDITransport& transport, VexaVideoStandard standard, VexaVideoRate rate) {
  if (!Is2K(standard)) return true;
  // With 152 samples of blanking, the 2K picture at 29.97 or 30 has room only on level A, whatever
  // the map. At 59.94 and 60 it never has, and at the remaining rates it always does.
  if (IsOneOf(rate, VEXA_VideoRate_2997, VEXA_VideoRate_3000)) return transport.IsTransport3Ga();
  return !IsOneOf(rate, VEXA_VideoRate_5994, VEXA_VideoRate_6000);
}

}  // namespace

VexaSDIOutputV3Widget::VexaSDIOutputV3Widget() : VexaSDIOutputV2Widget(kLayoutV3, kRasterV3) {}

QazStatus VexaSDIOutputV3Widget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaSDIOutputV2Widget::Initialize(control, instance));
  // The second generation starts without the virtual registers, but this one refuses to. The check
  // comes after the base call, which does the binding.
  return HasInstance(VEXA_Feature_SDIOutputVirtual) ? QAZ_STATUS_SUCCESS : QAZ_STATUS_NO_FEATURE;
}

QazStatus VexaSDIOutputV3Widget::SetVideoConfiguration(const VexaVideoConfiguration* configuration,
                                                       const VexaSDITransport* transport) {
  // Replaces a null transport by a default one built from the configuration, so the three steps
  // below can share one transport.
  const TransportOrDefault wire(configuration, transport, TransportOrDefault::Build::kAlways);
  VEXA_TRY(SetTransmitControl(wire.get()));
  VEXA_TRY(GenerateVpid(configuration, wire.get()));
  // The raster follows the transport actually sent, unlike the second generation, which uses the
  // configuration's own default.
  VEXA_TRY(SetOuputRaster(wire.get()));
  VEXA_TRY(StoreState(configuration, kStoredConfiguration));
  return StoreState(wire.get(), kStoredTransport);
}

QazStatus VexaSDIOutputV3Widget::GetVideoConfiguration(VexaVideoConfiguration* configuration,
                                                       VexaSDITransport* transport) {
  // Each part is loaded straight into the caller's object, so if the transport fails to load, the
  // configuration has already been replaced.
  if (configuration != nullptr) VEXA_TRY(LoadState(configuration, kStoredConfiguration));
  return transport != nullptr ? LoadState(transport, kStoredTransport) : QAZ_STATUS_SUCCESS;
}

QazStatus VexaSDIOutputV3Widget::SetTransmitControl(const VexaSDITransport* transport) {
  if (transport == nullptr) return QAZ_STATUS_NULL;
  auto rate = VEXA_VideoRate_Unknown;
  auto map = VEXA_TransportMap_Unknown;
  VEXA_TRY(transport->GetVideoFrameRate(rate));
  VEXA_TRY(transport->GetTransportMap(map));
  const VexaVideoStandard standard = StandardOf(*transport);
  // Passing the mask of kDisable clears that bit in the same write that sets the new codes, which
  // is how a configuration turns the output on. A rate without a code in the third generation's
  // table is written as kNoRate.
  VEXA_TRY(WriteSignalCodes(*transport, kRateCodesV3.Encode(rate).value_or(kNoRate), standard, kDisable.Mask()));
  VEXA_TRY(SetVideoTimingVPhase(VerticalPhase(standard)));
  VEXA_TRY(SetVideoTimingHPhase(HorizontalPhase(standard, rate, map)));
  // Sets the switch on every call, so a value chosen earlier through SetAudioGroup34Embedding does
  // not survive a configuration.
  return SuccessUnlessFailed(SetAudioGroup34Embedding(HasRoomForFourAudioGroups(*transport, standard, rate)));
}

QazStatus VexaSDIOutputV3Widget::SetOuputRaster(const VexaSDITransport* transport) {
  if (transport == nullptr) return QAZ_STATUS_NULL;
  // ProgramRaster passes both widths through this function, which adapts them from pixels to the
  // clocks the transmitter counts.
  return ProgramRaster(*transport, [transport](uint32_t& totalWidth, uint32_t& activeWidth) {
    // SD sends luma and chroma in turn. The total of a wide map is doubled already, by its clock.
    if (transport->IsTransportSD()) {
      // A 525-line raster of 858 samples with 720 active becomes 1716 with 1440 active.
      totalWidth *= 2;
      activeWidth *= 2;
    }
    auto map = VEXA_TransportMap_Unknown;
    VEXA_TRY(transport->GetTransportMap(map));
    // Only the active width is doubled here: 1920 pixels become 3840 clocks.
    if (IsWide(map)) activeWidth *= 2;
    return QAZ_STATUS_SUCCESS;
  });
}

QazStatus VexaSDIOutputV3Widget::GenerateVpid(const VexaVideoConfiguration* configuration,
                                              const VexaSDITransport* transport) {
  if (transport == nullptr) return QAZ_STATUS_NULL;
  // Clears all three enables, so that insertion left on by an earlier HD or 3G configuration does
  // not carry over into SD.
  if (transport->IsTransportSD()) return SuccessUnlessFailed(SetPayloadIDInsertionEnable(false, false, false));
  return InsertPayloadID(configuration, *transport);
}

QazStatus VexaSDIOutputV3Widget::SetTimeCodeEnable(bool enable) {
  return SuccessUnlessFailed(VexaSDIOutputV2Widget::SetTimeCodeEnable(enable));
}

QazStatus VexaSDIOutputV3Widget::SetTimeCode(uint32_t low, uint32_t high) { return SetTimeCodeData(low, high); }
QazStatus VexaSDIOutputV3Widget::GetTimeCode(uint32_t& low, uint32_t& high) { return GetTimeCodeData(low, high); }

QazStatus VexaSDIOutputV3Widget::SetAudioGroup34Embedding(bool enable) { return mBank.Write(kGroups34, enable); }
QazStatus VexaSDIOutputV3Widget::GetAudioGroup34Embedding(bool& enabled) {
  return SuccessUnlessFailed(mBank.Read(kGroups34, enabled));
}

QazStatus VexaSDIOutputV3Widget::GetTimingRange(uint32_t& minimum, uint32_t& maximum) {
  VexaVideoConfiguration configuration;
  VexaSDITransport transport;
  // Asks for the stored state, so the range belongs to the last configuration stored and not to
  // one the caller has in mind.
  VEXA_TRY(GetVideoConfiguration(&configuration, &transport));

  uint32_t total = 0;
  if (transport.IsTransportSD()) {
    // SD uses fixed limits and does not consult the raster.
    minimum = kSDRetimeMinimum;
    maximum = kSDRetimeMaximum;
  } else if (transport.IsTransportHD() || transport.IsTransport3Gb()) {
    uint32_t internal = 0;
    uint32_t active = 0;
    VEXA_TRY(VexaInternalTransport(FormatOf(configuration), &transport).GetInternalWidth(internal));
    VEXA_TRY(GetVideoWidth(total));
    VEXA_TRY(GetActiveWidth(active));
    // With a total of 2200 and 1920 active the minimum is 1910, and the maximum is the internal
    // width less 290: 280 of blanking and the margin of 10.
    minimum = active - kHDRetimeMargin;
    maximum = internal - (total - active) - kHDRetimeMargin;
  } else if (transport.IsTransport3Ga()) {
    VEXA_TRY(GetVideoWidth(total));
    // A total of 2200 gives 5 to 2195.
    minimum = kLevelARetimeMargin;
    maximum = total - kLevelARetimeMargin;
  } else {
    // Both outputs are left unset for any other transport.
    return QAZ_STATUS_UNSUPPORTED;
  }
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaSDIOutputV3Widget::ValidateTimingRange() {
  uint32_t count = 0;
  uint32_t minimum = 0;
  uint32_t maximum = 0;
  VEXA_TRY(mBank.Read(kRetimeCount, count));
  VEXA_TRY(GetTimingRange(minimum, maximum));
  // Both ends count as in range.
  if (IsBetween(count, minimum, maximum)) return kInRange;
  QAZ_ERROR(VEXA_DebugUnit_Device, "output retime=%d  min=%d max=%d\n", static_cast<int>(count),
            static_cast<int>(minimum), static_cast<int>(maximum));
  return kOutOfRange;
}

QazStatus VexaSDIOutputV3Widget::PrepareSequence(bool, bool syncRead, uint32_t, bool) {
  // A track that asks to read is refused here, before any tasks are requested.
  return syncRead ? QAZ_STATUS_FAIL : QAZ_STATUS_SUCCESS;
}

QazStatus VexaSDIOutputV3Widget::ReleaseSequence(bool, bool, uint32_t, bool) { return QAZ_STATUS_SUCCESS; }

// Must match the depth WriteSequenceTasks passes on. An advance of 0 gives a depth of 1, an
// advance of 2 a depth of 3.
QazStatus VexaSDIOutputV3Widget::GetSequencePipelineDepth(bool, bool, uint32_t, uint32_t advance, uint32_t& depth) {
  return Assign(depth, advance + 1);
}

QazStatus VexaSDIOutputV3Widget::GetSequenceNumTasks(bool, bool, uint32_t, uint32_t& count) {
  return Assign(count, kTaskCount);
}

QazStatus VexaSDIOutputV3Widget::WriteSequenceTasks(bool syncWrite, bool, uint32_t, uint32_t, uint32_t advance,
                                                    _VexaRegSequenceTask* tasks, VexaRegisterTrackData* data) {
  // Without a write there is nothing to fill in, so the task array stays untouched and the call
  // still succeeds.
  if (!syncWrite) return QAZ_STATUS_SUCCESS;
  // The tasks need the number the bank assigns to the register, not its offset within the widget.
  return WriteTimeCodeTasks(tasks, advance + 1, mBank.Number(kTimeCodeLow), data);
}

QazStatus VexaSDIOutputV3Widget::BuildRegisterIndex() {
  const auto describe = [this](const Register& reg, auto fields) { Describe(reg, fields); };
  const Layout& tx = kLayoutV3;
  // The bits are those of the earlier generations; the Values and Named calls replace only the
  // text where this one reads them differently.
  Describe(kControl, {kFrameRate.Values(kRateNamesV3), kVidStd, kLimit, kRgbRange.Values(kRangeNamesV3),
                      kRgbBlackLevel.Values(kBlackLevelNamesV3), kDisable.Named("TXDisable").Values(kDisableNamesV3),
                      kMode, kIntegerClock, kLevel, kReset, kForceBlackA, kForceBlackB,
                      kSquelchA.Named("HBSquelchA").Values(kNormalForceBlack),
                      kSquelchB.Named("HBSquelchB").Values(kNormalForceBlack)});
  Describe(kStatus, {kPllLocked});
  kRasterV3.DescribeWith(describe);
  // Unlike the index of the earlier generations, this list includes kGroups34. The crop window and
  // crop mode are not described.
  Describe(tx.audio, {tx.processorA, tx.processorB, kGroups34, tx.muteA, tx.muteB, tx.suppressA, tx.suppressB});
  tx.DescribePayloadWith(describe);
  Describe(kRetime, {kRetimeCount});
  Describe(kTimeCodeControl, {kDbb1, kDbb2, kTimeCodeEnable});
  Describe(kTimeCodeLow);
  Describe(kTimeCodeHigh);
  Describe(kBuild);
  for (const Field& field : kBuildFields) DescribeField(field);
  Describe(kSelect.Named("SDIOutputV3 InputSelect"), {kSourceA, kSourceB});
  Describe(kStoredConfiguration);
  Describe(kStoredTransport);
  return QAZ_STATUS_SUCCESS;
}
