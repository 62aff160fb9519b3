#include "vexa/device/features/feature_tables.h"
#include "vexa/device/features/shared_rows.h"

namespace vexa::feature_rows {
namespace {

constexpr FeatureRow kBlocks[] = {
    {VEXA_Feature_VideoRegisterBase, {0}},
    {VEXA_Feature_SyncGeneratorWidget, {192}},
    {VEXA_Feature_SyncGeneratorWidgetSize, {64}},
    {VEXA_Feature_AudioBufferWidget, {3008}},
    {VEXA_Feature_AudioBufferWidgetSize, {64}},
    {VEXA_Feature_FrameBufferPlayWidget,
     {256, 320, 384, 448, 4352, 4416, 5504, 5568, 4928, 4032, 4480, 4544, 4608, 4672}},
    {VEXA_Feature_FrameBufferPlayWidgetSize, {64}},
    {VEXA_Feature_FrameBufferCaptureWidget, {512, 576, 640, 704}},
    {VEXA_Feature_FrameBufferCaptureWidgetSize, {64}},
    {VEXA_Feature_SDIOutputWidget, {768, 832, 896, 960, 1024, 3840}},
    {VEXA_Feature_SDIOutputWidgetSize, {64}},
    {VEXA_Feature_CSCWidget, {1664, 1728, 1792, 1856, 1920, 7040, 5888, 5952, 6016, 6080, 6208, 6272, 6976}},
    {VEXA_Feature_CSCWidgetSize, {64}},
    {VEXA_Feature_HDMIOutWidget, {2752}},
    {VEXA_Feature_HDMIOutWidgetSize, {64}},
    {VEXA_Feature_LUT1DWidget, {1984, 2048, 2112, 2176, 3072, 6336, 6400, 6912, 7104, 7168, 7232, 7296}},
    {VEXA_Feature_LUT1DWidgetSize, {64}},
    {VEXA_Feature_LUT1DTable,
     {16384, 32768, 49152, 65536, 81920, 114688, 131072, 147456, 163840, 180224, 196608, 212992}},
    {VEXA_Feature_LUT1DTableSize, {16384}},
    {VEXA_Feature_DualLinkOutWidget, {1344, 1408, 1472, 1536, 1600, 3904}},
    {VEXA_Feature_DualLinkOutWidgetSize, {64}},
    {VEXA_Feature_HDMI4kOutWidget, {2752, 3456}},
    {VEXA_Feature_HDMI4kOutWidgetSize, {64}},
    {VEXA_Feature_DeBayerWidget, {2240, 2304, 2368, 2432, 6464, 6528}},
    {VEXA_Feature_DeBayerWidgetSize, {64}},
    {VEXA_Feature_ProResDecoderWidget, {2816}},
    {VEXA_Feature_ProResDecoderWidgetSize, {64}},
    {VEXA_Feature_ProResEncoderWidget, {98304}},
    {VEXA_Feature_ProResEncoderWidgetSize, {16384}},
    {VEXA_Feature_AncInserterWidget, {2880}},
    {VEXA_Feature_AncInserterWidgetSize, {64}},
    {VEXA_Feature_FastPreviewWidget, {5824, 6592, 6656}},
    {VEXA_Feature_FastPreviewWidgetSize, {64}},
    {VEXA_Feature_Scaler4k2kWidget, {2560}},
    {VEXA_Feature_Scaler4k2kWidgetSize, {64}},
    {VEXA_Feature_PanelDisplayWidget, {2688}},
    {VEXA_Feature_PanelDisplayWidgetSize, {64}},
    {VEXA_Feature_TestSignalWidget, {2624, 3264}},
    {VEXA_Feature_TestSignalWidgetSize, {64}},
    {VEXA_Feature_LTCIOWidget, {3200}},
    {VEXA_Feature_LTCIOWidgetSize, {64}},
    {VEXA_Feature_TimeCodeBurnWidget, {3328}},
    {VEXA_Feature_TimeCodeWidgetSize, {64}},
    {VEXA_Feature_P2PCommWidget, {3392}},
    {VEXA_Feature_P2PCommWidgetSize, {64}},
    {VEXA_Feature_SensorReceiverWidget, {1088}},
    {VEXA_Feature_SensorReceiverWidgetSize, {64}},
    {VEXA_Feature_HistogramWidget, {6144}},
    {VEXA_Feature_HistogramWidgetSize, {64}},
    {VEXA_Feature_SimpleKeyerWidget, {3968}},
    {VEXA_Feature_SimpleKeyerWidgetSize, {64}},
    {VEXA_Feature_PtoIConverterWidget, {5632, 6848}},
    {VEXA_Feature_PtoIConverterWidgetSize, {64}},
    {VEXA_Feature_InterruptControlWidget, {4096, 4096}},
    {VEXA_Feature_InterruptControlWidgetSize, {64}},
    {VEXA_Feature_RawCalibrationWidget, {7360}},
    {VEXA_Feature_RawCalibrationWidgetSize, {64}},
    {VEXA_Feature_FastConverterWidget, {7424}},
    {VEXA_Feature_FastConverterWidgetSize, {64}},
};

constexpr FeatureRow kVirtualRegisters[] = {
    {VEXA_Feature_VirtualRegisterBase, {0x8000000}},
    {VEXA_Feature_FrameBufferCaptureVirtual, {256, 320, 384, 448}},
    {VEXA_Feature_FrameBufferPlayVirtual,
     {768, 832, 896, 960, 1024, 1088, 1152, 1216, 1280, 1344, 1408, 1472, 1536, 1600}},
    {VEXA_Feature_SyncGeneratorVirtual, {1728}},
    {VEXA_Feature_DualLinkOutVirtual, {1792, 1856, 1920, 2048, 2112, 2176}},
    {VEXA_Feature_AudioBufferVirtual, {2304}},
    {VEXA_Feature_ProResDecoderVirtual, {2368}},
    {VEXA_Feature_ProResEncoderVirtual, {2432}},
    {VEXA_Feature_AncInserterVirtual, {4096}},
    {VEXA_Feature_AncExtractorVirtual, {4160}},
    {VEXA_Feature_CSCVirtual, {4352, 4416, 4480, 4544, 4608, 4672, 4736, 4800, 4864, 4928, 4992, 5056, 5120}},
    {VEXA_Feature_Scaler4k2kVirtual, {5248}},
    {VEXA_Feature_HDMI4kOutVirtual, {5376, 5440}},
    {VEXA_Feature_TestSignalVirtual, {5504, 5568}},
    {VEXA_Feature_LTCIOVirtual, {5632}},
    {VEXA_Feature_TimeCodeBurnVirtual, {5696}},
    {VEXA_Feature_PanelDisplayVirtual, {5760}},
    {VEXA_Feature_SDIOutputVirtual, {5888, 5952, 6016, 6080, 6144, 6208}},
    {VEXA_Feature_FastPreviewVirtual, {8192, 8256, 8320}},
    {VEXA_Feature_LUT1DVirtual, {8448, 8512, 8576, 8640, 8704, 8768, 8832, 8896, 8960, 9024, 9088, 9152}},
    {VEXA_Feature_HistogramVirtual, {9216}},
    {VEXA_Feature_InterruptControlVirtual, {9472, 9536}},
    {VEXA_Feature_SensorReceiverVirtual, {9600}},
    {VEXA_Feature_FastConverterVirtual, {9664}},
};

// Blocks that exist only in virtual registers: their Widget offsets count from the virtual base too.
constexpr FeatureRow kVirtualBlocks[] = {
    {VEXA_Feature_SequencerWidget, {16384, 16448, 16512, 16576}},
    {VEXA_Feature_SequencerVirtual, {16640, 16704, 16768, 16832}},
    {VEXA_Feature_TimeCodeGenWidget, {16896}},
    {VEXA_Feature_TimeCodeGenVirtual, {16960}},
    {VEXA_Feature_ImageTweakWidget, {17152}},
    {VEXA_Feature_ImageTweakVirtual, {17216}},
    {VEXA_Feature_LUT1DMasterWidget, {17408}},
};

constexpr FeatureRow kPersistentRegisters[] = {
    {VEXA_Feature_PersistRegisterBase, {0x9000000}},
    {VEXA_Feature_YarrelControlPersist, {0}},
};

constexpr FeatureRow kGenlock[] = {
    {VEXA_Feature_GenlockWidget_XptMode, {4}},
};

constexpr FeatureRow kBlockDetails[] = {
    {VEXA_Feature_DeviceTimeRegisterLow, {3033}},
    {VEXA_Feature_DeviceTimeRegisterHigh, {3034}},
    {VEXA_Feature_DeviceTimeFrequency, {48000}},
    {VEXA_Feature_FrameBufferMemorySize, {0x40000000}},
    {VEXA_Feature_LUT1DWidget_NumLUTs, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}},
    {VEXA_Feature_LUT1DWidget_NumChannels, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}},
    {VEXA_Feature_LUT1DWidget_NumEntries, {4096, 4096, 4096, 4096, 4096, 4096, 4096, 4096, 4096, 4096, 4096, 4096}},
    {VEXA_Feature_SyncGeneratorWidgetInterruptIndex, {0}},
    {VEXA_Feature_SyncGeneratorWidgetInterruptOffset, {6}},
    {VEXA_Feature_SensorReceiverWidgetInterruptIndex, {1}},
    {VEXA_Feature_SensorReceiverWidgetInterruptOffset, {6}},
};

