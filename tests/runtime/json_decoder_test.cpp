// Web reply bodies to field texts; anything malformed gives nothing and never throws.
#include <gtest/gtest.h>

#include "runtime/services/web.h"

using namespace rt;

// Feeds bodies to a fresh NlohmannJsonDecoder and checks the optional map it returns: a top-level
// object yields one text per field, while the other bodies yield no map. String values arrive
// without quotes and with escapes resolved. Numbers, booleans, null and nested values arrive as
// their compact JSON text.
TEST(JsonDecoder, FieldsBecomeTexts) {
  NlohmannJsonDecoder json;
  auto fields =
      json.decode(R"({"status":"OK","formatted":"2024-01-02 03:04:05","n":12,"f":1.5,"b":true,"z":null,)"
                  R"("o":{"a":1},"arr":[1,"x"],"u":"h\u00e9"})");
  ASSERT_TRUE(fields);
  const std::map<std::string, std::string> expected = {
      {"status", "OK"},    {"formatted", "2024-01-02 03:04:05"},
      {"n", "12"},         {"f", "1.5"},
      {"b", "true"},       {"z", "null"},
      {"o", R"({"a":1})"}, {"arr", R"([1,"x"])"},
      {"u", "h\xc3\xa9"}};
  EXPECT_EQ(*fields, expected);
}

TEST(JsonDecoder, AnythingButAnObjectGivesNothing) {
  NlohmannJsonDecoder json;
  const std::string bodies[] = {"",
                                "not json",
                                "[1,2]",
                                "\"text\"",
                                "12",
                                "null",
                                "{",
                                "{\"a\":1} tail",
                                "{\"a\":\"\xff\"}",  // bad UTF-8
                                "<html><body>502 Bad Gateway</body></html>"};
  for (const auto& b : bodies) EXPECT_FALSE(json.decode(b)) << b;
  // Blanks around the object are accepted, and an object without fields still counts as success:
  // an empty map is not the same answer as no map.
  EXPECT_TRUE(json.decode("  {}  "));
}

TEST(JsonDecoder, HostileBodiesAreRefusedWithoutCrashing) {
  NlohmannJsonDecoder json;
  // Well-formed but 200,000 arrays deep, so the nesting alone must cause the refusal.
  const std::string deep = "{\"a\":" + std::string(200000, '[') + std::string(200000, ']') + "}";
  EXPECT_FALSE(json.decode(deep));
  // Also well-formed: 2 << 20 is 2,097,152 characters in one string, so only its size can be the
  // reason to refuse it.
  const std::string huge = "{\"a\":\"" + std::string(2 << 20, 'x') + "\"}";
  EXPECT_FALSE(json.decode(huge));
}
