/*
 * Checks how the device factory lists boards, creates devices from keys, indexes or records, and
 * releases them. The fixture puts two boards on a simulated driver but registers a class for one
 * of them, so that both creation and refusal can be provoked. A test first has the factory find
 * the boards, and only then asks for keys or creates by index. Devices are handed out as raw
 * pointers and go back through ReleaseDevice.
 */
#include "vexa/boards/device_factory.h"

#include <gmock/gmock.h>

#include "sim/driver.h"
#include "tests/support/report_capture.h"
#include "vexa/boards/virtual_device.h"

namespace vexa::test {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

class Factory : public testing::Test {
 protected:
  // The order of these calls sets the boards' driver indexes, Virtual 0 and Ombrin 1, which the
  // expected keys repeat. The 3 comes back as the device version.
  Factory() {
    driver.AddBoard(VEXA_DeviceType_Virtual, 3);
    driver.AddBoard(VEXA_DeviceType_Ombrin);
  }

  sim::Driver driver;
  VexaDeviceFactory factory{VexaVirtualDevice::RegisterDevice};
  VexaDevice* device = nullptr;
};

TEST_F(Factory, ListsLocalBoardsByNameAfterWhatTheListHeld) {
  // The local boards are kept even though the search as a whole answers with a failure.
  EXPECT_EQ(factory.FindAllDevices(), QAZ_STATUS_FAIL);  // Nobody was asked on the network.
  EXPECT_EQ(factory.GetNumberOfAllDevices(), 2u);

  std::vector<NamedInstanceType> keys = {{.name = "Quib"}};
  EXPECT_EQ(factory.GetAllDevices(keys), QAZ_STATUS_SUCCESS);
  // The entry already in the list stays in front, and the found boards follow by name, not by
  // driver index.
  EXPECT_THAT(keys, ElementsAre(FieldsAre("Quib", 0, "", ""), FieldsAre("Ombrin", 1, "127.0.0.1", "localhost"),
                                FieldsAre("Virtual", 0, "127.0.0.1", "localhost")));
}

TEST_F(Factory, SortsEveryKeyByNameAndPicksKeysByName) {
  ASSERT_EQ(factory.FindLocalDevices(), QAZ_STATUS_SUCCESS);
  std::vector<NamedInstanceType> keys = {{.name = "Quib"}};
  EXPECT_EQ(factory.GetAllDevicesSorted(keys), QAZ_STATUS_SUCCESS);
  // Here the entry that was already in the list is sorted along with the found ones.
  EXPECT_THAT(keys, ElementsAre(FieldsAre("Ombrin", 1, "127.0.0.1", "localhost"), FieldsAre("Quib", 0, "", ""),
                                FieldsAre("Virtual", 0, "127.0.0.1", "localhost")));

  std::vector<NamedInstanceType> named;
  EXPECT_EQ(factory.GetLocalDevicesByName("Virtual", named), QAZ_STATUS_SUCCESS);
  // Neither this call nor the next finds a match, yet both succeed and leave the list as it was.
  EXPECT_EQ(factory.GetNetworkDevicesByName("Virtual", named), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(factory.GetLocalDevicesByName("Femu", named), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(named, ElementsAre(FieldsAre("Virtual", 0, "127.0.0.1", "localhost")));
  EXPECT_EQ(factory.GetSDKVersion(), "10.0.0.0");
}

TEST_F(Factory, CreatesADeviceThatOutlivesIt) {
  {
    VexaDeviceFactory other(VexaVirtualDevice::RegisterDevice);
    ASSERT_EQ(other.FindLocalDevices(), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(other.CreateLocalDevice(2, device), QAZ_STATUS_RANGE);
    // The index counts positions in the list sorted by name, not driver indexes: Ombrin is 0 and
    // Virtual is 1, so 2 is out of range.
    ASSERT_EQ(other.CreateLocalDevice(1, device), QAZ_STATUS_SUCCESS);
  }
  EXPECT_EQ(device->GetDescription(), "virtual test device (no hardware)");
  EXPECT_EQ(device->GetDeviceVersion(), 3u);
  EXPECT_EQ(device->Open(), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(driver.OpenNodeCount(), 1u);

  EXPECT_EQ(factory.ReleaseDevice(device), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(driver.OpenNodeCount(), 0u);
  EXPECT_EQ(factory.ReleaseDevice(device), QAZ_STATUS_NULL);
}

TEST_F(Factory, RefusesAnUnknownKeyAndAnUnregisteredName) {
  ASSERT_EQ(factory.FindLocalDevices(), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(factory.CreateDevice(NamedInstanceType{"Virtual", 1, "", "localhost"}, device), QAZ_STATUS_NO_OBJECT);
  // Only the host name differs from the listed key, so it counts in the match as well.
  EXPECT_EQ(factory.CreateDevice(NamedInstanceType{"Virtual", 0, "127.0.0.1", "box"}, device), QAZ_STATUS_NO_OBJECT);

  const ReportCapture reports;
  // Position 0 is Ombrin, which is on the driver but has no registered class.
  EXPECT_EQ(factory.CreateLocalDevice(0, device), QAZ_STATUS_FAIL);
  EXPECT_THAT(reports.Texts(), ElementsAre("VexaDeviceFactory::CreateDevice: pCreateDevice  NULL",
                                           "VexaDeviceFactory::CreateDevice: \"Ombrin\" *** returned with status -2"));
  EXPECT_EQ(VexaDeviceFactory().CreateDevice(DeviceInformationType{.name = "Virtual"}, device), QAZ_STATUS_FAIL);
}

TEST_F(Factory, KeepsTheFirstRegistrationAndReleasesADeviceThatFails) {
  VexaDeviceFactory other([](VexaDeviceRegistration* registration) {
    registration->RegisterDevice("Virtual", [] { return new VexaDevice; });
    VexaVirtualDevice::RegisterDevice(registration);
  });
  // The first registration makes a plain VexaDevice, which cannot set itself up, so the failure
  // shows that the second one did not replace it.
  EXPECT_EQ(other.CreateDevice(DeviceInformationType{.name = "Virtual"}, device), QAZ_STATUS_FAIL);
  EXPECT_EQ(device, nullptr);
}

// A board that sets itself up with an answer above 0 but short of success.
class HalfReady : public VexaDevice {
  QazStatus Initialize() override { return QazStatus(1); }
};

TEST_F(Factory, ReleasesADeviceThatAnswersOneWithoutAReport) {
  VexaDeviceFactory other([](VexaDeviceRegistration* registration) {
    registration->RegisterDevice("Virtual", []() -> VexaDevice* { return new HalfReady; });
  });
  const ReportCapture reports;
  EXPECT_EQ(other.CreateDevice(DeviceInformationType{.name = "Virtual"}, device), QazStatus(1));
  EXPECT_EQ(device, nullptr);
  EXPECT_THAT(reports.Texts(), testing::IsEmpty());
}

}  // namespace
}  // namespace vexa::test
