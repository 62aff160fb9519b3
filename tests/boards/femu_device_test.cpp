/*
 * Checks two related boards, Femu and Glaw, against one table of expected widgets that differs
 * between them in a single row. The sweeps feed that table to BoardSweep, while other tests start
 * boards to see whether Initialize takes the feature table, in which order widgets are created and
 * in which order they are named. The naming lists and the expected table describe the same
 * widgets, so a widget added to a board has to be entered in both. The last tests go through
 * VexaDeviceFactory and compare a local board with one reached over the network.
 */
#include "vexa/boards/femu_device.h"

#include <gmock/gmock.h>

#include <memory>

#include "sim/equipment.h"
#include "sim/models/hdmi_4k_output.h"
#include "sim/network_box.h"
#include "tests/boards/board_sweep.h"
#include "tests/support/scripted_network.h"
#include "vexa/boards/device_factory.h"
#include "vexa/boards/glaw_device.h"
#include "vexa/device/features/device_features.h"
#include "vexa/widgets/hdmi/hdmi_4k_out_v2_widget.h"
#include "vexa/widgets/sdi/sdi_12g_output_widget.h"

namespace vexa::test {
namespace {

// Shared by the RGB ProcAmp row of both boards and the LUT 3D row of Glaw, so a change here moves
// both expectations. The first five offsets lie 768 apart, in step with rows such as Spaced(2304,
// 5, 768); the last four follow each other at 64 from 6144.
const std::vector<uint32_t> kProcAmps = {2432, 3200, 3968, 4736, 5504, 6144, 6208, 6272, 6336};

// Returns the rows common to both boards, followed by the one row that tells them apart. The
// position of an offset in its row is the instance number: 5184 stands last of the twelve ANC
// Inserter offsets, so it belongs to instance 11.
std::vector<ExpectedWidgets> FamilyAnd(const ExpectedWidgets& own) {
  // Capture and playback widgets are expected at the same twelve offsets, so one list serves types
  // 5 and 6.
  const std::vector<uint32_t> frameBuffers = {5760, 5824, 5888, 5952, 6016, 6080, 6592, 6656, 6720, 6784, 6848, 6912};
  return {
      {45, "ANC Inserter", {2752, 2816, 2880, 3520, 3584, 3648, 4288, 4352, 4416, 5056, 5120, 5184}},
      {44, "ANC Extractor", Spaced(2240, 4, 768)},
      {121, "Audio Crosspoint", {1920}},
      {123, "Audio Proc", {1344}},
      {122, "Audio Memory", {1664}},
      {124, "Audio Mix Down", {1792}},
      {96, "CVT Deinterlacer", Spaced(2304, 5, 768)},
      {38, "Dual Link In", Spaced(2176, 4, 768)},
      {39, "Dual Link Out", Spaced(2688, 4, 768)},
      {14, "Embedded Audio In", {1536}},
      {118, "FourKtoUHDCropFill", {7232}},
      {5, "Frame Buffer - Capture", frameBuffers},
      {6, "Frame Buffer - Play", frameBuffers},
      {119, "FrameSync4K", {7296}},
      {46, "Global Audio", {1280}},
      {29, "Hardware Registers", {64}},
      {81, "HDMI Out", {8000}},
      {8, "Mixer-Keyer", Spaced(2624, 5, 768)},
      {25, "RGB ProcAmp", kProcAmps},
      {62, "ROI Gen", Spaced(2496, 5, 768)},
      {110, "Scaler4kTPI2k", {6400, 6464}},
      {111, "Scaler2k4kTPI", {6528}},
      {113, "SDI In", Spaced(320, 8)},
      {114, "SDI Out", Spaced(7424, 9)},
      {115, "SFP I2C", Spaced(960, 4)},
      {116, "Si5345", {256}},
      {117, "Sync Generator", {192}},
      {48, "System Monitor", {128}},
      {83, "Test Signal", {2560, 3328, 4096, 4864, 5632, 6976, 7040, 7104, 7168}},
      {26, "XCV", Spaced(2368, 5, 768)},
      {50, "Video Interrupt", {0}},
      {51, "DMA IO", {65536}},
      own,
  };
}

// Descriptions are picked by widget type and zero-based instance: {114, 8} is the ninth SDI
// output, whose text accordingly says Output 9.
INSTANTIATE_TEST_SUITE_P(Femu, BoardSweep,
                         testing::Values(ExpectedBoard{
                             .kind = kFemu,
                             .boardID = 0x10621000,
                             .widgets = FamilyAnd({120, "Femu Boot", {73728}}),
                             .texts = {
                                 {45, 11,
                                  "Widget provides interface to the Output 4 Link B Anc Inserter hardware block."},
                                 {6, 8, "Widget provides interface to the QRC 2 Out 1 Read Frame Buffer."},
                                 {26, 4, "Widget provides interface to the VP0 XCV hardware block."},
                                 {83, 8, "Widget provides interface to the 4K Test Signal Generator 4 hardware block."},
                                 {114, 8, "Widget provides interface to the SDI Output 9 (Monitor) hardware block."},
                             }}));

// The row of its own holds nine LUTs at the very offsets of the proc amps. Instance 5 in the texts
// is the one at 6144, the first after the five that lie 768 apart.
INSTANTIATE_TEST_SUITE_P(Glaw, BoardSweep,
                         testing::Values(ExpectedBoard{
                             .kind = kGlaw,
                             .boardID = 0x10753600,
                             .widgets = FamilyAnd({57, "LUT 3D", kProcAmps}),
                             .texts = {{57, 5, "Widget provides interface to the 4K LUT 3D hardware block."}}}));

// Without a device control each widget's mapping fails with QAZ_STATUS_NULL: only a table that is taken goes that far.
TEST(FemuFamily, TakesItsTableOnlyWhenItIsLoadedWithSuccessItself) {
  // Capturing starts before the first Initialize, so the messages of all five runs land in one
  // string.
  testing::internal::CaptureStderr();
  // Status 1 stands beside QAZ_STATUS_FAIL because the answer has to be compared with
  // QAZ_STATUS_SUCCESS itself; a check for known failure codes alone could let 1 through.
  for (const QazStatus answer : {QazStatus(1), QAZ_STATUS_FAIL}) {
    EXPECT_EQ(BoardWithTableAnswering<VexaFemuDevice>(answer).Initialize(), answer);
    EXPECT_EQ(BoardWithTableAnswering<VexaGlawDevice>(answer).Initialize(), answer);
  }
  EXPECT_EQ(BoardWithTableAnswering<VexaFemuDevice>(QAZ_STATUS_SUCCESS).Initialize(), QAZ_STATUS_NULL);
  // Two refused answers on two boards give four pairs of lines. The fifth run gets past AddTable
  // and adds only its opening line.
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Initialize: **** \nInitialize: AddTable failed\nInitialize: **** \nInitialize: AddTable failed\n"
            "Initialize: **** \nInitialize: AddTable failed\nInitialize: **** \nInitialize: AddTable failed\n"
            "Initialize: **** \n");
}

// The device's own store, except that it counts one 4K-to-2K scaler more than the widgets themselves find.
class OneScalerMore : public VexaDeviceFeatures {
 public:
  explicit OneScalerMore(VexaDeviceFeatures& real) : mReal(real) {}

