#pragma once

#include "vexa/boards/population.h"
#include "vexa/device/dma/dma_io_widget.h"
#include "vexa/device/interrupts/video_interrupt_widget.h"
#include "vexa/sequencer/sequencer_widget.h"
#include "vexa/widgets/anc/anc_inserter_widget.h"
#include "vexa/widgets/audio/adav801_widget.h"
#include "vexa/widgets/audio/audio_buffer_widget.h"
#include "vexa/widgets/audio/embedded_audio_in_widget.h"
#include "vexa/widgets/audio/global_audio_widget.h"
#include "vexa/widgets/codec/prores_decoder_widget.h"
#include "vexa/widgets/hdmi/hdmi_in_widget.h"
#include "vexa/widgets/hdmi/hdmi_out_widget.h"
#include "vexa/widgets/management/hardware_registers_widget.h"
#include "vexa/widgets/management/panel_display_widget.h"
#include "vexa/widgets/management/sdram_widget.h"
#include "vexa/widgets/management/system_monitor_widget.h"
#include "vexa/widgets/pipeline/simple_keyer_widget.h"
#include "vexa/widgets/sdi/dual_link_out_widget.h"
#include "vexa/widgets/sdi/sdi_input_widget.h"
#include "vexa/widgets/sdi/sdi_output_widget.h"
#include "vexa/widgets/sync/sync_generator_v3_widget.h"
#include "vexa/widgets/timecode/ltc_io_widget.h"
#include "vexa/widgets/timecode/time_code_gen_widget.h"

