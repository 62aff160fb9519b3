#include "vexa/device/features/feature_tables.h"
#include "vexa/device/features/shared_rows.h"

namespace vexa::feature_rows {
namespace {

constexpr FeatureRow kGorrinPPCIdentity[] = {
    {.feature = VEXA_Feature_GorrinPPCDeviceName, .strings = {"GorrinPPC"}},
    {VEXA_Feature_VideoRegisterBase, {0}},
    {VEXA_Feature_GorrinControlWidget, {64}},
    {VEXA_Feature_GorrinControlWidgetSize, {64}},
};

constexpr FeatureRow kBlocks[] = {
    {VEXA_Feature_SyncGeneratorWidget, {128}},
    {VEXA_Feature_SyncGeneratorWidgetSize, {64}},
    {VEXA_Feature_AudioBufferWidget, {192}},
    {VEXA_Feature_AudioBufferWidgetSize, {64}},
    {VEXA_Feature_FrameBufferWidget, {256, 320, 384, 448}},
    {VEXA_Feature_FrameBufferWidgetSize, {64}},
    {VEXA_Feature_SDIInputWidget, {512, 576}},
    {VEXA_Feature_SDIInputWidgetSize, {64}},
    {VEXA_Feature_SDIOutputWidget, {512, 576}},
    {VEXA_Feature_SDIOutputWidgetSize, {64}},
    {VEXA_Feature_CSCWidget, {640, 704, 768, 832}},
    {VEXA_Feature_CSCWidgetSize, {64}},
    {VEXA_Feature_XCVWidget, {896, 960}},
    {VEXA_Feature_XCVWidgetSize, {64}},
    {VEXA_Feature_HDMIInWidget, {1024}},
    {VEXA_Feature_HDMIInWidgetSize, {64}},
    {VEXA_Feature_SimpleKeyerWidget, {1088, 1152}},
    {VEXA_Feature_SimpleKeyerWidgetSize, {64}},
    {VEXA_Feature_IMBLVDSOutWidget, {1216}},
    {VEXA_Feature_IMBLVDSOutWidgetSize, {64}},
    {VEXA_Feature_DualLinkOutWidget, {1280, 1344, 1728, 1792}},
    {VEXA_Feature_DualLinkOutWidgetSize, {64}},
    {VEXA_Feature_DualLinkInWidget, {1408, 1472}},
    {VEXA_Feature_DualLinkInWidgetSize, {64}},
    {VEXA_Feature_GhostbusterWidget, {1536}},
    {VEXA_Feature_GhostbusterWidgetSize, {64}},
    {VEXA_Feature_IntopixJP2KDecWidget, {16384}},
    {VEXA_Feature_IntopixJP2KDecWidgetSize, {16384}},
    {VEXA_Feature_DecryptorDmaWidget, {1664}},
    {VEXA_Feature_DecryptorDmaWidget, {64}},  // Not held: a repeat.
};

constexpr FeatureRow kVirtualRegisters[] = {
    {VEXA_Feature_VirtualRegisterBase, {0x8000000}},
    {VEXA_Feature_FrameBufferVirtual, {256, 320, 384, 448}},
    {VEXA_Feature_SyncGeneratorVirtual, {512}},
    {VEXA_Feature_DualLinkInVirtual, {576, 704, 832, 960}},
    {VEXA_Feature_DualLinkOutVirtual, {640, 768, 896, 1024}},
    {VEXA_Feature_AudioBufferVirtual, {1088}},
    {VEXA_Feature_CSCVirtual, {1152, 1216, 1280, 1344}},
};

constexpr FeatureRow kReferenceSources[] = {
    {VEXA_Feature_SyncGeneratorWidgetSourceExternal, {0}},
    {VEXA_Feature_SyncGeneratorWidgetSourceFreeRun, {8}},
    {VEXA_Feature_SyncGeneratorWidgetSourceSDIIn1, {1}},
    {VEXA_Feature_SyncGeneratorWidgetSourceSDIIn2, {2}},
    {VEXA_Feature_SyncGeneratorWidgetSourceFiberIn1, {3}},
    {VEXA_Feature_SyncGeneratorWidgetSourceFiberIn2, {4}},
    {VEXA_Feature_SyncGeneratorWidgetSourceHDMIIn1, {5}},
    {VEXA_Feature_SyncGeneratorWidgetSourceCompositeIn1, {6}},
    {VEXA_Feature_SyncGeneratorWidgetSourceComponentIn1, {7}},
};

constexpr FeatureRow kInterrupts[] = {
    {VEXA_Feature_InterruptSource_NwlDma, {0x1, 0x2, 0x4, 0x8, 0x10, 0x20, 0x40, 0x80}},
    {VEXA_Feature_InterruptSource_VideoOutput, {0x100}},
    {VEXA_Feature_InterruptSource_VideoOutputFrame, {0x400}},
    {VEXA_Feature_InterruptSource_SDIInput, {0x1000, 0x2000, 0x4000, 0x8000}},
    {VEXA_Feature_InterruptSource_SDIInputFrame, {0x10000, 0x20000, 0x40000, 0x80000}},
    {VEXA_Feature_InterruptSource_IpxFrameDone, {0x100000}},
};

// The store keeps the first row of a feature, so the included defaults hold over the rows that follow.
constexpr FeatureRow kAudioBuffer[] = {
    {.feature = VEXA_Feature_AudioBufferTable, .includes = {VEXA_FeatureTable_AudioBufferDefault}},
    {VEXA_Feature_AudioBufferWidget_BurstSize, {1024}},
};

constexpr FeatureRow kTimeAndPower[] = {
    {VEXA_Feature_DeviceTimeRegister, {0}},
    {VEXA_Feature_DeviceTimeFrequency, {48000}},
    {VEXA_Feature_PMBusDeviceList, {26, 126}},
};

constexpr auto kGorrinPPC = Join(kGorrinPPCIdentity, kBlocks, kVirtualRegisters, kNwlDmaEngines, kReferenceSources,
                                 kInterrupts, kAudioBuffer, kRegisterSync, kTimeAndPower);

constexpr FeatureRow kGorrinIdentity[] = {
    {.feature = VEXA_Feature_GorrinDeviceName, .strings = {"Gorrin"}},
    {VEXA_Feature_VideoRegisterBase, {0}},
    {VEXA_Feature_GorrinControlWidget, {0}},
    {VEXA_Feature_GorrinControlWidgetSize, {64}},
};

// Never held: the included defaults come first.
constexpr FeatureRow kOnePlayStream[] = {
    {VEXA_Feature_AudioBufferWidget_NumPlayStreams, {1}},
};

constexpr auto kGorrin = Join(kGorrinIdentity, kBlocks, kVirtualRegisters, kNwlDmaEngines, kReferenceSources,
                              kInterrupts, kAudioBuffer, kOnePlayStream, kRegisterSync, kTimeAndPower);

}  // namespace
}  // namespace vexa::feature_rows

constexpr vexa::FeatureTable cVexaGorrinPPCFeatureTable = vexa::feature_rows::kGorrinPPC;
constexpr vexa::FeatureTable cVexaGorrinFeatureTable = vexa::feature_rows::kGorrin;
