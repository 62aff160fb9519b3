#pragma once

#include <cstdint>

#include "qaz/status.h"
#include "vexa/common/color/csc_matrix.h"
#include "vexa/common/scaling/xcv_defines.h"
#include "vexa/common/video/video_configuration.h"

class VexaXCVTransform2D;

enum VexaXCVFreezeSelect : int32_t {
  VEXA_XCV_FreezeSelect_Unknown = 0,
  VEXA_XCV_FreezeSelect_Off = 1,
  VEXA_XCV_FreezeSelect_Frame = 2,
  VEXA_XCV_FreezeSelect_Field = 3,
};

/// What a line number counts. Field line n is frame line 2n in the upper field and 2n + 1 in the lower.
enum VEXA_XCV_NativeSpaceType : int32_t {
  VEXA_XCV_NativeSpaceType_Frame = 0,
  VEXA_XCV_NativeSpaceType_UpperField = 1,
  VEXA_XCV_NativeSpaceType_LowerField = 2,
};

/// The classes of signal among which the frame-rate conversion distinguishes.
enum VexaXCVVideoType : int32_t {
  VEXA_XCV_VideoType_Interlaced = 1,
  VEXA_XCV_VideoType_PsF = 2,  ///< A progressive picture in an interlaced signal.
  VEXA_XCV_VideoType_Progressive = 3,
  VEXA_XCV_VideoType_Progressive2x = 4,  ///< 50, 59.94 or 60 frames a second.
};

/// One complete set-up of the up/down/cross converter: the two pictures, the client's geometry and options, and every
/// register value that follows from them. VexaXCVWidget::SetXCVState programs a converter from it.
///
/// Setting a configuration or its flag recalculates everything. The other setters only store their value, unchecked:
/// call `CalculateTransform` after them. Positions and crops are turned into pixels with the picture size of the
/// moment, so set them after the configurations.
class VexaXCVState {
 public:
  static constexpr VexaVideoFormat kDefaultSrcFormat = VEXA_VideoFormat_1920x1080i_2997;
  static constexpr VexaVideoFormat kDefaultDestinationFormat = VEXA_VideoFormat_1920x1080i_2997;
  static constexpr uint8_t kDefaultMotionThreshold = 11;
  static constexpr uint8_t kDefaultMotionGain = 8;
  static constexpr uint8_t kDefaultVerticalBias = 200;

  VexaXCVState();
  /// A null argument gives a cleared state without formats.
  VexaXCVState(const VexaVideoConfiguration* source, const VexaVideoConfiguration* destination);
  VexaXCVState(const VexaVideoConfiguration* source, const VexaVideoConfiguration* destination,
               const VexaXCVTransform2D* transform);
  VexaXCVState(const VexaXCVState&) = default;
  VexaXCVState& operator=(const VexaXCVState&) = default;
  virtual ~VexaXCVState() = default;

  /// Compares the configurations and the client's settings but `FreezeLastGoodFrame`, and no calculated value.
  bool operator==(const VexaXCVState& other) const;
  bool operator!=(const VexaXCVState& other) const { return !(*this == other); }

  /// Resets all but the two configurations, and calculates nothing.
  virtual QazStatus Clear();
  /// Sets the configurations, with both flags off, and the transform (or the identity), and calculates.
  virtual QazStatus Init(const VexaVideoConfiguration* source, const VexaVideoConfiguration* destination);
  virtual QazStatus Init(const VexaVideoConfiguration* source, const VexaVideoConfiguration* destination,
                         const VexaXCVTransform2D* transform);

  /// The flag marks a progressive source that was made from interlaced material. A getter's flag pointer may be null.
  virtual QazStatus SetSourceVideoConfig(const VexaVideoConfiguration* configuration, bool progressiveFromInterlace);
  virtual QazStatus GetSourceVideoConfig(VexaVideoConfiguration* configuration, bool* progressiveFromInterlace) const;
  virtual QazStatus SetSourceProgressiveFromInterlaceFlag(bool progressiveFromInterlace);
  virtual QazStatus GetSourceProgressiveFromInterlaceFlag(bool& progressiveFromInterlace) const;

