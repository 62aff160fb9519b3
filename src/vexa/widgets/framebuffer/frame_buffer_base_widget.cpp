// The kept configuration, the ring of frames, and the sequencer's use of it.

#include "vexa/widgets/framebuffer/frame_buffer_base_widget.h"

#include "vexa/common/assign.h"
#include "vexa/common/table.h"
#include "vexa/common/video/video_configuration.h"
#include "vexa/device/tracks/task_builder.h"
#include "vexa/widgets/framebuffer/frame_buffer_registers.h"

using namespace vexa::frame_buffer;
using vexa::Assign;
using vexa::IsOneOf;

namespace {

// Keeps one configuration for a ring of frames and turns it into card addresses. The setters for
// single values change only mConfiguration, while SetFrameBufferConfiguration also programs the
// block through WritePreset. An address is found in two steps: LocateFrame gives the start of the
// frame, then LocateFields adds where the two fields begin. UpdateFrameBufferNumber writes the
// result to the registers at once, whereas WriteSequenceTasks records the same writes as tasks for
// a later stage. A derived class has to run Place before anything here touches a register.
constexpr uint32_t kTasksPerSlot = 3;

// A 4096 wide 10-bit picture in memory.
constexpr uint32_t k4kLineBytes = 11008;
// The 2160 lines are split between an upper and a lower pair of channels, so the lower pair starts
// 1080 whole picture lines further down.
constexpr uint32_t k4kChannelLines = 1080;

// One row of kPictures, looked up by `format`. The rows fill the fields by position, so a field
// added or moved here has to be added or moved in every row.
struct Picture {
  VexaPixelFormat format;
  VexaVideoColorSpace colorSpace;
  VexaVideoColorRange colorRange;
  VexaVideoSampling sampling;
  VexaVideoBitDepth bitDepth;
};

// The video that the block makes of each pixel format, which is not always what VexaPixelFormatInfo says of the pixels
// in memory.
// clang-format off
constexpr Picture kPictures[] = {
    {VEXA_PixelFormat_YCbCr10,         VEXA_VideoColorSpace_YUV709, VEXA_VideoColorRange_SMPTE, VEXA_VideoSampling_422,   VEXA_VideoBitDepth_10Bit},
    {VEXA_PixelFormat_YCbCr8,          VEXA_VideoColorSpace_YUV709, VEXA_VideoColorRange_SMPTE, VEXA_VideoSampling_422,   VEXA_VideoBitDepth_8Bit},
    {VEXA_PixelFormat_ARGB8,           VEXA_VideoColorSpace_RGB,    VEXA_VideoColorRange_Full,  VEXA_VideoSampling_4444,  VEXA_VideoBitDepth_8Bit},
    {VEXA_PixelFormat_RGBA8,           VEXA_VideoColorSpace_RGB,    VEXA_VideoColorRange_Full,  VEXA_VideoSampling_4444,  VEXA_VideoBitDepth_8Bit},
    {VEXA_PixelFormat_RGB10,           VEXA_VideoColorSpace_RGB,    VEXA_VideoColorRange_Full,  VEXA_VideoSampling_444,   VEXA_VideoBitDepth_10Bit},
    {VEXA_PixelFormat_YUY28,           VEXA_VideoColorSpace_YUV709, VEXA_VideoColorRange_SMPTE, VEXA_VideoSampling_422,   VEXA_VideoBitDepth_8Bit},
    {VEXA_PixelFormat_ABGR8,           VEXA_VideoColorSpace_RGB,    VEXA_VideoColorRange_Full,  VEXA_VideoSampling_4444,  VEXA_VideoBitDepth_8Bit},
    {VEXA_PixelFormat_RGB_DPX,         VEXA_VideoColorSpace_RGB,    VEXA_VideoColorRange_Full,  VEXA_VideoSampling_444,   VEXA_VideoBitDepth_10Bit},
    {VEXA_PixelFormat_YCbCr_DPX,       VEXA_VideoColorSpace_YUV709, VEXA_VideoColorRange_SMPTE, VEXA_VideoSampling_422,   VEXA_VideoBitDepth_10Bit},
    {VEXA_PixelFormat_DVCPRO,          VEXA_VideoColorSpace_YUV709, VEXA_VideoColorRange_SMPTE, VEXA_VideoSampling_422,   VEXA_VideoBitDepth_8Bit},
    {VEXA_PixelFormat_ZEMQ,            VEXA_VideoColorSpace_YUV709, VEXA_VideoColorRange_SMPTE, VEXA_VideoSampling_422,   VEXA_VideoBitDepth_8Bit},
    {VEXA_PixelFormat_HDV,             VEXA_VideoColorSpace_YUV709, VEXA_VideoColorRange_SMPTE, VEXA_VideoSampling_422,   VEXA_VideoBitDepth_8Bit},
    {VEXA_PixelFormat_RGB8_PACK,       VEXA_VideoColorSpace_RGB,    VEXA_VideoColorRange_Full,  VEXA_VideoSampling_444,   VEXA_VideoBitDepth_10Bit},
    {VEXA_PixelFormat_BGR8_PACK,       VEXA_VideoColorSpace_RGB,    VEXA_VideoColorRange_Full,  VEXA_VideoSampling_444,   VEXA_VideoBitDepth_10Bit},
    {VEXA_PixelFormat_YCbCrA10,        VEXA_VideoColorSpace_YUV709, VEXA_VideoColorRange_SMPTE, VEXA_VideoSampling_4224,  VEXA_VideoBitDepth_10Bit},
    {VEXA_PixelFormat_RGB_DPX_LE,      VEXA_VideoColorSpace_RGB,    VEXA_VideoColorRange_Full,  VEXA_VideoSampling_444,   VEXA_VideoBitDepth_10Bit},
    {VEXA_PixelFormat_RGB12,           VEXA_VideoColorSpace_RGB,    VEXA_VideoColorRange_Full,  VEXA_VideoSampling_444,   VEXA_VideoBitDepth_12Bit},
    {VEXA_PixelFormat_PRORES,          VEXA_VideoColorSpace_YUV709, VEXA_VideoColorRange_SMPTE, VEXA_VideoSampling_422,   VEXA_VideoBitDepth_10Bit},
    {VEXA_PixelFormat_PRORES_DVCPRO,   VEXA_VideoColorSpace_YUV709, VEXA_VideoColorRange_SMPTE, VEXA_VideoSampling_422,   VEXA_VideoBitDepth_10Bit},
    {VEXA_PixelFormat_PRORES_HDV,      VEXA_VideoColorSpace_YUV709, VEXA_VideoColorRange_SMPTE, VEXA_VideoSampling_422,   VEXA_VideoBitDepth_10Bit},
    {VEXA_PixelFormat_RGB10_PACK,      VEXA_VideoColorSpace_RGB,    VEXA_VideoColorRange_Full,  VEXA_VideoSampling_444,   VEXA_VideoBitDepth_10Bit},
    {VEXA_PixelFormat_YCbCr12_444,     VEXA_VideoColorSpace_YUV709, VEXA_VideoColorRange_SMPTE, VEXA_VideoSampling_444,   VEXA_VideoBitDepth_12Bit},
    {VEXA_PixelFormat_YCbCr12_422,     VEXA_VideoColorSpace_YUV709, VEXA_VideoColorRange_SMPTE, VEXA_VideoSampling_422,   VEXA_VideoBitDepth_12Bit},
    {VEXA_PixelFormat_YCbCr10_4K_LQ,   VEXA_VideoColorSpace_YUV709, VEXA_VideoColorRange_SMPTE, VEXA_VideoSampling_422,   VEXA_VideoBitDepth_10Bit},
    {VEXA_PixelFormat_YCbCr_DPX_4K_LQ, VEXA_VideoColorSpace_YUV709, VEXA_VideoColorRange_SMPTE, VEXA_VideoSampling_422,   VEXA_VideoBitDepth_10Bit},
    {VEXA_PixelFormat_Bayer10_DPX_LJ,  VEXA_VideoColorSpace_RGB,    VEXA_VideoColorRange_SMPTE, VEXA_VideoSampling_Bayer, VEXA_VideoBitDepth_10Bit},
    {VEXA_PixelFormat_Bayer12_DPX_LJ,  VEXA_VideoColorSpace_RGB,    VEXA_VideoColorRange_SMPTE, VEXA_VideoSampling_Bayer, VEXA_VideoBitDepth_12Bit},
    {VEXA_PixelFormat_Bayer10_HS,      VEXA_VideoColorSpace_RGB,    VEXA_VideoColorRange_SMPTE, VEXA_VideoSampling_Bayer, VEXA_VideoBitDepth_10Bit},
    {VEXA_PixelFormat_Bayer12_HS,      VEXA_VideoColorSpace_RGB,    VEXA_VideoColorRange_SMPTE, VEXA_VideoSampling_Bayer, VEXA_VideoBitDepth_12Bit},
    {VEXA_PixelFormat_Bayer12_PACK_HS, VEXA_VideoColorSpace_RGB,    VEXA_VideoColorRange_SMPTE, VEXA_VideoSampling_Bayer, VEXA_VideoBitDepth_12Bit},
    {VEXA_PixelFormat_YCbCr10_422_LJ,  VEXA_VideoColorSpace_YUV709, VEXA_VideoColorRange_SMPTE, VEXA_VideoSampling_422,   VEXA_VideoBitDepth_10Bit},
    {VEXA_PixelFormat_YCbCr12_422_BE,  VEXA_VideoColorSpace_YUV709, VEXA_VideoColorRange_SMPTE, VEXA_VideoSampling_422,   VEXA_VideoBitDepth_12Bit},
    {VEXA_PixelFormat_Bayer12_PACK_BE, VEXA_VideoColorSpace_RGB,    VEXA_VideoColorRange_SMPTE, VEXA_VideoSampling_Bayer, VEXA_VideoBitDepth_12Bit},
};
// clang-format on

}  // namespace

