#include "vexa/device/features/feature_tables.h"
#include "vexa/device/features/shared_rows.h"

namespace vexa::feature_rows {
namespace {

constexpr FeatureRow kBlocks[] = {
    {VEXA_Feature_VideoRegisterBase, {0}},
    {VEXA_Feature_VideoInterruptWidget, {0}},
    {VEXA_Feature_VideoInterruptWidgetSize, {64}},
    {VEXA_Feature_SyncGeneratorWidget, {64}},
    {VEXA_Feature_SyncGeneratorWidgetSize, {64}},
    {VEXA_Feature_XCVWidget, {128}},
    {VEXA_Feature_XCVWidgetSize, {64}},
    {VEXA_Feature_SDIInputWidget, {192, 256}},
    {VEXA_Feature_SDIInputWidgetSize, {64}},
    {VEXA_Feature_SDIOutputWidget, {192, 256}},
    {VEXA_Feature_SDIOutputWidgetSize, {64}},
    {VEXA_Feature_HDMIInWidget, {320}},
    {VEXA_Feature_HDMIInWidgetSize, {64}},
    {VEXA_Feature_HDMIOutWidget, {384}},
    {VEXA_Feature_HDMIOutWidgetSize, {64}},
    {VEXA_Feature_AnalogComponentInWidget, {448}},
    {VEXA_Feature_AnalogComponentInWidgetSize, {64}},
    {VEXA_Feature_AnalogComponentOutWidget, {512}},
    {VEXA_Feature_AnalogComponentOutWidgetSize, {64}},
    {VEXA_Feature_LTCControlWidget, {4080}},
    {VEXA_Feature_LTCControlWidgetSize, {64}},
    {VEXA_Feature_LTCIOWidget, {576}},
    {VEXA_Feature_LTCIOWidgetSize, {64}},
    {VEXA_Feature_TestSignalWidget, {640}},
    {VEXA_Feature_TestSignalWidgetSize, {64}},
    {VEXA_Feature_TimeCodeBurnWidget, {704, 768}},
    {VEXA_Feature_TimeCodeWidgetSize, {64}},
    {VEXA_Feature_AudioBufferWidget, {832}},
    {VEXA_Feature_AudioBufferWidgetSize, {64}},
    {VEXA_Feature_ReferenceInputWidget, {896}},
    {VEXA_Feature_ReferenceInputWidgetSize, {64}},
    {VEXA_Feature_SorventControlWidget, {960, 1280}},
    {VEXA_Feature_SorventControlWidgetSize, {64}},
    {VEXA_Feature_HardwareRegistersWidget, {1024}},
    {VEXA_Feature_HardwareRegistersWidgetSize, {64}},
    {VEXA_Feature_ProResDecoderWidget, {1088}},
    {VEXA_Feature_ProResDecoderWidgetSize, {32}},
    {VEXA_Feature_ProResEncoderWidget, {1120}},
    {VEXA_Feature_ProResEncoderWidgetSize, {32}},
    {VEXA_Feature_AudioBufferWidget, {1152}},    // Not held: a repeat.
    {VEXA_Feature_AudioBufferWidgetSize, {64}},  // Not held: a repeat.
    {VEXA_Feature_SorventBootWidget, {0}},
    {VEXA_Feature_SorventBootWidgetSize, {64}},
};

constexpr FeatureRow kInterrupts[] = {
    {VEXA_Feature_InterruptSource_VideoOutput, {0x100}},
    {VEXA_Feature_InterruptSource_VideoOutputFrame, {0x400}},
    {VEXA_Feature_InterruptSource_SDIInput, {0x1000, 0x2000}},
    {VEXA_Feature_InterruptSource_SDIInputFrame, {0x10000, 0x20000}},
    {VEXA_Feature_InterruptSource_AudioWrap, {0x100000}},
    {VEXA_Feature_InterruptSource_AncExtDone, {0x200000}},
    {VEXA_Feature_InterruptSource_ButtonChange, {0x1000000}},
    {VEXA_Feature_InterruptSource_DisplayFifoNotFull, {0x2000000}},
    {VEXA_Feature_InterruptSource_DriveChange, {0x4000000}},
    {VEXA_Feature_InterruptSource_Temp1High, {0x8000000}},
    {VEXA_Feature_InterruptSource_Temp2High, {0x10000000}},
    {VEXA_Feature_InterruptSource_ButtonChange, {0x20000000}},  // Not held: a repeat.
    {VEXA_Feature_InterruptSource_PowerChange, {0x40000000}},
};

// clang-format off
constexpr FeatureRow kVirtualRegisters[] = {
    {VEXA_Feature_VirtualRegisterBase, {0x8000000}},
    {VEXA_Feature_SyncGeneratorVirtual, {512}},
    {VEXA_Feature_AudioBufferVirtual, {1088}},
    {VEXA_Feature_ProResDecoderVirtual, {1152}},
    {VEXA_Feature_ProResEncoderVirtual, {1216}},
    {VEXA_Feature_SDIOutputVirtual, {1280, 1344}},
};
// clang-format on

// The store keeps the first row of a feature, so the included defaults hold over the rows that follow.
constexpr FeatureRow kAudioBuffer[] = {
    {.feature = VEXA_Feature_AudioBufferTable, .includes = {VEXA_FeatureTable_AudioBufferDefault}},
    {VEXA_Feature_AudioBufferWidget_BurstSize, {1024}},
    {VEXA_Feature_AudioBufferWidget_NumPlayStreams, {2}},
    {VEXA_Feature_AudioBufferWidget_VEXA_AudioFormat_8Channel_48kHz, {0}},
    {VEXA_Feature_AudioBufferWidget_VEXA_AudioFormat_16Channel_48kHz, {2}},
    {VEXA_Feature_AudioBufferWidget_VEXA_AudioFormat_8Channel_96kHz, {0}},
    {VEXA_Feature_AudioBufferWidget_VEXA_AudioFormat_16Channel_96kHz, {0}},
    {VEXA_Feature_AudioBufferWidget_SampleFormat_1Sample_32Bit, {0}},
    {VEXA_Feature_AudioBufferWidget_SampleFormat_4Sample_24Bit, {2}},
};

// Each of these widgets needs a virtual block of its own; without one it would store its configuration at offset 0.
constexpr FeatureRow kWidgetState[] = {
    {VEXA_Feature_SDIInputVirtual, {576, 640}},
    {VEXA_Feature_LTCIOVirtual, {704}},
    {VEXA_Feature_TimeCodeBurnVirtual, {768}},
    {VEXA_Feature_TestSignalVirtual, {832}},
};

constexpr auto kSorvent = Join(kBlocks, kChipSelectWindows, kInterrupts, kVirtualRegisters, kFourInputReferenceSources,
                               kAudioBuffer, kRegisterSync, kDeviceTime48k, kWidgetState);

}  // namespace
}  // namespace vexa::feature_rows

constexpr vexa::FeatureTable cVexaSorventFeatureTable = vexa::feature_rows::kSorvent;
