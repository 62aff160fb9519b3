/*
 * Turns EDID bytes, fetched one at a time through GetEDIDRegister, into positions and decoded
 * values. The searches are layered: WalkDataBlocks steps from header to header inside an
 * extension, GetCEA861IndexForDataBlock wraps it, and the vendor and audio searches call that with
 * rising occurrence numbers until it gives index 0. No position is kept between calls, so each
 * search starts again at the first data block. Index 0 can stand for "not found" because data
 * blocks begin at byte 4.
 */
#include "vexa/common/display/edid_reader.h"

#include <algorithm>

#include "vexa/common/display/edid_layout.h"
#include "vexa/common/status.h"

using namespace vexa::edid;

namespace {

constexpr uint8_t kAudioDescriptorSize = 3;
constexpr uint8_t kBasicAudioChannels = 2;

// More than a block can hold of anything. It ends a search even if the bytes change under it.
constexpr uint8_t kMaxOccurrences = 254;

// The format code sits in bits 3 to 6, and the mask drops bit 7. A first byte of 0x0F gives 0x0F
// >> 3 = 1, which is L-PCM.
VexaEDIDReader::VEXA_CEA861_AudioFormat AudioFormatOf(uint8_t firstByte) {
  return VexaEDIDReader::VEXA_CEA861_AudioFormat{firstByte >> 3 & 0xF};
}

// The bytes 0x0F, 0x07, 0x07 decode to L-PCM with 8 channels (7 + 1), the rates 32, 44.1 and 48
// kHz, and samples of 16, 20 and 24 bits. For another format the third byte means something else,
// so it reaches the caller only as byte3.
VexaEDIDReader::VexaDisplayIDAudioFormatDescriptor DecodeAudioDescriptor(
    const std::array<uint8_t, kAudioDescriptorSize>& bytes) {
  const auto [coding, rates, detail] = bytes;
  const bool lpcm = AudioFormatOf(coding) == VexaEDIDReader::VEXA_CEA861_AudioFormat_LPCM;
  return {
      .format = AudioFormatOf(coding),
      .maxChannels = static_cast<uint8_t>((coding & 0x7) + 1),
      .rate192 = Bit(rates, 6),
      .rate176 = Bit(rates, 5),
      .rate96 = Bit(rates, 4),
      .rate88 = Bit(rates, 3),
      .rate48 = Bit(rates, 2),
      .rate44 = Bit(rates, 1),
      .rate32 = Bit(rates, 0),
      .lpcm24 = lpcm && Bit(detail, 2),
      .lpcm20 = lpcm && Bit(detail, 1),
      .lpcm16 = lpcm && Bit(detail, 0),
      .byte3 = detail,
  };
}

}  // namespace

VexaEDIDReader::~VexaEDIDReader() = default;

QazStatus VexaEDIDReader::ReadEDIDRegisters(uint8_t block, uint8_t first, uint32_t count, uint8_t* buffer) {
  if (!buffer) return QAZ_STATUS_NULL;
  if (count == 0) return QAZ_STATUS_SUCCESS;
  // Clamping `first` before `last` is derived keeps both within the block. With first = 126 and
  // count = 3, last becomes 127: two bytes are written and buffer[2] keeps what it held, so
  // callers that need a known value there must set it beforehand.
  first = std::min<uint8_t>(first, kBlockSize - 1);
  // The last register is worked out in 32 bits: a count that carries it past the top wraps round and reads nothing.
  const uint32_t last = std::min<uint32_t>(first + count - 1, kBlockSize - 1);
  for (uint32_t reg = first; reg <= last; ++reg) {
    VEXA_TRY(GetEDIDRegister(block, static_cast<uint8_t>(reg), buffer[reg - first]));
  }
  return QAZ_STATUS_SUCCESS;
}

// `count` is written only on success. GetBlockNumberForExtension relies on this: its own 0
// survives a failed read.
QazStatus VexaEDIDReader::GetEDIDNumExtensions(uint8_t& count) {
  uint8_t value = 0;
  const QazStatus status = GetEDIDRegister(kBaseBlock, edidExtensionsRegAddr, value);
  if (QazSucceeded(status)) count = value;
  return status;
}

