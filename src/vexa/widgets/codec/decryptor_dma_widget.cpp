/*
 * Stages a compressed frame in a page-padded buffer with a comment header inserted, then moves it
 * to card memory by DMA. An encrypted frame also has the decryptor programmed and started before
 * the DMA, and the call waits afterwards until the go bit drops; a plain one is sent with
 * decryption switched off and no wait. SetupBuffer leaves the pad and the staged length in members
 * that the later steps read, so it must run first for each frame. SetDMA must have supplied the
 * mover before a transfer.
 */
#include "vexa/widgets/codec/decryptor_dma_widget.h"

#include <cstdio>
#include <string_view>

#include "qaz/byte_stream.h"
#include "qaz/time.h"
#include "qaz/timer.h"
#include "vexa/common/assign.h"
#include "vexa/common/big_endian.h"
#include "vexa/common/format.h"
#include "vexa/device/dma/dma_io_widget.h"
#include "vexa/widgets/codec/decryptor_dma_registers.h"

using namespace vexa::decryptor;
using vexa::Format;

namespace {

constexpr uint32_t kWordSize = 4;
constexpr uint32_t kAesWordSize = 16;
constexpr uint32_t kPageSize = 4096;

constexpr uint32_t kStagingSize = 0x400000;
constexpr uint32_t kStagingReserve = kPageSize + 64;
// The reserve covers the inserted bytes, at most 16 of pad and 16 of header, and the rounding to a
// page. The largest frame, 4190143 bytes, grows to at most 4190175 and is staged as 4190208,
// within the buffer's 4194304.
constexpr uint32_t kMaxFrameSize = kStagingSize - 1 - kStagingReserve;

// The bytes of an encrypted frame that stay ahead of the header.
constexpr uint32_t kPrefixSize = 32;
// The bytes at a frame's end that the integrity check does not cover.
constexpr uint32_t kMicTrailerSize = 56;

constexpr uint32_t kHeaderSize = 16;
constexpr uint16_t kCommentMarker = 0xFF64;
// A JPEG 2000 segment length counts itself but not the marker, hence 16 - 2 = 14.
constexpr uint16_t kCommentLength = kHeaderSize - sizeof kCommentMarker;
constexpr uint16_t kCommentTag = 0x4D4D;

constexpr int32_t kDecryptTimeoutMs = 10000;
constexpr uint32_t kPollsPerSleep = 10;

// Integer division drops the remainder, so RoundUp(5016, 4096) is 8192, while 0 and exact
// multiples stay as they are.
constexpr uint32_t RoundUp(uint32_t size, uint32_t unit) { return (size + unit - 1) / unit * unit; }

// Prints the name of this source file, not the path that it was built from.
void Print(const char* text, int line = __builtin_LINE()) { std::printf("%s:%d %s", __FILE_NAME__, line, text); }

// Passes a status on, and prints the text if it is a failure.
QazStatus Reported(QazStatus status, std::string_view text, int line = __builtin_LINE()) {
  // The default for `line` is evaluated at the call of Reported and handed on, so the print shows
  // the caller's line rather than this one.
  if (QazFailed(status)) Print(Format("Error %d ", status).append(text).c_str(), line);
  return status;
}

// The fields add up to 2 + 2 + 2 + 2 + 4 + 4 = 16 bytes, which must stay equal to kHeaderSize
// because SetupBuffer derives the pad and lengths from that.
void WriteHeader(QazByteStream& stream, const VexaDecryptorDmaTransferDesc& desc) {
  stream.Write16BE(kCommentMarker);
  stream.Write16BE(kCommentLength);
  stream.Write16BE(kCommentTag);
  stream.Write16BE(desc.headerHalf);
  stream.Write32BE(desc.headerWord1);
  stream.Write32BE(desc.headerWord2);
}

uint32_t SumOfLittleEndianWords(const uint8_t* bytes, uint32_t size) {
  uint32_t sum = 0;
  // Adding each byte at its place in the word equals adding whole words: 01 02 03 04 adds
  // 0x04030201. The sum wraps at 32 bits.
  for (uint32_t i = 0; i < size; ++i) sum += uint32_t{bytes[i]} << 8 * (i % kWordSize);
  return sum;
}

}  // namespace

VexaDecryptorDmaWidget::VexaDecryptorDmaWidget()
    : mStaging(static_cast<uint8_t*>(mStagingMemory.SetupAndGetBufferStart(kStagingSize))) {
  // The object survives without its buffer; CheckFrame then refuses every frame with
  // QAZ_STATUS_FAIL.
  if (mStaging == nullptr) Print("memory alignment failed\n");
}

QazStatus VexaDecryptorDmaWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  const size_t index = instance;
  VEXA_TRY(Reported(VexaWidget::Initialize(control, instance),
                    Format("Widget initialize failed.  Control %p, Index %zd\n", static_cast<void*>(control), index)));
  const QazStatus status = BindRegisters(VEXA_Feature_DecryptorDmaWidget);
  if (QazFailed(status)) Print(Format("QueryNumValues <= widget index (%zd)\n", index).c_str());
  return status;
}

