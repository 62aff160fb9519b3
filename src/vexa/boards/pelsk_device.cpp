#include "vexa/boards/pelsk_device.h"

#include "vexa/boards/common_rows.h"
#include "vexa/boards/device_registration.h"
#include "vexa/widgets/analog/analog_component_in_widget.h"
#include "vexa/widgets/analog/analog_component_out_widget.h"
#include "vexa/widgets/analog/analog_composite_in_widget.h"
#include "vexa/widgets/analog/analog_composite_out_widget.h"
#include "vexa/widgets/anc/anc_extractor_widget.h"
#include "vexa/widgets/anc/anc_inserter_widget.h"
#include "vexa/widgets/audio/audio_in_expansion_widget.h"
#include "vexa/widgets/audio/audio_in_main_widget.h"
#include "vexa/widgets/audio/audio_in_widget.h"
#include "vexa/widgets/audio/audio_memory_widget.h"
#include "vexa/widgets/audio/audio_out_expansion_widget.h"
#include "vexa/widgets/audio/audio_out_main_widget.h"
#include "vexa/widgets/audio/audio_out_widget.h"
#include "vexa/widgets/audio/audio_proc_widget.h"
#include "vexa/widgets/audio/dolby_widget.h"
#include "vexa/widgets/audio/embedded_audio_in_widget.h"
#include "vexa/widgets/color/csc_widget.h"
#include "vexa/widgets/color/rgb_proc_amp_widget.h"
#include "vexa/widgets/framebuffer/frame_buffer_widget.h"
#include "vexa/widgets/management/hardware_registers_widget.h"
#include "vexa/widgets/pipeline/mixer_keyer_widget.h"
#include "vexa/widgets/pipeline/roi_cursor_gen_widget.h"
#include "vexa/widgets/scaling/c763_if_widget.h"
#include "vexa/widgets/scaling/c763_widget.h"
#include "vexa/widgets/scaling/xcv_widget.h"
#include "vexa/widgets/sdi/dual_link_in_widget.h"
#include "vexa/widgets/sdi/dual_link_out_widget.h"
#include "vexa/widgets/sync/dual_sync_generator_widget.h"
#include "vexa/widgets/sync/genlock_widget.h"

using namespace vexa;