// Only block 1 is examined, however many extensions are announced. Another tag there gives block 0
// with success, while a failed read of the tag leaves `block` as it was.
QazStatus VexaEDIDReader::GetBlockNumberForExtension(VEXA_EDID_ExtensionTag tag, uint8_t& block) {
  uint8_t count = 0;
  std::ignore = GetEDIDNumExtensions(count);  // An output falls back to DVI for a sink that does not answer.
  if (count == 0) {
    block = kBaseBlock;
    return QAZ_STATUS_SUCCESS;
  }

  uint8_t found = 0;
  const QazStatus status = GetEDIDRegister(kExtensionBlock, edidExtensionTagRegAddr, found);
  if (QazSucceeded(status)) block = found == tag ? kExtensionBlock : kBaseBlock;
  return status;
}

QazStatus VexaEDIDReader::GetEDIDExtensionTag(uint8_t block, uint8_t& tag) {
  return IsExtension(block) ? GetEDIDRegister(block, edidExtensionTagRegAddr, tag) : QAZ_STATUS_BAD_PARAM;
}

QazStatus VexaEDIDReader::GetEDIDExtensionRevision(uint8_t block, uint8_t& revision) {
  return IsExtension(block) ? GetEDIDRegister(block, edidExtensionRevisionRegAddr, revision) : QAZ_STATUS_BAD_PARAM;
}

// Byte 127 holds the checksum in the base block and in an extension alike, so only kNoBlock is
// refused here.
QazStatus VexaEDIDReader::GetEDIDExtensionChecksumReg(uint8_t block, uint8_t& checksum) {
  return block != kNoBlock ? GetEDIDRegister(block, edidExtensionChecksumRegAddr, checksum) : QAZ_STATUS_BAD_PARAM;
}

// A nonzero block passes through unchecked. Success can still leave 0, when there is no CTA-861
// extension, so the caller has to test for it.
QazStatus VexaEDIDReader::ResolveCEA861Block(uint8_t& block) {
  return block == kBaseBlock ? GetBlockNumberForExtension(VEXA_EDID_ExtensionTag_CEA861, block) : QAZ_STATUS_SUCCESS;
}

// The tag is the top three bits of the header and the length the lower five: 0x23 is an audio
// block (1) with 3 bytes after the header.
QazStatus VexaEDIDReader::GetCEA861DataBlockHeader(uint8_t block, uint8_t index, VEXA_CEA861_DataBlockTag& tag,
                                                   VEXA_CEA861_DataBlockExtendedTag& extendedTag, uint8_t& length) {
  uint8_t header = 0;
  uint8_t extended = VEXA_CEA861_DataBlockExtendedTag_None;
  QazStatus status = GetEDIDRegister(block, index, header);
  // An extended block keeps its real tag in the first byte after the header. With a length of 0
  // that byte already belongs to whatever follows, so it is not read and the extended tag stays
  // None.
  if (QazSucceeded(status) && DataBlockTag(header) == VEXA_CEA861_DataBlockTag_Extended &&
      DataBlockLength(header) != 0) {
    status = GetEDIDRegister(block, static_cast<uint8_t>(index + 1), extended);
  }

  const bool read = QazSucceeded(status);
  tag = read ? VEXA_CEA861_DataBlockTag{DataBlockTag(header)} : VEXA_CEA861_DataBlockTag_Any;
  extendedTag = read ? VEXA_CEA861_DataBlockExtendedTag{extended} : VEXA_CEA861_DataBlockExtendedTag_None;
  // Five bits hold at most 31, so a length of 128 cannot be mistaken for one that was read.
  length = read ? DataBlockLength(header) : kBlockSize;
  return status;
}

QazStatus VexaEDIDReader::GetDataBlockEnd(uint8_t block, uint8_t& end) {
  uint8_t offset = 0;
  const QazStatus status = GetEDIDRegister(block, kTimingOffsetByte, offset);
  // An offset of 4 puts the timings where the first data block would be, so the walk ends before
  // it starts. An offset of 0 lets the walk run up to byte 125.
  end = QazSucceeded(status) && offset != 0 ? offset : kDefaultDataBlockEnd;
  return status;
}

