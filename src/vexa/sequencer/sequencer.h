#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <vector>

#include "qaz/event.h"
#include "qaz/lock.h"
#include "qaz/thread.h"
#include "vexa/device/interrupts/interrupt_source.h"
#include "vexa/sequencer/sequencer_track.h"

class VexaDevice;
class VexaInterruptLink;
class VexaInterruptVector;
class VexaLocalMessage;
class VexaSequencerWidget;

/// Runs tracks in step with a clock interrupt of a local board. It shares a ring of slots with the driver: the tracks
/// fill each slot with register tasks, and the driver runs one slot a frame.
///
///     sequencer.Initialize(device);
///     sequencer.AddTrack(&video);
///     sequencer.SetClockSource(VEXA_InterruptSource_VP1OutputVBI_Field0);
///     sequencer.Prepare();
///     sequencer.Start(true);  // Then wait for and transfer each frame on the track.
///     sequencer.Stop();
///     sequencer.Release();
///     video.Release();
///
/// The device and the tracks are borrowed. A prepared sequencer refuses changes to its tracks and settings with
/// QAZ_STATUS_FAIL, and one that is not prepared refuses to start, stop, flush or wait. After Initialize any thread may
/// call it, but neither a track nor an interrupt callback of the device may prepare or release it from inside a call:
/// both wait for the worker, which would be waiting for them.
class VexaSequencer {
 public:
  /// The first 31 characters of the name appear in the reports.
  VexaSequencer(const char* name);
  virtual ~VexaSequencer();
  VexaSequencer(const VexaSequencer&) = delete;
  VexaSequencer& operator=(const VexaSequencer&) = delete;

  /// Once only, before the settings.
  virtual QazStatus Initialize(VexaDevice* device);

  /// Tracks are served in the order of their adding.
  virtual QazStatus AddTrack(VexaSequencerTrack* track);
  virtual QazStatus RemoveTrack(VexaSequencerTrack* track);

  virtual QazStatus SetClockSource(VexaInterruptSource source);
  virtual QazStatus GetClockSource(VexaInterruptSource& source);

  /// Tells the tracks that the clock gives `rate` / `scale` interrupts a second.
  virtual QazStatus SetClockRate(int64_t rate, int64_t scale);
  virtual QazStatus GetClockRate(int64_t& rate, int64_t& scale);

  /// The slots of the ring, 8 at first. To run without drops it takes three more than the deepest pipeline of a track,
  /// and four more with audio.
  virtual QazStatus SetQueueSize(uint32_t slots);
  virtual QazStatus GetQueueSize(uint32_t& slots);

  virtual QazStatus SetSequencerMode(VexaSequencerMode mode);
  virtual QazStatus GetSequencerMode(VexaSequencerMode& mode);

  /// Releases any earlier sequence, opens a new one and prepares the active tracks. Slots may be filled before Start.
  virtual QazStatus Prepare();
  /// Closes the sequence. The tracks stay prepared until the application releases them.
  virtual QazStatus Release();

  /// Without `sendStart` only the tracks are told. The state follows both requests when the driver reports it. A stop
  /// lets the pipeline drain; queued slots stay queued for the next start.
  virtual QazStatus Start(bool sendStart);
  virtual QazStatus Stop();

  /// Discards the queued slots that have not entered the pipeline. Not in FreeRun mode.
  virtual QazStatus Flush();

  /// In FreeRun mode it looks only at the beginning and at the end of the time.
  virtual QazStatus WaitForState(VexaSequencerState state, uint32_t timeoutMs);
  virtual QazStatus GetStatus(VexaSequencerStatus& status);

  /// The latest completed slot of the last lap that ran at or before the run time `time`, which must lie in the past.
  virtual QazStatus GetSequencerHistory(int64_t time, VexaSequencerHistory& history);

  virtual bool IsStarting();  ///< Start or Fill.
  virtual bool IsRunning();   ///< Run or Drop.
  virtual bool IsStopping();  ///< Flush.
  virtual bool IsStopped();   ///< Open or Stop.

  /// Asks the driver for the state of the sequence, as the worker does at the beginning of each pass.
  QazStatus UpdateCurrentState();

  /// The state for a VexaRegSequenceState; none for any other word.
  static VexaSequencerState GetSequenceState(uint32_t driverState);

  /// The worker's loop and its entry function.
  void SequenceThread(QazThread* thread);
  static void SequenceThreadStatic(QazThread* thread, void* context);

