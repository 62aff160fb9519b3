#include "vexa/device/features/feature_tables.h"
#include "vexa/device/features/shared_rows.h"

namespace vexa::feature_rows {
namespace {

constexpr FeatureRow kBlocks[] = {
    {.feature = VEXA_Feature_TamselDeviceName, .strings = {"Tamsel"}},
    {VEXA_Feature_OuputLineDelays, {2}},
    {VEXA_Feature_VideoRegisterBase, {0}},
    {VEXA_Feature_TamselControlWidget, {0}},
    {VEXA_Feature_TamselControlWidgetSize, {64}},
    {VEXA_Feature_SyncGeneratorWidget, {128}},
    {VEXA_Feature_SyncGeneratorWidgetSize, {64}},
    {VEXA_Feature_AudioBufferWidget, {192}},
    {VEXA_Feature_AudioBufferWidgetSize, {64}},
    {VEXA_Feature_FrameBufferPlayWidget, {256, 320, 384, 448, 3840, 3776}},
    {VEXA_Feature_FrameBufferPlayWidgetSize, {64}},
    {VEXA_Feature_SDIInputWidget, {512, 576, 640, 704}},
    {VEXA_Feature_SDIInputWidgetSize, {64}},
    {VEXA_Feature_SDIOutputWidget, {512, 576, 640, 704}},
    {VEXA_Feature_SDIOutputWidgetSize, {64}},
    {VEXA_Feature_CSCWidget, {768, 832, 896, 960, 3520, 3584, 3648, 3712}},
    {VEXA_Feature_CSCWidgetSize, {64}},
    {VEXA_Feature_HDMI4kOutWidget, {1152}},
    {VEXA_Feature_HDMI4kOutWidgetSize, {64}},
    {VEXA_Feature_ExpansionSlotWidget, {1280, 1344}},
    {VEXA_Feature_ExpansionSlotWidgetSize, {64}},
    {VEXA_Feature_LUT1DWidget, {1408, 1472, 1536, 1600}},
    {VEXA_Feature_LUT1DWidgetSize, {64}},
    {VEXA_Feature_LUT1DTable, {16384, 32768, 49152, 65536}},
    {VEXA_Feature_LUT1DTableSize, {16384}},
    {VEXA_Feature_DualLinkOutWidget, {1664, 1728, 1792, 1856}},
    {VEXA_Feature_DualLinkOutWidgetSize, {64}},
    {VEXA_Feature_DualLinkInWidget, {1920, 1984, 2048, 2112}},
    {VEXA_Feature_DualLinkInWidgetSize, {64}},
    {VEXA_Feature_C763IfWidget, {2496}},
    {VEXA_Feature_C763IfWidgetSze, {64}},
    {VEXA_Feature_AncInserterWidget, {2560}},
    {VEXA_Feature_AncInserterWidgetSize, {64}},
    {VEXA_Feature_AncExtractorWidget, {2624}},
    {VEXA_Feature_AncExtractorWidgetSize, {64}},
    {VEXA_Feature_DeBayerWidget, {2688, 2752, 2816, 2880}},
    {VEXA_Feature_DeBayerWidgetSize, {64}},
    {VEXA_Feature_FrameBufferCaptureWidget, {2944, 3008, 3072, 3136, 3776}},
    {VEXA_Feature_FrameBufferCaptureWidgetSize, {64}},
    {VEXA_Feature_BayerFramerWidget, {3200, 3200}},
    {VEXA_Feature_BayerFramerWidgetSize, {64}},
    {VEXA_Feature_ConfigFPGAWidget, {0x210000, 0x220000, 0x230000}},
    {VEXA_Feature_ConfigFPGAWidgetSize, {65536}},
    {VEXA_Feature_AESControlWidget, {0x200000}},
    {VEXA_Feature_AESControlWidgetSize, {64}},
    {VEXA_Feature_LTCIOWidget, {0x200040}},
    {VEXA_Feature_LTCIOWidgetSize, {64}},
    {VEXA_Feature_PMBusWidget, {0x200100}},
    {VEXA_Feature_PMBusWidgetSize, {256}},
    {VEXA_Feature_Scaler4kWidget, {0x214000, 0x224000}},
    {VEXA_Feature_Scaler4kWidgetSize, {16384}},
    {VEXA_Feature_HDMI4kOutExpWidget, {0x240000}},
    {VEXA_Feature_HDMI4kOutExpSize, {64}},
    {VEXA_Feature_C763Widget, {0x240100}},
    {VEXA_Feature_C763WidgetSize, {64}},
    {VEXA_Feature_InterruptControlWidget, {3904, 3904}},
    {VEXA_Feature_InterruptControlWidgetSize, {64, 64}},
};

constexpr FeatureRow kVirtualRegisters[] = {
    {VEXA_Feature_VirtualRegisterBase, {0x8000000}},
    {VEXA_Feature_TamselControlVirtual, {0}},
    {VEXA_Feature_FrameBufferCaptureVirtual, {256, 320, 384, 448, 3328}},
    {VEXA_Feature_FrameBufferPlayVirtual, {512, 576, 640, 704, 3136, 3200}},
    {VEXA_Feature_SyncGeneratorVirtual, {768}},
    {VEXA_Feature_DualLinkInVirtual, {832, 896, 960, 1024}},
    {VEXA_Feature_DualLinkOutVirtual, {1088, 1152, 1216, 1280}},
    {VEXA_Feature_AudioBufferVirtual, {1344}},
    {VEXA_Feature_CSCVirtual, {1408, 1472, 1536, 1600, 1664, 1728, 1792, 1856}},
    {VEXA_Feature_HDMI4kOutVirtual, {1920}},
    {VEXA_Feature_AncInserterVirtual, {1984}},
    {VEXA_Feature_AncExtractorVirtual, {2048}},
    {VEXA_Feature_SDIOutputVirtual, {2112, 2176, 2240, 2304}},
    {VEXA_Feature_LTCIOVirtual, {2368}},
    {VEXA_Feature_LUT1DVirtual, {2432, 2496, 2560, 2624}},
    {VEXA_Feature_SDIInputVirtual, {2688, 2752, 2816, 2880}},
    {VEXA_Feature_InterruptControlVirtual, {2944, 2944}},
    {VEXA_Feature_Scaler4kVirtual, {3008, 3072}},
    {VEXA_Feature_PyxDeinterlacerVirtual, {3264}},
    {VEXA_Feature_SequencerWidget, {16384, 16448, 16512, 16576}},
    {VEXA_Feature_SequencerVirtual, {16640, 16704, 16768, 16832}},
};

constexpr FeatureRow kInterrupts[] = {
    {VEXA_Feature_SyncGeneratorWidgetInterruptIndex, {1}},
    {VEXA_Feature_SyncGeneratorWidgetInterruptOffset, {6}},
    {VEXA_Feature_SDIInputWidgetInterruptIndex, {0}},
    {VEXA_Feature_SDIInputWidgetInterruptOffset, {6}},
    {VEXA_Feature_InterruptSource_NwlDma, {0x1, 0x2, 0x4, 0x8, 0x10, 0x20, 0x40, 0x80}},
    {VEXA_Feature_InterruptSource_VideoOutput, {0x100}},
    {VEXA_Feature_InterruptSource_SPIMaster, {0x200}},
    {VEXA_Feature_InterruptSource_VideoOutputFrame, {0x400}},
    {VEXA_Feature_InterruptSource_VideoOutputFrame2, {0x800}},
    {VEXA_Feature_InterruptSource_SDIInput, {0x1000, 0x2000, 0x4000, 0x8000}},
    {VEXA_Feature_InterruptSource_SDIInputFrame, {0x10000, 0x20000, 0x40000, 0x80000}},
    {VEXA_Feature_InterruptSource_PowerDown, {0x100000}},
    {VEXA_Feature_InterruptSource_VideoOutputFramePulse, {0x200000}},
};

constexpr FeatureRow kGenlockAndAudioBuffer[] = {
    {VEXA_Feature_GenlockWidget_XptMode, {4}},
    {.feature = VEXA_Feature_AudioBufferTable, .includes = {VEXA_FeatureTable_AudioBufferDefault}},
    {VEXA_Feature_AudioBufferWidget_BurstSize, {1024}},
    {VEXA_Feature_AudioBufferWidget_NumPlayStreams, {7}},
};

constexpr FeatureRow kConfigurationPorts[] = {
    {.feature = VEXA_Feature_ConfigWidgetConfigPortFeature,
     .features = {VEXA_Feature_ConfigWidget0ConfigPort, VEXA_Feature_ConfigWidget1ConfigPort,
                  VEXA_Feature_ConfigWidget2ConfigPort}},
    {.feature = VEXA_Feature_ConfigWidget0ConfigPort, .strings = {"Xilinx0", "Xilinx0"}},
    {.feature = VEXA_Feature_ConfigWidget1ConfigPort, .strings = {"Xilinx0", "Xilinx0"}},
    {.feature = VEXA_Feature_ConfigWidget2ConfigPort, .strings = {"None", "Xilinx0", "Xilinx0"}},
    {.feature = VEXA_Feature_ConfigWidgetFlashPortFeature,
     .features = {VEXA_Feature_ConfigWidget0FlashPort, VEXA_Feature_ConfigWidget1FlashPort,
                  VEXA_Feature_ConfigWidget2FlashPort}},
    {.feature = VEXA_Feature_ConfigWidget0FlashPort, .strings = {"XC3S50AN"}},
    {.feature = VEXA_Feature_ConfigWidget1FlashPort, .strings = {"XC3S50AN"}},
    {.feature = VEXA_Feature_ConfigWidget2FlashPort, .strings = {"XC3S50AN", "S25FL128P"}},
};

constexpr FeatureRow kBlockDetails[] = {
    {VEXA_Feature_FrameBufferMemorySize, {0x40000000}},
    {VEXA_Feature_Scaler4kWidget_Processor_Offset, {0, 8192, 16384, 24576}},
    {VEXA_Feature_Scaler4kWidget_Coefficient_SubpixelBits, {5, 5, 5, 5}},
    {VEXA_Feature_Scaler4kWidget_Coefficient_Taps, {32, 32, 32, 32}},
    {VEXA_Feature_Scaler1dCt_FPGA_Control_Offset, {0}},
    {VEXA_Feature_Scaler1dCt_WIM1_Control_Offset, {256}},
    {VEXA_Feature_Scaler1dCt_WIM2_Control_Offset, {264}},
    {VEXA_Feature_Scaler1dCt_RSM_Control_Offset, {272}},
    {VEXA_Feature_Scaler1dCt_Scaler_Control_Offset, {288}},
    {VEXA_Feature_Scaler1dCt_Coefficient_Table_Offset, {12288}},
    {VEXA_Feature_PMBusDeviceList, {65, 66}},
    {VEXA_Feature_LUT1DWidget_NumLUTs, {2, 2, 2, 2}},
    {VEXA_Feature_LUT1DWidget_NumChannels, {3, 3, 3, 3}},
    {VEXA_Feature_LUT1DWidget_NumEntries, {4096, 4096, 4096, 4096}},
};

// Whole register numbers, used without any base.
constexpr FeatureRow kIdentityRegisters[] = {
    {VEXA_Feature_HardwareStatusRegisterOffset, {0}},
    {VEXA_Feature_AEFirmwareVersionOffset, {0x200004}},
    {VEXA_Feature_VEFirmwareVersionOffset, {0x240004}},
};

constexpr auto kTamselMain =
    Join(kBlocks, kVirtualRegisters, kNwlDmaEngines, kFourInputReferenceSources, kInterrupts, kGenlockAndAudioBuffer,
         kRegisterSync, kConfigurationPorts, kDeviceTime48k, kBlockDetails, kIdentityRegisters);

}  // namespace
}  // namespace vexa::feature_rows

constexpr vexa::FeatureTable cVexaTamselMainFeatureTable = vexa::feature_rows::kTamselMain;
