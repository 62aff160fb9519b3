#pragma once

#include "vexa/common/buffer/frame_buffer_configuration.h"
#include "vexa/common/video/video_configuration.h"
#include "vexa/device/widget.h"

/// The colours with which the mosaic begins.
enum VexaDeBayerColorPhase : int32_t {
  VEXA_DeBayerColorPhase_Unknown = 0,
  VEXA_DeBayerColorPhase_RedGreen = 1,
  VEXA_DeBayerColorPhase_GreenRed = 2,
  VEXA_DeBayerColorPhase_BlueGreen = 3,
  VEXA_DeBayerColorPhase_GreenBlue = 4,
};

/// Turns one channel of a raw camera frame into RGB. Channels 1 to 4 are the frame's upper left, upper right, lower
/// left and lower right quarter. Sizes are in pixels and lines, and are not checked against their fields.
class VexaDeBayerWidget : public VexaWidget {
 public:
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;
  QazStatus BuildRegisterIndex() override;

  /// Sets the geometry for the configuration's channel, and leaves the phase and the source to the caller. `crop` asks
  /// for the middle 3840 pixels of a frame that has 4096, and is ignored for any other. QAZ_STATUS_FAIL for a frame
  /// that the block cannot take.
  virtual QazStatus SetConfiguration(VexaFrameBufferConfiguration* configuration, bool crop);
  /// The picture that this object's last successful SetConfiguration leads to; QAZ_STATUS_FAIL before there is one.
  virtual QazStatus GetOutputConfiguration(VexaVideoConfiguration* output);

  /// The colour format that a raw one becomes; Unknown if there is none, or none that is cropped.
  static VexaVideoFormat GetDeBayerFormat(VexaVideoFormat format, bool crop);

  /// Any other value gives QAZ_STATUS_RANGE.
  virtual QazStatus SetColorPhase(VexaDeBayerColorPhase phase);
  virtual QazStatus GetColorPhase(VexaDeBayerColorPhase& phase);

  /// What is dropped at the left of each line.
  virtual QazStatus SetHorizontalBlankCrop(uint32_t pixels);
  virtual QazStatus GetHorizontalBlankCrop(uint32_t& pixels);

  /// The border around the image, which the filter reads.
  virtual QazStatus SetHorizontalEdgeWidth(uint32_t width);
  virtual QazStatus GetHorizontalEdgeWidth(uint32_t& width);
  virtual QazStatus SetVerticalEdgeHeight(uint32_t height);
  virtual QazStatus GetVerticalEdgeHeight(uint32_t& height);

  virtual QazStatus SetActiveWidth(uint32_t width);
  virtual QazStatus GetActiveWidth(uint32_t& width);
  virtual QazStatus SetActiveHeight(uint32_t height);
  virtual QazStatus GetActiveHeight(uint32_t& height);

  /// The borders that are replaced by the 12-bit blank value.
  virtual QazStatus SetEdgeBlanking(bool left, bool right, bool top, bool bottom);
  virtual QazStatus GetEdgeBlanking(bool& left, bool& right, bool& top, bool& bottom);
  virtual QazStatus SetEdgeBlankValue(uint32_t value);
  virtual QazStatus GetEdgeBlankValue(uint32_t& value);

  virtual QazStatus SetVideoSource(VexaVideoSource source);
  virtual QazStatus GetVideoSource(VexaVideoSource& source);

 protected:
  /// Where one channel lies in its raw frame.
  struct Geometry {
    bool crop = false;
    uint32_t discard = 0;
    uint32_t edgeWidth = 0;
    uint32_t edgeHeight = 0;
    uint32_t activeWidth = 0;
    uint32_t activeHeight = 0;
    bool blankLeft = false;
    bool blankRight = false;
    bool blankTop = false;
    bool blankBottom = false;
  };

  /// Whether a frame is always taken for four quarters, or for as many channels as its format has.
  enum class Split { kQuarters, kByFormat };

  [[nodiscard]] static QazStatus PlanGeometry(const VexaFrameBufferConfiguration* configuration, bool crop, Split split,
                                              Geometry& geometry);

  /// What becomes of the output's bit depth.
  enum class Depth { kUntouched, kOfPixelFormat };

  [[nodiscard]] QazStatus DescribeOutput(VexaVideoConfiguration* output, Depth depth) const;

  VexaFrameBufferConfiguration mConfiguration;
  bool mCrop = false;
};