namespace {

// Hands a block of one of the two FPGAs to the facade of its instance, which is mapped before it.
template <typename Facade, VexaWidgetType kFacade, typename Block, QazStatus (Facade::*kTake)(Block*)>
void HandTo(VexaDevice& device, VexaWidget* block, uint32_t instance) {
  if (auto* facade = static_cast<Facade*>(device.GetWidget(kFacade, instance))) {
    std::ignore = (facade->*kTake)(static_cast<Block*>(block));
  }
}

constexpr auto HandInExpansion = HandTo<VexaAudioInWidget, VEXA_WidgetType_AudioIn, VexaAudioInExpansionWidget,
                                        &VexaAudioInWidget::SetExpansionWidget>;
constexpr auto HandInMain =
    HandTo<VexaAudioInWidget, VEXA_WidgetType_AudioIn, VexaAudioInMainWidget, &VexaAudioInWidget::SetMainWidget>;
constexpr auto HandOutExpansion = HandTo<VexaAudioOutWidget, VEXA_WidgetType_AudioOut, VexaAudioOutExpansionWidget,
                                         &VexaAudioOutWidget::SetExpansionWidget>;
constexpr auto HandOutMain =
    HandTo<VexaAudioOutWidget, VEXA_WidgetType_AudioOut, VexaAudioOutMainWidget, &VexaAudioOutWidget::SetMainWidget>;

constexpr const char* kInserters[] = {"VP1 pass through", "VP1 Link A", "VP1 Link B",
                                      "VP2 Pass Through", "VP2 Link A", "VP2 Link B"};
constexpr const char* kExtractors[] = {"ANC Extractor - VP1", "Anc Extractor - VP2"};
constexpr const char* kLinkPairs[] = {"1+2", "3+4"};
constexpr const char* kConverters[] = {"VP1", "VP2", "Downconvert"};

constexpr WidgetRow kWidgets[] = {
    common_rows::kADAV801,
    {.type = VEXA_WidgetType_AnalogComponentIn,
     .create = Create<VexaAnalogComponentInWidget>,
     .feature = VEXA_Feature_AnalogComponentInWidget,
     .name = "Component In",
     .description = "Widget provides interface to the Analog Video In 2 hardware block."},
    {.type = VEXA_WidgetType_AnalogComponentOut,
     .create = Create<VexaAnalogComponentOutWidget>,
     .feature = VEXA_Feature_AnalogComponentOutWidget,
     .name = "Component Out",
     .description = "Widget provides interface to the Analog Video Out 2 hardware block."},
    {.type = VEXA_WidgetType_AnalogCompositeIn,
     .create = Create<VexaAnalogCompositeInWidget>,
     .feature = VEXA_Feature_AnalogCompositeInWidget,
     .name = "Composite In",
     .description = "Widget provides interface to the Analog Video In 1 hardware block."},
    {.type = VEXA_WidgetType_AnalogCompositeOut,
     .create = Create<VexaAnalogCompositeOutWidget>,
     .feature = VEXA_Feature_AnalogCompositeOutWidget,
     .name = "Composite Out",
     .description = "Widget provides interface to the Analog Video Out 1 hardware block."},
    {.type = VEXA_WidgetType_AncInserter,
     .create = Create<VexaAncInserterWidget>,
     .feature = VEXA_Feature_AncInserterWidget,
     .name = "ANC Inserter",
     .description = Worded("Widget provides interface to the Anc Inserter - %s hardware block.", kInserters),
     .indexed = 6},
    {.type = VEXA_WidgetType_AncExtractor,
     .create = Create<VexaAncExtractorWidget>,
     .feature = VEXA_Feature_AncExtractorWidget,
     .name = "ANC Extractor",
     .description = Worded("Widget provides interface to the %s hardware block.", kExtractors),
     .indexed = 2},
    {.type = VEXA_WidgetType_AudioIn,
     .create = Create<VexaAudioInWidget>,
     .instances = AsManyAs(VEXA_Feature_AudioInExpansionWidget),
     .name = "Audio In",
     .description = "Widget provides interface to both the Audio In Expansion and Main hardware blocks."},
    {.type = VEXA_WidgetType_AudioInExpansion,
     .create = Create<VexaAudioInExpansionWidget>,
     .feature = VEXA_Feature_AudioInExpansionWidget,
     .name = "Audio In Expansion",
     .description = "Widget provides interface to the Audio In Expansion hardware block.",
     .handOver = HandInExpansion,
     .inPassesOfPrevious = true},
    {.type = VEXA_WidgetType_AudioInMain,
     .create = Create<VexaAudioInMainWidget>,
     .feature = VEXA_Feature_AudioInMainWidget,
     .instances = AsManyAs(VEXA_Feature_AudioInExpansionWidget),
     .name = "Audio In Main",
     .description = "Widget provides interface to the Audio In Main hardware block.",
     .handOver = HandInMain,
     .inPassesOfPrevious = true},
    {.type = VEXA_WidgetType_AudioOut,
     .create = Create<VexaAudioOutWidget>,
     .instances = AsManyAs(VEXA_Feature_AudioOutExpansionWidget),
     .name = "Audio Out",
     .description = "Widget provides interface to the Audio Out hardware block."},
    {.type = VEXA_WidgetType_AudioOutExpansion,
     .create = Create<VexaAudioOutExpansionWidget>,
     .feature = VEXA_Feature_AudioOutExpansionWidget,
     .name = "Audio Out Expansion",
     .description = "Widget provides interface to the Audio Out Expansion hardware block.",
     .handOver = HandOutExpansion,
     .inPassesOfPrevious = true},
    {.type = VEXA_WidgetType_AudioOutMain,
     .create = Create<VexaAudioOutMainWidget>,
     .feature = VEXA_Feature_AudioOutMainWidget,
     .instances = AsManyAs(VEXA_Feature_AudioOutExpansionWidget),
     .name = "Audio Out Main",
     .description = "Widget provides interface to the Audio Out Main hardware block.",
     .handOver = HandOutMain,
     .inPassesOfPrevious = true},
    {.type = VEXA_WidgetType_AudioProc,
     .create = Create<VexaAudioProcWidget>,
     .feature = VEXA_Feature_AudioProcWidget,
     .name = "Audio Proc",
     .description = Numbered("Widget provides interface to the Audio Proc %u hardware block."),
     .indexed = 2},
    {.type = VEXA_WidgetType_AudioMemory,
     .create = Create<VexaAudioMemoryWidget>,
     .feature = VEXA_Feature_AudioMemoryWidget,
     .name = "Audio Memory",
     .description = "Widget provides interface to the Audio Memory for Audio Procs 1 and 2."},
    {.type = VEXA_WidgetType_C763If,
     .create = Create<VexaC763IfWidget>,
     .feature = VEXA_Feature_C763IfWidget,
     .name = "C763 Interface",
     .description = Numbered("Widget provides interface to the C763 Interface - VP%u hardware block."),
     .indexed = 2},
    {.type = VEXA_WidgetType_C763,
     .create = Create<VexaC763Widget>,
     .feature = VEXA_Feature_C763Widget,
     .name = "C763",
     .description = Numbered("Widget provides interface to the C763 Deinterlacer - VP%u hardware block."),
     .indexed = 2},
    {.type = VEXA_WidgetType_CSC,
     .create = Create<VexaCSCWidget>,
     .feature = VEXA_Feature_CSCWidget,
     .name = "Color Converter",
     .description = Numbered("Widget provides interface to the Color Space Converter - VP%u hardware block."),
     .indexed = 2},
    {.type = VEXA_WidgetType_DualLinkIn,
     .create = Create<VexaDualLinkInWidget>,
     .feature = VEXA_Feature_DualLinkInWidget,
     .name = "Dual Link In",
     .description = Worded("Widget provides interface to the Dual Link Input %s hardware block.", kLinkPairs),
     .indexed = 2},
    {.type = VEXA_WidgetType_DualLinkOut,
     .create = Create<VexaDualLinkOutWidget>,
     .feature = VEXA_Feature_DualLinkOutWidget,
     .name = "Dual Link Out",
     .description = Worded("Widget provides interface to the Dual Link Output %s hardware block.", kLinkPairs),
     .indexed = 2},
    {.type = VEXA_WidgetType_DualSyncGenerator,
     .create = Create<VexaDualSyncGeneratorWidget>,
     .feature = VEXA_Feature_DualSyncGeneratorWidget,
     .name = "Dual Sync Generator",
     .description = "Widget provides interface to the Sync Generator hardware block."},
    {.type = VEXA_WidgetType_EmbeddedAudioIn,
     .create = Create<VexaEmbeddedAudioInWidget>,
     .feature = VEXA_Feature_EmbeddedAudioInWidget,
     .name = "Embedded Audio In",
     .description = "Widget provides interface to the Audio In hardware block."},
    {.type = VEXA_WidgetType_Genlock,
     .create = Create<VexaGenlockWidget>,
     .feature = VEXA_Feature_GenlockWidget,
     .name = "Genlock",
     .description = "Widget provides interface to the Genlock hardware block."},
    common_rows::kGlobalAudio,
    {.type = VEXA_WidgetType_HardwareRegisters,
     .create = Create<VexaHardwareRegistersWidget>,
     .feature = VEXA_Feature_HardwareRegistersWidget,
     .name = "Hardware Registers",
     .description = "Widget provides interface to the 'Hardware Registers' hardware block."},
    common_rows::kHDMIIn,
    common_rows::kHDMIOut,
    {.type = VEXA_WidgetType_MixerKeyer,
     .create = Create<VexaMixerKeyerWidget>,
     .feature = VEXA_Feature_MixerKeyerWidget,
     .name = "Mixer-Keyer",
     .description = Numbered("Widget provides interface to the mixer/keyer - VP%u hardware block."),
     .indexed = 2},
    {.type = VEXA_WidgetType_Dolby,
     .create = Create<VexaDolbyWidget>,
     .feature = VEXA_Feature_DolbyWidget,
     .base = VEXA_Feature_BootFPGAWidget,
     .name = "Dolby",
     .description = "Widget provides interface to the dolby module spi bus."},
    {.type = VEXA_WidgetType_RGBProcAmp,
     .create = Create<VexaRGBProcAmpWidget>,
     .feature = VEXA_Feature_RGBProcAmpWidget,
     .name = "RGB ProcAmp",
     .description = Numbered("Widget provides interface to the RGB Proc Amp - VP%u hardware block."),
     .indexed = 2},
    common_rows::kSDIInput.Indexing(4),
    common_rows::kSDIOutput.Indexing(4),
    common_rows::kSDRAM,
    common_rows::kSystemMonitor,
    common_rows::kVideoInterrupt,
    {.type = VEXA_WidgetType_FrameBuffer,
     .create = Create<VexaFrameBufferWidget>,
     .feature = VEXA_Feature_FrameBufferWidget,
     .name = "Frame Buffer",
     .description = "Widget provides interface to the Frame Buffer hardware block.",
     .indexed = 2},
    {.type = VEXA_WidgetType_XCV,
     .create = Create<VexaXCVWidget>,
     .feature = VEXA_Feature_XCVWidget,
     .name = "XCV",
     .description = Worded("Widget provides interface to the XCV - %s hardware block.", kConverters),
     .indexed = 3},
    {.type = VEXA_WidgetType_ROICursorGen,
     .create = Create<VexaROICursorGenWidget>,
     .feature = VEXA_Feature_ROICursorGenWidget,
     .name = "ROI Gen",
     .description = Numbered("Widget provides interface to the Region of Interest Cursor Generator %u hardware block."),
     .indexed = 2},
    common_rows::kPCIeDma,
};

}  // namespace

VexaDevice* VexaPelskDevice::Create() { return new VexaPelskDevice; }

void VexaPelskDevice::RegisterDevice(VexaDeviceRegistration* registration) {
  if (registration != nullptr) registration->RegisterDevice("Pelsk", Create);
}

uint32_t VexaPelskDevice::GetBoardID() { return 0x10301200; }

QazStatus VexaPelskDevice::Initialize() {
  VEXA_TRY_EXACT(AddFeatures(*this, VEXA_FeatureTable_Pelsk));
  VEXA_TRY(MapWidgets(*this, kWidgets));
  return BuildWidgetIndex();
}

QazStatus VexaPelskDevice::BuildWidgetIndex() {
  IndexWidgets(*this, kWidgets);
  return QAZ_STATUS_SUCCESS;
}
