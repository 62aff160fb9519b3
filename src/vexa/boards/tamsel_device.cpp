#include "vexa/boards/tamsel_device.h"

#include "vexa/boards/device_registration.h"
#include "vexa/boards/population.h"
#include "vexa/device/dma/dma_io_widget.h"
#include "vexa/device/interrupts/interrupt_control_widget.h"
#include "vexa/sequencer/sequencer_widget.h"
#include "vexa/widgets/anc/anc_extractor_v2_widget.h"
#include "vexa/widgets/anc/anc_inserter_v2_widget.h"
#include "vexa/widgets/audio/aes_control_widget.h"
#include "vexa/widgets/audio/audio_buffer_widget.h"
#include "vexa/widgets/camera/bayer_framer_widget.h"
#include "vexa/widgets/camera/de_bayer_v2_widget.h"
#include "vexa/widgets/color/csc_widget.h"
#include "vexa/widgets/color/lut_1d_widget.h"
#include "vexa/widgets/framebuffer/frame_buffer_capture_widget.h"
#include "vexa/widgets/framebuffer/frame_buffer_play_widget.h"
#include "vexa/widgets/hdmi/hdmi_4k_out_exp_widget.h"
#include "vexa/widgets/hdmi/hdmi_4k_out_pyx_widget.h"
#include "vexa/widgets/management/config_fpga_widget.h"
#include "vexa/widgets/management/expansion_slot_widget.h"
#include "vexa/widgets/management/nwl_control_widget.h"
#include "vexa/widgets/management/pmbus_widget.h"
#include "vexa/widgets/management/tamsel_control_widget.h"
#include "vexa/widgets/scaling/c763_widget.h"
#include "vexa/widgets/scaling/pyx_deinterlacer_widget.h"
#include "vexa/widgets/scaling/scaler_4k_widget.h"
#include "vexa/widgets/sdi/dual_link_in_widget.h"
#include "vexa/widgets/sdi/dual_link_out_widget.h"
#include "vexa/widgets/sdi/sdi_input_v3_widget.h"
#include "vexa/widgets/sdi/sdi_output_v3_widget.h"
#include "vexa/widgets/sync/sync_generator_v3_widget.h"
#include "vexa/widgets/timecode/ltc_io_widget.h"

using namespace vexa;

