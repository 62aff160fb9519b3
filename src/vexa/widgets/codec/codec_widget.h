#pragma once

#include <cstdint>

#include "qaz/lock.h"
#include "vexa/common/codec/codec_configuration.h"
#include "vexa/device/tracks/frame_track_widget.h"
#include "vexa/device/widget.h"

namespace vexa {

/// What sets one codec block apart from the others.
struct CodecBlock {
  _VexaFeature registers{};
  _VexaFeature virtualRegisters{};
  Register frameAddress;
  bool captures = false;
  /// Its getters of a number read straight into the caller's variable, which after a failed read holds what the
  /// register cache gave.
  bool numbersStraight = false;
  /// Its getters answer QAZ_STATUS_SUCCESS for a read that gave any status above 0, rather than the read's own status.
  bool getterSucceeds = false;
};

}  // namespace vexa

/// What the DNx and ProRes blocks share: a ring of card buffers with one coded frame each, and a configuration that is
/// stored in virtual registers for every client of the device.
///
/// The widget works from the configuration that it last set or got. That may change while a sequence runs.
template <typename Configuration>
class VexaCodecWidget : public VexaWidget, public VexaFrameTrackWidget {
 public:
  QazStatus Initialize(VexaDeviceControl* control, uint32_t instance) override;

  /// Programs the block, and stores the configuration last of all. QAZ_STATUS_FAIL for a format that it does not code.
  virtual QazStatus SetConfiguration(Configuration* configuration) = 0;
  virtual QazStatus GetConfiguration(Configuration* configuration);

  /// Points the block at that buffer of the ring, and stores the configuration. A buffer size of 0 counts as 4 MiB.
  virtual QazStatus UpdateFrameBufferNumber(uint32_t number);

  /// The card address of the next coded frame.
  virtual QazStatus SetFrameBufferAddress(uint32_t address);
  virtual QazStatus GetFrameBufferAddress(uint32_t& address);

  /// QAZ_STATUS_FAIL for a sequence in the direction that the block does not serve.
  QazStatus PrepareSequence(bool capture, bool widgetSetup, uint32_t slotCount) override;
  QazStatus ReleaseSequence(bool capture, bool widgetSetup, uint32_t slotCount) override;
  QazStatus GetSequenceNumTasks(uint32_t& count) override;
  QazStatus GetSequencePipelineDepth(uint32_t advance, uint32_t& depth) override;
  QazStatus InitializeSequenceTasks(uint32_t slot, uint32_t advance, _VexaRegSequenceTask* tasks) override;
  /// Slot n has buffer n. Here a buffer size of 0 stays 0.
  QazStatus GetSequenceFrameBuffer(uint32_t slot, uint32_t index, uint32_t& address, uint32_t& size) override;

 protected:
  explicit VexaCodecWidget(const vexa::CodecBlock& block) : mBlock(block) {}

  Configuration WorkingCopy();
  void SetWorkingCopy(const Configuration& configuration);

  /// The last step of SetConfiguration: selects the buffer that the working copy names.
  [[nodiscard]] QazStatus SelectConfiguredBuffer();
  /// Loads the stored configuration and gives its format.
  [[nodiscard]] QazStatus LoadVideoFormat(VexaVideoFormat& format);
  /// The task that points the block `offset` bytes into the slot's buffer.
  [[nodiscard]] QazStatus WriteAddressTask(uint32_t slot, uint32_t advance, uint32_t offset,
                                           _VexaRegSequenceTask* task);
  void DescribeConfiguration();

  /// The registers under the rule of the block's getters of a number.
  vexa::RegisterBank NumberBank() const { return mBlock.numbersStraight ? mBank.Straight() : mBank; }
  /// What a getter that the blocks share answers for its read's status, under the block's rule.
  [[nodiscard]] QazStatus GetterAnswer(QazStatus read) const {
    return mBlock.getterSucceeds ? vexa::SuccessUnlessFailed(read) : read;
  }

  uint32_t mSequenceSlots = 0;

 private:
  [[nodiscard]] QazStatus LoadWorkingCopy(Configuration& loaded);

  const vexa::CodecBlock mBlock;
  QazLock mConfigurationLock;  // Never held across a register access: a sequencer's thread waits for it.
  Configuration mConfiguration;
};

extern template class VexaCodecWidget<VexaDNxcodecConfiguration>;
extern template class VexaCodecWidget<VexaProResCodecConfiguration>;
