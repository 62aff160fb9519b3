/*
 * Controls a 3D processor with two separate sets of data: a RealD table of 96 entries behind an
 * address and data register pair, and a Dolby colour matrix for each eye with one register a
 * coefficient. Calls on the table come down to setting the address and then moving data, so the
 * address register is state that they all share. Calls on the matrix go from double to fixed point
 * and end in WriteCoefficient or ReadCoefficient, which find the eye's registers through kEyes.
 * mPreset remembers in software which preset the matrix came from, and a coefficient write resets
 * it to Custom.
 */
#include "vexa/widgets/pipeline/ghostbuster_widget.h"

#include <algorithm>

#include "vexa/common/assign.h"
#include "vexa/common/format.h"
#include "vexa/common/table.h"
#include "vexa/widgets/pipeline/ghostbuster_registers.h"

using namespace vexa::ghostbuster;

namespace {

using Widget = VexaGhostbusterWidget;

// The table holds three components of 32 zones each, one component after the other, so its
// addresses run from 0 to 95.
constexpr uint32_t kZones = 32;
constexpr uint32_t kTableSize = 3 * kZones;

// The fixed-point value of 1.0: with 24 fractional bits, 16777216.
constexpr double kUnity = 1 << kCoefficient.significand;
// Half the span of the signed field: with 27 bits, 1 << 26 = 67108864, which stands for 4.0.
constexpr int32_t kCoefficientBound = 1 << (kCoefficient.width - 1);

// What differs between the eyes, so that the methods can look up a row instead of branching on the
// channel.
struct Eye {
  VexaGhostbuster3DChannelSelect channel;
  const char* name;
  uint32_t matrix;  // Registers from the first coefficient.
  vexa::Field source;
};

// The left matrix starts at offset 0, which is registers 4 to 12, and the right one at offset 9,
// which is 13 to 21.
constexpr Eye kEyes[] = {
    {VEXA_Ghostbuster3DChannelSelect_Left, "Left", 0, kLeftSource},
    {VEXA_Ghostbuster3DChannelSelect_Right, "Right", kCoefficientCount, kRightSource},
};

// Gives null for a channel without a row. Each caller turns that into QAZ_STATUS_RANGE before it
// uses the eye.
const Eye* FindEye(VexaGhostbuster3DChannelSelect channel) { return vexa::FindRow(kEyes, &Eye::channel, channel); }

// A pointer to a coefficient accessor. The accessors are overloaded, and Value picks the overload:
// double sets, double& gets, and int32_t& gets the fixed-point number.
template <typename Value>
using Accessor = QazStatus (Widget::*)(VexaGhostbuster3DChannelSelect, Value);

// Lets the matrix calls run through the coefficients in a loop while still going through the
// public accessors.
struct CoefficientRow {
  const char* name;
  Accessor<double> set;
  Accessor<double&> get;
};

// The rows must keep the order of the Coefficient enumeration. The index serves as register
// position, as place in the matrix and as source of the register's name, so two swapped rows would
// misplace values without an error.
constexpr CoefficientRow kCoefficients[kCoefficientCount] = {
    {"R X", &Widget::SetDolbyCSC_Coefficient_R_X, &Widget::GetDolbyCSC_Coefficient_R_X},
    {"R Y", &Widget::SetDolbyCSC_Coefficient_R_Y, &Widget::GetDolbyCSC_Coefficient_R_Y},
    {"R Z", &Widget::SetDolbyCSC_Coefficient_R_Z, &Widget::GetDolbyCSC_Coefficient_R_Z},
    {"G X", &Widget::SetDolbyCSC_Coefficient_G_X, &Widget::GetDolbyCSC_Coefficient_G_X},
    {"G Y", &Widget::SetDolbyCSC_Coefficient_G_Y, &Widget::GetDolbyCSC_Coefficient_G_Y},
    {"G Z", &Widget::SetDolbyCSC_Coefficient_G_Z, &Widget::GetDolbyCSC_Coefficient_G_Z},
    {"B X", &Widget::SetDolbyCSC_Coefficient_B_X, &Widget::GetDolbyCSC_Coefficient_B_X},
    {"B Y", &Widget::SetDolbyCSC_Coefficient_B_Y, &Widget::GetDolbyCSC_Coefficient_B_Y},
    {"B Z", &Widget::SetDolbyCSC_Coefficient_B_Z, &Widget::GetDolbyCSC_Coefficient_B_Z},
};

// The type of the get parameter selects the int32_t overload, so a double getter that passes its
// own name does not call itself. The value changes only if the read succeeds.
QazStatus ReadAsDouble(Widget& widget, Accessor<int32_t&> get, VexaGhostbuster3DChannelSelect channel, double& value) {
  int32_t fixed = 0;
  const QazStatus status = (widget.*get)(channel, fixed);
  if (QazFailed(status)) return status;
  value = widget.ConvertCoefIntToFloat(fixed);
  return status;
}

QazStatus CheckRun(uint32_t start, uint32_t count, const uint16_t* data) {
  if (data == nullptr) return QAZ_STATUS_NULL;
  // Compares with the room left instead of adding, since start + count could wrap around 32 bits.
  // From 90, a count of 6 fits exactly, as 96 - 90 = 6, and 7 is refused. Testing start first
  // keeps the subtraction from going below zero.
  return start < kTableSize && count <= kTableSize - start ? QAZ_STATUS_SUCCESS : QAZ_STATUS_RANGE;
}

}  // namespace

