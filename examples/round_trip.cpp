// Brings up a simulated Tamsel with its setup utility. One sequence captures picture, sound, ancillary data and time
// code from the first SDI input, and another plays all four out of the first SDI output as they come in.

#include <unistd.h>

#include <array>
#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "examples/example.h"
#include "sim/bitstream.h"
#include "sim/driver.h"
#include "sim/equipment.h"
#include "sim/frame_clock.h"
#include "sim/models/anc_extractor.h"
#include "sim/models/anc_inserter.h"
#include "sim/models/audio_ring.h"
#include "sim/models/frame_buffer.h"
#include "sim/models/sdi_input_v3.h"

namespace {

constexpr uint32_t kFrameCount = 50;
constexpr uint32_t kLead = 4;  // Frames queued before playout starts.
constexpr VexaVideoFormat kFormat = VEXA_VideoFormat_1920x1080p_2500;
constexpr VexaPixelFormat kPixelFormat = VEXA_PixelFormat_YCbCr8;
constexpr uint32_t kPictureBytes = 4096;  // What the simulated frame buffers move of each picture.
constexpr uint32_t kAncBytes = 0x800;
constexpr uint32_t kSampleBytes = 16 * 4;  // 16 channels of 32-bit samples.

/// The ancillary packet that goes with a picture: its number in four user data words.
std::vector<uint8_t> PacketOf(uint32_t number) {
  const std::array<uint8_t, 4> payload = {static_cast<uint8_t>(number >> 24), static_cast<uint8_t>(number >> 16),
                                          static_cast<uint8_t>(number >> 8), static_cast<uint8_t>(number)};
  VexaAncillaryData packet;
  packet.SetDID(0x50);
  packet.SetSID(0x01);
  packet.SetLocationLineNumber(9);
  packet.SetPayloadData(payload.data(), payload.size());
  packet.SetChecksum(packet.Calculate8BitChecksum());
  uint32_t size = 0;
  Check(packet.GetRawPacketSize(size), "size a packet");
  std::vector<uint8_t> raw(size);
  Check(packet.GenerateTransmitData(raw.data(), size, size), "form a packet");
  return raw;
}

/// The number in the first packet; none if there is no whole packet.
std::optional<uint32_t> NumberIn(std::span<const uint8_t> packets) {
  VexaAncillaryList list;
  if (packets.empty() || QazFailed(list.AddReceivedAncillaryData(packets.data(), packets.size()))) return {};
  const VexaAncillaryData* packet = list.GetAncillaryDataAtIndex(0);
  std::array<uint8_t, 4> payload = {};
  if (packet == nullptr || QazFailed(packet->GetPayloadData(payload.data(), payload.size()))) return {};
  return uint32_t{payload[0]} << 24 | uint32_t{payload[1]} << 16 | uint32_t{payload[2]} << 8 | payload[3];
}

/// Stands in for the hardware: a Tamsel whose first SDI input carries numbered pictures with the same number in their
/// ancillary data and time code, and a count for sound.
class SimulatedTamsel {
 public:
  SimulatedTamsel() {
    const bool written =
        std::filesystem::create_directories(bitstreams) && vexa::sim::WriteTamselBitstreams(bitstreams);
    Check(written ? QAZ_STATUS_SUCCESS : QAZ_STATUS_FAIL, "write the bitstreams");
    mInput.Connect(kFormat);
    mCapture.SetPictureSize(kPictureBytes);
    mPlayout.SetPictureSize(kPictureBytes);
    mSound.SetFormat(QazTimeBase(25, 1), kSampleBytes);
    Attached<vexa::sim::AncExtractor>().SetSource([this] { return vexa::sim::AncFrame{PacketOf(mOnAir), {}}; });
  }

  ~SimulatedTamsel() { std::filesystem::remove_all(bitstreams); }

  /// A frame passes, and each block has done its part of it.
  void Tick() {
    mInput.ReceiveTimeCode(mOnAir, 0);  // The receiver reads a frame's time code as the frame ends.
    mOnAir = mCapture.NextInputPicture();
    Check(mClock.Tick() ? QAZ_STATUS_SUCCESS : QAZ_STATUS_TIMEOUT, "advance the frame clock");
  }

  /// The first output, since the last call.
  std::vector<std::optional<uint32_t>> PlayedPictures() { return mPlayout.TakePlayed(); }
  std::vector<uint8_t> PlayedSound() { return mSound.TakePlayed(); }