QazStatus VexaFrameBufferBaseWidget::Initialize(VexaDeviceControl*, uint32_t) { return QAZ_STATUS_FAIL; }

// The base class comes first because the feature check and the binding need the device and the
// instance that it is given. Each step ends the call on failure, so a derived class can return
// this status as its own.
QazStatus VexaFrameBufferBaseWidget::Place(VexaDeviceControl* control, uint32_t instance, _VexaFeature registers,
                                           _VexaFeature virtualRegisters) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  VEXA_TRY(RequireRegisterBases());
  // BindVirtualRegisters returns no status, so the feature is checked beforehand. Checking before
  // BindRegisters also means that a missing feature ends the call with neither bank bound here.
  if (!HasInstance(virtualRegisters)) return QAZ_STATUS_NO_FEATURE;
  VEXA_TRY(BindRegisters(registers));
  BindVirtualRegisters(virtualRegisters);
  return QAZ_STATUS_SUCCESS;
}

// The copy is taken before WritePreset runs and is not rolled back, so after a failure the getters
// already give the new configuration. SetInputVideoConfiguration relies on this.
QazStatus VexaFrameBufferBaseWidget::SetFrameBufferConfiguration(const VexaFrameBufferConfiguration* configuration) {
  if (configuration == nullptr) return QAZ_STATUS_NULL;
  mConfiguration = *configuration;
  return WritePreset();
}