  /// The flag marks a progressive destination whose frames go in pairs.
  virtual QazStatus SetDestinationVideoConfig(const VexaVideoConfiguration* configuration, bool twoFrameCadence);
  virtual QazStatus GetDestinationVideoConfig(VexaVideoConfiguration* configuration, bool* twoFrameCadence) const;
  virtual QazStatus SetDestinationTwoFrameCadenceFlag(bool twoFrameCadence);
  virtual QazStatus GetDestinationTwoFrameCadenceFlag(bool& twoFrameCadence) const;

  /// Takes the transform's two scales and two positions.
  virtual QazStatus SetTransform(const VexaXCVTransform2D* transform);
  /// Output size over input size, not 0. In auto-scale mode, the default, a scale of 1 fills the destination.
  virtual QazStatus SetHScale(double scale);
  virtual QazStatus GetHScale(double& scale) const;
  virtual QazStatus SetVScale(double scale);
  virtual QazStatus GetVScale(double& scale) const;
  virtual QazStatus SetAutoScaleMode(bool enable);
  virtual QazStatus GetAutoScaleMode(bool& enable) const;
  /// From the centre, to the right and upward, as a fraction of the destination picture.
  virtual QazStatus SetHPosition(double fraction);
  virtual QazStatus GetHPosition(double& fraction) const;
  virtual QazStatus SetVPosition(double fraction);
  virtual QazStatus GetVPosition(double& fraction) const;

  /// As fractions of the source picture.
  virtual QazStatus ClearCrops();
  virtual QazStatus SetCrops(double left, double right, double top, double bottom);
  virtual QazStatus SetLeftCrop(double fraction);
  virtual QazStatus GetLeftCrop(double& fraction) const;
  virtual QazStatus SetRightCrop(double fraction);
  virtual QazStatus GetRightCrop(double& fraction) const;
  virtual QazStatus SetTopCrop(double fraction);
  virtual QazStatus GetTopCrop(double& fraction) const;
  virtual QazStatus SetBottomCrop(double fraction);
  virtual QazStatus GetBottomCrop(double& fraction) const;

  /// As fractions of the destination picture.
  virtual QazStatus ClearDestinationCrops();
  virtual QazStatus SetDestinationCrops(double left, double right, double top, double bottom);
  virtual QazStatus SetDestinationLeftCrop(double fraction);
  virtual QazStatus GetDestinationLeftCrop(double& fraction) const;
  virtual QazStatus SetDestinationRightCrop(double fraction);
  virtual QazStatus GetDestinationRightCrop(double& fraction) const;
  virtual QazStatus SetDestinationTopCrop(double fraction);
  virtual QazStatus GetDestinationTopCrop(double& fraction) const;
  virtual QazStatus SetDestinationBottomCrop(double fraction);
  virtual QazStatus GetDestinationBottomCrop(double& fraction) const;

  virtual QazStatus SetFreeze(VexaXCVFreezeSelect freeze);
  virtual QazStatus GetFreeze(VexaXCVFreezeSelect& freeze) const;
  virtual QazStatus SetFreezeLastGoodFrame(VexaXCVFreezeLastGoodFrame freeze);
  virtual QazStatus GetFreezeLastGoodFrame(VexaXCVFreezeLastGoodFrame& freeze) const;
  virtual QazStatus SetVideoIgnoreEnable(bool enable);
  virtual QazStatus GetVideoIgnoreEnable(bool& enable) const;
  virtual QazStatus SetFilmCadenceHack(bool enable);
  virtual QazStatus GetFilmCadenceHack(bool& enable) const;

  virtual QazStatus SetHOutputTiming(int32_t pixels);
  virtual QazStatus GetHOutputTiming(int32_t& pixels) const;
  virtual QazStatus SetVOutputTiming(int32_t lines);
  virtual QazStatus GetVOutputTiming(int32_t& lines) const;

