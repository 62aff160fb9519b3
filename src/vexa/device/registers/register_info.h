#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "vexa/device/registers/field.h"

struct VexaEnumInfo {
  std::string name;
  std::string description;
  int32_t value = 0;
};

struct VexaFieldInfo {
  std::string name;
  std::string description;
  uint32_t bitOffset = 0;
  uint32_t bitSize = 0;
  VexaFieldType type = VEXA_FieldType_None;
  uint32_t significandSize = 0;
  VexaFieldDisplayPreference preference = VEXA_FieldDisplayPreference_Decimal;
  std::vector<VexaEnumInfo> values;
};

/// Describes one register, its fields and their named values, for diagnostics. A field or value index out of range
/// gives an empty text or 0.
class VexaRegisterInfo {
 public:
  struct VexaRegisterFullInfo {
    std::string name;
    std::string description;
    uint32_t offset = 0;
    uint32_t range = 0;
    bool readOnly = false;
    bool writeOnly = false;
    bool hardware = false;
    bool isVirtual = false;
    std::vector<VexaFieldInfo> fields;
  };

  VexaRegisterInfo();
  VexaRegisterInfo(const char* name, const char* description, uint32_t offset, uint32_t range, bool readOnly,
                   bool writeOnly, bool hardware, bool isVirtual);
  VexaRegisterInfo(const VexaRegisterInfo&);
  VexaRegisterInfo(VexaRegisterInfo&&) noexcept;
  VexaRegisterInfo& operator=(const VexaRegisterInfo&);
  VexaRegisterInfo& operator=(VexaRegisterInfo&&) noexcept;
  virtual ~VexaRegisterInfo();

  virtual std::string GetRegisterName() const;
  virtual std::string GetRegisterDescription() const;
  /// Counted from the widget's register base.
  virtual uint32_t GetRegisterOffset() const;
  /// The number of consecutive registers described.
  virtual uint32_t GetRegisterRange() const;
  virtual bool IsRegisterReadOnly() const;
  virtual bool IsRegisterWriteOnly() const;
  virtual bool IsRegisterHardware() const;
  virtual bool IsRegisterVirtual() const;

  virtual uint32_t GetNumberOfFields() const;
  virtual std::string GetFieldName(uint32_t field) const;
  virtual std::string GetFieldDescription(uint32_t field) const;
  virtual uint32_t GetFieldOffset(uint32_t field) const;
  virtual uint32_t GetFieldSize(uint32_t field) const;
  virtual VexaFieldType GetFieldType(uint32_t field) const;
  virtual uint32_t GetSignificandSize(uint32_t field) const;
  virtual VexaFieldDisplayPreference GetFieldDisplayPreference(uint32_t field) const;

  /// Both take `raw` as a signed number of the field's width, whatever the field's type.
  virtual double ConvertFieldValueToFloat(uint32_t field, uint32_t raw) const;
  virtual uint32_t ConvertFieldValueToInt(uint32_t field, uint32_t raw) const;

  virtual uint32_t GetNumberOfEnumValues(uint32_t field) const;
  virtual std::string GetEnumName(uint32_t field, uint32_t value) const;
  virtual std::string GetEnumDescription(uint32_t field, uint32_t value) const;
  virtual int32_t GetEnumValue(uint32_t field, uint32_t value) const;

  /// Gives the new number of fields.
  virtual uint32_t AddFieldInfoToRegister(const char* name, const char* description, uint32_t bitOffset,
                                          uint32_t bitSize, VexaFieldType type, VexaFieldDisplayPreference preference,
                                          uint32_t significandSize);
  /// Gives the field's new number of values.
  virtual uint32_t AddEnumInfoToField(uint32_t field, const char* name, const char* description, int32_t value);

 private:
  VexaRegisterFullInfo mInfo;
};
