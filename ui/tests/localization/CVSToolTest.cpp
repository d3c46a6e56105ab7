/*
 * Checks the CSV reader and writer, from single lines up to whole files. Tables of input and
 * expected output fix a dialect in which backslash escapes work alongside doubled quotes. Written
 * rows are then read back, so a change to the escaping on one side has to be matched on the other.
 */
#include "ui/localization/CVSTool.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/tests/support/TempFolder.h"

namespace dirudu {
namespace {

using Row = CVSTool::Row;

TEST(CVSToolTest, ParsesQuotesCommasAndEscapes) {
    struct Case {
        const char* line;
        Row fields;
    };
    // An empty line gives two empty fields, an unclosed quote gains a line break at its end, and a
    // bare line feed stays inside its field.
    const Case cases[] = {
        {R"(a,"b,c",d)", {"a", "b,c", "d"}},
        {R"(a,"say ""hi""",d)", {"a", "say \"hi\"", "d"}},
        {"a,b,", {"a", "b", ""}},
        {",a,b", {"", "a", "b"}},
        {"", {"", ""}},
        {R"(one\,two,three)", {"one,two", "three"}},
        {R"(line\nbreak,tab\tstop)", {"line\nbreak", "tab\tstop"}},
        {R"(a "quote" inside,x)", {"a \"quote\" inside", "x"}},
        {R"("open)", {"open\r\n"}},
        {R"(\u4F60\u597D,\\)", {"你好", "\\"}},
        {"a\nb,c", {"a\nb", "c"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(CVSTool::ParseLine(c.line), c.fields);
    }
}

TEST(CVSToolTest, RefusesABadQuoteAndABadEscape) {
    try {
        // The c after the closing quote is neither a comma nor a second quote.
        CVSTool::ParseLine(R"(a,"b"c,d)");
        FAIL() << "no format error";
    } catch (const CsvFormatError& error) {
        EXPECT_STREQ(error.what(), "格式错误，错误的双引号转义 (a,\"b\"c,d)");
    }
    EXPECT_THROW(CVSTool::ParseLine(R"(a\q)"), std::invalid_argument);
    EXPECT_THROW(CVSTool::ParseLine("a\\"), std::invalid_argument);
}

TEST(CVSToolTest, WritesFieldsQuotedOnlyWhereTheyMustBe) {
    struct Case {
        const char* field;
        const char* written;
    };
    // Line breaks are written as escapes, so a record holds no raw CRLF, at which Read would split
    // it.
    const Case cases[] = {
        {"plain", "plain"},
        {"a,\"b\"", "\"a,\"\"b\"\"\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"two\r\nlines", "\"two\\r\\nlines\""},
        {"back\\slash", "back\\\\slash"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        EXPECT_EQ(CVSTool::GetCSVFormat(c.field), c.written);
    }
    EXPECT_EQ(CVSTool::GetCSVFormatLine({"a", "b"}), "a,b\r\n");
    EXPECT_THROW(CVSTool::GetCSVFormatLine({}), std::invalid_argument);
}

TEST(CVSToolTest, WhatIsWrittenReadsBackFieldForField) {
    const std::vector<Row> rows = {
        {"key", "text"},
        {"with,comma", "with \"quotes\""},
        {"two\r\nlines", "lone\nfeed", "lone\rreturn"},
        {"back\\slash", "before\\,comma", "\\\\,", "\\"},
        {"\"", "\"\"", "\"starts", "ends\""},
        {"[COMMA]", "\\u0041", "", ""},
        {""},
        {"你好，世界", " padded "},
    };
    engine::testing::TempFolder folder;
    const std::string file = (folder.path / "table.csv").string();
    CVSTool::Write(file, rows);
    EXPECT_EQ(CVSTool::Read(file), rows);
    EXPECT_FALSE(std::filesystem::exists(file + ".tmp"));
}

TEST(CVSToolTest, ReadingSplitsAtCrLfAndDropsEmptyLines) {
    engine::testing::TempFolder folder;
    const std::string file = folder.Write("t.csv", "a,b\r\n\r\nc\nd,e\r\n").string();
    EXPECT_EQ(CVSTool::Read(file), (std::vector<Row>{{"a", "b"}, {"c\nd", "e"}}));
    EXPECT_THROW(CVSTool::Read((folder.path / "missing.csv").string()), std::runtime_error);
}

}  // namespace
}  // namespace dirudu
