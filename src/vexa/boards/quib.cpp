#include "vexa/boards/quib.h"

#include <iterator>

using namespace vexa;

namespace {

// clang-format off
constexpr const char* kRegisterNames[] = {
    /*   0 */ "RegGlobalControl", "RegCh1Control",
    /*   2 */ "RegCh1PCIAccessFrame", "RegCh1OutputFrame",
    /*   4 */ "RegCh1InputFrame", "RegCh2Control",
    /*   6 */ "RegCh2PCIAccessFrame", "RegCh2OutputFrame",
    /*   8 */ "RegCh2InputFrame", "RegVidProcControl",
    /*  10 */ "RegVidProcXptControl", "RegMixerCoefficient",
    /*  12 */ "RegSplitControl", "RegFlatMattleValue",
    /*  14 */ "RegOutputTimingControl", "RegPanControl",
    /*  16 */ "RegReserved2", "RegFlashProgramReg",
    /*  18 */ "RegLineCount", "RegReserved3",
    /*  20 */ "RegVidIntControl", "RegStatus",
    /*  22 */ "RegInputStatus", "RegAudDetect",
    /*  24 */ "RegAudControl", "RegAudSourceSelect",
    /*  26 */ "RegAudOutputLastAddr", "RegAudInputLastAddr",
    /*  28 */ "RegAudCounter", "RegRP188InOut1DBB",
    /*  30 */ "RegRP188InOut1Bits0_31", "RegRP188InOut1Bits32_63",
    /*  32 */ "RegDMA1HostAddr", "RegDMA1LocalAddr",
    /*  34 */ "RegDMA1XferCount", "RegDMA1NextDesc",
    /*  36 */ "RegDMA2HostAddr", "RegDMA2LocalAddr",
    /*  38 */ "RegDMA2XferCount", "RegDMA2NextDesc",
    /*  40 */ "RegDMA3HostAddr", "RegDMA3LocalAddr",
    /*  42 */ "RegDMA3XferCount", "RegDMA3NextDesc",
    /*  44 */ "RegDMA4HostAddr", "RegDMA4LocalAddr",
    /*  46 */ "RegDMA4XferCount", "RegDMA4NextDesc",
    /*  48 */ "RegDMAControl", "RegDMAIntControl",
    /*  50 */ "RegBoardID", "RegReserved51",
    /*  52 */ "RegReserved52", "RegReserved53",
    /*  54 */ "RegReserved54", "RegReserved55",
    /*  56 */ "RegReserved56", "RegReserved57",
    /*  58 */ "RegReserved58", "RegReserved59",
    /*  60 */ "RegReserved60", "RegReserved61",
    /*  62 */ "RegReserved62", "RegReserved63",
    /*  64 */ "RegRP188InOut2DBB", "RegRP188InOut2Bits0_31",
    /*  66 */ "RegRP188InOut2Bits32_63", "RegReserved67",
    /*  68 */ "RegCh1ColorCorrectioncontrol", "RegCh2ColorCorrectioncontrol",
    /*  70 */ "RegRS422Transmit", "RegRS422Receive",
    /*  72 */ "RegRS422Control", "RegReserved73",
    /*  74 */ "RegReserved74", "RegReserved75",
    /*  76 */ "RegReserved76", "RegReserved77",
    /*  78 */ "RegReserved78", "RegReserved79",
    /*  80 */ "RegReserved80", "RegMorv1AnalogInputStatus",
    /*  82 */ "RegAnalogInputFormatSelection", "RegReserved83",
    /*  84 */ "RegMorv1ProcAmpC1Y_C1CB", "RegMorv1ProcAmpC1CR_C2CB",
    /*  86 */ "RegMorv1ProcAmpC2CROffsetY", "RegMorv1AudioDelay",
    /*  88 */ "RegAuxInterruptDelay", "RegReserved89",
    /*  90 */ "RegMorv1I2CControl", "RegMorv1I2C1Address",
    /*  92 */ "RegMorv1I2C1Data", "RegMorv1I2C2Address",
    /*  94 */ "RegMorv1I2C2Data", "RegMorv1ReferenceSelect",
    /*  96 */ "RegAverageAudioLevelChan1_2", "RegAverageAudioLevelChan3_4",
    /*  98 */ "RegAverageAudioLevelChan5_6", "RegAverageAudioLevelChan7_8",
    /* 100 */ "RegDMA1HostAddrHigh", "RegDMA1NextDescHigh",
    /* 102 */ "RegDMA2HostAddrHigh", "RegDMA2NextDescHigh",
    /* 104 */ "RegDMA3HostAddrHigh", "RegDMA3NextDescHigh",
    /* 106 */ "RegDMA4HostAddrHigh", "RegDMA4NextDescHigh",
    /* 108 */ "RegReserved108", "RegReserved109",
    /* 110 */ "RegReserved110", "RegReserved111",
    /* 112 */ "RegReserved112", "RegReserved113",
    /* 114 */ "RegReserved114", "RegReserved115",
    /* 116 */ "RegSysmonControl", "RegSysmonConfig1_0",
    /* 118 */ "RegSysmonConfig2", "RegSysmonVccIntDieTemp",
    /* 120 */ "RegInternalExternalVoltage", "RegFlashProgramReg2",
    /* 122 */ "RegReserved122", "RegReserved123",
    /* 124 */ "RegReserved124", "RegReserved125",
    /* 126 */ "RegReserved126", "RegReserved127",
    /* 128 */ "RegJ7AnalogOutControl", "RegJ7SDIOut1Control",
    /* 130 */ "RegJ7SDIOut2Control", "RegJ7ConversionControl",
    /* 132 */ "RegJ7FrameSync1Control", "RegReserved133",
    /* 134 */ "RegJ7FrameSync2Control", "RegReserved135",
    /* 136 */ "Xpt1 COMP CONV CSC LUT", "Xpt2 DLO Morv2 Morv1 FB1",
    /* 138 */ "Xpt3 X OUT2 OUT1 AVID", "Xpt4 MBK MBV MFK MFV",
    /* 140 */ "Xpt5 CSC2K CSC2 LUT2 FB2", "Xpt6 CONV2 HDMI ICT Water",
    /* 142 */ "RegJ7CSCoefficients1_2", "RegJ7CSCoefficients3_4",
    /* 144 */ "RegJ7CSCoefficients5_6", "RegJ7CSCoefficients7_8",
    /* 146 */ "RegJ7CSCoefficients9", "RegJ7CS2Coefficients1_2",
    /* 148 */ "RegJ7CS2Coefficients3_4", "RegJ7CS2Coefficients5_6",
    /* 150 */ "RegJ7CS2Coefficients7_8", "RegJ7CS2Coefficients9",
    /* 152 */ "RegField1Line21CaptionDecode", "RegField2Line21CaptionDecode",
    /* 154 */ "RegField1Line21CaptionEncode", "RegField2Line21CaptionEncode",
    /* 156 */ "RegVANCGrabberSetup", "RegVANCGrabberStatus1",
    /* 158 */ "RegVANCGrabberStatus2", "RegVANCGrabberDataBuffer",
    /* 160 */ "RegVANCInserterSetup1", "RegVANCInserterSetup2",
    /* 162 */ "RegVANCInserterDataBuffer", "RegReserved163",
    /* 164 */ "RegReserved164", "RegCh1ControlExtended",
    /* 166 */ "RegCh2ControlExtended", "RegAFDVANCGrabber",
    /* 168 */ "RegMorv1DownConverter2Control", "RegReserved169",
    /* 170 */ "RegReserved170", "RegAFDVANCInserterSDI1",
    /* 172 */ "RegAFDVANCInserterSDI2", "RegAudioChannelMappingCh1",
    /* 174 */ "RegAudioChannelMappingCh2", "RegAudioChannelMappingCh3",
    /* 176 */ "RegAudioChannelMappingCh4", "RegAudioChannelMappingCh5",
    /* 178 */ "RegAudioChannelMappingCh6", "RegAudioChannelMappingCh7",
    /* 180 */ "RegAudioChannelMappingCh8", "RegReserved181",
    /* 182 */ "RegReserved182", "RegReserved183",
    /* 184 */ "RegReserved184", "RegReserved185",
    /* 186 */ "RegReserved186", "RegReserved187",
    /* 188 */ "RegVideoPayloadIDLinkA", "RegVideoPayloadIDLinkB",
    /* 190 */ "RegReserved190", "RegReserved191",
    /* 192 */ "RegReserved192", "RegReserved193",
    /* 194 */ "RegReserved194", "RegReserved195",
    /* 196 */ "RegReserved196", "RegReserved197",
    /* 198 */ "RegReserved198", "RegReserved199",
    /* 200 */ "RegReserved200", "RegReserved201",
    /* 202 */ "RegReserved202", "RegReserved203",
    /* 204 */ "RegReserved204", "RegReserved205",
    /* 206 */ "RegReserved206", "RegReserved207",
    /* 208 */ "RegReserved208", "RegReserved209",
    /* 210 */ "RegReserved210", "RegReserved211",
    /* 212 */ "RegReserved212", "RegReserved213",
    /* 214 */ "RegReserved214", "RegReserved215",
    /* 216 */ "RegReserved216", "RegReserved217",
    /* 218 */ "RegReserved218", "RegReserved219",
    /* 220 */ "RegReserved220", "RegReserved221",
    /* 222 */ "RegReserved222", "RegReserved223",
    /* 224 */ "RegReserved224", "RegReserved225",
    /* 226 */ "RegReserved226", "RegReserved227",
    /* 228 */ "RegReserved228", "RegReserved229",
    /* 230 */ "RegReserved230", "RegReserved231",
    /* 232 */ "RegSDIInput3GStatus", "RegSDIInput3GStatus2",
    /* 234 */ "RegSDIOut1VPIDA", "RegSDIOut1VPIDB",
    /* 236 */ "RegSDIOut2VPIDA", "RegSDIOut2VPIDB",
    /* 238 */ "RegSDIIn2VPIDA", "RegSDIIn2VPIDB",
    /* 240 */ "RegAud2Control", "RegAud2SourceSelect",
    /* 242 */ "RegAud2OutputLastAddr", "RegAud2InputLastAddr",
    /* 244 */ "RegRS4222Transmit", "RegRS4222Receive",
    /* 246 */ "RegRS4222Control", "RegVidProc2Control",
    /* 248 */ "RegMixer2Coefficient", "RegFlatMattle2Value",
    /* 250 */ "J7RegXptSelectGroup9", "J7RegXptSelectGroup10",
    /* 252 */ "RegLTC2OutBits0_31", "RegLTC2OutBits32_63",
    /* 254 */ "RegLTC2InBits0_31", "RegLTC2InBits32_63",
};
// clang-format on
static_assert(std::size(kRegisterNames) == 256);

constexpr NamedValue kFrameRates[] = {{0, "Not Valid"}, {1, "60.00"}, {2, "59.94"}, {3, "30.00"},
                                      {4, "29.97"},     {5, "25.00"}, {6, "24.00"}, {7, "23.98"}};
constexpr NamedValue kGeometries[] = {{0, "1920x1080"}, {1, "1280x720"}, {2, "720x486"}, {3, "720x576"},
                                      {4, "n/a"},       {5, "n/a"},      {6, "720x508"}, {7, "720x598"},
                                      {8, "1920x1112"}, {9, "1280x740"}};
constexpr NamedValue kStandards[] = {{0, "1080i"}, {1, "720p"}, {2, "480i"}, {3, "576i"}, {4, "1080p"}};
constexpr NamedValue kReferences[] = {{0, "Reference In"}, {1, "SDI"}, {5, "HDMI"}, {4, "Analog"}, {3, "Free Run"}};
constexpr NamedValue kSwitch[] = {{0, "off"}, {1, "on"}};
constexpr NamedValue kClockings[] = {{0, "Synch to field"}, {1, "Synch to frame"}, {2, "Immediate"}, {3, "Reserved"}};
constexpr NamedValue kDirections[] = {{0, "input"}, {1, "output"}};
constexpr NamedValue kBanks[] = {{0, "Ch. 1 bank 0"}, {1, "Ch. 1 bank 1"}, {2, "Ch. 2 bank 0"}, {3, "Ch. 2 bank 1"}};

constexpr Register kGlobalControl = Register{0}.Decimal();
constexpr Register kCoreSensors = Register{119}.Decimal();
constexpr Register kSupplySensors = Register{120}.Decimal();

constexpr Field kFields[] = {
    kGlobalControl.Bits(0, 2, "Frame Rate", kFrameRates),
    kGlobalControl.Bits(3, 6, "Frame Geometry", kGeometries),
    kGlobalControl.Bits(7, 9, "Standard", kStandards),
    kGlobalControl.Bits(10, 12, "Ref. Source", kReferences),
    kGlobalControl.Bits(13, 14, "Reserved"),
    kGlobalControl.Bit(15, "Ch. 2 link b", kSwitch),
    kGlobalControl.Bits(16, 19, "2 LED's", kSwitch),
    kGlobalControl.Bits(20, 21, "Register Clocking", kClockings),
    kGlobalControl.Bit(22, "Extended Frame Rates"),
    kGlobalControl.Bit(23, "Duallink in enabled"),
    kGlobalControl.Bits(24, 26, "Reserved"),
    kGlobalControl.Bit(27, "Duallink out enabled"),
    kGlobalControl.Bit(28, "Ch. 1 RP188 Enabled", kDirections),
    kGlobalControl.Bit(29, "Ch. 2 RP188 Enabled", kDirections),
    kGlobalControl.Bits(30, 31, "Color Correction Bank", kBanks),
    kCoreSensors.Bits(0, 15, "Die temp"),
    kCoreSensors.Bits(16, 31, "Core Voltage"),
    kSupplySensors.Bits(0, 15, "Int. Aux Voltage"),
    kSupplySensors.Bits(16, 31, "Ext. Voltage"),
};

}  // namespace

QazStatus VexaQuib::Initialize(VexaDeviceControl* control, uint32_t instance) {
  const QazStatus status = VexaWidget::Initialize(control, instance);
  return QazSucceeded(status) ? QAZ_STATUS_SUCCESS : status;
}

QazStatus VexaQuib::BuildRegisterIndex() {
  for (uint32_t offset = 0; offset < std::size(kRegisterNames); ++offset) {
    Describe({.offset = offset, .name = kRegisterNames[offset], .description = kRegisterNames[offset]});
    for (const Field& field : kFields) {
      if (field.offset == offset) DescribeField(field);
    }
  }
  return QAZ_STATUS_SUCCESS;
}

QazStatus VexaQuib::RegisterWrite(uint32_t, uint32_t, uint32_t, uint32_t, uint64_t) { return QAZ_STATUS_FAIL; }
QazStatus VexaQuib::RegisterRead(uint32_t, uint32_t*, uint32_t, uint32_t, uint64_t) { return QAZ_STATUS_FAIL; }
