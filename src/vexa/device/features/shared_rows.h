#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

#include "vexa/device/features/feature_tables.h"

// The runs of rows that several boards have in common, and the means to string runs into a table.
namespace vexa::feature_rows {

template <size_t... kSizes>
constexpr auto Join(const FeatureRow (&... runs)[kSizes]) {
  std::array<FeatureRow, (kSizes + ...)> rows;
  auto next = rows.begin();
  ((next = std::copy_n(runs, kSizes, next)), ...);
  return rows;
}

// The hardware code and the text of each moment at which a register change can take effect.
inline constexpr FeatureRow kRegisterSync[] = {
    {VEXA_Feature_RegisterSyncMap_Frame, {1}},
    {VEXA_Feature_RegisterSyncMap_Field, {0}},
    {VEXA_Feature_RegisterSyncMap_Immediate, {2}},
    {VEXA_Feature_RegisterSyncMap_External, {3}},
    {.feature = VEXA_Feature_RegisterSyncString_Frame, .strings = {"Frame"}},
    {.feature = VEXA_Feature_RegisterSyncString_Field, .strings = {"Field"}},
    {.feature = VEXA_Feature_RegisterSyncString_Immediate, .strings = {"Immediate"}},
    {.feature = VEXA_Feature_RegisterSyncString_External, .strings = {"External"}},
};

// The PCIe DMA core. Its offsets count from its own base.
inline constexpr FeatureRow kNwlDmaEngines[] = {
    {VEXA_Feature_NwlRegisterBase, {0x1000000}},
    {VEXA_Feature_NwlEngineWidget, {0, 64, 128, 192, 2048, 2112, 2176, 2240}},
    {VEXA_Feature_NwlEngineSize, {64}},
    {VEXA_Feature_NwlCommonWidget, {4096}},
    {VEXA_Feature_NwlCommonSize, {64}},
};

// The controller's local bus windows: the boot FPGA's registers on CS3, its configuration port on CS2.
inline constexpr FeatureRow kChipSelectWindows[] = {
    {VEXA_Feature_CS2RegisterBase, {0x4010000}},
    {VEXA_Feature_CS2PhysicalAddress, {0xD0008000}},
    {VEXA_Feature_CS2MapSize, {2}},
    {VEXA_Feature_CS3RegisterBase, {0x4000000}},
    {VEXA_Feature_CS3PhysicalAddress, {0xD0000000}},
    {VEXA_Feature_CS3MapSize, {256}},
};

// A 64-bit counter of 48 kHz audio samples.
inline constexpr FeatureRow kDeviceTime48k[] = {
    {VEXA_Feature_DeviceTimeRegisterLow, {217}},
    {VEXA_Feature_DeviceTimeRegisterHigh, {218}},
    {VEXA_Feature_DeviceTimeFrequency, {48000}},
};

// The reference codes of a sync generator with four inputs, the last two of which may be fibre.
inline constexpr FeatureRow kFourInputReferenceSources[] = {
    {VEXA_Feature_SyncGeneratorWidgetSourceExternal, {0}},
    {VEXA_Feature_SyncGeneratorWidgetSourceFreeRun, {8}},
    {VEXA_Feature_SyncGeneratorWidgetSourceSDIIn1, {1}},
    {VEXA_Feature_SyncGeneratorWidgetSourceSDIIn2, {2}},
    {VEXA_Feature_SyncGeneratorWidgetSourceSDIIn3, {3}},
    {VEXA_Feature_SyncGeneratorWidgetSourceSDIIn4, {4}},
    {VEXA_Feature_SyncGeneratorWidgetSourceFiberIn1, {3}},
    {VEXA_Feature_SyncGeneratorWidgetSourceFiberIn2, {4}},
    {VEXA_Feature_SyncGeneratorWidgetSourceHDMIIn1, {5}},
    {VEXA_Feature_SyncGeneratorWidgetSourceCompositeIn1, {6}},
    {VEXA_Feature_SyncGeneratorWidgetSourceComponentIn1, {7}},
};

// The reference codes of the dual sync generator.
inline constexpr FeatureRow kDualSyncGeneratorSources[] = {
    {VEXA_Feature_DualSyncGeneratorWidgetSourceExternal, {0}},
    {VEXA_Feature_DualSyncGeneratorWidgetSourceSDIIn1, {1}},
    {VEXA_Feature_DualSyncGeneratorWidgetSourceSDIIn2, {2}},
    {VEXA_Feature_DualSyncGeneratorWidgetSourceFiberIn1, {3}},
    {VEXA_Feature_DualSyncGeneratorWidgetSourceFiberIn2, {4}},
    {VEXA_Feature_DualSyncGeneratorWidgetSourceHDMIIn1, {5}},
    {VEXA_Feature_DualSyncGeneratorWidgetSourceComponentIn1, {6}},
    {VEXA_Feature_DualSyncGeneratorWidgetSourceCompositeIn1, {7}},
    {VEXA_Feature_DualSyncGeneratorWidgetSourceFreeRun, {8}},
};

// The interrupt bits of a frame synchroniser's first two video processors.
inline constexpr FeatureRow kVp1Vp2Interrupts[] = {
    {VEXA_Feature_InterruptSource_VP1InputVBI_Field0, {0x10}},
    {VEXA_Feature_InterruptSource_VP2InputVBI_Field0, {0x20}},
    {VEXA_Feature_InterruptSource_VP1OutputVBI_Field0, {0x40}},
    {VEXA_Feature_InterruptSource_VP2OutputVBI_Field0, {0x80}},
    {VEXA_Feature_InterruptSource_VP1InputVBI_Field1, {0x100}},
    {VEXA_Feature_InterruptSource_VP2InputVBI_Field1, {0x200}},
    {VEXA_Feature_InterruptSource_VP1OutputVBI_Field1, {0x400}},
    {VEXA_Feature_InterruptSource_VP2OutputVBI_Field1, {0x800}},
    {VEXA_Feature_InterruptSource_VP1AncExtractDone_Field0, {0x1000}},
    {VEXA_Feature_InterruptSource_VP2AncExtractDone_Field0, {0x2000}},
    {VEXA_Feature_InterruptSource_VP1AncExtractDone_Field1, {0x4000}},
    {VEXA_Feature_InterruptSource_VP2AncExtractDone_Field1, {0x8000}},
};

// The audio buffers of the recorders and cameras: two play streams of 16 channels at 48 kHz, in 32-bit samples.
inline constexpr FeatureRow kOneAudioBuffer[] = {
    {VEXA_Feature_AudioBufferWidget_BurstSize, {1024}},
    {VEXA_Feature_AudioBufferWidget_NumPlayStreams, {2}},
    {VEXA_Feature_AudioBufferWidget_VEXA_AudioFormat_8Channel_48kHz, {0}},
    {VEXA_Feature_AudioBufferWidget_VEXA_AudioFormat_16Channel_48kHz, {2}},
    {VEXA_Feature_AudioBufferWidget_VEXA_AudioFormat_8Channel_96kHz, {0}},
    {VEXA_Feature_AudioBufferWidget_VEXA_AudioFormat_16Channel_96kHz, {0}},
    {VEXA_Feature_AudioBufferWidget_SampleFormat_1Sample_32Bit, {2}},
    {VEXA_Feature_AudioBufferWidget_SampleFormat_4Sample_24Bit, {0}},
};

inline constexpr FeatureRow kFourAudioBuffers[] = {
    {VEXA_Feature_AudioBufferWidget_BurstSize, {1024, 1024, 1024, 1024}},
    {VEXA_Feature_AudioBufferWidget_NumPlayStreams, {2}},
    {VEXA_Feature_AudioBufferWidget_VEXA_AudioFormat_8Channel_48kHz, {0, 0, 0, 0}},
    {VEXA_Feature_AudioBufferWidget_VEXA_AudioFormat_16Channel_48kHz, {2, 2, 2, 2}},
    {VEXA_Feature_AudioBufferWidget_VEXA_AudioFormat_8Channel_96kHz, {0, 0, 0, 0}},
    {VEXA_Feature_AudioBufferWidget_VEXA_AudioFormat_16Channel_96kHz, {0, 0, 0, 0}},
    {VEXA_Feature_AudioBufferWidget_SampleFormat_1Sample_32Bit, {2, 2, 2, 2}},
    {VEXA_Feature_AudioBufferWidget_SampleFormat_4Sample_24Bit, {0, 0, 0, 0}},
};

}  // namespace vexa::feature_rows
