/*
 * Describes the byte-wide ports to the Dolby decoder and encoder, one write and one read register
 * each, and the decoder's metadata register. The port fields are built on a default register and
 * moved to the port in use, so one definition serves all four.
 */
#pragma once

#include "vexa/device/registers/field.h"

namespace vexa::dolby {

// All four port registers have these fields.
inline constexpr NamedValue kBusStates[] = {{0, "BusFree"}, {1, "BusBusy"}};
inline constexpr Field kData = Register{}.Bits(0, 7);
inline constexpr Field kBusy = Register{}.Bit(15, "Busy", kBusStates);
// Lets one read fetch the data together with its busy bit, so that both are from the same moment.
inline constexpr Field kDataAndBusy = Register{}.Bits(0, 15);

inline constexpr Register kDecoderWrite{0, "DecoderWrite"};
inline constexpr Register kDecoderRead{1, "DecoderRead"};
inline constexpr Register kEncoderWrite{2, "EncoderWrite"};
inline constexpr Register kEncoderRead{3, "EncoderRead"};

inline constexpr NamedValue kMetadataStates[] = {{0, "DecoderMetadataNotValid"}, {1, "DecoderMetadataValid"}};
inline constexpr Register kMetadata{4, "DecoderMetadata"};
inline constexpr Field kMetadataByte = kMetadata.Bits(0, 7, "DecoderMetadata");
inline constexpr Field kMetadataValid = kMetadata.Bit(15, "DecoderMetadataValid", kMetadataStates);

// Listed, but nothing is stored behind it.
inline constexpr Register kVirtualMetadata = Register{0xFFFFFFFF, "DecoderMetadata"}.Virtual();

}  // namespace vexa::dolby
