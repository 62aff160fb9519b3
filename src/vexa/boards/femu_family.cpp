/*
 * Creates and names the widgets that the Femu and Glaw boards share. Populate adds the board's
 * feature table, then maps two fixed lists of rows, with the rows peculiar to one board let in
 * between them and after them. Name goes over the same rows again, but in the order of
 * kNamingOrder, which lists types and not rows. Both must be given the same OwnWidgets, and the
 * boards call Populate first. A new shared block therefore needs a row in one of the lists and its
 * type in kNamingOrder.
 */
#include "vexa/boards/femu_family.h"

#include <cstdio>

#include "vexa/boards/common_rows.h"
#include "vexa/widgets/anc/anc_extractor_widget.h"
#include "vexa/widgets/audio/audio_crosspoint_widget.h"
#include "vexa/widgets/audio/audio_memory_v2_widget.h"
#include "vexa/widgets/audio/audio_mix_down_v2_widget.h"
#include "vexa/widgets/audio/audio_proc_v2_widget.h"
#include "vexa/widgets/color/rgb_proc_amp_widget.h"
#include "vexa/widgets/framebuffer/frame_buffer_capture_widget.h"
#include "vexa/widgets/framebuffer/frame_buffer_play_widget.h"
#include "vexa/widgets/framebuffer/frame_sync_4k_widget.h"
#include "vexa/widgets/hdmi/hdmi_4k_out_v2_widget.h"
#include "vexa/widgets/management/sfp_i2c_widget.h"
#include "vexa/widgets/management/si5345_widget.h"
#include "vexa/widgets/pipeline/four_k_to_uhd_crop_fill_widget.h"
#include "vexa/widgets/pipeline/mixer_keyer_widget.h"
#include "vexa/widgets/pipeline/roi_cursor_gen_widget.h"
#include "vexa/widgets/pipeline/test_signal_widget.h"
#include "vexa/widgets/scaling/cvt_deinterlacer_widget.h"
#include "vexa/widgets/scaling/scaler_2k4k_tpi_widget.h"
#include "vexa/widgets/scaling/scaler_4k_tpi_2k_widget.h"
#include "vexa/widgets/scaling/xcv_widget.h"
#include "vexa/widgets/sdi/dual_link_in_widget.h"
#include "vexa/widgets/sdi/sdi_12g_input_widget.h"
#include "vexa/widgets/sdi/sdi_12g_output_widget.h"
#include "vexa/widgets/sync/sync_generator_multi_chan_widget.h"