// Has to succeed before the other calls that touch registers, since it binds them for this
// instance.
QazStatus VexaGhostbusterWidget::Initialize(VexaDeviceControl* control, uint32_t instance) {
  VEXA_TRY(VexaWidget::Initialize(control, instance));
  return BindRegisters(VEXA_Feature_GhostbusterWidget);
}

QazStatus VexaGhostbusterWidget::Set3DProcessorMode(VexaGhostbuster3DProcessorMode mode) {
  // A mode without a row in kModeCodes, such as Unknown, is refused with QAZ_STATUS_RANGE.
  return mBank.WriteCode(kProcessorMode, kModeCodes, mode, QAZ_STATUS_RANGE);
}

QazStatus VexaGhostbusterWidget::Get3DProcessorMode(VexaGhostbuster3DProcessorMode& mode) {
  // Unknown is the fallback for a register code that has no row, such as 3.
  return mBank.ReadCodeOr(kProcessorMode, kModeCodes, mode, VEXA_Ghostbuster3DProcessorMode_Unknown);
}

QazStatus VexaGhostbusterWidget::SetRealDHardwareBypassEnable(bool bypass) { return mBank.Write(kRealDBypass, bypass); }

QazStatus VexaGhostbusterWidget::GetRealDHardwareBypassEnable(bool& bypass) { return mBank.Read(kRealDBypass, bypass); }

QazStatus VexaGhostbusterWidget::SetChromaFilterEdgeMode(VexaGhostbusterChromaFilterEdge edge) {
  return mBank.WriteCode(kFilterEdge, kEdgeCodes, edge, QAZ_STATUS_RANGE);
}

QazStatus VexaGhostbusterWidget::GetChromaFilterEdgeMode(VexaGhostbusterChromaFilterEdge& edge) {
  return mBank.ReadCodeOr(kFilterEdge, kEdgeCodes, edge, VEXA_GhostbusterChromaFilterEdge_Unknown);
}

QazStatus VexaGhostbusterWidget::SetChromaFilterSelect(VexaGhostbusterChromaFilterSelect filter) {
  return mBank.WriteCode(kFilter, kFilterCodes, filter, QAZ_STATUS_RANGE);
}

