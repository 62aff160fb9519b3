#pragma once

#include <cstdint>
#include <string>

#include "qaz/lock.h"
#include "vexa/setup/setup_utility.h"
#include "vexa/widgets/camera/bayer_framer_widget.h"
#include "vexa/widgets/camera/de_bayer_widget.h"

/// Any other value is free run too.
enum VexaTamselReferenceLock : int32_t {
  VEXA_TamselReferenceLock_External = 0,
  VEXA_TamselReferenceLock_FreeRun = 1,
  VEXA_TamselReferenceLock_SDIIn1 = 2,
};

/// Brings a Tamsel board into a working state; see vexa::SetupUtility. For a capture:
///
///     utility.initializeDevice(0, true);
///     utility.determineInputConfig(input, true);
///     utility.deviceLock(VEXA_TamselReferenceLock_SDIIn1, input, false, nullptr);
///     utility.setupCaptureBuffers(input, pixelFormat, 8, capture, frameSize);
///     utility.setupInputPath(&input, &capture, false, nullptr);
///     utility.enableCaptureBufs(1);
class VexaTamselSetupUtility : public vexa::SetupUtility {
 public:
  /// Opens the kinds of board that RegisterProducts names, or those of `products`.
  VexaTamselSetupUtility();
  explicit VexaTamselSetupUtility(VexaDeviceFactory::ProductList products);

  /// For the devices that it opens from now on; see VexaTamselDevice::SetBitstreamDirectory.
  void setBitstreamDirectory(std::string directory);
  /// Releases the last device and opens the one at this position of the local list, whatever its kind. With
  /// `initializeHardware` it also starts the board up and switches its buffers off.
  QazStatus initializeDevice(uint32_t index, bool initializeHardware);
  /// Reads the PCIe link. QAZ_STATUS_FAIL unless it is of generation 2 with 8 lanes.
  QazStatus validatePCIBus(uint32_t& generation, uint32_t& lanes);

  // Inputs and reference.

  /// The picture on the first SDI input, in its quad format if all four inputs carry one signal. QAZ_STATUS_NO_DATA
  /// without a known format. The flag is not used.
  QazStatus determineInputConfig(VexaVideoConfiguration& configuration, bool);
  /// The same from the first `count` inputs, four at most.
  QazStatus determineInputConfig(VexaVideoConfiguration& configuration, uint32_t count);
  /// Whether an input now differs from what determineInputConfig found. It looks at the first, or at as many as the
  /// form with a count last found to match.
  bool videoHasChanged();
  /// Programs the sync generator, or gives its refusal, and waits up to 4 seconds. To get no lock is no failure. The
  /// transport may be null.
  QazStatus deviceLock(VexaTamselReferenceLock reference, VexaVideoConfiguration& configuration, bool endToEnd,
                       VexaSDITransport* transport);

  // Buffers.

  /// The first `count` of them; QAZ_STATUS_RANGE for more than five and six.
  QazStatus enableCaptureBufs(uint32_t count);
  QazStatus enablePlayBufs(uint32_t count);
  QazStatus disableANCBuf();
  /// Lays out frames, and gives the picture that they play as and its size in bytes.
  QazStatus setupPlayBuffers(VexaVideoFormat format, VexaPixelFormat pixelFormat, VexaSDITransport* transport,
                             uint32_t frameCount, VexaVideoConfiguration& playConfiguration, uint32_t& frameSize);

  // Paths. One that converts between RGB and YUV gives the SMPTE range to the caller's `input` or `playout`.