  /// The number in the packets and the time code that the first output sends in the frame that the next tick begins.
  std::pair<std::optional<uint32_t>, uint32_t> NextFrameOut() {
    constexpr uint32_t kTimeCodeOut = 512 + 33;
    return {NumberIn(Attached<vexa::sim::AncInserter>().Packets().field1), mBoard.Register(kTimeCodeOut)};
  }

  const std::string bitstreams = std::filesystem::temp_directory_path() / ("tamsel-" + std::to_string(getpid()));

 private:
  template <typename Model>
  Model& Attached(size_t index = 0) {
    return *mBoard.Attached<Model>(index);
  }

  vexa::sim::Driver mDriver;
  vexa::sim::Board& mBoard = vexa::sim::Equip(mDriver.AddBoard(VEXA_DeviceType_Tamsel));
  vexa::sim::SdiInputV3& mInput = Attached<vexa::sim::SdiInputV3>();
  vexa::sim::FrameBuffer& mCapture = Attached<vexa::sim::FrameBuffer>(0);
  vexa::sim::FrameBuffer& mPlayout = Attached<vexa::sim::FrameBuffer>(5);  // After the five capture buffers.
  vexa::sim::AudioRing& mSound = Attached<vexa::sim::AudioRing>();
  vexa::sim::FrameClock mClock{mBoard, vexa::sim::kOutputFrameInterrupt};
  uint32_t mOnAir = 0;
};

/// Gives an ancillary block a ring of its own in card memory, for the picture of the input.
template <typename Block>
void PlaceAncRing(VexaDevice& device, Block& block, const VexaVideoConfiguration& picture) {
  uint32_t start = 0;
  Check(device.GetMemoryMapper()->acquireBlock(kAncBytes, 8, start), "take card memory for ancillary data");
  VexaAncBufferConfiguration ring;
  ring.SetBufferBaseAddress(start);
  ring.SetBufferSize(kAncBytes);
  Check(block.SetSourceConfiguration(&picture, nullptr), "tell an ancillary block its picture");
  Check(block.SetConfiguration(&ring), "give an ancillary block its ring");
}

/// One frame as the host holds it.
struct Frame {
  std::vector<uint8_t> picture;
  std::vector<uint8_t> sound;
  std::vector<uint8_t> packets;
  uint32_t timeCode = 0;
  uint32_t parts = 0;              ///< How many of the four have come in.
  std::optional<uint32_t> number;  ///< The picture's.
};

/// Counts frames that are damaged or out of order, and those out of step with their sound, data or time code.
class Tally {
 public:
  void Add(std::optional<uint32_t> number, bool inStep) {
    if (!number || (mLast && *number != *mLast + 1)) ++mBroken;
    if (!inStep) OutOfStep();
    mLast = number;
    ++mFrames;
  }

  void OutOfStep() { ++mOutOfStep; }

  /// Prints the result and gives the exit code.
  int Report(const char* verb, VexaSequencer& sequencer) const {
    VexaSequencerStatus status;
    Check(sequencer.GetStatus(status), "get a sequence's status");
    std::printf("%s %u frames: %u drops, %u damaged or out of order, %u out of step\n", verb, mFrames,
                status.dropStateCount, mBroken, mOutOfStep);
    return mFrames >= kFrameCount / 2 && status.dropStateCount == 0 && mBroken == 0 && mOutOfStep == 0 ? EXIT_SUCCESS
                                                                                                       : EXIT_FAILURE;
  }

 private:
  std::optional<uint32_t> mLast;
  uint32_t mFrames = 0;
  uint32_t mBroken = 0;
  uint32_t mOutOfStep = 0;
};

/// The blocks that one sequence drives, one for each kind of track.
struct Blocks {
  VexaVideoTrackWidget* pictures;
  VexaAudioTrackWidget* sound;
  VexaFrameTrackWidget* packets;
  VexaRegisterTrackWidget* timeCode;
};

/// The four kinds of track in one sequence, prepared.
template <typename PacketTrack, typename TimeCodeTrack>
struct Sequence {
  Sequence(VexaDevice& device, const char* name, bool capturing, const Blocks& blocks) : sequencer(name) {
    Check(video.SetCaptureMode(capturing), "choose the picture's direction");
    Check(sound.SetCaptureMode(capturing), "choose the sound's direction");
    Check(video.Initialize(&device), "initialise the picture's track");
    Check(sound.Initialize(&device), "initialise the sound's track");
    Check(packets.Initialize(&device), "initialise the data's track");
    Check(video.AddWidget(blocks.pictures), "give the picture its frame buffer");
    Check(sound.AddWidget(blocks.sound), "give the sound its ring");
    Check(packets.AddWidget(blocks.packets), "give the data its block");
    Check(timeCode.AddWidget(blocks.timeCode), "give the time code its block");

    Check(sequencer.Initialize(&device), "initialise the sequencer");
    Check(sequencer.SetClockSource(VEXA_InterruptSource_VideoOutputFrame), "choose the clock");
    Check(sequencer.SetClockRate(25, 1), "give the clock its rate");
    for (VexaSequencerTrack* track : std::initializer_list<VexaSequencerTrack*>{&video, &sound, &packets, &timeCode}) {
      Check(sequencer.AddTrack(track), "add a track");
    }
    Check(sequencer.Prepare(), "prepare the sequence");
  }

