/*
 * Checks both directions between numbers and text: the sign or blank put before printed digits,
 * and the lenient reading of typed answers, including the extremes of long and double.
 */
#include "core/numbers/number_text.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>

using numbers::numberText;
using numbers::readLeadingNumber;
using numbers::signedText;

TEST(NumberText, BlankBeforePositivesAndZeroMinusBeforeNegatives) {
    const struct {
        long x;
        const char* number;
        const char* signedForm;
    } cases[] = {
        {3, " 3", "+ 3"},
        {-3, "-3", "-3"},
        {0, " 0", "+ 0"},
        {45, " 45", "+ 45"},
        {-45, "-45", "-45"},
        {32767, " 32767", "+ 32767"},
        {-32768, "-32768", "-32768"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(numberText(c.x), c.number) << c.x;
        EXPECT_EQ(signedText(c.x), c.signedForm) << c.x;
    }
}

// Negating this value as a long would overflow, so its digits have to come from unsigned
// arithmetic.
TEST(NumberText, MostNegativeLongHasItsDigits) {
    const long lowest = std::numeric_limits<long>::min();
    EXPECT_EQ(numberText(lowest), std::to_string(lowest));
}

// Only one sign is taken, so "+-5" stops at the minus with no digits and gives 0; "-0" gives
// negative zero, which compares equal to 0.
TEST(ReadLeadingNumber, ReadsOptionalSignThenDigitsUpToTheFirstOtherCharacter) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"-12", -12},       {"+7", 7}, {"7", 7},   {"3-4", 3}, {"--3", 0}, {"", 0},
        {"-", 0},           {"+", 0},  {"+-5", 0}, {"5+", 5},  {"007", 7}, {"-0", 0},
        {"123456", 123456}, {"+5", 5}, {"5-2", 5}, {"--5", 0}, {"x9", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(readLeadingNumber(c.text), c.value) << '"' << c.text << '"';
    }
}

TEST(ReadLeadingNumber, HundredsOfDigitsStayFiniteAndKeepTheirSign) {
    // The 309th nine would pass the largest double; from there on the value stays at that largest
    // double.
    const std::string manyNines(600, '9');
    const double positive = readLeadingNumber(manyNines);
    const double negative = readLeadingNumber("-" + manyNines);
    EXPECT_TRUE(std::isfinite(positive));
    EXPECT_GT(positive, 1e300);
    EXPECT_EQ(negative, -positive);
}

TEST(ReadLeadingNumber, LongRunOfLeadingZerosStillReadsTheDigitAfterThem) {
    // Zeros leave the value at 0, so the size of the number, not the count of digits, is what
    // limits the reading.
    EXPECT_EQ(readLeadingNumber(std::string(500, '0') + "5"), 5);
    EXPECT_EQ(readLeadingNumber("-" + std::string(500, '0') + "12-3"), -12);
}
