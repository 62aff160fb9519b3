/*
 * Builds, at compile time, the constant table of widget rows for one board. The named rows are the
 * parts that do not vary; a Design carries the rows a board supplies itself, in two single slots,
 * two arrays and a converter. Rows() sets the shared rows and the Design's rows in one fixed
 * sequence of parts and hands them to Join(), which copies them into a single array and rejects
 * any slot left empty. Position in that array is creation order, so moving an entry in Rows()
 * changes the order for any board built from it.
 */
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

#include "vexa/boards/common_rows.h"
#include "vexa/boards/population.h"
#include "vexa/widgets/analog/analog_video_in_velm_widget.h"
#include "vexa/widgets/analog/analog_video_out_velm_widget.h"
#include "vexa/widgets/anc/anc_extractor_widget.h"
#include "vexa/widgets/audio/audio_crosspoint_velm_widget.h"
#include "vexa/widgets/audio/audio_memory_velm_widget.h"
#include "vexa/widgets/audio/audio_mix_down_velm_widget.h"
#include "vexa/widgets/audio/audio_proc_velm_widget.h"
#include "vexa/widgets/color/csc_widget.h"
#include "vexa/widgets/color/rgb_proc_amp_widget.h"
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
#include "vexa/widgets/sync/dual_sync_generator_widget.h"
#include "vexa/widgets/sync/genlock_widget.h"

