#include "vexa/device/features/feature_tables.h"
#include "vexa/device/features/femu_rows.h"

namespace vexa::feature_rows::femu {
namespace {

constexpr FeatureRow kGlawName[] = {
    {.feature = VEXA_Feature_GlawDeviceName, .strings = {"Glaw"}},
};

// The 3-D LUTs lie on the registers of the RGB proc amps.
constexpr FeatureRow kLUT3DBlocks[] = {
    {VEXA_Feature_LUT3DWidget, {2432, 3200, 3968, 4736, 5504, 6144, 6208, 6272, 6336}},
    {VEXA_Feature_LUT3DWidgetSize, {64}},
};

constexpr auto kGlaw =
    Join(kGlawName, kBoardBlocks, kAudio, kInputSideBlocks, kLUT3DBlocks, kOutputSideBlocks, kHostWindows,
         kVirtualRegisters, kVp1Vp2Interrupts, kVp3Vp4Interrupts, kReferenceSources, kRegisterSync, kTestSignalState);

}  // namespace
}  // namespace vexa::feature_rows::femu

constexpr vexa::FeatureTable cVexaGlawFeatureTable = vexa::feature_rows::femu::kGlaw;
