#include "vexa/device/network/socket.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class SocketPair : public testing::Test {
 protected:
  void SetUp() override {
    int ends[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
    near = vexa::Socket(ends[0]);
    far = vexa::Socket(ends[1]);
  }

  vexa::Socket near;
  vexa::Socket far;
  char buffer[8] = {};
};

TEST_F(SocketPair, TimedReceivesTellDataFromSilenceAndErrors) {
  EXPECT_EQ(vexa_recvtimeout_sec(near.Descriptor(), buffer, 8, 0), -2);
  EXPECT_EQ(vexa_recvtimeout_usec(near.Descriptor(), buffer, 8, 1000), -2);
  EXPECT_EQ(vexa_recvtimeout_sec(-1, buffer, 8, 0), -1);

  int length = 5;
  EXPECT_EQ(vexa_sendall(far.Descriptor(), "hello", &length), 0);
  EXPECT_EQ(length, 5);
  EXPECT_EQ(vexa_recvtimeout_sec(near.Descriptor(), buffer, -1, 0), -1);
  EXPECT_EQ(vexa_recvtimeout_sec(near.Descriptor(), buffer, 2, 10), 2);
  EXPECT_EQ(vexa_recvtimeout_usec(near.Descriptor(), buffer + 2, 6, 10'000'000), 3);
  EXPECT_STREQ(buffer, "hello");
}

TEST_F(SocketPair, SendAllFailsWithNothingToSendAndWithoutASignalWhenThePeerHasGone) {
  int length = 0;
  EXPECT_EQ(vexa_sendall(near.Descriptor(), "", &length), -1);

  far.Close();
  length = 5;
  EXPECT_EQ(vexa_sendall(near.Descriptor(), "hello", &length), -1);
  EXPECT_EQ(length, 0);
  EXPECT_FALSE(near.Send("hello", 5));
}

}  // namespace