  /// The filter scale is 1 - gain × (1 - scale) - bias: more of either gives a softer picture.
  virtual QazStatus SetHFilterGain(double gain);
  virtual QazStatus GetHFilterGain(double& gain) const;
  virtual QazStatus SetVFilterGain(double gain);
  virtual QazStatus GetVFilterGain(double& gain) const;
  virtual QazStatus SetHFilterBias(double bias);
  virtual QazStatus GetHFilterBias(double& bias) const;
  virtual QazStatus SetVFilterBias(double bias);
  virtual QazStatus GetVFilterBias(double& bias) const;

  /// Recalculates the scalers, the crop window and the sync generator phases. Both give `QAZ_STATUS_FAIL`, and leave
  /// the phases alone, for a destination format outside the enumeration.
  virtual QazStatus CalculateTransform();
  virtual QazStatus CalculateSyncGenTiming();

  // The steps of the calculation. What a client sets with them lasts until that step runs again.

  virtual QazStatus SetProcessingOrder(VexaXCVProcessingOrder order);
  virtual QazStatus GetProcessingOrder(VexaXCVProcessingOrder& order) const;
  virtual QazStatus SetHProcessingMode(VexaXCVProcessingMode mode, double scale);
  virtual QazStatus SetHFilterMode(VexaXCVHFilterMode mode, double scale);
  virtual QazStatus SetVProcessingMode(VexaXCVProcessingMode mode, double scale);
  virtual QazStatus SetVFilterMode(VexaXCVVFilterMode mode, double scale);
  virtual QazStatus SetDeinterlaceMode(VexaXCVDeinterlaceMode mode);
  virtual QazStatus SetMotionDetectMode(VexaXCVMotionDetectMode mode);

  /// Whole frames a second. No rate, and any above 60, counts as 30.
  virtual int32_t GetFPS(VexaVideoRate rate) const;
  /// Whether a source line fits into a destination line with its blanking.
  virtual bool CanDoVFirst() const;
  virtual QazStatus UpdateMemRowBytes();
  virtual QazStatus UpdateStreamCount();
  virtual QazStatus UpdateVideoFormats();
  VexaXCVFrameRateConvertMode FindBestFrameRateConvertMode() const;
  VexaXCVVideoType GetVideoType(const VexaVideoConfiguration* configuration) const;

  virtual QazStatus CalculateHTransformRegisters();
  virtual QazStatus CalculateVTransformRegisters();
  virtual QazStatus CalculateCropRegisters();
  /// An unknown space gives 0, and so does a scale of 0 in `ReverseTransform`.
  virtual double ConvertNativeSpaceToFrameSpace(VEXA_XCV_NativeSpaceType space, double line) const;
  virtual double ConvertFrameSpaceToNativeSpace(VEXA_XCV_NativeSpaceType space, double line) const;
  virtual double ForwardTransform(double input, double scale, double offset) const;
  virtual double ReverseTransform(double output, double scale, double offset) const;

  /// The counter presets, numbered from 1, for an offset of less than a frame in the destination's raster.
  virtual void ConvertPixelClockOffsetToPresetValues(int32_t offset, uint16_t& hPhase, uint16_t& vPhase) const;
  /// Wrap a value into 1 to `modulus`, and into 0 to `modulus` - 1.
  virtual uint16_t Modulo1(int32_t value, uint32_t modulus) const;
  virtual uint32_t ModuloPos(int32_t value, uint32_t modulus) const;

  // What the converter is programmed with.

