#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "qaz/status.h"
#include "vexa/boards/device_factory.h"
#include "vexa/common/buffer/frame_buffer_configuration.h"
#include "vexa/common/video/sdi_status.h"
#include "vexa/device/device.h"
#include "vexa/setup/setup_widgets.h"

enum VexaSyncGeneratorReferenceSource : int32_t;

namespace vexa {

/// What VexaTamselSetupUtility and VexaBrackelSetupUtility share. A utility opens one local board and sets up whole
/// paths on it, from one thread at a time. Progress and failures are printed on standard output.
///
/// Every recipe gives QAZ_STATUS_NOT_INITIALIZED unless initializeDevice has succeeded, and QAZ_STATUS_NULL if an
/// argument is null or the board lacks a widget that it needs. A step that a widget refuses is passed over, unless the
/// recipe says otherwise: sound boards refuse some.
class SetupUtility {
 public:
  SetupUtility(const SetupUtility&) = delete;
  SetupUtility& operator=(const SetupUtility&) = delete;

  void releaseDevice();

  /// These are valid until the device is released, and null without one.
  VexaDevice* getDevice() const { return mDevice; }
  const VexaSetupWidgets& getWidgets() const { return mWidgets; }

  /// What was last found on each SDI input.
  const std::array<VexaSDIInputStatus, 4>& getInputs() const { return mInputs; }
  /// The last layouts of card memory.
  const VexaFrameBufferConfiguration& getCaptureConfiguration() const { return mCaptureConfiguration; }
  const VexaFrameBufferConfiguration& getPlayConfiguration() const { return mPlayConfiguration; }

  /// Display texts; "Unknown" beyond the enumeration.
  static std::string getFormatInfo(VexaVideoFormat format);
  static std::string getRateInfo(VexaVideoRate rate);

  /// Blocks until the first SDI input is locked to a known format, or gives QAZ_STATUS_TIMEOUT.
  QazStatus waitForVideoInput(uint32_t timeoutMs);

  /// These pass over a buffer that the board lacks. The fifth capture buffer is left alone.
  QazStatus disableCaptureBufs();
  QazStatus disablePlayBufs();
  QazStatus disableAudioBuf();

  // Each set-up takes new card memory, never gives it back, and leaves its buffers switched off.
  // QAZ_STATUS_NO_OBJECT if there is no room, QAZ_STATUS_FAIL for formats that have no size.

  /// Lays out frames for the input's format, and gives the picture that they hold and its size in bytes.
  QazStatus setupCaptureBuffers(VexaVideoConfiguration input, VexaPixelFormat pixelFormat, uint32_t frameCount,
                                VexaVideoConfiguration& captureConfiguration, uint32_t& frameSize);
  /// Lays out a capture and a playback ring, each for twice `frames`, of 16 channels at 48 kHz in 32-bit samples. The
  /// source is the first SDI input.
  QazStatus setupAudioBuffers(VexaVideoFormat format, uint32_t frames, uint32_t& bytesPerFrame);

  /// Feeds the scaler card in slot 0 or 1 with the SDI inputs, as RGB. The scaler itself, and what takes its result,
  /// are left to the client. `capture` is not used.
  QazStatus insertScalerInInputPath(VexaVideoConfiguration* input, VexaVideoConfiguration* capture, uint32_t slot);

 protected:
  /// Where the shared steps differ between the boards.
  struct Traits {
    uint32_t captureBuffers;
    uint32_t playBuffers;
    uint32_t interruptWidgets;
    /// Captures a picture that arrives in two channels or in sample interleave.
    bool splitCapture;
    /// RGB has the SMPTE range, not the full one.
    bool smpteRgb;
    /// A single link passes the dual-link blocks by, and leaves end to end with its format's usual transport.
    bool bypassesSingleLink;
    /// The first of the four converters that feed a scaler whose result goes out as RGB.
    uint32_t convertersBeforeScaler;
  };

  SetupUtility(const Traits& traits, VexaDeviceFactory::ProductList products);
  ~SetupUtility();

  /// What opens every recipe. Each argument is a pointer or a range of them.
  template <typename... Needed>
  [[nodiscard]] QazStatus Require(const Needed&... needed) const {
    if (!mInitialized) return QAZ_STATUS_NOT_INITIALIZED;
    return (IsPresent(needed) && ...) ? QAZ_STATUS_SUCCESS : QAZ_STATUS_NULL;
  }

  /// The two halves of initializeDevice. Between them a utility fetches the widgets that are its own.
  [[nodiscard]] QazStatus OpenDevice(uint32_t index);
  [[nodiscard]] QazStatus StartDevice(bool initializeHardware);

