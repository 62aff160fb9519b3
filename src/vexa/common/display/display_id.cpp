/*
 * Turns the EDID bytes of a sink into a video and an audio record, and packs those records into
 * 32-bit state words and back. UpdateStatus fills both: each half settles the protocol from the
 * revision of the CTA-861 extension, goes on only for HDMI, and then takes the general support
 * bits and what the data blocks add. The bytes arrive through GetEDIDRegister, which asks the
 * registered callback, so that must be set first. Saving and restoring work on the held records
 * alone and read no EDID.
 */
#include "vexa/common/display/display_id.h"

#include <algorithm>
#include <optional>
#include <span>

#include "vexa/common/assign.h"
#include "vexa/common/display/edid_layout.h"
#include "vexa/common/status.h"
#include "vexa/common/table.h"

using namespace vexa::edid;

namespace {

using Video = VexaDisplayIDSinkVideoStatus;
using Flag = bool Video::*;

// Each list is in the order of its state word's bits.
constexpr Flag kColorFlags[] = {&Video::underscan,   &Video::yCbCr444,    &Video::yCbCr422,    &Video::yCbCr420,
                                &Video::deepColor48, &Video::deepColor36, &Video::deepColor30, &Video::deepColorY444};
// Six of these come from one byte of the data block and three from another, so the list fits the
// state word only and cannot unpack an EDID byte.
constexpr Flag kForumFlags[] = {&Video::osdDisparity3D,  &Video::dualView,        &Video::independentView,
                                &Video::lte340Scramble,  &Video::readRequest,     &Video::scdc,
                                &Video::deepColor420_30, &Video::deepColor420_36, &Video::deepColor420_48};
// Also the order of the bits in the EDID.
constexpr Flag kContentFlags[] = {&Video::contentGraphics, &Video::contentPhoto, &Video::contentCinema,
                                  &Video::contentGame};
// Also the order of the HDMI VICs, from 1.
constexpr Flag kVICFlags[] = {&Video::quad30, &Video::quad25, &Video::quad24, &Video::smpte4k24};

// The words that kVideoWords cannot describe: its rows reach only the numbers and flags of the
// video status, while these hold a protocol or belong to the audio status.
enum StateWord : uint32_t { kVideoProtocolWord = 0, kAudioProtocolWord = 9, kBasicAudioWord = 10, kChannelsWord = 11 };
// Words 14 and 15 have no field: they are saved as 0 and ignored when restored.
constexpr uint32_t kStateSize = 16;

// A state word that holds either a number or flags of the video status.
struct VideoWord {
  uint32_t index = 0;
  // Null marks a word of flags; SaveState chooses between the two forms by this pointer.
  uint32_t Video::*number = nullptr;
  std::span<const Flag> flags{};
};

// An index must not also be a StateWord, because SaveState looks here first and would never reach
// the other. Changing an index or the order of a flag list changes the meaning of states already
// saved.
constexpr VideoWord kVideoWords[] = {
    {.index = 1, .flags = kColorFlags},
    {.index = 2, .number = &Video::maxTMDSClock},
    {.index = 3, .flags = kContentFlags},
    {.index = 4, .number = &Video::videoLatency},
    {.index = 5, .number = &Video::audioLatency},
    {.index = 6, .number = &Video::interlacedVideoLatency},
    {.index = 7, .number = &Video::interlacedAudioLatency},
    {.index = 8, .flags = kVICFlags},
    {.index = 12, .number = &Video::maxTMDSCharacterRate},
    {.index = 13, .flags = kForumFlags},
};

// Flag i of the list goes to bit i. With kVICFlags, quad30 and quad24 alone give 1 + 4 = 5.
uint32_t PackFlags(const Video& status, std::span<const Flag> flags) {
  uint32_t bits = 0;
  for (uint32_t i = 0; i < flags.size(); ++i) bits |= uint32_t{status.*flags[i]} << i;
  return bits;
}

// Writes every flag of the list, so a clear bit also clears its flag. Bits past the end of the
// list are ignored.
void UnpackFlags(Video& status, std::span<const Flag> flags, uint32_t bits) {
  for (uint32_t i = 0; i < flags.size(); ++i) status.*flags[i] = Bit(bits, i);
}

// Reads through a data block whose tail is optional. At index 0, which stands for a missing block, the extension's
// tag passes for a header of length 2, so that no field is found.
class DataBlockCursor {
 public:
  DataBlockCursor(VexaEDIDReader& reader, uint8_t block, uint8_t index)
      : mReader(reader), mBlock(block), mIndex(index) {
    // The length is still 0 here, so the limit in At lets just the header through. A header that
    // cannot be read counts as 0.
    mLength = DataBlockLength(At(0).value_or(0));
  }

