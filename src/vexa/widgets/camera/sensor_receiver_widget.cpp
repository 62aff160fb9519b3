/*
 * Brings up the sensor link, programs the read-out window and sets the frame timing through fields
 * of one register bank. Initialize binds the registers and, where the device names an interrupt
 * block, creates the object that drives it, so it has to succeed before the other calls.
 * SetConfiguration turns a video format into a trigger count and then arms the interrupt. Reset is
 * separate from that: it writes the window and repeats AlignLink, which uses MeasureLink to judge
 * the link, until the result is clean or the attempts run out.
 */
#include "vexa/widgets/camera/sensor_receiver_widget.h"

#include <cstdio>

#include "qaz/time.h"
#include "vexa/common/assign.h"
#include "vexa/common/format.h"
#include "vexa/common/video/video_format_info.h"
#include "vexa/device/interrupts/interrupt_control_widget.h"
#include "vexa/widgets/camera/sensor_receiver_registers.h"

using namespace vexa::sensor_receiver;

namespace {

constexpr int kResetAttempts = 3;
constexpr uint32_t kSettleMs = 50;
constexpr uint32_t kResetStepMicroseconds = 200;

// Divides the clock rate by the frame rate, both held as scale over duration. A rate with a
// duration above 1 is taken as fractional and paired with the clock slowed by 1.001, so the two
// factors cancel: 23.98 gives 148,500,000 / 24 = 6,187,500 clocks, the same whole number as 24.
// SetConfiguration turns away an unknown rate before it gets here.
uint32_t ClocksPerFrame(VexaVideoRate rate) {
  using Info = VexaVideoFormatInfo;
  const uint32_t duration = Info::GetVideoRateDuration(rate);
  const VexaPixelRate clock = duration > 1 ? VEXA_PixelRate_14835 : VEXA_PixelRate_14850;
  return static_cast<uint32_t>(Info::GetPixelRateScale(clock) * duration /
                               (Info::GetPixelRateDuration(clock) * Info::GetVideoRateScale(rate)));
}

}  // namespace

// What one measurement found. The zeros it starts with count as not locked, so a Link that was
// never filled in cannot pass for a clean one.
struct VexaSensorReceiverWidget::Link {
  bool Locked() const { return aligners == kAligners.Max(); }
  // An error count means something only once the aligners are locked, so zero errors alone is not
  // enough.
  bool Clean() const { return Locked() && errors == 0; }

  uint32_t errors = 0;
  uint32_t aligners = 0;
};

// Both are defined here because the header only declares VexaInterruptControlWidget, and the
// unique_ptr needs the complete type to destroy it.
VexaSensorReceiverWidget::VexaSensorReceiverWidget() = default;
VexaSensorReceiverWidget::~VexaSensorReceiverWidget() = default;

QazStatus VexaSensorReceiverWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  if (!HasInstance(VEXA_Feature_SensorReceiverVirtual)) return QAZ_STATUS_NO_FEATURE;
  VEXA_TRY(BindRegisters(VEXA_Feature_SensorReceiverWidget));
  BindVirtualRegisters(VEXA_Feature_SensorReceiverVirtual);

  // The frame interrupt is optional. Without both features the widget still initializes, and
  // mInterruptControl stays null, which is what the other methods test before they use it.
  if (!HasInstance(VEXA_Feature_SensorReceiverWidgetInterruptIndex) ||
      !HasInstance(VEXA_Feature_SensorReceiverWidgetInterruptOffset)) {
    return QAZ_STATUS_SUCCESS;
  }
  mInterruptLine = FeatureValue(VEXA_Feature_SensorReceiverWidgetInterruptOffset, instance);
  mInterruptControl = std::make_unique<VexaInterruptControlWidget>();
  return mInterruptControl->Initialize(control,
                                       FeatureValue(VEXA_Feature_SensorReceiverWidgetInterruptIndex, instance));
}

QazStatus VexaSensorReceiverWidget::InitializeHardware() {
  if (mInterruptControl) {
    const VexaVideoConfiguration configuration(VEXA_VideoFormat_1920x1080p_2398);
    const VexaVideoTransport transport(configuration);
    VEXA_TRY(mInterruptControl->SetConfiguration(&configuration, &transport, mInterruptLine));
  }
  return vexa::SuccessUnlessFailed(SetFrameOffsetCount(0));
}

