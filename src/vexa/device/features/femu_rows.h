#pragma once

#include "vexa/device/features/shared_rows.h"

// The Femu design, on which the Glaw board builds as well.
namespace vexa::feature_rows::femu {

inline constexpr FeatureRow kBoardBlocks[] = {
    {VEXA_Feature_VideoRegisterBase, {0}},
    {VEXA_Feature_VideoRegisterSize, {65536}},
    {VEXA_Feature_VideoInterruptWidget, {0}},
    {VEXA_Feature_VideoInterruptWidgetSize, {64}},
    {VEXA_Feature_HardwareRegistersWidget, {64}},
    {VEXA_Feature_HardwareRegistersWidgetSize, {64}},
    {VEXA_Feature_SystemMonitorWidget, {128}},
    {VEXA_Feature_SystemMonitorWidgetSize, {64}},
    {VEXA_Feature_SyncGeneratorMultiChanWidget, {192}},
    {VEXA_Feature_SyncGeneratorMultiChanWidgetSize, {64}},
    {VEXA_Feature_Si5345Widget, {256}},
    {VEXA_Feature_Si5345WidgetSize, {64}},
    {VEXA_Feature_SDI12gInputWidget, {320, 384, 448, 512, 576, 640, 704, 768}},
    {VEXA_Feature_SDI12gInputWidgetSize, {64}},
    {VEXA_Feature_SfpI2cWidget, {960, 1024, 1088, 1152}},
    {VEXA_Feature_SfpI2cWidgetSize, {64}},
};

inline constexpr FeatureRow kAudio[] = {
    {VEXA_Feature_GlobalAudioWidget, {1280}},
    {VEXA_Feature_GlobalAudioWidgetSize, {64}},
    {VEXA_Feature_AudioProcV2Widget, {1344}},
    {VEXA_Feature_AudioProcV2WidgetSize, {192}},
    {VEXA_Feature_EmbeddedAudioInWidget, {1536}},
    {VEXA_Feature_EmbeddedAudioInWidgetSize, {64}},
    {VEXA_Feature_AudioMemoryV2Widget, {1664}},
    {VEXA_Feature_AudioMemoryV2WidgetSize, {128}},
    {VEXA_Feature_AudioMixDownV2Widget, {1792}},
    {VEXA_Feature_AudioMixDownV2WidgetSize, {64}},
    {VEXA_Feature_AudioCrosspointWidget, {1920}},
    {VEXA_Feature_AudioCrosspointWidgetSize, {192}},
    {VEXA_Feature_AudioCrosspointNumberOfFields, {2}},
    {VEXA_Feature_AudioCrosspointFieldAlignment, {16}},
    {VEXA_Feature_AudioCrosspointSignificantBits, {9}},
    {.feature = VEXA_Feature_AudioCrosspointInputs,
     .strings = {"AES", "SDI1", "SDI2", "SDI3", "SDI4", "SDI5", "SDI6", "SDI7", "SDI8", "MADIBNC", "MADIFIB"}},
    {VEXA_Feature_AudioCrosspointInputCounts, {16, 16, 16, 16, 16, 16, 16, 16, 16, 64, 64}},
    {VEXA_Feature_AudioCrosspointApplicationOffsets, {128, 0, 16, 32, 48, 64, 80, 96, 112, 144, 208}},
    {VEXA_Feature_AudioCrosspointFPGAApplicationSourceSelection, {272, 273, 274, 275, 280, 281, 282}},
    {VEXA_Feature_AudioCrosspointFPGAHardwareSourceSelection, {272, 273, 278, 279, 274, 275, 276}},
    {VEXA_Feature_AudioMemoryNumberOfFields, {2}},
    {VEXA_Feature_AudioMemoryFieldAlignment, {16}},
    {VEXA_Feature_AudioMemorySignificantBits, {16}},
    {.feature = VEXA_Feature_AudioMemoryInputs,
     .strings = {"AES", "SDI1", "SDI2", "SDI3", "SDI4", "SDI5", "SDI6", "SDI7", "SDI8", "MADIBNC", "MADIFIB"}},
    {VEXA_Feature_AudioMemoryInputCounts, {16, 16, 16, 16, 16, 16, 16, 16, 16, 64, 64}},
    {VEXA_Feature_AudioProcNumberOfFields, {2}},
    {VEXA_Feature_AudioProcFieldAlignment, {16}},
    {VEXA_Feature_AudioProcGainSignificantBits, {10}},
    {VEXA_Feature_AudioProcPhaseSignificantBits, {1}},
    {VEXA_Feature_AudioProcPhaseFieldOffset, {15}},
    {.feature = VEXA_Feature_AudioProcInputs,
     .strings = {"AES", "SDI1", "SDI2", "SDI3", "SDI4", "SDI5", "SDI6", "SDI7", "SDI8", "MADIBNC", "MADIFIB",
                 "MixDown1", "AudioSG", "NoReg", "MixDown2"}},
    {VEXA_Feature_AudioProcInputCounts, {16, 16, 16, 16, 16, 16, 16, 16, 16, 64, 64, 2, 2, 2, 2}},
    {VEXA_Feature_AudioMixDownNumberOfMixers, {2}},
    {VEXA_Feature_AudioMixDownNumberOfRegistersPerGroup, {4}},
    {VEXA_Feature_AudioMixDownRegisterOffsets, {0, 32, 16, 48}},
    {.feature = VEXA_Feature_AudioMixDownRegisterNames,
     .strings = {"LF", "LCTR", "LR", "LS", "RF", "RCTR", "RR", "RS"}},
    {.feature = VEXA_Feature_AudioMixDownFieldBitNames, .strings = {"Crosspoint", "Gain", "Valid", "Phase"}},
    {VEXA_Feature_AudioMixDownFieldBitOffsets, {0, 16, 28, 31}},
    {VEXA_Feature_AudioMixDownFieldSignificantBits, {9, 10, 1, 1}},
    {.feature = VEXA_Feature_AudioMixDownInputs,
     .strings = {"AES", "SDI1", "SDI2", "SDI3", "SDI4", "SDI5", "SDI6", "SDI7", "SDI8", "MADIBNC", "MADIFIB", "Mix1",
                 "AudioSG", "Mute", "Mix2"}},
    {VEXA_Feature_AudioMixDownInputCounts, {16, 16, 16, 16, 16, 16, 16, 16, 16, 64, 64, 2, 2, 2, 2}},
    {VEXA_Feature_AudioMixDownApplicationOffsets, {128, 0, 16, 32, 48, 64, 80, 96, 112, 144, 208, 272, 280, 282, 274}},
};

inline constexpr FeatureRow kInputSideBlocks[] = {
    {VEXA_Feature_DualLinkInWidget, {2176, 2944, 3712, 4480}},
    {VEXA_Feature_DualLinkInWidgetSize, {64}},
    {VEXA_Feature_AncExtractorWidget, {2240, 3008, 3776, 4544}},
    {VEXA_Feature_AncExtractorWidgetSize, {64}},
    {VEXA_Feature_CVTDeinterlacerWidget, {2304, 3072, 3840, 4608, 5376}},
    {VEXA_Feature_CVTDeinterlacerWidgetSize, {64}},
    {VEXA_Feature_XCVWidget, {2368, 3136, 3904, 4672, 5440}},
    {VEXA_Feature_XCVWidgetSize, {64}},
    {VEXA_Feature_RGBProcAmpWidget, {2432, 3200, 3968, 4736, 5504, 6144, 6208, 6272, 6336}},
    {VEXA_Feature_RGBProcAmpWidgetSize, {64}},
};

inline constexpr FeatureRow kOutputSideBlocks[] = {
    {VEXA_Feature_ROICursorGenWidget, {2496, 3264, 4032, 4800, 5568}},
    {VEXA_Feature_ROICursorGenWidgetSize, {64}},
    {VEXA_Feature_TestSignalWidget, {2560, 3328, 4096, 4864, 5632, 6976, 7040, 7104, 7168}},
    {VEXA_Feature_TestSignalWidgetSize, {64}},
    {VEXA_Feature_MixerKeyerWidget, {2624, 3392, 4160, 4928, 5696}},
    {VEXA_Feature_MixerKeyerWidgetSize, {64}},
    {VEXA_Feature_DualLinkOutWidget, {2688, 3456, 4224, 4992}},
    {VEXA_Feature_DualLinkOutWidgetSize, {64}},
    {VEXA_Feature_AncInserterWidget, {2752, 2816, 2880, 3520, 3584, 3648, 4288, 4352, 4416, 5056, 5120, 5184}},
    {VEXA_Feature_AncInserterWidgetSize, {64}},
    {VEXA_Feature_Scaler4kTPI2kWidget, {6400, 6464}},
    {VEXA_Feature_Scaler4kTPI2kWidgetSize, {64}},
    {VEXA_Feature_Scaler2k4kTPIWidget, {6528}},
    {VEXA_Feature_Scaler2k4kTPIWidgetSize, {64}},
    {VEXA_Feature_FrameBufferCaptureWidget, {5760, 5824, 5888, 5952, 6016, 6080, 6592, 6656, 6720, 6784, 6848, 6912}},
    {VEXA_Feature_FrameBufferCaptureWidgetSize, {64}},
    {VEXA_Feature_FrameBufferPlayWidget, {5760, 5824, 5888, 5952, 6016, 6080, 6592, 6656, 6720, 6784, 6848, 6912}},
    {VEXA_Feature_FrameBufferPlayWidgetSize, {64}},
    {VEXA_Feature_FourKtoUHDCropFillWidget, {7232}},
    {VEXA_Feature_FourKtoUHDCropFillWidgetSize, {64}},
    {VEXA_Feature_FrameSync4KWidget, {7296}},
    {VEXA_Feature_FrameSync4KWidgetSize, {64}},
    {VEXA_Feature_SDI12gOutputWidget, {7424, 7488, 7552, 7616, 7680, 7744, 7808, 7872, 7936}},
    {VEXA_Feature_SDI12gOutputWidgetSize, {64}},
    {VEXA_Feature_HDMI4kOutWidget, {8000}},
    {VEXA_Feature_HDMI4kOutWidgetSize, {64}},
    {VEXA_Feature_FemuBootWidget, {73728}},
    {VEXA_Feature_FemuBootWidgetSize, {256}},
};

inline constexpr FeatureRow kHostWindows[] = {
    {VEXA_Feature_BootFPGAWidgetPhysicalAddress, {0xD0000000}},
    {VEXA_Feature_BootFPGAWidget, {73728}},
    {VEXA_Feature_BootFPGAWidgetSize, {256}},
    {VEXA_Feature_BootFPGAWidgetPhysicalAddress, {0xD0000000}},  // Not held: a repeat.
    {VEXA_Feature_IMMRPCIe1Widget, {0x10000}},
    {VEXA_Feature_IMMRPCIe1WidgetSize, {4096}},
    {VEXA_Feature_IMMRPCIe1WidgetPhysicalAddress, {0xE0009000}},
};

inline constexpr FeatureRow kVirtualRegisters[] = {
    {VEXA_Feature_VirtualRegisterBase, {0x20000}},
    {VEXA_Feature_VirtualRegisterSize, {3840}},
    {VEXA_Feature_FrameBufferVirtual, {0}},
    {VEXA_Feature_DualLinkInVirtual, {64, 128, 192, 256}},
    {VEXA_Feature_DualLinkOutVirtual, {320, 384, 448, 512}},
    {VEXA_Feature_AncExtractorVirtual, {576, 640, 704, 768}},
    {VEXA_Feature_AncInserterVirtual, {832, 896, 960, 1024, 1088, 1152, 1216, 1280, 1344, 1408, 1472, 1536}},
    {VEXA_Feature_FrameBufferCaptureVirtual, {1600, 1664, 1728, 1792, 1856, 1920, 1984, 2048, 2112, 2176, 2240, 2304}},
    {VEXA_Feature_FrameBufferPlayVirtual, {2368, 2432, 2496, 2560, 2624, 2688, 2752, 2816, 2880, 2944, 3008, 3072}},
    {VEXA_Feature_SDI12gOutputVirtual, {3136, 3200, 3264, 3328, 3392, 3456, 3520, 3584, 3648}},
    {VEXA_Feature_Si5345Virtual, {3712}},
    {VEXA_Feature_HDMI4kOutVirtual, {3776}},
};

inline constexpr FeatureRow kVp3Vp4Interrupts[] = {
    {VEXA_Feature_InterruptSource_VP3InputVBI_Field0, {0x10000}},
    {VEXA_Feature_InterruptSource_VP4InputVBI_Field0, {0x20000}},
    {VEXA_Feature_InterruptSource_VP3OutputVBI_Field0, {0x40000}},
    {VEXA_Feature_InterruptSource_VP4OutputVBI_Field0, {0x80000}},
    {VEXA_Feature_InterruptSource_VP3InputVBI_Field1, {0x100000}},
    {VEXA_Feature_InterruptSource_VP4InputVBI_Field1, {0x200000}},
    {VEXA_Feature_InterruptSource_VP3OutputVBI_Field1, {0x400000}},
    {VEXA_Feature_InterruptSource_VP4OutputVBI_Field1, {0x800000}},
    {VEXA_Feature_InterruptSource_VP3AncExtractDone_Field0, {0x1000000}},
    {VEXA_Feature_InterruptSource_VP4AncExtractDone_Field0, {0x2000000}},
    {VEXA_Feature_InterruptSource_VP3AncExtractDone_Field1, {0x4000000}},
    {VEXA_Feature_InterruptSource_VP4AncExtractDone_Field1, {0x8000000}},
};

inline constexpr FeatureRow kReferenceSources[] = {
    {VEXA_Feature_SyncGeneratorReferenceSourceFreeRun, {0}},
    {VEXA_Feature_SyncGeneratorReferenceSourceExternal, {1}},
    {VEXA_Feature_SyncGeneratorReferenceSourceVideoIn1, {2}},
    {VEXA_Feature_SyncGeneratorReferenceSourceVideoIn2, {3}},
    {VEXA_Feature_SyncGeneratorReferenceSourceVideoIn3, {4}},
    {VEXA_Feature_SyncGeneratorReferenceSourceVideoIn4, {5}},
    {VEXA_Feature_SyncGeneratorReferenceSourceVideoIn5, {6}},
    {VEXA_Feature_SyncGeneratorReferenceSourceVideoIn6, {7}},
    {VEXA_Feature_SyncGeneratorReferenceSourceVideoIn7, {8}},
    {VEXA_Feature_SyncGeneratorReferenceSourceVideoIn8, {9}},
    {VEXA_Feature_DualSyncGeneratorWidgetSourceExternal, {0}},
    {VEXA_Feature_DualSyncGeneratorWidgetSourceSDIIn1, {1}},
    {VEXA_Feature_DualSyncGeneratorWidgetSourceSDIIn2, {2}},
    {VEXA_Feature_DualSyncGeneratorWidgetSourceFiberIn1, {3}},
    {VEXA_Feature_DualSyncGeneratorWidgetSourceFiberIn2, {4}},
    {VEXA_Feature_DualSyncGeneratorWidgetSourceFreeRun, {8}},
};

// The generators keep their configuration in the upper halves of the capture buffers' virtual blocks, which are unused.
inline constexpr FeatureRow kTestSignalState[] = {
    {VEXA_Feature_TestSignalVirtual, {1632, 1696, 1760, 1824, 1888, 1952, 2016, 2080, 2144}},
};

}  // namespace vexa::feature_rows::femu
