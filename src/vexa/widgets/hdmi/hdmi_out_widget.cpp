/*
 * Programs the raster of an HDMI output and routes a video source to it. A video configuration is
 * reduced to codes for rate, standard and mode, which are written together with the porch, sync
 * and active sizes of its format. Reading back goes the other way: the codes in the registers are
 * compared with those of one format after another until they match. Initialize has to run first,
 * as it binds the registers and both I2C buses and settles which source codes apply.
 * BuildRegisterIndex describes the same registers by name.
 */
#include "vexa/widgets/hdmi/hdmi_out_widget.h"

#include <tuple>

#include "vexa/common/format.h"
#include "vexa/common/table.h"
#include "vexa/common/video/internal_transport.h"
#include "vexa/device/registers/i2c_registers.h"
#include "vexa/widgets/hdmi/hdmi_out_rasters.h"
#include "vexa/widgets/hdmi/hdmi_out_registers.h"

using namespace vexa;
using namespace vexa::hdmi_out;

namespace {

/// The three fields of the VideoSetup register.
struct SetupCodes {
  // Compares all three fields. The search in GetSourceConfiguration rests on it, so a field added
  // here becomes part of the match.
  bool operator==(const SetupCodes&) const = default;

  uint32_t rate = 0;
  uint32_t standard = 0;
  VideoMode mode = kModeHD;
};

// Serves both directions: setting writes these codes, and getting compares them with the
// registers.
QazStatus GetSetupCodes(const VexaInternalTransport& transport, SetupCodes& codes) {
  VexaVideoRate rate{};
  VexaVideoStandard standard{};
  VEXA_TRY(transport.GetVideoFrameRate(rate));
  VEXA_TRY(transport.GetVideoStandard(standard));
  // A rate or standard without a code becomes 0 instead of an error, so formats that differ can
  // end up with equal codes.
  codes.rate = frameRateToRegister.Encode(rate).value_or(0);
  codes.standard = videoStdToRegister.Encode(standard).value_or(0);
  // SD is asked first, then 3G; whatever is neither counts as HD.
  codes.mode = transport.IsVideoPixelRateSD() ? kModeSD : (transport.IsVideoPixelRate3G() ? kMode3G : kModeHD);
  return QAZ_STATUS_SUCCESS;
}

// A segmented frame travels as two fields, like an interlaced one, so it can use the interlaced
// raster of the same size and rate: 1080psf at 25 uses that of 1080i at 25.
struct BorrowedRaster {
  VexaVideoFormat format;
  VexaVideoFormat lender;
};

constexpr BorrowedRaster kBorrowedRasters[] = {
    {VEXA_VideoFormat_1920x1080psf_2500, VEXA_VideoFormat_1920x1080i_2500},
    {VEXA_VideoFormat_1920x1080psf_2997, VEXA_VideoFormat_1920x1080i_2997},
    {VEXA_VideoFormat_1920x1080psf_3000, VEXA_VideoFormat_1920x1080i_3000},
    {VEXA_VideoFormat_2048x1080psf_2500, VEXA_VideoFormat_2048x1080i_2500},
    {VEXA_VideoFormat_2048x1080psf_2997, VEXA_VideoFormat_2048x1080i_2997},
    {VEXA_VideoFormat_2048x1080psf_3000, VEXA_VideoFormat_2048x1080i_3000},
};

hdmi::ClockedRaster RasterOf(VexaVideoFormat format) {
  // Replaces the format once, before the real search, so a lender needs a record of its own in
  // videoFormatToParams.
  if (const auto* borrowed = FindRow(kBorrowedRasters, &BorrowedRaster::format, format)) format = borrowed->lender;
  const auto* raster = FindRow(videoFormatToParams, &hdmi::ClockedRaster::format, format);
  return raster ? *raster : hdmi::ClockedRaster();
}

// Every register is written; the answer is the first failure, else what the last write answered.
QazStatus WriteRaster(const RegisterBank& bank, const hdmi::ClockedRaster& raster) {
  // A braced list is evaluated from left to right, so the writes happen in the order shown, all of
  // them before FirstFailure looks at the results.
  const QazStatus earlier = FirstFailure({
      bank.Write(kHFrontPorch, raster.hFrontPorch),
      bank.Write(kHSync, raster.hSync),
      bank.Write(kHBackPorch, raster.hBackPorch),
      bank.Write(kHActive, raster.hActive),
      bank.Write(kHTotal, raster.hTotal),
      bank.Write(kVFrontPorch1, raster.vFrontPorch1),
      bank.Write(kVFrontPorch2, raster.vFrontPorch2),
      bank.Write(kVSync1, raster.vSync),
      bank.Write(kVSync2, 0),
      bank.Write(kVBackPorch, raster.vBackPorch),
      bank.Write(kVBlanking1, raster.vBlanking1),
      bank.Write(kVBlanking2, raster.vBlanking2),
      bank.Write(kVActive, raster.vActive),
      bank.Write(kVTotal, raster.vTotal),
  });
  const QazStatus last = bank.Write(kField2Offset, raster.field2Offset);
  VEXA_TRY(earlier);
  return last;
}

}  // namespace