QazStatus VexaSensorReceiverWidget::SetConfiguration(const VexaVideoConfiguration& configuration) {
  const VexaVideoTransport transport(configuration);
  VexaVideoRate rate = {};
  VexaPixelRate pixelRate = {};
  uint32_t lines = 0;
  VEXA_TRY(transport.GetVideoFrameRate(rate));
  VEXA_TRY(transport.GetVideoPixelRate(pixelRate));
  VEXA_TRY(transport.GetVideoHeight(lines));
  // Checked before anything is stored or written, so a refused format leaves the previous
  // configuration in force. The pixel rate is only tested here; the trigger count depends on the
  // frame rate alone.
  if (rate == VEXA_VideoRate_Unknown || pixelRate == VEXA_PixelRate_Unknown || lines == 0) return QAZ_STATUS_BAD_PARAM;

  // Stored ahead of the register writes, so GetConfiguration gives the new format even if one of
  // them fails.
  mConfiguration = configuration;
  VEXA_TRY(SetFrameTriggerCount(ClocksPerFrame(rate)));
  if (mInterruptControl) {
    VEXA_TRY(mInterruptControl->SetConfiguration(&mConfiguration, &transport, mInterruptLine));
    // Enabled last, once the interrupt block has the timing of the new format.
    VEXA_TRY(mInterruptControl->SetInterruptEnable(true));
  }

  // A dither stage that nobody has set up would hold back the low bits of the data.
  uint32_t dither = 0;
  VEXA_TRY(mBank.Read(kDither, dither));
  // Only a register that reads entirely zero is written, so a dither setup made earlier survives a
  // change of format.
  if (dither == 0) VEXA_TRY(mBank.Write(kDither, kDataEnable.Mask()));
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaSensorReceiverWidget::GetConfiguration(VexaVideoConfiguration& configuration) {
  return vexa::Assign(configuration, mConfiguration);
}

QazStatus VexaSensorReceiverWidget::GetInterruptControlIndex(uint32_t& index) {
  return mInterruptControl ? vexa::Assign(index, mInterruptControl->GetIndex()) : QAZ_STATUS_FAIL;
}

// An attempt costs about 100 ms if the first measurement is clean, and about 200 ms if the resets
// and a second measurement follow. Only a link that is not clean is tried again; a failed register
// access ends the loop at once.
QazStatus VexaSensorReceiverWidget::Reset(VEXA_SensorVerticalResolution resolution) {
  const bool exact = resolution == VEXA_SensorVerticalResolution_2160;
  VEXA_TRY(mBank.WriteTogether({{kWindowStart, exact ? 0 : 2}, {kWindowLines, exact ? 2160 : 2164}}));

  for (int attempt = 1; attempt <= kResetAttempts; ++attempt) {
    Link link;
    // A clean link answers what ending the alignment answered.
    const QazStatus status = AlignLink(k3072Lines.Pack(resolution == VEXA_SensorVerticalResolution_3072), link);
    if (QazFailed(status) || link.Clean()) return status;

    if (link.Locked()) {
      std::fprintf(stderr, "VexaSensorReceiverWidget::%s: New error count:%d (Retry:%d)\n", __func__,
                   static_cast<int>(link.errors), attempt);
    } else {
      std::fprintf(stderr, "VexaSensorReceiverWidget::%s: The Aligners are not locked:0x%X (Retry:%d)\n", __func__,
                   link.aligners, attempt);
    }
  }
  return QAZ_STATUS_NOT_READY;
}

// Measures first and resets only if needed, so a link that already works is not disturbed. Each
// write replaces the whole reset word, which is why the resolution bit is carried in all of them.
QazStatus VexaSensorReceiverWidget::AlignLink(uint32_t resolutionBit, Link& link) {
  const uint32_t aligning = resolutionBit | kAlignmentMode.Mask();
  VEXA_TRY(mBank.Write(kReset, aligning));
  VEXA_TRY(MeasureLink(link));

  if (!link.Clean()) {
    // All three are reset together and released one by one, the clock first.
    constexpr uint32_t kPll = kPllReset.Mask();
    constexpr uint32_t kFifo = kFifoReset.Mask();
    constexpr uint32_t kAligner = kAlignerReset.Mask();
    // Four steps of 200 microseconds: all three held, then FIFO and aligner, then the aligner
    // alone, then none.
    for (const uint32_t held : {kPll | kFifo | kAligner, kFifo | kAligner, kAligner, 0u}) {
      VEXA_TRY(mBank.Write(kReset, aligning | held));
      QazTime::SleepInMicroseconds(kResetStepMicroseconds);
    }
    VEXA_TRY(MeasureLink(link));
  }
  // Drops alignment mode but keeps the resolution bit, whether or not the link came out clean.
  return mBank.Write(kReset, resolutionBit);
}

// The first wait lets the link settle after the last reset write. The errors from that time are
// then cleared, so the count covers only the second wait of 50 ms.
QazStatus VexaSensorReceiverWidget::MeasureLink(Link& link) {
  QazTime::Sleep(kSettleMs);
  VEXA_TRY(ClearErrorCount());
  QazTime::Sleep(kSettleMs);
  VEXA_TRY(GetErrorCount(link.errors));
  return GetAlignerStatus(link.aligners);
}

QazStatus VexaSensorReceiverWidget::ClearErrorCount() {
  // A pulse: the bit is set and then taken back, in that order.
  return mBank.WriteEach({{kErrorReset, true}, {kErrorReset, false}});
}

QazStatus VexaSensorReceiverWidget::GetErrorCount(uint32_t& count) {
  count = 0;
  return mBank.Straight().Read(kErrorCount, count);
}

QazStatus VexaSensorReceiverWidget::GetAlignerStatus(uint32_t& status) { return mBank.Read(kAligners, status); }

QazStatus VexaSensorReceiverWidget::SetFrameTriggerCount(uint32_t clocks) { return mBank.Write(kFrameTrigger, clocks); }
QazStatus VexaSensorReceiverWidget::GetFrameTriggerCount(uint32_t& clocks) { return mBank.Read(kFrameTrigger, clocks); }
QazStatus VexaSensorReceiverWidget::SetFrameOffsetCount(uint32_t clocks) { return mBank.Write(kFrameOffset, clocks); }
QazStatus VexaSensorReceiverWidget::GetFrameOffsetCount(uint32_t& clocks) { return mBank.Read(kFrameOffset, clocks); }

QazStatus VexaSensorReceiverWidget::BuildRegisterIndex() {
  const auto describeChannels = [this](const Correction& correction) {
    for (uint32_t i = 0; i < kChannelNames.size(); ++i) {
      // The channel registers follow one another, so channel i is the first register moved by i,
      // with the channel's name added to the correction's.
      Describe(correction.first.Moved(i).Named(vexa::Format("%s %s", correction.first.name, kChannelNames[i]).c_str()));
    }
  };

  Describe(kReset, {kPllReset, kFifoReset, kAlignerReset, kReceiverReset, k3072Lines, kAlignmentMode});
  Describe(kErrorStatus, {kAligners, kErrorCount, kErrorReset});
  // This register has no parts, so a single field spans it and borrows its name.
  Describe(kFrameTrigger, {kFrameTrigger.Whole(kFrameTrigger.name)});
  Describe(kFrameOffset, {kFrameOffset.Whole(kFrameOffset.name)});
  Describe(kWindow, {kWindowStart, kWindowLines});
  Describe(kDither, {kDataEnable, kDitherEnable, kDitherShift, kColorMode, kColorData, kDataShift, kMatteEnable});
  Describe(kMatte0, {kMatteRed, kMatteGreen1});
  Describe(kMatte1, {kMatteGreen2, kMatteBlue});
  for (const auto& field : kFullFieldAddresses) {
    for (const vexa::Register& line : field) Describe(line);
  }
  Describe(kFullField, {kCorrectionDisable, kMemoryDisable});
  describeChannels(kBlackOffset);
  Describe(kDitherScale);
  for (const Correction& correction : {kBlackSubtract, kScaleMultiply, kWhiteBalance, kDigitalGain, kRoundingAdder,
                                       kBarrelShifter, kLowClip, kHighClip}) {
    describeChannels(correction);
  }
  Describe(kFullFieldState);
  return QAZ_STATUS_SUCCESS;
}