  /// Routes the SDI inputs to the capture buffers, and with `loopThrough` to the SDI and HDMI outputs too. A null
  /// transport stands for the one found on the first input.
  QazStatus setupInputPath(VexaVideoConfiguration* input, VexaVideoConfiguration* capture, bool loopThrough,
                           VexaSDITransport* transport);
  /// Routes the playout buffers to all outputs, and programs them as setAllOutputs does; HDMI only if asked.
  QazStatus setupOutputPath(VexaVideoConfiguration* output, VexaVideoConfiguration* playout,
                            VexaSDITransport* transport, bool hdmi);
  /// Programs the four SDI outputs; for dual link the first two, which leaves link 2 in the transport. A null one
  /// stands for the format's usual transport.
  QazStatus setAllOutputs(VexaVideoConfiguration* configuration, VexaSDITransport* transport);
  /// Programs the HDMI output for the picture, and blocks until it runs. Its source stays as it is.
  QazStatus setupHDMI(VexaVideoConfiguration& configuration);
  /// Shows the last two playout buffers. QAZ_STATUS_UNSUPPORTED if getHDMIQuadFormat finds none. The pixel format is
  /// not used.
  QazStatus setupHDMIQuad(VexaVideoFormat format, VexaPixelFormat pixelFormat);
  /// What a 4K format becomes on HDMI, at half its rate if need be; Unknown if there is none.
  VexaVideoFormat getHDMIQuadFormat(VexaVideoFormat format);
  /// Locks to the first SDI input and passes picture and audio straight to the outputs. Fails as determineInputConfig
  /// and deviceLock do.
  QazStatus SetEtoE();
  /// Puts the scaler card in slot 0 or 1 into the path that setupOutputPath has made. The first card also feeds HDMI;
  /// the second returns two pictures, on the last two outputs. With RGB on both sides the caller feeds the card.
  QazStatus insertScalerInOuputPath(VexaVideoConfiguration* output, VexaVideoConfiguration* playout, uint32_t slot);

  // Raw camera pictures. A refusal of the Bayer framer or of a de-Bayer block is a failure.

  /// Captures through the Bayer framers. If there are two, both write to the same frames.
  QazStatus SetupRAWCapture(uint32_t framers, VexaVideoFormat format, VexaPixelFormat pixelFormat, uint32_t frameCount,
                            VexaBayerFramerMode mode, VexaVideoConfiguration& captureConfiguration,
                            uint32_t& frameSize);
  /// Captures all four SDI inputs, each pair into frames of its own.
  QazStatus SetupHSRAWCapture(VexaVideoFormat format, uint32_t frameCount, VexaVideoConfiguration* input,
                              VexaSDITransport* transport, VexaVideoConfiguration& captureConfiguration,
                              uint32_t& frameSize);
  /// Plays through the de-Bayer blocks and the LUTs. `rgbOutput` turns the transport into 12-bit 4:4:4 on 3G level B.
  QazStatus SetupRAWPlay(VexaVideoFormat rawFormat, VexaPixelFormat pixelFormat, VexaVideoFormat outputFormat,
                         VexaSDITransport* transport, uint32_t frameCount, bool rgbOutput, bool crop,
                         VexaVideoConfiguration& playConfiguration, uint32_t& frameSize, VexaDeBayerColorPhase phase);

  QazStatus routeFramerInput();
  /// From the playout buffers to the dual-link outputs if `direct`, and else to the converters before them.
  QazStatus routeDeBayerOutput(bool direct);
  QazStatus congfigureBayerFramer(VexaVideoConfiguration* source, VexaBayerFramerMode mode);
  /// Gives each block one channel of the frames, and leaves the last channel in `frames`.
  QazStatus configureDeBayer(VexaFrameBufferConfiguration* frames, bool crop, VexaDeBayerColorPhase phase);

 private:
  [[nodiscard]] QazStatus RequireHDMI(bool quad) const;
  void LayOutHDMIBuffers(VexaVideoFormat format, VexaPixelFormat pixelFormat, uint32_t baseAddress);
  void StartHDMI(const VexaVideoConfiguration& picture, bool centerCut);
  void LoopToOutputs(VexaVideoConfiguration& input, const VexaSDITransport& transport);

  std::string mBitstreamDirectory;
  uint32_t mMatchingInputs = 0;
  QazLock mInputLock;
};