  /// Reads the first `count` inputs. `matching` counts those that carry the first one's signal, since the last that
  /// does not. With `strict`, a failed read of the first input is a failure whatever it found, and a quad picture is
  /// copied whole into `configuration`; without it, only the quad format is set there, through its own setter.
  [[nodiscard]] QazStatus ReadInputs(VexaVideoConfiguration& configuration, uint32_t count, bool strict,
                                     uint32_t& matching);
  /// Whether one of the first `count` inputs differs from what ReadInputs found.
  bool InputsChanged(uint32_t count);
  [[nodiscard]] QazStatus LockToReference(VexaSyncGeneratorReferenceSource reference,
                                          const VexaVideoConfiguration& configuration, bool endToEnd,
                                          const VexaSDITransport* transport);

  [[nodiscard]] QazStatus SwitchCaptureBuffers(uint32_t count, bool on);
  [[nodiscard]] QazStatus SwitchPlayBuffers(uint32_t count, bool on);
  VexaBufferMemoryMgr* CardMemory() const;
  /// Once the frames are taken, the map of `transport`, if there is one, says whether they play out level B.
  [[nodiscard]] QazStatus LayOutPlayout(VexaVideoFormat format, VexaPixelFormat pixelFormat,
                                        const VexaSDITransport* transport, uint32_t frameCount,
                                        VexaVideoConfiguration& playConfiguration, uint32_t& frameSize);

  /// The given transport, or else the one found on the first input, or else the format's usual one.
  VexaSDITransport WorkingTransport(const VexaVideoConfiguration& picture, const VexaSDITransport* given) const;
  /// From the SDI inputs to the capture buffers.
  [[nodiscard]] QazStatus RouteCapture(VexaVideoConfiguration& input, const VexaVideoConfiguration& capture,
                                       const VexaSDITransport& transport);
  /// From the SDI inputs to the SDI outputs.
  [[nodiscard]] QazStatus RouteEndToEnd(const VexaVideoConfiguration& picture);
  /// From the playout buffers through a scaler card to the dual-link outputs.
  [[nodiscard]] QazStatus RoutePlayoutThroughScaler(const VexaVideoConfiguration* output,
                                                    const VexaVideoConfiguration* playout, uint32_t slot);
  /// From the playout buffers to the dual-link outputs.
  [[nodiscard]] QazStatus RoutePlayout(const VexaVideoConfiguration& output, VexaVideoConfiguration& playout,
                                       uint32_t channels);

  [[nodiscard]] QazStatus RequireOutputs(const VexaSDITransport& transport, uint32_t channels) const;

  // These steps rely on their caller to have required the widgets.

  /// From the dual-link inputs to the dual-link outputs.
  void LoopThrough(uint32_t channels);
  /// Programs the dual-link and SDI outputs and joins them. Dual link leaves link 2 in the transport.
  void DriveOutputs(const VexaVideoConfiguration& picture, VexaSDITransport* transport, uint32_t channels);
  void JoinOutput(uint32_t channel, bool levelB);
  void JoinDualLinkOutput();
  void EmbedAudio(uint32_t channels);

  VexaDevice* mDevice = nullptr;
  VexaSetupWidgets mWidgets;
  std::array<VexaSDIInputStatus, 4> mInputs;
  bool mInputsWereRead = false;

 private:
  static bool IsPresent(const void* pointer) { return pointer != nullptr; }
  template <typename Range>
  requires requires(const Range& range) { range.begin(); }
  static bool IsPresent(const Range& range) { return std::find(range.begin(), range.end(), nullptr) == range.end(); }

  void FetchWidgets();
  [[nodiscard]] QazStatus LayOutFrames(VexaFrameBufferConfiguration& layout, VexaVideoFormat format,
                                       VexaPixelFormat pixelFormat, uint32_t frameCount, uint32_t& frameSize);
  void FeedDualLinkInputs(const VexaVideoConfiguration& picture, const VexaSDITransport& transport, uint32_t channels,
                          bool endBypass);
  /// 4:2:2 into RGB, and anything else from RGB into 4:2:2. The converter asks `picture` itself.
  void Convert(VexaCSCWidget& converter, VexaVideoConfiguration& picture) const;

  const Traits mTraits;
  std::array<VexaSDIInputStatus, 4> mStatuses;  // As read, where mInputs may bear the format of all four together.
  VexaFrameBufferConfiguration mCaptureConfiguration;
  VexaFrameBufferConfiguration mPlayConfiguration;
  VexaDeviceFactory mFactory;
  bool mInitialized = false;
};

}  // namespace vexa
