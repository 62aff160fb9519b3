#include "vexa/boards/brackel_device.h"

#include "vexa/boards/device_registration.h"
#include "vexa/boards/population.h"
#include "vexa/common/table.h"
#include "vexa/device/dma/dma_io_widget.h"
#include "vexa/widgets/anc/anc_extractor_v2_widget.h"
#include "vexa/widgets/audio/audio_buffer_widget.h"
#include "vexa/widgets/camera/bayer_framer_widget.h"
#include "vexa/widgets/camera/de_bayer_widget.h"
#include "vexa/widgets/codec/prores_decoder_widget.h"
#include "vexa/widgets/codec/prores_encoder_widget.h"
#include "vexa/widgets/color/csc_widget.h"
#include "vexa/widgets/color/lut_1d_widget.h"
#include "vexa/widgets/framebuffer/frame_buffer_capture_widget.h"
#include "vexa/widgets/framebuffer/frame_buffer_play_widget.h"
#include "vexa/widgets/hdmi/hdmi_4k_out_v2_widget.h"
#include "vexa/widgets/management/brackel_boot_widget.h"
#include "vexa/widgets/management/brackel_control_widget.h"
#include "vexa/widgets/management/nwl_control_widget.h"
#include "vexa/widgets/management/p2p_comm_widget.h"
#include "vexa/widgets/management/panel_display_widget.h"
#include "vexa/widgets/pipeline/test_signal_widget.h"
#include "vexa/widgets/scaling/scaler_4k2k_widget.h"
#include "vexa/widgets/sdi/dual_link_in_widget.h"
#include "vexa/widgets/sdi/dual_link_out_widget.h"
#include "vexa/widgets/sdi/sdi_input_v2_widget.h"
#include "vexa/widgets/sdi/sdi_output_v2_widget.h"
#include "vexa/widgets/sync/sync_generator_widget.h"
#include "vexa/widgets/timecode/ltc_io_widget.h"
#include "vexa/widgets/timecode/time_code_burn_widget.h"
#include "vexa/widgets/timecode/time_code_gen_widget.h"

using namespace vexa;

