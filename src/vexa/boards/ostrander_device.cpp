/*
 * Builds the Ostrander board from one compile-time table, kWidgets, which Initialize hands to
 * MapNamedWidgets after checking the device type and adding the features. There is no separate
 * index step as on the Gorrin, so the rows carry names and instance ranges ready for use. Widget
 * types that fill several rows have a base row above the table, and As gives it the instances, the
 * name and, where it differs, the description. Rows of one type have to cover separate instances.
 */
#include "vexa/boards/ostrander_device.h"

#include "vexa/boards/common_rows.h"
#include "vexa/boards/device_registration.h"
#include "vexa/device/dma/dma_io_widget.h"
#include "vexa/widgets/anc/anc_extractor_v2_widget.h"
#include "vexa/widgets/audio/audio_buffer_widget.h"
#include "vexa/widgets/audio/audio_tessaly_widget.h"
#include "vexa/widgets/color/csc_widget.h"
#include "vexa/widgets/framebuffer/frame_buffer_play_widget.h"
#include "vexa/widgets/hdmi/hdmi_in_v4_widget.h"
#include "vexa/widgets/hdmi/hdmi_out_v4_widget.h"
#include "vexa/widgets/hdmi/quib_hdmi_in_widget.h"
#include "vexa/widgets/management/hw_control_wyn_widget.h"
#include "vexa/widgets/management/lcd_controller_wyn_widget.h"
#include "vexa/widgets/management/ostrander_control_widget.h"
#include "vexa/widgets/management/system_monitor_widget.h"
#include "vexa/widgets/management/xilinx_programming_widget.h"
#include "vexa/widgets/pipeline/aurora_wyn_widget.h"
#include "vexa/widgets/pipeline/axi4s_to_vexa_widget.h"
#include "vexa/widgets/pipeline/frame_sync_di_widget.h"
#include "vexa/widgets/pipeline/quad_splitter_widget.h"
#include "vexa/widgets/pipeline/test_signal_widget.h"
#include "vexa/widgets/pipeline/vexa_to_axi4s_widget.h"
#include "vexa/widgets/scaling/cvt_deinterlacer_widget.h"
#include "vexa/widgets/scaling/xcv_widget.h"
#include "vexa/widgets/sdi/dual_link_in_widget.h"
#include "vexa/widgets/sdi/dual_link_out_widget.h"
#include "vexa/widgets/sdi/sdi_12g_input_widget.h"
#include "vexa/widgets/sdi/sdi_12g_output_widget.h"
#include "vexa/widgets/sync/genlock_widget.h"
#include "vexa/widgets/sync/sync_generator_v3_widget.h"
#include "vexa/widgets/timecode/ltc_io_widget.h"
#include "vexa/widgets/timecode/time_code_burn_widget.h"

using namespace vexa;

