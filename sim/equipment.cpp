/*
 * Fills a bare board with the models that its design calls for. Equip looks up a design by device
 * type or by feature table, and Fit asks that feature table how many instances of each block exist
 * and where their registers start. For each instance it calls the attach function listed for the
 * block. The tables here therefore only say which model stands for which block; the number and the
 * places come from the same feature tables that name the design.
 */
#include "sim/equipment.h"

#include <span>

#include "sim/models/anc_extractor.h"
#include "sim/models/anc_inserter.h"
#include "sim/models/audio_ring.h"
#include "sim/models/c763.h"
#include "sim/models/converter.h"
#include "sim/models/decryptor.h"
#include "sim/models/dnx_codec.h"
#include "sim/models/frame_buffer.h"
#include "sim/models/frame_rate_converter.h"
#include "sim/models/front_panel.h"
#include "sim/models/ghostbuster.h"
#include "sim/models/hdmi_4k_output.h"
#include "sim/models/hdmi_chip_input.h"
#include "sim/models/hdmi_chip_output.h"
#include "sim/models/hdmi_multi_map_input.h"
#include "sim/models/hdmi_v4_input.h"
#include "sim/models/hdmi_v4_output.h"
#include "sim/models/jpeg2000_decoder.h"
#include "sim/models/lmh1983.h"
#include "sim/models/mailbox.h"
#include "sim/models/mezzanine_input.h"
#include "sim/models/multi_chan_sync_generator.h"
#include "sim/models/pmbus_master.h"
#include "sim/models/prores_decoder.h"
#include "sim/models/prores_encoder.h"
#include "sim/models/quib_hdmi_input.h"
#include "sim/models/scaler_4k.h"
#include "sim/models/sdi_12g_input.h"
#include "sim/models/sdi_input.h"
#include "sim/models/sdi_input_v3.h"
#include "sim/models/sensor_aligner.h"
#include "sim/models/sfp_cage.h"
#include "sim/models/si5338.h"
#include "sim/models/si5345.h"
#include "sim/models/sync_generator.h"
#include "sim/models/system_monitor.h"
#include "sim/models/test_signal_generator.h"
#include "sim/models/vcp_flash.h"
#include "sim/tamsel_fittings.h"
#include "vexa/boards/brackel_device.h"
#include "vexa/boards/dunmo_device.h"
#include "vexa/boards/femu_device.h"
#include "vexa/boards/glaw_device.h"
#include "vexa/boards/gorrin_device.h"
#include "vexa/boards/morv_u4k_device.h"
#include "vexa/boards/ostrander_device.h"
#include "vexa/boards/pelsk_device.h"
#include "vexa/boards/quib_device.h"
#include "vexa/boards/sorvent_device.h"
#include "vexa/boards/tamsel_device.h"
#include "vexa/boards/velm_device.h"
#include "vexa/boards/virtual_device.h"
#include "vexa/boards/yarrel_device.h"
#include "vexa/common/table.h"
#include "vexa/device/features/device_features.h"

