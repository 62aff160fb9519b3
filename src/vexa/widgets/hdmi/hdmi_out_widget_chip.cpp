// Programming the transmitter chip, and keeping it alive.

#include "vexa/common/table.h"
#include "vexa/common/video/internal_transport.h"
#include "vexa/widgets/hdmi/hdmi_out_chip.h"
#include "vexa/widgets/hdmi/hdmi_out_widget.h"

using namespace vexa;
using namespace vexa::hdmi_out;

namespace {

using List = const VEXA_I2cIoRegisterLoadItem*;

/// The lists that make an RGB format: its matrix, and for 30 bits what deepens it.
struct ColorLists {
  VexaHDMIOutPixelFormat format;
  List matrix;
  List deepening = nullptr;
};

// YCbCr and Unknown have no row here or in the HD table, and that is how LoadColorLists knows to
// send nothing for them. The 30-bit rows reuse the 24-bit matrix of the same range. In SD both
// ranges share one deepening list, while HD has one for each range.
constexpr ColorLists kSdColorLists[] = {
    {VEXA_HDMIOutPixelFormat_RGB24Full, sdRGB24FullSelect.data()},
    {VEXA_HDMIOutPixelFormat_RGB24Limited, sdRGB24LimitedSelect.data()},
    {VEXA_HDMIOutPixelFormat_RGB30Full, sdRGB24FullSelect.data(), sdRGB24toRGB30Select.data()},
    {VEXA_HDMIOutPixelFormat_RGB30Limited, sdRGB24LimitedSelect.data(), sdRGB24toRGB30Select.data()},
};

constexpr ColorLists kHdColorLists[] = {
    {VEXA_HDMIOutPixelFormat_RGB24Full, hdRGB24FullSelect.data()},
    {VEXA_HDMIOutPixelFormat_RGB24Limited, hdRGB24LimitedSelect.data()},
    {VEXA_HDMIOutPixelFormat_RGB30Full, hdRGB24FullSelect.data(), hdRGB24FulltoRGB30FullSelect.data()},
    {VEXA_HDMIOutPixelFormat_RGB30Limited, hdRGB24LimitedSelect.data(), hdRGB24LimitedToRGB30LimitedSelect.data()},
};

// Two rates share each of the codes k24Hz and k30Hz, so a code alone does not tell 2997 from 3000.
// I2cUpdate sends a further list for that difference.
constexpr auto kLowRateCodes = MakeCodeTable<VexaVideoRate>({
    {VEXA_VideoRate_2398, k24Hz},
    {VEXA_VideoRate_2400, k24Hz},
    {VEXA_VideoRate_2500, k25Hz},
    {VEXA_VideoRate_2997, k30Hz},
    {VEXA_VideoRate_3000, k30Hz},
});

// The chip holds the number of the last channel, counted from 0, so two channels read as 1 and
// eight as 7. The table serves reading only; writing goes through AudioList.
constexpr auto kLastChannelCodes = MakeCodeTable<VexaHDMIOutAudioConfiguration>({
    {VEXA_HDMIOutAudioConfiguration_2Channel, 1},
    {VEXA_HDMIOutAudioConfiguration_8Channel, 7},
});

// Unknown has no list, and the null pointer makes LoadChip answer QAZ_STATUS_BAD_PARAM without
// writing to the chip.
List AudioList(VexaHDMIOutAudioConfiguration configuration) {
  if (configuration == VEXA_HDMIOutAudioConfiguration_2Channel) return audio2ChannelSelect.data();
  return configuration == VEXA_HDMIOutAudioConfiguration_8Channel ? audio8ChannelSelect.data() : nullptr;
}

List ProtocolList(VexaHDMIOutProtocol protocol) {
  if (protocol == VEXA_HDMIOutProtocol_DVI) return dviProtocolSelect.data();
  return protocol == VEXA_HDMIOutProtocol_HDMI ? hdmiProtocolSelect.data() : nullptr;
}

}  // namespace

// Reads the whole byte at the field's offset and unpacks the field from it. A failed read leaves
// `value` alone, so callers preset it where they go on regardless.
QazStatus VexaHDMIOutWidget::ReadChip(const Field& field, uint32_t& value) {
  uint8_t byte = 0;
  const QazStatus status = mChipBus.RegisterRead(static_cast<uint8_t>(field.offset), byte);
  VEXA_TRY(status);
  value = field.Unpack(byte);
  return status;
}

// Both masters talk to the one chip, so the EDID's stops reading while the other writes. No list is a bad parameter.
QazStatus VexaHDMIOutWidget::LoadChip(List list) {
  VEXA_TRY(mEdidBus.DisableReadCycle());
  if (list == nullptr) return QAZ_STATUS_BAD_PARAM;
  VEXA_TRY(mChipBus.MultiRegisterWrite(list));
  return mEdidBus.EnableReadCycle();
}

