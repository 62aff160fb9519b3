/*
 * Connects one hardware block to its registers, its source codes and a readable description of its
 * registers. Initialize borrows the collaborators from the device control and has to come first,
 * because the feature lookups, both banks and the source maps depend on them. The bind methods
 * then turn feature values into register banks, and state objects travel word by word through the
 * virtual one. The description is built on demand: a derived BuildRegisterIndex appends registers,
 * fields and values, each attached to the entry added last.
 */
#include "vexa/device/widget.h"

#include <utility>

#include "vexa/common/state_register_object.h"
#include "vexa/device/device_control.h"
#include "vexa/device/driver/base_io.h"
#include "vexa/device/features/device_features.h"
#include "vexa/device/routing/audio_source_map.h"
#include "vexa/device/routing/audio_stream_map.h"
#include "vexa/device/routing/video_source_map.h"

using vexa::Field;
using vexa::Register;
using vexa::RegisterBank;

VexaWidget::VexaWidget() = default;
VexaWidget::~VexaWidget() = default;

QazStatus VexaWidget::Initialize(VexaDeviceControl* control, uint32_t index) {
  if (control == nullptr) return QAZ_STATUS_NULL;
  mDeviceControl = control;
  mIndex = index;

  // The chain stops at the first collaborator that is null, so the pointers after it are not
  // assigned. A failed Initialize can thus leave the widget partly bound.
  const bool complete =
      (mRegisterCache = control->GetRegisterCache()) && (mFeatures = control->GetDeviceFeatures()) &&
      (mInterruptLink = control->GetInterruptLink()) && (mMessageControl = control->GetMessageControl()) &&
      (mVideoSourceMap = control->GetVideoSourceMap()) && (mAudioSourceMap = control->GetAudioSourceMap()) &&
      (mAudioStreamMap = control->GetAudioStreamMap()) && (mInterruptVector = control->GetInterruptVector());
  // Both banks start at register 0 until the bind methods replace them, even when a collaborator
  // is lacking.
  mBank = mVirtualBank = RegisterBank(mRegisterCache, 0);
  return complete ? QAZ_STATUS_SUCCESS : QAZ_STATUS_FAIL;
}

QazStatus VexaWidget::InitializeHardware() { return QAZ_STATUS_SUCCESS; }
QazStatus VexaWidget::Open() { return QAZ_STATUS_SUCCESS; }
QazStatus VexaWidget::Close() { return QAZ_STATUS_SUCCESS; }

void VexaWidget::SetName(const char* name) {
  if (name != nullptr) mName = name;
}

void VexaWidget::SetDescription(const char* description) {
  if (description != nullptr) mDescription = description;
}

void VexaWidget::SetBus(std::string bus) { mBus = std::move(bus); }
void VexaWidget::GetBus(std::string& bus) { bus = mBus; }

std::string VexaWidget::GetDeviceName() const {
  VexaBaseIO* transport = mDeviceControl != nullptr ? mDeviceControl->GetBaseIO() : nullptr;
  return transport != nullptr ? transport->GetDeviceName() : "";
}

// A missing feature table gives 0 too, so a caller that must tell a value of 0 from an absent one
// asks HasInstance first.
uint32_t VexaWidget::FeatureValue(_VexaFeature feature, uint32_t index) const {
  return mFeatures != nullptr ? static_cast<uint32_t>(mFeatures->QueryInteger(feature, index)) : 0;
}

bool VexaWidget::HasInstance(_VexaFeature feature) const {
  return mFeatures != nullptr && mIndex < mFeatures->QueryNumValues(feature);
}

// The base is one value for the whole board, read at index 0, while the offset is read at the
// widget's own index. With a base of 1000 and offsets 0 and 64, instance 1 starts at register
// 1064.
RegisterBank VexaWidget::BankOf(_VexaFeature feature, _VexaFeature base) const {
  return {mRegisterCache, FeatureValue(base) + FeatureValue(feature, mIndex)};
}