 private:
  struct TrackInfo {
    uint32_t index = 0;
    VexaSequencerTrack* track = nullptr;
    VexaSequencerTrackType type = VEXA_SequencerTrackType_Unknown;
    uint32_t id = 0;
    uint32_t flags = 0;
    uint32_t advance = 0;
    bool active = false;
    bool ready = false;  // Its last answer to TaskValid.
    uint32_t taskOffset = 0;
    uint32_t taskCount = 0;
    uint32_t pipelineDepth = 0;
    VexaSequencerTrackData reported = {};
    uint32_t missedCount = 0;  // Passes that found the driver dropping while the track was not ready.
  };

  // The driver's codes. Only a pending slot is in the driver's hands.
  enum SlotStatus : int32_t { kPending = 0, kDone = 1, kFlushed = 2 };

  struct SlotInfo {
    uint32_t slot = 0;
    _VexaRegSequenceTask* tasks = nullptr;
    uint32_t driverState = 0;
    int64_t interruptTime = 0;
    int64_t deviceTime = 0;
    int64_t systemTime = 0;
    uint32_t validCount = 0;
    uint32_t slotCount = 0;
    SlotStatus slotStatus = kDone;
  };

  // The calls that at least one active track needs.
  struct Required {
    bool taskInit = false;
    bool taskWrite = false;
    bool taskRead = false;
    bool seqState = false;
    bool slotValid = false;
    bool slotDone = false;
  };

  // Of a control request; each command reads its own.
  struct Operands {
    bool start = false;
    bool stop = false;
    uint32_t slot = 0;
    _VexaRegSequenceTask* tasks = nullptr;
    uint32_t validCount = 0;
    uint32_t pipelineDepth = 0;
  };

  QazStatus SurveyTracks();
  QazStatus PrepareTracks();
  QazStatus MakeSlots();
  QazStatus SetUpSlots();
  QazStatus InitializeTasks();
  QazStatus StartWorker();
  void StopWorker();
  bool IsPrepared();
  void RefreshIfFreeRunning();
  VexaSequencerState DriverState();

  void RunPass();
  void FillSlots();
  std::optional<uint32_t> AskTracks(uint32_t slot);
  void HandOver(SlotInfo& slot, uint32_t validCount);
  void CollectSlots();
  void TakeBack(const SlotInfo& slot);
  void PublishState();
  void Report(QazStatus status, const char* failure) const;

  QazStatus Send(uint64_t command, const Operands& operands);
  QazStatus QuerySequence(uint64_t command, VexaSequencerData& data);
  QazStatus QuerySlot(SlotInfo& slot);
  QazStatus Reported(QazStatus status, const char* operation, const char* failure) const;

  char mName[32] = {};
  VexaDevice* mDevice = nullptr;
  std::unique_ptr<VexaLocalMessage> mLocalMessage;
  VexaInterruptLink* mInterruptLink = nullptr;
  VexaInterruptVector* mInterruptVector = nullptr;

  // Keeps Prepare and Release apart while they wait for the worker, which needs mLock to end its pass. The order of
  // locking is this one, mLock, a track's lock, and then those of its widgets.
  QazLock mPrepareLock;
  QazLock mLock;
  QazEvent mStateEvent;  // After each pass.
  QazEvent mClockEvent;  // At each interrupt, and from the tracks.
  QazThread mThread;

  std::list<TrackInfo> mTrackList;
  VexaSequencerMode mSequencerMode = VEXA_SequencerMode_ValidWait;
  VexaInterruptSource mClockSource = VEXA_InterruptSource_None;
  uint64_t mClockMask = 0;
  int64_t mClockRate = 1;
  int64_t mClockScale = 1;
  uint32_t mSlotCount = 0;

  bool mPrepared = false;
  std::vector<TrackInfo*> mActiveTracks;  // Only of use while prepared, when the list cannot change.
  Required mRequired;
  uint32_t mTaskCount = 0;
  uint32_t mPipelineDepth = 0;
  uint32_t mSequenceHandle = 0;
  VexaSequencerWidget* mSequencerWidget = nullptr;

  // The tasks of all slots. They outlast Release, because tracks that are still prepared point into them.
  std::vector<_VexaRegSequenceTask> mTasks;
  std::vector<SlotInfo> mSlotInfo;
  std::vector<SlotInfo> mSlotHistory;
  uint32_t mFillSlot = 0;
  uint32_t mDoneSlot = 0;
  uint32_t mHistoryIndex = 0;

  VexaSequencerState mState = VEXA_SequencerState_None;
  VexaSequencerData mSnapshot;  // The driver's last answer, with the run time and the counts.
};