QazStatus VexaDecryptorDmaWidget::SetDMA(VexaDmaIO* dma) { return vexa::Assign(mDma, dma); }
QazStatus VexaDecryptorDmaWidget::SetChecksumEnabled(bool enabled) { return vexa::Assign(mChecksumEnabled, enabled); }

QazStatus VexaDecryptorDmaWidget::TransferFrame(VexaDecryptorDmaTransferDesc& desc) {
  if (mDma == nullptr) {
    Print("No m_dma device defined\n");
    return QAZ_STATUS_FAIL;
  }
  VEXA_TRY(Reported(SetupBuffer(desc), "Failed to setup buffer\n"));
  VEXA_TRY(Reported(mBank.WriteTogether({{kAesDone, false}}), "Failed to clear AES done bit\n"));

  if (!desc.encrypted) {
    VEXA_TRY(Reported(mBank.WriteTogether({{kDecryptEnable, false}, {kMicEnable, false}}),
                      "Failed to set enable decrypt bit to 0\n"));
    return SendStagedFrame(desc.outputAddress);
  }

  // The registers describe the bytes that are about to arrive, so the decryptor is set up and
  // started before the DMA.
  VEXA_TRY(StartDecryptor(desc));
  VEXA_TRY(Reported(SendStagedFrame(desc.outputAddress),
                    Format("DMA of Buffer(%p) to Device(0x%08X), size 0x%08X failed\n",
                           static_cast<const void*>(desc.frameData), desc.outputAddress, desc.frameSize)));
  // The mask is applied with a shift of 0, which is enough because the value awaited is 0 wherever
  // the bit lies.
  const QazStatus status = WaitForRegister(kDecryptTimeoutMs, kGo.offset, 0, kGo.Mask(), 0);
  return Reported(status, Format("Wait for decryptor go bit to clear failed with error (%d)\n", status));
}

QazStatus VexaDecryptorDmaWidget::CheckFrame(const VexaDecryptorDmaTransferDesc& desc) const {
  if (desc.frameSize > kMaxFrameSize) {
    Print("Input buffer too big\n");
    return QAZ_STATUS_FAIL;
  }
  if (desc.frameData == nullptr) return QAZ_STATUS_NULL;
  if (mStaging == nullptr) return QAZ_STATUS_FAIL;
  // These tests keep later unsigned subtractions from wrapping: `frameSize - prefix` in
  // SetupBuffer and `cipherEnd - cipherStart` in StartDecryptor.
  const bool malformed = desc.encrypted && (desc.frameSize < kPrefixSize || desc.cipherEnd < desc.cipherStart);
  return malformed ? QAZ_STATUS_BAD_PARAM : QAZ_STATUS_SUCCESS;
}

