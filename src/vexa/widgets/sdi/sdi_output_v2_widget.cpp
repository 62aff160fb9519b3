/*
 * Adds a raster, a 2K crop window, time code and an output switch to the basic SDI transmitter.
 * The crop mode only waits in a virtual register until SetVideoConfiguration reads it, programs
 * the window, lets the base class set up the signal and then programs the raster. Configuration
 * and transport are stored last, as the caller gave them, and GetVideoConfiguration answers from
 * that stored state and not from the signal registers.
 */
#include "vexa/widgets/sdi/sdi_output_v2_widget.h"

#include "vexa/common/assign.h"
#include "vexa/widgets/active_low.h"
#include "vexa/widgets/sdi/sdi_output_registers.h"
#include "vexa/widgets/sdi_signal.h"

using namespace vexa;
using namespace vexa::sdi;
using namespace vexa::sdi_output;

VexaSDIOutputV2Widget::VexaSDIOutputV2Widget() : VexaSDIOutputV2Widget(kLayout, kRaster) {}

// VexaSDIOutputWidget comes first in the class's base list, so mBank already exists when the
// raster base is given it.
VexaSDIOutputV2Widget::VexaSDIOutputV2Widget(const Layout& layout, const RasterLayout& raster)
    : VexaSDIOutputWidget(layout), VexaSDIRaster(mBank, raster) {}

QazStatus VexaSDIOutputV2Widget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaSDIOutputWidget::Initialize(control, instance));
  // Success here does not depend on the virtual feature being present; the third generation adds
  // that check itself.
  BindVirtualRegisters(VEXA_Feature_SDIOutputVirtual);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaSDIOutputV2Widget::SetVideoConfiguration(const VexaVideoConfiguration* configuration,
                                                       const VexaSDITransport* transport) {
  if (configuration == nullptr) return QAZ_STATUS_NULL;
  // Built even when the caller passes a transport, because the raster below is always taken from
  // it.
  const VexaSDITransport ownTransport = DefaultTransport(configuration);
  if (transport == nullptr) transport = &ownTransport;

  // The raster is that of the picture that enters the window, and the transmitter is told what leaves it.
  VexaVideoConfiguration picture = *configuration;
  // Crop works on these copies, so the caller's arguments stay as they were for the store at the
  // end.
  VexaSDITransport wire = *transport;
  auto mode = VEXA_VideoCropMode_NoCrop;
  VEXA_TRY(Get2kVideoCropMode(mode));
  const bool cropped = crop_2k::Crop(mode, crop_2k::Quadrants::kCropped, picture, wire);
  // Writing 0 when nothing is cropped removes a window left by an earlier configuration.
  VEXA_TRY(mBank.Write(kCrop.control, cropped ? crop_2k::WindowWord(mode) : 0));
  VEXA_TRY(VexaSDIOutputWidget::SetVideoConfiguration(&picture, &wire));
  // Uses the transport made before cropping: the raster describes the 2K picture entering the
  // window even when HD leaves it.
  VEXA_TRY(ProgramRaster(ownTransport));

  // Reached only once the hardware writes have succeeded, so a failed call does not replace the
  // stored state.
  mConfiguration = *configuration;
  mTransport = *transport;
  VEXA_TRY(StoreState(&mConfiguration, kStoredConfiguration));
  return StoreState(&mTransport, kStoredTransport);
}

QazStatus VexaSDIOutputV2Widget::GetVideoConfiguration(VexaVideoConfiguration* configuration,
                                                       VexaSDITransport* transport) {
  // The arguments are filled after the last read, so a failure leaves them untouched.
  auto mode = VEXA_VideoCropMode_NoCrop;
  VEXA_TRY(LoadState(&mConfiguration, kStoredConfiguration));
  VEXA_TRY(LoadState(&mTransport, kStoredTransport));
  VEXA_TRY(Get2kVideoCropMode(mode));
  if (configuration != nullptr) *configuration = mConfiguration;
  if (transport != nullptr) *transport = mTransport;
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaSDIOutputV2Widget::Set2kVideoCropMode(VexaVideoCropMode mode) {
  return SuccessUnlessFailed(mVirtualBank.Write(kCropMode, mode));
}

QazStatus VexaSDIOutputV2Widget::Get2kVideoCropMode(VexaVideoCropMode& mode) {
  uint32_t word = 0;
  VEXA_TRY(mVirtualBank.Read(kCropMode, word));
  // The word comes from a register shared with other clients, so it passes through ModeOf before
  // it becomes a mode.
  return Assign(mode, crop_2k::ModeOf(word));
}

QazStatus VexaSDIOutputV2Widget::SetTimeCodeEnable(bool enable) { return mBank.Write(kTimeCodeEnable, enable); }
QazStatus VexaSDIOutputV2Widget::GetTimeCodeEnable(bool& enabled) {
  return SuccessUnlessFailed(mBank.Read(kTimeCodeEnable, enabled));
}

QazStatus VexaSDIOutputV2Widget::SetTimeCodeData(uint32_t low, uint32_t high) {
  return mBank.WriteEach({{kTimeCodeLow, low}, {kTimeCodeHigh, high}});
}

QazStatus VexaSDIOutputV2Widget::GetTimeCodeData(uint32_t& low, uint32_t& high) {
  VEXA_TRY(mBank.Read(kTimeCodeLow, low));
  return SuccessUnlessFailed(mBank.Read(kTimeCodeHigh, high));
}

// Each value has an eight-bit field, 0 to 255. The insertion enable in the same register is not
// among the fields written.
QazStatus VexaSDIOutputV2Widget::SetTimeCodeDBB(uint32_t dbb1, uint32_t dbb2) {
  return mBank.WriteEach({{kDbb1, dbb1}, {kDbb2, dbb2}});
}

QazStatus VexaSDIOutputV2Widget::GetTimeCodeDBB(uint32_t& dbb1, uint32_t& dbb2) {
  VEXA_TRY(mBank.Read(kDbb1, dbb1));
  return SuccessUnlessFailed(mBank.Read(kDbb2, dbb2));
}

QazStatus VexaSDIOutputV2Widget::SetOutputEnable(bool enable) { return mBank.Write(kDisable, !enable); }

// Reads the disable bit and inverts it, the counterpart of the negation in SetOutputEnable.
QazStatus VexaSDIOutputV2Widget::GetOutputEnable(bool& enabled) {
  return SuccessUnlessFailed(ReadActiveLow(mBank, kDisable, enabled));
}