// The rows that boards of different families have in common, word for word.
namespace vexa::common_rows {

inline constexpr WidgetRow kADAV801 = {
    .type = VEXA_WidgetType_ADAV801,
    .create = Create<VexaADAV801Widget>,
    .feature = VEXA_Feature_ADAV801Widget,
    .name = "ADAV801",
    .description = "Widget provides interface to the ADAV801 hardware block.",
};

inline constexpr const char* kInserters[] = {"1 Passthrough", "1 Link A",      "1 Link B",      "2 Passthrough",
                                             "2 Link A",      "2 Link B",      "3 Passthrough", "3 Link A",
                                             "3 Link B",      "4 Passthrough", "4 Link A",      "4 Link B"};
inline constexpr WidgetRow kAncInserter = {
    .type = VEXA_WidgetType_AncInserter,
    .create = Create<VexaAncInserterWidget>,
    .feature = VEXA_Feature_AncInserterWidget,
    .name = "ANC Inserter",
    .description = Worded("Widget provides interface to the Output %s Anc Inserter hardware block.", kInserters),
    .indexed = 12,
};

inline constexpr WidgetRow kAudioBuffer = {
    .type = VEXA_WidgetType_AudioBuffer,
    .create = Create<VexaAudioBufferWidget>,
    .feature = VEXA_Feature_AudioBufferWidget,
    .instances = Exactly(1),
    .name = "Audio Buffer",
    .description = "Widget controls audio capture/playback from frame buffer memory",
};

inline constexpr WidgetRow kDma = {
    .type = VEXA_WidgetType_DmaIO,
    .create = Create<VexaDmaIO>,
    .instances = Exactly(1),
    .name = "DMA IO",
    .description = "DMA I/O",
};

inline constexpr WidgetRow kDualLinkOut = {
    .type = VEXA_WidgetType_DualLinkOut,
    .create = Create<VexaDualLinkOutWidget>,
    .feature = VEXA_Feature_DualLinkOutWidget,
    .name = "Dual Link Out",
    .description = Numbered("Widget provides interface to the Output %u Dual Link Output hardware block."),
    .indexed = 4,
};

inline constexpr WidgetRow kEmbeddedAudioIn = {
    .type = VEXA_WidgetType_EmbeddedAudioIn,
    .create = Create<VexaEmbeddedAudioInWidget>,
    .feature = VEXA_Feature_EmbeddedAudioInWidget,
    .name = "Embedded Audio In",
    .description = "Widget provides interface to the Embedded Audio In hardware block.",
};

inline constexpr WidgetRow kGlobalAudio = {
    .type = VEXA_WidgetType_GlobalAudio,
    .create = Create<VexaGlobalAudioWidget>,
    .feature = VEXA_Feature_GlobalAudioWidget,
    .name = "Global Audio",
    .description = "Widget provides interface to the Global Audio hardware block.",
};

inline constexpr WidgetRow kHardwareRegisters = {
    .type = VEXA_WidgetType_HardwareRegisters,
    .create = Create<VexaHardwareRegistersWidget>,
    .feature = VEXA_Feature_HardwareRegistersWidget,
    .name = "Hardware Registers",
    .description = "Widget provides interface to the Hardware Registers hardware block.",
};

inline constexpr WidgetRow kHDMIIn = {
    .type = VEXA_WidgetType_HDMIIn,
    .create = Create<VexaHDMIInWidget>,
    .feature = VEXA_Feature_HDMIInWidget,
    .name = "HDMI In",
    .description = "Widget provides interface to the HDMI In hardware block.",
};

inline constexpr WidgetRow kHDMIOut = {
    .type = VEXA_WidgetType_HDMIOut,
    .create = Create<VexaHDMIOutWidget>,
    .feature = VEXA_Feature_HDMIOutWidget,
    .name = "HDMI Out",
    .description = "Widget provides interface to the HDMI Out hardware block.",
};

inline constexpr WidgetRow kLTCIO = {
    .type = VEXA_WidgetType_LTCIO,
    .create = Create<VexaLTCIOWidget>,
    .feature = VEXA_Feature_LTCIOWidget,
    .instances = Exactly(1),
    .name = "LTC IO",
    .description = "Widget provides interface to the ltc io hardware block.",
};

inline constexpr WidgetRow kPanelDisplay = {
    .type = VEXA_WidgetType_PanelDisplay,
    .create = Create<VexaPanelDisplayWidget>,
    .feature = VEXA_Feature_PanelDisplayWidget,
    .instances = Exactly(1),
    .name = "Panel Display",
    .description = "Widget provides interface to the panel display hardware block.",
};

inline constexpr WidgetRow kPCIeDma = {
    .type = VEXA_WidgetType_DmaIO,
    .create = Create<VexaDmaIO>,
    .feature = VEXA_Feature_IMMRPCIe1Widget,
    .base = VEXA_Feature_None,
    .instances = Exactly(1),
    .name = "DMA IO",
    .description = "Widget provides interface to PCIe 1 DMA.",
};

inline constexpr WidgetRow kProResDecoder = {
    .type = VEXA_WidgetType_ProResDecoder,
    .create = Create<VexaProResDecoderWidget>,
    .feature = VEXA_Feature_ProResDecoderWidget,
    .instances = Exactly(1),
    .name = "ProRes Decoder",
    .description = "Widget provides interface to the ProRes Decoder hardware block.",
};

inline constexpr const char* kSdiInputs[] = {"SDI Input 1", "SDI Input 2", "Fiber SDI Input 1", "SDI Fiber Input 2",
                                             "VCP SDI Input (VCP Out)"};
inline constexpr WidgetRow kSDIInput = {
    .type = VEXA_WidgetType_SDIInput,
    .create = Create<VexaSDIInputWidget>,
    .feature = VEXA_Feature_SDIInputWidget,
    .name = "SDI In",
    .description = Worded("Widget provides interface to the %s hardware block.", kSdiInputs),
    .indexed = 5,
};

inline constexpr const char* kSdiOutputs[] = {"SDI Output 1", "SDI Output 2", "Fiber SDI Output 1",
                                              "Fiber SDI Output 2", "VCP SDI Output (VCP In)"};
inline constexpr WidgetRow kSDIOutput = {
    .type = VEXA_WidgetType_SDIOutput,
    .create = Create<VexaSDIOutputWidget>,
    .feature = VEXA_Feature_SDIOutputWidget,
    .name = "SDI Out",
    .description = Worded("Widget provides interface to the %s hardware block.", kSdiOutputs),
    .indexed = 5,
};

inline constexpr WidgetRow kSDRAM = {
    .type = VEXA_WidgetType_SDRAM,
    .create = Create<VexaSDRAMWidget>,
    .feature = VEXA_Feature_SDRAMWidget,
    .name = "SDRAM",
    .description = "Widget provides interface to the SDRAM hardware block.",
};

inline constexpr WidgetRow kSequencer = {
    .type = VEXA_WidgetType_Sequencer,
    .create = Create<VexaSequencerWidget>,
    .feature = VEXA_Feature_SequencerWidget,
    .base = VEXA_Feature_VirtualRegisterBase,
    .name = "Sequencer",
    .description = "Widget provides interface to the sequencer virtual hardware.",
};

inline constexpr WidgetRow kSimpleKeyer = {
    .type = VEXA_WidgetType_SimpleKeyer,
    .create = Create<VexaSimpleKeyerWidget>,
    .feature = VEXA_Feature_SimpleKeyerWidget,
    .instances = Exactly(1),
    .name = "Mixer Overlay",
    .description = "Widget provides interface to the simple keyer hardware block.",
};

inline constexpr WidgetRow kSyncGenerator = {
    .type = VEXA_WidgetType_SyncGenerator,
    .create = Create<VexaSyncGeneratorV3Widget>,
    .feature = VEXA_Feature_SyncGeneratorWidget,
    .instances = Exactly(1),
    .name = "Sync Generator",
    .description = "Widget provides interface to the Sync Generator hardware block.",
};

inline constexpr WidgetRow kSystemMonitor = {
    .type = VEXA_WidgetType_SystemMonitor,
    .create = Create<VexaSystemMonitorWidget>,
    .feature = VEXA_Feature_SystemMonitorWidget,
    .name = "System Monitor",
    .description = "Widget provides interface to the System Monitor hardware block.",
};

inline constexpr WidgetRow kTimeCodeGen = {
    .type = VEXA_WidgetType_TimeCodeGen,
    .create = Create<VexaTimeCodeGenWidget>,
    .feature = VEXA_Feature_TimeCodeGenWidget,
    .base = VEXA_Feature_VirtualRegisterBase,
    .instances = Exactly(1),
    .name = "Time Code Generator",
    .description = "Widget provides interface to the time code generator virtual hardware.",
};

inline constexpr WidgetRow kVideoInterrupt = {
    .type = VEXA_WidgetType_VideoInterrupt,
    .create = Create<VexaVideoInterruptWidget>,
    .feature = VEXA_Feature_VideoInterruptWidget,
    .name = "Video Interrupt",
    .description = "Widget provides interface to the Video Interrupt hardware block.",
};

}  // namespace vexa::common_rows
