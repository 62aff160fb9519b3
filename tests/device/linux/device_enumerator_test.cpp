/*
 * Checks that opening the enumerator visits the device nodes of a simulated driver and records
 * each usable board. The tests add boards, open the enumerator and then look the records up by
 * name and instance. Records last over repeated opens until Close, whereas the nodes themselves
 * are shut again by the time Open returns.
 */
#include <gmock/gmock.h>

#include <cerrno>

#include "sim/driver.h"
#include "tests/support/report_capture.h"
#include "vexa/device/linux/device_enumerator_impl.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using vexa::sim::Failure;
using vexa::test::Report;

NamedInstanceType Key(const char* name, uint16_t instance) { return {name, instance, "127.0.0.1", "localhost"}; }

class Enumerator : public testing::Test {
 protected:
  vexa::sim::Driver driver;
  VexaDeviceEnumeratorImpl enumerator;
};

TEST_F(Enumerator, RecordsWhatTheDriverReports) {
  const std::string fullField(64, 'd');
  driver.AddBoard(3);
  driver.AddBoard(14, 7).SetDriverInfo({{1, 2, 3, 4}, fullField, "10:20:30", true});
  EXPECT_EQ(enumerator.Open(), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(driver.OpenNodeCount(), 0u);

  DeviceInformationType info;
  EXPECT_TRUE(enumerator.GetDeviceInfo({"Femu", 1, "any", "any"}, info));
  // Instances count nodes across all kinds, so the second board is Femu 1 and there is no Femu 0.
  // The failed lookup leaves the record from the line above in place for the next check.
  EXPECT_FALSE(enumerator.GetDeviceInfo(Key("Femu", 0), info));
  EXPECT_THAT(info, FieldsAre(14, 7, "Femu", 1, "Frame Sync", FieldsAre(1, 2, 3, 4), fullField, "10:20:30", true,
                              "/dev/vexavideo1", 0));
}

TEST_F(Enumerator, AppendsTheFirstFourBoardsByNameAndInstance) {
  for (const uint32_t type : {15, 14, 15, 3, 14}) driver.AddBoard(type);
  enumerator.Open();

  std::vector<NamedInstanceType> list;
  EXPECT_EQ(enumerator.GetDevicesByName("Glaw", list), 2u);
  // The call appends and returns the length of the whole list: 2 entries from before plus 4
  // boards. The fifth board, which would be Femu 4, is not recorded.
  EXPECT_EQ(enumerator.GetDeviceContainer(list), 6u);
  EXPECT_THAT(list, ElementsAre(Key("Glaw", 0), Key("Glaw", 2), Key("Femu", 1), Key("Glaw", 0), Key("Glaw", 2),
                                Key("Tamsel", 3)));
}

TEST_F(Enumerator, ReportsAndSkipsNodesThatItCannotUse) {
  driver.AddBoard(14).FailMessage(0, Failure::Transport());
  driver.AddBoard(14).SetDriverInfo({.interfaceVersion = 6});
  driver.AddBoard(14);

  const vexa::test::ReportCapture reports;
  EXPECT_EQ(enumerator.Open(), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(enumerator.GetNumberOfDevices(), 1u);
  EXPECT_EQ(driver.OpenNodeCount(), 0u);
  const std::string where = "VexaDeviceEnumeratorImpl::Open() ";
  // Statuses are printed as 32-bit two's complement, so fffffff8 is -8. An unusable node costs a
  // report but does not stop the search, which still finds the third board.
  EXPECT_THAT(reports.Reports(),
              ElementsAre(Report{5, 3, where + "unable to retrieve info (fffffff8)"},
                          Report{5, 3, where + "driver interface version 6 does not match user interface version 5"},
                          testing::_, Report{5, 3, where + "can not open device (fffffff9)"}));
}

TEST_F(Enumerator, KeepsOrReplacesEarlierRecordsUntilClosed) {
  vexa::sim::Board& board = driver.AddBoard(14);
  enumerator.Open();
  board.SetDriverInfo({.buildTime = "later"});
  enumerator.Open();
  // From here on no node opens. That Open must keep the record that the second one refreshed,
  // while after Close nothing is left to keep.
  driver.FailOpen(EACCES);
  enumerator.Open();

  DeviceInformationType info;
  EXPECT_TRUE(enumerator.GetDeviceInfo(Key("Femu", 0), info));
  EXPECT_EQ(info.driverBuildTime, "later");

  enumerator.Close();
  EXPECT_EQ(enumerator.Open(), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(enumerator.GetNumberOfDevices(), 0u);
}

}  // namespace