QazStatus VexaGhostbusterWidget::GetChromaFilterSelect(VexaGhostbusterChromaFilterSelect& filter) {
  return mBank.ReadCodeOr(kFilter, kFilterCodes, filter, VEXA_GhostbusterChromaFilterSelect_Unknown);
}

QazStatus VexaGhostbusterWidget::SetGammaLUTBypassEnable(bool bypass) { return mBank.Write(kGammaBypass, bypass); }
QazStatus VexaGhostbusterWidget::GetGammaLUTBypassEnable(bool& bypass) { return mBank.Read(kGammaBypass, bypass); }

QazStatus VexaGhostbusterWidget::SetPostProcessorCSCBypassEnable(bool bypass) {
  return mBank.Write(kCscBypass, bypass);
}

QazStatus VexaGhostbusterWidget::GetPostProcessorCSCBypassEnable(bool& bypass) {
  return mBank.Read(kCscBypass, bypass);
}

QazStatus VexaGhostbusterWidget::SetGhostbusterTableAddress(uint32_t address) {
  // The seven-bit field would accept up to 127, so the end of the table is checked here: 95 is the
  // last address, and 96 gives QAZ_STATUS_RANGE.
  return address < kTableSize ? mBank.Write(kAddress, address) : QAZ_STATUS_RANGE;
}

QazStatus VexaGhostbusterWidget::GetGhostbusterTableAddress(uint32_t& address) { return mBank.Read(kAddress, address); }

QazStatus VexaGhostbusterWidget::SetGhostbusterTableAutoIncrement(bool enable) {
  return mBank.Write(kAutoIncrement, enable);
}

QazStatus VexaGhostbusterWidget::GetGhostbusterTableAutoIncrement(bool& enable) {
  return mBank.Read(kAutoIncrement, enable);
}

// Writes the entry at which the address register stands. With auto increment on, successive calls
// fill successive entries.
QazStatus VexaGhostbusterWidget::SetGhostbusterTableData(uint16_t data) { return mBank.Write(kData, data); }
QazStatus VexaGhostbusterWidget::GetGhostbusterTableData(uint16_t& data) { return mBank.Read(kData, data); }

// The address has to be written first, because the data register acts on whatever entry is
// selected. Another table access between the two writes would send the data to the wrong place.
QazStatus VexaGhostbusterWidget::SetGhostbusterTableData(uint32_t address, uint16_t data) {
  VEXA_TRY(SetGhostbusterTableAddress(address));
  return SetGhostbusterTableData(data);
}

// Reading moves the address register as well, so it disturbs a sequence of writes that relies on
// the current address.
QazStatus VexaGhostbusterWidget::GetGhostbusterTableData(uint32_t address, uint16_t& data) {
  VEXA_TRY(SetGhostbusterTableAddress(address));
  return GetGhostbusterTableData(data);
}

// Resolves the pair to a table address first, so a bad component or zone is refused before a
// register is touched.
QazStatus VexaGhostbusterWidget::SetGhostbusterTableData(VexaGhostbusterRealDComponentSelect component, uint8_t zone,
                                                         uint16_t data) {
  uint32_t address = 0;
  VEXA_TRY(GetRealDAddressFromComponentAndZone(component, zone, address));
  return SetGhostbusterTableData(address, data);
}

QazStatus VexaGhostbusterWidget::GetGhostbusterTableData(VexaGhostbusterRealDComponentSelect component, uint8_t zone,
                                                         uint16_t& data) {
  uint32_t address = 0;
  VEXA_TRY(GetRealDAddressFromComponentAndZone(component, zone, address));
  return GetGhostbusterTableData(address, data);
}

