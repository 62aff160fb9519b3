/*
 * Describes the Brackel boards as constant feature rows, assembled at compile time into a base
 * table and two board tables. The PCIe and PPC tables each pull in the base through an include row
 * and add their own identity, control widget position and interrupt bits. VexaDeviceFeatures keeps
 * the first loaded of rows with equal minimum versions, and the rows written out here set none. A
 * board row that should replace a base row must therefore stand before the include row or carry a
 * higher minimum version.
 */
#include "vexa/device/features/feature_tables.h"
#include "vexa/device/features/shared_rows.h"

namespace vexa::feature_rows {
namespace {

// Each list holds one value per instance, so its length is the instance count. A size row has a
// single value for all instances: ask for it at index 0, as index 1 answers 0. Most blocks are 64
// apart and 64 long, so the play widgets end at 448 + 64 = 512, where the capture widgets begin.
// SDI input and output share 768 to 960, and the two HDMI output features share 2752. The five LUT
// tables are 16384 long and end at 98304, where the ProRes encoder starts.
constexpr FeatureRow kBlocks[] = {
    {VEXA_Feature_VideoRegisterBase, {0}},
    {VEXA_Feature_SyncGeneratorWidget, {192}},
    {VEXA_Feature_SyncGeneratorWidgetSize, {64}},
    {VEXA_Feature_AudioBufferWidget, {3008}},
    {VEXA_Feature_AudioBufferWidgetSize, {64}},
    {VEXA_Feature_FrameBufferPlayWidget, {256, 320, 384, 448}},
    {VEXA_Feature_FrameBufferPlayWidgetSize, {64}},
    {VEXA_Feature_FrameBufferCaptureWidget, {512, 576, 640, 704}},
    {VEXA_Feature_FrameBufferCaptureWidgetSize, {64}},
    {VEXA_Feature_SDIInputWidget, {768, 832, 896, 960}},
    {VEXA_Feature_SDIInputWidgetSize, {64}},
    {VEXA_Feature_SDIOutputWidget, {768, 832, 896, 960, 1024}},
    {VEXA_Feature_SDIOutputWidgetSize, {64}},
    {VEXA_Feature_CSCWidget, {1664, 1728, 1792, 1856, 1920}},
    {VEXA_Feature_CSCWidgetSize, {64}},
    {VEXA_Feature_HDMIOutWidget, {2752}},
    {VEXA_Feature_HDMIOutWidgetSize, {64}},
    {VEXA_Feature_LUT1DWidget, {1984, 2048, 2112, 2176, 3072}},
    {VEXA_Feature_LUT1DWidgetSize, {64}},
    {VEXA_Feature_LUT1DTable, {16384, 32768, 49152, 65536, 81920}},
    {VEXA_Feature_LUT1DTableSize, {16384}},
    {VEXA_Feature_DualLinkInWidget, {1088, 1152, 1216, 1280}},
    {VEXA_Feature_DualLinkInWidgetSize, {64}},
    {VEXA_Feature_DualLinkOutWidget, {1344, 1408, 1472, 1536, 1600}},
    {VEXA_Feature_DualLinkOutWidgetSize, {64}},
    {VEXA_Feature_HDMI4kOutWidget, {2752}},
    {VEXA_Feature_HDMI4kOutWidgetSize, {64}},
    {VEXA_Feature_DeBayerWidget, {2240, 2304, 2368, 2432}},
    {VEXA_Feature_DeBayerWidgetSize, {64}},
    {VEXA_Feature_BayerFramerWidget, {2496}},
    {VEXA_Feature_BayerFramerWidgetSize, {64}},
    {VEXA_Feature_ProResDecoderWidget, {2816}},
    {VEXA_Feature_ProResDecoderWidgetSize, {64}},
    {VEXA_Feature_ProResEncoderWidget, {98304}},
    {VEXA_Feature_ProResEncoderWidgetSize, {16384}},
    {VEXA_Feature_AncInserterWidget, {2880}},
    {VEXA_Feature_AncInserterWidgetSize, {64}},
    {VEXA_Feature_AncExtractorWidget, {2944}},
    {VEXA_Feature_AncExtractorWidgetSize, {64}},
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
};

// These numbers reuse values from kBlocks: 256 is the first play widget there and the first
// capture entry here. A bare number therefore does not tell which group it came from. Instances
// need not be contiguous: the fourth play entry is 2240, not 256, so look each one up by index
// instead of adding a stride.
constexpr FeatureRow kVirtualRegisters[] = {
    {VEXA_Feature_VirtualRegisterBase, {0x8000000}},
    {VEXA_Feature_FrameBufferCaptureVirtual, {256, 320, 384, 448}},
    {VEXA_Feature_FrameBufferPlayVirtual, {64, 128, 192, 2240}},
    {VEXA_Feature_SyncGeneratorVirtual, {512}},
    {VEXA_Feature_DualLinkInVirtual, {576, 640, 704, 768}},
    {VEXA_Feature_DualLinkOutVirtual, {832, 896, 960, 1024, 1088}},
    {VEXA_Feature_AudioBufferVirtual, {1152}},
    {VEXA_Feature_ProResDecoderVirtual, {1216}},
    {VEXA_Feature_ProResEncoderVirtual, {1280}},
    {VEXA_Feature_AncInserterVirtual, {1344}},
    {VEXA_Feature_AncExtractorVirtual, {1408}},
    {VEXA_Feature_CSCVirtual, {1472, 1536, 1600, 1664, 1728}},
    {VEXA_Feature_Scaler4k2kVirtual, {1792}},
    {VEXA_Feature_HDMI4kOutVirtual, {1856}},
    {VEXA_Feature_TestSignalVirtual, {1920, 1984}},
    {VEXA_Feature_LTCIOVirtual, {2048}},
    {VEXA_Feature_TimeCodeBurnVirtual, {2112}},
    {VEXA_Feature_PanelDisplayVirtual, {2176}},
    {VEXA_Feature_SDIInputVirtual, {2304, 2368, 2432, 2496}},
    {VEXA_Feature_SDIOutputVirtual, {2560, 2624, 2688, 2752, 2816}},
    {VEXA_Feature_TimeCodeGenWidget, {2880}},
    {VEXA_Feature_TimeCodeGenVirtual, {2944}},
};

constexpr FeatureRow kGenlock[] = {
    {VEXA_Feature_GenlockWidget_XptMode, {4}},
};

// The LUT rows have five columns to match the five LUT1DWidget instances. A sixth instance would
// need a value in each row, or its counts would read 0.
constexpr FeatureRow kMemoryAndLUTs[] = {
    {VEXA_Feature_FrameBufferMemorySize, {0x40000000}},
    {VEXA_Feature_LUT1DWidget_NumLUTs, {1, 1, 1, 1, 1}},
    {VEXA_Feature_LUT1DWidget_NumChannels, {3, 3, 3, 3, 3}},
    {VEXA_Feature_LUT1DWidget_NumEntries, {4096, 4096, 4096, 4096, 4096}},
};

// Holds what both boards have in common. A feature whose value differs between them, such as the
// control widget, belongs in the board tables.
constexpr auto kBrackelBase = Join(kBlocks, kVirtualRegisters, kFourInputReferenceSources, kGenlock, kOneAudioBuffer,
                                   kRegisterSync, kDeviceTime48k, kMemoryAndLUTs);

// The first value of a row is its integer list, so rows holding strings or includes name their
// members instead.
constexpr FeatureRow kPCIeIdentity[] = {
    {.feature = VEXA_Feature_BrackelDeviceName, .strings = {"Brackel"}},
    {.feature = VEXA_Feature_BrackelBaseTable, .includes = {VEXA_FeatureTable_BrackelBase}},
    {VEXA_Feature_BrackelControlWidget, {0}},
    {VEXA_Feature_BrackelControlWidgetSize, {64}},
};

// Each value is a single bit, and the list index is the instance: SDI input 2 signals 0x4000 and
// its frame interrupt 0x40000. A new source must take a bit that is not used in this table.
constexpr FeatureRow kPCIeInterrupts[] = {
    {VEXA_Feature_InterruptSource_NwlDma, {0x1, 0x2, 0x4, 0x8, 0x10, 0x20, 0x40, 0x80}},
    {VEXA_Feature_InterruptSource_VideoOutput, {0x100}},
    {VEXA_Feature_InterruptSource_VideoOutputFrame, {0x400}},
    {VEXA_Feature_InterruptSource_SDIInput, {0x1000, 0x2000, 0x4000, 0x8000}},
    {VEXA_Feature_InterruptSource_SDIInputFrame, {0x10000, 0x20000, 0x40000, 0x80000}},
    {VEXA_Feature_InterruptSource_AudioWrap, {0x100000}},
    {VEXA_Feature_InterruptSource_AncExtDone, {0x200000}},
    {VEXA_Feature_InterruptSource_P2PComm1, {0x400000}},
    {VEXA_Feature_InterruptSource_P2PComm2, {0x800000}},
    {VEXA_Feature_P2PCommEndpointID, {2}},
};

constexpr auto kBrackel = Join(kPCIeIdentity, kNwlDmaEngines, kPCIeInterrupts);

// The device name has a second string, which tells this board from the PCIe one; there, index 1
// answers null. The control widget sits at 64 here and at 0 on the PCIe board.
constexpr FeatureRow kPPCIdentity[] = {
    {.feature = VEXA_Feature_BrackelDeviceName, .strings = {"Brackel", "PPC"}},
    {.feature = VEXA_Feature_BrackelBaseTable, .includes = {VEXA_FeatureTable_BrackelBase}},
    {VEXA_Feature_BrackelControlWidget, {64}},
    {VEXA_Feature_BrackelControlWidgetSize, {64}},
    {VEXA_Feature_BootFPGAWidget, {0x4000000}},
    {VEXA_Feature_BootFPGAWidgetSize, {256}},
};

// Sources present on both boards keep the same bits. This table has no NwlDma rows and adds three
// change interrupts above 0x800000.
constexpr FeatureRow kPPCInterrupts[] = {
    {VEXA_Feature_InterruptSource_VideoOutput, {0x100}},
    {VEXA_Feature_InterruptSource_VideoOutputFrame, {0x400}},
    {VEXA_Feature_InterruptSource_SDIInput, {0x1000, 0x2000, 0x4000, 0x8000}},
    {VEXA_Feature_InterruptSource_SDIInputFrame, {0x10000, 0x20000, 0x40000, 0x80000}},
    {VEXA_Feature_InterruptSource_AudioWrap, {0x100000}},
    {VEXA_Feature_InterruptSource_AncExtDone, {0x200000}},
    {VEXA_Feature_InterruptSource_P2PComm1, {0x400000}},
    {VEXA_Feature_InterruptSource_P2PComm2, {0x800000}},
    {VEXA_Feature_InterruptSource_ButtonChange, {0x1000000}},
    {VEXA_Feature_InterruptSource_DriveChange, {0x2000000}},
    {VEXA_Feature_InterruptSource_PowerChange, {0x4000000}},
};

// The endpoint identifier is 1 here and 2 on the PCIe board, so the two differ. The configuration
// write register at 0x4010000 lies outside the 256-long BootFPGA window, which starts at
// 0x4000000.
constexpr FeatureRow kPPCBoot[] = {
    {VEXA_Feature_BrackelBootWidget, {0}},
    {VEXA_Feature_BrackelBootWidgetSize, {128}},
    {VEXA_Feature_BootFPGAConfigWriteRegister, {0x4010000}},
    {VEXA_Feature_P2PCommEndpointID, {1}},
};

constexpr auto kBrackelPPC = Join(kPPCIdentity, kChipSelectWindows, kPPCInterrupts, kPPCBoot);

}  // namespace
}  // namespace vexa::feature_rows

// The store keeps pointers to rows, so these tables must refer to arrays with static lifetime, as
// the constants above are.
constexpr vexa::FeatureTable cVexaBrackelBaseFeatureTable = vexa::feature_rows::kBrackelBase;
constexpr vexa::FeatureTable cVexaBrackelFeatureTable = vexa::feature_rows::kBrackel;
constexpr vexa::FeatureTable cVexaBrackelPPCFeatureTable = vexa::feature_rows::kBrackelPPC;