VexaHDMIOutWidget::VexaHDMIOutWidget()
    : mSdSelect(sdSelect.begin(), sdSelect.end()), mHd3GSelect(hd3GSelect.begin(), hd3GSelect.end()) {}

QazStatus VexaHDMIOutWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  VEXA_TRY(BindRegisters(VEXA_Feature_HDMIOutWidget));
  mFixedSourceCodes = FeatureValue(VEXA_Feature_HDMIOutWidgetNoSourceMapping) == 1;
  // Both buses sit at offsets from the bank's base, so BindRegisters must have succeeded before
  // this.
  VEXA_TRY(mChipBus.Initialize(mRegisterCache, mBank.Base() + kChipMaster.offset, kChipDevice));
  VEXA_TRY(mEdidBus.Initialize(mRegisterCache, mBank.Base() + kEdidMaster.offset, kEdidDevice));
  mPixelFormat = VEXA_HDMIOutPixelFormat_YCbCr;
  // Sets the member alone. No raster is written here; that happens in SetSourceConfiguration.
  return mSourceConfiguration.SetDefaultFormat(VEXA_VideoFormat_1920x1080i_2997);
}

QazStatus VexaHDMIOutWidget::SetSourceConfiguration(const VexaVideoConfiguration* configuration) {
  if (configuration == nullptr) return QAZ_STATUS_NULL;
  VexaVideoFormat format{};
  VEXA_TRY(configuration->GetVideoFormat(format));
  if (format < 0 || format >= kVexaVideoFormatCount) return QAZ_STATUS_RANGE;
  // Stored before any register is written, so after a failed write the member already holds the
  // new configuration.
  mSourceConfiguration = *configuration;

  SetupCodes codes;
  VEXA_TRY(GetSetupCodes(VexaInternalTransport(configuration), codes));
  // A failure here ends the call with nothing else written. A failed standard, by contrast, is
  // kept while the chip, mode and raster are still done, and is returned at the end.
  VEXA_TRY(mBank.Write(kFramesPerSec, codes.rate));
  const QazStatus standard = mBank.Write(kVideoStandard, codes.standard);
  // If the chip fails, mode and raster are not written. The standard's failure came earlier, so it
  // takes precedence in the answer.
  if (const QazStatus chip = I2cUpdate(); QazFailed(chip)) return FirstFailure({standard, chip});
  const QazStatus mode = mBank.Write(kVideoMode, codes.mode);
  // The raster is that of the format the configuration gives now; one without a record gets zeros.
  VexaVideoFormat shown = VEXA_VideoFormat_Unknown;
  std::ignore = configuration->GetVideoFormat(shown);
  const QazStatus raster = WriteRaster(mBank, RasterOf(shown));
  VEXA_TRY(FirstFailure({standard, mode}));
  return raster;
}

// Goes by the registers and not by mSourceConfiguration. The caller's object serves as the
// workspace: it is set to each candidate in turn and simply left as it is at the match.
QazStatus VexaHDMIOutWidget::GetSourceConfiguration(VexaVideoConfiguration* configuration) {
  if (configuration == nullptr) return QAZ_STATUS_NULL;
  SetupCodes held;
  VEXA_TRY(mBank.Read(kFramesPerSec, held.rate));
  VEXA_TRY(mBank.Read(kVideoStandard, held.standard));
  VEXA_TRY(mBank.Read(kVideoMode, held.mode));

  // Starts just after Unknown and stops at the first match, so among formats with equal codes the
  // one with the lowest number is reported.
  for (int32_t number = VEXA_VideoFormat_Unknown + 1; number < kVexaVideoFormatCount; ++number) {
    const VexaVideoFormat format{number};
    SetupCodes codes;
    VEXA_TRY(configuration->SetDefaultFormat(format));
    VEXA_TRY(GetSetupCodes(VexaInternalTransport(format), codes));
    if (codes == held) return QAZ_STATUS_SUCCESS;
  }
  // No format has these codes: the caller gets Unknown along with the failure, not the last
  // candidate tried.
  VEXA_TRY(configuration->SetVideoFormat(VEXA_VideoFormat_Unknown));
  return QAZ_STATUS_FAIL;
}

