#include "vexa/device/features/feature_tables.h"
#include "vexa/device/features/femu_rows.h"

namespace vexa::feature_rows::femu {
namespace {

constexpr FeatureRow kFemuName[] = {
    {.feature = VEXA_Feature_FemuDeviceName, .strings = {"Femu"}},
};

constexpr auto kFemu =
    Join(kFemuName, kBoardBlocks, kAudio, kInputSideBlocks, kOutputSideBlocks, kHostWindows, kVirtualRegisters,
         kVp1Vp2Interrupts, kVp3Vp4Interrupts, kReferenceSources, kRegisterSync, kTestSignalState);

}  // namespace
}  // namespace vexa::feature_rows::femu

constexpr vexa::FeatureTable cVexaFemuFeatureTable = vexa::feature_rows::femu::kFemu;
