#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace dirudu {

// Thrown for a quoted field whose closing quote is followed by something other than the separator.
class CsvFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads and writes translation tables kept as UTF-8 CSV text. Lines end at CR LF (a lone LF stays
// inside its line); a field may be quoted, with "" for a quote inside; "\," keeps a comma inside
// an unquoted field; backslash escapes (\n, \r, \t, \\, \", \uXXXX ...) are resolved in every
// field. What Write writes, Read reads back field for field.
class CVSTool {
public:
    using Row = std::vector<std::string>;

    static char s_CsvSeparator;
    static bool s_TrimColumns;

    // The rows of the file. Throws CsvFormatError for a bad quote, std::invalid_argument for a
    // bad backslash escape and std::runtime_error when the file cannot be read.
    static std::vector<Row> Read(const std::string& filePath);
    // Writes the rows through a temporary file that then replaces the file. Throws
    // std::invalid_argument for a row without fields and std::runtime_error when writing fails.
    static void Write(const std::string& filePath, const std::vector<Row>& rows);

    static Row ParseLine(std::string_view line);
    // One field as written: quoted when it holds the separator, a quote, CR or LF; backslashes,
    // CR and LF escaped so that no line break is written inside a field.
    static std::string GetCSVFormat(std::string_view field);
    // One row as written, ended by CR LF; needs at least one field.
    static std::string GetCSVFormatLine(const Row& fields);

    // Logs every field of every row at warning level, one line per field.
    static void Debug(const std::vector<Row>& rows);
};

}  // namespace dirudu
