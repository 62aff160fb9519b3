#pragma once

#include "vexa/device/registers/field.h"

// The control blocks of the boards' main FPGAs have one layout, of which each uses a part.
namespace vexa::control_block {

inline constexpr NamedValue kLaneNames[] = {{1, "Lane1"}, {2, "Lane2"}, {4, "Lane4"}, {8, "Lane8"}};
inline constexpr NamedValue kTamselLaneNames[] = {
    {1, "LinkWidth Lane1"}, {2, "LinkWidth Lane2"}, {4, "LinkWidth Lane4"}, {8, "LinkWidth Lane8"}};

// Both have the same bits.
inline constexpr Register kIntEnable{0, "IntEnable"};
inline constexpr Register kIntActive{1, "IntActive"};
inline constexpr Field kNwlDma = kIntEnable.Bit(0, "NwlDma");
inline constexpr Field kVideoOutput = kIntEnable.Bit(1, "VideoOutput");
inline constexpr Field kSpiMaster = kIntEnable.Bit(2, "SPIMaster");
inline constexpr Field kVideoInputs[] = {kIntEnable.Bit(4, "VideoInput1"), kIntEnable.Bit(5, "VideoInput2"),
                                         kIntEnable.Bit(6, "VideoInput3"), kIntEnable.Bit(7, "VideoInput4")};
inline constexpr Field kIpxFrameDone = kIntEnable.Bit(8, "IpxFrameDone");
inline constexpr Field kPowerDown = kIntEnable.Bit(11, "PowerDown");
inline constexpr Field kSensorDone = kIntEnable.Bit(4, "SensorDone");
inline constexpr Field kRecorderInterrupts[] = {kIntEnable.Bit(8, "AudioWrap"), kIntEnable.Bit(9, "AncExtDone"),
                                                kIntEnable.Bit(10, "P2PComm1"), kIntEnable.Bit(11, "P2PComm2")};
inline constexpr Field kOstranderInterrupts[] = {
    kVideoOutput,
    kSpiMaster.Named("SPIBus"),
    kIntEnable.Bit(5, "AudioWrap1"),
    kIntEnable.Bit(6, "AudioWrap2"),
    kIntEnable.Bit(7, "AudioWrap3"),
    kIntEnable.Bit(8, "AudioWrap4"),
    kIntEnable.Bit(12, "KnobCount"),
    kIntEnable.Bit(13, "PowerChange"),
    kIntEnable.Bit(14, "ButtonChange"),
};

inline constexpr Register kFirmwareRevision{2, "FirmwareRevision"};

inline constexpr Register kVideoStatus{3, "VideoStatus"};
inline constexpr Field kFieldIds[] = {
    kVideoStatus.Bit(0, "FidSDIInput1"),  kVideoStatus.Bit(1, "FidSDIInput2"),  kVideoStatus.Bit(2, "FidSDIInput3"),
    kVideoStatus.Bit(3, "FidSDIInput4"),  kVideoStatus.Bit(4, "FidSDIOutput1"), kVideoStatus.Bit(5, "FidSDIOutput2"),
    kVideoStatus.Bit(6, "FidSDIOutput3"), kVideoStatus.Bit(7, "FidSDIOutput4"), kVideoStatus.Bit(8, "FidHDMIOutput"),
};

inline constexpr Field kRecorderFieldIds[] = {
    kFieldIds[0], kFieldIds[1], kFieldIds[2], kFieldIds[3], kFieldIds[4].Named("FidSDIOutput"), kFieldIds[8]};

inline constexpr Register kPcieStatus{4, "PCIeStatus"};
inline constexpr Field kLinkWidth = kPcieStatus.Bits(0, 3, "LinkWidth", kLaneNames);
inline constexpr Field kLinkGen2 = kPcieStatus.Bit(4, "LinkGen2");
inline constexpr Field kAudioFifoEmpty = kPcieStatus.Bit(8, "Audio Expansion FIFO Empty");
inline constexpr Field kVideoFifoEmpty = kPcieStatus.Bit(9, "Video Expansion FIFO Empty");

inline constexpr Register kReferenceStatus{5, "ReferenceStatus"};
inline constexpr Field kReferenceValid = kReferenceStatus.Bit(0, "Valid");

inline constexpr Register kDmaStatus{6, "DmaStatus"};
inline constexpr Field kDmaFlags[] = {kDmaStatus.Bit(0, "C0PhyInit"), kDmaStatus.Bit(1, "C1PhyInit"),
                                      kDmaStatus.Bit(2, "C2PhyInit"), kDmaStatus.Bits(4, 7, "DmaDebug")};

inline constexpr Register kPanelControl{7, "PanelControl"};
inline constexpr Field kFrontIdent = kPanelControl.Bit(0, "FrontIdent");
inline constexpr Field kBackIdent = kPanelControl.Bit(1, "VackIdent");
inline constexpr Field kFrontAlarm = kPanelControl.Bit(2, "FrontAlarm");
inline constexpr Field kLed2Pwm = kPanelControl.Bits(16, 23, "LED2PWM");
inline constexpr Field kLed1Pwm = kPanelControl.Bits(24, 31, "LED1PWM");

inline constexpr Register kDeviceDnaLow{8, "DeviceDnaLow"};
inline constexpr Register kDeviceDnaHigh{9, "DeviceDnaHigh"};
inline constexpr Register kEFuse{10, "eFuse"};

inline constexpr Register kHardwareStatus0{11, "HardwareStatus0"};
inline constexpr Field kDieTemp = kHardwareStatus0.Bits(0, 15, "DieTemp").Decimal();
inline constexpr Field kVccInt = kHardwareStatus0.Bits(16, 31, "VccInt").Decimal();

inline constexpr Register kHardwareStatus1{12, "HardwareStatus1"};
inline constexpr Field kVccAux = kHardwareStatus1.Bits(0, 15, "VccAux").Decimal();
inline constexpr Field kVccExt = kHardwareStatus1.Bits(16, 31, "VccExt").Decimal();

// The system monitor's reading is the top 10 bits of such a field.
constexpr float MonitorCelsius(uint32_t raw) { return static_cast<float>((raw >> 6) * 503.975 / 1024 - 273.15); }
constexpr float MonitorVolts(uint32_t raw) { return static_cast<float>((raw >> 6) / 1024.0 * 3.0); }

inline constexpr Register kHardwareStatus2{13, "HardwareStatus2"};
inline constexpr Field kOtAlarm = kHardwareStatus2.Bit(0, "OTAlarm");
inline constexpr Field kVccIntAlarm = kHardwareStatus2.Bit(1, "VccIntAlarm");
inline constexpr Field kVccAuxAlarm = kHardwareStatus2.Bit(2, "VccAuxAlarm");
inline constexpr Field kUserOtAlarm = kHardwareStatus2.Bit(3, "UserOTAlarm");
inline constexpr Field kAlarmSummary = kHardwareStatus2.Bits(3, 6);

inline constexpr Register kFirmwareDate{14, "FirmwareDate"};
inline constexpr Field kDateDigits[] = {
    kFirmwareDate.Bits(0, 3, "DayUnit"),       kFirmwareDate.Bits(4, 7, "DayTen"),
    kFirmwareDate.Bits(8, 11, "MonthUnit"),    kFirmwareDate.Bits(12, 15, "MonthTen"),
    kFirmwareDate.Bits(16, 19, "YearUnit"),    kFirmwareDate.Bits(20, 23, "YearTen"),
    kFirmwareDate.Bits(24, 27, "YearHundred"), kFirmwareDate.Bits(28, 31, "YearThousand"),
};

inline constexpr Register kFirmwareTime{15, "FirmwareTime"};
inline constexpr Field kTimeDigits[] = {
    kFirmwareTime.Bits(0, 3, "SecondUnit"),  kFirmwareTime.Bits(4, 7, "SecondTen"),
    kFirmwareTime.Bits(8, 11, "MinuteUnit"), kFirmwareTime.Bits(12, 15, "MinuteTen"),
    kFirmwareTime.Bits(16, 19, "HourUnit"),  kFirmwareTime.Bits(20, 23, "HourTen"),
};

inline constexpr Register kPowerSetup{16, "PowerSetup"};
inline constexpr Field kPowerDownLevel = kPowerSetup.Bits(0, 7, "PowerDownLevel");

// The Tamsel board's virtual registers.
inline constexpr Field kHardwareInitialized = Unlisted(0).Bit(0);
inline constexpr Register kAeDate = Unlisted(1);
inline constexpr Register kAeTime = Unlisted(2);
inline constexpr Register kVeDate = Unlisted(3);
inline constexpr Register kVeTime = Unlisted(4);

// The recorder and camera boards.

inline constexpr Register kMemoryStatus{6, "MemoryStatus"};
inline constexpr Field kController0Ready = kMemoryStatus.Bit(0, "Bank2PhyInit");
inline constexpr Field kController1Ready = kMemoryStatus.Bit(1, "Bank1PhyInit");
inline constexpr Field kSoleOtAlarm = kHardwareStatus2.Bit(0, "UserOTAlarm");
inline constexpr Register kFrameAperture{16, "FrameApertureBaseAddress"};

// The Yarrel board's LANC state.

inline constexpr Register kLancStartStop{5, "LANCStartStop"};
inline constexpr Field kStartStopStatus = kLancStartStop.Bits(0, 15, "Status").Decimal();
inline constexpr uint32_t kFirstStartStop = 0x0001;
inline constexpr uint32_t kSecondStartStop = 0x0100;

inline constexpr Register kLancRecording{7, "LANCRecording"};
inline constexpr Field kRecordingStatus = kLancRecording.Bits(0, 1, "Status");
inline constexpr uint32_t kFirstRecording = 0x1;
inline constexpr uint32_t kSecondRecording = 0x2;
inline constexpr Field kRecordingSeconds = kLancRecording.Bits(8, 15, "Seconds");

// The Ostrander board's status words: the first of four each.

inline constexpr uint32_t kChannelCount = 4;

inline constexpr Register kCaptureBuffers{48, "V4L2CaptureStatus1Ch"};
inline constexpr Field kCaptureBufferCounts[] = {
    kCaptureBuffers.Bits(0, 7, "FilledBuffers"), kCaptureBuffers.Bits(8, 15, "QueuedBuffers"),
    kCaptureBuffers.Bits(16, 23, "NumBuffers"), kCaptureBuffers.Bits(24, 31, "TestPt")};

inline constexpr Register kCaptureDrops{52, "V4L2CaptureStatus2Ch"};
inline constexpr Field kDroppedFrames = kCaptureDrops.Bits(0, 15, "DroppedFrames").Decimal();
inline constexpr Field kCaptureDropEvents = kCaptureDrops.Bits(16, 31, "DropEvents").Decimal();

inline constexpr Register kAudioStatus{56, "VexaAudioSrcStatusCh"};
inline constexpr Field kSoftwareLevel = kAudioStatus.Bits(0, 7, "SWBuffLevel");
inline constexpr Field kSoftwareSize = kAudioStatus.Bits(8, 15, "SWBuffSize");
inline constexpr Field kHardwareLevel = kAudioStatus.Bits(16, 23, "HWBuffLevel");
inline constexpr Field kAudioDropEvents = kAudioStatus.Bits(24, 31, "DropEvents");

}  // namespace vexa::control_block