// Reloading overwrites the kept configuration, which then also serves all later calls. If the load
// fails, the caller's object is left untouched.
QazStatus VexaFrameBufferBaseWidget::GetFrameBufferConfiguration(VexaFrameBufferConfiguration* configuration) {
  if (configuration == nullptr) return QAZ_STATUS_NULL;
  VEXA_TRY(ReadPreset());
  return Assign(*configuration, mConfiguration);
}

// Only mConfiguration is loaded. mVideoStandard and mVideoRate still describe this widget's last
// WritePreset, even if another client has published a different format since.
QazStatus VexaFrameBufferBaseWidget::ReadPreset() { return LoadState(&mConfiguration, kConfiguration); }

QazStatus VexaFrameBufferBaseWidget::SetInputVideoConfiguration(const VexaVideoConfiguration* video) {
  if (video == nullptr) return QAZ_STATUS_NULL;
  VexaVideoFormat format = {};
  VexaVideoChannel channel = {};
  VEXA_TRY(video->GetVideoFormat(format));
  VEXA_TRY(video->GetVideoChannel(channel));

  // The changes are made on a copy, so a refused format or channel leaves the kept configuration
  // as it was.
  VexaFrameBufferConfiguration changed = mConfiguration;
  VEXA_TRY(changed.SetVideoFormat(format));
  VEXA_TRY(changed.SetVideoChannel(channel));
  const QazStatus status = SetFrameBufferConfiguration(&changed);
  // Until there is a pixel format there is no geometry to program, which is no fault of this call.
  const bool onlyStored = status == QAZ_STATUS_FAIL && KeptPixelFormat() == VEXA_PixelFormat_Unknown;
  // Only QAZ_STATUS_FAIL without a pixel format is turned into success. Other failures are passed
  // on, and so is the same code once a pixel format is known.
  return onlyStored ? QAZ_STATUS_SUCCESS : status;
}

