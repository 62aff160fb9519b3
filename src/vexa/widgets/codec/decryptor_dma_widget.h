#pragma once

#include <cstdint>

#include "vexa/device/dma/dma_buffer.h"
#include "vexa/device/widget.h"

class VexaDmaIO;

/// One compressed frame on its way to the card. The last three members are results.
struct VexaDecryptorDmaTransferDesc {
  uint8_t key[16] = {};  ///< AES-128, most significant byte first.
  const uint8_t* frameData = nullptr;
  uint32_t outputAddress = 0;  ///< In card memory.
  uint32_t frameSize = 0;      ///< In bytes: at most 4190143, and at least 32 if encrypted.
  bool encrypted = false;
  uint32_t cipherStart = 0;  ///< The offset of the first encrypted byte.
  uint32_t cipherEnd = 0;    ///< The offset after the last.
  uint32_t headerWord1 = 0;  ///< These three go into the inserted header, the half first.
  uint32_t headerWord2 = 0;
  uint16_t headerHalf = 0;
  uint32_t headerAddress = 0;  ///< Of the inserted header, in card memory.
  uint32_t streamSize = 0;     ///< Of header and frame, rounded up to a multiple of 4.
  uint32_t checksum = 0;       ///< The sum of the first `streamSize` staged bytes as little-endian words, if enabled.
};

/// Sends compressed frames to card memory through the AES decryptor, each with a 16-byte JPEG 2000 comment inserted
/// for the decoder. Failures are also printed to standard output.
///
/// Every frame passes through the widget's one staging buffer, so threads that share it must take turns.
class VexaDecryptorDmaWidget : public VexaWidget {
 public:
  VexaDecryptorDmaWidget();

  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  QazStatus BuildRegisterIndex() override;

  /// Borrows the widget that moves the frames. Comes before the first TransferFrame.
  QazStatus SetDMA(VexaDmaIO* dma);
  QazStatus SetChecksumEnabled(bool enabled);

  /// Blocks for the transfer, and for up to 10 seconds of decryption. Card memory is written in whole pages of 4096
  /// bytes.
  QazStatus TransferFrame(VexaDecryptorDmaTransferDesc& desc);

  /// The first step of TransferFrame: stages the frame and fills in the results, without touching the hardware. A frame
  /// that is too large gives QAZ_STATUS_FAIL; an encrypted one that is too small, or whose cipher ends before it
  /// starts, QAZ_STATUS_BAD_PARAM.
  QazStatus SetupBuffer(VexaDecryptorDmaTransferDesc& desc);

  /// 16 bytes, most significant first. TransferFrame sets each encrypted frame's own.
  QazStatus SetAESKey(const uint8_t* key);

  /// Offsets count from the block's base.
  QazStatus RegisterWrite(uint32_t offset, uint32_t value, uint32_t mask, uint32_t shift);
  QazStatus RegisterRead(uint32_t offset, uint32_t* value, uint32_t mask, uint32_t shift);
  /// Polls until the field holds `value`. A time-out of 0 sets no limit.
  QazStatus WaitForRegister(int32_t timeoutMs, uint32_t offset, uint32_t value, uint32_t mask, uint32_t shift);

 private:
  QazStatus CheckFrame(const VexaDecryptorDmaTransferDesc& desc) const;
  QazStatus StartDecryptor(const VexaDecryptorDmaTransferDesc& desc);
  QazStatus SendStagedFrame(uint32_t cardAddress);

  VexaDmaIO* mDma = nullptr;
  bool mChecksumEnabled = false;

  VexaDmaBuffer mStagingMemory;
  uint8_t* mStaging = nullptr;  // Null if memory was short.
  uint32_t mStagedLength = 0;   // In whole pages.
  uint32_t mPlaintextPad = 0;   // The bytes inserted into the staged frame, header included.
};