QazStatus VexaGhostbusterWidget::SetGhostbusterTableData(uint32_t start, uint32_t count, uint16_t* data) {
  // An empty run succeeds before the checks, so it accepts a null pointer and a start beyond the
  // table.
  if (count == 0) return QAZ_STATUS_SUCCESS;
  VEXA_TRY(CheckRun(start, count, data));

  // Auto increment lets the run set its address once and then send only data. The earlier setting
  // is remembered so that a completed run can put it back.
  bool wasIncrementing = false;
  VEXA_TRY(GetGhostbusterTableAutoIncrement(wasIncrementing));
  if (!wasIncrementing) VEXA_TRY(SetGhostbusterTableAutoIncrement(true));
  VEXA_TRY(SetGhostbusterTableAddress(start));
  QazStatus status = QAZ_STATUS_SUCCESS;
  for (uint32_t i = 0; i < count; ++i) {
    status = SetGhostbusterTableData(data[i]);
    if (QazFailed(status)) return status;
  }
  // Only a run that switched auto increment on switches it off again; otherwise the status of the
  // last data write is returned.
  return wasIncrementing ? status : SetGhostbusterTableAutoIncrement(false);
}

// Sets the address for each entry, so it does not depend on auto increment and leaves that setting
// alone. A run of 3 from 10 reads 10, 11 and 12. If a read fails, the entries before it have
// already been filled in.
QazStatus VexaGhostbusterWidget::GetGhostbusterTableData(uint32_t start, uint32_t count, uint16_t* data) {
  if (count == 0) return QAZ_STATUS_SUCCESS;
  VEXA_TRY(CheckRun(start, count, data));
  QazStatus status = QAZ_STATUS_SUCCESS;
  for (uint32_t i = 0; i < count; ++i) {
    status = GetGhostbusterTableData(start + i, data[i]);
    if (QazFailed(status)) return status;
  }
  return status;
}

// Each component owns a block of 32 addresses. The component two places after First has its block
// at 2 * 32 = 64, so its zone 5 is at 69. No register is read or written.
QazStatus VexaGhostbusterWidget::GetRealDAddressFromComponentAndZone(VexaGhostbusterRealDComponentSelect component,
                                                                     uint8_t zone, uint32_t& address) {
  if (!vexa::IsBetween(component, VEXA_GhostbusterRealDComponentSelect_First,
                       VEXA_GhostbusterRealDComponentSelect_Third)) {
    return QAZ_STATUS_RANGE;
  }
  // The output already holds the start of the block here, so an invalid zone changes it even
  // though the call fails.
  address = static_cast<uint32_t>(component - VEXA_GhostbusterRealDComponentSelect_First) * kZones;
  return zone < kZones ? vexa::Assign(address, address + zone) : QAZ_STATUS_RANGE;
}

// Goes through the matrix row by row: position 5 is row 5 / 3 = 1 and column 5 % 3 = 2, which is G
// Z. A call that does not succeed ends the loop and leaves a partly written matrix.
QazStatus VexaGhostbusterWidget::SetDolbyCSC(VexaGhostbuster3DChannelSelect channel, VexaCSCMatrix& matrix) {
  for (uint32_t i = 0; i < kCoefficientCount; ++i) {
    VEXA_TRY_EXACT((this->*kCoefficients[i].set)(channel, matrix.mCoef[i / 3][i % 3]));
  }
  // This must stay after the loop, because each coefficient write sets the preset to Custom.
  return vexa::Assign(mPreset, matrix.mPreset);
}

// The coefficients come from the registers, but the preset comes from mPreset, the widget's own
// record of the last matrix set. There is one such record, not one for each channel.
QazStatus VexaGhostbusterWidget::GetDolbyCSC(VexaGhostbuster3DChannelSelect channel, VexaCSCMatrix& matrix) {
  for (uint32_t i = 0; i < kCoefficientCount; ++i) {
    VEXA_TRY_EXACT((this->*kCoefficients[i].get)(channel, matrix.mCoef[i / 3][i % 3]));
  }
  return vexa::Assign(matrix.mPreset, mPreset);
}