// Works from the kept copy without reloading it, so what another client has published shows up
// only after a ReadPreset.
QazStatus VexaFrameBufferBaseWidget::GetVideoConfiguration(VexaVideoConfiguration* video) {
  if (video == nullptr) return QAZ_STATUS_NULL;
  const VexaVideoFormat format = KeptVideoFormat();
  // These two standard-definition formats are described as 4:3. Every other value, including an
  // unset format, falls through to 16:9.
  const bool narrow = IsOneOf(format, VEXA_VideoFormat_720x486i_2997, VEXA_VideoFormat_720x576i_2500);
  const Picture* row = vexa::FindRow(kPictures, &Picture::format, KeptPixelFormat());
  // A pixel format without a row gives a Picture whose fields are all zero. The setters below
  // receive those zeros and decide whether the call fails.
  const Picture picture = row != nullptr ? *row : Picture{};

  VexaVideoConfiguration described;
  // The format is set first, so that defaults it may bring along cannot replace the values taken
  // from the table.
  VEXA_TRY(described.SetDefaultFormat(format));
  VEXA_TRY(described.SetVideoColorSpace(picture.colorSpace));
  VEXA_TRY(described.SetVideoColorRange(picture.colorRange));
  VEXA_TRY(described.SetVideoAspectRatio(narrow ? VEXA_VideoAspectRatio_4x3 : VEXA_VideoAspectRatio_16x9));
  VEXA_TRY(described.SetVideoSampling(picture.sampling));
  VEXA_TRY(described.SetVideoBitDepth(picture.bitDepth));
  VEXA_TRY(described.SetVideoChannel(KeptChannel()));
  // The caller's object is written only here, after each setter has succeeded, so a failure never
  // leaves it half described.
  return Assign(*video, described);
}

// A value set here is lost if ReadPreset runs before it has been published, because the load
// replaces the whole kept configuration. The same holds for the other setters that pass straight
// through to mConfiguration.
QazStatus VexaFrameBufferBaseWidget::SetVideoFormat(VexaVideoFormat format) {
  return mConfiguration.SetVideoFormat(format);
}

QazStatus VexaFrameBufferBaseWidget::GetVideoFormat(VexaVideoFormat& format) {
  return mConfiguration.GetVideoFormat(format);
}

QazStatus VexaFrameBufferBaseWidget::SetPixelFormat(VexaPixelFormat format) {
  return mConfiguration.SetPixelFormat(format);
}