namespace {

constexpr WidgetRow kWidgets[] = {
    {.type = VEXA_WidgetType_AESControl,
     .create = Create<VexaAESControlWidget>,
     .feature = VEXA_Feature_AESControlWidget,
     .instances = Exactly(1),
     .name = "AES Control",
     .description = "Widget controls the AES audio input and output ports"},
    {.type = VEXA_WidgetType_AudioBuffer,
     .create = Create<VexaAudioBufferWidget>,
     .feature = VEXA_Feature_AudioBufferWidget,
     .instances = Exactly(1),
     .name = "Audio Buffer",
     .description = "Widget controls audio capture/playback from frame buffer memory"},
    {.type = VEXA_WidgetType_DeBayer,
     .create = Create<VexaDeBayerV2Widget>,
     .feature = VEXA_Feature_DeBayerWidget,
     .instances = Exactly(4),
     .name = "DeBayer",
     .description = "Widget controls bayer to rgb conversion"},
    {.type = VEXA_WidgetType_BayerFramer,
     .create = Create<VexaBayerFramerWidget>,
     .feature = VEXA_Feature_BayerFramerWidget,
     .instances = Exactly(2),
     .name = "Bayer Framer",
     .description = "Widget frames bayer bayer data for capture"},
    {.type = VEXA_WidgetType_CSC,
     .create = Create<VexaCSCWidget>,
     .feature = VEXA_Feature_CSCWidget,
     .instances = Exactly(8),
     .name = "Color Converter",
     .description = Numbered("Widget provides interface to the Color Space Converter - VP%u hardware block.")},
    {.type = VEXA_WidgetType_ConfigFPGA,
     .create = Create<VexaConfigFPGAWidget>,
     .feature = VEXA_Feature_ConfigFPGAWidget,
     .instances = Exactly(3),
     .name = "FPGA Config",
     .description = "Widget provides interface to FPGA flash and configuration block."},
    {.type = VEXA_WidgetType_DmaIO,
     .create = Create<VexaDmaIO>,
     .instances = Exactly(1),
     .name = "DMA IO",
     .description = "DMA I/O"},
    {.type = VEXA_WidgetType_DualLinkIn,
     .create = Create<VexaDualLinkInWidget>,
     .feature = VEXA_Feature_DualLinkInWidget,
     .instances = Exactly(4),
     .name = "Dual Link In",
     .description = "Widget provides interface to the Dual Link Input 1+2 hardware block.",
     .buses = {"Bus_A", "Bus_A", "Bus_B", "Bus_B"}},
    {.type = VEXA_WidgetType_DualLinkOut,
     .create = Create<VexaDualLinkOutWidget>,
     .feature = VEXA_Feature_DualLinkOutWidget,
     .instances = Exactly(4),
     .name = "Dual Link Out",
     .description = "Widget provides interface to the Dual Link Output 1+2 hardware block."},
    {.type = VEXA_WidgetType_ExpansionSlot,
     .create = Create<VexaExpansionSlotWidget>,
     .feature = VEXA_Feature_ExpansionSlotWidget,
     .instances = Exactly(2),
     .name = "Expansion Slot",
     .description = "Widget provides interface to the expansion slot hardware block."},
    {.type = VEXA_WidgetType_FrameBufferPlay,
     .create = Create<VexaFrameBufferPlayWidget>,
     .feature = VEXA_Feature_FrameBufferPlayWidget,
     .instances = Exactly(4),
     .name = "Frame Buffer Play",
     .description = "Playout frame buffer widget controls frame buffer <=> video formatting."},
    {.type = VEXA_WidgetType_FrameBufferPlay,
     .create = Create<VexaFrameBufferPlayWidget>,
     .feature = VEXA_Feature_FrameBufferPlayWidget,
     .instances = Exactly(2, 4),
     .name = "Frame Buffer Play (HDMI)",
     .description = "Playout frame buffer widget controls frame buffer <=> video formatting."},
    {.type = VEXA_WidgetType_FrameBufferCapture,
     .create = Create<VexaFrameBufferCaptureWidget>,
     .feature = VEXA_Feature_FrameBufferCaptureWidget,
     .instances = Exactly(5),
     .name = "Frame Buffer Capture",
     .description = "Capture frame buffer widget controls frame buffer <=> video formatting."},
    {.type = VEXA_WidgetType_TamselControl,
     .create = Create<VexaTamselControlWidget>,
     .feature = VEXA_Feature_TamselControlWidget,
     .instances = Exactly(1),
     .name = "Tamsel Control",
     .description = "Widget provides interface to the Tamsel control hardware block."},
    {.type = VEXA_WidgetType_LUT1D,
     .create = Create<VexaLUT1DWidget>,
     .feature = VEXA_Feature_LUT1DWidget,
     .instances = Exactly(4),
     .name = "LUT 1D",
     .description = Numbered("Widget provides interface to the 1D LUT %u hardware block.", 0)},
    {.type = VEXA_WidgetType_PMBus,
     .create = Create<VexaPMBusWidget>,
     .feature = VEXA_Feature_PMBusWidget,
     .instances = Exactly(1),
     .name = "PM Bus",
     .description = "Widget controls the power management bus"},
    {.type = VEXA_WidgetType_Scaler4k,
     .create = Create<VexaScaler4kWidget>,
     .feature = VEXA_Feature_Scaler4kWidget,
     .instances = Exactly(2),
     .name = "Scaler 4k",
     .description = "Widget controls the 4k scaler"},
    {.type = VEXA_WidgetType_SDIInput,
     .create = Create<VexaSDIInputV3Widget>,
     .feature = VEXA_Feature_SDIInputWidget,
     .instances = Exactly(4),
     .name = "SDI In",
     .description = Numbered("Widget provides interface to the SDI Input %u hardware block.", 0)},
    {.type = VEXA_WidgetType_SDIOutput,
     .create = Create<VexaSDIOutputV3Widget>,
     .feature = VEXA_Feature_SDIOutputWidget,
     .instances = Exactly(4),
     .name = "SDI Out",
     .description = Numbered("Widget provides interface to the SDI Output %u hardware block.", 0),
     .buses = {"Bus_C", "Bus_C", "Bus_D", "Bus_D"}},
    {.type = VEXA_WidgetType_SyncGenerator,
     .create = Create<VexaSyncGeneratorV3Widget>,
     .feature = VEXA_Feature_SyncGeneratorWidget,
     .instances = Exactly(1),
     .name = "Sync Generator",
     .description = "Widget provides interface to the Sync Generator hardware block."},
    {.type = VEXA_WidgetType_LTCIO,
     .create = Create<VexaLTCIOWidget>,
     .feature = VEXA_Feature_LTCIOWidget,
     .instances = Exactly(1),
     .name = "LTC I/O",
     .description = "Widget provides interface to the LTC I/O hardware block."},
    {.type = VEXA_WidgetType_AncInserter,
     .create = Create<VexaAncInserterV2Widget>,
     .feature = VEXA_Feature_AncInserterWidget,
     .instances = Exactly(1),
     .name = "ANC Inserter",
     .description = "Widget provides interface to the v2 ANC Inserter hardware block."},
    {.type = VEXA_WidgetType_AncExtractor,
     .create = Create<VexaAncExtractorV2Widget>,
     .feature = VEXA_Feature_AncExtractorWidget,
     .instances = Exactly(1),
     .name = "ANC Extractor",
     .description = "Widget provides interface to the v2 ANC Extractor hardware block."},
    {.type = VEXA_WidgetType_InterruptControl,
     .create = Create<VexaInterruptControlWidget>,
     .feature = VEXA_Feature_InterruptControlWidget,
     .instances = Exactly(2),
     .name = "Interrupt Control",
     .description = "Widget provides interface to the interrupt control hardware block."},
    {.type = VEXA_WidgetType_HDMI4kOut,
     .create = Create<VexaHDMI4kOutPyxWidget>,
     .feature = VEXA_Feature_HDMI4kOutWidget,
     .instances = Exactly(1),
     .name = "HDMI 4k Out",
     .description = "Widget controls the HDMI 4k output"},
    {.type = VEXA_WidgetType_HDMI4kOutExp,
     .create = Create<VexaHDMI4kOutExpWidget>,
     .feature = VEXA_Feature_HDMI4kOutExpWidget,
     .instances = Exactly(1),
     .name = "HDMI 4k Out Exp",
     .description = "Widget controls the HDMI 4k output video expansion"},
    {.type = VEXA_WidgetType_C763If,
     .create = Create<VexaPyxDeinterlacerWidget>,
     .feature = VEXA_Feature_C763IfWidget,
     .instances = Exactly(1),
     .name = "PYX De-interlacer Widget",
     .description = "Widget provides interface to the C763 chip and xpoints."},
    {.type = VEXA_WidgetType_C763,
     .create = Create<VexaC763Widget>,
     .feature = VEXA_Feature_C763Widget,
     .instances = Exactly(1),
     .name = "De-interlacer Widget",
     .description = "Widget provides interface to the C763 de-interlacer"},
    {.type = VEXA_WidgetType_NwlControl,
     .create = Create<VexaNwlControlWidget>,
     .feature = VEXA_Feature_NwlRegisterBase,
     .instances = Exactly(1),
     .name = "NWL Control Widget",
     .description = "Widget provides interface to the nwl pci engine"},
    {.type = VEXA_WidgetType_Sequencer,
     .create = Create<VexaSequencerWidget>,
     .feature = VEXA_Feature_SequencerWidget,
     .base = VEXA_Feature_VirtualRegisterBase,
     .name = "Sequencer",
     .description = "Widget provides interface to the sequencer virtual hardware."},
};

}  // namespace

VexaTamselDevice::VexaTamselDevice() { mStatusText = "Not initialized"; }

VexaDevice* VexaTamselDevice::Create() { return new VexaTamselDevice; }

void VexaTamselDevice::RegisterDevice(VexaDeviceRegistration* registration) {
  if (registration != nullptr) registration->RegisterDevice("Tamsel", Create);
}

uint32_t VexaTamselDevice::GetBoardID() { return 0x10271000; }

QazStatus VexaTamselDevice::Initialize() {
  mStatusText = "Widget instantiation - failed\n";
  std::ignore = AddFeatures(*this, VEXA_FeatureTable_TamselMain);
  VEXA_TRY(MapNamedWidgets(*this, kWidgets));
  VEXA_TRY(CreateMemoryMapper(*this, mMemoryMapper));
  mStatusText = "Widget instantiation - OK\n";
  return QAZ_STATUS_SUCCESS;
}
