/*
 * Checks the maps that translate between a board's video, audio and stream sources and the select
 * values its registers use, and that give each source a description. Each check builds a fresh map
 * for a board name, makes one lookup, and folds status and output into a single number or text to
 * compare. Expected values that are negative are therefore failure statuses, and the others are
 * real outputs.
 */
#include <gtest/gtest.h>

#include <string>

#include "vexa/device/routing/audio_source_map.h"
#include "vexa/device/routing/audio_stream_map.h"
#include "vexa/device/routing/video_source_map.h"

namespace {

// Preloaded into every output, so a failed lookup that wrote something is noticed.
constexpr int kUntouched = 777;

// Initialization must succeed even for a board name the maps do not know, such as "Nobody"; that
// failure appears only at the lookup.
template <typename Map>
Map MapOf(const char* board) {
  Map map;
  EXPECT_EQ(map.Initialize(board, 0), QAZ_STATUS_SUCCESS);
  return map;
}

// A lookup's output, or its status if it failed, in which case the output must be as it was.
int Outcome(QazStatus status, int output) {
  if (status == QAZ_STATUS_SUCCESS) return output;
  EXPECT_EQ(output, kUntouched);
  return status;
}

// The outcome is either the translated value or a negative status. A null bus asks for the lookup
// that takes no bus.
struct Case {
  const char* board;
  int from;
  int outcome;
  const char* bus = nullptr;
};

// The member pointer passed in decides both the map and the source type. The map is a temporary,
// gone before the text is copied into the string, so descriptions must outlive the map that
// returned them.
template <typename Source, typename Map>
std::string Describe(QazStatus (Map::*describe)(Source, const char*&) const, const char* board, int source) {
  const char* text = nullptr;
  const QazStatus status = (MapOf<Map>(board).*describe)(static_cast<Source>(source), text);
  return status == QAZ_STATUS_SUCCESS ? text : std::to_string(status);
}

// Counts the sources that have a real description. A failed lookup comes back as its status, such
// as "-4", so a leading minus marks it. The range runs to 240, the last video source before
// lookups fail as out of range; the shorter audio and stream lists simply fail earlier.
template <typename Source, typename Map>
int CountSources(QazStatus (Map::*describe)(Source, const char*&) const, const char* board) {
  int count = 0;
  for (int source = 0; source <= 240; ++source) {
    const std::string text = Describe(describe, board, source);
    if (text != "Unused" && text[0] != '-') ++count;
  }
  return count;
}

constexpr auto kVideoText = &VexaVideoSourceMap::GetVideoSourceDescription;
constexpr auto kAudioText = &VexaAudioSourceMap::GetAudioSourceDescription;
constexpr auto kStreamText = &VexaAudioStreamMap::GetAudioStreamDescription;

TEST(SourceMaps, EveryBoardHasItsSources) {
  // The lowercase "tamsel" has no sources at all, which shows that board names are matched with
  // case.
  const struct {
    const char* board;
    int video, audio, streams;
  } boards[] = {
      {"Tamsel", 62, 15, 7},  {"Pelsk", 23, 0, 0},       {"Gorrin", 34, 7, 7},     {"GorrinPPC", 34, 7, 7},
      {"Brackel", 58, 13, 6}, {"BrackelPPC", 58, 13, 6}, {"Yarrel", 54, 1, 2},     {"YarrelPPC", 56, 1, 2},
      {"Velm", 23, 0, 0},     {"Sorvent", 8, 3, 5},      {"Dunmo", 100, 12, 2},    {"MorvU4K", 40, 0, 0},
      {"Femu", 85, 8, 0},     {"Glaw", 85, 8, 0},        {"Ostrander", 61, 18, 2}, {"tamsel", 0, 0, 0},
  };
  for (const auto& [board, video, audio, streams] : boards) {
    EXPECT_EQ(CountSources(kVideoText, board), video) << board;
    EXPECT_EQ(CountSources(kAudioText, board), audio) << board;
    EXPECT_EQ(CountSources(kStreamText, board), streams) << board;
  }
}

TEST(SourceMaps, DescribeASourceInTheBoardsOwnWords) {
  EXPECT_EQ(Describe(kVideoText, "Tamsel", 96), "Playout Frame Buffer 1");
  EXPECT_EQ(Describe(kVideoText, "Gorrin", 96), "Frame Buffer 1");
  EXPECT_EQ(Describe(kVideoText, "Tamsel", 1), "Unused");
  // Source 241 is out of range on a known board, giving -4, but an unknown board gives -6 for the
  // same number, so the board is checked first.
  EXPECT_EQ(Describe(kVideoText, "Tamsel", 241), "-4");
  EXPECT_EQ(Describe(kVideoText, "Nobody", 241), "-6");
  EXPECT_EQ(Describe(kAudioText, "Ostrander", 43), "Tone Generator");
  EXPECT_EQ(Describe(kAudioText, "Ostrander", -1), "-4");
  EXPECT_EQ(Describe(kStreamText, "Yarrel", 9), "SDI Out 1");
  EXPECT_EQ(Describe(kStreamText, "Dunmo", 9), "Audio Out 1");
}

TEST(VideoSourceMap, GivesTheSelectValueOfASourceOnItsBus) {
  // Source 152 of Tamsel has select 64 on Bus_A and fails with -2 on a bus it is not wired to.
  // Source 1, which is described as "Unused", gives -6, and numbers outside the list on either
  // side give -4.
  const Case cases[] = {
      {"Tamsel", 152, 64, "Bus_A"},      {"Tamsel", 152, -2, "Main_Bus"},
      {"Tamsel", 1, -6, "Bus_A"},        {"Tamsel", 241, -4, "Main_Bus"},
      {"Tamsel", -1, -4, "Main_Bus"},    {"Pelsk", 14, 0, "Main_Bus"},
      {"Sorvent", 14, 0, "Bus_A"},       {"Sorvent", 0, 0, "Bus_A"},
      {"Nobody", 0, -6, "Main_Bus"},     {"Femu", 208, 124, "Main_Bus"},
      {"Glaw", 208, -6, "Main_Bus"},     {"Glaw", 223, 127, "Main_Bus"},
      {"YarrelPPC", 73, 46, "Main_Bus"}, {"Dunmo", 125, 32, "VideoIn_Interrupt_Source"},
  };
  for (const auto& [board, source, outcome, bus] : cases) {
    uint32_t select = kUntouched;
    const QazStatus status = MapOf<VexaVideoSourceMap>(board).MapVideoSource(VexaVideoSource{source}, bus, select);
    EXPECT_EQ(Outcome(status, select), outcome) << board << " source " << source;
  }
}

TEST(VideoSourceMap, GivesTheLowestSourceOfASelectValue) {
  // Without a bus the search covers all of them: select 128 of Tamsel gives source 10, but 107
  // once it is limited to Phantom_Bus. A select that no source has gives -2.
  const Case cases[] = {
      {"Tamsel", 64, 152},
      {"Tamsel", 64, -2, "Main_Bus"},
      {"Tamsel", 128, 10},
      {"Tamsel", 128, 107, "Phantom_Bus"},
      {"Tamsel", 250, -2},
      {"Dunmo", 25, 34},
      {"Femu", 0, 0},
      {"Femu", 0, 0, "Main_Bus"},
      {"Femu", 32, 140},
      {"Femu", 33, 135},
      {"Brackel", 0, 57, "Bus_E"},
      {"Nobody", 0, -6},
      {"Nobody", 0, -6, "Main_Bus"},
  };
  for (const auto& [board, from, outcome, bus] : cases) {
    const auto map = MapOf<VexaVideoSourceMap>(board);
    const auto select = static_cast<uint32_t>(from);
    VexaVideoSource source{kUntouched};
    // The two lookups are separate overloads, so a null bus must never reach the one that takes a
    // name.
    const QazStatus status = bus ? map.MapVideoSource(select, bus, source) : map.MapVideoSource(select, source);
    EXPECT_EQ(Outcome(status, source), outcome) << board << " select " << select;
  }
}

TEST(AudioSourceMap, TranslatesBothWays) {
  // Sources 0 and 1 of Tamsel share select 0, so the reverse lookup below has two candidates and
  // gives 0, the lower. Only the first entry names Case, which fixes the element type for the bare
  // braces after it.
  for (const Case& c : {Case{"Tamsel", 1, 0},
                        {"Tamsel", 29, 20},
                        {"Tamsel", 0, 0},
                        {"Tamsel", 2, -6},
                        {"Tamsel", 49, -4},
                        {"Pelsk", 0, -6}}) {
    uint32_t select = kUntouched;
    const QazStatus status = MapOf<VexaAudioSourceMap>(c.board).MapAudioSource(VexaAudioSource{c.from}, select);
    EXPECT_EQ(Outcome(status, select), c.outcome) << c.board << " source " << c.from;
  }
  for (const Case& c : {Case{"Tamsel", 0, 0}, {"Tamsel", 16, 27}, {"Ostrander", 13, -2}, {"Pelsk", 0, -6}}) {
    VexaAudioSource source{kUntouched};
    const QazStatus status = MapOf<VexaAudioSourceMap>(c.board).MapAudioSource(c.from, source);
    EXPECT_EQ(Outcome(status, source), c.outcome) << c.board << " select " << c.from;
  }
}

TEST(AudioStreamMap, TranslatesBothWays) {
  // The same stream number can be present on one board and absent on another: stream 1 gives 4 on
  // Tamsel but -6 on Brackel. Stream 11 is past the end of the list and gives -4.
  for (const Case& c :
       {Case{"Tamsel", 1, 4}, {"Brackel", 8, 4}, {"Brackel", 1, -6}, {"Dunmo", 11, -4}, {"Femu", 4, -6}}) {
    uint32_t select = kUntouched;
    const QazStatus status = MapOf<VexaAudioStreamMap>(c.board).MapAudioStream(VexaAudioStream{c.from}, select);
    EXPECT_EQ(Outcome(status, select), c.outcome) << c.board << " stream " << c.from;
  }
  for (const Case& c : {Case{"Tamsel", 0, 0}, {"Tamsel", 6, 2}, {"Tamsel", 7, -2}}) {
    VexaAudioStream stream{kUntouched};
    const QazStatus status = MapOf<VexaAudioStreamMap>(c.board).MapAudioStream(c.from, stream);
    EXPECT_EQ(Outcome(status, stream), c.outcome) << c.board << " select " << c.from;
  }
}

}  // namespace
