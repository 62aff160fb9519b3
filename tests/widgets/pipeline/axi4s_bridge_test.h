#pragma once

#include "tests/support/accessors.h"
#include "vexa/widgets/pipeline/axi4s_bridge.h"

namespace vexa::test {

/// The switches, flags and interpolator that both AXI4-Stream bridges read, from a mode register `mode` and a 4:2:0
/// converter register `converter` of all ones, as the register cache left them.
template <typename T, T kInvalid, typename I, I kSampleHold>
void ExpectBridgeReadsAsTheCacheLeftThem(sim::Board& board, Axi4sBridge<T, kInvalid, I, kSampleHold>& bridge,
                                         uint32_t mode, uint32_t converter) {
  using Bridge = Axi4sBridge<T, kInvalid, I, kSampleHold>;
  board.SetRegister(mode, 0xFFFFFFFF);
  board.SetRegister(converter, 0xFFFFFFFF);
  ExpectReadsAsTheCacheLeftThem<Bridge, bool>(board, bridge,
                                              {{&Bridge::GetSoftwareReset, mode},
                                               {&Bridge::GetBadFormatError, mode},
                                               {&Bridge::GetFifoOverflowError, mode},
                                               {&Bridge::GetFifoUnderflowError, mode},
                                               {&Bridge::Get420ConvertEnable, converter},
                                               {&Bridge::Get420ConvertBypass, converter},
                                               {&Bridge::Get420ConvertPresent, converter}},
                                              true);
  ExpectReadsAsTheCacheLeftThem<Bridge, I>(board, bridge, {{&Bridge::Get420ConvertVInterpolator, converter}},
                                           kSampleHold);
}

}  // namespace vexa::test