constexpr auto kYarrelBase = Join(kBlocks, kVirtualRegisters, kVirtualBlocks, kPersistentRegisters,
                                  kFourInputReferenceSources, kGenlock, kOneAudioBuffer, kRegisterSync, kBlockDetails);

constexpr FeatureRow kPCIeIdentity[] = {
    {.feature = VEXA_Feature_YarrelDeviceName, .strings = {"Yarrel"}},
    {.feature = VEXA_Feature_YarrelBaseTable, .includes = {VEXA_FeatureTable_YarrelBase}},
    {VEXA_Feature_YarrelControlWidget, {0}},
    {VEXA_Feature_YarrelControlWidgetSize, {64}},
};

constexpr FeatureRow kPCIeInterrupts[] = {
    {VEXA_Feature_InterruptSource_NwlDma, {0x1, 0x2, 0x4, 0x8, 0x10, 0x20, 0x40, 0x80}},
    {VEXA_Feature_InterruptSource_VideoOutput, {0x100}},
    {VEXA_Feature_InterruptSource_VideoOutputFramePulse, {0x200}},
    {VEXA_Feature_InterruptSource_VideoOutputFrame, {0x1000}},
    {VEXA_Feature_InterruptSource_VideoOutputFrame2, {0x2000}},
    {VEXA_Feature_InterruptSource_VideoOutputFrame4, {0x4000}},
    {VEXA_Feature_InterruptSource_SensorDone, {0x10000}},
    {VEXA_Feature_InterruptSource_AudioWrap, {0x100000}},
    {VEXA_Feature_InterruptSource_P2PComm1, {0x400000}},
    {VEXA_Feature_InterruptSource_P2PComm2, {0x800000}},
    {VEXA_Feature_P2PCommEndpointID, {2}},
};

