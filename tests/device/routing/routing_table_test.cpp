/*
 * Checks how a routing table is put together for a board and version from several partial tables,
 * and what a lookup by source then finds.
 */
#include "vexa/device/routing/routing_table.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Row {
  int source = 0;
  uint32_t select = 0;
  const char* description = "";
};

constexpr Row kBase[] = {{1, 10}, {2, 20}};
constexpr Row kFromFive[] = {{2, 25}, {3, 35}};
constexpr Row kFromFour[] = {{3, 34}};
constexpr Row kOther[] = {{1, 99}};
// For board A at version 5, the version 2 table is the base. The version 5 table then sets source
// 2 to 25 and source 3 to 35, and the version 4 table, later in the list, changes source 3 to 34.
constexpr vexa::BoardTable<Row> kTables[] = {
    {kFromFive, 5, "A"}, {kBase, 2, "A"}, {kOther, 0, "B"}, {kFromFour, 4, "A"}, {kOther, 9999, "C"},
};

TEST(RoutingTable, LaysTheTablesThatAVersionReachesOverTheEarliestInListOrder) {
  const struct {
    const char* board;
    uint32_t version;
    std::vector<uint32_t> selects;  // Of sources 1 to 3; 0 where the lookup fails.
  } cases[] = {
      {"A", 5, {10, 25, 34}}, {"A", 4, {10, 20, 34}}, {"A", 3, {10, 20, 0}},
      {"A", 0, {10, 20, 0}},  {"B", 9, {99, 0, 0}},   {"C", 9999, {0, 0, 0}},
  };
  // One table serves all cases, so each choice must discard the rows of the one before.
  vexa::RoutingTable<Row, 4> table;
  for (const auto& [board, version, expected] : cases) {
    table.ChooseBoard(kTables, board, version);
    std::vector<uint32_t> selects(3);
    for (int source = 1; source <= 3; ++source) table.GetSelect(source, selects[source - 1]);
    EXPECT_EQ(selects, expected) << board << " version " << version;
  }
}

}  // namespace