  VexaSequencer sequencer;
  VexaVideoTrack video;
  VexaAudioTrack sound;
  PacketTrack packets;
  TimeCodeTrack timeCode;
};

using Recorder = Sequence<VexaAncExtractorTrack, VexaTimeCodeReadTrack>;
using Player = Sequence<VexaAncInserterTrack, VexaTimeCodeWriteTrack>;

/// Takes what each track of the recorder has ready into the frame of its buffer number, which the tracks of one
/// sequence share.
void Collect(Recorder& recorder, uint32_t soundBytes, std::map<uint32_t, Frame>& arriving) {
  while (recorder.video.WaitForVideoBuffer(0) == QAZ_STATUS_SUCCESS) {
    std::vector<uint8_t> picture(kPictureBytes);
    VexaVideoTrackTransfer transfer(picture.data(), kPictureBytes);
    Check(recorder.video.TransferVideoBuffer(transfer), "fetch a picture");
    Frame& frame = arriving[transfer.bufferNumber];
    frame.picture = std::move(picture);
    ++frame.parts;
  }
  while (recorder.sound.WaitForAudioBuffer(0) == QAZ_STATUS_SUCCESS) {
    std::vector<uint8_t> sound(soundBytes);
    VexaAudioTrackTransfer transfer(sound.data(), soundBytes, soundBytes);
    Check(recorder.sound.TransferAudioBuffer(transfer), "fetch sound");
    sound.resize(transfer.transferSize);
    Frame& frame = arriving[transfer.bufferNumber];
    frame.sound = std::move(sound);
    ++frame.parts;
  }
  while (recorder.packets.WaitForTrackBuffer(0) == QAZ_STATUS_SUCCESS) {
    std::vector<uint8_t> packets(kAncBytes);
    VexaAncTrackBuffer buffer;
    buffer.field1Buffer = packets.data();
    buffer.field1BufferSize = kAncBytes;
    Check(recorder.packets.TransferTrackBuffer(&buffer), "fetch ancillary data");
    packets.resize(buffer.field1DataSize);
    Frame& frame = arriving[buffer.bufferNumber];
    frame.packets = std::move(packets);
    ++frame.parts;
  }
  while (recorder.timeCode.WaitForTimeCodeData(0) == QAZ_STATUS_SUCCESS) {
    VexaTimeCodeReadTrackData data;
    Check(recorder.timeCode.TransferTimeCodeData(&data), "fetch time code");
    Frame& frame = arriving[data.syncNumber];
    frame.timeCode = data.timeCodeValid ? data.timeCodeLow : 0;
    ++frame.parts;
  }
}

/// Hands a frame to all four tracks of the player, if each has room.
bool Send(Player& player, Frame& frame) {
  if (player.video.WaitForVideoBuffer(0) != QAZ_STATUS_SUCCESS ||
      player.sound.WaitForAudioBuffer(0) != QAZ_STATUS_SUCCESS ||
      player.packets.WaitForTrackBuffer(0) != QAZ_STATUS_SUCCESS ||
      player.timeCode.WaitForTimeCodeData(0) != QAZ_STATUS_SUCCESS) {
    return false;
  }
  VexaVideoTrackTransfer picture(frame.picture.data(), kPictureBytes);
  Check(player.video.TransferVideoBuffer(picture), "send a picture");
  const auto soundSize = static_cast<uint32_t>(frame.sound.size());
  VexaAudioTrackTransfer sound(frame.sound.data(), soundSize, soundSize);
  Check(player.sound.TransferAudioBuffer(sound), "send sound");
  VexaAncTrackBuffer packets;
  packets.field1Buffer = frame.packets.data();
  packets.field1BufferSize = packets.field1DataSize = static_cast<uint32_t>(frame.packets.size());
  Check(player.packets.TransferTrackBuffer(&packets), "send ancillary data");
  VexaTimeCodeWriteTrackData timeCode;
  timeCode.timeCodeLow = frame.timeCode;
  Check(player.timeCode.TransferTimeCodeData(&timeCode), "send time code");
  return true;
}

}  // namespace