constexpr auto kYarrel = Join(kPCIeIdentity, kNwlDmaEngines, kPCIeInterrupts);

constexpr FeatureRow kPPCIdentity[] = {
    {.feature = VEXA_Feature_YarrelDeviceName, .strings = {"Yarrel", "PPC"}},
    {.feature = VEXA_Feature_YarrelBaseTable, .includes = {VEXA_FeatureTable_YarrelBase}},
    {VEXA_Feature_YarrelControlWidget, {64}},
    {VEXA_Feature_YarrelControlWidgetSize, {64}},
    {VEXA_Feature_BootFPGAWidget, {0x4000000}},
    {VEXA_Feature_BootFPGAWidgetSize, {256}},
};

constexpr FeatureRow kPPCInterrupts[] = {
    {VEXA_Feature_InterruptSource_VideoOutput, {0x100}},
    {VEXA_Feature_InterruptSource_VideoOutputFramePulse, {0x200}},
    {VEXA_Feature_InterruptSource_VideoOutputFrame, {0x1000}},
    {VEXA_Feature_InterruptSource_VideoOutputFrame2, {0x2000}},
    {VEXA_Feature_InterruptSource_VideoOutputFrame4, {0x4000}},
    {VEXA_Feature_InterruptSource_SensorDone, {0x10000}},
    {VEXA_Feature_InterruptSource_AudioWrap, {0x100000}},
    {VEXA_Feature_InterruptSource_P2PComm1, {0x400000}},
    {VEXA_Feature_InterruptSource_P2PComm2, {0x800000}},
    {VEXA_Feature_InterruptSource_ButtonChange, {0x1000000}},
    {VEXA_Feature_InterruptSource_KnobCount, {0x8000000}},
    {VEXA_Feature_InterruptSource_DriveChange, {0x2000000}},
    {VEXA_Feature_InterruptSource_PowerChange, {0x4000000}},
};

constexpr FeatureRow kPPCBoot[] = {
    {VEXA_Feature_YarrelBootWidget, {0}},
    {VEXA_Feature_YarrelBootWidgetSize, {128}},
    {VEXA_Feature_BootFPGAConfigWriteRegister, {0x4010000}},
    {VEXA_Feature_P2PCommEndpointID, {1}},
};

constexpr auto kYarrelPPC = Join(kPPCIdentity, kChipSelectWindows, kPPCInterrupts, kPPCBoot);

}  // namespace
}  // namespace vexa::feature_rows

constexpr vexa::FeatureTable cVexaYarrelBaseFeatureTable = vexa::feature_rows::kYarrelBase;
constexpr vexa::FeatureTable cVexaYarrelFeatureTable = vexa::feature_rows::kYarrel;
constexpr vexa::FeatureTable cVexaYarrelPPCFeatureTable = vexa::feature_rows::kYarrelPPC;
