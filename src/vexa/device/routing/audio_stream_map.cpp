/*
 * Translates between audio output streams and the select values of one board, using constant
 * tables built while compiling. Initialize chooses the table by board name and version, and the
 * lookups work on that choice, so it has to run before them. Several boards refer to the same
 * rows, so one edit can affect more than one board.
 */
#include "vexa/device/routing/audio_stream_map.h"

#include <array>

#include "vexa/common/table.h"

namespace {

using Row = _VexaAudioStreamElement;

struct Description {
  VexaAudioStream stream;
  const char* text;
};

// Found by stream, not by position. A stream missing here can still appear in a board table if its
// row is written out with its own text.
constexpr Description kDescriptions[] = {
    {VEXA_AudioStream_AESOut, "AES Out"},        {VEXA_AudioStream_Expansion, "Expansion"},
    {VEXA_AudioStream_HDMIOut, "HDMI Out"},      {VEXA_AudioStream_SDIOut1, "SDI Out 1"},
    {VEXA_AudioStream_SDIOut2, "SDI Out 2"},     {VEXA_AudioStream_SDIOut3, "SDI Out 3"},
    {VEXA_AudioStream_SDIOut4, "SDI Out 4"},     {VEXA_AudioStream_SDIOut5, "SDI Out 5"},
    {VEXA_AudioStream_AudioOut1, "Audio Out 1"}, {VEXA_AudioStream_AudioOut2, "Audio Out 2"},
};

// A row with the stream's usual description.
constexpr Row Route(VexaAudioStream stream, uint32_t select) {
  // Evaluated for constexpr tables, so a stream without a description breaks the build.
  return {stream, select, vexa::FindRow(kDescriptions, &Description::stream, stream)->text};
}

// clang-format off
constexpr std::array TamselAudioStreamTable_V1 = {
    Route(VEXA_AudioStream_AESOut, 4),
    Route(VEXA_AudioStream_Expansion, 6),
    Route(VEXA_AudioStream_HDMIOut, 5),
    Route(VEXA_AudioStream_SDIOut1, 0),
    Route(VEXA_AudioStream_SDIOut2, 1),
    Route(VEXA_AudioStream_SDIOut3, 2),
    Route(VEXA_AudioStream_SDIOut4, 3),
};

// The V1 in the shared table's name sets no limit for this board; the minimum version comes from
// the entry in SystemStreamTables, which is 0 for Gorrin.
constexpr auto& GorrinAudioStreamTable_V0 = TamselAudioStreamTable_V1;

constexpr auto& GorrinPPCAudioStreamTable_V0 = TamselAudioStreamTable_V1;

// Select 4 means SDIOut5 here but AESOut on Tamsel, so a select value must not be carried from one
// board to another.
constexpr std::array BrackelAudioStreamTable_V0 = {
    Route(VEXA_AudioStream_HDMIOut, 5),
    Route(VEXA_AudioStream_SDIOut1, 0),
    Route(VEXA_AudioStream_SDIOut2, 1),
    Route(VEXA_AudioStream_SDIOut3, 2),
    Route(VEXA_AudioStream_SDIOut4, 3),
    Route(VEXA_AudioStream_SDIOut5, 4),
};

constexpr auto& BrackelPPCAudioStreamTable_V0 = BrackelAudioStreamTable_V0;

// Written as plain rows because the texts differ from the usual ones: AudioOut1 reads "SDI Out 1"
// here and "Audio Out 1" on Dunmo. The key is still AudioOut1, so a lookup of SDIOut1 finds no
// row.
constexpr std::array YarrelAudioStreamTable_V0 = {
    Row{VEXA_AudioStream_AudioOut1, 0, "SDI Out 1"},
    Row{VEXA_AudioStream_AudioOut2, 1, "SDI Out 2"},
};

constexpr auto& YarrelPPCAudioStreamTable_V0 = YarrelAudioStreamTable_V0;

// Select 4 is left out, so looking it up finds no stream on this board.
constexpr std::array SorventAudioStreamTable_V0 = {
    Route(VEXA_AudioStream_HDMIOut, 5),
    Route(VEXA_AudioStream_SDIOut1, 0),
    Route(VEXA_AudioStream_SDIOut2, 1),
    Route(VEXA_AudioStream_SDIOut3, 2),
    Route(VEXA_AudioStream_SDIOut4, 3),
};

constexpr std::array DunmoAudioStreamTable_V0 = {
    Route(VEXA_AudioStream_AudioOut1, 0),
    Route(VEXA_AudioStream_AudioOut2, 1),
};

constexpr auto& OstranderAudioStreamTable_V0 = DunmoAudioStreamTable_V0;

// Femu and Glaw have audio source tables but no entry here, so Initialize succeeds for them
// without a stream table.
constexpr _VexaDeviceAudioStreamTable SystemStreamTables[] = {
    {.rows = TamselAudioStreamTable_V1, .minimumVersion = 1, .boardName = "Tamsel"},
    {.rows = GorrinAudioStreamTable_V0, .minimumVersion = 0, .boardName = "Gorrin"},
    {.rows = GorrinPPCAudioStreamTable_V0, .minimumVersion = 0, .boardName = "GorrinPPC"},
    {.rows = BrackelAudioStreamTable_V0, .minimumVersion = 0, .boardName = "Brackel"},
    {.rows = BrackelPPCAudioStreamTable_V0, .minimumVersion = 0, .boardName = "BrackelPPC"},
    {.rows = YarrelAudioStreamTable_V0, .minimumVersion = 0, .boardName = "Yarrel"},
    {.rows = YarrelPPCAudioStreamTable_V0, .minimumVersion = 0, .boardName = "YarrelPPC"},
    {.rows = SorventAudioStreamTable_V0, .minimumVersion = 0, .boardName = "Sorvent"},
    {.rows = DunmoAudioStreamTable_V0, .minimumVersion = 0, .boardName = "Dunmo"},
    {.rows = OstranderAudioStreamTable_V0, .minimumVersion = 0, .boardName = "Ostrander"},
};
// clang-format on

}  // namespace

QazStatus VexaAudioStreamMap::Initialize(std::string boardName, uint32_t version) {
  mTable.ChooseBoard(SystemStreamTables, boardName, version);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaAudioStreamMap::MapAudioStream(VexaAudioStream stream, uint32_t& select) const {
  return mTable.GetSelect(stream, select);
}

// The shared table calls its key a source; here the key is the stream. On Brackel, 5 gives
// HDMIOut.
QazStatus VexaAudioStreamMap::MapAudioStream(uint32_t select, VexaAudioStream& stream) const {
  return mTable.FindSource(select, stream);
}

// The text depends on the board chosen: on Yarrel, AudioOut2 gives "SDI Out 2".
QazStatus VexaAudioStreamMap::GetAudioStreamDescription(VexaAudioStream stream, const char*& description) const {
  return mTable.GetDescription(stream, description);
}
