#include "web/bridge/json_writer.h"
#include "web/bridge/layout_json.h"

#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <string_view>

namespace {

using namespace std::string_view_literals;

std::string written(double number) {
    web::JsonWriter json;
    json.value(number);
    return json.text();
}

// Every number reads back in the page as the value it was: as C's shortest exact form "%.17g"
// writes it, a whole number in its digits, and nothing for what JSON cannot hold.
TEST(JsonWriter, WritesEachNumberAsPrintfWritesItsValue) {
    for (const double number :
         {0.0, -0.0, 1.0, -5.0, 24.0, 792.0, 65535.0, -2147483648.0, 999999999999999.0, 1e15, -1e15,
          1e17, 0.5, -0.25, 1.0 / 3, 1e-7, 123456.789, 0.999999999999}) {
        char expected[32];
        std::snprintf(expected, sizeof expected, "%.17g", number);
        EXPECT_EQ(written(number), expected) << number;
    }
    EXPECT_EQ(written(std::numeric_limits<double>::quiet_NaN()), "null");
    EXPECT_EQ(written(std::numeric_limits<double>::infinity()), "null");
    EXPECT_EQ(written(-std::numeric_limits<double>::infinity()), "null");
}

TEST(JsonWriter, EscapesWhatAStringCannotHoldAndPassesTheRestWhole) {
    web::JsonWriter json;
    json.value("\x01\"a\\\x1f\n全角"sv);
    EXPECT_EQ(json.text(), "\"\\u0001\\\"a\\\\\\u001f\\u000a全角\"");
}

TEST(CssColour, IsTheHashAndSixCapitalHexDigitsOfRedGreenBlue) {
    EXPECT_EQ(web::cssColour(0x000000), "#000000");
    EXPECT_EQ(web::cssColour(0xC0FFFF), "#C0FFFF");
    EXPECT_EQ(web::cssColour(0x0A0B0C), "#0A0B0C");
    EXPECT_EQ(web::cssColour(0x12345678), "#345678"); // what lies beyond the 24 bits is no colour
}

} // namespace