  QazStatus AddTable(_VexaFeatureTable table, uint32_t version) override { return mReal.AddTable(table, version); }
  // Raises the count alone: QueryInteger passes index 2 on unchanged, so the device sets out to
  // make a third scaler and finds no offset for it. The start thus fails at a known point in the
  // order of creation.
  uint32_t QueryNumValues(_VexaFeature feature) const override {
    return mReal.QueryNumValues(feature) + (feature == VEXA_Feature_Scaler4kTPI2kWidget ? 1 : 0);
  }
  uint64_t QueryInteger(_VexaFeature feature, uint32_t index) const override {
    return mReal.QueryInteger(feature, index);
  }

 private:
  // Not owned: the wrapped store has to outlive this object.
  VexaDeviceFeatures& mReal;
};

class GlawWithOneScalerMore : public VexaGlawDevice {
 public:
  VexaDeviceFeatures* GetDeviceFeatures() override {
    // The qualified call reaches the base's own store; an unqualified one would come back here
    // without end. The wrapper is built once and kept, so later calls get the same pointer.
    if (!mFeatures) mFeatures = std::make_unique<OneScalerMore>(*VexaGlawDevice::GetDeviceFeatures());
    return mFeatures.get();
  }

 private:
  std::unique_ptr<OneScalerMore> mFeatures;
};

// The failing third scaler serves as a marker: what exists afterwards was created before it. LUT
// 8, the last of nine, and scaler 1 are there, while the 2K-to-4K scaler, whose turn comes later,
// is not.
TEST(Glaw, CreatesItsLut3dWidgetsBeforeTheScalers) {
  StartedBoard<GlawWithOneScalerMore> started(kGlaw);
  EXPECT_EQ(started.status, QAZ_STATUS_NO_FEATURE);
  GlawWithOneScalerMore& device = started.device;
  EXPECT_NE(device.GetWidget(VEXA_WidgetType_LUT3D, 8), nullptr);
  EXPECT_NE(device.GetWidget(VEXA_WidgetType_Scaler4kTPI2k, 1), nullptr);
  EXPECT_EQ(device.GetWidget(VEXA_WidgetType_Scaler2k4kTPI, 0), nullptr);
}

// Each kind by widget type and number of instances, named in rising order.
std::vector<std::pair<int32_t, uint32_t>> Calls(std::initializer_list<std::pair<int32_t, uint32_t>> kinds) {
  // Spells out the short form: {38, 4} becomes (38, 0), (38, 1), (38, 2), (38, 3).
  std::vector<std::pair<int32_t, uint32_t>> calls;
  for (const auto& [type, count] : kinds) {
    for (uint32_t instance = 0; instance < count; ++instance) calls.emplace_back(type, instance);
  }
  return calls;
}

// Starts Board inside BoardNotingNames and returns the calls that were noted. The list goes out by
// value because the device is local and ends with this function.
template <typename Board>
std::vector<std::pair<int32_t, uint32_t>> NamingCalls(const BoardKind& kind) {
  const StartedBoard<BoardNotingNames<Board>> started(kind);
  EXPECT_EQ(started.status, QAZ_STATUS_SUCCESS);
  return started.device.named;
}

// The vectors are compared element by element, so order counts as much as content. The Femu counts
// add up to 126; Glaw drops the one boot widget and gains nine LUTs, which makes 134.
TEST(FemuFamily, NamesTheSystemBlocksFirstThenAudioThenTheVideoPath) {
  EXPECT_EQ(NamingCalls<VexaFemuDevice>(kFemu),
            Calls({{50, 1},  {29, 1},  {48, 1},  {117, 1}, {116, 1}, {113, 8}, {115, 4}, {46, 1},  {123, 1},
                   {121, 1}, {122, 1}, {124, 1}, {14, 1},  {38, 4},  {44, 4},  {96, 5},  {26, 5},  {25, 9},
                   {62, 5},  {83, 9},  {8, 5},   {39, 4},  {45, 12}, {110, 2}, {111, 1}, {118, 1}, {119, 1},
                   {5, 12},  {6, 12},  {114, 9}, {81, 1},  {51, 1},  {120, 1}}));
  // The 3-D LUTs take the place of the proc amps, which follow them.
  EXPECT_EQ(NamingCalls<VexaGlawDevice>(kGlaw),
            Calls({{50, 1},  {29, 1},  {48, 1},  {117, 1}, {116, 1}, {113, 8}, {115, 4}, {46, 1},  {123, 1},
                   {121, 1}, {122, 1}, {124, 1}, {14, 1},  {38, 4},  {44, 4},  {96, 5},  {26, 5},  {57, 9},
                   {25, 9},  {62, 5},  {83, 9},  {8, 5},   {39, 4},  {45, 12}, {110, 2}, {111, 1}, {118, 1},
                   {119, 1}, {5, 12},  {6, 12},  {114, 9}, {81, 1},  {51, 1}}));
}

TEST(FemuFamily, NamesTheWidgetsOfItsDesignWhateverTheTableCounts) {
  // The tenth output sits at 8064 because 8000 is already the HDMI Out offset. Both features list
  // ten values, so the added output has an entry in each.
  static constexpr FeatureRow kTenSdiOutputs[] = {
      {VEXA_Feature_SDI12gOutputWidget, {7424, 7488, 7552, 7616, 7680, 7744, 7808, 7872, 7936, 8064}},
      {VEXA_Feature_SDI12gOutputVirtual, {3136, 3200, 3264, 3328, 3392, 3456, 3520, 3584, 3648, 3840}},
  };
  // The totals 126 and 134 are those of the naming lists above, without the added output; 9 is the
  // zero-based index of that tenth output.
  ExpectTheIndexOfItsDesign<VexaFemuDevice>(kFemu, kTenSdiOutputs, 126, VEXA_WidgetType_SDI12gOutput, 9);
  ExpectTheIndexOfItsDesign<VexaGlawDevice>(kGlaw, kTenSdiOutputs, 134, VEXA_WidgetType_SDI12gOutput, 9);

  // Only Glaw has LUTs, hence a single call below. No expected row uses 8128, the offset of the
  // added one.
  static constexpr FeatureRow kTenLuts[] = {
      {VEXA_Feature_LUT3DWidget, {2432, 3200, 3968, 4736, 5504, 6144, 6208, 6272, 6336, 8128}}};
  ExpectTheIndexOfItsDesign<VexaGlawDevice>(kGlaw, kTenLuts, 134, VEXA_WidgetType_LUT3D, 9);
}

// Opens the first device the factory has found and gives the caller ownership. The search must
// have been done already: with an empty list keys.at(0) throws std::out_of_range. A null device
// throws too, because ASSERT macros need a function that returns void and going on would
// dereference null.
std::unique_ptr<VexaDevice> OpenFirstBoard(VexaDeviceFactory& factory) {
  std::vector<NamedInstanceType> keys;
  VexaDevice* device = nullptr;
  factory.GetAllDevices(keys);
  EXPECT_EQ(factory.CreateDevice(keys.at(0), device), QAZ_STATUS_SUCCESS);
  if (device == nullptr) throw std::runtime_error("no device");
  EXPECT_EQ(device->Open(), QAZ_STATUS_SUCCESS);
  return std::unique_ptr<VexaDevice>(device);
}

// The cast to a reference throws std::bad_cast if the widget has another class, where a pointer
// cast would yield null.
VexaSDI12gOutputWidget& SdiOutput(VexaDevice& device) {
  return dynamic_cast<VexaSDI12gOutputWidget&>(*device.GetWidget(VEXA_WidgetType_SDI12gOutput, 0));
}

// Runs one fixed sequence: hardware first, then the SDI output, then the HDMI source. Both boards
// get it in the same order, which is what makes their writes comparable.
void SendPicture(VexaDevice& device) {
  const VexaVideoConfiguration picture(VEXA_VideoFormat_1920x1080p_5994);
  auto& hdmi = dynamic_cast<VexaHDMI4kOutV2Widget&>(*device.GetWidget(VEXA_WidgetType_HDMI4kOut, 0));
  EXPECT_EQ(device.InitializeHardware(), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(SdiOutput(device).SetVideoConfiguration(&picture, nullptr), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(hdmi.SetSourceConfiguration(&picture), QAZ_STATUS_SUCCESS);
}

TEST(Femu, TakesTheSameSettingsOverTheNetworkAndShowsThemToASecondClient) {
  const TestClock clock;
  const TestAccessKey key;
  sim::Driver driver;
  sim::NetworkBox box;
  sim::Board& local = sim::Equip(driver.AddBoard(VEXA_DeviceType_Femu));
  sim::Board& remote = sim::Equip(box.AddBoard(VEXA_DeviceType_Femu));

  VexaDeviceFactory here;
  ASSERT_EQ(here.FindLocalDevices(), QAZ_STATUS_SUCCESS);
  // The temporary pointer lives until the end of the statement, so the device exists throughout
  // SendPicture and is deleted right after it.
  SendPicture(*OpenFirstBoard(here));

  VexaDeviceFactory there;
  ASSERT_EQ(there.AddIP(box.Address()), QAZ_STATUS_SUCCESS);
  ASSERT_EQ(there.FindNetworkDevices(), QAZ_STATUS_SUCCESS);
  SendPicture(*OpenFirstBoard(there));

  // Register 7425 is the second one of the SDI output block at 7424, so this shows that the
  // setting reached the remote board itself.
  EXPECT_EQ(remote.Register(7425), 0x05020204u);
  EXPECT_THAT(remote.Attached<sim::Hdmi4kOutput>()->InfoFrames(), testing::Not(testing::IsEmpty()));
  EXPECT_EQ(remote.Writes(), local.Writes());

  VexaVideoConfiguration stored;
  // The device that made the settings is gone by now. This new one was given no picture, so it has
  // to learn the format from the board.
  EXPECT_EQ(SdiOutput(*OpenFirstBoard(there)).GetVideoConfiguration(&stored, nullptr), QAZ_STATUS_SUCCESS);
  EXPECT_TRUE(stored == VexaVideoConfiguration(VEXA_VideoFormat_1920x1080p_5994));
}

TEST(Femu, IsTheOnlyBoardOfTheDefaultFactory) {
  VexaDevice* device = nullptr;
  EXPECT_EQ(VexaDeviceFactory().CreateDevice(DeviceInformationType{.name = "Glaw"}, device), QAZ_STATUS_FAIL);
}

}  // namespace
}  // namespace vexa::test