// BankOf takes an absent base as 0 and gives no error, so this test is what tells a block that its
// bank would start in the wrong place.
QazStatus VexaWidget::RequireRegisterBases() const {
  const bool present = mFeatures != nullptr && mFeatures->QueryExist(VEXA_Feature_VideoRegisterBase) &&
                       mFeatures->QueryExist(VEXA_Feature_VirtualRegisterBase);
  return present ? QAZ_STATUS_SUCCESS : QAZ_STATUS_NO_FEATURE;
}

QazStatus VexaWidget::BindRegisters(_VexaFeature feature, _VexaFeature base) {
  // Tested before the assignment, so a board without this instance leaves mBank as it was.
  if (!HasInstance(feature)) return QAZ_STATUS_NO_FEATURE;
  mBank = BankOf(feature, base);
  return QAZ_STATUS_SUCCESS;
}

void VexaWidget::BindVirtualRegisters(_VexaFeature feature) {
  mVirtualBank = BankOf(feature, VEXA_Feature_VirtualRegisterBase);
}

QazStatus VexaWidget::WriteVirtualState(const VexaStateRegisterObject* state, uint32_t firstRegister) {
  if (state == nullptr) return QAZ_STATUS_NULL;
  const RegisterBank words(mRegisterCache, firstRegister);
  const uint32_t size = state->GetStateSize();
  // Nothing is rolled back: if word 3 fails, words 0 to 2 are already written.
  for (uint32_t i = 0; i < size; ++i) VEXA_TRY(words.Write(vexa::Unlisted(i), state->SaveState(i)));
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaWidget::ReadVirtualState(VexaStateRegisterObject* state, uint32_t firstRegister) {
  if (state == nullptr) return QAZ_STATUS_NULL;
  const RegisterBank words(mRegisterCache, firstRegister);
  const uint32_t size = state->GetStateSize();
  for (uint32_t i = 0; i < size; ++i) {
    uint32_t word = 0;
    VEXA_TRY(words.Read(vexa::Unlisted(i), word));
    // Each word goes straight into the state, so a failure midway leaves it with new words at the
    // front and old ones behind.
    state->RestoreState(i, word);
  }
  return QAZ_STATUS_SUCCESS;
}

// Number turns the block's own register into an absolute one, which WriteVirtualState expects.
// That method is virtual, so a block that overrides it changes this path as well.
QazStatus VexaWidget::StoreState(const VexaStateRegisterObject* state, const Register& first) {
  return WriteVirtualState(state, mVirtualBank.Number(first));
}

QazStatus VexaWidget::LoadState(VexaStateRegisterObject* state, const Register& first) {
  return ReadVirtualState(state, mVirtualBank.Number(first));
}

QazStatus VexaWidget::EncodeSource(VexaVideoSource source, uint32_t& code) {
  std::string bus;
  // Asked through the virtual getter instead of mBus, so a block that overrides GetBus decides
  // which bus its sources are looked up on.
  GetBus(bus);
  return mVideoSourceMap != nullptr ? mVideoSourceMap->MapVideoSource(source, bus, code) : QAZ_STATUS_NULL;
}

QazStatus VexaWidget::EncodeSource(VexaAudioSource source, uint32_t& code) {
  return mAudioSourceMap != nullptr ? mAudioSourceMap->MapAudioSource(source, code) : QAZ_STATUS_NULL;
}

QazStatus VexaWidget::EncodeSource(VexaAudioStream stream, uint32_t& code) {
  return mAudioStreamMap != nullptr ? mAudioStreamMap->MapAudioStream(stream, code) : QAZ_STATUS_NULL;
}

QazStatus VexaWidget::DecodeSource(uint32_t code, VexaVideoSource& source) {
  return mVideoSourceMap != nullptr ? mVideoSourceMap->MapVideoSource(code, source) : QAZ_STATUS_NULL;
}

QazStatus VexaWidget::DecodeSource(uint32_t code, VexaAudioSource& source) {
  return mAudioSourceMap != nullptr ? mAudioSourceMap->MapAudioSource(code, source) : QAZ_STATUS_NULL;
}

QazStatus VexaWidget::BuildRegisterIndex() { return QAZ_STATUS_SUCCESS; }

uint32_t VexaWidget::GetNumberOfRegisters() {
  // The list itself is the mark that the build has run. A block that describes nothing is asked
  // again on each call, and a register added by hand beforehand keeps the build from running.
  if (mRegisters.empty()) std::ignore = BuildRegisterIndex();
  return mRegisters.size();
}

// The reference points into the vector, so adding another register can invalidate it.
const VexaRegisterInfo& VexaWidget::GetRegister(uint32_t index) const {
  return index < mRegisters.size() ? mRegisters[index] : mEmptyRegister;
}

int32_t VexaWidget::AddRegister(const char* name, const char* description, uint32_t offset, uint32_t range,
                                bool readOnly, bool writeOnly, bool hardware, bool isVirtual) {
  mRegisters.emplace_back(name, description, offset, range, readOnly, writeOnly, hardware, isVirtual);
  // The new entry's index is one less than this result.
  return static_cast<int32_t>(mRegisters.size());
}

int32_t VexaWidget::AddField(uint32_t reg, const char* name, const char* description, uint32_t bitOffset,
                             uint32_t bitSize, VexaFieldType type, VexaFieldDisplayPreference preference,
                             uint32_t significandSize) {
  if (reg >= mRegisters.size()) return QAZ_STATUS_RANGE;
  return static_cast<int32_t>(
      mRegisters[reg].AddFieldInfoToRegister(name, description, bitOffset, bitSize, type, preference, significandSize));
}

int32_t VexaWidget::AddEnum(uint32_t reg, uint32_t field, const char* name, const char* description, int32_t value) {
  // An unknown register gives the empty description, which has no fields, so this one test rejects
  // a bad register index as well as a bad field index.
  if (field >= GetRegister(reg).GetNumberOfFields()) return QAZ_STATUS_RANGE;
  return static_cast<int32_t>(mRegisters[reg].AddEnumInfoToField(field, name, description, value));
}

void VexaWidget::Describe(const Register& reg, std::initializer_list<Field> fields) {
  AddRegister(reg.name, reg.description, reg.offset, reg.range, reg.readOnly, reg.writeOnly, reg.hardware,
              reg.isVirtual);
  for (const Field& field : fields) DescribeField(field);
}

void VexaWidget::DescribeField(const Field& field) {
  // With no register yet, the index wraps to the largest 32-bit number and AddField refuses it, so
  // a stray field is dropped.
  AddField(mRegisters.size() - 1, field.name, field.description, field.shift, field.width, field.type, field.display,
           field.significand);
  for (const vexa::NamedValue& value : field.values) DescribeValue(value);
  if (field.namesVideoSources) DescribeVideoSources();
}

void VexaWidget::DescribeValue(const vexa::NamedValue& value) {
  const uint32_t reg = mRegisters.size() - 1;
  // The same wrap makes AddEnum refuse a value for a register without fields.
  AddEnum(reg, GetRegister(reg).GetNumberOfFields() - 1, value.name, value.description, value.value);
}

void VexaWidget::DescribeVideoSources() {
  constexpr int32_t kLastCode = 254;
  for (int32_t code = 0; code <= kLastCode; ++code) {
    VexaVideoSource source = {};
    const char* name = nullptr;
    // A code that does not decode or has no description is skipped, and the others keep their own
    // numbers, so the list may have gaps. The decode succeeds only with a source map present,
    // which makes the second call's pointer valid.
    if (QazSucceeded(DecodeSource(code, source)) &&
        QazSucceeded(mVideoSourceMap->GetVideoSourceDescription(source, name))) {
      DescribeValue({code, name});
    }
  }
}
