#pragma once

#include "vexa/device/interrupts/interrupt_source.h"
#include "vexa/device/registers/field.h"
#include "vexa/widgets/management/p2p_comm_widget.h"

namespace vexa::p2p_comm {

inline constexpr NamedValue kProtocols[] = {{VEXA_P2PCommProtocol_None, "None"},
                                            {VEXA_P2PCommProtocol_Any, "Any"},
                                            {VEXA_P2PCommProtocol_Transporter, "Transporter"}};
inline constexpr NamedValue kSenders[] = {{VEXA_P2PCommSenderID_Transporter, "Transporter"}};

// Of either box's header, which is 0 while the box is empty.
inline constexpr Field kLength = Register{}.Bits(0, 15).Decimal();
inline constexpr Field kProtocol = Register{}.Bits(16, 23).Values(kProtocols);
inline constexpr Field kSender = Register{}.Bits(24, 31).Values(kSenders);

struct Box {
  Register data;  ///< The first of those up to the header.
  Register header;
  VexaInterruptSource interrupt;
};

inline constexpr Box kBoxA{{0, "DataA"}, {31, "InterruptA"}, VEXA_InterruptSource_P2PComm1};
inline constexpr Box kBoxB{{32, "DataB"}, {63, "InterruptB"}, VEXA_InterruptSource_P2PComm2};

}  // namespace vexa::p2p_comm
