#include "vexa/device/features/feature_tables.h"
#include "vexa/device/features/shared_rows.h"

namespace vexa::feature_rows {
namespace {

constexpr FeatureRow kBlocks[] = {
    {VEXA_Feature_VideoRegisterBase, {0}},
    {VEXA_Feature_SyncGeneratorWidget, {192}},
    {VEXA_Feature_SyncGeneratorWidgetSize, {64}},
    {VEXA_Feature_FrameBufferPlayWidget, {256, 320, 384, 448, 3520, 3584, 4096, 4160}},
    {VEXA_Feature_FrameBufferPlayWidgetSize, {64}},
    {VEXA_Feature_FrameBufferCaptureWidget, {512, 576, 640, 704}},
    {VEXA_Feature_FrameBufferCaptureWidgetSize, {64}},
    {VEXA_Feature_SDIInputWidget, {768, 832, 896, 960, 3712, 3776, 3840, 3904}},
    {VEXA_Feature_SDIInputWidgetSize, {64}},
    {VEXA_Feature_SDIOutputWidget, {768, 832, 896, 960, 3712, 3776, 3840, 3904, 3968, 4032, 1024}},
    {VEXA_Feature_SDIOutputWidgetSize, {64}},
    {VEXA_Feature_DualLinkInWidget, {1088, 1152, 1216, 1280}},
    {VEXA_Feature_DualLinkInWidgetSize, {64}},
    {VEXA_Feature_DualLinkOutWidget, {1344, 1408, 1472, 1536, 1600, 4352}},
    {VEXA_Feature_DualLinkOutWidgetSize, {64}},
    {VEXA_Feature_CSCWidget, {1664, 1728, 1792, 1856, 1920, 4416}},
    {VEXA_Feature_CSCWidgetSize, {64}},
    {VEXA_Feature_LUT1DWidget, {1984, 2048, 2112, 2176, 3072, 4224, 4288, 4480, 4544}},
    {VEXA_Feature_LUT1DWidgetSize, {64}},
    {VEXA_Feature_Scaler4kTPI2kWidget, {2560}},
    {VEXA_Feature_Scaler4kTPI2kWidgetSize, {64}},
    {VEXA_Feature_TestSignalWidget, {2624, 3264}},
    {VEXA_Feature_TestSignalWidgetSize, {64}},
    {VEXA_Feature_PanelDisplayWidget, {2688}},
    {VEXA_Feature_PanelDisplayWidgetSize, {64}},
    {VEXA_Feature_HDMI4kOutWidget, {2752}},
    {VEXA_Feature_HDMI4kOutWidgetSize, {64}},
    {VEXA_Feature_ProResDecoderWidget, {2816}},
    {VEXA_Feature_ProResDecoderWidgetSize, {64}},
    {VEXA_Feature_AncInserterWidget, {2880}},
    {VEXA_Feature_AncInserterWidgetSize, {64}},
    {VEXA_Feature_AncExtractorWidget, {2944}},
    {VEXA_Feature_AncExtractorWidgetSize, {64}},
    {VEXA_Feature_AudioBufferWidget, {3008, 5248, 5312, 5376}},
    {VEXA_Feature_AudioBufferWidgetSize, {64}},
    {VEXA_Feature_LTCIOWidget, {3200}},
    {VEXA_Feature_LTCIOWidgetSize, {64}},
    {VEXA_Feature_TimeCodeBurnWidget, {3328}},
    {VEXA_Feature_TimeCodeWidgetSize, {64}},
    {VEXA_Feature_P2PCommWidget, {3392}},
    {VEXA_Feature_P2PCommWidgetSize, {64}},
    {VEXA_Feature_InterruptControlWidget, {3456, 3456, 3456, 3456, 3456}},
    {VEXA_Feature_InterruptControlWidgetSize, {64}},
    {VEXA_Feature_HDMIInWidget, {3648}},
    {VEXA_Feature_HDMIInWidgetSize, {64}},
    {VEXA_Feature_LUT1DTable, {16384, 32768, 49152, 65536, 81920, 131072, 147456, 163840, 180224}},
    {VEXA_Feature_LUT1DTableSize, {16384}},
    {VEXA_Feature_ProResEncoderWidget, {98304, 196608, 212992, 229376}},
    {VEXA_Feature_ProResEncoderWidgetSize, {16384}},
    {VEXA_Feature_DNxcodecWidget, {262144}},
    {VEXA_Feature_DNxcodecWidgetSize, {0x100000}},
    {VEXA_Feature_DNXControlWidget, {262144}},
    {VEXA_Feature_DNXControlWidgetSize, {0x100000}},
    {VEXA_Feature_SimpleKeyerWidget, {4608}},
    {VEXA_Feature_SimpleKeyerWidgetSize, {64}},
    {VEXA_Feature_DunmoDisplayControlWidget, {114688}},
    {VEXA_Feature_DunmoDisplayControlWidgetSize, {16384}},
    {VEXA_Feature_Crop2KWidget, {4672, 4736, 4800, 4864, 4928, 4992, 5056, 5120, 5184}},
    {VEXA_Feature_Crop2KWidgetSize, {64}},
    {VEXA_Feature_HDMIInV4_1_1Widget, {3648}},
    {VEXA_Feature_HDMIInV4_1_1WidgetSize, {64}},
    {VEXA_Feature_HDMIInV4Aux, {5440}},
    {VEXA_Feature_HDMIInV4AuxSize, {64}},
    {VEXA_Feature_HDMIOutV4_1_1Widget, {2752}},
    {VEXA_Feature_HDMIOutV4_1_1WidgetSize, {64}},
    {VEXA_Feature_Ulvo12gInputMezzWidget, {2240}},
    {VEXA_Feature_Ulvo12gInputMezzWidgetSize, {64}},
    {VEXA_Feature_Ulvo12gOutputMezzWidget, {2304}},
    {VEXA_Feature_Ulvo12gOutputMezzWidgetSize, {64}},
    {VEXA_Feature_FrameSync4KWidget, {6080, 6144, 6208, 6272}},
    {VEXA_Feature_FrameSync4KWidgetSize, {64}},
    {VEXA_Feature_QuadSplitterWidget, {2368}},
    {VEXA_Feature_QuadSplitterWidgetSize, {64}},
};

constexpr FeatureRow kVirtualRegisters[] = {
    {VEXA_Feature_VirtualRegisterBase, {0x8000000}},
    {VEXA_Feature_SyncGeneratorVirtual, {512}},
    {VEXA_Feature_DualLinkInVirtual, {576, 640, 704, 768}},
    {VEXA_Feature_DualLinkOutVirtual, {832, 896, 960, 1024, 1088, 4992}},
    {VEXA_Feature_AudioBufferVirtual, {1152, 5248, 5312, 5376}},
    {VEXA_Feature_ProResDecoderVirtual, {1216}},
    {VEXA_Feature_ProResEncoderVirtual, {1280, 5056, 5120, 5184}},
    {VEXA_Feature_DNxcodecVirtual, {320}},
    {VEXA_Feature_AncInserterVirtual, {1344}},
    {VEXA_Feature_AncExtractorVirtual, {1408}},
    {VEXA_Feature_CSCVirtual, {1472, 1536, 1600, 1664, 1728, 4864}},
    {VEXA_Feature_Scaler4k2kVirtual, {1792}},
    {VEXA_Feature_HDMI4kOutVirtual, {1856}},
    {VEXA_Feature_TestSignalVirtual, {1920, 1984}},
    {VEXA_Feature_LTCIOVirtual, {2048}},
    {VEXA_Feature_TimeCodeBurnVirtual, {2112}},
    {VEXA_Feature_PanelDisplayVirtual, {2176}},
    {VEXA_Feature_SDIInputVirtual, {2304, 2368, 2432, 2496, 2560, 2624, 2688, 2752}},
    {VEXA_Feature_SDIOutputVirtual, {2816, 2880, 2944, 3008, 3072, 3136, 3200, 3264, 3328, 384, 448}},
    {VEXA_Feature_TimeCodeGenWidget, {3392}},
    {VEXA_Feature_TimeCodeGenVirtual, {3456}},
    {VEXA_Feature_InterruptControlVirtual, {3520, 3584, 3648, 3712, 3776}},
    {VEXA_Feature_SequencerWidget, {3648, 3712, 3776, 3840}},
    {VEXA_Feature_SequencerVirtual, {3904, 3968, 4032, 4096}},
    {VEXA_Feature_FrameBufferCaptureVirtual, {4352, 4416, 4480, 4544}},
    {VEXA_Feature_FrameBufferPlayVirtual, {7616, 7680, 4608, 4672, 4736, 4800, 256, 4928}},
    {VEXA_Feature_HDMIInV4_1_1Virtual, {5440}},
    {VEXA_Feature_HDMIOutV4_1_1Virtual, {5504}},
};

constexpr FeatureRow kReferenceSourcesAndClocks[] = {
    {VEXA_Feature_SyncGeneratorWidgetSourceExternal, {0}},
    {VEXA_Feature_SyncGeneratorWidgetSourceFreeRun, {8}},
    {VEXA_Feature_SyncGeneratorWidgetSourceSDIIn1, {1}},
    {VEXA_Feature_SyncGeneratorWidgetSourceSDIIn2, {2}},
    {VEXA_Feature_SyncGeneratorWidgetSourceSDIIn3, {3}},
    {VEXA_Feature_SyncGeneratorWidgetSourceSDIIn4, {4}},
    {VEXA_Feature_SyncGeneratorWidgetSourceFiberIn1, {9}},
    {VEXA_Feature_SyncGeneratorWidgetSourceFiberIn2, {10}},
    {VEXA_Feature_SyncGeneratorWidgetSourceFiberIn3, {11}},
    {VEXA_Feature_SyncGeneratorWidgetSourceFiberIn4, {12}},
    {VEXA_Feature_SyncGeneratorWidgetSourceHDMIIn1, {5}},
    {VEXA_Feature_SyncGeneratorWidgetSourceCompositeIn1, {6}},
    {VEXA_Feature_SyncGeneratorWidgetSourceComponentIn1, {7}},
    {VEXA_Feature_GenlockWidget_XptMode, {4}},
    {VEXA_Feature_HDMI4kOutV2WidgetClockPhase, {96}},
};

constexpr FeatureRow kBlockDetails[] = {
    {VEXA_Feature_FrameBufferMemorySize, {0x40000000}},
    {VEXA_Feature_LUT1DWidget_NumLUTs, {1, 1, 1, 1, 1, 1, 1, 1, 1}},
    {VEXA_Feature_LUT1DWidget_NumChannels, {3, 3, 3, 3, 3, 3, 3, 3, 3}},
    {VEXA_Feature_LUT1DWidget_NumEntries, {4096, 4096, 4096, 4096, 4096, 4096, 4096, 4096, 4096}},
    {VEXA_Feature_SyncGeneratorWidgetInterruptIndex, {0}},
    {VEXA_Feature_SyncGeneratorWidgetInterruptOffset, {6}},
};

constexpr auto kDunmoBase = Join(kBlocks, kVirtualRegisters, kReferenceSourcesAndClocks, kFourAudioBuffers,
                                 kRegisterSync, kDeviceTime48k, kBlockDetails);

constexpr FeatureRow kIdentity[] = {
    {.feature = VEXA_Feature_DunmoDeviceName, .strings = {"Dunmo"}},
    {.feature = VEXA_Feature_DunmoBaseTable, .includes = {VEXA_FeatureTable_DunmoBase}},
    {VEXA_Feature_DunmoControlWidget, {64}},
    {VEXA_Feature_DunmoControlWidgetSize, {64}},
    {VEXA_Feature_BootFPGAWidget, {0x4000000}},
    {VEXA_Feature_BootFPGAWidgetSize, {256}},
};

constexpr FeatureRow kInterrupts[] = {
    {VEXA_Feature_InterruptSource_VideoOutput, {0x100}},
    {VEXA_Feature_InterruptSource_VideoOutputFramePulse, {0x200}},
    {VEXA_Feature_InterruptSource_VideoOutputFrame, {0x400}},
    {VEXA_Feature_InterruptSource_SDIInput, {0x1000, 0x2000, 0x4000, 0x8000}},
    {VEXA_Feature_InterruptSource_SDIInputFrame, {0x10000, 0x20000, 0x40000, 0x80000}},
    {VEXA_Feature_InterruptSource_AudioWrap, {0x100000}},
    {VEXA_Feature_InterruptSource_AncExtDone, {0x200000}},
    {VEXA_Feature_InterruptSource_ButtonChange, {0x1000000}},
    {VEXA_Feature_InterruptSource_KnobCount, {0x10000000000}},
    {VEXA_Feature_InterruptSource_DriveChange, {0x2000000}},
    {VEXA_Feature_InterruptSource_PowerChange, {0x4000000}},
    {VEXA_Feature_InterruptSource_FiberInput, {0x8000000, 0x10000000, 0x20000000, 0x40000000}},
    {VEXA_Feature_InterruptSource_FiberInputFrame, {0x80000000, 0x100000000, 0x200000000, 0x400000000}},
};

constexpr FeatureRow kBoot[] = {
    {VEXA_Feature_DunmoBootWidget, {0}},
    {VEXA_Feature_DunmoBootWidgetSize, {128}},
    {VEXA_Feature_BootFPGAConfigWriteRegister, {0x4010000}},
    {VEXA_Feature_P2PCommEndpointID, {1}},
};

constexpr auto kDunmo = Join(kIdentity, kChipSelectWindows, kInterrupts, kBoot);

}  // namespace
}  // namespace vexa::feature_rows

constexpr vexa::FeatureTable cVexaDunmoBaseFeatureTable = vexa::feature_rows::kDunmoBase;
constexpr vexa::FeatureTable cVexaDunmoFeatureTable = vexa::feature_rows::kDunmo;
