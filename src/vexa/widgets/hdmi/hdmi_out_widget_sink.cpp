// The sink's EDID, as the transmitter chip presents it.

#include "vexa/common/assign.h"
#include "vexa/common/display/edid_layout.h"
#include "vexa/widgets/hdmi/hdmi_out_widget.h"

using vexa::Assign;
using namespace vexa::edid;

// Waits for the hot-plug count to stop moving before the EDID is read. With 5 settled and 6 read,
// the first call sets the countdown to 3, the next two lower it to 2 and 1, and the fourth reaches
// 0 and answers true. If 7 turns up on the way, the countdown starts over.
bool VexaHDMIOutWidget::SinkEdidInfoNeedsUpdate() {
  constexpr uint32_t kConfirmations = 3;

  uint32_t count = 0;
  if (QazFailed(GetHotPlugEventCount(count)) || count == mSettledHotPlugCount) return false;
  // The test for 0 keeps the unsigned countdown from wrapping, and lets a new round begin when the
  // update after the last one failed.
  if (mCountdown != 0 && count == mPendingHotPlugCount) return --mCountdown == 0;
  mPendingHotPlugCount = count;
  mCountdown = kConfirmations;
  return false;
}

// Collects both records in locals between two reads of the hot-plug count. If the count moves from
// 6 to 7 in between, the records might describe different sinks, so neither is kept and the
// earlier ones stay.
QazStatus VexaHDMIOutWidget::UpdateSinkEdidInfo() {
  uint32_t before = 0;
  uint32_t after = 0;
  VexaHDMIOutEDIDSinkVideoStatus video;
  VexaHDMIOutEDIDSinkAudioStatus audio;
  VEXA_TRY(GetHotPlugEventCount(before));
  VEXA_TRY(GetEDIDSinkDeviceVideoInfo(video));
  VEXA_TRY(GetEDIDSinkDeviceAudioInfo(audio));
  VEXA_TRY(GetHotPlugEventCount(after));
  if (after != before) return QAZ_STATUS_FAIL;

  mSinkVideoStatus = video;
  mSinkAudioStatus = audio;
  // Settles the new count and ends a countdown in progress, so the same sink is not read again at
  // the next periodic call.
  mSettledHotPlugCount = mPendingHotPlugCount = after;
  mCountdown = 0;
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaHDMIOutWidget::GetLocalEDIDSinkDeviceVideoInfo(VexaHDMIOutEDIDSinkVideoStatus& status) {
  return Assign(status, mSinkVideoStatus);
}

QazStatus VexaHDMIOutWidget::GetLocalEDIDSinkDeviceAudioInfo(VexaHDMIOutEDIDSinkAudioStatus& status) {
  return Assign(status, mSinkAudioStatus);
}

// Starts from DVI with nothing supported, which is the whole answer for a sink without the
// extension. The block is resolved once here, and its number is passed on to the two reads below.
QazStatus VexaHDMIOutWidget::GetEDIDSinkDeviceVideoInfo(VexaHDMIOutEDIDSinkVideoStatus& status) {
  status = {.protocol = VEXA_HDMIOutProtocol_DVI};
  uint8_t block = kBaseBlock;
  VEXA_TRY(ResolveCEA861Block(block));
  if (!IsExtension(block)) return QAZ_STATUS_SUCCESS;

  status.protocol = VEXA_HDMIOutProtocol_HDMI;
  bool unused = false;
  VEXA_TRY(GetCEA861GlobalSupportStatus(status.underscan, unused, status.yCbCr444, status.yCbCr422, block));
  return GetCEA861DeepColorStatus(status.deepColor48, status.deepColor36, status.deepColor30, status.deepColorY444,
                                  block);
}

QazStatus VexaHDMIOutWidget::GetEDIDSinkDeviceAudioInfo(VexaHDMIOutEDIDSinkAudioStatus& status) {
  status = {.protocol = VEXA_HDMIOutProtocol_DVI};
  uint8_t block = kBaseBlock;
  VEXA_TRY(ResolveCEA861Block(block));
  if (!IsExtension(block)) return QAZ_STATUS_SUCCESS;

  status.protocol = VEXA_HDMIOutProtocol_HDMI;
  bool unused = false;
  VEXA_TRY(GetCEA861GlobalSupportStatus(unused, status.basicAudio, unused, unused, block));
  // Without basic audio the channels are not looked up and stay 0.
  return status.basicAudio ? GetMaxLPCMChannels(block, status.channels) : QAZ_STATUS_SUCCESS;
}

QazStatus VexaHDMIOutWidget::GetEdidSinkProtocol(VexaHDMIOutProtocol& protocol) {
  uint8_t block = kBaseBlock;
  VEXA_TRY(ResolveCEA861Block(block));
  return Assign(protocol, IsExtension(block) ? VEXA_HDMIOutProtocol_HDMI : VEXA_HDMIOutProtocol_DVI);
}

// If the block is still the base block after resolving, there is no extension. That counts as
// success and leaves `support` alone, so the caller has to preset it.
QazStatus VexaHDMIOutWidget::ReadSupportByte(uint8_t block, uint8_t& support) {
  VEXA_TRY(ResolveCEA861Block(block));
  return block == kBaseBlock ? QAZ_STATUS_SUCCESS : GetEdidRegister(block, kSupportByte, support);
}

// The four results are set whatever the status, from a byte that starts at 0, so a sink without
// the extension gives four times false.
QazStatus VexaHDMIOutWidget::GetCEA861GlobalSupportStatus(bool& underscan, bool& basicAudio, bool& yCbCr444,
                                                          bool& yCbCr422, uint8_t block) {
  uint8_t support = 0;
  const QazStatus status = ReadSupportByte(block, support);
  underscan = Bit(support, kUnderscanBit);
  basicAudio = Bit(support, kBasicAudioBit);
  yCbCr444 = Bit(support, kYCbCr444Bit);
  yCbCr422 = Bit(support, kYCbCr422Bit);
  return status;
}

QazStatus VexaHDMIOutWidget::ReadDeepColorByte(uint8_t block, uint8_t& depths) {
  VEXA_TRY(ResolveCEA861Block(block));
  uint8_t index = 0;
  VEXA_TRY(GetCEA861IndexForHDMIVendorSpecificDataBlock(block, index));  // Without an extension: bad parameter.
  // An index of 0 means that no such data block was found. It cannot be a real position, since
  // data blocks come after the header of the extension.
  if (index == 0) return QAZ_STATUS_SUCCESS;

  uint8_t header = 0;
  VEXA_TRY(GetEdidRegister(block, index, header));
  // The length counts the bytes after the header, so the depths exist only in a block that reaches
  // kDeepColorByte. A shorter block is valid and just declares no deep colour.
  if (DataBlockLength(header) < kDeepColorByte) return QAZ_STATUS_SUCCESS;
  return GetEdidRegister(block, static_cast<uint8_t>(index + kDeepColorByte), depths);
}

QazStatus VexaHDMIOutWidget::GetCEA861DeepColorStatus(bool& deep48, bool& deep36, bool& deep30, bool& deepY444,
                                                      uint8_t block) {
  uint8_t depths = 0;
  const QazStatus status = ReadDeepColorByte(block, depths);
  deep48 = Bit(depths, kDeep48Bit);
  deep36 = Bit(depths, kDeep36Bit);
  deep30 = Bit(depths, kDeep30Bit);
  deepY444 = Bit(depths, kDeepY444Bit);
  return status;
}

QazStatus VexaHDMIOutWidget::GetCEA861IndexForDataBlock(uint8_t block, VEXA_CEA861_DataBlockTag tag,
                                                        VEXA_CEA861_DataBlockExtendedTag extendedTag,
                                                        uint8_t occurrence, uint8_t& index, uint8_t& length) {
  return WalkDataBlocks(block, tag, extendedTag, occurrence, index, length);
}

// The EDID is addressed with a single byte, which covers two blocks of 128 bytes: register 2 of
// block 1 is at 130, while block 2 would wrap round to 0. The check therefore comes before the
// cast.
QazStatus VexaHDMIOutWidget::GetEdidRegister(uint8_t block, uint8_t reg, uint8_t& value) {
  if (!IsReadable(block, reg)) return QAZ_STATUS_BAD_PARAM;
  return mEdidBus.RegisterRead(static_cast<uint8_t>(block * kBlockSize + reg), value);
}

// Sends the reads of the base class through the virtual GetEdidRegister, so a subclass that
// overrides that one changes them all.
QazStatus VexaHDMIOutWidget::GetEDIDRegister(uint8_t block, uint8_t reg, uint8_t& value) {
  return GetEdidRegister(block, reg, value);
}

QazStatus VexaHDMIOutWidget::GetEdidNumExtensions(uint8_t& count) {
  // The qualified name is essential: a plain call would reach the override below, which calls this
  // method again without end.
  return VexaEDIDReader::GetEDIDNumExtensions(count);
}

QazStatus VexaHDMIOutWidget::GetEDIDNumExtensions(uint8_t& count) { return GetEdidNumExtensions(count); }

QazStatus VexaHDMIOutWidget::GetEdidExtensionTag(uint8_t block, uint8_t& tag) {
  return GetEDIDExtensionTag(block, tag);
}

QazStatus VexaHDMIOutWidget::GetEdidExtensionRevision(uint8_t block, uint8_t& revision) {
  return GetEDIDExtensionRevision(block, revision);
}

QazStatus VexaHDMIOutWidget::GetEdidExtensionChecksumReg(uint8_t block, uint8_t& checksum) {
  return GetEDIDExtensionChecksumReg(block, checksum);
}