namespace {

// Base of two rows that stand in kWidgets against the order of their instances: "z_Sync Generator"
// is instance 1 and comes third, while "i_Sync Generator" is instance 0 and comes much later. Both
// use this description unchanged.
constexpr WidgetRow kSyncGenerator = {
    .type = VEXA_WidgetType_SyncGenerator,
    .create = Create<VexaSyncGeneratorV3Widget>,
    .feature = VEXA_Feature_SyncGeneratorWidget,
    .description = "Widget provides interface to the Sync Generator hardware block.",
};

// Has no description, since its two rows word theirs differently: instances 0 to 4 are numbered,
// and instance 5 has the fixed text "Output 6". Instances count from zero, that text from one.
constexpr WidgetRow kDualLinkOut = {
    .type = VEXA_WidgetType_DualLinkOut,
    .create = Create<VexaDualLinkOutWidget>,
    .feature = VEXA_Feature_DualLinkOutWidget,
};

// Shared by both input ranges, so that their wording stays the same. The %u is for Numbered to
// fill in.
constexpr const char* kSDI12gInputText = "Widget provides interface to the SDI Input %u hardware block.";
// Nine inputs come from this base in two ranges. Exactly(4) gives instances 0 to 3, and Exactly(5,
// 4) gives five more from instance 4, so 4 to 8. The count comes first and the starting instance
// second; swapped, the call would give 5 to 8 and leave instance 4 out.
constexpr WidgetRow kSDI12gInput = {
    .type = VEXA_WidgetType_SDI12gInput,
    .create = Create<VexaSDI12gInputWidget>,
    .feature = VEXA_Feature_SDI12gInputWidget,
};

// Used for the first and last of the four output ranges. The two monitor outputs between them have
// fixed texts.
constexpr const char* kSDI12gOutputText = "Widget provides interface to the SDI Output %u hardware block.";
// Ten outputs in four ranges that meet without gap or overlap: 0 to 3, the SDI monitor at 4, the
// HDMI monitor at 5, and 6 to 9 from Exactly(4, 6). Widening one range means moving the start of
// those after it.
constexpr WidgetRow kSDI12gOutput = {
    .type = VEXA_WidgetType_SDI12gOutput,
    .create = Create<VexaSDI12gOutputWidget>,
    .feature = VEXA_Feature_SDI12gOutputWidget,
};

// Instance 1 is the quad split playback and instance 0 the LCD overlay, though kWidgets lists them
// the other way round. Going by the order of the rows would confuse the two buffers.
constexpr WidgetRow kFrameBufferPlay = {
    .type = VEXA_WidgetType_FrameBufferPlay,
    .create = Create<VexaFrameBufferPlayWidget>,
    .feature = VEXA_Feature_FrameBufferPlayWidget,
};

// Here the z_ name belongs to instance 0 and the i_ name to instance 1, the opposite of the sync
// generator, so the prefix does not tell the instance number.
constexpr WidgetRow kAuroraWyn = {
    .type = VEXA_WidgetType_AuroraWyn,
    .create = Create<VexaAuroraWynWidget>,
    .feature = VEXA_Feature_AuroraWynWidget,
    .description = "Widget provides interface to the Aurora interface.",
};

// Unlike the other base rows this one names no feature, so the number of DMA widgets rests on the
// Exactly given in each of its two rows.
constexpr WidgetRow kDmaIO = {
    .type = VEXA_WidgetType_DmaIO,
    .create = Create<VexaDmaIO>,
    .description = "DMA I/O",
};

// Both generators are made by As without a description, so they share this text and differ only in
// name and instance.
constexpr WidgetRow kTestSignal = {
    .type = VEXA_WidgetType_TestSignal,
    .create = Create<VexaTestSignalWidget>,
    .feature = VEXA_Feature_TestSignalWidget,
    .description = "Widget provides interface to the test signal generator hardware block.",
};

// Instance 0 is named for SDI and instance 1 for HDMI. The shared description does not say which
// is which, so the name has to.
constexpr WidgetRow kTimeCodeBurn = {
    .type = VEXA_WidgetType_TimeCodeBurn,
    .create = Create<VexaTimeCodeBurnWidget>,
    .feature = VEXA_Feature_TimeCodeBurnWidget,
    .description = "Widget provides interface to the time code burn hardware block.",
};

// Numbered is given a start value with this text, because these inputs do not begin at one: HDMI
// In 1 is a widget of another type, VEXA_WidgetType_HDMIInV4.
constexpr const char* kQuibHDMIInText = "Widget provides interface to the HDMI In %u hardware block.";
// The instance and the HDMI number differ by two: instance 0 is "HDMI In 2", instance 1 "HDMI In
// 3" and instance 2 "HDMI In 4". Each has a row of its own because the number is part of its name.
constexpr WidgetRow kQuibHDMIIn = {
    .type = VEXA_WidgetType_QuibHDMIIn,
    .create = Create<VexaQuibHDMIInWidget>,
    .feature = VEXA_Feature_QuibHDMIInWidget,
};

// Apart from the time code generator, which comes ready made from common_rows, the rows fix their
// counts through Exactly, so a change in the number of blocks has to be made here. A row's name
// need not single out one widget: "z_SDI In" covers four instances, and three rows share "z_SDI
// Out". The anc extractor row creates the V2 class under a type and feature that carry no version.
constexpr WidgetRow kWidgets[] = {
    {.type = VEXA_WidgetType_BoardControl,
     .create = Create<VexaOstranderControlWidget>,
     .feature = VEXA_Feature_OstranderControlWidget,
     .instances = Exactly(1),
     .name = "z_Ostrander Control",
     .description = "Widget provides interface to the Interrupt Control hardware block."},
    {.type = VEXA_WidgetType_HwControlWyn,
     .create = Create<VexaHwControlWynWidget>,
     .feature = VEXA_Feature_HwControlWynWidget,
     .instances = Exactly(1),
     .name = "z_Hardware Control",
     .description = "Widget provides interface to the Hardware Control hardware block."},
    kSyncGenerator.As(Exactly(1, 1), "z_Sync Generator"),
    {.type = VEXA_WidgetType_AudioBuffer,
     .create = Create<VexaAudioBufferWidget>,
     .feature = VEXA_Feature_AudioBufferWidget,
     .instances = Exactly(4),
     .name = "z_Audio Stream",
     .description = Numbered("Widget provides interface to the Channel %u Audio Top hardware block.")},
    {.type = VEXA_WidgetType_Axi4sToVexa,
     .create = Create<VexaAxi4sToVexaWidget>,
     .feature = VEXA_Feature_Axi4sToVexaWidget,
     .instances = Exactly(4),
     .name = "z_AXI4S-to-VEXA",
     .description = "Widget provides interface to the AXI4S-to-VEXA hardware block."},
    {.type = VEXA_WidgetType_VexaToAxi4s,
     .create = Create<VexaVexaToAxi4sWidget>,
     .feature = VEXA_Feature_VexaToAxi4sWidget,
     .instances = Exactly(4),
     .name = "z_VEXA-to-AXI4S",
     .description = "Widget provides interface to the VEXA-to-AXI4S hardware block."},
    kDualLinkOut.As(Exactly(5), "z_Dual Link Out",
                    Numbered("Widget provides interface to the Dual Link Output %u hardware block.")),
    kDualLinkOut.As(Exactly(1, 5), "i_HDMI Dual Link Out",
                    "Widget provides interface to the Dual Link Output 6 hardware block."),
    {.type = VEXA_WidgetType_XilinxProgramming,
     .create = Create<VexaXilinxProgrammingWidget>,
     .feature = VEXA_Feature_XilinxProgrammingWidget,
     .instances = Exactly(1),
     .name = "z_Xilinx Programming Widget",
     .description = "Widget provides an interface to serially program the Serial FPGA through the Xynq FPGA"},
    {.type = VEXA_WidgetType_QuadSplitter,
     .create = Create<VexaQuadSplitterWidget>,
     .feature = VEXA_Feature_QuadSplitterWidget,
     .instances = Exactly(1),
     .name = "z_Quad Splitter Widget",
     .description = "Widget provides an interface to the Quad Splitter hardware block."},
    kSDI12gInput.As(Exactly(4), "z_SDI In", Numbered(kSDI12gInputText)),
    kSDI12gOutput.As(Exactly(4), "z_SDI Out", Numbered(kSDI12gOutputText)),
    kSDI12gOutput.As(Exactly(1, 4), "z_SDI Out",
                     "Widget provides interface to the SDI Monitor SDI Output hardware block."),
    kSDI12gOutput.As(Exactly(1, 5), "z_SDI Out",
                     "Widget provides interface to the HDMI Monitor SDI Output hardware block."),
    kFrameBufferPlay.As(Exactly(1, 1), "z_Quad Split Playback FB",
                        "Widget provides interface to the Quad Split Playback Frame Buffer."),
    kFrameBufferPlay.As(Exactly(1), "z_LCD Overlay Playback FB",
                        "Widget provides interface to the LCD Overlay Playback Frame Buffer."),
    {.type = VEXA_WidgetType_XCV,
     .create = Create<VexaXCVWidget>,
     .feature = VEXA_Feature_XCVWidget,
     .instances = Exactly(1),
     .name = "z_XCV",
     .description = "Widget provides interface to the front panel display XCV."},
    kAuroraWyn.As(Exactly(1), "z_Aurora"),
    kDmaIO.As(Exactly(1), "z_DMA IO 1"),
    kDmaIO.As(Exactly(1, 1), "z_DMA IO 2"),
    kTestSignal.As(Exactly(1), "z_Test Signal Generator"),
    kTimeCodeBurn.As(Exactly(1), "z_SDI_Time Code Burn"),
    kTimeCodeBurn.As(Exactly(1, 1), "z_HDMI_Time Code Burn"),
    {.type = VEXA_WidgetType_LcdControllerWyn,
     .create = Create<VexaLcdControllerWynWidget>,
     .feature = VEXA_Feature_LcdControllerWynWidget,
     .instances = Exactly(1),
     .name = "z_LCD Controller",
     .description = "Widget provides interface to the LCD Controller hardware block."},
    kSyncGenerator.As(Exactly(1), "i_Sync Generator"),
    {.type = VEXA_WidgetType_HDMIInV4,
     .create = Create<VexaHDMIInV4Widget>,
     .feature = VEXA_Feature_HDMIInV4Widget,
     .instances = Exactly(1),
     .name = "i_HDMI In 1 (V4)",
     .description = "Widget provides interface to the HDMI In 1 hardware block."},
    kQuibHDMIIn.As(Exactly(1), "i_HDMI In 2 (V2) ", Numbered(kQuibHDMIInText, 2)),
    kQuibHDMIIn.As(Exactly(1, 1), "i_HDMI In 3 (V2) ", Numbered(kQuibHDMIInText, 3)),
    kQuibHDMIIn.As(Exactly(1, 2), "i_HDMI In 4 (V2) ", Numbered(kQuibHDMIInText, 4)),
    kSDI12gInput.As(Exactly(5, 4), "i_SDI In", Numbered(kSDI12gInputText)),
    {.type = VEXA_WidgetType_DualLinkIn,
     .create = Create<VexaDualLinkInWidget>,
     .feature = VEXA_Feature_DualLinkInWidget,
     .instances = Exactly(4),
     .name = "i_Dual Link In",
     .description = Numbered("Widget provides interface to the Dual Link Input %u hardware block.")},
    {.type = VEXA_WidgetType_CVTDeinterlacer,
     .create = Create<VexaCVTDeinterlacerWidget>,
     .feature = VEXA_Feature_CVTDeinterlacerWidget,
     .instances = Exactly(4),
     .name = "i_Deinterlacer",
     .description = Numbered("Widget provides interface to the Channel %u CVT Deinterlacer.")},
    {.type = VEXA_WidgetType_FrameSyncDI,
     .create = Create<VexaFrameSyncDIWidget>,
     .feature = VEXA_Feature_FrameSyncDIWidget,
     .instances = Exactly(4),
     .name = "i_Frame Sync DI Controller",
     .description = Numbered("Widget provides interface to the Channel %u Frame Sync DI Controller.")},
    {.type = VEXA_WidgetType_CSC,
     .create = Create<VexaCSCWidget>,
     .feature = VEXA_Feature_CSCWidget,
     .instances = Exactly(2),
     .name = "i_Color Space Converter",
     .description = "Widget provides interface to the Color Space Converter"},
    kSDI12gOutput.As(Exactly(4, 6), "i_SDI Out", Numbered(kSDI12gOutputText)),
    {.type = VEXA_WidgetType_Genlock,
     .create = Create<VexaGenlockWidget>,
     .feature = VEXA_Feature_GenlockWidget,
     .instances = Exactly(1),
     .name = "i_Genlock",
     .description = "Widget provides interface to the LMH1983 Genlock hardware block."},
    kTestSignal.As(Exactly(1, 1), "i_Test Signal Generator"),
    {.type = VEXA_WidgetType_HDMIOutV4,
     .create = Create<VexaHDMIOutV4Widget>,
     .feature = VEXA_Feature_HDMIOutV4Widget,
     .instances = Exactly(1),
     .name = "i_HDMI Out V4",
     .description = "Widget provides interface to the HDMI Out hardware block."},
    {.type = VEXA_WidgetType_AncExtractor,
     .create = Create<VexaAncExtractorV2Widget>,
     .feature = VEXA_Feature_AncExtractorWidget,
     .instances = Exactly(4),
     .name = "i_Anc Extractor",
     .description = "Widget provides interface to the anc extractor hardware block."},
    {.type = VEXA_WidgetType_AudioTessaly,
     .create = Create<VexaAudioTessalyWidget>,
     .feature = VEXA_Feature_AudioTessalyWidget,
     .instances = Exactly(1),
     .name = "i_Audio Control",
     .description = "Widget provides control and source selection of the Audio hardware."},
    kAuroraWyn.As(Exactly(1, 1), "i_Aurora"),
    {.type = VEXA_WidgetType_SystemMonitor,
     .create = Create<VexaSystemMonitorWidget>,
     .feature = VEXA_Feature_SystemMonitorWidget,
     .instances = Exactly(1),
     .name = "i_Sysmon",
     .description = "Widget provides an interface to the Xilinx SYSMON block in the KU"},
    common_rows::kTimeCodeGen,
    {.type = VEXA_WidgetType_LTCIO,
     .create = Create<VexaLTCIOWidget>,
     .feature = VEXA_Feature_LTCIOWidget,
     .instances = Exactly(1),
     .name = "i_LTC IO on Analog Audio",
     .description = "Widget provides interface to the ltc io hardware block."},
};

}  // namespace

VexaDevice* VexaOstranderDevice::Create() { return new VexaOstranderDevice; }

void VexaOstranderDevice::RegisterDevice(VexaDeviceRegistration* registration) {
  // With no registration given, nothing is registered and no error is raised.
  if (registration != nullptr) registration->RegisterDevice("Ostrander", Create);
}

// A fixed value, returned without asking the hardware, so it is the same for each device of this
// class.
uint32_t VexaOstranderDevice::GetBoardID() { return 0xDEADBEEF; }

QazStatus VexaOstranderDevice::Initialize() {
  // A device of another type is turned away before a feature or widget is added. The other boards
  // here make no such check in their own Initialize.
  if (GetType() != VEXA_DeviceType_Ostrander) return QAZ_STATUS_FAIL;
  // The status is dropped, so the mapping goes ahead whatever AddFeatures returns. Past the type
  // check, the result of Initialize is that of MapNamedWidgets alone.
  std::ignore = AddFeatures(*this, VEXA_FeatureTable_Ostrander);
  return MapNamedWidgets(*this, kWidgets);
}