  VexaVideoConfiguration* SourceVidConfig() { return &mSource; }
  const VexaVideoConfiguration* SourceVidConfig() const { return &mSource; }
  VexaVideoConfiguration* DestinationVidConfig() { return &mDestination; }
  const VexaVideoConfiguration* DestinationVidConfig() const { return &mDestination; }
  VexaCSCMatrix* CSCMatrix() { return &mCSCMatrix; }
  const VexaCSCMatrix* CSCMatrix() const { return &mCSCMatrix; }
  bool SourceProgressiveFromInterlace() const { return mSettings.progressiveFromInterlace; }
  bool DestProgressiveTwoFrameCadence() const { return mSettings.twoFrameCadence; }
  VexaXCVProcessingOrder ProcessingOrder() const { return mValues.processingOrder; }
  VexaXCVFreeze Freeze() const { return mSettings.freeze; }
  VexaXCVFreezeMode FreezeMode() const { return mSettings.freezeMode; }
  VexaXCVFreezeLastGoodFrame FreezeLastGoodFrame() const { return mValues.freezeLastGoodFrame; }
  bool VideoIgnoreEnable() const { return mSettings.videoIgnoreEnable; }
  VexaXCVProcessingMode HProcessingMode() const { return mValues.hProcessingMode; }
  VexaXCVHFilterMode HFilterMode() const { return mValues.hFilterMode; }
  VexaXCVFilterEdge HFilterEdge() const { return mValues.hFilterEdge; }
  double HFilterScale() const { return mValues.hFilterScale; }
  double HIncrementY() const { return mValues.hIncrementY; }
  double HOffsetY() const { return mValues.hOffsetY; }
  int16_t HFirstWriteY() const { return mValues.hFirstWriteY; }
  double HIncrementC() const { return mValues.hIncrementC; }
  double HOffsetC() const { return mValues.hOffsetC; }
  int16_t HFirstWriteC() const { return mValues.hFirstWriteC; }
  VexaXCVProcessingMode VProcessingMode() const { return mValues.vProcessingMode; }
  VexaXCVVFilterMode VFilterMode() const { return mValues.vFilterMode; }
  VexaXCVFilterEdge VFilterEdge() const { return mValues.vFilterEdge; }
  double VFilterScale() const { return mValues.vFilterScale; }
  uint8_t NumReadStreams() const { return mValues.numReadStreams; }
  VexaXCVFrameRateConvertMode FrameRateConvertMode() const { return mValues.frameRateConvertMode; }
  bool FilmCadenceHack() const { return mSettings.filmCadenceHack; }
  uint32_t VRowBytes() const { return mValues.vRowBytes; }
  double VIncrementUF() const { return mValues.vIncrementUF; }
  double VOffsetUF() const { return mValues.vOffsetUF; }
  int16_t VFirstWriteUF() const { return mValues.vFirstWriteUF; }
  double VIncrementLF() const { return mValues.vIncrementLF; }
  double VOffsetLF() const { return mValues.vOffsetLF; }
  int16_t VFirstWriteLF() const { return mValues.vFirstWriteLF; }
  VexaXCVDeinterlaceMode DeinterlaceMode() const { return mValues.deinterlaceMode; }
  VexaXCVMotionDetectMode MotionDetectMode() const { return mValues.motionDetectMode; }
  VexaXCVDeinterlaceAltField AltFieldMode() const { return mValues.altFieldMode; }
  uint8_t MotionDetectThreshold() const { return mValues.motionDetectThreshold; }
  uint8_t MotionDetectGain() const { return mValues.motionDetectGain; }
  uint8_t VerticalBias() const { return mValues.verticalBias; }
  double LeftCrop() const { return mValues.leftCrop; }
  double RightCrop() const { return mValues.rightCrop; }
  double TopCrop() const { return mValues.topCrop; }
  double BottomCrop() const { return mValues.bottomCrop; }
  uint16_t SyncGenMidHPhase() const { return mValues.syncGenMidHPhase; }
  uint16_t SyncGenMidVPhase() const { return mValues.syncGenMidVPhase; }
  uint16_t SyncGenOutHPhase() const { return mValues.syncGenOutHPhase; }
  uint16_t SyncGenOutVPhase() const { return mValues.syncGenOutVPhase; }
  uint16_t SyncGenFinalHPhase() const { return mValues.syncGenFinalHPhase; }
  uint16_t SyncGenFinalVPhase() const { return mValues.syncGenFinalVPhase; }

 private:
  /// In pixels and lines, inward from each edge.
  struct Crops {
    bool operator==(const Crops&) const = default;

    double left = 0.0;
    double right = 0.0;
    double top = 0.0;
    double bottom = 0.0;
  };

  /// What takes part in a comparison.
  struct Settings {
    bool operator==(const Settings&) const = default;

