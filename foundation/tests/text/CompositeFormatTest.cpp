/*
 * Pins down the text formatter by example: numbers, alignment, escapes, refused formats, missing
 * arguments and objects that supply their own text. Most checks are tables of a format, an
 * argument and the expected text, run through StringUtility::Format; Text::Format is checked
 * beside it for a few cases. Point and Counted show what happens when an argument's ToString is
 * called during formatting. The last test formats on several threads at once to show that their
 * results do not mix.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "foundation/text/CompositeFormatter.h"
#include "foundation/text/StringUtility.h"
#include "foundation/text/Text.h"

namespace dirudu {
namespace {

// Its ToString calls the formatter again, so formatting a Point nests one format inside another.
struct Point {
    int X;
    int Y;
    std::string ToString() const { return StringUtility::Format("({0}, {1})", X, Y); }
};

struct Counted {
    // Mutable because ToString is const but has to count its calls.
    mutable int Calls = 0;
    std::string ToString() const {
        ++Calls;
        return "counted";
    }
};

struct FormatCase {
    const char* Format;
    FormatArg Arg;
    const char* Expected;
};

TEST(CompositeFormat, WritesItemsAsTheStandardFormats) {
    // Rows worth knowing before changing the rounding or padding: halves go away from zero, so 2.5
    // with F0 gives 3 and -2.5 gives -3. 0.125 is exact in binary and gives 0.13, while the double
    // nearest to 1.005 lies just below it and gives 1.00. Hex digits follow the argument's width,
    // so -1 is FFFFFFFF as an int and FFFF as a 16-bit value. A negative width pads on the right,
    // and it counts characters, not bytes: two Chinese characters in width 3 get one space.
    const FormatCase cases[] = {
        {"{0}", 42, "42"},
        {"{0}", -7, "-7"},
        {"{0:D2}", 5, "05"},
        {"{0:D2}", 123, "123"},
        {"{0:D3}", -5, "-005"},
        {"{0:x2}", 10, "0a"},
        {"{0:X}", -1, "FFFFFFFF"},
        {"{0:X}", static_cast<std::int16_t>(-1), "FFFF"},
        {"{0:F2}", 1.5f, "1.50"},
        {"{0:F2}", 2.0 / 3.0, "0.67"},
        {"{0:F0}", 2.5, "3"},
        {"{0:F0}", -2.5, "-3"},
        {"{0:F2}", 0.125, "0.13"},
        {"{0:F2}", 1.005, "1.00"},
        {"{0:F2}", 9.999, "10.00"},
        {"{0:F2}", 1e20, "100000000000000000000.00"},
        {"{0:F2}", 0.004, "0.00"},
        {"{0:F1}", 49, "49.0"},
        {"{0:F3}", -0.0005, "-0.001"},
        {"{0:N2}", 1234567.891, "1,234,567.89"},
        {"{0:N0}", -1234, "-1,234"},
        {"{0:E2}", 12345.0, "1.23E+004"},
        {"{0:e}", 0.5, "5.000000e-001"},
        {"{0}", 0.1, "0.1"},
        {"{0}", 1.5f, "1.5"},
        {"{0}", 1.0 / 3.0, "0.3333333333333333"},
        {"{0}", 1e20, "1E+20"},
        {"{0}", 1e-7, "1E-07"},
        {"{0}", 100.0, "100"},
        {"{0}", 0.0001, "0.0001"},
        {"{0:G3}", 1234.5, "1.23E+03"},
        {"{0:G3}", 0.5, "0.5"},
        {"{0:G2}", 12345, "1.2E+04"},
        {"{0:E1}", 9.96, "1.0E+001"},
        {"{0}", true, "True"},
        {"{0}", false, "False"},
        {"{0}", 'c', "c"},
        {"{0}", "text", "text"},
        {"{0:F2}", "text", "text"},
        {"{0}", FormatArg(), ""},
        {"[{0,-8}]", "ab", "[ab      ]"},
        {"[{0,5}]", 42, "[   42]"},
        {"[{0,6:F2}]", 3.14159, "[  3.14]"},
        {"[{0,-3}]", "中文", "[中文 ]"},
        {"{{{0}}}", 1, "{1}"},
        {"{0}", std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {"{0}", -std::numeric_limits<double>::infinity(), "-Infinity"},
        {"{0}", std::numeric_limits<std::uint64_t>::max(), "18446744073709551615"},
        {"{0}", std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"},
    };
    for (const FormatCase& c : cases) {
        EXPECT_EQ(StringUtility::Format(c.Format, c.Arg), c.Expected) << c.Format;
    }
}

TEST(CompositeFormat, RefusesMalformedFormatsWithThePlatformErrors) {
    // Unclosed or stray braces, a missing index or width, and a space before the index are refused
    // alike, with one shared text.
    const char* malformed[] = {"{", "}", "{a}", "{0", "{0,}", "{0:F2", "a}b", "{0,-}", "{ 0}", "{0:{}"};
    for (const char* format : malformed) {
        try {
            StringUtility::Format(format, 1);
            ADD_FAILURE() << format;
        } catch (const FormatException& e) {
            EXPECT_STREQ(e.what(), "Input string was not in a correct format.") << format;
        }
    }
    try {
        // The format is well formed here, but index 1 has no argument, which gives a different
        // message from a syntax error.
        StringUtility::Format("{0} {1}", 1);
        ADD_FAILURE();
    } catch (const FormatException& e) {
        EXPECT_STREQ(e.what(), CompositeFormatter::IndexOutOfRangeMessage);
    }
    // D is for integers and refuses 1.5, Q is no known specifier, and digit patterns such as 0.00
    // are not supported.
    EXPECT_THROW(StringUtility::Format("{0:D2}", 1.5), FormatException);
    EXPECT_THROW(StringUtility::Format("{0:Q}", 1), FormatException);
    EXPECT_THROW(StringUtility::Format("{0:0.00}", 1.0), FormatException);
}

// The header's list of number formats, checked both ways: each listed letter works for its kind,
// and the percent format and integer round-trip are refused as the header says.
TEST(CompositeFormat, NumberSpecifiersAreExactlyTheListedOnes) {
    struct Case {
        const char* Format;
        FormatArg Arg;
        const char* Expected;  // nullptr: refused
    };
    // The argument's kind decides as much as the letter: R is refused for 7 but gives 0.1 for the
    // double 0.1, and D and X are refused for 0.25. E0 turns 0.25 into 3E-001, because 2.5 is
    // rounded away from zero.
    const Case cases[] = {
        {"{0:D3}", 7, "007"},          {"{0:X}", 255, "FF"},        {"{0:F1}", 7, "7.0"},
        {"{0:N0}", 1234, "1,234"},     {"{0:E1}", 7, "7.0E+000"},   {"{0:G}", 7, "7"},
        {"{0:R}", 7, nullptr},         {"{0:r}", 7, nullptr},       {"{0:P}", 7, nullptr},
        {"{0:F1}", 0.25, "0.3"},       {"{0:N1}", 1234.5, "1,234.5"}, {"{0:E0}", 0.25, "3E-001"},
        {"{0:G}", 0.25, "0.25"},       {"{0:R}", 0.1, "0.1"},       {"{0:P}", 0.25, nullptr},
        {"{0:p1}", 0.25f, nullptr},    {"{0:D}", 0.25, nullptr},    {"{0:X}", 0.25, nullptr},
    };
    for (const Case& c : cases) {
        if (c.Expected != nullptr) {
            EXPECT_EQ(StringUtility::Format(c.Format, c.Arg), c.Expected) << c.Format;
            // A row that expects text is finished here; the part below is for refused rows, whose
            // Expected is null.
            continue;
        }
        try {
            StringUtility::Format(c.Format, c.Arg);
            ADD_FAILURE() << c.Format << " is not refused";
        } catch (const FormatException& e) {
            EXPECT_STREQ(e.what(), CompositeFormatter::InvalidSpecifierMessage) << c.Format;
        }
    }
}

TEST(CompositeFormat, MissingFormatOrArgumentsFailWithTheToolkitTexts) {
    auto expectMessage = [](auto&& call, const char* message) {
        try {
            call();
            ADD_FAILURE() << message;
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), message);
        }
    };
    const char* missing = nullptr;
    expectMessage([&] { StringUtility::Format(missing, 1); }, "Format is invalid.");
    expectMessage([&] { Text::Format(missing, 1, 2, 3); }, "Format is invalid.");
    // Both the format and the list are null, and the message shows that the format is checked
    // first.
    expectMessage([&] { StringUtility::Format(missing, static_cast<const FormatArgList*>(nullptr)); },
                  "Format is invalid.");
    expectMessage([&] { StringUtility::Format("{0}", static_cast<const FormatArgList*>(nullptr)); },
                  "Args is invalid.");
    // A bare nullptr is taken as a missing argument list, not as one null value to print.
    expectMessage([&] { Text::Format("{0}", nullptr); }, "Args is invalid.");
}

TEST(CompositeFormat, ArgumentListsAndObjects) {
    const FormatArgList args = {"a", 1, 2.5, true};
    // Items may come in any order and repeat: index 3 gives True, 2 gives 2.5, 1 gives 1, and 0
    // gives a twice, hence True2.51aa.
    EXPECT_EQ(StringUtility::Format("{3}{2}{1}{0}{0}", &args), "True2.51aa");
    EXPECT_EQ(Text::Format("{0}-{1}-{2}-{3}", {1, 2, 3, 4}), "1-2-3-4");
    // An object whose text form formats again does not disturb the outer format.
    const Point point{3, 4};
    EXPECT_EQ(StringUtility::Format("p={0} q={1}", point, Point{5, 6}), "p=(3, 4) q=(5, 6)");
    Counted counted;
    // Wrapping the object does not ask for its text. The argument refers to counted itself, whose
    // own counter rises, so counted has to outlive lazy.
    const FormatArg lazy(counted);
    EXPECT_EQ(counted.Calls, 0);
    EXPECT_EQ(StringUtility::Format("{0} {0}", lazy), "counted counted");
    // Two placeholders make two calls, so the text is not kept from the first one.
    EXPECT_EQ(counted.Calls, 2);
}

TEST(CompositeFormat, EachThreadFormatsInItsOwnBuilder) {
    constexpr int kThreads = 4;
    constexpr int kRounds = 2000;
    // Each thread writes only its own element and the totals are read after the joins, so no lock
    // is needed.
    std::vector<int> mismatches(kThreads, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t, &mismatches] {
            for (int i = 0; i < kRounds; ++i) {
                // Built without the formatter so that the comparison is independent. Thread 2 in
                // round 7 expects 2:7: followed by forty letters c, so text leaking from another
                // thread would show.
                const std::string expected = std::to_string(t) + ":" + std::to_string(i) + ":" + std::string(40, 'a' + t);
                if (StringUtility::Format("{0}:{1}:{2}", t, i, std::string(40, 'a' + t)) != expected) ++mismatches[t];
            }
        });
    }
    for (auto& thread : threads) thread.join();
    for (int t = 0; t < kThreads; ++t) EXPECT_EQ(mismatches[t], 0);
}

}  // namespace
}  // namespace dirudu
