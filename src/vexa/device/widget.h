#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "vexa/common/audio/audio_stream.h"
#include "vexa/common/status.h"
#include "vexa/device/features/feature.h"
#include "vexa/device/registers/register_bank.h"
#include "vexa/device/registers/register_info.h"
#include "vexa/device/routing/audio_source.h"
#include "vexa/device/routing/video_source.h"
#include "vexa/device/widget_type.h"

class VexaAudioSourceMap;
class VexaAudioStreamMap;
class VexaBaseMessage;
class VexaDeviceControl;
class VexaDeviceFeatures;
class VexaInterruptLink;
class VexaInterruptVector;
class VexaRegisterCache;
class VexaStateRegisterObject;
class VexaVideoSourceMap;

/// One hardware block of a board. The device owns it; it borrows its collaborators from the device control.
///
/// A widget holds no lock unless it says so: each register access is atomic, an operation of several is not.
class VexaWidget {
 public:
  VexaWidget();
  virtual ~VexaWidget();
  VexaWidget(const VexaWidget&) = delete;
  VexaWidget& operator=(const VexaWidget&) = delete;

  /// Binds the widget to instance `index` of its block, without touching the hardware. VexaDevice::MapWidget calls it,
  /// before it sets the type.
  virtual QazStatus Initialize(VexaDeviceControl* control, uint32_t index);
  /// Brings the block into its start-up state.
  virtual QazStatus InitializeHardware();

  /// A null text is ignored.
  virtual void SetName(const char* name);
  virtual void SetDescription(const char* description);

  virtual QazStatus Open();
  virtual QazStatus Close();

  /// The routing bus on which the block selects its video sources.
  virtual void SetBus(std::string bus);
  virtual void GetBus(std::string& bus);

  /// Word i of the state goes to, or comes from, register `firstRegister` + i. The first failure ends the transfer.
  virtual QazStatus WriteVirtualState(const VexaStateRegisterObject* state, uint32_t firstRegister);
  virtual QazStatus ReadVirtualState(VexaStateRegisterObject* state, uint32_t firstRegister);

  /// Adds the block's registers to the description. GetNumberOfRegisters runs it when needed.
  virtual QazStatus BuildRegisterIndex();

  /// Each gives the new number of registers, fields or values, or QAZ_STATUS_RANGE for an index out of range.
  virtual int32_t AddRegister(const char* name, const char* description, uint32_t offset, uint32_t range, bool readOnly,
                              bool writeOnly, bool hardware, bool isVirtual);
  virtual int32_t AddField(uint32_t reg, const char* name, const char* description, uint32_t bitOffset,
                           uint32_t bitSize, VexaFieldType type, VexaFieldDisplayPreference preference,
                           uint32_t significandSize);
  virtual int32_t AddEnum(uint32_t reg, uint32_t field, const char* name, const char* description, int32_t value);

  void SetType(VexaWidgetType type) { mType = type; }
  VexaWidgetType GetType() const { return mType; }
  void SetIndex(uint32_t index) { mIndex = index; }
  uint32_t GetIndex() const { return mIndex; }
  std::string GetWidgetName() const { return mName; }
  std::string GetDescription() const { return mDescription; }

  /// Where the board says the block's registers start. For diagnostics; the widget finds its own base.
  void SetRegisterOffset(uint32_t offset) { mRegisterOffset = offset; }
  uint32_t GetRegisterOffset() const { return mRegisterOffset; }

  /// The board's name; empty before Initialize.
  std::string GetDeviceName() const;

  /// Builds the register description on the first call, so it comes before the other two. Not thread-safe.
  uint32_t GetNumberOfRegisters();
  /// An index out of range gives an empty description.
  const VexaRegisterInfo& GetRegister(uint32_t index) const;
  const std::vector<VexaRegisterInfo>& GetRegisters() const { return mRegisters; }

 protected:
  /// The low 32 bits of a feature's value; 0 if the board has none.
  uint32_t FeatureValue(_VexaFeature feature, uint32_t index = 0) const;
  /// Whether the feature has a value for this instance.
  bool HasInstance(_VexaFeature feature) const;
  /// The registers that start at `base` plus the feature's value for this instance.
  vexa::RegisterBank BankOf(_VexaFeature feature, _VexaFeature base = VEXA_Feature_VideoRegisterBase) const;

