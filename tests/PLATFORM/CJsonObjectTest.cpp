/*
 * Pins down how CJsonObject writes, parses and converts values, above all where input is mistyped,
 * out of range or malformed.
 */
#include "PLATFORM/CJsonObject.h"

#include "support/Testing.h"

#include <cmath>

namespace vesk {

TEST(JsonObject, WritesItsKeysInOrder)
{
    const CJsonObject json{
        {"z", "Веск \"1\"\n"}, {"a", 3.0}, {"none", nullptr}, {"nan", NAN}, {"in", CJsonObject{{"on", true}}},
    };
    EXPECT_EQ(json.toText(), R"({"z":"Веск \"1\"\n","a":3,"none":null,"nan":null,"in":{"on":true}})");
}

TEST(JsonObject, IntegersDropFractionsAndReadAsZeroWhenMistypedOrTooLarge)
{
    // Fractions are cut towards zero, so -7.9 gives -7 and not -8. One past the largest int gives
    // 0; it neither wraps round nor stops at the limit.
    const std::pair<QString, int> cases[] = {
        {"7.9", 7},
        {"-7.9", -7},
        {"2147483647", 2147483647},
        {"2147483648", 0},
        {"18446744073709551615", 0},
        {"1e300", 0},
        {"\"7\"", 0},
        {"true", 0},
        {"null", 0},
    };
    for (const auto& [value, expected] : cases) {
        const auto json = CJsonObject::parse("{\"n\":" + value + "}");
        // The -1 keeps a failed parse apart from a value that reads as 0.
        EXPECT_EQ(json ? json->integer("n") : -1, expected) << value;
    }
}

TEST(JsonObject, ParsesNothingButAnObject)
{
    // Nesting this deep must come back as a refusal and not exhaust the stack.
    const QString tooDeep = QString("{\"a\":").repeated(100'000);
    for (const QString& text : QStringList{"", "null", "[]", "7", "{", "{} {}", tooDeep})
        EXPECT_FALSE(CJsonObject::parse(text)) << text.left(20);
}

TEST(JsonObject, AListGivesItsObjectsAndSkipsTheRest)
{
    const auto objects = CJsonObject::parseList(R"([{"n":1}, 2, {"n":3}])");
    ASSERT_EQ(objects.size(), 2);
    EXPECT_EQ(objects[1].integer("n"), 3);
    EXPECT_TRUE(CJsonObject::parseList("{}").empty());
}

} // namespace vesk
