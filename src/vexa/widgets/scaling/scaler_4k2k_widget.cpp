/*
 * Tells the quadrant scaler what picture comes in, and works out what picture goes out.
 * SetConfiguration turns the picture into control bits and stores the whole of it in virtual
 * registers, from which GetConfiguration loads it again. GetVideoOutputConfiguration starts from
 * that stored picture, adds the PsF output bit from the hardware, and looks the format up in one
 * of three tables. The other accessors reach a single setting each and leave the stored picture
 * alone. Initialize has to bind both register banks before any of this works.
 */
#include "vexa/widgets/scaling/scaler_4k2k_widget.h"

#include <span>

#include "vexa/common/table.h"
#include "vexa/common/video/internal_transport.h"
#include "vexa/widgets/scaling/scaler_4k2k_registers.h"

using namespace vexa::scaler_4k2k;

namespace {

// The formats of one raster are numbered by rate, so a run of inputs pairs off with a run of outputs.
struct FormatRun {
  VexaVideoFormat firstInput;
  VexaVideoFormat lastInput;
  // Pairs with firstInput; an input further along the run takes the output equally far from here.
  VexaVideoFormat firstOutput;
};

// Serves when input and output are both PsF or both not. HD and 2K map to themselves, and quad
// formats to the raster of half the width and height: 3840x2160p_6000_Quad gives 1920x1080p_6000.
constexpr FormatRun sVideoOutputTable[] = {
    {VEXA_VideoFormat_1920x1080psf_2398, VEXA_VideoFormat_1920x1080psf_3000, VEXA_VideoFormat_1920x1080psf_2398},
    {VEXA_VideoFormat_1920x1080p_2398, VEXA_VideoFormat_1920x1080p_6000, VEXA_VideoFormat_1920x1080p_2398},
    {VEXA_VideoFormat_2048x1080psf_2398, VEXA_VideoFormat_2048x1080psf_3000, VEXA_VideoFormat_2048x1080psf_2398},
    {VEXA_VideoFormat_2048x1080p_2398, VEXA_VideoFormat_2048x1080p_6000, VEXA_VideoFormat_2048x1080p_2398},
    {VEXA_VideoFormat_3840x2160psf_2398_Quad, VEXA_VideoFormat_3840x2160psf_3000_Quad,
     VEXA_VideoFormat_1920x1080psf_2398},
    {VEXA_VideoFormat_3840x2160p_2398_Quad, VEXA_VideoFormat_3840x2160p_6000_Quad, VEXA_VideoFormat_1920x1080p_2398},
    {VEXA_VideoFormat_4096x2160psf_2398_Quad, VEXA_VideoFormat_4096x2160psf_3000_Quad,
     VEXA_VideoFormat_2048x1080psf_2398},
    {VEXA_VideoFormat_4096x2160p_2398_Quad, VEXA_VideoFormat_4096x2160p_6000_Quad, VEXA_VideoFormat_2048x1080p_2398},
};

// Lists PsF inputs only, since it is chosen only when the input is PsF and the output is not.
constexpr FormatRun sPsfToPTable[] = {
    {VEXA_VideoFormat_1920x1080psf_2398, VEXA_VideoFormat_1920x1080psf_3000, VEXA_VideoFormat_1920x1080p_2398},
    {VEXA_VideoFormat_2048x1080psf_2398, VEXA_VideoFormat_2048x1080psf_3000, VEXA_VideoFormat_2048x1080p_2398},
    {VEXA_VideoFormat_3840x2160psf_2398_Quad, VEXA_VideoFormat_3840x2160psf_3000_Quad,
     VEXA_VideoFormat_1920x1080p_2398},
    {VEXA_VideoFormat_4096x2160psf_2398_Quad, VEXA_VideoFormat_4096x2160psf_3000_Quad,
     VEXA_VideoFormat_2048x1080p_2398},
};

// These runs stop at 3000 because the PsF formats do. 1920x1080p_6000 with PsF output therefore
// matches no run and has no output format.
constexpr FormatRun sPToPsfTable[] = {
    {VEXA_VideoFormat_1920x1080p_2398, VEXA_VideoFormat_1920x1080p_3000, VEXA_VideoFormat_1920x1080psf_2398},
    {VEXA_VideoFormat_2048x1080p_2398, VEXA_VideoFormat_2048x1080p_3000, VEXA_VideoFormat_2048x1080psf_2398},
    {VEXA_VideoFormat_3840x2160p_2398_Quad, VEXA_VideoFormat_3840x2160p_3000_Quad, VEXA_VideoFormat_1920x1080psf_2398},
    {VEXA_VideoFormat_4096x2160p_2398_Quad, VEXA_VideoFormat_4096x2160p_3000_Quad, VEXA_VideoFormat_2048x1080psf_2398},
};

constexpr VexaVideoFormat OutputFormat(VexaVideoFormat input, bool psfInput, bool psfOutput) {
  std::span<const FormatRun> runs = sVideoOutputTable;
  // Equal flags keep the default table. If they differ, the input's flag alone tells the direction
  // of the conversion.
  if (psfInput != psfOutput) runs = psfInput ? sPsfToPTable : sPToPsfTable;
  for (const FormatRun& run : runs) {
    if (vexa::IsBetween(input, run.firstInput, run.lastInput)) {
      // The third input of a run gives the third output. This holds only while both runs number
      // their rates in the same order without gaps, so check it when formats are added. The sum is
      // an integer and needs the cast back.
      return static_cast<VexaVideoFormat>(run.firstOutput + (input - run.firstInput));
    }
  }
  // Interlaced formats, among others, end here, and the caller turns this into QAZ_STATUS_FAIL.
  return VEXA_VideoFormat_Unknown;
}

// PsF is a progressive picture carried as two segments, like fields. So the picture counts as
// progressive while its transport does not; an interlaced picture fails the first test.
bool IsPsf(const VexaVideoConfiguration& picture) {
  return picture.IsProgressive() && !VexaInternalTransport(&picture).IsProgressive();
}

}  // namespace