// Expects nine numbers in the order of kCoefficients: R X, R Y, R Z, then the G row and the B row.
// Numbers alone do not identify a preset, so it becomes Custom.
QazStatus VexaGhostbusterWidget::SetDolbyCSC_Coefficients(VexaGhostbuster3DChannelSelect channel,
                                                          double* coefficients) {
  if (coefficients == nullptr) return QAZ_STATUS_NULL;
  constexpr uint32_t kLast = kCoefficientCount - 1;
  // The last coefficient is kept out of the loop so that its own status becomes the result.
  for (uint32_t i = 0; i < kLast; ++i) VEXA_TRY_EXACT((this->*kCoefficients[i].set)(channel, coefficients[i]));
  const QazStatus status = (this->*kCoefficients[kLast].set)(channel, coefficients[kLast]);
  mPreset = VEXA_CSCMatrix_Preset_Custom;
  return status;
}

// Needs room for nine numbers, in the same order as the setter. They are stored as they are read,
// so a failure part of the way leaves the earlier ones filled in.
QazStatus VexaGhostbusterWidget::GetDolbyCSC_Coefficients(VexaGhostbuster3DChannelSelect channel,
                                                          double* coefficients) {
  if (coefficients == nullptr) return QAZ_STATUS_NULL;
  constexpr uint32_t kLast = kCoefficientCount - 1;
  for (uint32_t i = 0; i < kLast; ++i) VEXA_TRY((this->*kCoefficients[i].get)(channel, coefficients[i]));
  return (this->*kCoefficients[kLast].get)(channel, coefficients[kLast]);
}

// The double setters convert to fixed point and hand over to the int32_t overload of the same
// name: 0.5 becomes 8388608.
QazStatus VexaGhostbusterWidget::SetDolbyCSC_Coefficient_R_X(VexaGhostbuster3DChannelSelect channel, double value) {
  return SetDolbyCSC_Coefficient_R_X(channel, ConvertCoefFloatToInt(value));
}

// Takes the fixed-point number as the register holds it, so 1 means 1/16777216 here, while 1.0 in
// the other overload means unity. The type of the argument decides which one is called.
QazStatus VexaGhostbusterWidget::SetDolbyCSC_Coefficient_R_X(VexaGhostbuster3DChannelSelect channel, int32_t value) {
  return WriteCoefficient(channel, kRX, value);
}

QazStatus VexaGhostbusterWidget::SetDolbyCSC_Coefficient_R_Y(VexaGhostbuster3DChannelSelect channel, double value) {
  return SetDolbyCSC_Coefficient_R_Y(channel, ConvertCoefFloatToInt(value));
}

QazStatus VexaGhostbusterWidget::SetDolbyCSC_Coefficient_R_Y(VexaGhostbuster3DChannelSelect channel, int32_t value) {
  return WriteCoefficient(channel, kRY, value);
}

QazStatus VexaGhostbusterWidget::SetDolbyCSC_Coefficient_R_Z(VexaGhostbuster3DChannelSelect channel, double value) {
  return SetDolbyCSC_Coefficient_R_Z(channel, ConvertCoefFloatToInt(value));
}

QazStatus VexaGhostbusterWidget::SetDolbyCSC_Coefficient_R_Z(VexaGhostbuster3DChannelSelect channel, int32_t value) {
  return WriteCoefficient(channel, kRZ, value);
}

QazStatus VexaGhostbusterWidget::SetDolbyCSC_Coefficient_G_X(VexaGhostbuster3DChannelSelect channel, double value) {
  return SetDolbyCSC_Coefficient_G_X(channel, ConvertCoefFloatToInt(value));
}

// The second row begins at position 3: register 7 for the left eye and 16 for the right.
QazStatus VexaGhostbusterWidget::SetDolbyCSC_Coefficient_G_X(VexaGhostbuster3DChannelSelect channel, int32_t value) {
  return WriteCoefficient(channel, kGX, value);
}

QazStatus VexaGhostbusterWidget::SetDolbyCSC_Coefficient_G_Y(VexaGhostbuster3DChannelSelect channel, double value) {
  return SetDolbyCSC_Coefficient_G_Y(channel, ConvertCoefFloatToInt(value));
}

