/*
 * Supplies fallback feature values for audio buffers and frame buffers, as two constant tables
 * separate from any board's. A row takes hold only if its feature has no row yet or one with a
 * lower minimum version, so a table loaded earlier wins over these at equal versions. Rows that
 * hold 0 are still worth having: QueryInteger answers 0 either way, but QueryExist tells a stated
 * zero from an absent feature.
 */
#include "vexa/device/features/feature_tables.h"

namespace vexa::feature_rows {
namespace {

// Feature integers are unsigned, and a negative constant inside braces would be a narrowing error,
// so the conversion is made explicit. It wraps modulo 2^64: -3 is stored as 0xFFFFFFFFFFFFFFFD. A
// reader must convert the answer back to a signed type to get -3 again.
constexpr uint64_t Signed(int64_t value) { return static_cast<uint64_t>(value); }

// For the audio and sample formats, 0 means unsupported, 1 supported and 2 the default.
constexpr FeatureRow kAudioBufferDefaults[] = {
    {VEXA_Feature_AudioBufferWidget_BurstSize, {1024}},
    {VEXA_Feature_AudioBufferWidget_NumPlayStreams, {7}},
    {VEXA_Feature_AudioBufferWidget_VEXA_AudioFormat_8Channel_48kHz, {0}},
    {VEXA_Feature_AudioBufferWidget_VEXA_AudioFormat_16Channel_48kHz, {2}},
    {VEXA_Feature_AudioBufferWidget_VEXA_AudioFormat_8Channel_96kHz, {0}},
    {VEXA_Feature_AudioBufferWidget_VEXA_AudioFormat_16Channel_96kHz, {0}},
    {VEXA_Feature_AudioBufferWidget_SampleFormat_1Sample_32Bit, {2}},
    {VEXA_Feature_AudioBufferWidget_SampleFormat_4Sample_24Bit, {0}},
};

// Line and field-identifier offsets by raster.
constexpr FeatureRow kFrameBufferDefaults[] = {
    {VEXA_Feature_FrameBufferWidget_Capture_LineOffset_486i, {Signed(-3)}},
    {VEXA_Feature_FrameBufferWidget_Capture_LineOffset_486p, {4}},
    {VEXA_Feature_FrameBufferWidget_Capture_LineOffset_576i, {0}},
    {VEXA_Feature_FrameBufferWidget_Capture_LineOffset_576p, {4}},
    {VEXA_Feature_FrameBufferWidget_Capture_LineOffset_720p, {5}},
    {VEXA_Feature_FrameBufferWidget_Capture_LineOffset_1080i, {0}},
    {VEXA_Feature_FrameBufferWidget_Capture_LineOffset_1080p, {4}},
    {VEXA_Feature_FrameBufferWidget_Capture_LineOffset_2k1080i, {0}},
    {VEXA_Feature_FrameBufferWidget_Capture_LineOffset_2k1080p, {4}},
    {VEXA_Feature_FrameBufferWidget_Capture_LineOffset_2k1556i, {0}},
    {VEXA_Feature_FrameBufferWidget_Capture_LineOffset_Cf2178p, {4}},
    {VEXA_Feature_FrameBufferWidget_Capture_LineOffset_2kCf2178p, {4}},
    {VEXA_Feature_FrameBufferWidget_Display_LineOffset_486i, {0}},
    {VEXA_Feature_FrameBufferWidget_Display_LineOffset_486p, {0}},
    {VEXA_Feature_FrameBufferWidget_Display_LineOffset_576i, {0}},
    {VEXA_Feature_FrameBufferWidget_Display_LineOffset_576p, {0}},
    {VEXA_Feature_FrameBufferWidget_Display_LineOffset_720p, {0}},
    {VEXA_Feature_FrameBufferWidget_Display_LineOffset_1080i, {0}},
    {VEXA_Feature_FrameBufferWidget_Display_LineOffset_1080p, {0}},
    {VEXA_Feature_FrameBufferWidget_Display_LineOffset_2k1080i, {0}},
    {VEXA_Feature_FrameBufferWidget_Display_LineOffset_2k1080p, {0}},
    {VEXA_Feature_FrameBufferWidget_Display_LineOffset_2k1556i, {0}},
    {VEXA_Feature_FrameBufferWidget_Display_LineOffset_Cf2178p, {0}},
    {VEXA_Feature_FrameBufferWidget_Display_LineOffset_2kCf2178p, {0}},
    {VEXA_Feature_FrameBufferWidget_Capture_FieldIDOffset_486i, {0}},
    {VEXA_Feature_FrameBufferWidget_Capture_FieldIDOffset_486p, {0}},
    {VEXA_Feature_FrameBufferWidget_Capture_FieldIDOffset_576i, {0}},
    {VEXA_Feature_FrameBufferWidget_Capture_FieldIDOffset_576p, {0}},
    {VEXA_Feature_FrameBufferWidget_Capture_FieldIDOffset_720p, {0}},
    {VEXA_Feature_FrameBufferWidget_Capture_FieldIDOffset_1080i, {0}},
    {VEXA_Feature_FrameBufferWidget_Capture_FieldIDOffset_1080p, {0}},
    {VEXA_Feature_FrameBufferWidget_Capture_FieldIDOffset_2k1080i, {0}},
    {VEXA_Feature_FrameBufferWidget_Capture_FieldIDOffset_2k1080p, {0}},
    {VEXA_Feature_FrameBufferWidget_Capture_FieldIDOffset_2k1556i, {0}},
    {VEXA_Feature_FrameBufferWidget_Capture_FieldIDOffset_Cf2178p, {4}},
    {VEXA_Feature_FrameBufferWidget_Capture_FieldIDOffset_2kCf2178p, {4}},
    {VEXA_Feature_FrameBufferWidget_Display_FieldIDOffset_486i, {Signed(-1)}},
    {VEXA_Feature_FrameBufferWidget_Display_FieldIDOffset_486p, {0}},
    {VEXA_Feature_FrameBufferWidget_Display_FieldIDOffset_576i, {Signed(-1)}},
    {VEXA_Feature_FrameBufferWidget_Display_FieldIDOffset_576p, {0}},
    {VEXA_Feature_FrameBufferWidget_Display_FieldIDOffset_720p, {0}},
    {VEXA_Feature_FrameBufferWidget_Display_FieldIDOffset_1080i, {Signed(-1)}},
    {VEXA_Feature_FrameBufferWidget_Display_FieldIDOffset_1080p, {0}},
    {VEXA_Feature_FrameBufferWidget_Display_FieldIDOffset_2k1080i, {Signed(-1)}},
    {VEXA_Feature_FrameBufferWidget_Display_FieldIDOffset_2k1080p, {0}},
    {VEXA_Feature_FrameBufferWidget_Display_FieldIDOffset_2k1556i, {Signed(-1)}},
    {VEXA_Feature_FrameBufferWidget_Display_FieldIDOffset_Cf2178p, {0}},
    {VEXA_Feature_FrameBufferWidget_Display_FieldIDOffset_2kCf2178p, {0}},
    {VEXA_Feature_FrameBufferWidget_Display_FieldIDOffset, {Signed(-1)}},
};

}  // namespace
}  // namespace vexa::feature_rows

// Only the 16-channel 48 kHz audio format and the one-sample 32-bit sample format are enabled,
// each as the default. A board that supports another needs its own row, loaded first or with a
// higher minimum version.
constexpr vexa::FeatureTable cVexaAudioBufferDefaultFeatureTable = vexa::feature_rows::kAudioBufferDefaults;
// Capture line offsets are 4 for the progressive rasters except 720p, which has 5, and 0 for the
// interlaced ones except 486i, which has -3. Display line offsets are all 0. The field-identifier
// offset is -1 when displaying interlaced rasters and 4 when capturing the two Cf2178p ones. The
// last row names no raster.
constexpr vexa::FeatureTable cVexaFrameBufferDefaultFeatureTable = vexa::feature_rows::kFrameBufferDefaults;