// Changes the list in memory and sends nothing; I2cUpdate sends it afterwards.
void VexaHDMIOutWidget::SetFrameRateSelect(VEXA_I2cIoRegisterLoadItem* list, VexaVideoRate rate) {
  if (list == nullptr) return;
  // This relies on VexaVideoRate listing its rates in ascending order: those from 50 Hz up share
  // kNoLowRate, and only the ones below are looked up.
  if (rate >= VEXA_VideoRate_5000) {
    list->value = kNoLowRate;
  } else if (const auto code = kLowRateCodes.Encode(rate)) {
    list->value = static_cast<uint8_t>(*code);
  }
}

// Writes to the chip directly, so the caller must have stopped the EDID master's read cycle first.
// The matrix goes before its deepening: RGB30Full in HD sends hdRGB24FullSelect, then
// hdRGB24FulltoRGB30FullSelect.
QazStatus VexaHDMIOutWidget::LoadColorLists(bool standardDefinition) {
  const auto* lists = FindRow(standardDefinition ? kSdColorLists : kHdColorLists, &ColorLists::format, mPixelFormat);
  if (lists == nullptr) return QAZ_STATUS_SUCCESS;
  VEXA_TRY(mChipBus.MultiRegisterWrite(lists->matrix));
  return lists->deepening ? mChipBus.MultiRegisterWrite(lists->deepening) : QAZ_STATUS_SUCCESS;
}

QazStatus VexaHDMIOutWidget::I2cUpdate() {
  VexaVideoFormat format{};
  VEXA_TRY(mSourceConfiguration.GetVideoFormat(format));
  if (format == VEXA_VideoFormat_Unknown) return QAZ_STATUS_FAIL;

  const VexaInternalTransport transport(format);
  const bool standardDefinition = transport.IsVideoPixelRateSD();
  VexaVideoRate rate{};
  VEXA_TRY(transport.GetVideoFrameRate(rate));

  // The EDID master stays stopped for the whole sequence. LoadChip would start it again after each
  // list, so the lists go straight to mChipBus.
  VEXA_TRY(mEdidBus.DisableReadCycle());
  // This has to be a reference: the rate is patched into the member list itself, and a rate
  // without a code then resends the one used before.
  auto& standard = standardDefinition ? mSdSelect : mHd3GSelect;
  SetFrameRateSelect(standard.data(), rate);
  VEXA_TRY(mChipBus.MultiRegisterWrite(standard.data()));
  // The rate code is the same for 2997 and 3000, k30Hz, so this list is what sets a 30000/1001
  // format apart from a whole 30. SD formats skip it.
  if (!standardDefinition && transport.GetVideoFrameRateDuration() > 1) {
    VEXA_TRY(mChipBus.MultiRegisterWrite(hd3G1over1001Select.data()));
  }
  VEXA_TRY(LoadColorLists(standardDefinition));
  return mEdidBus.EnableReadCycle();
}

QazStatus VexaHDMIOutWidget::SetOutputPixelFormat(VexaHDMIOutPixelFormat format) {
  // Stored before programming because I2cUpdate takes the pixel format from this member.
  mPixelFormat = format;
  return I2cUpdate();
}

// Works backwards from the registers. A matrix that is off means YCbCr whatever the depth;
// otherwise the head of the matrix gives the range and the pixel depth gives the bits.
QazStatus VexaHDMIOutWidget::GetOutputPixelFormat(VexaHDMIOutPixelFormat& format) {
  format = VEXA_HDMIOutPixelFormat_Unknown;
  uint32_t matrix = 0;
  const QazStatus matrixRead = ReadChip(kMatrixHead, matrix);
  VEXA_TRY(matrixRead);
  if (!kMatrixOn.Unpack(matrix)) {
    format = VEXA_HDMIOutPixelFormat_YCbCr;
    return matrixRead;
  }

  uint32_t depth = 0;
  const QazStatus depthRead = ReadChip(kPixelDepth, depth);
  VEXA_TRY(depthRead);
  // Only the full-range matrices are recognised by value, one for SD and one for HD. Any other
  // matrix that is on counts as limited.
  const bool full = IsOneOf(matrix, kSdFullRangeMatrix, kHdFullRangeMatrix);
  // A depth that is neither of the two codes leaves the format Unknown, though the status is still
  // that of a good read.
  if (depth == k24BitPixels) format = full ? VEXA_HDMIOutPixelFormat_RGB24Full : VEXA_HDMIOutPixelFormat_RGB24Limited;
  if (depth == k30BitPixels) format = full ? VEXA_HDMIOutPixelFormat_RGB30Full : VEXA_HDMIOutPixelFormat_RGB30Limited;
  return depthRead;
}

QazStatus VexaHDMIOutWidget::SetAudioConfiguration(VexaHDMIOutAudioConfiguration configuration) {
  const QazStatus status = LoadChip(AudioList(configuration));
  VEXA_TRY(status);
  // Kept only once the chip has taken the list, so that a refused configuration is not replayed by
  // SetupForVanillaSinkDevice.
  mAudioConfiguration = configuration;
  return status;
}

