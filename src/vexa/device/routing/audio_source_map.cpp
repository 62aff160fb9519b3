/*
 * Holds the audio input routing of each supported board as constant tables and translates between
 * sources and select values with the one that fits. Route joins a board's select values with
 * display texts from a shared list while compiling, and SystemAudioTables ties the finished rows
 * to board names. Initialize picks the table, and the lookups then only read it, so it has to come
 * first. Select values have a meaning only within one board's table.
 */
#include "vexa/device/routing/audio_source_map.h"

#include <array>

#include "vexa/common/table.h"

namespace {

using Row = _VexaAudioSourceElement;

// Pairs a source with its display text, kept apart from the boards so that the same source reads
// the same on each of them.
struct Description {
  VexaAudioSource source;
  const char* text;
};

// Searched by source, so the order of rows does not matter. A source needs a row here before a
// board table can use it through Route.
constexpr Description kDescriptions[] = {
    {VEXA_AudioSource_AESIn, "AES In"},
    {VEXA_AudioSource_AESIn1_2, "AES In-1_2"},
    {VEXA_AudioSource_AESIn3_4, "AES In-3_4"},
    {VEXA_AudioSource_AESIn5_6, "AES In-5_6"},
    {VEXA_AudioSource_AESIn7_8, "AES In-7_8"},
    {VEXA_AudioSource_AnalogAudio, "Analog Audio"},
    {VEXA_AudioSource_Expansion1, "Expansion 1"},
    {VEXA_AudioSource_Expansion2, "Expansion 2"},
    {VEXA_AudioSource_HDMIIn, "HDMI In"},
    {VEXA_AudioSource_HDMI1Audio, "HDMI1 Audio"},
    {VEXA_AudioSource_HDMI2Audio, "HDMI2 Audio"},
    {VEXA_AudioSource_HDMI3Audio, "HDMI3 Audio"},
    {VEXA_AudioSource_HDMI4Audio, "HDMI4 Audio"},
    {VEXA_AudioSource_SDI1Audio, "SDI1 Audio"},
    {VEXA_AudioSource_SDI2Audio, "SDI2 Audio"},
    {VEXA_AudioSource_SDI3Audio, "SDI3 Audio"},
    {VEXA_AudioSource_SDI4Audio, "SDI4 Audio"},
    {VEXA_AudioSource_SDIChannel11_12, "SDI Channel 11/12"},
    {VEXA_AudioSource_SDIChannel13_14, "SDI Channel 13/14"},
    {VEXA_AudioSource_SDIChannel15_16, "SDI Channel 15/16"},
    {VEXA_AudioSource_SDIChannel1_2, "SDI Channel 1/2"},
    {VEXA_AudioSource_SDIChannel3_4, "SDI Channel 3/4"},
    {VEXA_AudioSource_SDIChannel5_6, "SDI Channel 5/6"},
    {VEXA_AudioSource_SDIChannel7_8, "SDI Channel 7/8"},
    {VEXA_AudioSource_SDIChannel9_10, "SDI Channel 9/10"},
    {VEXA_AudioSource_SDIIn, "SDI In"},
    {VEXA_AudioSource_SDIIn1, "SDI In 1"},
    {VEXA_AudioSource_SDIIn1A, "SDI In 1A"},
    {VEXA_AudioSource_SDIIn1B, "SDI In 1B"},
    {VEXA_AudioSource_SDIIn2, "SDI In 2"},
    {VEXA_AudioSource_SDIIn2A, "SDI In 2A"},
    {VEXA_AudioSource_SDIIn2B, "SDI In 2B"},
    {VEXA_AudioSource_SDIIn3, "SDI In 3"},
    {VEXA_AudioSource_SDIIn3A, "SDI In 3A"},
    {VEXA_AudioSource_SDIIn3B, "SDI In 3B"},
    {VEXA_AudioSource_SDIIn4, "SDI In 4"},
    {VEXA_AudioSource_SDIIn4A, "SDI In 4A"},
    {VEXA_AudioSource_SDIIn4B, "SDI In 4B"},
    {VEXA_AudioSource_SDIIn5, "SDI In 5"},
    {VEXA_AudioSource_SDIIn6, "SDI In 6"},
    {VEXA_AudioSource_SDIIn7, "SDI In 7"},
    {VEXA_AudioSource_SDIIn8, "SDI In 8"},
    {VEXA_AudioSource_ToneGenerator, "Tone Generator"},
    {VEXA_AudioSource_XLRIn, "XLR In"},
    {VEXA_AudioSource_XLRIn1_2, "XLR In-1_2"},
    {VEXA_AudioSource_XLRIn3_4, "XLR In-3_4"},
    {VEXA_AudioSource_XLRIn5_6, "XLR In-5_6"},
    {VEXA_AudioSource_XLRIn7_8, "XLR In-7_8"},
};

// A row with the source's usual description.
constexpr Row Route(VexaAudioSource source, uint32_t select) {
  // The result of FindRow is used without a check. The board tables are constexpr, so a source
  // with no description stops the build instead of failing at run time.
  return {source, select, vexa::FindRow(kDescriptions, &Description::source, source)->text};
}

// clang-format off
constexpr std::array TamselAudioSourceTable_V1 = {
    Route(VEXA_AudioSource_AESIn, 0),
    Route(VEXA_AudioSource_Expansion1, 32),
    Route(VEXA_AudioSource_Expansion2, 48),
    Route(VEXA_AudioSource_SDIIn1, 16),
    Route(VEXA_AudioSource_SDIIn1A, 16),
    Route(VEXA_AudioSource_SDIIn1B, 20),
    Route(VEXA_AudioSource_SDIIn2, 17),
    Route(VEXA_AudioSource_SDIIn2A, 17),
    Route(VEXA_AudioSource_SDIIn2B, 21),
    Route(VEXA_AudioSource_SDIIn3, 18),
    Route(VEXA_AudioSource_SDIIn3A, 18),
    Route(VEXA_AudioSource_SDIIn3B, 22),
    Route(VEXA_AudioSource_SDIIn4, 19),
    Route(VEXA_AudioSource_SDIIn4A, 19),
    Route(VEXA_AudioSource_SDIIn4B, 23),
};

// Plain and A inputs share a select value, and the B input lies four higher: SDIIn1 and SDIIn1A
// are 16, SDIIn1B is 20. Looking up 16 therefore gives the source with the lower enumerator,
// whichever row comes first. The array's length is deduced, so rows can be added without adjusting
// a count.
constexpr std::array GorrinAudioSourceTable_V0 = {
    Route(VEXA_AudioSource_AESIn, 0),
    Route(VEXA_AudioSource_SDIIn1, 16),
    Route(VEXA_AudioSource_SDIIn1A, 16),
    Route(VEXA_AudioSource_SDIIn1B, 20),
    Route(VEXA_AudioSource_SDIIn2, 17),
    Route(VEXA_AudioSource_SDIIn2A, 17),
    Route(VEXA_AudioSource_SDIIn2B, 21),
};

// A reference to the same rows, not a copy: an edit to the Gorrin table changes both boards. Give
// this one its own array if they have to differ.
constexpr auto& GorrinPPCAudioSourceTable_V0 = GorrinAudioSourceTable_V0;

// Matches the Tamsel rows without the two expansion sources.
constexpr std::array BrackelAudioSourceTable_V0 = {
    Route(VEXA_AudioSource_AESIn, 0),
    Route(VEXA_AudioSource_SDIIn1, 16),
    Route(VEXA_AudioSource_SDIIn1A, 16),
    Route(VEXA_AudioSource_SDIIn1B, 20),
    Route(VEXA_AudioSource_SDIIn2, 17),
    Route(VEXA_AudioSource_SDIIn2A, 17),
    Route(VEXA_AudioSource_SDIIn2B, 21),
    Route(VEXA_AudioSource_SDIIn3, 18),
    Route(VEXA_AudioSource_SDIIn3A, 18),
    Route(VEXA_AudioSource_SDIIn3B, 22),
    Route(VEXA_AudioSource_SDIIn4, 19),
    Route(VEXA_AudioSource_SDIIn4A, 19),
    Route(VEXA_AudioSource_SDIIn4B, 23),
};

constexpr auto& BrackelPPCAudioSourceTable_V0 = BrackelAudioSourceTable_V0;

// With AES as its one source, any other source has no select value on this board. Its select value
// is 0, which the reverse lookup takes as no source, so AESIn cannot be found back from it.
constexpr std::array YarrelAudioSourceTable_V0 = {
    Route(VEXA_AudioSource_AESIn, 0),
};

constexpr auto& YarrelPPCAudioSourceTable_V0 = YarrelAudioSourceTable_V0;

// There are no A or B rows, so SDIIn1A finds nothing here although SDIIn1 maps to 16.
constexpr std::array SorventAudioSourceTable_V0 = {
    Route(VEXA_AudioSource_AESIn, 0),
    Route(VEXA_AudioSource_SDIIn1, 16),
    Route(VEXA_AudioSource_SDIIn2, 17),
};

// The channel pairs share the select value of their whole connector: all five AES sources give 0
// and all five XLR sources give 32. The value does not say which pair was asked for, and looking
// up 32 returns just one of the five.
constexpr std::array DunmoAudioSourceTable_V0 = {
    Route(VEXA_AudioSource_AESIn, 0),
    Route(VEXA_AudioSource_AESIn1_2, 0),
    Route(VEXA_AudioSource_AESIn3_4, 0),
    Route(VEXA_AudioSource_AESIn5_6, 0),
    Route(VEXA_AudioSource_AESIn7_8, 0),
    Route(VEXA_AudioSource_HDMIIn, 64),
    Route(VEXA_AudioSource_SDIIn, 16),
    Route(VEXA_AudioSource_XLRIn, 32),
    Route(VEXA_AudioSource_XLRIn1_2, 32),
    Route(VEXA_AudioSource_XLRIn3_4, 32),
    Route(VEXA_AudioSource_XLRIn5_6, 32),
    Route(VEXA_AudioSource_XLRIn7_8, 32),
};

// The select value is the input number minus one, so SDIIn4 gives 3. SDIIn1 gets 0, which the
// reverse lookup treats as no source, while 1 leads back to SDIIn2.
constexpr std::array FemuAudioSourceTable_V0 = {
    Route(VEXA_AudioSource_SDIIn1, 0),
    Route(VEXA_AudioSource_SDIIn2, 1),
    Route(VEXA_AudioSource_SDIIn3, 2),
    Route(VEXA_AudioSource_SDIIn4, 3),
    Route(VEXA_AudioSource_SDIIn5, 4),
    Route(VEXA_AudioSource_SDIIn6, 5),
    Route(VEXA_AudioSource_SDIIn7, 6),
    Route(VEXA_AudioSource_SDIIn8, 7),
};

constexpr auto& GlawAudioSourceTable_V0 = FemuAudioSourceTable_V0;

// A channel pair's select value is its first channel minus one, halved: 9/10 gives (9 - 1) / 2 =
// 4. Values 0 to 4 each belong to two sources, for example 4 to AnalogAudio and SDIChannel9_10, so
// they do not identify a source by themselves.
constexpr std::array OstranderAudioSourceTable_V0 = {
    Route(VEXA_AudioSource_AnalogAudio, 4),
    Route(VEXA_AudioSource_HDMI1Audio, 0),
    Route(VEXA_AudioSource_HDMI2Audio, 1),
    Route(VEXA_AudioSource_HDMI3Audio, 2),
    Route(VEXA_AudioSource_HDMI4Audio, 3),
    Route(VEXA_AudioSource_SDI1Audio, 8),
    Route(VEXA_AudioSource_SDI2Audio, 9),
    Route(VEXA_AudioSource_SDI3Audio, 10),
    Route(VEXA_AudioSource_SDI4Audio, 11),
    Route(VEXA_AudioSource_SDIChannel11_12, 5),
    Route(VEXA_AudioSource_SDIChannel13_14, 6),
    Route(VEXA_AudioSource_SDIChannel15_16, 7),
    Route(VEXA_AudioSource_SDIChannel1_2, 0),
    Route(VEXA_AudioSource_SDIChannel3_4, 1),
    Route(VEXA_AudioSource_SDIChannel5_6, 2),
    Route(VEXA_AudioSource_SDIChannel7_8, 3),
    Route(VEXA_AudioSource_SDIChannel9_10, 4),
    Route(VEXA_AudioSource_ToneGenerator, 12),
};

// A new board needs an entry here, even if it shares its rows with another, as the PPC boards do.
// Versions are unsigned, so a minimum of 0 rules none out; Tamsel alone asks for at least 1.
constexpr _VexaDeviceAudioSourceTable SystemAudioTables[] = {
    {.rows = TamselAudioSourceTable_V1, .minimumVersion = 1, .boardName = "Tamsel"},
    {.rows = GorrinAudioSourceTable_V0, .minimumVersion = 0, .boardName = "Gorrin"},
    {.rows = GorrinPPCAudioSourceTable_V0, .minimumVersion = 0, .boardName = "GorrinPPC"},
    {.rows = BrackelAudioSourceTable_V0, .minimumVersion = 0, .boardName = "Brackel"},
    {.rows = BrackelPPCAudioSourceTable_V0, .minimumVersion = 0, .boardName = "BrackelPPC"},
    {.rows = YarrelAudioSourceTable_V0, .minimumVersion = 0, .boardName = "Yarrel"},
    {.rows = YarrelPPCAudioSourceTable_V0, .minimumVersion = 0, .boardName = "YarrelPPC"},
    {.rows = SorventAudioSourceTable_V0, .minimumVersion = 0, .boardName = "Sorvent"},
    {.rows = DunmoAudioSourceTable_V0, .minimumVersion = 0, .boardName = "Dunmo"},
    {.rows = FemuAudioSourceTable_V0, .minimumVersion = 0, .boardName = "Femu"},
    {.rows = GlawAudioSourceTable_V0, .minimumVersion = 0, .boardName = "Glaw"},
    {.rows = OstranderAudioSourceTable_V0, .minimumVersion = 0, .boardName = "Ostrander"},
};
// clang-format on

}  // namespace

// The result does not show whether a table was found; a board without one shows up later, when
// lookups return QAZ_STATUS_NULL. Nothing here locks against lookups on other threads, so call it
// before they begin.
QazStatus VexaAudioSourceMap::Initialize(std::string boardName, uint32_t version) {
  mTable.ChooseBoard(SystemAudioTables, boardName, version);
  return QAZ_STATUS_SUCCESS;
}

// The type of the output variable selects the direction: a uint32_t receives a select value, a
// VexaAudioSource receives a source.
QazStatus VexaAudioSourceMap::MapAudioSource(VexaAudioSource source, uint32_t& select) const {
  return mTable.GetSelect(source, select);
}

// Not a full inverse of the other overload, as sources may share a select value. On Dunmo, 64
// belongs to HDMIIn alone, but on Tamsel 17 stands for both SDIIn2 and SDIIn2A.
QazStatus VexaAudioSourceMap::MapAudioSource(uint32_t select, VexaAudioSource& source) const {
  return mTable.FindSource(select, source);
}

// For a source in the table the text is a string literal, so it outlives the map and the caller
// must not free it.
QazStatus VexaAudioSourceMap::GetAudioSourceDescription(VexaAudioSource source, const char*& description) const {
  return mTable.GetDescription(source, description);
}