QazStatus VexaHDMIOutWidget::SetVideoFormat(VexaVideoFormat format) {
  const VexaVideoConfiguration configuration(format);
  return SetSourceConfiguration(&configuration);
}

QazStatus VexaHDMIOutWidget::GetVideoFormat(VexaVideoFormat& format) {
  VexaVideoConfiguration configuration;
  // Set first, so a failed lookup leaves Unknown and not the caller's old value.
  format = VEXA_VideoFormat_Unknown;
  const QazStatus status = GetSourceConfiguration(&configuration);
  return status == QAZ_STATUS_SUCCESS ? configuration.GetVideoFormat(format) : status;
}

// Neither of these two touches the value, so a caller must check the status before using it.
QazStatus VexaHDMIOutWidget::GetHorizontalActiveValue(uint32_t& /*value*/) { return QAZ_STATUS_NO_FEATURE; }
QazStatus VexaHDMIOutWidget::GetHorizontalBlankingValue(uint32_t& /*value*/) { return QAZ_STATUS_NO_FEATURE; }

QazStatus VexaHDMIOutWidget::GetHotPlugStatus(bool& present) { return mBank.Read(kHotPlugDetect, present); }
QazStatus VexaHDMIOutWidget::GetHotPlugEventCount(uint32_t& count) {
  return mBank.Straight().Read(kHotPlugEventCount, count);
}

// The flag from Initialize picks the code table here and in GetVideoSource. Both must follow it,
// or a source would read back as another one. With fixed codes, a source outside the table gives
// QAZ_STATUS_BAD_PARAM.
QazStatus VexaHDMIOutWidget::SetVideoSource(VexaVideoSource source) {
  return mFixedSourceCodes ? mBank.WriteCode(kInputXptSel, kFixedSourceCodes, source, QAZ_STATUS_BAD_PARAM)
                           : WriteSource(kInputXptSel, source);
}

QazStatus VexaHDMIOutWidget::GetVideoSource(VexaVideoSource& source) {
  // A code outside the fixed table gives QAZ_STATUS_RANGE here, since the fault lies in the
  // register's content and not in an argument.
  return mFixedSourceCodes ? mBank.ReadCode(kInputXptSel, kFixedSourceCodes, source, QAZ_STATUS_RANGE)
                           : ReadSource(kInputXptSel, source);
}

QazStatus VexaHDMIOutWidget::BuildRegisterIndex() {
  // Describes the same I2C registers once for each master, moved to its offset. The master's
  // number keeps the names apart: for number 1, a register X becomes X1 and a field Y becomes 1Y.
  const auto describeMaster = [this](const Master& master) {
    const auto describe = [&](const Register& reg, std::initializer_list<Field> fields) {
      // The formatted name is a temporary that lives to the end of the statement, so Describe has
      // to be called within it.
      Describe(reg.Moved(master.offset).Named(Format("%s%u", reg.name, master.number).c_str()));
      for (const Field& field : fields) DescribeField(field.Named(Format("%u%s", master.number, field.name).c_str()));
    };
    // The device address gets a table of a single entry, the one device behind this master.
    describe(i2c::kControl, {i2c::kSubAddr.Values(kSubAddressNames), i2c::kDevAddr.Values({&master.device, 1}),
                             i2c::kReadDisable, i2c::kWriteBusy, i2c::kI2cError, i2c::kI2cBusy, i2c::kReseti2c});
    describe(i2c::kData, {i2c::kDataOut, i2c::kDataIn});
  };

  describeMaster(kChipMaster);
  Describe(kVideoSetup, {kVideoMode, kVideoStandard, kFramesPerSec});
  Describe(kHorizontalFrontPorch, {kHFrontPorch});
  Describe(kHorizontalSync, {kHSync});
  Describe(kHorizontalBackPorch, {kHBackPorch});
  Describe(kHorizontalActive, {kHActive});
  Describe(kHorizontalTotal, {kHTotal});
  Describe(kVerticalFrontPorch, {kVFrontPorch1, kVFrontPorch2});
  Describe(kVerticalSync, {kVSync1, kVSync2});
  Describe(kVerticalBackPorch, {kVBackPorch});
  Describe(kVerticalBlankingField1, {kVBlanking1});
  Describe(kVerticalBlankingField2, {kVBlanking2});
  Describe(kVerticalActive, {kVActive});
  Describe(kVerticalTotal, {kVTotal});
  Describe(kField2, {kField2Offset});
  describeMaster(kEdidMaster);
  Describe(kHotPlug, {kHotPlugEventCount, kHotPlugDetect});
  // Described the same way whichever source codes are in use; mFixedSourceCodes plays no part
  // here.
  Describe(kInputSelect, {kInputXptSel});
  return QAZ_STATUS_SUCCESS;
}