QazStatus VexaGhostbusterWidget::SetDolbyCSC_Coefficient_G_Y(VexaGhostbuster3DChannelSelect channel, int32_t value) {
  return WriteCoefficient(channel, kGY, value);
}

QazStatus VexaGhostbusterWidget::SetDolbyCSC_Coefficient_G_Z(VexaGhostbuster3DChannelSelect channel, double value) {
  return SetDolbyCSC_Coefficient_G_Z(channel, ConvertCoefFloatToInt(value));
}

QazStatus VexaGhostbusterWidget::SetDolbyCSC_Coefficient_G_Z(VexaGhostbuster3DChannelSelect channel, int32_t value) {
  return WriteCoefficient(channel, kGZ, value);
}

QazStatus VexaGhostbusterWidget::SetDolbyCSC_Coefficient_B_X(VexaGhostbuster3DChannelSelect channel, double value) {
  return SetDolbyCSC_Coefficient_B_X(channel, ConvertCoefFloatToInt(value));
}

QazStatus VexaGhostbusterWidget::SetDolbyCSC_Coefficient_B_X(VexaGhostbuster3DChannelSelect channel, int32_t value) {
  return WriteCoefficient(channel, kBX, value);
}

QazStatus VexaGhostbusterWidget::SetDolbyCSC_Coefficient_B_Y(VexaGhostbuster3DChannelSelect channel, double value) {
  return SetDolbyCSC_Coefficient_B_Y(channel, ConvertCoefFloatToInt(value));
}

QazStatus VexaGhostbusterWidget::SetDolbyCSC_Coefficient_B_Y(VexaGhostbuster3DChannelSelect channel, int32_t value) {
  return WriteCoefficient(channel, kBY, value);
}

QazStatus VexaGhostbusterWidget::SetDolbyCSC_Coefficient_B_Z(VexaGhostbuster3DChannelSelect channel, double value) {
  return SetDolbyCSC_Coefficient_B_Z(channel, ConvertCoefFloatToInt(value));
}

// Position 8 is the last of a matrix: register 12 for the left eye and 21 for the right.
QazStatus VexaGhostbusterWidget::SetDolbyCSC_Coefficient_B_Z(VexaGhostbuster3DChannelSelect channel, int32_t value) {
  return WriteCoefficient(channel, kBZ, value);
}

// The double getters all go through ReadAsDouble, which calls the int32_t overload of the same
// name and scales the result.
QazStatus VexaGhostbusterWidget::GetDolbyCSC_Coefficient_R_X(VexaGhostbuster3DChannelSelect channel, double& value) {
  return ReadAsDouble(*this, &Widget::GetDolbyCSC_Coefficient_R_X, channel, value);
}

// Gives the signed fixed-point number unscaled, for callers that want the exact register value.
QazStatus VexaGhostbusterWidget::GetDolbyCSC_Coefficient_R_X(VexaGhostbuster3DChannelSelect channel, int32_t& value) {
  return ReadCoefficient(channel, kRX, value);
}

QazStatus VexaGhostbusterWidget::GetDolbyCSC_Coefficient_R_Y(VexaGhostbuster3DChannelSelect channel, double& value) {
  return ReadAsDouble(*this, &Widget::GetDolbyCSC_Coefficient_R_Y, channel, value);
}

QazStatus VexaGhostbusterWidget::GetDolbyCSC_Coefficient_R_Y(VexaGhostbuster3DChannelSelect channel, int32_t& value) {
  return ReadCoefficient(channel, kRY, value);
}

QazStatus VexaGhostbusterWidget::GetDolbyCSC_Coefficient_R_Z(VexaGhostbuster3DChannelSelect channel, double& value) {
  return ReadAsDouble(*this, &Widget::GetDolbyCSC_Coefficient_R_Z, channel, value);
}

