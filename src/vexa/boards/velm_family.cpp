/*
 * Holds the widget table shared by a family of boards, and the two steps that apply it to a
 * device. Populate adds the board's feature table and maps the shared rows. Name is a separate
 * call that takes names and descriptions from the shared rows and then from rows the board passes
 * in. Two output rows in the table carry no text of their own, so a board that wants those widgets
 * described has to pass rows for them.
 */
#include "vexa/boards/velm_family.h"

#include "vexa/boards/common_rows.h"
#include "vexa/widgets/analog/analog_video_in_velm_widget.h"
#include "vexa/widgets/analog/analog_video_out_velm_widget.h"
#include "vexa/widgets/anc/anc_extractor_widget.h"
#include "vexa/widgets/anc/anc_inserter_widget.h"
#include "vexa/widgets/audio/audio_crosspoint_velm_widget.h"
#include "vexa/widgets/audio/audio_memory_velm_widget.h"
#include "vexa/widgets/audio/audio_mix_down_velm_widget.h"
#include "vexa/widgets/audio/audio_proc_velm_widget.h"
#include "vexa/widgets/color/csc_widget.h"
#include "vexa/widgets/color/rgb_legalizer_widget.h"
#include "vexa/widgets/color/rgb_proc_amp_widget.h"
#include "vexa/widgets/framebuffer/frame_buffer_capture_widget.h"
#include "vexa/widgets/framebuffer/frame_buffer_play_widget.h"
#include "vexa/widgets/framebuffer/frame_buffer_widget.h"
#include "vexa/widgets/hdmi/hdmi_in_adv7619_widget.h"
#include "vexa/widgets/management/morv2_boot_widget.h"
#include "vexa/widgets/management/si5338_widget.h"
#include "vexa/widgets/pipeline/mixer_keyer_widget.h"
#include "vexa/widgets/pipeline/roi_cursor_gen_widget.h"
#include "vexa/widgets/scaling/ctl_frame_rate_converter_widget.h"
#include "vexa/widgets/scaling/cvt_deinterlacer_widget.h"
#include "vexa/widgets/scaling/xcv_widget.h"
#include "vexa/widgets/sdi/dual_link_in_widget.h"
#include "vexa/widgets/sdi/dual_link_out_widget.h"
#include "vexa/widgets/sync/dual_sync_generator_widget.h"
#include "vexa/widgets/sync/genlock_widget.h"