namespace vexa::femu_family {
namespace {

// The position is the instance number, for capture and play alike: instance 4 is "1 Out 1", which
// gives "QRC 1 Out 1 Write Frame Buffer" for capture and the same with "Read" for play. The twelve
// words match the twelve instances that those two rows index, so the list and both counts have to
// change together.
constexpr const char* kFrameBuffers[] = {"1 In 1", "1 In 2", "1 In 3",  "1 In 4",  "1 Out 1", "1 Out 2",
                                         "2 In 1", "2 In 2", "2 Out 1", "2 Out 2", "2 Out 3", "2 Out 4"};

// The order here is that of creation; the index has its own. Rows worded from kProcessors differ
// in how far they go into it. With five indexed, the deinterlacer, mixer and cursor generator stop
// at "VP0", while the RGB proc amp has nine and goes on through the four "4K" words: its instance
// 3 is "VP4", instance 4 "VP0" and instance 8 "4K". The HDMI row pairs a V2 class with a type and
// feature that carry no version.
constexpr WidgetRow kEarlierWidgets[] = {
    common_rows::kAncInserter,
    {.type = VEXA_WidgetType_AncExtractor,
     .create = Create<VexaAncExtractorWidget>,
     .feature = VEXA_Feature_AncExtractorWidget,
     .name = "ANC Extractor",
     .description = Numbered("Widget provides interface to the ANC Extractor %u hardware block."),
     .indexed = 4},
    {.type = VEXA_WidgetType_AudioCrosspoint,
     .create = Create<VexaAudioCrosspointWidget>,
     .feature = VEXA_Feature_AudioCrosspointWidget,
     .name = "Audio Crosspoint",
     .description = "Widget provides interface to the Audio Crosspoint hardware block."},
    {.type = VEXA_WidgetType_AudioProcV2,
     .create = Create<VexaAudioProcV2Widget>,
     .feature = VEXA_Feature_AudioProcV2Widget,
     .name = "Audio Proc",
     .description = "Widget provides interface to the Audio Processor 1 hardware block."},
    {.type = VEXA_WidgetType_AudioMemoryV2,
     .create = Create<VexaAudioMemoryV2Widget>,
     .feature = VEXA_Feature_AudioMemoryV2Widget,
     .name = "Audio Memory",
     .description = "Widget provides interface to the Audio Memory hardware block."},
    {.type = VEXA_WidgetType_AudioMixDownV2,
     .create = Create<VexaAudioMixDownV2Widget>,
     .feature = VEXA_Feature_AudioMixDownV2Widget,
     .name = "Audio Mix Down",
     .description = "Widget provides interface to the Audio MixDown 1 hardware block."},
    {.type = VEXA_WidgetType_CVTDeinterlacer,
     .create = Create<VexaCVTDeinterlacerWidget>,
     .feature = VEXA_Feature_CVTDeinterlacerWidget,
     .name = "CVT Deinterlacer",
     .description = Worded("Widget provides interface to the %s CVT Deinterlacer hardware block.", kProcessors),
     .indexed = 5},
    {.type = VEXA_WidgetType_DualLinkIn,
     .create = Create<VexaDualLinkInWidget>,
     .feature = VEXA_Feature_DualLinkInWidget,
     .name = "Dual Link In",
     .description = Numbered("Widget provides interface to the Dual Link Input %u hardware block."),
     .indexed = 4},
    common_rows::kDualLinkOut,
    common_rows::kEmbeddedAudioIn,
    {.type = VEXA_WidgetType_FourKtoUHDCropFill,
     .create = Create<VexaFourKtoUHDCropFillWidget>,
     .feature = VEXA_Feature_FourKtoUHDCropFillWidget,
     .name = "FourKtoUHDCropFill",
     .description = "Widget crops or fills as needed to translate between 4K and UHD."},
    {.type = VEXA_WidgetType_FrameBufferCapture,
     .create = Create<VexaFrameBufferCaptureWidget>,
     .feature = VEXA_Feature_FrameBufferCaptureWidget,
     .name = "Frame Buffer - Capture",
     .description = Worded("Widget provides interface to the QRC %s Write Frame Buffer.", kFrameBuffers),
     .indexed = 12},
    {.type = VEXA_WidgetType_FrameBufferPlay,
     .create = Create<VexaFrameBufferPlayWidget>,
     .feature = VEXA_Feature_FrameBufferPlayWidget,
     .name = "Frame Buffer - Play",
     .description = Worded("Widget provides interface to the QRC %s Read Frame Buffer.", kFrameBuffers),
     .indexed = 12},
    {.type = VEXA_WidgetType_FrameSync4K,
     .create = Create<VexaFrameSync4KWidget>,
     .feature = VEXA_Feature_FrameSync4KWidget,
     .name = "FrameSync4K",
     .description = "Provides frame sync functionality to Vexa Frame Buffers."},
    common_rows::kGlobalAudio,
    common_rows::kHardwareRegisters,
    {.type = VEXA_WidgetType_HDMI4kOut,
     .create = Create<VexaHDMI4kOutV2Widget>,
     .feature = VEXA_Feature_HDMI4kOutWidget,
     .name = "HDMI Out",
     .description = "Widget provides interface to the HDMI Out hardware block."},
    {.type = VEXA_WidgetType_MixerKeyer,
     .create = Create<VexaMixerKeyerWidget>,
     .feature = VEXA_Feature_MixerKeyerWidget,
     .name = "Mixer-Keyer",
     .description = Worded("Widget provides interface to the %s Mixer/Keyer hardware block.", kProcessors),
     .indexed = 5},
    {.type = VEXA_WidgetType_RGBProcAmp,
     .create = Create<VexaRGBProcAmpWidget>,
     .feature = VEXA_Feature_RGBProcAmpWidget,
     .name = "RGB ProcAmp",
     .description = Worded("Widget provides interface to the %s RGB Proc Amp hardware block.", kProcessors),
     .indexed = 9},
    {.type = VEXA_WidgetType_ROICursorGen,
     .create = Create<VexaROICursorGenWidget>,
     .feature = VEXA_Feature_ROICursorGenWidget,
     .name = "ROI Gen",
     .description =
         Worded("Widget provides interface to the %s Region of Interest Cursor Generator hardware block.", kProcessors),
     .indexed = 5},
};

// A board's own blocks in the video processors come between these two lists.
constexpr WidgetRow kLaterWidgets[] = {
    {.type = VEXA_WidgetType_Scaler4kTPI2k,
     .create = Create<VexaScaler4kTPI2kWidget>,
     .feature = VEXA_Feature_Scaler4kTPI2kWidget,
     .name = "Scaler4kTPI2k",
     .description = "Widget downscales UHD/4K video to its 1/4 2K equivalent.",
     .indexed = 2},
    {.type = VEXA_WidgetType_Scaler2k4kTPI,
     .create = Create<VexaScaler2k4kTPIWidget>,
     .feature = VEXA_Feature_Scaler2k4kTPIWidget,
     .name = "Scaler2k4kTPI",
     .description = "Widget upscales 2K video to its 4x UHD/4K equivalent."},
    {.type = VEXA_WidgetType_SDI12gInput,
     .create = Create<VexaSDI12gInputWidget>,
     .feature = VEXA_Feature_SDI12gInputWidget,
     .name = "SDI In",
     .description = Numbered("Widget provides interface to the SDI Input %u hardware block."),
     .indexed = 8},
    {.type = VEXA_WidgetType_SDI12gOutput,
     .create = Create<VexaSDI12gOutputWidget>,
     .feature = VEXA_Feature_SDI12gOutputWidget,
     .instances = Counted(0, 8),
     .name = "SDI Out",
     .description = Numbered("Widget provides interface to the SDI Output %u hardware block."),
     .indexed = 8},
    {.type = VEXA_WidgetType_SDI12gOutput,
     .create = Create<VexaSDI12gOutputWidget>,
     .feature = VEXA_Feature_SDI12gOutputWidget,
     .instances = Counted(8),
     .name = "SDI Out",
     .description = "Widget provides interface to the SDI Output 9 (Monitor) hardware block."},
    {.type = VEXA_WidgetType_SfpI2c,
     .create = Create<VexaSfpI2cWidget>,
     .feature = VEXA_Feature_SfpI2cWidget,
     .name = "SFP I2C",
     .description = "Widget provides I2C interface to the SFP Cages",
     .indexed = 4},
    {.type = VEXA_WidgetType_Si5345,
     .create = Create<VexaSi5345Widget>,
     .feature = VEXA_Feature_Si5345Widget,
     .name = "Si5345",
     .description = "Widget provides interface to the Si5345 Genlock chip."},
    {.type = VEXA_WidgetType_SyncGeneratorMultiChan,
     .create = Create<VexaSyncGeneratorMultiChanWidget>,
     .feature = VEXA_Feature_SyncGeneratorMultiChanWidget,
     .name = "Sync Generator",
     .description = "Widget provides interface to the Sync Generator hardware block."},
    common_rows::kSystemMonitor,
    {.type = VEXA_WidgetType_TestSignal,
     .create = Create<VexaTestSignalWidget>,
     .feature = VEXA_Feature_TestSignalWidget,
     .instances = Counted(0, 5),
     .name = "Test Signal",
     .description = Worded("Widget provides interface to the %s Test Signal Generator hardware block.", kProcessors),
     .indexed = 5},
    {.type = VEXA_WidgetType_TestSignal,
     .create = Create<VexaTestSignalWidget>,
     .feature = VEXA_Feature_TestSignalWidget,
     .instances = Counted(5),
     .name = "Test Signal",
     .description = Numbered("Widget provides interface to the 4K Test Signal Generator %u hardware block."),
     .indexed = 4},
    {.type = VEXA_WidgetType_XCV,
     .create = Create<VexaXCVWidget>,
     .feature = VEXA_Feature_XCVWidget,
     .name = "XCV",
     .description = Worded("Widget provides interface to the %s XCV hardware block.", kProcessors),
     .indexed = 5},
    common_rows::kVideoInterrupt,
    common_rows::kPCIeDma,
};

// The index names the system blocks first, then audio, then the video path from input to output.
constexpr VexaWidgetType kNamingOrder[] = {
    VEXA_WidgetType_VideoInterrupt,
    VEXA_WidgetType_HardwareRegisters,
    VEXA_WidgetType_SystemMonitor,
    VEXA_WidgetType_SyncGeneratorMultiChan,
    VEXA_WidgetType_Si5345,
    VEXA_WidgetType_SDI12gInput,
    VEXA_WidgetType_SfpI2c,
    VEXA_WidgetType_GlobalAudio,
    VEXA_WidgetType_AudioProcV2,
    VEXA_WidgetType_AudioCrosspoint,
    VEXA_WidgetType_AudioMemoryV2,
    VEXA_WidgetType_AudioMixDownV2,
    VEXA_WidgetType_EmbeddedAudioIn,
    VEXA_WidgetType_DualLinkIn,
    VEXA_WidgetType_AncExtractor,
    VEXA_WidgetType_CVTDeinterlacer,
    VEXA_WidgetType_XCV,
    VEXA_WidgetType_RGBProcAmp,
    VEXA_WidgetType_ROICursorGen,
    VEXA_WidgetType_TestSignal,
    VEXA_WidgetType_MixerKeyer,
    VEXA_WidgetType_DualLinkOut,
    VEXA_WidgetType_AncInserter,
    VEXA_WidgetType_Scaler4kTPI2k,
    VEXA_WidgetType_Scaler2k4kTPI,
    VEXA_WidgetType_FourKtoUHDCropFill,
    VEXA_WidgetType_FrameSync4K,
    VEXA_WidgetType_FrameBufferCapture,
    VEXA_WidgetType_FrameBufferPlay,
    VEXA_WidgetType_SDI12gOutput,
    VEXA_WidgetType_HDMI4kOut,
    VEXA_WidgetType_DmaIO,
};

}  // namespace

// Shared body of both boards' Initialize, which builds the index afterwards. For the Glaw the
// order puts the LUTs between the cursor generators and the 4K downscaler. For the Femu the
// processors list is empty, and the boot widget follows the PCIe DMA row.
QazStatus Populate(VexaDevice& device, _VexaFeatureTable table, const OwnWidgets& own) {
  std::fprintf(stderr, "%s: **** \n", "Initialize");
  // Only the exact success status lets the setup go on. Any other is returned before a widget is
  // mapped, so the caller sees what AddFeatures reported and not a general failure.
  if (const QazStatus status = AddFeatures(device, table); !IsExactSuccess(status)) {
    std::fprintf(stderr, "%s: AddTable failed\n", "Initialize");
    return status;
  }
  VEXA_TRY(MapWidgets(device, kEarlierWidgets));
  VEXA_TRY(MapWidgets(device, own.processors));
  // The SDI outputs take two rows in this list: eight numbered instances, then instance 8, whose
  // fixed text calls it Output 9. The test signal splits at instance 5, where kProcessors turns
  // from the video processors to "4K"; the second row numbers its four instances, which would
  // otherwise share one text.
  VEXA_TRY(MapWidgets(device, kLaterWidgets));
  // Returned as it is, so the VEXA_TRY_EXACT in the boards' Initialize judges the status of this
  // last mapping itself.
  return MapWidgets(device, own.last);
}

// Takes the types in naming order and looks through both lists for each, so a block's place in the
// index does not depend on which list holds it. A row whose type is missing from kNamingOrder is
// created but never named here, and a type without a row is passed over in silence.
void Name(VexaDevice& device, const OwnWidgets& own) {
  for (const VexaWidgetType type : kNamingOrder) {
    // The board's own types are not in kNamingOrder, so they need this slot. It comes before the
    // proc amp rows are looked up, and the Glaw's index thus runs XCV, LUT 3D, RGB ProcAmp. The
    // proc amp type must stand in kNamingOrder exactly once: twice would index these rows twice,
    // and without it they would be left out.
    if (type == VEXA_WidgetType_RGBProcAmp) IndexWidgets(device, own.processors);
    // The two arrays differ in length and so in type; as spans they fit in one initialiser list.
    // Rows of one type keep their order of creation.
    for (const auto rows : {std::span<const WidgetRow>(kEarlierWidgets), std::span<const WidgetRow>(kLaterWidgets)}) {
      for (const WidgetRow& row : rows) {
        // There is no break after a match, because the SDI output and test signal types have two
        // rows each. Stopping at the first would leave the monitor output and the 4K generators
        // unnamed. The braces make a span of one over the row in its array, without a copy.
        if (row.type == type) IndexWidgets(device, {&row, 1});
      }
    }
  }
  IndexWidgets(device, own.last);
}

}  // namespace vexa::femu_family