namespace {

constexpr const char* kConverters[] = {"VP1", "VP2", "VP3", "VP4", "VP4"};

constexpr WidgetRow kWidgets[] = {
    {.type = VEXA_WidgetType_AudioBuffer,
     .create = Create<VexaAudioBufferWidget>,
     .feature = VEXA_Feature_AudioBufferWidget,
     .instances = Exactly(1),
     .name = "Audio Buffer",
     .description = "Widget controls audio capture/playback from frame buffer memory"},
    {.type = VEXA_WidgetType_DeBayer,
     .create = Create<VexaDeBayerWidget>,
     .feature = VEXA_Feature_DeBayerWidget,
     .instances = Exactly(4),
     .name = "DeBayer",
     .description = "Widget controls bayer to rgb conversion"},
    {.type = VEXA_WidgetType_BayerFramer,
     .create = Create<VexaBayerFramerWidget>,
     .feature = VEXA_Feature_BayerFramerWidget,
     .instances = Exactly(1),
     .name = "Bayer Framer",
     .description = "Widget frames bayer bayer data for capture"},
    {.type = VEXA_WidgetType_CSC,
     .create = Create<VexaCSCWidget>,
     .feature = VEXA_Feature_CSCWidget,
     .instances = Exactly(5),
     .name = "Color Converter",
     .description = Worded("Widget provides interface to the Color Space Converter - %s hardware block.", kConverters)},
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
     .description = Numbered("Widget provides interface to the Dual Link Input %u hardware block."),
     .buses = {"Bus_A", "Bus_A", "Bus_B", "Bus_B"}},
    {.type = VEXA_WidgetType_DualLinkOut,
     .create = Create<VexaDualLinkOutWidget>,
     .feature = VEXA_Feature_DualLinkOutWidget,
     .instances = Exactly(5),
     .name = "Dual Link Out",
     .description = Numbered("Widget provides interface to the Dual Link Output %u hardware block.")},
    {.type = VEXA_WidgetType_FrameBufferPlay,
     .create = Create<VexaFrameBufferPlayWidget>,
     .feature = VEXA_Feature_FrameBufferPlayWidget,
     .instances = Exactly(4),
     .name = "Playout Buffer",
     .description = "Playout frame buffer widget controls frame buffer <=> video formatting."},
    {.type = VEXA_WidgetType_FrameBufferCapture,
     .create = Create<VexaFrameBufferCaptureWidget>,
     .feature = VEXA_Feature_FrameBufferCaptureWidget,
     .instances = Exactly(4),
     .name = "Capture Buffer",
     .description = "Capture frame buffer widget controls frame buffer <=> video formatting."},
    {.type = VEXA_WidgetType_HDMI4kOut,
     .create = Create<VexaHDMI4kOutV2Widget>,
     .feature = VEXA_Feature_HDMI4kOutWidget,
     .instances = Exactly(1),
     .name = "HDMI 4k Out",
     .description = "Widget provides interface to the HDMI 4k Out hardware block."},
    {.type = VEXA_WidgetType_BoardControl,
     .create = Create<VexaBrackelControlWidget>,
     .feature = VEXA_Feature_BrackelControlWidget,
     .instances = Exactly(1),
     .name = "Brackel Control",
     .description = "Widget provides interface to the Brackel control hardware block."},
    {.type = VEXA_WidgetType_LUT1D,
     .create = Create<VexaLUT1DWidget>,
     .feature = VEXA_Feature_LUT1DWidget,
     .instances = Exactly(5),
     .name = "LUT 1D",
     .description = Numbered("Widget provides interface to the 1D LUT %u hardware block.", 0)},
    {.type = VEXA_WidgetType_SDIInput,
     .create = Create<VexaSDIInputV2Widget>,
     .feature = VEXA_Feature_SDIInputWidget,
     .instances = Exactly(4),
     .name = "SDI In",
     .description = Numbered("Widget provides interface to the SDI Input %u hardware block.", 0)},
    {.type = VEXA_WidgetType_SDIOutput,
     .create = Create<VexaSDIOutputV2Widget>,
     .feature = VEXA_Feature_SDIOutputWidget,
     .instances = Exactly(5),
     .name = "SDI Out",
     .description = Numbered("Widget provides interface to the SDI Output %u hardware block."),
     .buses = {"Bus_C", "Bus_C", "Bus_D", "Bus_D", "Bus_E"}},
    {.type = VEXA_WidgetType_SyncGenerator,
     .create = Create<VexaSyncGeneratorWidget>,
     .feature = VEXA_Feature_SyncGeneratorWidget,
     .instances = Exactly(1),
     .name = "Sync Generator",
     .description = "Widget provides interface to the Sync Generator hardware block."},
    {.type = VEXA_WidgetType_ProResDecoder,
     .create = Create<VexaProResDecoderWidget>,
     .feature = VEXA_Feature_ProResDecoderWidget,
     .instances = Exactly(1),
     .name = "ProRes Decoder",
     .description = "Widget provides interface to the ProRes Decoder hardware block."},
    {.type = VEXA_WidgetType_ProResEncoder,
     .create = Create<VexaProResEncoderWidget>,
     .feature = VEXA_Feature_ProResEncoderWidget,
     .instances = Exactly(1),
     .name = "ProRes Encoder",
     .description = "Widget provides interface to the ProRes Encoder hardware block."},
    {.type = VEXA_WidgetType_Scaler4k2k,
     .create = Create<VexaScaler4k2kWidget>,
     .feature = VEXA_Feature_Scaler4k2kWidget,
     .instances = Exactly(1),
     .name = "Scaler 4K to 2K",
     .description = "Widget provides interface to the 4K to 2K Scaler hardware block."},
    {.type = VEXA_WidgetType_PanelDisplay,
     .create = Create<VexaPanelDisplayWidget>,
     .feature = VEXA_Feature_PanelDisplayWidget,
     .instances = Exactly(1),
     .name = "Panel Display",
     .description = "Widget provides interface to the panel display hardware block."},
    {.type = VEXA_WidgetType_AncExtractor,
     .create = Create<VexaAncExtractorV2Widget>,
     .feature = VEXA_Feature_AncExtractorWidget,
     .instances = Exactly(1),
     .name = "Anc Extractor",
     .description = "Widget provides interface to the anc extractor hardware block.",
     .buses = {"Bus_A"}},
    {.type = VEXA_WidgetType_LTCIO,
     .create = Create<VexaLTCIOWidget>,
     .feature = VEXA_Feature_LTCIOWidget,
     .instances = Exactly(1),
     .name = "LTC IO",
     .description = "Widget provides interface to the ltc io hardware block."},
    {.type = VEXA_WidgetType_TestSignal,
     .create = Create<VexaTestSignalWidget>,
     .feature = VEXA_Feature_TestSignalWidget,
     .instances = Exactly(2),
     .name = "Test Signal Generator",
     .description = "Widget provides interface to the test signal generator hardware block.",
     .buses = {"Bus_A", "Bus_A"}},
    {.type = VEXA_WidgetType_TimeCodeBurn,
     .create = Create<VexaTimeCodeBurnWidget>,
     .feature = VEXA_Feature_TimeCodeBurnWidget,
     .instances = Exactly(1),
     .name = "Time Code Burn",
     .description = "Widget provides interface to the time code burn hardware block."},
    {.type = VEXA_WidgetType_P2PComm,
     .create = Create<VexaP2PCommWidget>,
     .feature = VEXA_Feature_P2PCommWidget,
     .instances = Exactly(1),
     .name = "Proc to Proc Comm",
     .description = "Widget provides interface to the proc-to-proc comm hardware block."},
    {.type = VEXA_WidgetType_TimeCodeGen,
     .create = Create<VexaTimeCodeGenWidget>,
     .feature = VEXA_Feature_TimeCodeGenWidget,
     .base = VEXA_Feature_VirtualRegisterBase,
     .instances = Exactly(1),
     .name = "Time Code Generator",
     .description = "Widget provides interface to the time code generator virtual hardware."},
};

