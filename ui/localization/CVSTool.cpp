/*
 * Reads and writes separated text whose fields may be quoted and may hold backslash escapes.
 * Reading splits the file into lines, splits each line into raw fields, and only then restores
 * commas and decodes escapes. Writing formats the rows in memory first and then replaces the
 * target through a temporary file. The separator is shared static state used in both directions,
 * so it must be the same when a file is written and when it is read; trimming affects reading
 * only.
 */
#include "ui/localization/CVSTool.h"

#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

#include "engine/ui/text/Utf8.h"
#include "foundation/logging/ZVLogger.h"

namespace dirudu {

char CVSTool::s_CsvSeparator = ',';
bool CVSTool::s_TrimColumns = false;

namespace {

constexpr std::string_view s_EscapedComma = "\\,";
// Stands in for an escaped comma while a line is split, so that the comma isn't taken for a
// separator.
constexpr std::string_view s_CommaMarker = "[COMMA]";

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search resumes after the inserted text, so a replacement is never itself searched again.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

std::string Trim(const std::string& text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    return text.substr(begin, end - begin);
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The number of exactly `digits` hex digits at `at`.
std::uint32_t ReadHex(std::string_view text, std::size_t at, int digits) {
    // Checked before any digit is read, which keeps the indexing below within the text.
    if (at + static_cast<std::size_t>(digits) > text.size()) throw std::invalid_argument("Insufficient hexadecimal digits.");
    std::uint32_t value = 0;
    for (int i = 0; i < digits; ++i) {
        const int digit = HexValue(text[at + static_cast<std::size_t>(i)]);
        if (digit < 0) throw std::invalid_argument("Insufficient hexadecimal digits.");
        value = value * 16 + static_cast<std::uint32_t>(digit);
    }
    return value;
}

// The cast matters: passing a negative char to isalnum is undefined, and bytes of UTF-8 text can
// be negative.
bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The regular-expression unescape rules: control escapes, octal, \xHH, \uXXXX, \cX; a backslash
// before any other word character is an error, before anything else it stands for that character.
std::string Unescape(std::string_view text) {
    if (text.find('\\') == std::string_view::npos) return std::string(text);
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        if (++i == text.size()) throw std::invalid_argument("Illegal \\ at end of pattern.");
        const char c = text[i];
        switch (c) {
            case 'a': out += '\a'; break;
            case 'b': out += '\b'; break;
            case 't': out += '\t'; break;
            case 'n': out += '\n'; break;
            case 'v': out += '\v'; break;
            case 'f': out += '\f'; break;
            case 'r': out += '\r'; break;
            case 'e': out += '\x1b'; break;
            case 'x':
                // The two digits name a code point, not a raw byte, so \xE9 appends U+00E9 as
                // UTF-8.
                engine::utf8::Append(static_cast<char32_t>(ReadHex(text, i + 1, 2)), out);
                i += 2;
                break;
            case 'u': {
                char32_t code = ReadHex(text, i + 1, 4);
                i += 4;
                if (code >= 0xD800 && code <= 0xDBFF && i + 6 < text.size() && text.substr(i + 1, 2) == "\\u") {
                    const char32_t low = ReadHex(text, i + 3, 4);
                    if (low >= 0xDC00 && low <= 0xDFFF) {
                        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                        i += 6;
                    }
                }
                if (code >= 0xD800 && code <= 0xDFFF) code = 0xFFFD;  // a lone surrogate has no UTF-8 form
                engine::utf8::Append(code, out);
                break;
            }
            case 'c': {
                if (i + 1 >= text.size() || !std::isalpha(static_cast<unsigned char>(text[i + 1])))
                    throw std::invalid_argument("Unrecognized control character.");
                // Keeps the low five bits, so \cA and \ca both give character 1.
                out += static_cast<char>(text[++i] & 0x1F);
                break;
            }
            default:
                if (c >= '0' && c <= '7') {
                    int value = 0;
                    int digits = 0;
                    while (digits < 3 && i < text.size() && text[i] >= '0' && text[i] <= '7') {
                        value = value * 8 + (text[i++] - '0');
                        ++digits;
                    }
                    // The digit loop stops one past the last digit, and the outer loop steps
                    // forward again; without this, the character after the escape would be lost.
                    --i;
                    // Three digits can exceed a byte, so only the low eight bits count: \101 gives
                    // 65, the letter A, while \400 gives 0.
                    engine::utf8::Append(static_cast<char32_t>(value & 0xFF), out);
                } else if (IsWordChar(c)) {
                    throw std::invalid_argument(std::string("Unrecognized escape sequence \\") + c + ".");
                } else {
                    out += c;
                }
        }
    }
    return out;
}

}  // namespace

// Loads the whole file and cuts it at CR LF pairs only; a lone line feed stays inside its field.
// Lines are cut before quotes are looked at, so a quoted field can't span two lines. Empty lines
// yield no row, and a malformed line throws, so no partial result is returned.
std::vector<CVSTool::Row> CVSTool::Read(const std::string& filePath) {
    std::ifstream in(filePath, std::ios::binary);
    if (!in) throw std::runtime_error("Could not read the file " + filePath);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw std::runtime_error("Could not read the file " + filePath);
    std::vector<Row> rows;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) end = text.size();
        if (end > start) rows.push_back(ParseLine(std::string_view(text).substr(start, end - start)));
        // Skips the two characters of the break; at the end of the text this moves start past the
        // size and ends the loop.
        start = end + 2;
    }
    return rows;
}