QazStatus VexaEDIDReader::WalkDataBlocks(uint8_t block, VEXA_CEA861_DataBlockTag tag,
                                         VEXA_CEA861_DataBlockExtendedTag extendedTag, uint8_t occurrence,
                                         uint8_t& index, uint8_t& length) {
  const auto giveUp = [&index](QazStatus status) {
    index = 0;
    return status;
  };

  uint8_t end = 0;
  QazStatus status = GetDataBlockEnd(block, end);
  if (QazFailed(status)) return giveUp(status);

  // The position is kept in 32 bits because a step can pass 255: a header at 250 with length 31
  // leads to 282, which would wrap to 26 in a byte and restart the walk.
  for (uint32_t position = kFirstDataBlock; position < end;) {
    auto foundTag = VEXA_CEA861_DataBlockTag_Any;
    auto foundExtendedTag = VEXA_CEA861_DataBlockExtendedTag_None;
    uint8_t foundLength = 0;
    status = GetCEA861DataBlockHeader(block, static_cast<uint8_t>(position), foundTag, foundExtendedTag, foundLength);
    // A header byte of 0 ends the walk with success and index 0. A failed read also reports the
    // tag Any, but its length of 128 keeps the two apart.
    const bool padding = foundTag == VEXA_CEA861_DataBlockTag_Any && foundLength == 0;
    if (QazFailed(status) || padding) return giveUp(status);

    const bool sameKind =
        foundTag == tag && (tag != VEXA_CEA861_DataBlockTag_Extended || foundExtendedTag == extendedTag);
    // The order of the tests matters: `occurrence` drops only for a block of the wanted kind.
    // Starting from 1, the first match lowers it to 0 and the second is returned. With the tag
    // Any, every block counts.
    if ((sameKind || tag == VEXA_CEA861_DataBlockTag_Any) && occurrence-- == 0) {
      index = static_cast<uint8_t>(position);
      length = foundLength;
      break;
    }
    // The extra 1 is the header itself: a block at 4 with length 3 is followed by one at 8. It
    // also guarantees progress when the length is 0.
    position += foundLength + 1u;
  }
  return status;
}

QazStatus VexaEDIDReader::GetCEA861IndexForDataBlock(uint8_t block, VEXA_CEA861_DataBlockTag tag,
                                                     VEXA_CEA861_DataBlockExtendedTag extendedTag, uint8_t occurrence,
                                                     uint8_t& index, uint8_t& length) {
  // The walk leaves `index` alone when it runs out of blocks, so it must be 0 beforehand to report
  // that nothing was found.
  index = 0;
  return WalkDataBlocks(block, tag, extendedTag, occurrence, index, length);
}

QazStatus VexaEDIDReader::FindVendorSpecificDataBlock(uint8_t block, const IEEECode& code, uint8_t& index) {
  if (!IsExtension(block)) {
    index = 0;
    return QAZ_STATUS_BAD_PARAM;
  }

  // An extension block has room for fewer vendor blocks than the passes allowed; only a reader whose data blocks
  // never run out reaches the end, and then `index` keeps what it held.
  QazStatus status = QAZ_STATUS_SUCCESS;
  for (uint8_t occurrence = 0; occurrence < kMaxOccurrences; ++occurrence) {
    uint8_t position = 0;
    uint8_t length = 0;
    status = GetCEA861IndexForDataBlock(block, VEXA_CEA861_DataBlockTag_VendorSpecific,
                                        VEXA_CEA861_DataBlockExtendedTag_None, occurrence, position, length);
    // Position 0 means there are no more vendor blocks. The status is then a success, and the
    // caller learns the result from `index`.
    if (QazFailed(status) || position == 0) {
      index = 0;
      return status;
    }

    IEEECode found{};
    // The identifier is the first three bytes after the header, in the same order as IEEECode, so
    // the arrays compare directly.
    status = ReadEDIDRegisters(block, static_cast<uint8_t>(position + 1), std::tuple_size_v<IEEECode>, found.data());
    if (QazFailed(status)) {
      index = 0;
      return status;
    }
    if (found == code) {
      index = position;
      return status;
    }
  }
  return status;
}