constexpr WidgetRow kPCIeWidgets[] = {
    {.type = VEXA_WidgetType_NwlControl,
     .create = Create<VexaNwlControlWidget>,
     .feature = VEXA_Feature_NwlRegisterBase,
     .base = VEXA_Feature_None,
     .instances = Exactly(1),
     .name = "NWL Control",
     .description = "Widget provides interface to the NWL DMA Control hardware block."},
};

constexpr WidgetRow kPPCWidgets[] = {
    {.type = VEXA_WidgetType_BoardBoot,
     .create = Create<VexaBrackelBootWidget>,
     .feature = VEXA_Feature_BrackelBootWidget,
     .base = VEXA_Feature_CS3RegisterBase,
     .instances = Exactly(1),
     .name = "Brackel Boot FPGA",
     .description = "Widget provides interface to the Brackel boot FPGA hardware block."},
};

}  // namespace

VexaDevice* VexaBrackelDevice::Create() { return new VexaBrackelDevice; }

void VexaBrackelDevice::RegisterDevice(VexaDeviceRegistration* registration) {
  if (registration == nullptr) return;
  registration->RegisterDevice("BrackelPPC", Create);
  registration->RegisterDevice("Brackel", Create);
}

uint32_t VexaBrackelDevice::GetBoardID() { return 0x10393100; }

QazStatus VexaBrackelDevice::Initialize() {
  const _VexaDeviceType type = GetType();
  if (!IsOneOf(type, VEXA_DeviceType_BrackelPPC, VEXA_DeviceType_Brackel)) return QAZ_STATUS_FAIL;
  const bool ppc = type == VEXA_DeviceType_BrackelPPC;

  std::ignore = AddFeatures(*this, ppc ? VEXA_FeatureTable_BrackelPPC : VEXA_FeatureTable_Brackel);
  VEXA_TRY(MapNamedWidgets(*this, kWidgets));
  VEXA_TRY(MapNamedWidgets(*this, ppc ? kPPCWidgets : kPCIeWidgets));
  return CreateMemoryMapper(*this, mMemoryMapper);
}