namespace vexa::sim {
namespace {

/// The model that each instance of a block gets.
struct Fitting {
  // The feature under which the block's register bases are listed, one value for each instance.
  _VexaFeature block;
  // A plain function pointer, so that the tables can be constant. `base` is the final register
  // number, with the video base already added.
  void (*attach)(Board& board, uint32_t base);
};

// Gives any model that needs only its base the signature that Fitting asks for.
template <class M>
void With(Board& board, uint32_t base) {
  board.Attach<M>(base);
}

// The interrupt bits are a template argument because an attach function is passed only the board
// and the base. Each set of bits thus makes a function of its own.
template <class M, uint64_t kInterruptBits>
void WithInterrupt(Board& board, uint32_t base) {
  board.Attach<M>(base, kInterruptBits);
}

// Inserts the module right after attaching the cage, so the board starts out with one in place.
void WithSfpModule(Board& board, uint32_t base) { board.Attach<SfpCage>(base).Insert(); }

// This block needs no model: two registers with fixed contents are enough. They lie 50 and 51
// registers above the block's base.
void WithDunmoProductId(Board& board, uint32_t base) {
  board.SetRegister(base + 50, 0x2600);
  board.SetRegister(base + 51, 0x1059);
}

// Two designs use this list, so a change here reaches both Femu and Glaw boards.
constexpr Fitting kFemuFittings[] = {
    {VEXA_Feature_HDMI4kOutWidget, With<Hdmi4kOutput>},
    {VEXA_Feature_SDI12gInputWidget, With<Sdi12gInput>},
    {VEXA_Feature_SfpI2cWidget, WithSfpModule},
    {VEXA_Feature_Si5345Widget, With<Si5345>},
    {VEXA_Feature_SyncGeneratorMultiChanWidget, With<MultiChanSyncGenerator>},
    {VEXA_Feature_SystemMonitorWidget, With<SystemMonitor>},
    {VEXA_Feature_XCVWidget, With<Converter>},
};

// The plain model. Two generations of widget drive each HDMI block, and the blocks here are of the older one.
constexpr Fitting kDunmoFittings[] = {
    {VEXA_Feature_BootFPGAWidget, WithDunmoProductId},
    {VEXA_Feature_DNxcodecWidget, With<DnxCodec>},
    {VEXA_Feature_HDMI4kOutWidget, With<Hdmi4kOutput>},
    {VEXA_Feature_HDMIInWidget, With<HdmiMultiMapInput>},
    {VEXA_Feature_ProResDecoderWidget, With<ProResDecoder>},
    {VEXA_Feature_ProResEncoderWidget, WithInterrupt<ProResEncoder, 0x400>},
    {VEXA_Feature_SDIInputWidget, With<SdiInput>},
    {VEXA_Feature_SyncGeneratorWidget, With<SyncGenerator>},
    {VEXA_Feature_TestSignalWidget, With<TestSignalGenerator>},
    {VEXA_Feature_Ulvo12gInputMezzWidget, With<MezzanineInput>},
};

// The HDMI input feature gets a different model here than on Dunmo. The model for a feature
// depends on the board, so a row can't simply be copied from one list to another.
constexpr Fitting kGorrinFittings[] = {
    {VEXA_Feature_DecryptorDmaWidget, With<Decryptor>},
    {VEXA_Feature_GhostbusterWidget, With<Ghostbuster>},
    {VEXA_Feature_HDMIInWidget, With<HdmiChipInput>},
    {VEXA_Feature_IntopixJP2KDecWidget, WithInterrupt<Jpeg2000Decoder, 0x100000>},
    {VEXA_Feature_SDIInputWidget, With<SdiInput>},
    {VEXA_Feature_SyncGeneratorWidget, With<SyncGenerator>},
    {VEXA_Feature_XCVWidget, With<Converter>},
};

// The two HDMI input features are separate blocks with separate models, and each is fitted at its
// own bases. No model in this list is given interrupt bits.
constexpr Fitting kOstranderFittings[] = {
    {VEXA_Feature_GenlockWidget, With<Lmh1983>},
    {VEXA_Feature_HDMIInV4Widget, With<HdmiV4Input>},
    {VEXA_Feature_HDMIOutV4Widget, With<HdmiV4Output>},
    {VEXA_Feature_HwControlWynWidget, With<FrontPanel>},
    {VEXA_Feature_QuibHDMIInWidget, With<QuibHdmiInput>},
    {VEXA_Feature_SDI12gInputWidget, With<Sdi12gInput>},
    {VEXA_Feature_SyncGeneratorWidget, With<SyncGenerator>},
    {VEXA_Feature_SystemMonitorWidget, With<SystemMonitor>},
    {VEXA_Feature_TestSignalWidget, With<TestSignalGenerator>},
    {VEXA_Feature_XCVWidget, With<Converter>},
};

// Both HDMI directions use the chip models here, and the SDI inputs use the plain SdiInput.
constexpr Fitting kPelskFittings[] = {
    {VEXA_Feature_C763Widget, With<C763>},
    {VEXA_Feature_GenlockWidget, With<Lmh1983>},
    {VEXA_Feature_HDMIInWidget, With<HdmiChipInput>},
    {VEXA_Feature_HDMIOutWidget, With<HdmiChipOutput>},
    {VEXA_Feature_SDIInputWidget, With<SdiInput>},
    {VEXA_Feature_SystemMonitorWidget, With<SystemMonitor>},
    {VEXA_Feature_XCVWidget, With<Converter>},
};

// The SDI input feature stands for SdiInputV3 here and on Tamsel, but for SdiInput in the other
// lists that have it.
constexpr Fitting kSorventFittings[] = {
    {VEXA_Feature_HDMIInWidget, With<HdmiChipInput>},
    {VEXA_Feature_HDMIOutWidget, With<HdmiChipOutput>},
    {VEXA_Feature_SDIInputWidget, With<SdiInputV3>},
    {VEXA_Feature_SyncGeneratorWidget, With<SyncGenerator>},
    {VEXA_Feature_TestSignalWidget, With<TestSignalGenerator>},
    {VEXA_Feature_XCVWidget, With<Converter>},
};

// Shared by the Velm and MorvU4K designs. The HDMI inputs come under a feature of their own, yet
// get the same model as those of Dunmo.
constexpr Fitting kVelmFittings[] = {
    {VEXA_Feature_CTLFrameRateConverterWidget, With<FrameRateConverter>},
    {VEXA_Feature_GenlockWidget, With<Lmh1983>},
    {VEXA_Feature_HDMIInAdv7619Widget, With<HdmiMultiMapInput>},
    {VEXA_Feature_HDMIOutWidget, With<HdmiChipOutput>},
    {VEXA_Feature_Morv2BootWidget, With<VcpFlash>},
    {VEXA_Feature_SDIInputWidget, With<SdiInput>},
    {VEXA_Feature_Si5338Widget, With<Si5338>},
    {VEXA_Feature_SystemMonitorWidget, With<SystemMonitor>},
    {VEXA_Feature_XCVWidget, With<Converter>},
};

// The encoder's interrupt bits belong to the board: 0x1000 here, 0x400 on Dunmo and the output
// frame interrupt on Brackel.
constexpr Fitting kYarrelFittings[] = {
    {VEXA_Feature_HDMI4kOutWidget, With<Hdmi4kOutput>},
    {VEXA_Feature_P2PCommWidget, With<Mailbox>},
    {VEXA_Feature_ProResDecoderWidget, With<ProResDecoder>},
    {VEXA_Feature_ProResEncoderWidget, WithInterrupt<ProResEncoder, 0x1000>},
    {VEXA_Feature_SensorReceiverWidget, With<SensorAligner>},
    {VEXA_Feature_SyncGeneratorWidget, With<SyncGenerator>},
};

// Five blocks are attached with the same output frame interrupt, so a change to that constant
// affects them all. Capture and playback are two features but use one model.
constexpr Fitting kBrackelFittings[] = {
    {VEXA_Feature_AncExtractorWidget, WithInterrupt<AncExtractor, kOutputFrameInterrupt>},
    {VEXA_Feature_AudioBufferWidget, WithInterrupt<AudioRing, kOutputFrameInterrupt>},
    {VEXA_Feature_FrameBufferCaptureWidget, WithInterrupt<FrameBuffer, kOutputFrameInterrupt>},
    {VEXA_Feature_FrameBufferPlayWidget, WithInterrupt<FrameBuffer, kOutputFrameInterrupt>},
    {VEXA_Feature_HDMI4kOutWidget, With<Hdmi4kOutput>},
    {VEXA_Feature_P2PCommWidget, With<Mailbox>},
    {VEXA_Feature_ProResDecoderWidget, With<ProResDecoder>},
    {VEXA_Feature_ProResEncoderWidget, WithInterrupt<ProResEncoder, kOutputFrameInterrupt>},
    {VEXA_Feature_SDIInputWidget, With<SdiInput>},
    {VEXA_Feature_SyncGeneratorWidget, With<SyncGenerator>},
    {VEXA_Feature_TestSignalWidget, With<TestSignalGenerator>},
};

// Four blocks, namely the configuration, the expansion slot, the LUT and the control block, have
// attach functions of their own instead of With or WithInterrupt. They have the same signature, so
// Fit treats them like the rest.
constexpr Fitting kTamselFittings[] = {
    {VEXA_Feature_AncExtractorWidget, WithInterrupt<AncExtractor, kOutputFrameInterrupt>},
    {VEXA_Feature_AncInserterWidget, With<AncInserter>},
    {VEXA_Feature_AudioBufferWidget, WithInterrupt<AudioRing, kOutputFrameInterrupt>},
    {VEXA_Feature_C763Widget, With<C763>},
    {VEXA_Feature_ConfigFPGAWidget, WithTamselConfiguration},
    {VEXA_Feature_ExpansionSlotWidget, WithExpansionCard},
    {VEXA_Feature_FrameBufferCaptureWidget, WithInterrupt<FrameBuffer, kOutputFrameInterrupt>},
    {VEXA_Feature_FrameBufferPlayWidget, WithInterrupt<FrameBuffer, kOutputFrameInterrupt>},
    {VEXA_Feature_HDMI4kOutWidget, With<Hdmi4kOutput>},
    {VEXA_Feature_LUT1DWidget, WithTamselLut},
    {VEXA_Feature_PMBusWidget, With<PmbusMaster>},
    {VEXA_Feature_Scaler4kWidget, With<Scaler4k>},
    {VEXA_Feature_SDIInputWidget, With<SdiInputV3>},
    {VEXA_Feature_SyncGeneratorWidget, With<SyncGenerator>},
    {VEXA_Feature_TamselControlWidget, WithTamselControl},
};

// Ties a device type and a feature table to a list of fittings. Either of the first two can serve
// as the key of a lookup.
struct Design {
  _VexaDeviceType type;
  _VexaFeatureTable table;
  // Only a view of one of the constant lists above, which is how several designs can share a list.
  std::span<const Fitting> fittings;
};

// Each feature table appears once, so a lookup by table is exact. The MorvU4K design is listed
// under the unknown device type: a board with a type of its own reaches it only through its table.
// A device type with no row leaves its board without models.
constexpr Design kDesigns[] = {
    {VEXA_DeviceType_Brackel, VEXA_FeatureTable_Brackel, kBrackelFittings},
    {VEXA_DeviceType_BrackelPPC, VEXA_FeatureTable_BrackelPPC, kBrackelFittings},
    {VEXA_DeviceType_Dunmo, VEXA_FeatureTable_Dunmo, kDunmoFittings},
    {VEXA_DeviceType_Femu, VEXA_FeatureTable_Femu, kFemuFittings},
    {VEXA_DeviceType_Glaw, VEXA_FeatureTable_Glaw, kFemuFittings},
    {VEXA_DeviceType_Gorrin, VEXA_FeatureTable_GorrinPPC, kGorrinFittings},
    {VEXA_DeviceType_Unknown, VEXA_FeatureTable_MorvU4K, kVelmFittings},
    {VEXA_DeviceType_Ostrander, VEXA_FeatureTable_Ostrander, kOstranderFittings},
    {VEXA_DeviceType_Pelsk, VEXA_FeatureTable_Pelsk, kPelskFittings},
    {VEXA_DeviceType_Sorvent, VEXA_FeatureTable_Sorvent, kSorventFittings},
    {VEXA_DeviceType_Tamsel, VEXA_FeatureTable_TamselMain, kTamselFittings},
    {VEXA_DeviceType_Velm, VEXA_FeatureTable_Velm, kVelmFittings},
    {VEXA_DeviceType_Yarrel, VEXA_FeatureTable_Yarrel, kYarrelFittings},
    {VEXA_DeviceType_YarrelPPC, VEXA_FeatureTable_YarrelPPC, kYarrelFittings},
};

// Attaches the models in the order of the list, and the instances of a block by rising number.
// Without a design, or if its feature table can't be loaded, the board comes back unchanged and no
// error is reported.
Board& Fit(Board& board, const Design* design) {
  VexaDeviceFeatures features;
  if (design == nullptr || QazFailed(features.AddTable(design->table, 0))) return board;

  // Block bases in the feature table count from this one, so it is added to each of them.
  const uint64_t videoBase = features.QueryInteger(VEXA_Feature_VideoRegisterBase, 0);
  for (const auto& [block, attach] : design->fittings) {
    // A block with no values in this design's table is passed over, which lets designs share a
    // list even if one of them lacks a block.
    for (uint32_t instance = 0; instance < features.QueryNumValues(block); ++instance) {
      // With a video base of 0x1000 and block values 0x200 and 0x300, the two instances are
      // attached at 0x1200 and 0x1300. The sum is made in 64 bits and then cut to the 32 bits of a
      // register number.
      attach(board, static_cast<uint32_t>(videoBase + features.QueryInteger(block, instance)));
    }
  }
  return board;
}

}  // namespace

// Uses the type that the board was made with. Call it once for a board, as a second call would run
// every attach function again.
Board& Equip(Board& board) { return Fit(board, FindRow(kDesigns, &Design::type, board.DeviceType())); }
// Names the design by its feature table and ignores the board's device type, for designs that the
// type alone doesn't single out. It returns the same board, so the call can be used within an
// expression.
Board& Equip(Board& board, _VexaFeatureTable design) { return Fit(board, FindRow(kDesigns, &Design::table, design)); }

// Registers more kinds of device than there are designs: Quib and Virtual have no row in kDesigns.
// A new kind of board needs a line here to be registered, and a row there if Equip is to fit it
// with models.
void RegisterAllBoards(VexaDeviceRegistration* registration) {
  VexaBrackelDevice::RegisterDevice(registration);
  VexaDunmoDevice::RegisterDevice(registration);
  VexaFemuDevice::RegisterDevice(registration);
  VexaGlawDevice::RegisterDevice(registration);
  VexaGorrinDevice::RegisterDevice(registration);
  VexaMorvU4KDevice::RegisterDevice(registration);
  VexaOstranderDevice::RegisterDevice(registration);
  VexaPelskDevice::RegisterDevice(registration);
  VexaQuibDevice::RegisterDevice(registration);
  VexaSorventDevice::RegisterDevice(registration);
  VexaTamselDevice::RegisterDevice(registration);
  VexaVelmDevice::RegisterDevice(registration);
  VexaVirtualDevice::RegisterDevice(registration);
  VexaYarrelDevice::RegisterDevice(registration);
}

}  // namespace vexa::sim