QazStatus VexaFrameBufferBaseWidget::GetPixelFormat(VexaPixelFormat& format) {
  return mConfiguration.GetPixelFormat(format);
}

QazStatus VexaFrameBufferBaseWidget::SetFrameFormat(VexaFrameFormat format) {
  return mConfiguration.SetFrameFormat(format);
}

QazStatus VexaFrameBufferBaseWidget::GetFrameFormat(VexaFrameFormat& format) {
  return mConfiguration.GetFrameFormat(format);
}

QazStatus VexaFrameBufferBaseWidget::SetFieldFormat(VexaFieldFormat format) {
  return mConfiguration.SetFieldFormat(format);
}

QazStatus VexaFrameBufferBaseWidget::GetFieldFormat(VexaFieldFormat& format) {
  return mConfiguration.GetFieldFormat(format);
}

// The channel also selects the quadrant in Locate4k10BitFields, so changing it can move the
// addresses computed for the same frame.
QazStatus VexaFrameBufferBaseWidget::SetVideoChannel(VexaVideoChannel channel) {
  return mConfiguration.SetVideoChannel(channel);
}

QazStatus VexaFrameBufferBaseWidget::GetVideoChannel(VexaVideoChannel& channel) {
  return mConfiguration.GetVideoChannel(channel);
}

QazStatus VexaFrameBufferBaseWidget::SetFrameBufferBaseAddress(uint32_t address) {
  return mConfiguration.SetFrameBufferBaseAddress(address);
}

QazStatus VexaFrameBufferBaseWidget::GetFrameBufferBaseAddress(uint32_t& address) {
  return mConfiguration.GetFrameBufferBaseAddress(address);
}

// An explicit size keeps the spacing of the ring fixed when the formats change. With 0 the spacing
// follows the picture, so a change of format moves every frame but the first.
QazStatus VexaFrameBufferBaseWidget::SetFrameBufferSize(uint32_t size) {
  return mConfiguration.SetFrameBufferSize(size);
}

QazStatus VexaFrameBufferBaseWidget::GetFrameBufferSize(uint32_t& size) {
  return mConfiguration.GetFrameBufferSize(size);
}

// This records the number only. UpdateFrameBufferNumber is the call that also gives the block the
// new addresses.
QazStatus VexaFrameBufferBaseWidget::SetFrameBufferNumber(uint32_t frame) {
  return mConfiguration.SetFrameBufferNumber(frame);
}

QazStatus VexaFrameBufferBaseWidget::GetFrameBufferNumber(uint32_t& frame) {
  return mConfiguration.GetFrameBufferNumber(frame);
}

VexaVideoFormat VexaFrameBufferBaseWidget::KeptVideoFormat() const {
  VexaVideoFormat format = {};
  // The status is dropped on purpose: `format` starts at zero, so a getter that fails without
  // writing yields the zero value instead of an undefined one. The two methods below do the same.
  std::ignore = mConfiguration.GetVideoFormat(format);
  return format;
}

VexaPixelFormat VexaFrameBufferBaseWidget::KeptPixelFormat() const {
  VexaPixelFormat format = {};
  std::ignore = mConfiguration.GetPixelFormat(format);
  return format;
}

VexaVideoChannel VexaFrameBufferBaseWidget::KeptChannel() const {
  VexaVideoChannel channel = {};
  std::ignore = mConfiguration.GetVideoChannel(channel);
  return channel;
}

// The range test depends on the numeric order of the video formats: the 4096 wide Quad formats
// have to stay contiguous between these two, with no other format among them.
bool VexaFrameBufferBaseWidget::Is4k10BitMode() const {
  return IsOneOf(KeptPixelFormat(), VEXA_PixelFormat_YCbCr10, VEXA_PixelFormat_YCbCr_DPX) &&
         vexa::IsBetween(KeptVideoFormat(), VEXA_VideoFormat_4096x2160psf_2398_Quad,
                         VEXA_VideoFormat_4096x2160p_6000_Quad);
}

