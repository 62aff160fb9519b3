/*
 * Names the decryptor's registers, bit fields and multi-word numbers by their offset in the block,
 * so that programming a transfer and describing the registers share one map.
 */
#pragma once

#include "vexa/device/registers/field.h"

namespace vexa::decryptor {

inline constexpr Register kControl{0, "Control"};
inline constexpr Field kDecryptEnable = kControl.Bit(0, "DecryptEnable");
inline constexpr Field kMicEnable = kControl.Bit(3, "MICEnable");
// Raised last to start a frame; TransferFrame then polls it until it reads 0.
inline constexpr Field kGo = kControl.Bit(4, "DecryptorGo");

inline constexpr Register kStatus{1, "Status"};
inline constexpr Field kMicReady = kStatus.Bit(0, "MICReady");
inline constexpr Field kAesDone = kStatus.Bit(3, "AESDone");
inline constexpr Field kState = kStatus.Bits(4, 7, "StateMachineState");
inline constexpr Field kBytesLoaded = kStatus.Bits(8, 31, "NumBytesLoaded").Decimal();

inline constexpr Register kDestination{2, "DestinationAddress"};
inline constexpr Register kPlaintextPad{12, "PlainTextPad"};
// This count and the next are in AES words of 16 bytes, while kPlaintextPad and kMicSize are in
// bytes.
inline constexpr Register kPlaintextWords{13, "PlainTextOffsetAESWords"};
inline constexpr Register kCiphertextWords{14, "CiphertextAESWords"};
inline constexpr Register kMicSize{15, "MICComputationSize"};

// Numbers of several registers, the least significant first.
inline constexpr const char* kWordNames[] = {"31 0", "63 32", "95 64", "128 96", "159 128"};
// Takes offsets 4 to 7. A range above 5 would run past kWordNames when the words are described.
inline constexpr Register kAesKey = Register{4, "AESKey"}.Range(4);
inline constexpr Register kAesIv = kAesKey.Named("AESIV");
inline constexpr Register kHmacKey = Register{16, "HMACKey"}.Range(5);
inline constexpr Register kHmac = Register{21, "HMAC"}.Range(5);

}  // namespace vexa::decryptor
