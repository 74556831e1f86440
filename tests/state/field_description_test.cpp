// The field description itself: every index it walks lies inside its member, no two keys
// coincide, every list default covers its indices, and every default has a routine.
#include <gtest/gtest.h>

#include "state/controller.h"

TEST(FieldDescription, HasNoFaults) {
  Controller c;
  EXPECT_EQ(c.fieldTable().problems(), std::vector<std::string>{});
}

TEST(FieldDescription, FindsTheKeyOfAnyElement) {
  Controller c;
  struct Case {
    FieldRef ref;
    const char* key;
  };
  const Case cases[] = {
      {c.Money, "Money"},
      {c.TowerSkin[1], "TowerSkin1"},
      {c.FloorStars[1][3], "FloorStars13"},
      {c.FeeMultiplier[7], "FeeMultiplier7"},
      {c.BoostHave5Min[10], "BoostHave5Min10"},
      {c.SeasonItemSpr[15][2], "SeasonItemSpr152"},
      {c.SeasonItemAmount[15][2], "SeasonItemAmount152"},
      {c.myName, "myName"},
  };
  for (const Case& k : cases) EXPECT_EQ(c.fieldTable().find(k.ref).key, k.key);
  double notAField = 0;
  EXPECT_EQ(c.fieldTable().find(notAField).field, nullptr);
}
