/*
 * Lays out the sync generator block as compile-time constants: registers 0 and 1 hold rate and
 * scan for the input and output sides, 2 and 3 hold delays, and 4 reports the reference and
 * genlock state. The widget reads and writes through the fields, and its BuildRegisterIndex
 * describes the block with the same constants, so a bit range changed here changes both. The name
 * tables only pair codes with text; the widget's source has its own tables from codes to rates and
 * formats, which have to agree with them. The virtual registers at the end hold stored settings.
 */
#pragma once

#include "vexa/device/registers/field.h"
#include "vexa/widgets/sync/reference.h"

namespace vexa::sync_generator {

// The input and the output rate share these codes. They have to match the widget's
// frameRateToRegister, which puts 48 at 9, 96 at 10, 120 at 11 and 47.95 at 12, and pairs 0 with
// an unknown rate.
inline constexpr NamedValue kRateNames[] = {{0, "Not Valid"}, {1, "60.00"},   {2, "59.94"}, {3, "30.00"}, {4, "29.97"},
                                            {5, "25.00"},     {6, "24.00"},   {7, "23.98"}, {8, "50.00"}, {9, "48.00"},
                                            {10, "96.00"},    {11, "120.00"}, {12, "47.95"}};
inline constexpr NamedValue kSourceNames[] = {{0, "ext. ref."},   {1, "SDI in 1"},    {2, "SDI in 2"},
                                              {3, "SDI in 3"},    {4, "SDI in 4"},    {5, "HDMI in"},
                                              {6, "Analog in 1"}, {7, "Analog in 2"}, {8, "Free Run"}};
inline constexpr NamedValue kStrobeNames[] = {{0, "Sync Field"}, {1, "Sync Frame"}, {2, "Immediate"}};
inline constexpr NamedValue kClockNames[] = {{0, "148.35"}, {1, "148.5"}};
inline constexpr NamedValue kI2cNames[] = {{0, "Enabled"}, {1, "Disabled"}};
inline constexpr NamedValue kRefLineNames[] = {{0, "Unknown"}, {1, "525"}, {2, "625"}, {3, "750"}, {4, "1125"}};
inline constexpr NamedValue kRefRateNames[] = {{0, "Unknown"}, {1, "60"},   {2, "59.94"}, {3, "30"}, {4, "29.97"},
                                               {5, "25"},      {6, "24"},   {7, "23.98"}, {8, "50"}, {9, "48"},
                                               {10, "96"},     {11, "120"}, {12, "47.95"}};
// The names reach code 30, but GetLockFormat has formats only for 0 to 22 and gives 29 a meaning
// of its own.
inline constexpr NamedValue kLockFormatNames[] = {
    {0, "480i/29.97"},   {1, "576i/25"},      {2, "480p/59.94"},     {3, "576p/50"},      {4, "720p/60"},
    {5, "720p/59.94"},   {6, "720p50"},       {7, "720p/30"},        {8, "720p/29.97"},   {9, "720p/25"},
    {10, "720p/24"},     {11, "720p/23.98"},  {12, "1080p/60"},      {13, "1080p/59.94"}, {14, "1080p/50"},
    {15, "1080p/30"},    {16, "1080p/29.97"}, {17, "1080p/25"},      {18, "1080p/24"},    {19, "1080p/23.98"},
    {20, "1080i/30"},    {21, "1080i/29.97"}, {22, "1080i/25"},      {23, "1080i/24"},    {24, "1080i/23.98"},
    {25, "48kHz audio"}, {26, "96kHz audio"}, {27, "44.1kHz audio"}, {28, "32kHz audio"}, {29, "28MHz Hsync"},
    {30, "10MHz Hsync"}};

inline constexpr Register kInputSide = Register{0, "Standard and Frame Rate"}.Decimal();
inline constexpr Field kInputRate = kInputSide.Bits(0, 3, "FPS", kRateNames);
inline constexpr Field kInputScan = kInputSide.Bit(5, "Progressive", sync::kScanNames);
inline constexpr Field kSource = kInputSide.Bits(12, 15, "Ref. Source", kSourceNames);
inline constexpr Field kStrobeMode = kInputSide.Bits(16, 17, "Strobe Mode", kStrobeNames);
inline constexpr Field kClock = kInputSide.Bit(20, "Clock Rate", kClockNames);
inline constexpr Field kI2cDisabled = kInputSide.Bit(28, "I2C Mode", kI2cNames);

inline constexpr Register kOutputSide{1, "Output Frame Rate"};
// The same bits as kInputRate, but in register 1, so a change to the input field's range or names
// changes this one too.
inline constexpr Field kOutputRate = kInputRate.Moved(kOutputSide.offset);
inline constexpr Field kOutputScan = kInputScan.Moved(kOutputSide.offset);

// Listed as read-only, but written.
inline constexpr Register kFrameBufferDelay = Register{2, "Frame Buffer Output Delay"}.ReadOnly();
inline constexpr Register kVideoDelay = Register{3, "Video Output Delay"}.ReadOnly();

inline constexpr Register kStatus = Register{4, "External Reference and Genlock"}.ReadOnly().Decimal();
inline constexpr Field kRefLines = kStatus.Bits(0, 2, "Ref. Active Lines", kRefLineNames);
inline constexpr Field kRefRate = kStatus.Bits(4, 7, "Ref. Rate", kRefRateNames);
inline constexpr Field kRefScan = kStatus.Bit(12, "Ref. Progressive");
inline constexpr Field kLockFormat = kStatus.Bits(16, 23, "Genlock Format", kLockFormatNames);
// IsLocked wants bits 24 to 27 set together, a mask of 0x0F000000.
inline constexpr Field kLock27 = kStatus.Bit(24, "27MHz lock");
inline constexpr Field kLock14835 = kStatus.Bit(25, "148.35MHz lock");
inline constexpr Field kLock1485 = kStatus.Bit(26, "148.5MHz lock");
inline constexpr Field kLockAudio = kStatus.Bit(27, "24.576MHz lock");

// Virtual registers; the last three are the third generation's.
inline constexpr Register kConfiguration = Unlisted(0);
// The configuration has numbers 0 to 15 and the transport 16 to 31. A stored state that outgrew
// its 16 would run into the next one.
inline constexpr Register kTransport = Unlisted(16);
inline constexpr Register kEtoE = Unlisted(32);
inline constexpr Register kDelayLines = Unlisted(33);
inline constexpr Register kDelayPixels = Unlisted(34);

}  // namespace vexa::sync_generator