void CVSTool::Write(const std::string& filePath, const std::vector<Row>& rows) {
    std::string text;
    // Formatting comes before any file is opened, so a row without fields throws with the disk
    // untouched.
    for (const Row& row : rows) text += GetCSVFormatLine(row);
    const std::filesystem::path target(filePath);
    const std::filesystem::path temporary = target.string() + ".tmp";
    {
        // This scope closes the stream before the rename, since some platforms refuse to rename an
        // open file.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        if (!out.flush()) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            throw std::runtime_error("Could not write the file " + filePath);
        }
    }
    std::error_code error;
    // The target is replaced only after the full text has been flushed; on failure the temporary
    // is removed and the exception reports the target's path.
    std::filesystem::rename(temporary, target, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        throw std::runtime_error("Could not write the file " + filePath);
    }
}

// Walks the line once with two flags: inColumn says a field has begun, inQuotes that separators
// are currently text. An empty line gives two empty fields, though Read never passes one.
CVSTool::Row CVSTool::ParseLine(std::string_view original) {
    std::string line(original);
    ReplaceAll(line, s_EscapedComma, s_CommaMarker);
    if (line.empty()) return Row{std::string(), std::string()};

    Row fields;
    std::string field;
    bool inColumn = false;
    bool inQuotes = false;
    bool openAtEnd = false;
    const auto endColumn = [&] {
        // Trimming sees the text before its escapes are decoded, so a written \t at the edge of a
        // field survives it.
        fields.push_back(s_TrimColumns ? Trim(field) : field);
        field.clear();
        inColumn = false;
        inQuotes = false;
    };
    const std::size_t last = line.size() - 1;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (!inColumn) {
            inColumn = true;
            // Only a quote that opens the field starts quoting; in a"b the quote is an ordinary
            // character.
            if (c == '"') {
                inQuotes = true;
                continue;
            }
        }
        if (inQuotes) {
            // Handling the last character apart is what makes the look-ahead at line[i + 1] below
            // valid.
            if (i == last) {
                if (c == '"') {
                    inQuotes = false;
                } else {
                    field += c;
                    openAtEnd = true;
                }
            } else if (c != '"') {
                field += c;
            } else if (line[i + 1] == s_CsvSeparator) {
                endColumn();
                ++i;
            } else if (line[i + 1] == '"') {
                // A doubled quote stands for one: "a""b" reads as a"b.
                field += '"';
                ++i;
            } else {
                throw CsvFormatError("格式错误，错误的双引号转义 (" + std::string(original) + ")");
            }
        } else if (c == s_CsvSeparator) {
            endColumn();
        } else {
            field += c;
        }
    }
    if (inColumn) {
        // An unterminated quoted field keeps the line break it would have spanned.
        if (openAtEnd) field += "\r\n";
        endColumn();
    } else {
        // No field is open after a trailing separator, so the empty last field is added here: a,
        // gives two fields.
        fields.emplace_back();
    }
    for (std::string& text : fields) {
        ReplaceAll(text, s_CommaMarker, ",");
        text = Unescape(text);
    }
    return fields;
}

// Escapes one field and wraps it in quotes if it holds the separator, a quote or a line break
// character. For example, a,b becomes "a,b" with the default separator. Line breaks are written as
// \r and \n escapes, so they can't split the row when the file is cut into lines.
std::string CVSTool::GetCSVFormat(std::string_view field) {
    std::string out;
    out.reserve(field.size() + 2);
    bool quoted = false;
    for (std::size_t i = 0; i < field.size(); ++i) {
        const char c = field[i];
        switch (c) {
            // "\," would read back as a kept comma, so a backslash before a comma is written by code.
            case '\\': out += (i + 1 < field.size() && field[i + 1] == ',') ? "\\u005C" : "\\\\"; break;
            case '\r': out += "\\r"; quoted = true; break;
            case '\n': out += "\\n"; quoted = true; break;
            case '"': out += "\"\""; quoted = true; break;
            default:
                if (c == s_CsvSeparator) quoted = true;
                // The reader's comma marker must not appear in a field.
                if (c == '[' && field.substr(i, s_CommaMarker.size()) == s_CommaMarker) {
                    out += "\\u005B";
                    break;
                }
                out += c;
        }
    }
    return quoted ? "\"" + out + "\"" : out;
}

// Joins the formatted fields with the separator and ends the row with the CR LF that Read splits
// at.
std::string CVSTool::GetCSVFormatLine(const Row& fields) {
    if (fields.empty()) throw std::invalid_argument("A row needs at least one field.");
    // A lone empty field would make an empty line, which reading drops.
    if (fields.size() == 1 && fields.front().empty()) return "\"\"\r\n";
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) line += s_CsvSeparator;
        line += GetCSVFormat(fields[i]);
    }
    return line + "\r\n";
}

void CVSTool::Debug(const std::vector<Row>& rows) {
    for (const Row& row : rows)
        for (const std::string& field : row) ZVLogger::Warning(field);
}

}  // namespace dirudu
