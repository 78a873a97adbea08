#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "strips/sort_strips.h"

namespace {

// Slots 1..n get the keys, each with its own slot as index.
SortTable TableOfKeys(const std::vector<float>& keys) {
  SortTable table{};
  for (std::size_t n = 0; n < keys.size(); ++n) {
    table[n + 1].Key = keys[n];
    table[n + 1].Index = static_cast<std::uint8_t>(n + 1);
  }
  return table;
}

std::vector<int> IndexOrder(const SortTable& table, int count) {
  std::vector<int> order;
  for (int s = 1; s <= count; ++s) order.push_back(table[s].Index);
  return order;
}

struct SortCase {
  const char* what;
  std::vector<float> keys;
  std::vector<int> order;  // indexes from slot 1 on after sorting
};

// Equal keys come out in the order this very quicksort leaves them; the strips show it.
const SortCase kSortCases[] = {
    {"three equal keys reverse", {0, 0, 0, 240}, {3, 2, 1, 4}},
    {"saturation keys of the ten colours of the strip tests",
     {255, 255, 85, 128, 189, 0, 85, 255, 255, 255},
     {6, 3, 7, 4, 5, 9, 10, 8, 2, 1}},
    {"one slot", {7}, {1}},
    {"two equal keys swap", {5, 5}, {2, 1}},
    {"ascending stays", {-256, -1, 0, 120.5f}, {1, 2, 3, 4}},
    {"descending", {4, 3, 2, 1}, {4, 3, 2, 1}},
};

TEST(SortItems, EqualKeysEndInQuicksortOrder) {
  for (const auto& c : kSortCases) {
    SortTable table = TableOfKeys(c.keys);
    const int count = static_cast<int>(c.keys.size());
    SortItems(1, count, table);
    EXPECT_EQ(IndexOrder(table, count), c.order) << c.what;
  }
}

TEST(SortItems, TouchesOnlyItsRange) {
  SortTable table = TableOfKeys({9, 3, 2, 1, 0});
  SortItems(2, 4, table);
  EXPECT_EQ(IndexOrder(table, 5), (std::vector<int>{1, 4, 3, 2, 5}));
  EXPECT_EQ(table[0].Index, 0);
}

// Many duplicates, as the whole-number keys have: ascending afterwards, and every key still
// beside the index it came with.
TEST(SortItems, SortsAndKeepsEntriesWhole) {
  std::mt19937 random(20240611);
  std::uniform_int_distribution<int> smallKey(-3, 6);
  for (int round = 0; round < 200; ++round) {
    const int count = 1 + round % kMaxColorCount;
    std::vector<float> keys;
    for (int n = 0; n < count; ++n) keys.push_back(static_cast<float>(smallKey(random)));
    SortTable table = TableOfKeys(keys);
    SortItems(1, count, table);
    std::vector<bool> seen(count + 1, false);
    for (int s = 1; s <= count; ++s) {
      const int index = table[s].Index;
      ASSERT_GE(index, 1);
      ASSERT_LE(index, count);
      EXPECT_FALSE(seen[index]) << "index " << index << " twice";
      seen[index] = true;
      EXPECT_EQ(table[s].Key, keys[index - 1]) << "entry split at slot " << s;
      if (s > 1) {
        EXPECT_LE(table[s - 1].Key, table[s].Key) << "slot " << s;
      }
    }
  }
}

}  // namespace