QazStatus VexaHDMIOutWidget::GetAudioConfiguration(VexaHDMIOutAudioConfiguration& configuration) {
  uint32_t lastChannel = 0;
  const QazStatus status = ReadChip(kLastAudioChannel, lastChannel);
  // Runs after a failed read too: the last channel is then still 0, which has no row in the table,
  // and the result is Unknown.
  configuration = kLastChannelCodes.Decode(lastChannel).value_or(VEXA_HDMIOutAudioConfiguration_Unknown);
  return status;
}

QazStatus VexaHDMIOutWidget::SetOutputProtocol(VexaHDMIOutProtocol protocol) {
  const QazStatus status = LoadChip(ProtocolList(protocol));
  VEXA_TRY(status);
  mProtocol = protocol;
  return status;
}

QazStatus VexaHDMIOutWidget::GetOutputProtocol(VexaHDMIOutProtocol& protocol) {
  uint32_t hdmi = 0;
  const QazStatus status = ReadChip(kHdmiMode, hdmi);
  VEXA_TRY(status);
  // The enumeration has no unknown value, so after a failed read the caller's protocol stays as it
  // was.
  protocol = hdmi ? VEXA_HDMIOutProtocol_HDMI : VEXA_HDMIOutProtocol_DVI;
  return status;
}

QazStatus VexaHDMIOutWidget::GetSinkDeviceIsConnected(bool& connected) {
  uint32_t bit = 0;
  const QazStatus status = ReadChip(kSinkConnected, bit);
  VEXA_TRY(status);
  connected = bit != 0;
  return status;
}

QazStatus VexaHDMIOutWidget::GetOutputIsPoweredUp(bool& poweredUp) {
  uint32_t bit = 0;
  const QazStatus status = ReadChip(kPoweredDown, bit);
  VEXA_TRY(status);
  poweredUp = bit == 0;
  return status;
}

// The start-up list comes first, and the stored settings are then replayed on top of it. The
// source needs a format and the audio configuration must not be Unknown, or the sequence stops at
// that step and the later ones are not sent.
QazStatus VexaHDMIOutWidget::SetupForVanillaSinkDevice() {
  VEXA_TRY(LoadChip(init.data()));
  VEXA_TRY(I2cUpdate());
  VEXA_TRY(SetAudioConfiguration(mAudioConfiguration));
  return SetOutputProtocol(mProtocol);
}

QazStatus VexaHDMIOutWidget::InitializeHardware() {
  // The accesses that follow restart both read cycles, and report what is wrong with either master.
  std::ignore = mChipBus.EnableReadCycle();
  std::ignore = mEdidBus.EnableReadCycle();

  // These must be set before SetupForVanillaSinkDevice, which sends whatever the three members
  // hold.
  mPixelFormat = VEXA_HDMIOutPixelFormat_YCbCr;
  mAudioConfiguration = VEXA_HDMIOutAudioConfiguration_2Channel;
  mProtocol = VEXA_HDMIOutProtocol_HDMI;
  VEXA_TRY(SetupForVanillaSinkDevice());

  bool connected = false;
  bool poweredUp = false;
  VEXA_TRY(GetSinkDeviceIsConnected(connected));
  // Without a sink the power state is not asked for, `poweredUp` stays false and the EDID is left
  // unread. Here a failed EDID read fails the initialization, whereas PeriodicUpdate ignores it.
  if (connected) VEXA_TRY(GetOutputIsPoweredUp(poweredUp));
  if (poweredUp) VEXA_TRY(UpdateSinkEdidInfo());
  return mEdidBus.EnableReadCycle();
}

// Asks, programs a chip that is down from scratch, and asks again. Success only means that the
// questions were answered, so the caller has to look at `poweredUp` as well.
QazStatus VexaHDMIOutWidget::KeepPoweredUp(bool& poweredUp) {
  VEXA_TRY(GetOutputIsPoweredUp(poweredUp));
  if (poweredUp) return QAZ_STATUS_SUCCESS;
  VEXA_TRY(SetupForVanillaSinkDevice());
  return GetOutputIsPoweredUp(poweredUp);
}

QazStatus VexaHDMIOutWidget::PeriodicUpdate() {
  bool connected = false;
  const QazStatus connection = GetSinkDeviceIsConnected(connected);
  if (QazFailed(connection) || !connected) return connection;

  // What fails from here on is tried again by a later call.
  bool poweredUp = false;
  // The order of the tests matters: SinkEdidInfoNeedsUpdate counts its calls, so its countdown
  // advances only while the chip is powered up and the sink connected.
  if (QazSucceeded(KeepPoweredUp(poweredUp)) && poweredUp && SinkEdidInfoNeedsUpdate()) {
    // A failure leaves the settled count alone. The next call therefore begins a new countdown,
    // and the EDID is read again three calls after that.
    std::ignore = UpdateSinkEdidInfo();
  }
  return connection;
}