QazStatus VexaGhostbusterWidget::GetDolbyCSC_Coefficient_R_Z(VexaGhostbuster3DChannelSelect channel, int32_t& value) {
  return ReadCoefficient(channel, kRZ, value);
}

QazStatus VexaGhostbusterWidget::GetDolbyCSC_Coefficient_G_X(VexaGhostbuster3DChannelSelect channel, double& value) {
  return ReadAsDouble(*this, &Widget::GetDolbyCSC_Coefficient_G_X, channel, value);
}

QazStatus VexaGhostbusterWidget::GetDolbyCSC_Coefficient_G_X(VexaGhostbuster3DChannelSelect channel, int32_t& value) {
  return ReadCoefficient(channel, kGX, value);
}

QazStatus VexaGhostbusterWidget::GetDolbyCSC_Coefficient_G_Y(VexaGhostbuster3DChannelSelect channel, double& value) {
  return ReadAsDouble(*this, &Widget::GetDolbyCSC_Coefficient_G_Y, channel, value);
}

QazStatus VexaGhostbusterWidget::GetDolbyCSC_Coefficient_G_Y(VexaGhostbuster3DChannelSelect channel, int32_t& value) {
  return ReadCoefficient(channel, kGY, value);
}

QazStatus VexaGhostbusterWidget::GetDolbyCSC_Coefficient_G_Z(VexaGhostbuster3DChannelSelect channel, double& value) {
  return ReadAsDouble(*this, &Widget::GetDolbyCSC_Coefficient_G_Z, channel, value);
}

QazStatus VexaGhostbusterWidget::GetDolbyCSC_Coefficient_G_Z(VexaGhostbuster3DChannelSelect channel, int32_t& value) {
  return ReadCoefficient(channel, kGZ, value);
}

QazStatus VexaGhostbusterWidget::GetDolbyCSC_Coefficient_B_X(VexaGhostbuster3DChannelSelect channel, double& value) {
  return ReadAsDouble(*this, &Widget::GetDolbyCSC_Coefficient_B_X, channel, value);
}

QazStatus VexaGhostbusterWidget::GetDolbyCSC_Coefficient_B_X(VexaGhostbuster3DChannelSelect channel, int32_t& value) {
  return ReadCoefficient(channel, kBX, value);
}

QazStatus VexaGhostbusterWidget::GetDolbyCSC_Coefficient_B_Y(VexaGhostbuster3DChannelSelect channel, double& value) {
  return ReadAsDouble(*this, &Widget::GetDolbyCSC_Coefficient_B_Y, channel, value);
}

QazStatus VexaGhostbusterWidget::GetDolbyCSC_Coefficient_B_Y(VexaGhostbuster3DChannelSelect channel, int32_t& value) {
  return ReadCoefficient(channel, kBY, value);
}

QazStatus VexaGhostbusterWidget::GetDolbyCSC_Coefficient_B_Z(VexaGhostbuster3DChannelSelect channel, double& value) {
  return ReadAsDouble(*this, &Widget::GetDolbyCSC_Coefficient_B_Z, channel, value);
}

QazStatus VexaGhostbusterWidget::GetDolbyCSC_Coefficient_B_Z(VexaGhostbuster3DChannelSelect channel, int32_t& value) {
  return ReadCoefficient(channel, kBZ, value);
}

// The product can exceed 32 bits: 1000.0 gives about 16.8 thousand million, which saturates to the
// largest int32_t instead of wrapping. The narrower limit of the register is applied later, in
// WriteCoefficient.
int32_t VexaGhostbusterWidget::ConvertCoefFloatToInt(double value) {
  return vexa::SaturatingCast<int32_t>(value * kUnity);
}

// Dividing by the double kUnity keeps the fraction: 25165824 becomes 1.5. An int32_t divided by a
// power of two is exact in a double.
double VexaGhostbusterWidget::ConvertCoefIntToFloat(int32_t value) { return value / kUnity; }

