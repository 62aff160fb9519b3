/*
 * Checks how a board is named after its type code, and how keys for devices are ordered in sets.
 */
#include "vexa/device/driver/base_io.h"

#include <gmock/gmock.h>

#include <set>

namespace {

TEST(BaseIO, NamesTheBoardAfterItsType) {
  VexaBaseIO io;
  std::string names;
  // Code 17 lies just past the last named board and reads Unknown, as 0 does, though the number
  // itself is kept.
  for (uint32_t code = 0; code <= 17; ++code) {
    io.SetDeviceType(static_cast<_VexaDeviceType>(code));
    names += io.GetDeviceName() + " ";
  }
  EXPECT_EQ(names,
            "Unknown Virtual Quib Tamsel Pelsk Gorrin BrackelPPC Brackel Sorvent YarrelPPC Yarrel Velm Dunmo Ombrin "
            "Femu Glaw Ostrander Unknown ");
  EXPECT_EQ(io.GetDeviceType(), 17u);
  EXPECT_EQ(io.GetDeviceDescription(), "Device not found");

  io.Initialize({.name = "Mine", .instance = 3, .description = "A board"});
  EXPECT_THAT(std::tuple(io.GetDeviceName(), io.GetDeviceInstance(), io.GetDeviceDescription()),
              testing::FieldsAre("Mine", 3, "A board"));
}

TEST(DeviceKeys, EachOrderLooksAtItsOwnMembers) {
  const std::vector<NamedInstanceType> keys = {{"Glaw", 0, "10.0.0.2", "a"},
                                               {"Femu", 1, "10.0.0.2", "b"},
                                               {"Femu", 0, "10.0.0.2", "c"},
                                               {"Glaw", 0, "10.0.0.10", "d"},
                                               {"Femu", 1, "10.0.0.2", "e"}};
  const auto hostsInOrder = [&]<class Order>(Order) {
    std::string hosts;
    for (const auto& key : std::set<NamedInstanceType, Order>(keys.begin(), keys.end())) hosts += key.host;
    return hosts;
  };
  EXPECT_EQ(hostsInOrder(lt_local_device{}), "cba");
  EXPECT_EQ(hostsInOrder(lt_network_device{}), "dcba");
  EXPECT_TRUE(namedInstanceLT(keys[1], keys[0]));
  // This comparison looks at the name and ignores the instance: Femu 0 is not before Femu 1.
  EXPECT_FALSE(namedInstanceLT(keys[2], keys[1]));
}

}  // namespace