  /// QAZ_STATUS_NO_FEATURE unless the board has both a video and a virtual register base.
  [[nodiscard]] QazStatus RequireRegisterBases() const;
  /// Sets mBank. QAZ_STATUS_NO_FEATURE if the board lacks this instance.
  [[nodiscard]] QazStatus BindRegisters(_VexaFeature feature, _VexaFeature base = VEXA_Feature_VideoRegisterBase);
  /// Sets mVirtualBank. A board without a value for this instance gives offset 0.
  void BindVirtualRegisters(_VexaFeature feature);

  /// A state object in the block's own virtual registers, from `first` on.
  [[nodiscard]] QazStatus StoreState(const VexaStateRegisterObject* state, const vexa::Register& first);
  [[nodiscard]] QazStatus LoadState(VexaStateRegisterObject* state, const vexa::Register& first);

  /// Between a source and the board's select code for it. A video source must be on the widget's bus; a code gives the
  /// first source that has it, on any bus. A failure leaves the output alone.
  [[nodiscard]] QazStatus EncodeSource(VexaVideoSource source, uint32_t& code);
  [[nodiscard]] QazStatus EncodeSource(VexaAudioSource source, uint32_t& code);
  [[nodiscard]] QazStatus EncodeSource(VexaAudioStream stream, uint32_t& code);
  [[nodiscard]] QazStatus DecodeSource(uint32_t code, VexaVideoSource& source);
  [[nodiscard]] QazStatus DecodeSource(uint32_t code, VexaAudioSource& source);

  /// A select field of mBank, or of another bank under its rule (`ReadSource(mBank.Exact(), kSelect, source)`). A
  /// source that the board lacks gives the map's status and writes nothing.
  template <typename Source>
  [[nodiscard]] QazStatus WriteSource(const vexa::Field& select, Source source) {
    return WriteSource(mBank, select, source);
  }
  template <typename Source>
  [[nodiscard]] QazStatus WriteSource(const vexa::RegisterBank& bank, const vexa::Field& select, Source source) {
    uint32_t code = 0;
    VEXA_TRY(EncodeSource(source, code));
    return bank.Write(select, code);
  }

  /// A read that the bank's rule does not accept gives its status and leaves `source` alone.
  template <typename Source>
  [[nodiscard]] QazStatus ReadSource(const vexa::Field& select, Source& source) {
    return ReadSource(mBank, select, source);
  }
  template <typename Source>
  [[nodiscard]] QazStatus ReadSource(const vexa::RegisterBank& bank, const vexa::Field& select, Source& source) {
    uint32_t code = 0;
    if (const QazStatus status = bank.Read(select, code); !bank.Accepts(status)) return status;
    return DecodeSource(code, source);
  }

  /// These append to the register description and copy the texts: a register with its fields, a further field of the
  /// last register, a further value of the last field.
  void Describe(const vexa::Register& reg, std::initializer_list<vexa::Field> fields = {});
  void DescribeField(const vexa::Field& field);
  void DescribeValue(const vexa::NamedValue& value);

  VexaDeviceControl* mDeviceControl = nullptr;
  VexaRegisterCache* mRegisterCache = nullptr;
  VexaDeviceFeatures* mFeatures = nullptr;
  VexaInterruptLink* mInterruptLink = nullptr;
  VexaBaseMessage* mMessageControl = nullptr;
  VexaVideoSourceMap* mVideoSourceMap = nullptr;
  VexaAudioSourceMap* mAudioSourceMap = nullptr;
  VexaAudioStreamMap* mAudioStreamMap = nullptr;
  VexaInterruptVector* mInterruptVector = nullptr;

  vexa::RegisterBank mBank;
  vexa::RegisterBank mVirtualBank;

 private:
  void DescribeVideoSources();

  uint32_t mIndex = 0;
  uint32_t mRegisterOffset = 0;
  VexaWidgetType mType = {};
  std::string mName = "Undefined name";
  std::string mDescription = "Widget";
  std::string mBus = "Main_Bus";
  std::vector<VexaRegisterInfo> mRegisters;
  VexaRegisterInfo mEmptyRegister;
};