QazStatus VexaDecryptorDmaWidget::SetupBuffer(VexaDecryptorDmaTransferDesc& desc) {
  VEXA_TRY(CheckFrame(desc));

  // The pad brings the encrypted part to the boundary of an AES word; one that is there already moves a whole word.
  const uint32_t prefix = desc.encrypted ? kPrefixSize : 0;
  // A cipherStart of 20 gives a pad of 12; with the 16-byte header the cipher then lands at 20 +
  // 28 = 48, three AES words in. A cipherStart of 32 gives 16, and 0 gives no pad.
  const uint32_t pad = desc.encrypted && desc.cipherStart != 0 ? kAesWordSize - desc.cipherStart % kAesWordSize : 0;
  mPlaintextPad = pad + kHeaderSize;
  mStagedLength = RoundUp(desc.frameSize + mPlaintextPad, kPageSize);

  // The staged order is prefix, pad, header, rest of the frame, zeros. Without encryption the
  // prefix and pad are empty, so the header comes first.
  QazByteStream stream(mStaging, 0);
  stream.Write(desc.frameData, prefix);
  stream.Set(0, pad);
  WriteHeader(stream, desc);
  stream.Write(desc.frameData + prefix, desc.frameSize - prefix);
  // The buffer is reused and whole pages are sent, so without these zeros the tail would carry
  // bytes of an earlier frame to the card.
  stream.Set(0, mStagedLength - stream.Pos());

  desc.headerAddress = desc.outputAddress + prefix + pad;
  // A frame of 1001 bytes gives 1001 + 16 = 1017, rounded up to 1020.
  desc.streamSize = RoundUp(desc.frameSize + kHeaderSize, kWordSize);
  desc.checksum = mChecksumEnabled ? SumOfLittleEndianWords(mStaging, desc.streamSize) : 0;
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaDecryptorDmaWidget::StartDecryptor(const VexaDecryptorDmaTransferDesc& desc) {
  // A cipher from 20 to 1020 has 1000 bytes, rounded up to 1008, so the ciphertext register gets
  // 63 words.
  const auto cipherSize = static_cast<int32_t>(RoundUp(desc.cipherEnd - desc.cipherStart, kAesWordSize));
  // Also true, by wrapping, when less than a prefix follows the cipher.
  const bool hasMic = desc.frameSize - desc.cipherEnd - kPrefixSize > kMicTrailerSize;

  VEXA_TRY(Reported(mBank.WriteTogether({{kDecryptEnable, true}, {kMicEnable, false}}),
                    "Failed to set enable decrypt bit to 1\n"));
  VEXA_TRY(Reported(mBank.Write(kPlaintextPad, mPlaintextPad),
                    Format("Failed to set plaintext pad size to %d\n", mPlaintextPad)));
  // Counts what precedes the cipher in the staged frame, insertions included: for a cipherStart of
  // 20, (20 + 28) / 16 = 3.
  VEXA_TRY(Reported(mBank.Write(kPlaintextWords, (desc.cipherStart + mPlaintextPad) / kAesWordSize),
                    "Failed to set plaintext words\n"));
  VEXA_TRY(
      Reported(mBank.Write(kCiphertextWords, cipherSize / int32_t{kAesWordSize}), "Failed to set ciphertext words\n"));
  VEXA_TRY(Reported(mBank.Write(kDestination, desc.outputAddress), "Failed to set output address\n"));
  VEXA_TRY(Reported(SetAESKey(desc.key), "Failed to set AES key\n"));
  // With cipherEnd 100, a 200-byte frame has 200 - 100 - 32 = 68 bytes left, more than 56, so 144
  // is written. A 180-byte frame has 48 left, and 0 is written.
  VEXA_TRY(Reported(mBank.Write(kMicSize, hasMic ? desc.frameSize - kMicTrailerSize : 0),
                    "Failed to set the MIC computation size\n"));
  // Go comes last because the sizes, destination and key must be in place when the block starts.
  return Reported(mBank.WriteTogether({{kGo, true}}), "Failed to set the decryptor go bit\n");
}

QazStatus VexaDecryptorDmaWidget::SendStagedFrame(uint32_t cardAddress) {
  return mDma->DoDma(/*toCard=*/true, mStaging, cardAddress, mStagedLength, /*segmentCount=*/1, 0, 0, false);
}

QazStatus VexaDecryptorDmaWidget::SetAESKey(const uint8_t* key) {
  if (key == nullptr) return QAZ_STATUS_NULL;
  // Key bytes run from the most significant and registers from the least, so word 3 takes bytes 0
  // to 3 and word 0 takes bytes 12 to 15.
  for (uint32_t word = kAesKey.range; word-- > 0; key += kWordSize) {
    VEXA_TRY(Reported(mBank.Write(kAesKey.Moved(word), vexa::LoadBigEndian<uint32_t>(key)),
                      Format("Failed to write AES key word %u\n", word)));
  }
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaDecryptorDmaWidget::RegisterWrite(uint32_t offset, uint32_t value, uint32_t mask, uint32_t shift) {
  return mBank.WriteMasked(offset, value, mask, shift);
}

QazStatus VexaDecryptorDmaWidget::RegisterRead(uint32_t offset, uint32_t* value, uint32_t mask, uint32_t shift) {
  return value != nullptr ? mBank.Straight().ReadMasked(offset, *value, mask, shift) : QAZ_STATUS_NULL;
}

QazStatus VexaDecryptorDmaWidget::WaitForRegister(int32_t timeoutMs, uint32_t offset, uint32_t value, uint32_t mask,
                                                  uint32_t shift) {
  QazTimer timer;
  timer.Start();
  // The time limit is tested before a read, not after it, and a failed read ends the wait at once
  // with its own status.
  for (uint32_t poll = 0; timeoutMs == 0 || !timer.Timeout(timeoutMs); ++poll) {
    uint32_t found = 0;
    VEXA_TRY(RegisterRead(offset, &found, mask, shift));
    if (found == value) return QAZ_STATUS_SUCCESS;
    // Sleeps after polls 0, 10, 20 and so on; the polls between follow one another without a
    // pause, so a quick change is noticed early.
    if (poll % kPollsPerSleep == 0) QazTime::Sleep(1);
  }
  return QAZ_STATUS_TIMEOUT;
}

QazStatus VexaDecryptorDmaWidget::BuildRegisterIndex() {
  const auto describeWords = [this](const vexa::Register& number) {
    for (uint32_t word = 0; word < number.range; ++word) {
      // Gives each 32-bit word an entry of its own, such as "AESKey Bits 31 0" for offset 4.
      Describe({number.offset + word, Format("%s Bits %s", number.name, kWordNames[word]).c_str()});
    }
  };

  Describe(kControl, {kDecryptEnable, kMicEnable, kGo});
  Describe(kStatus, {kMicReady, kAesDone, kState, kBytesLoaded});
  Describe(kDestination);
  describeWords(kAesKey);
  describeWords(kAesIv);
  for (const vexa::Register& reg : {kPlaintextPad, kPlaintextWords, kCiphertextWords, kMicSize}) Describe(reg);
  describeWords(kHmacKey);
  describeWords(kHmac);
  return QAZ_STATUS_SUCCESS;
}
