/*
 * Drives an EDID reader with made-up 256-byte EDIDs and checks the video and audio records it
 * condenses from them. Plug writes one extension block, Read serves it byte by byte as the
 * register callback, and UpdateStatus fills the held records, which GetVideoStatus, GetAudioStatus
 * and SaveState hand out. Several queries take a block number, where 0 asks them to find the
 * extension themselves. A data block or descriptor that is not there can still mean success, with
 * index or format 0. The structs near the end override single lookups to show which result their
 * callers act on.
 */
#include "vexa/common/display/display_id.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

namespace {

using testing::Each;
using testing::ElementsAre;
using testing::FieldsAre;
using Bytes = std::vector<uint8_t>;
using VideoStatus = VexaDisplayIDSinkVideoStatus;
using AudioStatus = VexaDisplayIDSinkAudioStatus;

// The first byte of a data block has its tag in the upper three bits and its length in the lower
// five: 0x6D is tag 3 with 13 bytes, so the block at 14 ends just before 28. Header byte 2, 0x27 =
// 39, marks the end of the data blocks and must change with their total size.
const Bytes kTelevision = {
    0x02, 0x03, 0x27, 0xF1,                                                              // Header
    0x26, 0x09, 0x07, 0x07, 0x0F, 0x7F, 0x07,                                            // 4: L-PCM, 2 and 8 channels
    0x42, 0x10, 0x04,                                                                    // 11: video
    0x6D, 0x03, 0x0C, 0x00, 0x10, 0x00, 0x78, 0x3C, 0xA0, 0x15, 0x0B, 0x00, 0x20, 0x01,  // 14: HDMI
    0x67, 0xD8, 0x5D, 0xC4, 0x01, 0x78, 0x80, 0x01,                                      // 28: HDMI Forum
    0xE2, 0x0E, 0x60,                                                                    // 36: YCbCr 4:2:0
};

class DisplayID : public testing::Test {
 protected:
  DisplayID() { id.SetRegisterCallback(Read, this); }

  void Plug(const Bytes& extension) {
    edid = {};
    // Byte 126 of the base block counts the extensions; at 0 the reader would not look at block 1.
    edid[126] = 1;
    std::ranges::copy(extension, edid.begin() + 128);
  }

  // A sink with basic audio and these data blocks.
  void PlugDataBlocks(Bytes blocks) {
    // The size is taken before the insertion, so byte 2 becomes the 4 header bytes plus the
    // blocks, the offset just past the last one. Bit 0x40 of byte 3 announces basic audio.
    blocks.insert(blocks.begin(), {0x02, 0x03, static_cast<uint8_t>(4 + blocks.size()), 0x40});
    Plug(blocks);
  }

  VideoStatus Video() const {
    VideoStatus status;
    id.GetVideoStatus(status);
    return status;
  }

  AudioStatus Audio() const {
    AudioStatus status;
    id.GetAudioStatus(status);
    return status;
  }

  std::vector<uint32_t> State() const {
    std::vector<uint32_t> words;
    for (uint32_t i = 0; i < id.GetStateSize(); ++i) words.push_back(id.SaveState(i));
    return words;
  }

  static QazStatus Read(void* context, uint8_t block, uint8_t reg, uint8_t& value) {
    auto& self = *static_cast<DisplayID*>(context);
    const int address = block * 128 + reg;
    // Logged before the check below, so failed reads show up in the list too.
    self.reads.push_back(address);
    if (self.unreadable.contains(address)) return QAZ_STATUS_IO;
    value = self.edid.at(address);
    return QAZ_STATUS_SUCCESS;
  }

