/*
 * Checks how the local transport opens its device node, hands messages to the system and gives the
 * node up again. The program defines its own ioctl, which calls a hook if a test has set one and
 * otherwise makes the real system call, so a test can inspect a request or fake its outcome. The
 * fixture points the transport at /dev/null and captures the library's error reports; the last
 * test uses a simulated driver for the device nodes instead.
 */
#include "vexa/device/linux/local_io.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <cstdarg>
#include <cstring>
#include <functional>

#include "sim/driver.h"
#include "tests/support/report_capture.h"
#include "vexa/device/driver/local_message.h"
#include "vexa/device/driver/messages.h"

namespace {

// While this is empty, calls go through to the system.
std::function<int(int, unsigned long, void*)> gSystemIoctl;

}  // namespace

// Takes the place of the C library's function in this program, to show what the library hands to the system.
extern "C" int ioctl(int descriptor, unsigned long request, ...) noexcept {
  va_list arguments;
  va_start(arguments, request);
  void* argument = va_arg(arguments, void*);
  va_end(arguments);
  if (gSystemIoctl) return gSystemIoctl(descriptor, request, argument);
  // The raw system call is needed because calling ioctl here would re-enter this very function.
  return static_cast<int>(syscall(SYS_ioctl, descriptor, request, argument));
}

namespace {

using testing::ElementsAre;
using vexa::test::Report;

class LocalIO : public testing::Test {
 protected:
  LocalIO() {
    io.Initialize({.address = "/dev/null"});
    message.Initialize(&io);
  }
  // A hook may refer to locals of the test body, which are gone by now. The destructor's body runs
  // before the members are destroyed, so io can no longer reach the hook when it goes.
  ~LocalIO() override { gSystemIoctl = nullptr; }

  vexa::test::ReportCapture reports;
  VexaLocalIO io;
  VexaLocalMessage message;
};

TEST_F(LocalIO, HandsTheMessageToTheSystemsIoctl) {
  int node = -1;
  std::array<uint64_t, 12> words{};
  gSystemIoctl = [&](int descriptor, unsigned long request, void* argument) {
    node = descriptor;
    EXPECT_EQ(request, 0xC004BC02);
    std::memcpy(words.data(), argument, sizeof words);
    // The message was copied before this reply is written, so the third word is still seen as
    // sent, with all bits set.
    static_cast<uint64_t*>(argument)[2] = 2;
    return 0;
  };
  ASSERT_EQ(io.Open(), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(message.RegisterIOWrite(7232, 5, 0xF00, 8, 0), QAZ_STATUS_SUCCESS);
  // Twelve words are 96 bytes, the number in the fourth word. The value 5 travels unshifted, next
  // to its mask and shift.
  EXPECT_THAT(words, ElementsAre(5, 1, 0xFFFFFFFFFFFFFFFF, 96, 0, 0, 0, 1, 7232, 5, 0xF00, 8));
  EXPECT_EQ(fcntl(node, F_GETFL) & O_ACCMODE, O_RDWR);

  EXPECT_EQ(io.Close(), QAZ_STATUS_SUCCESS);
  // fcntl fails on a closed descriptor, which proves that Close released it.
  EXPECT_EQ(fcntl(node, F_GETFL), -1);
}

TEST_F(LocalIO, RefusesWhatItCannotSend) {
  _VexaMessageHeader empty;
  // The check for an open node comes before the check for null.
  EXPECT_EQ(io.SendVexaMessage(nullptr), QAZ_STATUS_NOT_OPEN);
  ASSERT_EQ(io.Open(), QAZ_STATUS_SUCCESS);
  EXPECT_EQ(io.SendVexaMessage(nullptr), QAZ_STATUS_NULL);
  EXPECT_EQ(io.SendVexaMessage(&empty), QAZ_STATUS_RANGE);
  EXPECT_EQ(message.RegisterIOWrite(0, 0, 0, 0, 0), QAZ_STATUS_IO) << "this node knows no such request";
  EXPECT_TRUE(io.IsOpen());
}

TEST_F(LocalIO, GivesUpTheDescriptorWhenClosingFails) {
  // Closing the descriptor behind the transport's back makes its own close fail with error 9,
  // EBADF.
  gSystemIoctl = [](int descriptor, unsigned long, void*) { return close(descriptor); };
  ASSERT_EQ(io.Open(), QAZ_STATUS_SUCCESS);
  message.RegisterIOWrite(0, 0, 0, 0, 0);

  EXPECT_EQ(io.Close(), QAZ_STATUS_IO);
  // The descriptor is dropped despite the failure, since the system may give the same number to
  // another file. The second Close then has nothing to do.
  EXPECT_FALSE(io.IsOpen());
  EXPECT_EQ(io.Close(), QAZ_STATUS_SUCCESS);
  EXPECT_THAT(reports.Reports(),
              ElementsAre(Report{6, 3, "QazLocalIO::Close() device /dev/null failed to close, error 9\n"}));
}

// A derived transport may renumber the base's instance; the node's own instance stays that of the record.
TEST(LocalIOInstance, AnswersTheInstanceOfItsRecord) {
  struct Renumbered : VexaLocalIO {
    void Renumber(uint32_t instance) { mInstance = instance; }
  } io;
  EXPECT_EQ(io.GetDeviceInstance(), 0u);
  ASSERT_EQ(io.Initialize({.instance = 2}), QAZ_STATUS_SUCCESS);
  io.Renumber(5);
  EXPECT_EQ(io.GetDeviceInstance(), 2u);
  // The qualified call bypasses the override and reaches the base's own number.
  EXPECT_EQ(io.VexaBaseIO::GetDeviceInstance(), 5u);
}

TEST_F(LocalIO, OpensTheNodeOfItsInstanceOnce) {
  vexa::sim::Driver driver;
  {
    VexaLocalIO second;
    second.Initialize({.instance = 1});
    driver.AddBoard(VEXA_DeviceType_Femu);
    // The only board so far has node 0, so node 1 is missing and the error is 2, ENOENT.
    EXPECT_EQ(second.Open(), QAZ_STATUS_NOT_OPEN);
    EXPECT_FALSE(second.IsOpen());
    EXPECT_THAT(reports.Reports(),
                ElementsAre(Report{6, 3, "QazLocalIO::Open() device /dev/vexavideo1 failed to open, error 2\n"}));

    driver.AddBoard(VEXA_DeviceType_Femu);
    EXPECT_EQ(second.Open(), QAZ_STATUS_SUCCESS);
    // Opening again keeps the existing descriptor, so the count stays at 1 until the destructor
    // closes it.
    EXPECT_EQ(second.Open(), QAZ_STATUS_SUCCESS);
    EXPECT_EQ(driver.OpenNodeCount(), 1u);
  }
  EXPECT_EQ(driver.OpenNodeCount(), 0u);
  EXPECT_EQ(io.Open(), QAZ_STATUS_SUCCESS) << "other files stay real";
}

}  // namespace