QazStatus VexaScaler4k2kWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  VEXA_TRY(BindRegisters(VEXA_Feature_Scaler4k2kWidget));
  // SetConfiguration and GetConfiguration keep the picture in this second bank.
  BindVirtualRegisters(VEXA_Feature_Scaler4k2kVirtual);
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaScaler4k2kWidget::SetConfiguration(const VexaVideoConfiguration* configuration) {
  if (configuration == nullptr) return QAZ_STATUS_NULL;
  // StoreState below sends the member, so the copy has to come first.
  mConfiguration = *configuration;
  // The 4:4:4 bit covers sampling with and without a key channel. PsF output is left out because
  // it is the client's choice and does not follow from the incoming picture.
  VEXA_TRY(mBank.WriteTogether({
      {kRgb, configuration->IsColorSpaceRGB()},
      {k444, configuration->IsSampling444() || configuration->IsSampling4444()},
      {kPsfInput, IsPsf(*configuration)},
  }));
  return vexa::SuccessUnlessFailed(StoreState(&mConfiguration, kConfiguration));
}

QazStatus VexaScaler4k2kWidget::GetConfiguration(VexaVideoConfiguration* configuration) {
  if (configuration == nullptr) return QAZ_STATUS_NULL;
  // Refreshes the member from the stored registers before the copy, so a picture set by another
  // client replaces the one kept here. If loading fails, the caller's configuration stays as it
  // was.
  VEXA_TRY(LoadState(&mConfiguration, kConfiguration));
  *configuration = mConfiguration;
  return QAZ_STATUS_SUCCESS;
}

// Works on a local copy and assigns the result only at the end, so a failure at any step leaves
// the caller's configuration untouched.
QazStatus VexaScaler4k2kWidget::GetVideoOutputConfiguration(VexaVideoConfiguration* configuration) {
  if (configuration == nullptr) return QAZ_STATUS_NULL;
  VexaVideoConfiguration picture;
  VexaVideoFormat input = VEXA_VideoFormat_Unknown;
  bool psfOutput = false;
  VEXA_TRY(GetConfiguration(&picture));
  VEXA_TRY(picture.GetVideoFormat(input));
  VEXA_TRY(GetPsfOutput(psfOutput));

  // The input side comes from the stored picture, not from the PsF input bit. A stored
  // 3840x2160psf_2398_Quad with PsF output off gives 1920x1080p_2398.
  const VexaVideoFormat output = OutputFormat(input, IsPsf(picture), psfOutput);
  if (output == VEXA_VideoFormat_Unknown) return QAZ_STATUS_FAIL;
  VEXA_TRY(picture.SetVideoFormat(output));
  // The copy still has the input's channel, which does not apply to the output.
  VEXA_TRY(picture.SetVideoChannel(VEXA_VideoChannel_1));
  *configuration = picture;
  return QAZ_STATUS_SUCCESS;
}

// Changes the control bit only. The stored picture keeps its colour space, and the next
// SetConfiguration overwrites this bit; the same goes for 4:4:4 and PsF input.
QazStatus VexaScaler4k2kWidget::SetRGB(bool rgb) { return vexa::SuccessUnlessFailed(mBank.Write(kRgb, rgb)); }
QazStatus VexaScaler4k2kWidget::GetRGB(bool& rgb) { return vexa::SuccessUnlessFailed(mBank.Read(kRgb, rgb)); }

QazStatus VexaScaler4k2kWidget::Set444(bool is444) { return vexa::SuccessUnlessFailed(mBank.Write(k444, is444)); }
QazStatus VexaScaler4k2kWidget::Get444(bool& is444) { return vexa::SuccessUnlessFailed(mBank.Read(k444, is444)); }