  // Nothing if the byte cannot be read or lies beyond the data block.
  std::optional<uint8_t> At(uint32_t offset) {
    uint8_t value = 0;
    // The position moves even if the read fails or the offset is too large, so a following Next
    // goes on from the right place.
    mOffset = offset;
    mStatus = mReader.GetEDIDRegister(mBlock, static_cast<uint8_t>(mIndex + offset), value);
    // The length does not count the header, so an offset equal to it is the last byte of the
    // block.
    if (QazFailed(mStatus) || offset > mLength) return std::nullopt;
    return value;
  }

  std::optional<uint8_t> Next() { return At(mOffset + 1); }
  // Passes over a byte without reading it, so LastStatus stays that of the read before.
  void Skip() { ++mOffset; }
  // Tells of the latest read alone, since each call of At replaces it. Lying beyond the data block
  // is not a failure here.
  QazStatus LastStatus() const { return mStatus; }

 private:
  VexaEDIDReader& mReader;
  uint8_t mBlock;
  uint8_t mIndex;
  uint8_t mLength = 0;
  uint32_t mOffset = 0;
  QazStatus mStatus = QAZ_STATUS_SUCCESS;
};

void ReadLatency(DataBlockCursor& cursor, uint32_t& milliseconds) {
  // A code of 0, or a missing byte, leaves the old value. Otherwise the code counts steps of 2 ms
  // from 1: code 1 is 0 ms and code 26 is (26 - 1) * 2 = 50 ms.
  if (const uint32_t code = cursor.Next().value_or(0)) milliseconds = (code - 1) * 2;
}

// The cursor must stand just before the first latency byte. It ends on the last one read, two or
// four bytes further on.
void ReadLatencies(DataBlockCursor& cursor, bool withInterlaced, Video& status) {
  ReadLatency(cursor, status.videoLatency);
  ReadLatency(cursor, status.audioLatency);
  if (withInterlaced) {
    ReadLatency(cursor, status.interlacedVideoLatency);
    ReadLatency(cursor, status.interlacedAudioLatency);
  } else {
    // Without figures of their own, interlaced formats get the latencies just read.
    status.interlacedVideoLatency = status.videoLatency;
    status.interlacedAudioLatency = status.audioLatency;
  }
}

void ReadHDMIVICs(DataBlockCursor& cursor, Video& status) {
  cursor.Skip();  // The 3-D flags.
  // A missing count byte gives 0 and so no turns of the loop.
  for (int left = HDMIVICCount(cursor.Next().value_or(0)); left > 0; --left) {
    const int vic = cursor.Next().value_or(0);
    // VICs count from 1 and rows from 0: VIC 3 picks row 2, quad24. A VIC without a row sets
    // nothing.
    if (const Flag* flag = vexa::RowAt(kVICFlags, vic - 1)) status.*(*flag) = true;
  }
}

}  // namespace

uint32_t VexaDisplayID::GetStateSize() const { return kStateSize; }

uint32_t VexaDisplayID::SaveState(uint32_t index) const {
  if (const VideoWord* word = vexa::FindRow(kVideoWords, &VideoWord::index, index)) {
    return word->number ? mVideoStatus.*word->number : PackFlags(mVideoStatus, word->flags);
  }
  switch (index) {
    case kVideoProtocolWord:
      return mVideoStatus.protocol;
    case kAudioProtocolWord:
      return mAudioStatus.protocol;
    case kBasicAudioWord:
      return mAudioStatus.basicAudio;
    case kChannelsWord:
      return mAudioStatus.channels;
    default:
      return 0;
  }
}

