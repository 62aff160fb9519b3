/*
 * Programs the ProRes decoder block from a configuration and tells what picture then comes out of
 * it. SetConfiguration takes all it needs from the configuration's video format and quality: the
 * engines come first, then the mode flags and the raster timing, and the memory enables follow
 * when those are set. GetOutputVideoConfiguration goes the other way, from the stored format and
 * the 4:4:4 bit read back from the block. The base classes supply the engine, address and shared
 * timing work.
 */
#include "vexa/widgets/codec/prores_decoder_widget.h"

#include "vexa/common/video/internal_transport.h"
#include "vexa/common/video/video_configuration.h"
#include "vexa/common/video/video_format_info.h"
#include "vexa/widgets/codec/prores_registers.h"

using namespace vexa::prores;
using namespace vexa::prores::decoder;

namespace {

constexpr vexa::CodecBlock kBlock{.registers = VEXA_Feature_ProResDecoderWidget,
                                  .virtualRegisters = VEXA_Feature_ProResDecoderVirtual,
                                  .frameAddress = kFrameAddress,
                                  .numbersStraight = true};
// Rasters of this width keep the aspect ratio that SetDefaultFormat gave them.
constexpr uint32_t kCinemaWidth = 2048;

}  // namespace

// VexaProResWidget stands first in the list of bases, so mBank exists by the time it is handed to
// the timing base.
VexaProResDecoderWidget::VexaProResDecoderWidget()
    : VexaProResWidget(kBlock), VexaCodecOutputTiming(mBank, kTiming, /*numbersStraight=*/true) {}

QazStatus VexaProResDecoderWidget::SetConfiguration(VexaProResCodecConfiguration* configuration) {
  if (configuration == nullptr) return QAZ_STATUS_NULL;
  VexaVideoFormat format{};
  VEXA_TRY(configuration->GetVideoFormat(format));
  const VexaProResStandard standard = VexaProResStandardInfo::GetProResStandard(format);
  // Ends the call before the working copy or a register has been touched.
  if (standard == VEXA_ProResStandard_Unknown) return QAZ_STATUS_FAIL;

  SetWorkingCopy(*configuration);
  VEXA_TRY(ProgramEngines(standard));

  VexaProResQuality quality{};
  VEXA_TRY(configuration->GetCodecQuality(quality));
  // The sampling follows from the codec quality, not from the video format.
  VEXA_TRY(Set444Mode(Is444(quality)));

  const VexaInternalTransport transport(format);
  VEXA_TRY(SetProgressiveVideoOutput(transport.IsProgressive()));
  // Standard definition gets its own colorimetry; every other pixel rate clears the flag and so
  // gets Rec. 709.
  VEXA_TRY(SetYUV608ColorSpace(transport.IsVideoPixelRateSD()));
  VEXA_TRY(SetHighRateMode(transport.IsVideoPixelRate3G()));
  // The timing base sets the end of field 2's blanking through this callback. The setter is
  // virtual, so an override in a derived class takes effect here too.
  VEXA_TRY(ProgramTiming(transport, [this](uint32_t line) { return SetField2BlankLineEnd(line); }));

  // Switched on only after modes and timing are set, because decoding starts with them. If an
  // earlier step fails, the call returns without reaching these lines, but what was already
  // written stays.
  VEXA_TRY(SetBitstreamMemoryEnable(true));
  VEXA_TRY(SetDecodeEngineMemoryEnable(true));
  return SelectConfiguredBuffer();
}