    bool progressiveFromInterlace = false;
    bool twoFrameCadence = false;
    double hScale = 1.0;
    double vScale = 1.0;
    bool autoScale = true;
    double hPosition = 0.0;  ///< In destination pixels.
    double vPosition = 0.0;  ///< In destination lines, downward.
    Crops sourceCrops;
    Crops destinationCrops;
    int32_t hOutputTiming = 0;
    int32_t vOutputTiming = 0;
    double hFilterGain = 1.0;
    double vFilterGain = 1.0;
    double hFilterBias = 0.0;
    double vFilterBias = 0.0;
    VexaXCVFreeze freeze = VEXA_XCV_Freeze_Off;
    VexaXCVFreezeMode freezeMode = VEXA_XCV_FreezeMode_Frame;
    bool videoIgnoreEnable = false;
    bool filmCadenceHack = false;
  };

  struct Values {
    VexaXCVProcessingOrder processingOrder = VEXA_XCV_ProcessingOrder_VBeforeH;
    VexaXCVFreezeLastGoodFrame freezeLastGoodFrame = VEXA_XCV_FreezeLastGoodFrame_On;
    VexaXCVProcessingMode hProcessingMode = VEXA_XCV_ProcessingMode_Upscale;
    VexaXCVHFilterMode hFilterMode = VEXA_XCV_HFilterMode_Interpolator;
    VexaXCVFilterEdge hFilterEdge = VEXA_XCV_FilterEdge_Black;
    double hFilterScale = 1.0;
    double hIncrementY = 1.0;
    double hOffsetY = -2.0;
    int16_t hFirstWriteY = -2;
    double hIncrementC = 1.0;
    double hOffsetC = -20.0;
    int16_t hFirstWriteC = -2;
    VexaXCVProcessingMode vProcessingMode = VEXA_XCV_ProcessingMode_Upscale;
    VexaXCVVFilterMode vFilterMode = VEXA_XCV_VFilterMode_InterpolateFrame;
    VexaXCVFilterEdge vFilterEdge = VEXA_XCV_FilterEdge_Black;
    double vFilterScale = 1.0;
    uint8_t numReadStreams = 1;
    VexaXCVFrameRateConvertMode frameRateConvertMode = VEXA_XCV_FrameRateConvertMode_F2Hold;
    uint32_t vRowBytes = 5119;
    double vIncrementUF = 1.0;
    double vOffsetUF = -6.0;
    int16_t vFirstWriteUF = 0;
    double vIncrementLF = 1.0;
    double vOffsetLF = -6.0;
    int16_t vFirstWriteLF = 0;
    VexaXCVDeinterlaceMode deinterlaceMode = VEXA_XCV_DeinterlaceMode_VVertAvg;
    VexaXCVMotionDetectMode motionDetectMode = VEXA_XCV_MotionDetectMode_Off;
    VexaXCVDeinterlaceAltField altFieldMode = VEXA_XCV_DeinterlaceAltField_Next;
    uint8_t motionDetectThreshold = kDefaultMotionThreshold;
    uint8_t motionDetectGain = kDefaultMotionGain;
    uint8_t verticalBias = kDefaultVerticalBias;
    double leftCrop = 0.0;
    double rightCrop = 1919.0;
    double topCrop = 0.0;
    double bottomCrop = 1079.0;
    uint16_t syncGenMidHPhase = 1936;
    uint16_t syncGenMidVPhase = 2;
    uint16_t syncGenOutHPhase = 1936 + vexa::xcv::GetOutputProcLength();
    uint16_t syncGenOutVPhase = 1;
    uint16_t syncGenFinalHPhase = 1936;
    uint16_t syncGenFinalVPhase = 1;

    /// The first pixel and the first frame line that a downscale writes. The crop window starts no earlier.
    int32_t hFirstWritePosition = 0;
    int32_t vFirstWritePosition = 0;
  };

  /// Each is 0 where the format has none.
  static uint32_t Width(const VexaVideoConfiguration& configuration);
  static uint32_t Height(const VexaVideoConfiguration& configuration);
  uint32_t DestinationInternalWidth() const;

  void CalculateVUpscale(double scale, double position);
  void CalculateVDownscale(double scale, double position);

  VexaVideoConfiguration mSource;
  VexaVideoConfiguration mDestination;
  VexaCSCMatrix mCSCMatrix;
  Settings mSettings;
  Values mValues;
};