int main() {
  SimulatedTamsel hardware;
  VexaTamselSetupUtility utility(vexa::sim::RegisterAllBoards);
  utility.setBitstreamDirectory(hardware.bitstreams);
  Check(utility.initializeDevice(0, true), "start the board");
  VexaDevice& device = *utility.getDevice();
  const VexaSetupWidgets& widgets = utility.getWidgets();

  VexaVideoConfiguration input, capture, playout;
  VexaSDITransport transport;
  uint32_t pictureBytes = 0, soundBytes = 0;
  Check(utility.waitForVideoInput(1000), "find a signal");
  Check(utility.determineInputConfig(input, true), "read the input");
  Check(utility.deviceLock(VEXA_TamselReferenceLock_SDIIn1, input, false, nullptr), "lock to the input");
  Check(utility.setupCaptureBuffers(input, kPixelFormat, 8, capture, pictureBytes), "lay out capture frames");
  Check(utility.setupPlayBuffers(kFormat, kPixelFormat, &transport, 8, playout, pictureBytes),
        "lay out playout frames");
  Check(utility.setupAudioBuffers(kFormat, 8, soundBytes), "lay out the audio rings");
  Check(utility.setupInputPath(&input, &capture, false, nullptr), "route the input");
  Check(utility.setupOutputPath(&input, &playout, &transport, false), "route the outputs");
  Check(utility.enableCaptureBufs(1), "start capturing");
  Check(utility.enablePlayBufs(1), "start playing");
  PlaceAncRing(device, *widgets.ancExtractor, input);
  PlaceAncRing(device, *widgets.ancInserter, input);
  Check(widgets.ancExtractor->EnableExtraction(), "start extracting");
  Check(widgets.ancInserter->EnableInsertion(), "start inserting");
  std::printf("%s in and out, %u bytes a picture and up to %u of sound a frame\n", NameOf(kFormat), pictureBytes,
              soundBytes);

  Recorder recorder(device, "capture", true,
                    {widgets.captureBuffers[0], widgets.audioBuffer, widgets.ancExtractor,
                     &GetWidget<VexaSDIInputV3Widget>(device, VEXA_WidgetType_SDIInput)});
  Player player(device, "playout", false,
                {widgets.playBuffers[0], widgets.audioBuffer, widgets.ancInserter,
                 &GetWidget<VexaSDIOutputV3Widget>(device, VEXA_WidgetType_SDIOutput)});

  std::map<uint32_t, Frame> arriving;
  std::deque<Frame> queued;
  std::map<uint32_t, Frame> sent;  // By picture number.
  Tally captured, played;
  std::optional<uint32_t> lastPlayed;
  Check(recorder.sequencer.Start(true), "start capturing");
  for (uint32_t tick = 0; tick < kFrameCount; ++tick) {
    const auto [packetNumber, timeCode] = hardware.NextFrameOut();
    hardware.Tick();

    Collect(recorder, soundBytes, arriving);
    for (auto next = arriving.begin(); next != arriving.end() && next->second.parts == 4; next = arriving.erase(next)) {
      Frame& frame = next->second;
      frame.number = vexa::sim::PictureNumber(frame.picture);
      captured.Add(frame.number, NumberIn(frame.packets) == frame.number && frame.timeCode == frame.number);
      queued.push_back(std::move(frame));
    }
    for (; !queued.empty() && Send(player, queued.front()); queued.pop_front()) {
      sent[queued.front().number.value_or(0)] = std::move(queued.front());
    }
    if (!player.sequencer.IsRunning() && sent.size() >= kLead) Check(player.sequencer.Start(true), "start playing");

    // A picture goes out with its packets and time code, and its sound follows as its frame ends.
    const std::vector<uint8_t> sound = hardware.PlayedSound();
    if (lastPlayed && sent.contains(*lastPlayed) && sent[*lastPlayed].sound != sound) played.OutOfStep();
    for (const std::optional<uint32_t> number : hardware.PlayedPictures()) {
      lastPlayed = timeCode != 0 ? number : std::nullopt;  // No time code goes out before the sequence's first frame.
      if (lastPlayed) played.Add(number, sent.contains(*number) && packetNumber == number && timeCode == number);
    }
  }
  const int result = captured.Report("Captured", recorder.sequencer) | played.Report("Played", player.sequencer);
  Check(recorder.sequencer.Stop(), "stop capturing");
  Check(player.sequencer.Stop(), "stop playing");
  return result;
}