// Has no effect on GetVideoOutputConfiguration, which judges the input by the stored picture.
QazStatus VexaScaler4k2kWidget::SetPsfInput(bool psf) { return vexa::SuccessUnlessFailed(mBank.Write(kPsfInput, psf)); }
QazStatus VexaScaler4k2kWidget::GetPsfInput(bool& psf) { return vexa::SuccessUnlessFailed(mBank.Read(kPsfInput, psf)); }

// Decides which format table GetVideoOutputConfiguration uses, so its answer can change without a
// new SetConfiguration.
QazStatus VexaScaler4k2kWidget::SetPsfOutput(bool psf) {
  return vexa::SuccessUnlessFailed(mBank.Write(kPsfOutput, psf));
}
QazStatus VexaScaler4k2kWidget::GetPsfOutput(bool& psf) {
  return vexa::SuccessUnlessFailed(mBank.Read(kPsfOutput, psf));
}

QazStatus VexaScaler4k2kWidget::SetDebug(int32_t tap) { return vexa::SuccessUnlessFailed(mBank.Write(kDebug, tap)); }
QazStatus VexaScaler4k2kWidget::GetDebug(int32_t& tap) { return vexa::SuccessUnlessFailed(mBank.Read(kDebug, tap)); }

QazStatus VexaScaler4k2kWidget::SetFreeze(bool freeze) {
  // Both sides of the buffer are frozen or released in one call.
  return vexa::SuccessUnlessFailed(mBank.WriteTogether({{kFreezeWrite, freeze}, {kFreezeRead, freeze}}));
}

QazStatus VexaScaler4k2kWidget::GetFreeze(bool& freeze) {
  // Reading one bit is enough as long as SetFreeze is what sets them, since it gives both the same
  // value.
  return vexa::SuccessUnlessFailed(mBank.Read(kFreezeWrite, freeze));
}

QazStatus VexaScaler4k2kWidget::Set12Bit(bool twelveBit) {
  return vexa::SuccessUnlessFailed(mBank.Write(k12Bit, twelveBit));
}
QazStatus VexaScaler4k2kWidget::Get12Bit(bool& twelveBit) {
  return vexa::SuccessUnlessFailed(mBank.Read(k12Bit, twelveBit));
}

QazStatus VexaScaler4k2kWidget::SetBaseAddress(uint32_t address) {
  return vexa::SuccessUnlessFailed(mBank.Write(kBaseAddress, address));
}
QazStatus VexaScaler4k2kWidget::GetBaseAddress(uint32_t& address) {
  return vexa::SuccessUnlessFailed(mBank.Read(kBaseAddress, address));
}

QazStatus VexaScaler4k2kWidget::SetVideoSourceA(VexaVideoSource source) {
  // The status goes back as it is, without SuccessUnlessFailed, here and in the other source
  // accessors.
  return WriteSource(mBank.Exact(), kSourceA, source);
}
QazStatus VexaScaler4k2kWidget::GetVideoSourceA(VexaVideoSource& source) {
  return ReadSource(mBank.Exact(), kSourceA, source);
}
QazStatus VexaScaler4k2kWidget::SetVideoSourceB(VexaVideoSource source) {
  return WriteSource(mBank.Exact(), kSourceB, source);
}
QazStatus VexaScaler4k2kWidget::GetVideoSourceB(VexaVideoSource& source) {
  return ReadSource(mBank.Exact(), kSourceB, source);
}
QazStatus VexaScaler4k2kWidget::SetVideoSourceC(VexaVideoSource source) {
  return WriteSource(mBank.Exact(), kSourceC, source);
}
QazStatus VexaScaler4k2kWidget::GetVideoSourceC(VexaVideoSource& source) {
  return ReadSource(mBank.Exact(), kSourceC, source);
}
QazStatus VexaScaler4k2kWidget::SetVideoSourceD(VexaVideoSource source) {
  return WriteSource(mBank.Exact(), kSourceD, source);
}
QazStatus VexaScaler4k2kWidget::GetVideoSourceD(VexaVideoSource& source) {
  return ReadSource(mBank.Exact(), kSourceD, source);
}

// Fields are listed in the order of their bits, and the virtual register comes last.
QazStatus VexaScaler4k2kWidget::BuildRegisterIndex() {
  Describe(kControl, {kRgb, k444, kPsfInput, kPsfOutput, kDebug, kFreezeWrite, k12Bit, kFreezeRead});
  Describe(kBaseAddress);
  Describe(kInputSelect, {kSourceA, kSourceB, kSourceC, kSourceD});
  Describe(kConfiguration);
  return QAZ_STATUS_SUCCESS;
}