// The reverse of SaveState, one word at a time and in any order. An index without a field changes
// nothing.
void VexaDisplayID::RestoreState(uint32_t index, uint32_t value) {
  if (const VideoWord* word = vexa::FindRow(kVideoWords, &VideoWord::index, index)) {
    if (word->number) mVideoStatus.*word->number = value;
    // For a word that holds a number the flag list is empty, so this does nothing.
    UnpackFlags(mVideoStatus, word->flags, value);
  }
  // The number is cast back as it is, so it must be one that SaveState gave.
  if (index == kVideoProtocolWord) mVideoStatus.protocol = static_cast<VexaDisplayIDProtocol>(value);
  if (index == kAudioProtocolWord) mAudioStatus.protocol = static_cast<VexaDisplayIDProtocol>(value);
  if (index == kBasicAudioWord) mAudioStatus.basicAudio = Bit(value, 0);
  if (index == kChannelsWord) mAudioStatus.channels = value;
}

// The context is kept as a bare pointer and handed to each call, so it must stay valid while the
// callback is set. The held records keep describing the earlier sink until UpdateStatus runs.
QazStatus VexaDisplayID::SetRegisterCallback(RegisterCallback callback, void* context) {
  mRegisterCallback = callback;
  mRegisterContext = context;
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaDisplayID::GetRegisterCallback(RegisterCallback& callback, void*& context) const {
  callback = mRegisterCallback;
  context = mRegisterContext;
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaDisplayID::GetEDIDRegister(uint8_t block, uint8_t reg, uint8_t& value) {
  // Checked before the callback is looked at, so a bad address gives this status even when none is
  // set.
  if (!IsReadable(block, reg)) return QAZ_STATUS_BAD_PARAM;
  return mRegisterCallback ? mRegisterCallback(mRegisterContext, block, reg, value) : QAZ_STATUS_FAIL;
}

QazStatus VexaDisplayID::UpdateStatus() {
  if (!mRegisterCallback) {
    ClearVideoStatus();
    ClearAudioStatus();
    return QAZ_STATUS_FAIL;
  }
  // Each query resets its record before it reads, so values of an earlier sink never mix with new
  // ones. A failure here ends the update before the audio is touched.
  VEXA_TRY(GetSinkDeviceVideoInfo(mVideoStatus));
  VEXA_TRY(GetSinkDeviceAudioInfo(mAudioStatus));
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaDisplayID::GetVideoStatus(VexaDisplayIDSinkVideoStatus& status) const {
  return vexa::Assign(status, mVideoStatus);
}

QazStatus VexaDisplayID::GetAudioStatus(VexaDisplayIDSinkAudioStatus& status) const {
  return vexa::Assign(status, mAudioStatus);
}

QazStatus VexaDisplayID::ClearStatus() {
  ClearVideoStatus();
  ClearAudioStatus();
  return QAZ_STATUS_SUCCESS;
}

void VexaDisplayID::ClearVideoStatus() { mVideoStatus = {}; }

void VexaDisplayID::ClearAudioStatus() { mAudioStatus = {}; }

QazStatus VexaDisplayID::GetSinkDeviceVideoInfo(VexaDisplayIDSinkVideoStatus& status) {
  status = {};
  VEXA_TRY(GetEDIDSinkProtocol(status.protocol));
  // DVI and revision 1 are valid answers, not failures: the record then holds the protocol and
  // defaults.
  if (status.protocol != VEXA_DisplayIDProtocol_HDMI) return QAZ_STATUS_SUCCESS;

  // Block 0 asks for the extension to be looked up. HDMI needs a revision of 2 or more, which is
  // read only from an extension, so one was found above.
  uint8_t block = kBaseBlock;
  VEXA_TRY(ResolveCEA861Block(block));
  VEXA_TRY(GetCEA861GlobalVideoSupportStatus(status, block));
  VEXA_TRY(GetCEA861HDMIStatus(status, block));
  return GetCEA861HFStatus(status, block);
}

QazStatus VexaDisplayID::GetSinkDeviceAudioInfo(VexaDisplayIDSinkAudioStatus& status) {
  status = {};
  VEXA_TRY(GetEDIDSinkProtocol(status.protocol));
  if (status.protocol != VEXA_DisplayIDProtocol_HDMI) return QAZ_STATUS_SUCCESS;

  uint8_t block = kBaseBlock;
  VEXA_TRY(ResolveCEA861Block(block));
  VEXA_TRY(GetCEA861GlobalAudioSupportStatus(status, block));
  // Without basic audio the channel count stays at the 0 set above.
  if (!status.basicAudio) return QAZ_STATUS_SUCCESS;

  uint8_t channels = 0;
  const QazStatus result = GetMaxLPCMChannels(block, channels);
  // Stored whatever the result, so a failed search still passes on the count it reached, or 0.
  status.channels = channels;
  return result;
}

QazStatus VexaDisplayID::GetEDIDSinkProtocol(VexaDisplayIDProtocol& protocol) {
  // Indexed by revision: 0 is DVI and 1 is CEA861Rev1, while 2 and up fall past the end and give
  // HDMI.
  constexpr VexaDisplayIDProtocol kByRevision[] = {VEXA_DisplayIDProtocol_DVI, VEXA_DisplayIDProtocol_CEA861Rev1};

  uint8_t block = kBaseBlock;
  uint8_t revision = 0;
  QazStatus result = ResolveCEA861Block(block);
  // Without an extension there is no revision to read; it stays 0, which gives DVI.
  if (QazSucceeded(result) && IsExtension(block)) result = GetEDIDExtensionRevision(block, revision);
  // On failure the caller's protocol is left as it was.
  VEXA_TRY(result);
  protocol = revision < std::size(kByRevision) ? kByRevision[revision] : VEXA_DisplayIDProtocol_HDMI;
  return result;
}

QazStatus VexaDisplayID::GetCEA861GlobalVideoSupportStatus(VexaDisplayIDSinkVideoStatus& status, uint8_t block) {
  // Cleared ahead of the early returns, unlike the other flags, which change only once the support
  // byte has been read.
  status.yCbCr420 = false;
  QazStatus result = ResolveCEA861Block(block);
  if (QazFailed(result) || block == kBaseBlock) return result;

  uint8_t support = 0;
  result = GetEDIDRegister(block, kSupportByte, support);
  if (QazSucceeded(result)) {
    status.underscan = Bit(support, kUnderscanBit);
    status.yCbCr444 = Bit(support, kYCbCr444Bit);
    status.yCbCr422 = Bit(support, kYCbCr422Bit);
  }
  // Runs even if the support byte could not be read, and cannot change the result. That byte, or
  // 0, is what the walk falls back on if its own first read fails.
  status.yCbCr420 = HasYCbCr420Block(block, support);
  return result;
}

// Unlike the data block search this walk cannot fail: the last byte read stands in for one that cannot be. It also
// ends at any empty data block.
bool VexaDisplayID::HasYCbCr420Block(uint8_t block, uint8_t lastByte) {
  const auto read = [&](uint32_t index) {
    // A failed read leaves lastByte alone, so the previous byte is returned again.
    std::ignore = GetEDIDRegister(block, static_cast<uint8_t>(index), lastByte);
    return lastByte;
  };

  // Starting from 0 means that the loop does not run if no end is supplied.
  uint8_t end = 0;
  std::ignore = GetDataBlockEnd(block, end);

  bool found = false;
  for (uint32_t index = kFirstDataBlock; index < std::min(end, kBlockSize);) {
    const uint8_t header = read(index);
    if (DataBlockTag(header) == VEXA_CEA861_DataBlockTag_Extended) {
      // An extended data block keeps its real tag in the byte after the header.
      found |= read(index + 1) == VEXA_CEA861_DataBlockExtendedTag_YCbCr420Video;
    }
    // Leaving here also ends the walk if a repeated byte has a length of 0.
    if (DataBlockLength(header) == 0) break;
    // The extra 1 is the header: one at index 10 with length 3 puts the next at 14.
    index += DataBlockLength(header) + 1u;
  }
  return found;
}

// Fields that the data block is too short to hold keep the caller's values, so a fresh record
// should be passed in.
QazStatus VexaDisplayID::GetCEA861HDMIStatus(VexaDisplayIDSinkVideoStatus& status, uint8_t block) {
  uint8_t index = 0;
  VEXA_TRY(ResolveCEA861Block(block));
  // Only a search that failed without naming a block ends the query.
  if (const QazStatus found = GetCEA861IndexForHDMIVendorSpecificDataBlock(block, index);
      QazFailed(found) && index == 0) {
    return found;
  }

  DataBlockCursor cursor(*this, block, index);
  if (const auto depths = cursor.At(kDeepColorByte)) {
    status.deepColor48 = Bit(*depths, kDeep48Bit);
    status.deepColor36 = Bit(*depths, kDeep36Bit);
    status.deepColor30 = Bit(*depths, kDeep30Bit);
    status.deepColorY444 = Bit(*depths, kDeepY444Bit);
  }
  if (const auto clock = cursor.At(kMaxTMDSClockByte)) status.maxTMDSClock = *clock * kTMDSStepMHz;
  if (const auto content = cursor.At(kContentByte)) {
    UnpackFlags(status, kContentFlags, *content);
    // What follows the content byte has no fixed offset, so the latencies must be read before the
    // VICs. With all four latencies the VIC count is 6 bytes after the content byte, with none it
    // is 2.
    if (Bit(*content, kLatencyBit)) ReadLatencies(cursor, Bit(*content, kInterlacedLatencyBit), status);
    if (Bit(*content, kHDMIVideoBit)) ReadHDMIVICs(cursor, status);
  }
  return cursor.LastStatus();
}

QazStatus VexaDisplayID::GetCEA861HFStatus(VexaDisplayIDSinkVideoStatus& status, uint8_t block) {
  uint8_t index = 0;
  VEXA_TRY(ResolveCEA861Block(block));
  // Only a search that failed without naming a block ends the query.
  if (const QazStatus found = GetCEA861IndexForHFVendorSpecificDataBlock(block, index);
      QazFailed(found) && index == 0) {
    return found;
  }

  // All fields here have fixed offsets, so each is fetched by At and none depends on the one
  // before.
  DataBlockCursor cursor(*this, block, index);
  if (const auto rate = cursor.At(kMaxCharacterRateByte)) status.maxTMDSCharacterRate = *rate * kTMDSStepMHz;
  if (const auto support = cursor.At(kForumSupportByte)) {
    status.osdDisparity3D = Bit(*support, kOSDDisparityBit);
    status.dualView = Bit(*support, kDualViewBit);
    status.independentView = Bit(*support, kIndependentViewBit);
    status.lte340Scramble = Bit(*support, kLte340ScrambleBit);
    status.readRequest = Bit(*support, kReadRequestBit);
    status.scdc = Bit(*support, kSCDCBit);
  }
  if (const auto depths = cursor.At(kDeepColor420Byte)) {
    status.deepColor420_30 = Bit(*depths, kDeep420_30Bit);
    status.deepColor420_36 = Bit(*depths, kDeep420_36Bit);
    status.deepColor420_48 = Bit(*depths, kDeep420_48Bit);
  }
  // This is the status of reading the 4:2:0 depth byte, so a data block that ends before it can
  // still give success.
  return cursor.LastStatus();
}

QazStatus VexaDisplayID::GetCEA861GlobalAudioSupportStatus(VexaDisplayIDSinkAudioStatus& status, uint8_t block) {
  QazStatus result = ResolveCEA861Block(block);
  // Having no extension is not an error: the status passes through and basicAudio is left alone.
  if (QazFailed(result) || block == kBaseBlock) return result;

  uint8_t support = 0;
  result = GetEDIDRegister(block, kSupportByte, support);
  if (QazSucceeded(result)) status.basicAudio = Bit(support, kBasicAudioBit);
  return result;
}

QazStatus VexaDisplayID::GetCEA861IndexForHFVendorSpecificDataBlock(uint8_t block, uint8_t& index) {
  // The three bytes stand least significant first.
  constexpr IEEECode kHDMIForum = {CEA861_VendorSpecific_IEEECode_HF_ls, CEA861_VendorSpecific_IEEECode_HF_mid,
                                   CEA861_VendorSpecific_IEEECode_HF_ms};
  return FindVendorSpecificDataBlock(block, kHDMIForum, index);
}