// With a base of 0x1000000 and frames of 0x800000 bytes, frame 3 starts at 0x2800000. The sum is
// 32 bits wide, and the caller must choose a frame that fits.
QazStatus VexaFrameBufferBaseWidget::LocateFrame(uint32_t frame, uint32_t& address, uint32_t& size) const {
  uint32_t base = 0;
  uint32_t bytes = 0;
  VEXA_TRY(mConfiguration.GetFrameBufferBaseAddress(base));
  VEXA_TRY(mConfiguration.GetFrameBufferSize(bytes));
  // The picture size is asked for only when no size is set, so an explicit size works even where
  // the formats do not yet give a picture.
  if (bytes == 0) VEXA_TRY(mConfiguration.GetPictureSize(bytes));
  address = base + frame * bytes;
  // Returns the spacing really used, so a caller sees the picture size and not the 0 that stood
  // for it.
  return Assign(size, bytes);
}

// The offsets come from the kept configuration, so they follow its channel and formats. Being
// virtual, this is the place where a derived class can put in another layout, such as that of
// Locate4k10BitFields.
QazStatus VexaFrameBufferBaseWidget::LocateFields(uint32_t address, FieldAddresses& fields) const {
  uint32_t field1Offset = 0;
  uint32_t field2Offset = 0;
  VEXA_TRY(mConfiguration.GetChannelField1Offset(field1Offset));
  VEXA_TRY(mConfiguration.GetChannelField2Offset(field2Offset));
  return Assign(fields, {address + field1Offset, address + field2Offset});
}

VexaFrameBufferBaseWidget::FieldAddresses VexaFrameBufferBaseWidget::Locate4k10BitFields(uint32_t address,
                                                                                         uint32_t rightHalf) const {
  const VexaVideoChannel channel = KeptChannel();
  // The channels form a two by two grid: 1 and 2 above, 3 and 4 below, with 1 and 3 on the left.
  // Channel 4 takes both steps and starts 1080 x 11008 = 11888640 bytes plus `rightHalf` into the
  // frame. A value outside the four is treated like channel 4.
  if (!IsOneOf(channel, VEXA_VideoChannel_1, VEXA_VideoChannel_2)) address += k4kChannelLines * k4kLineBytes;
  if (!IsOneOf(channel, VEXA_VideoChannel_1, VEXA_VideoChannel_3)) address += rightHalf;
  // Field 2 starts one picture line below field 1, so the lines of the two fields alternate in
  // memory.
  return {address, address + k4kLineBytes};
}

// The number is stored before the address is worked out, so it stays changed even if LocateFrame
// fails.
QazStatus VexaFrameBufferBaseWidget::ComputeFrameBufferAddress(uint32_t frame, uint32_t& address, uint32_t& size) {
  VEXA_TRY(mConfiguration.SetFrameBufferNumber(frame));
  return LocateFrame(frame, address, size);
}

// Unlike ComputeFrameBufferAddress, this leaves the kept frame number alone, so any frame can be
// looked up without disturbing the current one.
QazStatus VexaFrameBufferBaseWidget::GetFrameBufferAddress(uint32_t frame, uint32_t& address) {
  uint32_t size = 0;
  return LocateFrame(frame, address, size);
}

QazStatus VexaFrameBufferBaseWidget::GetFrameBufferAddress(uint32_t& address) {
  uint32_t frame = 0;
  VEXA_TRY(mConfiguration.GetFrameBufferNumber(frame));
  // Goes through the virtual overload, so a derived class that overrides it changes the answer for
  // the current frame too.
  return GetFrameBufferAddress(frame, address);
}

// The addresses go to the block first and the configuration is published last, so a failed
// register write does not announce a frame that the block was not given. Publishing stores the
// whole configuration, so other clients also see values set since the last WritePreset, although
// the raster is not reprogrammed for them.
QazStatus VexaFrameBufferBaseWidget::UpdateFrameBufferNumber(uint32_t frame) {
  uint32_t address = 0;
  uint32_t size = 0;
  FieldAddresses fields;
  VEXA_TRY(ComputeFrameBufferAddress(frame, address, size));
  VEXA_TRY(LocateFields(address, fields));
  VEXA_TRY(mBank.WriteEach({{kField1Address, fields.field1}, {kField2Address, fields.field2}}));
  return StoreState(&mConfiguration, kConfiguration);
}