QazStatus VexaEDIDReader::GetCEA861IndexForHDMIVendorSpecificDataBlock(uint8_t block, uint8_t& index) {
  constexpr IEEECode kHDMI = {CEA861_VendorSpecific_IEEECode_HDMI_ls, CEA861_VendorSpecific_IEEECode_HDMI_mid,
                              CEA861_VendorSpecific_IEEECode_HDMI_ms};
  return FindVendorSpecificDataBlock(block, kHDMI, index);
}

QazStatus VexaEDIDReader::GetCEA861IndexForShortAudioDescriptor(uint8_t block, VEXA_CEA861_AudioFormat format,
                                                                uint8_t occurrence, uint8_t& index) {
  index = 0;
  if (!IsExtension(block)) return QAZ_STATUS_BAD_PARAM;

  for (uint8_t audioBlock = 0; audioBlock < kMaxOccurrences; ++audioBlock) {
    uint8_t position = 0;
    uint8_t length = 0;
    QazStatus status = GetCEA861IndexForDataBlock(block, VEXA_CEA861_DataBlockTag_Audio,
                                                  VEXA_CEA861_DataBlockExtendedTag_None, audioBlock, position, length);
    if (QazFailed(status) || position == 0) return status;

    // The division drops an incomplete descriptor at the end. A block at 4 with length 7 yields
    // two, at 5 and 8.
    for (int i = 0; i < length / kAudioDescriptorSize; ++i) {
      const auto descriptor = static_cast<uint8_t>(position + 1 + i * kAudioDescriptorSize);
      if (format != VEXA_CEA861_AudioFormat_Any) {
        uint8_t firstByte = 0;
        VEXA_TRY(status = GetEDIDRegister(block, descriptor, firstByte));
        if (AudioFormatOf(firstByte) != format) continue;
      }
      // `occurrence` carries on from one audio block to the next. If the first block holds two
      // matches, occurrence 2 is the first match in the second block.
      if (occurrence-- == 0) {
        index = descriptor;
        return status;
      }
    }
  }
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaEDIDReader::GetCEA861ShortAudioDescriptor(VEXA_CEA861_AudioFormat format, uint8_t occurrence,
                                                        VexaDisplayIDAudioFormatDescriptor& descriptor, uint8_t block) {
  // This comes first so that each early return below, including a failed read of the bytes, leaves
  // the format as Any.
  descriptor.format = VEXA_CEA861_AudioFormat_Any;
  QazStatus status = ResolveCEA861Block(block);
  if (QazFailed(status) || block == kBaseBlock) return status;

  uint8_t index = 0;
  status = GetCEA861IndexForShortAudioDescriptor(block, format, occurrence, index);
  if (QazFailed(status) || index == 0) return status;

  std::array<uint8_t, kAudioDescriptorSize> bytes{};  // Those beyond the end of the block stay 0.
  VEXA_TRY(ReadEDIDRegisters(block, index, kAudioDescriptorSize, bytes.data()));
  descriptor = DecodeAudioDescriptor(bytes);
  return QAZ_STATUS_SUCCESS;
}

// The count starts at two and only grows, so a mono descriptor does not lower it. The loop ends at
// the first occurrence that comes back without the L-PCM format.
QazStatus VexaEDIDReader::GetMaxLPCMChannels(uint8_t block, uint8_t& channels) {
  channels = kBasicAudioChannels;
  for (uint8_t occurrence = 0; occurrence < kMaxOccurrences; ++occurrence) {
    VexaDisplayIDAudioFormatDescriptor descriptor;
    VEXA_TRY(GetCEA861ShortAudioDescriptor(VEXA_CEA861_AudioFormat_LPCM, occurrence, descriptor, block));
    if (descriptor.format != VEXA_CEA861_AudioFormat_LPCM) break;
    channels = std::max(channels, descriptor.maxChannels);
  }
  return QAZ_STATUS_SUCCESS;
}