namespace vexa::velm_family {
namespace {

// Fills the %s in the ANC Extractor row; the first entry gives "the VP1 ANC Extractor hardware
// block". The spelling of the entries goes into the descriptions as it stands.
constexpr const char* kExtractors[] = {"VP1 ANC", "VP2 Anc"};
// Used by two rows, the Dual Sync Generator and the Genlock, so a change here alters the
// descriptions of both. The row supplies the word "Side" itself: "Input" becomes "the Input Side
// Genlock hardware block".
constexpr const char* kSides[] = {"Input", "Output"};
// Fills the %s in the XCV row. The entries are whole words and not numbers because the third block
// has no VP number: it reads "the Downconverter XCV hardware block".
constexpr const char* kConverters[] = {"VP1", "VP2", "Downconverter"};

// One row for each kind of widget, tying its type to the function that creates it and the feature
// that stands for it. The AncInserter and DualLinkOut rows have no name or description; those come
// through the outputs argument of Name. Morv2Boot is the one row written out here that sets
// instances, to exactly 1. Designated initializers must keep the order in which the members are
// declared, so instances goes between feature and name. The table is constexpr, so Worded and
// Numbered must be usable in constant expressions, and the arrays they are given must be static.
constexpr WidgetRow kWidgets[] = {
    common_rows::kADAV801,
    {.type = VEXA_WidgetType_AnalogVideoInVelm,
     .create = Create<VexaAnalogVideoInVelmWidget>,
     .feature = VEXA_Feature_AnalogVideoInVelmWidget,
     .name = "Analog Video In Velm",
     .description = "Widget provides interface to the Velm Analog Video In hardware block."},
    {.type = VEXA_WidgetType_AnalogVideoOutVelm,
     .create = Create<VexaAnalogVideoOutVelmWidget>,
     .feature = VEXA_Feature_AnalogVideoOutVelmWidget,
     .name = "Analog Video Out Velm",
     .description = "Widget provides interface to the Velm Analog Video Out hardware block."},
    {.type = VEXA_WidgetType_AncInserter,
     .create = Create<VexaAncInserterWidget>,
     .feature = VEXA_Feature_AncInserterWidget},
    {.type = VEXA_WidgetType_AncExtractor,
     .create = Create<VexaAncExtractorWidget>,
     .feature = VEXA_Feature_AncExtractorWidget,
     .name = "ANC Extractor",
     .description = Worded("Widget provides interface to the %s Extractor hardware block.", kExtractors)},
    {.type = VEXA_WidgetType_AudioCrosspointVelm,
     .create = Create<VexaAudioCrosspointVelmWidget>,
     .feature = VEXA_Feature_AudioCrosspointVelmWidget,
     .name = "Audio Crosspoint Velm",
     .description = "Widget provides interface to the Velm Audio Crosspoint hardware block."},
    {.type = VEXA_WidgetType_AudioProcVelm,
     .create = Create<VexaAudioProcVelmWidget>,
     .feature = VEXA_Feature_AudioProcVelmWidget,
     .name = "Audio Proc Velm",
     .description = "Widget provides interface to the Velm Audio Processor hardware block."},
    {.type = VEXA_WidgetType_AudioMemoryVelm,
     .create = Create<VexaAudioMemoryVelmWidget>,
     .feature = VEXA_Feature_AudioMemoryVelmWidget,
     .name = "Audio Memory Velm",
     .description = "Widget provides interface to the Velm Audio Memory hardware block."},
    {.type = VEXA_WidgetType_AudioMixDownVelm,
     .create = Create<VexaAudioMixDownVelmWidget>,
     .feature = VEXA_Feature_AudioMixDownVelmWidget,
     .name = "Audio Mix Down Velm",
     .description = "Widget provides interface to the Velm Audio MixDown hardware block."},
    {.type = VEXA_WidgetType_CSC,
     .create = Create<VexaCSCWidget>,
     .feature = VEXA_Feature_CSCWidget,
     .name = "Color Converter",
     .description = "Widget provides interface to the VP1 Color Space Converter hardware block."},
    {.type = VEXA_WidgetType_CTLFrameRateConverter,
     .create = Create<VexaCTLFrameRateConverterWidget>,
     .feature = VEXA_Feature_CTLFrameRateConverterWidget,
     .name = "CTL Frame Rate Converter",
     .description = "Widget provides interface to the CTL Frame Rate Converter hardware block."},
    {.type = VEXA_WidgetType_CVTDeinterlacer,
     .create = Create<VexaCVTDeinterlacerWidget>,
     .feature = VEXA_Feature_CVTDeinterlacerWidget,
     .name = "CVT Deinterlacer",
     .description = "Widget provides interface to the CVT Deinterlacer hardware block."},
    {.type = VEXA_WidgetType_DualLinkIn,
     .create = Create<VexaDualLinkInWidget>,
     .feature = VEXA_Feature_DualLinkInWidget,
     .name = "Dual Link In",
     .description = Numbered("Widget provides interface to the VP%u Dual Link Input hardware block.")},
    {.type = VEXA_WidgetType_DualLinkOut,
     .create = Create<VexaDualLinkOutWidget>,
     .feature = VEXA_Feature_DualLinkOutWidget},
    {.type = VEXA_WidgetType_DualSyncGenerator,
     .create = Create<VexaDualSyncGeneratorWidget>,
     .feature = VEXA_Feature_DualSyncGeneratorWidget,
     .name = "Dual Sync Generator",
     .description = Worded("Widget provides interface to the %s Side Sync Generator hardware block.", kSides)},
    common_rows::kEmbeddedAudioIn,
    {.type = VEXA_WidgetType_Genlock,
     .create = Create<VexaGenlockWidget>,
     .feature = VEXA_Feature_GenlockWidget,
     .name = "Genlock",
     .description = Worded("Widget provides interface to the %s Side Genlock hardware block.", kSides)},
    common_rows::kGlobalAudio,
    common_rows::kHardwareRegisters,
    {.type = VEXA_WidgetType_HDMIInAdv7619,
     .create = Create<VexaHDMIInAdv7619Widget>,
     .feature = VEXA_Feature_HDMIInAdv7619Widget,
     .name = "HDMI In ADV7619",
     .description = "Widget provides interface to the ADV7619 HDMI In hardware block."},
    common_rows::kHDMIOut,
    {.type = VEXA_WidgetType_MixerKeyer,
     .create = Create<VexaMixerKeyerWidget>,
     .feature = VEXA_Feature_MixerKeyerWidget,
     .name = "Mixer-Keyer",
     .description = "Widget provides interface to the VP1 Mixer/Keyer hardware block."},
    {.type = VEXA_WidgetType_RGBProcAmp,
     .create = Create<VexaRGBProcAmpWidget>,
     .feature = VEXA_Feature_RGBProcAmpWidget,
     .name = "RGB ProcAmp",
     .description = "Widget provides interface to the VP1 RGB Proc Amp hardware block."},
    {.type = VEXA_WidgetType_RGBLegalizer,
     .create = Create<VexaRGBLegalizerWidget>,
     .feature = VEXA_Feature_RGBLegalizerWidget,
     .name = "RGB Legalizer",
     .description = "Widget provides interface to the 4K RGB Legalizer hardware block."},
    common_rows::kSDIInput,
    common_rows::kSDIOutput,
    common_rows::kSDRAM,
    {.type = VEXA_WidgetType_Si5338,
     .create = Create<VexaSi5338Widget>,
     .feature = VEXA_Feature_Si5338Widget,
     .name = "Si5338",
     .description = "Widget provides interface to the Si5338 Interface hardware block."},
    common_rows::kSystemMonitor,
    common_rows::kVideoInterrupt,
    {.type = VEXA_WidgetType_FrameBuffer,
     .create = Create<VexaFrameBufferWidget>,
     .feature = VEXA_Feature_FrameBufferWidget,
     .name = "Frame Buffer",
     .description = "Widget provides interface to the VP1 Frame Buffer hardware block."},
    {.type = VEXA_WidgetType_FrameBufferCapture,
     .create = Create<VexaFrameBufferCaptureWidget>,
     .feature = VEXA_Feature_FrameBufferCaptureWidget,
     .name = "Frame Buffer - Capture",
     .description = Numbered("Widget provides interface to the VRQ Write %u Frame Buffer.")},
    {.type = VEXA_WidgetType_FrameBufferPlay,
     .create = Create<VexaFrameBufferPlayWidget>,
     .feature = VEXA_Feature_FrameBufferPlayWidget,
     .name = "Frame Buffer - Play",
     .description = Numbered("Widget provides interface to the VRQ Read %u Frame Buffer.")},
    {.type = VEXA_WidgetType_XCV,
     .create = Create<VexaXCVWidget>,
     .feature = VEXA_Feature_XCVWidget,
     .name = "XCV",
     .description = Worded("Widget provides interface to the %s XCV hardware block.", kConverters)},
    {.type = VEXA_WidgetType_ROICursorGen,
     .create = Create<VexaROICursorGenWidget>,
     .feature = VEXA_Feature_ROICursorGenWidget,
     .name = "ROI Gen",
     .description = "Widget provides interface to the VP1 Region of Interest Cursor Generator hardware block."},
    common_rows::kPCIeDma,
    {.type = VEXA_WidgetType_Morv2Boot,
     .create = Create<VexaMorv2BootWidget>,
     .feature = VEXA_Feature_Morv2BootWidget,
     .instances = Exactly(1),
     .name = "Morv2 Boot",
     .description = "Widget provides interface to program VCP"},
};

}  // namespace

// Gives a device its features and then the shared widgets. The caller chooses the feature table,
// so boards with different features can use the same rows. No names are set here, and the result
// of the mapping is returned as it is.
QazStatus Populate(VexaDevice& device, _VexaFeatureTable table) {
  // Has to come before the mapping, because the rows refer to their widgets by feature.
  VEXA_TRY_EXACT(AddFeatures(device, table));
  return MapWidgets(device, kWidgets);
}

// Sets the texts in two passes, first from the shared table and then from the board's own rows. It
// returns no status. A board without rows of its own can pass an empty span, and its inserter and
// dual link output then get no text from here.
void Name(VexaDevice& device, std::span<const WidgetRow> outputs) {
  NameWidgets(device, kWidgets);
  // Meant for the types whose shared rows are blank, which is why it follows the shared pass. For
  // the inserter such a row would hold a name like "ANC Inserter" and a description worded for the
  // board's own connections.
  NameWidgets(device, outputs);
}

}  // namespace vexa::velm_family