  VexaDisplayID id;
  std::array<uint8_t, 256> edid{};
  std::set<int> unreadable;
  std::vector<int> reads;
};

TEST_F(DisplayID, CondensesATelevision) {
  Plug(kTelevision);
  ASSERT_EQ(id.UpdateStatus(), QAZ_STATUS_SUCCESS);
  // Words 4 to 7 are latencies: byte 0x15 is 21, and (21 - 1) * 2 = 40, while 0x0B gives 20. No
  // interlaced pair is listed, so the second pair repeats the first. Clocks count in steps of 5:
  // 0x3C gives 300 and 0x78 gives 600.
  EXPECT_THAT(State(), ElementsAre(3, 255, 300, 0, 40, 20, 40, 20, 1, 3, 1, 8, 600, 96, 0, 0));

  VexaDisplayID restored;
  for (uint32_t i = 0; i < 17; ++i) restored.RestoreState(i, id.SaveState(i));
  const auto before = std::pair{Video(), Audio()};
  // This also replaces the callback with the unset one of the other object, which makes the next
  // update fail and clear the records.
  id = restored;
  EXPECT_EQ(std::pair(Video(), Audio()), before);

  EXPECT_EQ(id.UpdateStatus(), QAZ_STATUS_FAIL);  // The callback is no part of the state.
  EXPECT_THAT(State(), Each(0));
}

TEST_F(DisplayID, EachFlagHasItsOwnBitInTheEdidAndInTheState) {
  const struct {
    int index;
    uint8_t byte;
    bool VideoStatus::*flag;
    uint32_t word, bits;
  } cases[] = {
      {3, 0x80, &VideoStatus::underscan, 1, 0x01},
      {3, 0x20, &VideoStatus::yCbCr444, 1, 0x02},
      {3, 0x10, &VideoStatus::yCbCr422, 1, 0x04},
      {25, 14, &VideoStatus::yCbCr420, 1, 0x08},
      {10, 0x40, &VideoStatus::deepColor48, 1, 0x10},
      {10, 0x20, &VideoStatus::deepColor36, 1, 0x20},
      {10, 0x10, &VideoStatus::deepColor30, 1, 0x40},
      {10, 0x08, &VideoStatus::deepColorY444, 1, 0x80},
      {12, 0x01, &VideoStatus::contentGraphics, 3, 0x01},
      {12, 0x02, &VideoStatus::contentPhoto, 3, 0x02},
      {12, 0x04, &VideoStatus::contentCinema, 3, 0x04},
      {12, 0x08, &VideoStatus::contentGame, 3, 0x08},
      {15, 1, &VideoStatus::quad30, 8, 0x01},
      {15, 2, &VideoStatus::quad25, 8, 0x02},
      {15, 3, &VideoStatus::quad24, 8, 0x04},
      {15, 4, &VideoStatus::smpte4k24, 8, 0x08},
      {22, 0x01, &VideoStatus::osdDisparity3D, 13, 0x01},
      {22, 0x02, &VideoStatus::dualView, 13, 0x02},
      {22, 0x04, &VideoStatus::independentView, 13, 0x04},
      {22, 0x08, &VideoStatus::lte340Scramble, 13, 0x08},
      {22, 0x40, &VideoStatus::readRequest, 13, 0x10},
      {22, 0x80, &VideoStatus::scdc, 13, 0x20},
      {23, 0x01, &VideoStatus::deepColor420_30, 13, 0x40},
      {23, 0x02, &VideoStatus::deepColor420_36, 13, 0x80},
      {23, 0x04, &VideoStatus::deepColor420_48, 13, 0x100},
  };
  for (const auto& [index, byte, flag, word, bits] : cases) {
    // These blocks raise no flag yet but leave a place for each one. The HDMI block at byte 4 has
    // its video part switched on by 0x20 at byte 12 and one format code at 15. The HDMI Forum
    // block starts at 16, and byte 25 is the type of an extended block, which 14 turns into the
    // 4:2:0 one.
    PlugDataBlocks({0x6B, 0x03, 0x0C, 0, 0, 0, 0, 0, 0x20, 0, 0x20, 0, 0x67, 0xD8, 0x5D, 0xC4, 1, 0, 0, 0, 0xE1, 0});
    edid[128 + index] |= byte;
    VideoStatus expected{.protocol = VEXA_DisplayIDProtocol_HDMI};
    expected.*flag = true;
    ASSERT_EQ(id.UpdateStatus(), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(Video(), expected) << word << ' ' << bits;
    EXPECT_EQ(id.SaveState(word), bits);
  }
}

TEST_F(DisplayID, OnlyASecondRevisionExtensionMeansHdmi) {
  for (const auto& [tag, revision, protocol] : {std::tuple{0xF0, 3, VEXA_DisplayIDProtocol_DVI},
                                                {2, 0, VEXA_DisplayIDProtocol_DVI},
                                                {2, 1, VEXA_DisplayIDProtocol_CEA861Rev1}}) {
    Plug(kTelevision);
    edid[128] = tag;
    edid[129] = revision;
    EXPECT_EQ(id.UpdateStatus(), QAZ_STATUS_SUCCESS);
    // The television's data blocks are still in place, so the otherwise empty record shows that
    // nothing was taken from them.
    EXPECT_EQ(Video(), VideoStatus{.protocol = protocol});
    EXPECT_EQ(Audio(), AudioStatus{.protocol = protocol});
  }
}

TEST_F(DisplayID, AnUnreadableExtensionCountMeansDvi) {
  Plug(kTelevision);
  unreadable = {126};
  EXPECT_EQ(id.UpdateStatus(), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(Video(), VideoStatus{.protocol = VEXA_DisplayIDProtocol_DVI});
  // The video and the audio query each look for the extension themselves, hence two reads.
  EXPECT_THAT(reads, ElementsAre(126, 126));
}

TEST_F(DisplayID, GoesOnOnlyAfterTheLossOfAnOptionalByte) {
  // Needed are the header, the audio descriptors, the block headers, the vendor identifiers and
  // bytes that steer further reading, such as 22, whose flags tell which fields follow. Deep color
  // at 20, the clock at 21 and the latencies at 23 and 24 may be lost without failing the update.
  const std::set<int> neededBytes = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 14,
                                     15, 16, 17, 22, 26, 27, 28, 29, 30, 31, 35, 36, 37};
  Plug(kTelevision);
  for (int index = 0; index < 128; ++index) {
    unreadable = {128 + index};
    EXPECT_EQ(id.UpdateStatus(), neededBytes.contains(index) ? QAZ_STATUS_IO : QAZ_STATUS_SUCCESS) << index;
  }
}

TEST_F(DisplayID, ReadsTheHdmiBlockOnlyAsFarAsItGoes) {
  const struct {
    uint8_t header;
    std::vector<uint32_t> words;  // 1 to 8
  } cases[] = {
      {0x65, {0, 0, 0, 0, 0, 0, 0, 0}},         {0x67, {0xF0, 300, 0, 0, 0, 0, 0, 0}},
      {0x6B, {0xF0, 300, 1, 508, 0, 4, 0, 0}},  {0x70, {0xF0, 300, 1, 508, 0, 4, 6, 2}},
      {0x71, {0xF0, 300, 1, 508, 0, 4, 6, 10}},
  };
  for (const auto& [header, words] : cases) {
    PlugDataBlocks({header, 0x03, 0x0C, 0x00, 0x10, 0x00, 0x78, 0x3C, 0xE1, 255, 0, 3, 4, 0, 0x60, 2, 9, 4});
    edid[130] = 5 + (header & 0x1F);
    ASSERT_EQ(id.UpdateStatus(), QAZ_STATUS_SUCCESS);
    const auto state = State();
    // With length 11 the interlaced video latency, 3, is inside and gives (3 - 1) * 2 = 4, but the
    // audio one is cut off and stays 0. Length 16 takes in the format codes 2 and 9, of which 2
    // sets a bit. Length 17 adds code 4, and the word becomes 2 + 8 = 10.
    EXPECT_EQ(std::vector(state.begin() + 1, state.begin() + 9), words) << int{header};
  }
}

TEST_F(DisplayID, TakesNothingOutsideTheDataBlocksForYCbCr420) {
  Plug({0x02, 0x03, 0x07, 0x00, 0x42, 0x10, 0x04, /* timings: */ 0xE2, 0x0E});
  ASSERT_EQ(id.UpdateStatus(), QAZ_STATUS_SUCCESS);
  EXPECT_FALSE(Video().yCbCr420);

  edid = {0, 0, 0, 0, 0xE2, 0x0E};
  VideoStatus status{.yCbCr420 = true};
  // With no extension to find, the search ends at block 0, whose byte 4 looks like a 4:2:0 block
  // but must not be walked. The flag that came in as true is cleared all the same.
  EXPECT_EQ(id.GetCEA861GlobalVideoSupportStatus(status, 0), QAZ_STATUS_SUCCESS);
  EXPECT_FALSE(status.yCbCr420);
  EXPECT_EQ(id.GetCEA861HDMIStatus(status, 0), QAZ_STATUS_BAD_PARAM);
}

TEST_F(DisplayID, CountsLpcmChannelsThroughAllAudioBlocks) {
  const std::pair<Bytes, uint32_t> cases[] = {
      {{}, 2},
      {{0x23, 0x15, 7, 0x50}, 2},  // AC-3
      {{0x23, 0x09, 7, 7, 0x41, 0x10, 0x26, 0x0F, 7, 7, 0x0D, 7, 7}, 8},
  };
  for (const auto& [blocks, channels] : cases) {
    PlugDataBlocks(blocks);
    ASSERT_EQ(id.UpdateStatus(), QAZ_STATUS_SUCCESS);
    // The largest L-PCM count wins: 0x0F is format 1 with 7 + 1 = 8 channels, and the later 0x0D
    // with 6 does not lower it. Basic audio alone gives 2.
    EXPECT_EQ(Audio().channels, channels);
  }
  // The L-PCM blocks of the last case are still plugged in, but without this bit they do not
  // count.
  edid[131] = 0;  // No basic audio.
  ASSERT_EQ(id.UpdateStatus(), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(Audio().channels, 0u);
}

TEST_F(DisplayID, AFreshQueryClearsItsArgumentAndKeepsTheHeldRecords) {
  Plug(kTelevision);
  ASSERT_EQ(id.UpdateStatus(), QAZ_STATUS_SUCCESS);
  const auto held = State();
  VideoStatus video = Video();
  AudioStatus audio = Audio();

  edid = {};
  // The argument comes in filled from the television, so a field that the query does not reset
  // would show.
  EXPECT_EQ(id.GetSinkDeviceVideoInfo(video), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(id.GetSinkDeviceAudioInfo(audio), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(video, VideoStatus{.protocol = VEXA_DisplayIDProtocol_DVI});
  EXPECT_EQ(audio, AudioStatus{.protocol = VEXA_DisplayIDProtocol_DVI});
  EXPECT_EQ(State(), held);
}

TEST_F(DisplayID, FindsDataBlocksByTagAndOccurrence) {
  Plug(kTelevision);
  const struct {
    int32_t tag, extendedTag;
    uint8_t occurrence, index, length;
  } cases[] = {{0, 255, 1, 11, 2}, {3, 255, 1, 28, 7}, {7, 14, 0, 36, 2}, {7, 15, 0, 0, 99}, {1, 255, 1, 0, 99}};
  for (const auto& c : cases) {
    uint8_t index = 99, length = 99;
    EXPECT_EQ(id.GetCEA861IndexForDataBlock(1, VexaDisplayID::VEXA_CEA861_DataBlockTag{c.tag},
                                            VexaDisplayID::VEXA_CEA861_DataBlockExtendedTag{c.extendedTag},
                                            c.occurrence, index, length),
              QAZ_STATUS_SUCCESS);
    // Occurrences count from 0, and tag 0 matches any block, so its occurrence 1 is the second
    // block, at 11. If nothing matches, the index is 0, where no data block can lie, and the
    // length is not written.
    EXPECT_EQ(std::pair(index, length), std::pair(c.index, c.length));
  }
}

TEST_F(DisplayID, DecodesShortAudioDescriptors) {
  PlugDataBlocks({0x26, 0x15, 0x2A, 0x57, 0x0F, 0x55, 0x06});
  VexaDisplayID::VexaDisplayIDAudioFormatDescriptor found;
  EXPECT_EQ(id.GetCEA861ShortAudioDescriptor(id.VEXA_CEA861_AudioFormat_Any, 0, found, 0), QAZ_STATUS_SUCCESS);
  // The rate flags run from the lowest bit up: 0x2A sets bits 1, 3 and 5. The three flags after
  // them are filled in for L-PCM, where 0x06 gives true, true, false from bit 2 down, but stay
  // false for AC-3 despite its 0x57.
  EXPECT_THAT(found, FieldsAre(2, 6, false, true, false, true, false, true, false, false, false, false, 0x57));
  EXPECT_EQ(id.GetCEA861ShortAudioDescriptor(id.VEXA_CEA861_AudioFormat_LPCM, 0, found, 1), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(found, FieldsAre(1, 8, true, false, true, false, true, false, true, true, true, false, 0x06));
  EXPECT_EQ(id.GetCEA861ShortAudioDescriptor(id.VEXA_CEA861_AudioFormat_LPCM, 1, found, 1), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(found.format, 0);
}

TEST_F(DisplayID, DataBlocksThatOverrunTheExtensionAreNotFollowed) {
  Bytes extension(128, 0x41);
  extension[0] = extension[1] = 2;
  // Byte 2 claims data blocks up to 200, past the end of the extension. The two-byte 0x41 blocks
  // lead exactly to 126, where an audio block of three bytes has one left. The update fails on it,
  // while the descriptor query still gives what that byte holds, format 1 with 8 channels.
  extension[2] = 200;
  extension[126] = 0x23;
  extension[127] = 0x0F;
  Plug(extension);
  EXPECT_EQ(id.UpdateStatus(), QAZ_STATUS_BAD_PARAM);

  VexaDisplayID::VexaDisplayIDAudioFormatDescriptor found;
  EXPECT_EQ(id.GetCEA861ShortAudioDescriptor(id.VEXA_CEA861_AudioFormat_LPCM, 0, found, 1), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(found, FieldsAre(1, 8, false, false, false, false, false, false, false, false, false, false, 0));
}

TEST_F(DisplayID, ReadsStayWithinTwoBlocks) {
  uint8_t bytes[20] = {};
  EXPECT_EQ(id.GetEDIDRegister(2, 0, bytes[0]), QAZ_STATUS_BAD_PARAM);
  EXPECT_EQ(id.GetEDIDRegister(0, 128, bytes[0]), QAZ_STATUS_BAD_PARAM);
  EXPECT_EQ(id.GetEDIDExtensionTag(0, bytes[0]), QAZ_STATUS_BAD_PARAM);
  EXPECT_EQ(id.GetEDIDExtensionRevision(0, bytes[0]), QAZ_STATUS_BAD_PARAM);
  EXPECT_EQ(id.ReadEDIDRegisters(0, 0, 1, nullptr), QAZ_STATUS_NULL);
  EXPECT_EQ(id.ReadEDIDRegisters(0, 0, 0, bytes), QAZ_STATUS_SUCCESS);
  // In 32 bits 125 + 0xFFFFFFFF wraps to 124, and no read results. In the next call register 200
  // is brought down to 127, so one byte is read, at 128 + 127 = 255.
  EXPECT_EQ(id.ReadEDIDRegisters(0, 125, 0xFFFFFFFF, bytes), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(id.ReadEDIDRegisters(1, 200, 20, bytes), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(id.GetEDIDExtensionChecksumReg(0, bytes[0]), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(reads, ElementsAre(255, 127));
}

// A reader whose vendor blocks never run out: each lies at byte 4, and none is an HDMI one.
struct EndlessVendorBlocks : VexaDisplayID {
  QazStatus GetEDIDRegister(uint8_t, uint8_t, uint8_t& value) override {
    value = 0;
    return QAZ_STATUS_SUCCESS;
  }
  QazStatus GetCEA861IndexForDataBlock(uint8_t, VEXA_CEA861_DataBlockTag, VEXA_CEA861_DataBlockExtendedTag, uint8_t,
                                       uint8_t& index, uint8_t& length) override {
    ++passes;
    index = 4;
    length = 5;
    return QAZ_STATUS_SUCCESS;
  }
  int passes = 0;
};

TEST(DisplayIDVendorBlocks, GiveUpAfterTheLastPassWithTheIndexAsItWas) {
  EndlessVendorBlocks reader;
  uint8_t index = 77;
  EXPECT_EQ(reader.GetCEA861IndexForHDMIVendorSpecificDataBlock(1, index), QAZ_STATUS_SUCCESS);
  // The occurrence is a uint8_t and this reader never reports an end, so the search has to stop by
  // itself before the number wraps.
  EXPECT_EQ(reader.passes, 254);
  EXPECT_EQ(index, 77);
  EXPECT_EQ(reader.GetCEA861IndexForHDMIVendorSpecificDataBlock(0, index), QAZ_STATUS_BAD_PARAM);
  EXPECT_EQ(index, 0);
}

// A sink whose vendor-block searches report a failure but still name the block of the television.
struct FailingVendorSearch : VexaDisplayID {
  QazStatus GetEDIDRegister(uint8_t block, uint8_t reg, uint8_t& value) override {
    if (block > 1 || reg > 127) return QAZ_STATUS_BAD_PARAM;
    value = block == 1 && reg < kTelevision.size() ? kTelevision[reg] : 0;
    return QAZ_STATUS_SUCCESS;
  }
  QazStatus GetCEA861IndexForHDMIVendorSpecificDataBlock(uint8_t, uint8_t& index) override {
    index = found ? 14 : 0;
    return QAZ_STATUS_IO;
  }
  QazStatus GetCEA861IndexForHFVendorSpecificDataBlock(uint8_t, uint8_t& index) override {
    index = found ? 28 : 0;
    return QAZ_STATUS_IO;
  }
  bool found = true;
};

TEST(DisplayIDVendorBlocks, ASearchThatFailsButNamesABlockIsReadFromIt) {
  FailingVendorSearch sink;
  VideoStatus status;
  // The caller goes by the index and reads the block it names, whatever the status. With index 0
  // the status of the search is returned and the record stays untouched.
  EXPECT_EQ(sink.GetCEA861HDMIStatus(status, 1), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(sink.GetCEA861HFStatus(status, 1), QAZ_STATUS_SUCCESS);
  EXPECT_TRUE(status.deepColor48);
  EXPECT_EQ(status.maxTMDSClock, 300u);
  EXPECT_EQ(status.videoLatency, 40u);
  EXPECT_TRUE(status.quad30);
  EXPECT_EQ(status.maxTMDSCharacterRate, 600u);
  EXPECT_TRUE(status.scdc);

  sink.found = false;
  VideoStatus untouched;
  EXPECT_EQ(sink.GetCEA861HDMIStatus(untouched, 1), QAZ_STATUS_IO);
  EXPECT_EQ(sink.GetCEA861HFStatus(untouched, 1), QAZ_STATUS_IO);
  EXPECT_EQ(untouched, VideoStatus());
}

// A sink whose extension lookup reports a failure but still names block 1, which holds the television.
struct FailingExtensionLookup : FailingVendorSearch {
  QazStatus GetBlockNumberForExtension(VEXA_EDID_ExtensionTag, uint8_t& block) override {
    block = named ? 1 : 0;
    return QAZ_STATUS_IO;
  }
  QazStatus GetCEA861IndexForHDMIVendorSpecificDataBlock(uint8_t block, uint8_t& index) override {
    // Skips the parent's failing search for the real one, so that the extension lookup alone
    // fails. The parent still supplies the registers.
    return VexaDisplayID::GetCEA861IndexForHDMIVendorSpecificDataBlock(block, index);
  }
  QazStatus GetCEA861IndexForHFVendorSpecificDataBlock(uint8_t block, uint8_t& index) override {
    return VexaDisplayID::GetCEA861IndexForHFVendorSpecificDataBlock(block, index);
  }
  bool named = true;
};

TEST(DisplayIDExtensionLookup, AFailedLookupThatNamesABlockStillFindsItsDataBlocks) {
  FailingExtensionLookup sink;
  VideoStatus status;
  EXPECT_EQ(sink.GetCEA861HDMIStatus(status, 0), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(sink.GetCEA861HFStatus(status, 0), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(status.maxTMDSClock, 300u);
  EXPECT_EQ(status.maxTMDSCharacterRate, 600u);

  // The support byte needs a lookup that succeeded; the walk for 4:2:0 only a block.
  EXPECT_EQ(sink.GetCEA861GlobalVideoSupportStatus(status, 0), QAZ_STATUS_IO);
  EXPECT_FALSE(status.underscan);
  EXPECT_TRUE(status.yCbCr420);

  sink.named = false;
  VideoStatus untouched;
  // With no block named, the status of the lookup itself comes back.
  EXPECT_EQ(sink.GetCEA861HDMIStatus(untouched, 0), QAZ_STATUS_IO);
  EXPECT_EQ(sink.GetCEA861HFStatus(untouched, 0), QAZ_STATUS_IO);
  EXPECT_EQ(sink.GetCEA861GlobalVideoSupportStatus(untouched, 0), QAZ_STATUS_IO);
  EXPECT_EQ(untouched, VideoStatus());
}

}  // namespace