// The positive end is one step short of the bound, as in any two's complement field. 5.0 arrives
// as 83886080 and is cut to 67108863, just under 4.0, while -4.0 fits exactly.
int32_t VexaGhostbusterWidget::HardwareLimit(int32_t value) {
  return std::clamp(value, -kCoefficientBound, kCoefficientBound - 1);
}

// The number is that of a video source, not a crosspoint code, so it is encoded before it is
// written. The source is examined before the channel, so when both are bad the status reports the
// source.
QazStatus VexaGhostbusterWidget::Set_InputSelect(VexaGhostbuster3DChannelSelect channel, uint8_t source) {
  uint32_t code = 0;
  VEXA_TRY_EXACT(EncodeSource(static_cast<VexaVideoSource>(source), code));
  const Eye* eye = FindEye(channel);
  return eye != nullptr ? mBank.Write(eye->source, code) : QAZ_STATUS_RANGE;
}

// Returns the video source number that the setter takes, not the crosspoint code. The caller's
// value changes only when the read succeeds.
QazStatus VexaGhostbusterWidget::Get_InputSelect(VexaGhostbuster3DChannelSelect channel, uint8_t& source) {
  const Eye* eye = FindEye(channel);
  if (eye == nullptr) return QAZ_STATUS_RANGE;
  VexaVideoSource selected = {};
  VEXA_TRY(ReadSource(eye->source, selected));
  return vexa::Assign(source, static_cast<uint8_t>(selected));
}

// The common end of all the coefficient setters. Limiting here means that the int32_t overloads
// are held to the register's range too, not only values that came from a double.
QazStatus VexaGhostbusterWidget::WriteCoefficient(VexaGhostbuster3DChannelSelect channel, uint32_t position,
                                                  int32_t value) {
  const int32_t limited = HardwareLimit(value);
  mPreset = VEXA_CSCMatrix_Preset_Custom;
  const Eye* eye = FindEye(channel);
  if (eye == nullptr) return QAZ_STATUS_RANGE;
  // The eye's offset and the position add up to the distance from register 4. For the right eye's
  // G Y that is 9 + 4 = 13, so register 17.
  return mBank.Write(kCoefficient.Moved(eye->matrix + position), limited);
}

// The read has to be signed: the field is 27 bits wide, so a negative coefficient needs its top
// bit extended to fill the int32_t. Otherwise -1.0 would come back as a large positive number.
QazStatus VexaGhostbusterWidget::ReadCoefficient(VexaGhostbuster3DChannelSelect channel, uint32_t position,
                                                 int32_t& value) {
  const Eye* eye = FindEye(channel);
  return eye != nullptr ? mBank.ReadSigned(kCoefficient.Moved(eye->matrix + position), value) : QAZ_STATUS_RANGE;
}

// Describes the registers and their fields for the index. The matrix registers are described by
// loop, since they differ only in name and number.
QazStatus VexaGhostbusterWidget::BuildRegisterIndex() {
  Describe(kMode, {kProcessorMode, kRealDBypass, kFilterEdge, kFilter, kGammaBypass, kCscBypass, kChipscopeMode});
  Describe(kTableAddress, {kAddress, kAutoIncrement});
  Describe(kTableData, {kData});
  for (const Eye& eye : kEyes) {
    for (uint32_t i = 0; i < kCoefficientCount; ++i) {
      // Builds names such as "DolbyCSCCoef G Y Right" from the same tables that place the
      // registers, so name and number stay in step.
      const std::string name = vexa::Format("DolbyCSCCoef %s %s", kCoefficients[i].name, eye.name);
      Describe(kFirstCoefficient.Moved(eye.matrix + i).Named(name.c_str()));
    }
  }
  DescribeField(kCoefficient);  // Listed once, under the last of its registers.
  Describe(kInputSelect, {kRightSource, kLeftSource});
  return QAZ_STATUS_SUCCESS;
}
