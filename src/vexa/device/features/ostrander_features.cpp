#include "vexa/device/features/feature_tables.h"
#include "vexa/device/features/shared_rows.h"

namespace vexa::feature_rows {
namespace {

constexpr FeatureRow kBlocks[] = {
    {.feature = VEXA_Feature_OstranderFeatureTable, .includes = {VEXA_FeatureTable_Ostrander}},
    {VEXA_Feature_VideoRegisterBase, {0}},
    {VEXA_Feature_VideoRegisterSize, {32768}},
    {VEXA_Feature_OstranderControlWidget, {0}},
    {VEXA_Feature_OstranderControlWidgetSize, {64}},
    {VEXA_Feature_HwControlWynWidget, {192}},
    {VEXA_Feature_HwControlWynWidgetSize, {64}},
    {VEXA_Feature_AudioBufferWidget, {256, 320, 384, 448}},
    {VEXA_Feature_AudioBufferWidgetSize, {64}},
    {VEXA_Feature_XilinxProgrammingWidget, {576}},
    {VEXA_Feature_XilinxProgrammingWidgetSize, {64}},
    {VEXA_Feature_VexaToAxi4sWidget, {768, 1408, 2048, 2688}},
    {VEXA_Feature_VexaToAxi4sWidgetSize, {64}},
    {VEXA_Feature_Axi4sToVexaWidget, {832, 1472, 2112, 2752}},
    {VEXA_Feature_Axi4sToVexaWidgetSize, {64}},
    {VEXA_Feature_XCVWidget, {3456}},
    {VEXA_Feature_XCVWidgetSize, {64}},
    {VEXA_Feature_LcdControllerWynWidget, {3712}},
    {VEXA_Feature_LcdControllerWynWidgetSize, {64}},
    {VEXA_Feature_TestSignalWidget, {4032, 7424}},
    {VEXA_Feature_TestSignalWidgetSize, {64}},
    {VEXA_Feature_QuadSplitterWidget, {3200}},
    {VEXA_Feature_QuadSplitterWidgetSize, {64}},
    {VEXA_Feature_TimeCodeBurnWidget, {4096, 4160}},
    {VEXA_Feature_TimeCodeWidgetSize, {64}},
    {VEXA_Feature_DualLinkInWidget, {5440, 5504, 5568, 5632}},
    {VEXA_Feature_DualLinkInWidgetSize, {64}},
    {VEXA_Feature_SystemMonitorWidget, {6144}},
    {VEXA_Feature_SystemMonitorWidgetSize, {64}},
    {VEXA_Feature_HDMIInV4Widget, {6208}},
    {VEXA_Feature_HDMIInV4WidgetSize, {64}},
    {VEXA_Feature_QuibHDMIInWidget, {6272, 6336, 6400}},
    {VEXA_Feature_QuibHDMIInWidgetSize, {64}},
    {VEXA_Feature_GenlockWidget, {6528}},
    {VEXA_Feature_GenlockWidgetSize, {64}},
    {VEXA_Feature_FrameSyncDIWidget, {7168, 7232, 7296, 7360}},
    {VEXA_Feature_FrameSyncDIWidgetSize, {64}},
    {VEXA_Feature_CVTDeinterlacerWidget, {6656, 6720, 6784, 6848}},
    {VEXA_Feature_CVTDeinterlacerWidgetSize, {64}},
    {VEXA_Feature_HDMIOutV4Widget, {6464}},
    {VEXA_Feature_HDMIOutV4WidgetSize, {64}},
    {VEXA_Feature_CSCWidget, {7552, 7488}},
    {VEXA_Feature_CSCWidgetSize, {64}},
    {VEXA_Feature_AncExtractorWidget, {6912, 6976, 7040, 7104}},
    {VEXA_Feature_AncExtractorWidgetSize, {64}},
    {VEXA_Feature_LTCIOWidget, {6080}},
    {VEXA_Feature_LTCIOWidgetSize, {64}},
    {VEXA_Feature_SyncGeneratorWidget, {6592, 64}},
    {VEXA_Feature_SyncGeneratorWidgetSize, {64}},
    {VEXA_Feature_FrameBufferPlayWidget, {3584, 3136}},
    {VEXA_Feature_FrameBufferPlayWidgetSize, {64}},
    {VEXA_Feature_SDI12gInputWidget, {640, 1280, 1920, 2560, 5120, 5184, 5248, 5312, 5376}},
    {VEXA_Feature_SDI12gInputWidgetSize, {64}},
    {VEXA_Feature_SDI12gOutputWidget, {1152, 1792, 2432, 3072, 3328, 3392, 5696, 5760, 5824, 5888}},
    {VEXA_Feature_SDI12gOutputWidgetSize, {64}},
    {VEXA_Feature_SDIOutputWidget, {1152, 1792, 2432, 3072, 3328, 3392, 5696, 5760, 5824, 5888}},
    {VEXA_Feature_SDIOutputWidgetSize, {64}},
    {VEXA_Feature_AuroraWynWidget, {704, 7616}},
    {VEXA_Feature_AuroraWynWidgetSize, {64}},
    {VEXA_Feature_AudioTessalyWidget, {5952}},
    {VEXA_Feature_AudioTessalyWidgetSize, {64}},
    {VEXA_Feature_DualLinkOutWidget, {1088, 1728, 2368, 3008, 3264, 6016}},
    {VEXA_Feature_DualLinkOutWidgetSize, {64}},
};

// clang-format off
constexpr FeatureRow kReferenceSources[] = {
    {VEXA_Feature_SyncGeneratorWidgetSourceExternal, {0}},
    {VEXA_Feature_SyncGeneratorWidgetSourceFreeRun, {8}},
    {VEXA_Feature_SyncGeneratorWidgetSourceSDIIn1, {1}},
    {VEXA_Feature_SyncGeneratorWidgetSourceSDIIn2, {2}},
    {VEXA_Feature_SyncGeneratorWidgetSourceSDIIn3, {3}},
    {VEXA_Feature_SyncGeneratorWidgetSourceSDIIn4, {4}},
    {VEXA_Feature_SyncGeneratorWidgetSourceHDMIIn1, {9}},
    {VEXA_Feature_SyncGeneratorWidgetSourceHDMIIn2, {10}},
    {VEXA_Feature_SyncGeneratorWidgetSourceHDMIIn3, {11}},
    {VEXA_Feature_SyncGeneratorWidgetSourceHDMIIn4, {12}},
};
// clang-format on

constexpr FeatureRow kVirtualRegisters[] = {
    {VEXA_Feature_VirtualRegisterBase, {0xF000000}},
    {VEXA_Feature_VirtualRegisterSize, {3840}},
    {VEXA_Feature_InterruptControlVirtual, {0}},
    {VEXA_Feature_SyncGeneratorVirtual, {64, 128}},
    {VEXA_Feature_DualLinkOutVirtual, {192, 256, 320, 384, 448, 512}},
    {VEXA_Feature_SDI12gOutputVirtual, {576, 640, 704, 768, 832, 896, 960, 1024, 1088, 1152}},
    {VEXA_Feature_DualLinkInVirtual, {1216, 1280, 1344, 1408}},
    {VEXA_Feature_Axi4sToVexaVirtual, {1472, 1536, 1600, 1664}},
    {VEXA_Feature_FrameBufferCaptureVirtual, {1728, 1792, 1856, 1920}},
    {VEXA_Feature_FrameBufferPlayVirtual, {1984, 2048, 2112, 2176, 2240, 2304}},
    {VEXA_Feature_AudioBufferVirtual, {2368, 2432, 2496, 2560}},
    {VEXA_Feature_AncExtractorVirtual, {2624, 2688, 2752, 2816}},
    {VEXA_Feature_SDIOutputVirtual, {2880, 2944, 3008, 3072, 3136}},
    {VEXA_Feature_TimeCodeGenWidget, {3200}},
    {VEXA_Feature_TimeCodeGenVirtual, {3264}},
    {VEXA_Feature_HDMIInV4Virtual, {3328}},
    {VEXA_Feature_HDMIOutV4Virtual, {3392}},
    {VEXA_Feature_LTCIOVirtual, {3456}},
    {VEXA_Feature_TimeCodeBurnVirtual, {3520, 3584}},
};

constexpr FeatureRow kInterrupts[] = {
    {VEXA_Feature_InterruptSource_VideoOutput, {0x100}},
    {VEXA_Feature_InterruptSource_VideoOutputFramePulse, {0x200}},
    {VEXA_Feature_InterruptSource_VideoOutputFrame, {0x400}},
    {VEXA_Feature_InterruptSource_SPIBus, {0x2}},
    {VEXA_Feature_InterruptSource_AudioWrap, {0x100000, 0x200000, 0x400000, 0x800000}},
    {VEXA_Feature_InterruptSource_KnobCount, {0x10000000000}},
    {VEXA_Feature_InterruptSource_PowerChange, {0x4000000}},
    {VEXA_Feature_InterruptSource_ButtonChange, {0x1000000}},
};

constexpr FeatureRow kDeviceTime[] = {
    {VEXA_Feature_DeviceTimeRegisterLow, {217}},
    {VEXA_Feature_DeviceTimeRegisterHigh, {218}},
};

// Each of these widgets needs a virtual block of its own; without one it would store its configuration at offset 0.
constexpr FeatureRow kWidgetState[] = {
    {VEXA_Feature_CSCVirtual, {3648, 3712}},
    {VEXA_Feature_TestSignalVirtual, {3776, 3808}},
};

constexpr auto kOstrander =
    Join(kBlocks, kReferenceSources, kVirtualRegisters, kInterrupts, kFourAudioBuffers, kDeviceTime, kWidgetState);

}  // namespace
}  // namespace vexa::feature_rows

constexpr vexa::FeatureTable cVexaOstranderFeatureTable = vexa::feature_rows::kOstrander;
