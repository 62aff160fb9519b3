#pragma once

#include <cstdint>
#include <string>

#include "vexa/device/routing/video_source.h"
#include "vexa/setup/setup_utility.h"

/// Any other value is free run too.
enum VexaBrackelReferenceLock : int32_t {
  VEXA_BrackelReferenceLock_External = 0,
  VEXA_BrackelReferenceLock_FreeRun = 1,
  VEXA_BrackelReferenceLock_SDIIn1 = 2,
};

/// Brings a Brackel board into a working state; see vexa::SetupUtility. The board has one converter behind its inputs
/// and no expansion slot, so it cannot convert a quad picture for capture, nor insert a scaler.
class VexaBrackelSetupUtility : public vexa::SetupUtility {
 public:
  /// Opens the kinds of board that RegisterProducts names, or those of `products`.
  VexaBrackelSetupUtility();
  explicit VexaBrackelSetupUtility(VexaDeviceFactory::ProductList products);

  /// Releases the last device and opens the one at this position of the local list, whatever its kind. With
  /// `initializeHardware` it also starts the board up and switches its buffers off.
  QazStatus initializeDevice(uint32_t index, bool initializeHardware);

  /// Display texts; "Unknown" beyond the enumeration. Members of an object, though they read nothing of it.
  std::string getFormatInfo(VexaVideoFormat format) { return SetupUtility::getFormatInfo(format); }
  std::string getRateInfo(VexaVideoRate rate) { return SetupUtility::getRateInfo(rate); }

  /// The picture on the first SDI input, in its quad format if all four inputs carry one signal. QAZ_STATUS_NO_DATA
  /// without a known format. The flag is not used.
  QazStatus determineInputConfig(VexaVideoConfiguration& configuration, bool);
  /// Whether the first input now differs from what determineInputConfig found.
  bool videoHasChanged();
  /// Programs the sync generator, or gives its refusal, and waits up to 4 seconds. To get no lock is no failure. The
  /// transport may be null.
  QazStatus deviceLock(VexaBrackelReferenceLock reference, VexaVideoConfiguration& configuration,
                       VexaSDITransport* transport);

  QazStatus enableCaptureBufs();
  QazStatus enablePlayBufs();
  /// Lays out frames, and gives the picture that they play as and its size in bytes.
  QazStatus setupPlayBuffers(VexaVideoFormat format, VexaPixelFormat pixelFormat, uint32_t frameCount,
                             VexaVideoConfiguration& playConfiguration, uint32_t& frameSize);

  /// Routes the SDI inputs to the capture buffers, converting between RGB and YUV where the pictures differ. A null
  /// transport stands for the one found on the first input. `loopThrough` also feeds the dual-link outputs.
  QazStatus setupInputPath(VexaVideoConfiguration* input, VexaVideoConfiguration* capture, bool loopThrough,
                           VexaSDITransport* transport);
  /// Routes the playout buffers to the SDI outputs likewise. A null transport stands for the format's usual one.
  QazStatus setupOutputPath(VexaVideoConfiguration* output, VexaVideoConfiguration* playout,
                            VexaSDITransport* transport);
  /// Gives the first four outputs the format, each on its own cable.
  QazStatus setAllOutputs(VexaVideoFormat format);
  /// Locks to the first SDI input and passes the inputs straight to the outputs. Fails as determineInputConfig and
  /// deviceLock do.
  QazStatus SetEtoE();
  /// Puts the scaler card in slot 0 or 1 into the path that setupOutputPath has made.
  QazStatus insertScalerInOuputPath(VexaVideoConfiguration* output, VexaVideoConfiguration* playout, uint32_t slot);

 private:
  void ShowOnHDMI(const VexaVideoConfiguration& picture, VexaVideoSource source);
};
