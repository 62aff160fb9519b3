#pragma once

#include <array>
#include <cstdint>

#include "vexa/widgets/hdmi/hdmi_in_multi_map_base.h"

/// An HDMI input up to 4K, on a receiver chip with several register maps. It takes the format from the measured raster.
///
/// Environment variables for diagnosis:
///
///     QAZHDMILOG         if set at Initialize, the widget logs to standard error
///     QAZHDMIDUMP        if set, each pass prints the chip's IO and HDMI maps to standard output
///     QAZHDMIEDID        the EDID to offer: 0 (the default), 1 HD only, 2 with frame-packed 3D, 3 with 4:2:0
///     QAZHDMICLOCKPHASE  the phase of the chip's output clock, 0 to 31
///     QAZHDMIINVERTLLC   if set, that clock is inverted
class VexaHDMIInV2Widget : public VexaHDMIInMultiMapBase {
 public:
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  /// Succeeds whatever the chip answers, because some firmware has another receiver in this block's place.
  QazStatus InitializeHardware() override;
  QazStatus BuildRegisterIndex() override;

  /// Keeps the chip and the block in step with the source, and always succeeds. `retry` asks for another call soon,
  /// because something is still settling.
  QazStatus PeriodicUpdate(bool& retry);

  /// What it last found. A DVI source has no colour space.
  QazStatus GetConnectionStatus(VexaHDMI_ConnectionStatus& status);
  /// Unknown unless GetVideoConfiguration succeeds.
  QazStatus GetVideoFormat(VexaVideoFormat& format);
  QazStatus GetDetectedColorspace(VexaHDMIInColorspace& colorspace);
  /// The rate within 0.6 % of its measurements.
  QazStatus GetFrameRate(VexaVideoRate& rate);

  /// Reads the HDMI map. A failed read is also reported as DVI or as no input.
  QazStatus GetDVIStatus(VexaHDMIInDVIvsHDMI& mode);

  /// Drops the hot-plug line until the next InitializeHardware.
  QazStatus ClearHPD();

  QazStatus CropStartOffset(uint32_t start);
  QazStatus CropEndOffset(uint32_t end);
  QazStatus EnableCrop(bool enable);
  QazStatus DebugRetimerWrite(uint32_t value);

  // The chip.

  /// Selects a map by its I2C address. With `read` this waits until the block has fetched the whole of it. Gives the
  /// first failure, else success.
  QazStatus SelectBank(uint8_t bank, bool read);
  QazStatus ReadRamDataReady();
  QazStatus ReadI2c(uint8_t reg, uint8_t& value);
  QazStatus WriteI2c(uint8_t reg, uint8_t value);
  /// Without `keepRead` the read cycle is paused before and after.
  QazStatus WriteMultiI2c(const VEXA_I2cIoRegisterLoadItem* list, bool keepRead);
  /// The low `bits` bits of `reg`, the high byte, and the register after it, shifted right.
  QazStatus GetPairedValue(uint8_t reg, uint32_t& value, uint32_t bits, uint32_t shift);

  // The steps of PeriodicUpdate.

  /// Reads the IO map.
  QazStatus GetInputClockPresent(bool& present);
  /// These read the HDMI map.
  bool InputIsLocked();
  QazStatus GetDetectedHTiming();
  QazStatus GetDetectedVTiming();
  /// These read the infoframe map. A failed read gives QAZ_STATUS_IO, a wrong header QAZ_STATUS_BAD_PARAM.
  QazStatus ReadAVIInfoFrameData(VexaVesaFormat& vesa, VEXA_HDMI_AVI_Params& params);
  QazStatus ReadVSIInfoFrameData(VexaHDMI_3D_FORMAT& format3D, VexaHDMI4KStatus& status4K);
  /// Logs a record that is new.
  QazStatus CopyAVIframeData(VEXA_HDMI_AVI_Params& fresh, VEXA_HDMI_AVI_Params& stored);

  /// These run every step, and give the first failure.
  QazStatus SetMode_4K_Non4K(VexaHDMI4KStatus status);
  QazStatus SetPixelClock();

  QazStatus PollForVideoFormat(VexaVideoFormat& format, VexaVideoRate rate, VexaVesaFormat& vesa,
                               VexaHDMI_3D_FORMAT& format3D, VexaHDMI4KStatus& status4K);
  /// Programs the block with the format and the measured raster.
  QazStatus VideoFormatChanged(VexaVideoFormat format);
  QazStatus SetProgressiveDetected(bool& progressive);

  /// One line of at most 255 characters, headed by `number` or else by an `error` other than 0.
  [[gnu::format(printf, 5, 6)]] void Log(int number, const char* file, int error, const char* format, ...);

 private:
  struct Pass;

  /// A line in pixels, or a field in lines.
  struct Axis {
    uint32_t total = 0;
    uint32_t active = 0;
    uint32_t frontPorch = 0;
    uint32_t sync = 0;
    uint32_t backPorch = 0;
  };

  /// What the next passes are to do or to log.
  enum Pending : uint32_t {
    kMeasureClock = 0x001,
    kLogVesaFormat = 0x002,
    kLogClock = 0x004,
    kLogVTiming = 0x008,
    kLogHTiming = 0x010,
    kLogVendorInfoFrame = 0x020,
    kLogAviInfoFrame = 0x040,
    kChangeFormat = 0x080,
    kLogFrameRate = 0x100,
    kEverything = 0x1FF,
  };

  /// Whether it was pending, which it no longer is.
  bool Take(Pending task);
  bool HasSlowClock() const;

  QazStatus Load(uint8_t map, const VEXA_I2cIoRegisterLoadItem* list);
  QazStatus WriteOneByOne(std::span<const VEXA_I2cIoRegisterLoadItem> items);
  /// 0 if the read fails.
  uint32_t ReadFlags(const vexa::Field& field);
  QazStatus ReadMeasurement(const vexa::Field& field, uint32_t& value);

  void ReadIoStatus(Pass& pass);
  void ProgramVideoMap();
  void ReadHdmiStatus(Pass& pass);

  /// Each tells whether its stage has settled, so that the pass can go on.
  bool SettleLock(const Pass& pass);
  bool SettleClock(const Pass& pass);
  bool SettleDereplicator(const Pass& pass);
  bool SettleRaster();
  bool SettleInfoFrames(Pass& pass);
  bool Settle4K(const Pass& pass);
  bool SettleFormat(const Pass& pass);

  void LoseFormat();
  VexaVesaFormat InferVesaFormat(const Pass& pass, VexaVideoRate rate);
  QazStatus WriteMeasurements();
  QazStatus WriteRaster(VexaVideoFormat format, uint32_t videoMode);

  bool mLogging = false;
  uint32_t mPending = 0;
  bool mSourcePresent = false;
  VexaHDMIInColorspace mColorspace = VEXA_HDMIInColorspace_Unknown;
  double mTmdsMHz = 0;
  bool mPixelRepetition = false;
  uint32_t mDeepColor = 0;  ///< 0, 1 or 2 for 8, 10 or 12 bits.
  bool mInterlaced = false;
  Axis mLine;
  std::array<Axis, 2> mFields;
};

/// Prints the selected map to standard output, if QAZHDMIDUMP is set.
void dumpBank(VexaI2cIo* bus, const char* label);
