#include "vexa/device/features/feature_tables.h"
#include "vexa/device/features/shared_rows.h"

namespace vexa::feature_rows {
namespace {

constexpr FeatureRow kInputsAndOutputs[] = {
    {.feature = VEXA_Feature_VelmDeviceName, .strings = {"Velm"}},
    {VEXA_Feature_VideoRegisterBase, {0}},
    {VEXA_Feature_VideoInterruptWidget, {0}},
    {VEXA_Feature_VideoInterruptWidgetSize, {64}},
    {VEXA_Feature_HardwareRegistersWidget, {64}},
    {VEXA_Feature_HardwareRegistersWidgetSize, {64}},
    {VEXA_Feature_SDRAMWidget, {128}},
    {VEXA_Feature_SDRAMWidgetSize, {64}},
    {VEXA_Feature_GlobalAudioWidget, {192}},
    {VEXA_Feature_GlobalAudioWidgetSize, {64}},
    {VEXA_Feature_SystemMonitorWidget, {256}},
    {VEXA_Feature_SystemMonitorWidgetSize, {64}},
    {VEXA_Feature_SDIInputWidget, {320, 384, 576, 640, 2304}},
    {VEXA_Feature_SDIInputWidgetSize, {64}},
    {VEXA_Feature_SDIOutputWidget, {320, 384, 576, 640, 2304}},
    {VEXA_Feature_SDIOutputWidgetSize, {64}},
    {VEXA_Feature_DualLinkInWidget, {448, 704}},
    {VEXA_Feature_DualLinkInWidgetSize, {64}},
    {VEXA_Feature_DualLinkOutWidget, {512, 768}},
    {VEXA_Feature_DualLinkOutWidgetSize, {64}},
    {VEXA_Feature_AnalogVideoInVelmWidget, {832}},
    {VEXA_Feature_AnalogVideoInVelmWidgetSize, {64}},
    {VEXA_Feature_AnalogVideoOutVelmWidget, {896}},
    {VEXA_Feature_AnalogVideoOutVelmWidgetSize, {64}},
    {VEXA_Feature_HDMIInAdv7619Widget, {960}},
    {VEXA_Feature_HDMIInAdv7619WidgetSize, {64}},
    {VEXA_Feature_HDMIOutWidget, {1024}},
    {VEXA_Feature_HDMIOutWidgetSize, {64}},
    {VEXA_Feature_HDMIOutWidgetNoSourceMapping, {1}},
    {VEXA_Feature_GenlockWidget, {1088, 1216}},
    {VEXA_Feature_GenlockWidgetSize, {64}},
    {VEXA_Feature_DualSyncGeneratorWidget, {1152, 1280}},
    {VEXA_Feature_DualSyncGeneratorWidgetSize, {64}},
};

constexpr FeatureRow kProcessingBlocks[] = {
    {VEXA_Feature_ADAV801Widget, {1408}},
    {VEXA_Feature_ADAV801WidgetSize, {64}},
    {VEXA_Feature_XCVWidget, {1536, 1984, 1344}},
    {VEXA_Feature_XCVWidgetSize, {64}},
    {VEXA_Feature_RGBProcAmpWidget, {1600}},
    {VEXA_Feature_RGBProcAmpWidgetSize, {64}},
    {VEXA_Feature_FrameBufferWidget, {1664}},
    {VEXA_Feature_FrameBufferWidgetSize, {64}},
    {VEXA_Feature_CSCWidget, {1728}},
    {VEXA_Feature_CSCWidgetSize, {64}},
    {VEXA_Feature_MixerKeyerWidget, {1792}},
    {VEXA_Feature_MixerKeyerWidgetSize, {64}},
    {VEXA_Feature_ROICursorGenWidget, {1856}},
    {VEXA_Feature_ROICursorGenWidgetSize, {64}},
    {VEXA_Feature_CVTDeinterlacerWidget, {2240}},
    {VEXA_Feature_CVTDeinterlacerWidgetSize, {64}},
    {VEXA_Feature_CTLFrameRateConverterWidget, {2368}},
    {VEXA_Feature_CTLFrameRateConverterWidgetSize, {64}},
    {VEXA_Feature_Si5338Widget, {2432}},
    {VEXA_Feature_Si5338WidgetSize, {64}},
    {VEXA_Feature_AudioProcVelmWidget, {2624}},
    {VEXA_Feature_AudioProcVelmWidgetSize, {128}},
    {VEXA_Feature_AudioCrosspointVelmWidget, {2752}},
    {VEXA_Feature_AudioCrosspointVelmWidgetSize, {64}},
    {VEXA_Feature_AudioMemoryVelmWidget, {3008}},
    {VEXA_Feature_AudioMemoryVelmWidgetSize, {64}},
    {VEXA_Feature_AudioMixDownVelmWidget, {2560}},
    {VEXA_Feature_AudioMixDownVelmWidgetSize, {64}},
    {VEXA_Feature_EmbeddedAudioInWidget, {3136}},
    {VEXA_Feature_EmbeddedAudioInWidgetSize, {64}},
    {VEXA_Feature_AncExtractorWidget, {3264, 3328}},
    {VEXA_Feature_AncExtractorWidgetSize, {64}},
    {VEXA_Feature_AncInserterWidget, {3392, 3456, 3520, 3584, 3648, 3712}},
    {VEXA_Feature_AncInserterWidgetSize, {64}},
    {VEXA_Feature_Morv2BootWidget, {4352}},
    {VEXA_Feature_Morv2BootWidgetSize, {64}},
};

constexpr FeatureRow kHostWindows[] = {
    {VEXA_Feature_BootFPGAWidgetPhysicalAddress, {0xD0000000}},
    {VEXA_Feature_BootFPGAWidget, {4352}},
    {VEXA_Feature_BootFPGAWidgetSize, {256}},
    {VEXA_Feature_BootFPGAWidgetPhysicalAddress, {0xD0000000}},  // Not held: a repeat.
    {VEXA_Feature_IMMRPCIe1Widget, {0x10000}},
    {VEXA_Feature_IMMRPCIe1WidgetSize, {4096}},
    {VEXA_Feature_IMMRPCIe1WidgetPhysicalAddress, {0xE0009000}},
};

// clang-format off
constexpr FeatureRow kVirtualRegisters[] = {
    {VEXA_Feature_VirtualRegisterBase, {0x20000}},
    {VEXA_Feature_VirtualRegisterSize, {640}},
    {VEXA_Feature_FrameBufferVirtual, {0, 64}},
    {VEXA_Feature_DualLinkInVirtual, {128, 192}},
    {VEXA_Feature_DualLinkOutVirtual, {256, 320}},
    {VEXA_Feature_AncExtractorVirtual, {384}},
    {VEXA_Feature_AncInserterVirtual, {448}},
    {VEXA_Feature_CSCVirtual, {512, 576}},
};
// clang-format on

constexpr auto kVelm = Join(kInputsAndOutputs, kDualSyncGeneratorSources, kProcessingBlocks, kHostWindows,
                            kVirtualRegisters, kVp1Vp2Interrupts, kRegisterSync);

}  // namespace
}  // namespace vexa::feature_rows

constexpr vexa::FeatureTable cVexaVelmFeatureTable = vexa::feature_rows::kVelm;
