#pragma once

#include <array>

class VexaAESControlWidget;
class VexaAncExtractorV2Widget;
class VexaAncInserterV2Widget;
class VexaAudioBufferWidget;
class VexaBayerFramerWidget;
class VexaCSCWidget;
class VexaDeBayerV2Widget;
class VexaDmaIO;
class VexaDualLinkInWidget;
class VexaDualLinkOutWidget;
class VexaExpansionSlotWidget;
class VexaFrameBufferCaptureWidget;
class VexaFrameBufferPlayWidget;
class VexaHDMI4kOutPyxWidget;
class VexaHDMI4kOutWidget;
class VexaInterruptIO;
class VexaLTCIOWidget;
class VexaLUT1DWidget;
class VexaPyxDeinterlacerWidget;
class VexaRegisterIO;
class VexaSDIInputWidget;
class VexaSDIOutputWidget;
class VexaScaler4kWidget;
class VexaSyncGeneratorWidget;

/// The widgets that a setup utility borrows from its device, by instance. One that the board lacks, or has in another
/// class, is null.
struct VexaSetupWidgets {
  std::array<VexaFrameBufferCaptureWidget*, 5> captureBuffers = {};
  std::array<VexaFrameBufferPlayWidget*, 6> playBuffers = {};  ///< The last two feed HDMI with a 4K picture.
  VexaAudioBufferWidget* audioBuffer = nullptr;
  std::array<VexaExpansionSlotWidget*, 2> expansionSlots = {};
  std::array<VexaScaler4kWidget*, 2> scalers = {};
  VexaSyncGeneratorWidget* syncGenerator = nullptr;
  std::array<VexaCSCWidget*, 8> converters = {};  ///< Four before the outputs, and four behind the inputs.
  std::array<VexaSDIInputWidget*, 4> sdiInputs = {};
  std::array<VexaSDIOutputWidget*, 4> sdiOutputs = {};
  std::array<VexaDualLinkInWidget*, 4> dualLinkInputs = {};
  std::array<VexaDualLinkOutWidget*, 4> dualLinkOutputs = {};
  std::array<VexaLUT1DWidget*, 4> luts = {};
  VexaAncInserterV2Widget* ancInserter = nullptr;
  VexaAncExtractorV2Widget* ancExtractor = nullptr;
  VexaAESControlWidget* aesControl = nullptr;
  VexaLTCIOWidget* ltc = nullptr;
  VexaRegisterIO* registerIO = nullptr;
  std::array<VexaInterruptIO*, 6> interruptIO = {};
  VexaDmaIO* dma = nullptr;

  // Only the Tamsel utility looks for these.
  VexaPyxDeinterlacerWidget* deinterlacer = nullptr;
  VexaHDMI4kOutPyxWidget* tamselHdmiOutput = nullptr;
  std::array<VexaBayerFramerWidget*, 2> bayerFramers = {};
  std::array<VexaDeBayerV2Widget*, 4> deBayers = {};

  // Only the Brackel utility looks for this.
  VexaHDMI4kOutWidget* brackelHdmiOutput = nullptr;
};