// Must equal the number of slots that WriteSequenceTasks fills, since the caller can size its
// array only from this count.
QazStatus VexaFrameBufferBaseWidget::GetSequenceNumTasks(uint32_t& count) { return Assign(count, kTasksPerSlot); }

// Matches the stage that WriteSequenceTasks gives its tasks: an advance of 2 puts them in stage 3
// and needs a depth of 3. Change both together.
QazStatus VexaFrameBufferBaseWidget::GetSequencePipelineDepth(uint32_t advance, uint32_t& depth) {
  return Assign(depth, advance + 1);
}

QazStatus VexaFrameBufferBaseWidget::PrepareSequence(bool capture, bool widgetSetup) {
  // A block that does not answer fails the sequence even if the client has set it up.
  VexaFrameBufferVideoMode mode = {};
  // The two values are read only for their status and are not used afterwards.
  VexaRegisterSync sync = {};
  VEXA_TRY(GetVideoMode(mode));
  VEXA_TRY(GetRegisterSync(sync));
  // Without setup, the mode and the sync that the client chose stay as they are.
  if (!widgetSetup) return QAZ_STATUS_SUCCESS;

  VEXA_TRY(SetVideoMode(capture ? VEXA_FrameBufferVideoMode_Capture : VEXA_FrameBufferVideoMode_Playback));
  VEXA_TRY(SetRegisterSync(VEXA_RegisterSync_Frame));
  return QAZ_STATUS_SUCCESS;
}

// The direction passed in is ignored and the block is asked for its mode instead. A block that was
// switched to playback or off in the meantime is therefore left alone.
QazStatus VexaFrameBufferBaseWidget::ReleaseSequence(bool, bool widgetSetup) {
  if (!widgetSetup) return QAZ_STATUS_SUCCESS;
  bool capturing = false;
  VEXA_TRY(IsInMode(VEXA_FrameBufferVideoMode_Capture, capturing));
  return capturing ? SetVideoMode(VEXA_FrameBufferVideoMode_Off) : QAZ_STATUS_SUCCESS;
}

QazStatus VexaFrameBufferBaseWidget::WriteSequenceTasks(uint32_t frame, uint32_t advance, uint32_t& address,
                                                        uint32_t& size, _VexaRegSequenceTask* tasks) {
  // Checked before anything else, so a null array leaves the kept frame number unchanged.
  if (tasks == nullptr) return QAZ_STATUS_NULL;
  FieldAddresses fields;
  // This changes the kept frame number now, while the block moves only when the tasks run. Until
  // then GetFrameBufferAddress gives the scheduled frame, not the one in use.
  VEXA_TRY(ComputeFrameBufferAddress(frame, address, size));
  VEXA_TRY(LocateFields(address, fields));

  const uint32_t stage = advance + 1;
  // The published configuration is a run of virtual registers starting at kConfiguration. Moving
  // by the offset of the frame number picks out that one word, so a task can update it without
  // storing the rest.
  const vexa::Register frameNumber = kConfiguration.Moved(mConfiguration.GetFrameNumberRegOffset());
  vexa::StoreKeepingResult(tasks[0], WriteTask(stage, mBank, kField1Address, fields.field1));
  vexa::StoreKeepingResult(tasks[1], WriteTask(stage, mBank, kField2Address, fields.field2));
  // Goes to the virtual bank, but in the same stage as the two addresses, so the published number
  // changes along with the frame that the block uses.
  vexa::StoreKeepingResult(tasks[2], WriteTask(stage, mVirtualBank, frameNumber, frame));
  return QAZ_STATUS_SUCCESS;
}
