/*
 * Keeps the description of one register as nested lists, fields inside the register and named
 * values inside a field, filled by appending and read back by position. Field and value getters
 * pass through two lookup helpers that turn a missing row into an empty result, so callers may
 * probe an index without checking it first. A field has to be added before its values, because
 * these are attached by field index. Nothing here locks, so finish building a description before
 * other threads read it.
 */
#include "vexa/device/registers/register_info.h"

#include <cmath>

#include "vexa/common/table.h"

namespace {

using Info = VexaRegisterInfo::VexaRegisterFullInfo;

// A std::string must not be built from a null pointer, so a null name or description is stored as
// empty text.
std::string Text(const char* text) { return text != nullptr ? text : ""; }

// The member pointer picks the column, so one bounds check serves all the field getters. A missing
// row gives T{}, which a caller cannot tell from a field that really holds empty text or zero.
template <typename T>
T OfField(const Info& info, uint32_t field, T VexaFieldInfo::*member) {
  const VexaFieldInfo* row = vexa::RowAt(info.fields, field);
  return row != nullptr ? row->*member : T{};
}

// The field is checked before it is used as a subscript, since operator[] on a vector does not
// check. `value` is a position in the field's list, not the number stored there: after adding 5
// and then 9, position 1 finds the row that holds 9.
template <typename T>
T OfValue(const Info& info, uint32_t field, uint32_t value, T VexaEnumInfo::*member) {
  const VexaEnumInfo* row = field < info.fields.size() ? vexa::RowAt(info.fields[field].values, value) : nullptr;
  return row != nullptr ? row->*member : T{};
}

}  // namespace

// The braces fill VexaRegisterFullInfo in its order of declaration. The four flags are all bool,
// so reordering them there would still compile and silently swap their meaning.
VexaRegisterInfo::VexaRegisterInfo(const char* name, const char* description, uint32_t offset, uint32_t range,
                                   bool readOnly, bool writeOnly, bool hardware, bool isVirtual)
    : mInfo{Text(name), Text(description), offset, range, readOnly, writeOnly, hardware, isVirtual, {}} {}

VexaRegisterInfo::VexaRegisterInfo() = default;
VexaRegisterInfo::VexaRegisterInfo(const VexaRegisterInfo&) = default;
// Being noexcept lets a std::vector of descriptions move its elements when it grows; otherwise it
// would copy every text and field.
VexaRegisterInfo::VexaRegisterInfo(VexaRegisterInfo&&) noexcept = default;
VexaRegisterInfo& VexaRegisterInfo::operator=(const VexaRegisterInfo&) = default;
VexaRegisterInfo& VexaRegisterInfo::operator=(VexaRegisterInfo&&) noexcept = default;
VexaRegisterInfo::~VexaRegisterInfo() = default;

std::string VexaRegisterInfo::GetRegisterName() const { return mInfo.name; }
std::string VexaRegisterInfo::GetRegisterDescription() const { return mInfo.description; }
uint32_t VexaRegisterInfo::GetRegisterOffset() const { return mInfo.offset; }
uint32_t VexaRegisterInfo::GetRegisterRange() const { return mInfo.range; }
bool VexaRegisterInfo::IsRegisterReadOnly() const { return mInfo.readOnly; }
bool VexaRegisterInfo::IsRegisterWriteOnly() const { return mInfo.writeOnly; }
bool VexaRegisterInfo::IsRegisterHardware() const { return mInfo.hardware; }
bool VexaRegisterInfo::IsRegisterVirtual() const { return mInfo.isVirtual; }
uint32_t VexaRegisterInfo::GetNumberOfFields() const { return mInfo.fields.size(); }

std::string VexaRegisterInfo::GetFieldName(uint32_t field) const { return OfField(mInfo, field, &VexaFieldInfo::name); }

std::string VexaRegisterInfo::GetFieldDescription(uint32_t field) const {
  return OfField(mInfo, field, &VexaFieldInfo::description);
}

uint32_t VexaRegisterInfo::GetFieldOffset(uint32_t field) const {
  return OfField(mInfo, field, &VexaFieldInfo::bitOffset);
}

uint32_t VexaRegisterInfo::GetFieldSize(uint32_t field) const { return OfField(mInfo, field, &VexaFieldInfo::bitSize); }

VexaFieldType VexaRegisterInfo::GetFieldType(uint32_t field) const {
  return OfField(mInfo, field, &VexaFieldInfo::type);
}

uint32_t VexaRegisterInfo::GetSignificandSize(uint32_t field) const {
  return OfField(mInfo, field, &VexaFieldInfo::significandSize);
}

VexaFieldDisplayPreference VexaRegisterInfo::GetFieldDisplayPreference(uint32_t field) const {
  return OfField(mInfo, field, &VexaFieldInfo::preference);
}

// Reads the field as a signed fixed-point number with GetSignificandSize bits after the point.
// With 8 bits, 4 of them fractional, raw 0xF8 extends to -8 and gives -8 / 16 = -0.5. The cast to
// int32_t restores the sign that the unsigned return type hides; without it the result would be
// huge and positive.
double VexaRegisterInfo::ConvertFieldValueToFloat(uint32_t field, uint32_t raw) const {
  return static_cast<int32_t>(ConvertFieldValueToInt(field, raw)) / std::exp2(GetSignificandSize(field));
}

// The field's bit offset is not applied, so `raw` must already be shifted down to bit 0. In a
// 4-bit field, 0xF becomes 0xFFFFFFFF, which is -1 as an int32_t, while 0x7 comes back as it is.
uint32_t VexaRegisterInfo::ConvertFieldValueToInt(uint32_t field, uint32_t raw) const {
  const uint32_t size = GetFieldSize(field);
  const int32_t extended = vexa::SignExtend(raw, size);
  return extended < 0 ? static_cast<uint32_t>(extended) : raw;
}

uint32_t VexaRegisterInfo::GetNumberOfEnumValues(uint32_t field) const {
  return field < mInfo.fields.size() ? mInfo.fields[field].values.size() : 0;
}

std::string VexaRegisterInfo::GetEnumName(uint32_t field, uint32_t value) const {
  return OfValue(mInfo, field, value, &VexaEnumInfo::name);
}

std::string VexaRegisterInfo::GetEnumDescription(uint32_t field, uint32_t value) const {
  return OfValue(mInfo, field, value, &VexaEnumInfo::description);
}

// A result of 0 can be a stored value or a missing row; compare the position with
// GetNumberOfEnumValues to tell them apart.
int32_t VexaRegisterInfo::GetEnumValue(uint32_t field, uint32_t value) const {
  return OfValue(mInfo, field, value, &VexaEnumInfo::value);
}

// The new field's index is the returned count minus one, so the first call returns 1 and creates
// field 0. The preference comes before the significand size in the parameters but after it in
// VexaFieldInfo, so keep the order of the braces when changing either.
uint32_t VexaRegisterInfo::AddFieldInfoToRegister(const char* name, const char* description, uint32_t bitOffset,
                                                  uint32_t bitSize, VexaFieldType type,
                                                  VexaFieldDisplayPreference preference, uint32_t significandSize) {
  mInfo.fields.push_back({Text(name), Text(description), bitOffset, bitSize, type, significandSize, preference, {}});
  return mInfo.fields.size();
}

// An unknown field is left out without an error and returns 0. A successful add returns at least
// 1.
uint32_t VexaRegisterInfo::AddEnumInfoToField(uint32_t field, const char* name, const char* description,
                                              int32_t value) {
  if (field < mInfo.fields.size()) mInfo.fields[field].values.push_back({Text(name), Text(description), value});
  return GetNumberOfEnumValues(field);
}