// The Velm and MorvU4K boards: one list of rows in creation order, in which each board gives the rows where the two
// differ. The MorvU4K has blocks that the Velm lacks, and the two count their outputs differently.
namespace vexa::velm_family {

// The rows are designated initialisers, so their fields must stay in the order in which WidgetRow
// declares them, and a field left out takes that type's default. Being inline constexpr, a row can
// sit in this header and be included from several sources without clashing definitions.
inline constexpr WidgetRow kAnalogVideoIn = {
    .type = VEXA_WidgetType_AnalogVideoInVelm,
    .create = Create<VexaAnalogVideoInVelmWidget>,
    .feature = VEXA_Feature_AnalogVideoInVelmWidget,
    .name = "Analog Video In Velm",
    .description = "Widget provides interface to the Velm Analog Video In hardware block.",
};

inline constexpr WidgetRow kAnalogVideoOut = {
    .type = VEXA_WidgetType_AnalogVideoOutVelm,
    .create = Create<VexaAnalogVideoOutVelmWidget>,
    .feature = VEXA_Feature_AnalogVideoOutVelmWidget,
    .name = "Analog Video Out Velm",
    .description = "Widget provides interface to the Velm Analog Video Out hardware block.",
};

inline constexpr const char* kExtractors[] = {"VP1 ANC", "VP2 Anc"};
inline constexpr WidgetRow kAncExtractor = {
    .type = VEXA_WidgetType_AncExtractor,
    .create = Create<VexaAncExtractorWidget>,
    .feature = VEXA_Feature_AncExtractorWidget,
    .name = "ANC Extractor",
    .description = Worded("Widget provides interface to the %s Extractor hardware block.", kExtractors),
    .indexed = 2,
};

inline constexpr WidgetRow kAudioCrosspoint = {
    .type = VEXA_WidgetType_AudioCrosspointVelm,
    .create = Create<VexaAudioCrosspointVelmWidget>,
    .feature = VEXA_Feature_AudioCrosspointVelmWidget,
    .name = "Audio Crosspoint Velm",
    .description = "Widget provides interface to the Velm Audio Crosspoint hardware block.",
};

inline constexpr WidgetRow kAudioProc = {
    .type = VEXA_WidgetType_AudioProcVelm,
    .create = Create<VexaAudioProcVelmWidget>,
    .feature = VEXA_Feature_AudioProcVelmWidget,
    .name = "Audio Proc Velm",
    .description = "Widget provides interface to the Velm Audio Processor hardware block.",
};

inline constexpr WidgetRow kAudioMemory = {
    .type = VEXA_WidgetType_AudioMemoryVelm,
    .create = Create<VexaAudioMemoryVelmWidget>,
    .feature = VEXA_Feature_AudioMemoryVelmWidget,
    .name = "Audio Memory Velm",
    .description = "Widget provides interface to the Velm Audio Memory hardware block.",
};

inline constexpr WidgetRow kAudioMixDown = {
    .type = VEXA_WidgetType_AudioMixDownVelm,
    .create = Create<VexaAudioMixDownVelmWidget>,
    .feature = VEXA_Feature_AudioMixDownVelmWidget,
    .name = "Audio Mix Down Velm",
    .description = "Widget provides interface to the Velm Audio MixDown hardware block.",
};

inline constexpr WidgetRow kCSC = {
    .type = VEXA_WidgetType_CSC,
    .create = Create<VexaCSCWidget>,
    .feature = VEXA_Feature_CSCWidget,
    .name = "Color Converter",
    .description = "Widget provides interface to the VP1 Color Space Converter hardware block.",
};

inline constexpr WidgetRow kCTLFrameRateConverter = {
    .type = VEXA_WidgetType_CTLFrameRateConverter,
    .create = Create<VexaCTLFrameRateConverterWidget>,
    .feature = VEXA_Feature_CTLFrameRateConverterWidget,
    .name = "CTL Frame Rate Converter",
    .description = "Widget provides interface to the CTL Frame Rate Converter hardware block.",
};

inline constexpr WidgetRow kCVTDeinterlacer = {
    .type = VEXA_WidgetType_CVTDeinterlacer,
    .create = Create<VexaCVTDeinterlacerWidget>,
    .feature = VEXA_Feature_CVTDeinterlacerWidget,
    .name = "CVT Deinterlacer",
    .description = "Widget provides interface to the CVT Deinterlacer hardware block.",
};

// The two inputs differ only by a number, so the text takes a %u and needs no word list, unlike
// the extractor row.
inline constexpr WidgetRow kDualLinkIn = {
    .type = VEXA_WidgetType_DualLinkIn,
    .create = Create<VexaDualLinkInWidget>,
    .feature = VEXA_Feature_DualLinkInWidget,
    .name = "Dual Link In",
    .description = Numbered("Widget provides interface to the VP%u Dual Link Input hardware block."),
    .indexed = 2,
};

// Shared by the sync generator and genlock rows, so a change of order or wording here alters the
// descriptions of both. The input side comes first in each.
inline constexpr const char* kSides[] = {"Input", "Output"};
inline constexpr WidgetRow kDualSyncGenerator = {
    .type = VEXA_WidgetType_DualSyncGenerator,
    .create = Create<VexaDualSyncGeneratorWidget>,
    .feature = VEXA_Feature_DualSyncGeneratorWidget,
    .name = "Dual Sync Generator",
    .description = Worded("Widget provides interface to the %s Side Sync Generator hardware block.", kSides),
    .indexed = 2,
};

inline constexpr WidgetRow kGenlock = {
    .type = VEXA_WidgetType_Genlock,
    .create = Create<VexaGenlockWidget>,
    .feature = VEXA_Feature_GenlockWidget,
    .name = "Genlock",
    .description = Worded("Widget provides interface to the %s Side Genlock hardware block.", kSides),
    .indexed = 2,
};

inline constexpr WidgetRow kHDMIInAdv7619 = {
    .type = VEXA_WidgetType_HDMIInAdv7619,
    .create = Create<VexaHDMIInAdv7619Widget>,
    .feature = VEXA_Feature_HDMIInAdv7619Widget,
    .name = "HDMI In ADV7619",
    .description = "Widget provides interface to the ADV7619 HDMI In hardware block.",
};

inline constexpr WidgetRow kMixerKeyer = {
    .type = VEXA_WidgetType_MixerKeyer,
    .create = Create<VexaMixerKeyerWidget>,
    .feature = VEXA_Feature_MixerKeyerWidget,
    .name = "Mixer-Keyer",
    .description = "Widget provides interface to the VP1 Mixer/Keyer hardware block.",
};

inline constexpr WidgetRow kRGBProcAmp = {
    .type = VEXA_WidgetType_RGBProcAmp,
    .create = Create<VexaRGBProcAmpWidget>,
    .feature = VEXA_Feature_RGBProcAmpWidget,
    .name = "RGB ProcAmp",
    .description = "Widget provides interface to the VP1 RGB Proc Amp hardware block.",
};

inline constexpr WidgetRow kSi5338 = {
    .type = VEXA_WidgetType_Si5338,
    .create = Create<VexaSi5338Widget>,
    .feature = VEXA_Feature_Si5338Widget,
    .name = "Si5338",
    .description = "Widget provides interface to the Si5338 Interface hardware block.",
};

inline constexpr WidgetRow kFrameBuffer = {
    .type = VEXA_WidgetType_FrameBuffer,
    .create = Create<VexaFrameBufferWidget>,
    .feature = VEXA_Feature_FrameBufferWidget,
    .name = "Frame Buffer",
    .description = "Widget provides interface to the VP1 Frame Buffer hardware block.",
};

/// The Velm's three converters; the MorvU4K has the first two, without the down-converter.
inline constexpr const char* kConverters[] = {"VP1", "VP2", "Downconverter"};
// Rows() does not name this row: the converter slot is filled from the Design, so the row reaches
// a table only when a board puts it, or a row made from it, in Design::converter. Its .indexed = 3
// matches the three words above; a board with fewer converters must supply a row that says so.
inline constexpr WidgetRow kXCV = {
    .type = VEXA_WidgetType_XCV,
    .create = Create<VexaXCVWidget>,
    .feature = VEXA_Feature_XCVWidget,
    .name = "XCV",
    .description = Worded("Widget provides interface to the %s XCV hardware block.", kConverters),
    .indexed = 3,
};

inline constexpr WidgetRow kROICursorGen = {
    .type = VEXA_WidgetType_ROICursorGen,
    .create = Create<VexaROICursorGenWidget>,
    .feature = VEXA_Feature_ROICursorGenWidget,
    .name = "ROI Gen",
    .description = "Widget provides interface to the VP1 Region of Interest Cursor Generator hardware block.",
};

// The one row here that sets .instances: the table itself fixes the number at one, where the rows
// above leave that field at its default. Rows() puts it last, after the DMA row.
inline constexpr WidgetRow kMorv2Boot = {
    .type = VEXA_WidgetType_Morv2Boot,
    .create = Create<VexaMorv2BootWidget>,
    .feature = VEXA_Feature_Morv2BootWidget,
    .instances = Exactly(1),
    .name = "Morv2 Boot",
    .description = "Widget provides interface to program VCP",
};

/// What a board of the family has where the two differ. `afterProcAmp` and `afterFrameBuffer` are rows of its own that
/// come after those two rows.
template <size_t ProcAmpRows, size_t FrameBufferRows>
struct Design {
  // Goes between the analog video output and the ANC extractor rows. It has no default of its own,
  // but leaving it out of the initialiser still compiles as far as Join(), which then finds a row
  // without a type.
  WidgetRow ancInserter;
  // Goes straight after kDualLinkIn and before kDualSyncGenerator.
  WidgetRow dualLinkOut;
  // Goes between kRGBProcAmp and the SDI input row. A size of 0 is valid and adds nothing to the
  // table. The size must match the rows really given: with ProcAmpRows = 2 and one row listed, the
  // second stays a default row and Join() refuses the table.
  std::array<WidgetRow, ProcAmpRows> afterProcAmp = {};
  // Goes between kFrameBuffer and the converter, under the same rule about its size.
  std::array<WidgetRow, FrameBufferRows> afterFrameBuffer = {};
  // Goes just before kROICursorGen. It is a single row, whatever number of converters that row
  // stands for.
  WidgetRow converter;
};

/// The parts one after the other. Every row must be given: one that a design declares but does not give has no type
/// and no widget to create, and stops the build.
template <size_t... N>
consteval std::array<WidgetRow, (N + ...)> Join(const std::array<WidgetRow, N>&... parts) {
  // The length is the sum of the part lengths, so the copies below fill the array exactly, with no
  // gap and no overrun. At least one part is needed, because a + fold over an empty pack does not
  // compile.
  std::array<WidgetRow, (N + ...)> rows{};
  // The write position, carried from one part to the next. The comma fold runs left to right, and
  // each copy returns the place just after its last row: after a first part of 23 rows, next
  // points at rows[23]. An empty part leaves it where it was. This is what keeps the parts in
  // argument order.
  auto next = rows.begin();
  ((next = std::ranges::copy(parts, next).out), ...);
  // Checks the joined result rather than each part, so the single slots and the arrays of a Design
  // are covered by the same loop.
  for (const WidgetRow& row : rows) {
    // Nothing is thrown at run time. Join() is consteval, and reaching a throw makes the
    // expression no longer constant, so the compiler reports an error at the board's table.
    if (row.type == VEXA_WidgetType_Unknown) throw "a row of the table was not given";
  }
  return rows;
}

/// The board's table, in creation order: its counted kinds, then the DMA and boot widgets.
template <size_t P, size_t F>
consteval auto Rows(const Design<P, F>& board) {
  // P and F are deduced from the Design, so the table length follows from it: 23 rows, then P,
  // then 7, then F, then 4. A board with P = 1 and F = 2 gets 37 rows. Each array takes its length
  // from its own list, so a shared row can be added without changing a count.
  return Join(std::array{common_rows::kADAV801,
                         kAnalogVideoIn,
                         kAnalogVideoOut,
                         board.ancInserter,
                         kAncExtractor,
                         kAudioCrosspoint,
                         kAudioProc,
                         kAudioMemory,
                         kAudioMixDown,
                         kCSC,
                         kCTLFrameRateConverter,
                         kCVTDeinterlacer,
                         kDualLinkIn,
                         board.dualLinkOut,
                         kDualSyncGenerator,
                         common_rows::kEmbeddedAudioIn,
                         kGenlock,
                         common_rows::kGlobalAudio,
                         common_rows::kHardwareRegisters,
                         kHDMIInAdv7619,
                         common_rows::kHDMIOut,
                         kMixerKeyer,
                         kRGBProcAmp},
              board.afterProcAmp,
              std::array{common_rows::kSDIInput, common_rows::kSDIOutput, common_rows::kSDRAM, kSi5338,
                         common_rows::kSystemMonitor, common_rows::kVideoInterrupt, kFrameBuffer},
              board.afterFrameBuffer, std::array{board.converter, kROICursorGen, common_rows::kPCIeDma, kMorv2Boot});
}

}  // namespace vexa::velm_family