QazStatus VexaProResDecoderWidget::GetOutputVideoConfiguration(VexaVideoConfiguration* picture) {
  if (picture == nullptr) return QAZ_STATUS_NULL;
  VexaVideoFormat format{};
  bool is444 = false;
  // The format comes from the stored configuration but the 4:4:4 mode from the register, so a
  // later Set444Mode shows in the result.
  VEXA_TRY(LoadVideoFormat(format));
  VEXA_TRY(Get444Mode(is444));

  uint32_t linkWidth = 0;
  std::ignore = picture->SetDefaultFormat(format);
  // A width that cannot be read counts as 0, so the picture is then treated like other
  // high-definition ones and gets 16:9.
  if (QazFailed(picture->GetVideoWidth(linkWidth))) linkWidth = 0;
  if (linkWidth != kCinemaWidth && !VexaVideoFormatInfo::isSD(format)) {
    VEXA_TRY(picture->SetVideoAspectRatio(VEXA_VideoAspectRatio_16x9));
  }
  // Set after SetDefaultFormat, so that the block's real color space, range and sampling replace
  // the defaults of the format.
  VEXA_TRY(picture->SetVideoColorSpace(is444 ? VEXA_VideoColorSpace_RGB : VEXA_VideoColorSpace_YUV709));
  VEXA_TRY(picture->SetVideoColorRange(VEXA_VideoColorRange_SMPTE));
  VEXA_TRY(picture->SetVideoSampling(is444 ? VEXA_VideoSampling_444 : VEXA_VideoSampling_422));
  std::ignore = picture->SetVideoChannel(VEXA_VideoChannel_1);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaProResDecoderWidget::SetDecodeEnable(bool enabled) { return WriteEnable(enabled); }
QazStatus VexaProResDecoderWidget::GetDecodeEnable(bool& enabled) { return ReadEnable(enabled); }

bool VexaProResDecoderWidget::BitStreamParseError() {
  uint32_t word = 0;
  // The flag is looked at only if the read succeeded; a failed read already gives true.
  return QazFailed(mBank.Read(kControl, word)) || kBitstreamError.Unpack(word) != 0;
}

bool VexaProResDecoderWidget::CanDoSD() { return true; }

QazStatus VexaProResDecoderWidget::SetDecodeEngineMemoryEnable(bool enabled) {
  return mBank.Write(kEngineMemory, enabled);
}
QazStatus VexaProResDecoderWidget::GetDecodeEngineMemoryEnable(bool& enabled) {
  return mBank.Read(kEngineMemory, enabled);
}

QazStatus VexaProResDecoderWidget::SetProgressiveVideoOutput(bool progressive) {
  return mBank.Write(kProgressive, progressive);
}
QazStatus VexaProResDecoderWidget::GetProgressiveVideoOutput(bool& progressive) {
  return mBank.Read(kProgressive, progressive);
}

QazStatus VexaProResDecoderWidget::Set444Mode(bool enabled) { return mBank.Write(k444, enabled); }
QazStatus VexaProResDecoderWidget::Get444Mode(bool& enabled) { return mBank.Read(k444, enabled); }

QazStatus VexaProResDecoderWidget::SetHighRateMode(bool enabled) { return mBank.Write(kHighRate, enabled); }
QazStatus VexaProResDecoderWidget::GetHighRateMode(bool& enabled) { return mBank.Read(kHighRate, enabled); }

QazStatus VexaProResDecoderWidget::SetYUV608ColorSpace(bool enabled) { return mBank.Write(kColorSpace, enabled); }
QazStatus VexaProResDecoderWidget::GetYUV608ColorSpace(bool& enabled) { return mBank.Read(kColorSpace, enabled); }

QazStatus VexaProResDecoderWidget::SetField2BlankLineEnd(uint32_t line) {
  return WriteLine(kTiming.field2BlankEnd, line);
}

QazStatus VexaProResDecoderWidget::WriteSequenceTasks(uint32_t slot, uint32_t advance, uint32_t dataOffset1, uint32_t,
                                                      uint32_t, uint32_t, _VexaRegSequenceTask* tasks) {
  // Only the first data offset enters the task. The second offset and both sizes have no effect
  // here.
  return WriteAddressTask(slot, advance, dataOffset1, tasks);
}

QazStatus VexaProResDecoderWidget::BuildRegisterIndex() {
  Describe(kCapabilities, {kApiRevision, kWidgetRevision, kCanDoQuad, kCanDoHighRate});
  // The two memory enables and the progressive flag get a display name and false/true values here;
  // the other fields go in as they are defined.
  Describe(kControl, {kBitstreamError, kBitstreamMemory.Named("BitstreamMemEnable").Values(kFalseTrue),
                      kEngineMemory.Named("DecEngineMemEnable").Values(kFalseTrue),
                      kProgressive.Named("ProgressiveVideoOut").Values(kFalseTrue), k444, kHighRate, kColorSpace});
  Describe(kFrameAddress);
  DescribeEngines();
  // DescribeTiming belongs to the timing base, so it is given this widget's Describe as a
  // callback.
  DescribeTiming(
      [this](const vexa::Register& reg, std::initializer_list<vexa::Field> fields) { Describe(reg, fields); });
  DescribeConfiguration();
  return QAZ_STATUS_SUCCESS;
}
