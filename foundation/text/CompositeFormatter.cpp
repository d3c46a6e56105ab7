#include "foundation/text/CompositeFormatter.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace dirudu {
namespace {

constexpr int kMaxIndex = 1000000;
constexpr int kMaxWidth = 1000000;

[[noreturn]] void ThrowInvalidFormat() { throw FormatException(CompositeFormatter::InvalidFormatMessage); }
[[noreturn]] void ThrowInvalidSpecifier() { throw FormatException(CompositeFormatter::InvalidSpecifierMessage); }

struct NumberFormat {
    char Letter = 'G';  // as written, so its case picks the case of hex digits and exponents
    int Precision = -1;  // -1 when none was written
};

NumberFormat ParseNumberFormat(std::string_view specifier) {
    NumberFormat result;
    if (specifier.empty()) return result;
    const char letter = specifier[0];
    if (!((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z'))) ThrowInvalidSpecifier();
    result.Letter = letter;
    const std::string_view digits = specifier.substr(1);
    if (digits.empty()) return result;
    if (digits.size() > 9) ThrowInvalidSpecifier();
    int precision = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') ThrowInvalidSpecifier();
        precision = precision * 10 + (c - '0');
    }
    result.Precision = precision;
    return result;
}

char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Inserts "," between groups of three digits of the integer part of a plain decimal text.
std::string Group(std::string_view number) {
    std::string result;
    std::size_t start = 0;
    if (!number.empty() && number[0] == '-') {
        result += '-';
        start = 1;
    }
    std::size_t end = number.find('.');
    if (end == std::string_view::npos) end = number.size();
    const std::size_t length = end - start;
    for (std::size_t i = 0; i < length; ++i) {
        if (i > 0 && (length - i) % 3 == 0) result += ',';
        result += number[start + i];
    }
    result += number.substr(end);
    return result;
}

// Exponent part as the standard formats write it: a sign and at least `minDigits` digits.
void AppendExponent(std::string& out, char letter, int exponent, int minDigits) {
    out += letter;
    out += exponent < 0 ? '-' : '+';
    std::string digits = std::to_string(std::abs(exponent));
    if (static_cast<int>(digits.size()) < minDigits) out.append(minDigits - digits.size(), '0');
    out += digits;
}

// |value| as significant digits d0 d1 d2 ... meaning d0.d1d2... x 10^Exponent; zero is "0".
struct Digits {
    std::string Text;
    int Exponent = 0;
};

void StripTrailingZeros(Digits& digits) {
    while (digits.Text.size() > 1 && digits.Text.back() == '0') digits.Text.pop_back();
}

Digits ParseScientific(std::string_view text) {
    Digits result;
    const std::size_t e = text.find('e');
    for (char c : text.substr(0, e)) {
        if (c != '.') result.Text += c;
    }
    result.Exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
    StripTrailingZeros(result);
    if (result.Text == "0") result.Exponent = 0;
    return result;
}

// The shortest digits that read back as the same value at its own precision.
Digits ShortestDigits(double value, bool single) {
    char buffer[64];
    const auto written = single ? std::to_chars(buffer, buffer + sizeof(buffer), static_cast<float>(std::fabs(value)),
                                                std::chars_format::scientific)
                                : std::to_chars(buffer, buffer + sizeof(buffer), std::fabs(value),
                                                std::chars_format::scientific);
    return ParseScientific({buffer, static_cast<std::size_t>(written.ptr - buffer)});
}

// Every digit of the value's exact binary value (a double has at most 767 significant digits).
Digits ExactDigits(double value) { return ParseScientific(fmt::format("{:.767e}", std::fabs(value))); }

// Keeps `count` significant digits, rounding half away from zero as the standard formats do.
void RoundSignificant(Digits& digits, int count) {
    if (digits.Text == "0") return;
    if (count <= 0) {
        // Nothing is kept: the value rounds to one unit of the next higher place or to zero.
        const bool up = count == 0 && digits.Text[0] >= '5';
        digits.Text = up ? "1" : "0";
        digits.Exponent = up ? digits.Exponent + 1 : 0;
        return;
    }
    if (static_cast<int>(digits.Text.size()) <= count) return;
    const bool up = digits.Text[count] >= '5';
    digits.Text.resize(count);
    if (up) {
        int i = count - 1;
        while (i >= 0 && digits.Text[i] == '9') digits.Text[i--] = '0';
        if (i < 0) {
            digits.Text.insert(digits.Text.begin(), '1');
            digits.Text.pop_back();
            ++digits.Exponent;
        } else {
            ++digits.Text[i];
        }
    }
    StripTrailingZeros(digits);
}

// Fixed-point text with exactly `decimals` decimals.
std::string FixedText(const Digits& digits, int decimals) {
    std::string result;
    const int count = static_cast<int>(digits.Text.size());
    auto digitAt = [&](int power) {  // the digit for 10^power
        const int index = digits.Exponent - power;
        return (digits.Text != "0" && index >= 0 && index < count) ? digits.Text[index] : '0';
    };
    for (int power = std::max(digits.Exponent, 0); power >= 0; --power) result += digitAt(power);
    if (decimals > 0) {
        result += '.';
        for (int power = -1; power >= -decimals; --power) result += digitAt(power);
    }
    return result;
}

std::string FixedRounded(double value, int decimals) {
    Digits digits = ExactDigits(value);
    RoundSignificant(digits, digits.Exponent + 1 + decimals);
    return (std::signbit(value) ? "-" : "") + FixedText(digits, decimals);
}

// The general format: fixed-point unless the exponent reaches `threshold` or is below -5.
void AppendGeneral(std::string& out, bool negative, const Digits& digits, int threshold, char exponentLetter) {
    if (negative) out += '-';
    if (digits.Text == "0") {
        out += '0';
        return;
    }
    const int count = static_cast<int>(digits.Text.size());
    const int exponent = digits.Exponent;
    if (exponent >= threshold || exponent < -5) {
        out += digits.Text[0];
        if (count > 1) {
            out += '.';
            out.append(digits.Text, 1);
        }
        AppendExponent(out, exponentLetter, exponent, 2);
    } else if (exponent >= 0) {
        out += FixedText(digits, std::max(count - exponent - 1, 0));
    } else {
        out += "0.";
        out.append(-exponent - 1, '0');
        out += digits.Text;
    }
}

void AppendGeneralPrecision(std::string& out, double value, int precision, char exponentLetter) {
    Digits digits = ExactDigits(value);
    RoundSignificant(digits, precision);
    AppendGeneral(out, std::signbit(value), digits, precision, exponentLetter);
}

void AppendScientific(std::string& out, double value, int decimals, char letter) {
    Digits digits = ExactDigits(value);
    RoundSignificant(digits, decimals + 1);
    if (std::signbit(value)) out += '-';
    out += digits.Text[0];
    if (decimals > 0) {
        out += '.';
        for (int i = 1; i <= decimals; ++i) out += i < static_cast<int>(digits.Text.size()) ? digits.Text[i] : '0';
    }
    AppendExponent(out, letter, digits.Exponent, 3);
}

void AppendFloating(std::string& out, double value, bool single, std::string_view specifier) {
    const NumberFormat format = ParseNumberFormat(specifier);
    const char letter = Upper(format.Letter);
    if (letter != 'G' && letter != 'R' && letter != 'F' && letter != 'N' && letter != 'E') ThrowInvalidSpecifier();
    if (std::isnan(value)) {
        out += "NaN";
        return;
    }
    if (std::isinf(value)) {
        out += value < 0 ? "-Infinity" : "Infinity";
        return;
    }
    const char exponentLetter = (format.Letter == 'g' || format.Letter == 'r') ? 'e' : 'E';
    switch (letter) {
        case 'G':
            if (format.Precision > 0) {
                AppendGeneralPrecision(out, value, format.Precision, exponentLetter);
                break;
            }
            [[fallthrough]];
        case 'R':
            AppendGeneral(out, std::signbit(value), ShortestDigits(value, single), single ? 7 : 15, exponentLetter);
            break;
        case 'F':
            out += FixedRounded(value, format.Precision < 0 ? 2 : format.Precision);
            break;
        case 'N':
            out += Group(FixedRounded(value, format.Precision < 0 ? 2 : format.Precision));
            break;
        default:
            AppendScientific(out, value, format.Precision < 0 ? 6 : format.Precision, format.Letter);
            break;
    }
}

void AppendInteger(std::string& out, const FormatArg& arg, std::string_view specifier) {
    const NumberFormat format = ParseNumberFormat(specifier);
    const bool negative = arg.GetKind() == FormatArg::Kind::Signed && arg.GetSigned() < 0;
    const std::uint64_t magnitude = arg.GetKind() == FormatArg::Kind::Signed
                                        ? (negative ? 0 - static_cast<std::uint64_t>(arg.GetSigned())
                                                    : static_cast<std::uint64_t>(arg.GetSigned()))
                                        : arg.GetUnsigned();
    const std::string digits = std::to_string(magnitude);
    const std::string sign = negative ? "-" : "";
    switch (Upper(format.Letter)) {
        case 'G':
            if (format.Precision <= 0 || static_cast<int>(digits.size()) <= format.Precision) {
                out += sign + digits;
            } else {
                Digits rounded{digits, static_cast<int>(digits.size()) - 1};
                RoundSignificant(rounded, format.Precision);
                AppendGeneral(out, negative, rounded, format.Precision, format.Letter == 'g' ? 'e' : 'E');
            }
            return;
        case 'D':
            out += sign;
            if (format.Precision > static_cast<int>(digits.size())) out.append(format.Precision - digits.size(), '0');
            out += digits;
            return;
        case 'X': {
            std::uint64_t bits = arg.GetKind() == FormatArg::Kind::Signed ? static_cast<std::uint64_t>(arg.GetSigned())
                                                                           : arg.GetUnsigned();
            if (arg.GetSize() < 8) bits &= (std::uint64_t{1} << (arg.GetSize() * 8)) - 1;
            std::string hex = format.Letter == 'x' ? fmt::format("{:x}", bits) : fmt::format("{:X}", bits);
            if (format.Precision > static_cast<int>(hex.size())) out.append(format.Precision - hex.size(), '0');
            out += hex;
            return;
        }
        case 'F':
        case 'N': {
            std::string text = sign + digits;
            const int precision = format.Precision < 0 ? 2 : format.Precision;
            if (precision > 0) {
                text += '.';
                text.append(precision, '0');
            }
            out += Upper(format.Letter) == 'N' ? Group(text) : text;
            return;
        }
        case 'E': {
            const double value = negative ? -static_cast<double>(magnitude) : static_cast<double>(magnitude);
            AppendScientific(out, value, format.Precision < 0 ? 6 : format.Precision, format.Letter);
            return;
        }
        default:
            ThrowInvalidSpecifier();
    }
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Alignment counts characters, not the bytes of their UTF-8 form.
std::size_t CountCharacters(std::string_view text) {
    std::size_t count = 0;
    for (unsigned char c : text) {
        if ((c & 0xC0) != 0x80) ++count;
    }
    return count;
}

}  // namespace

void CompositeFormatter::AppendValue(std::string& out, const FormatArg& value, std::string_view itemFormat) {
    switch (value.GetKind()) {
        case FormatArg::Kind::Null:
            return;
        case FormatArg::Kind::Bool:
            out += value.GetBool() ? "True" : "False";
            return;
        case FormatArg::Kind::Char:
            out += value.GetChar();
            return;
        case FormatArg::Kind::String:
            out += value.GetString();
            return;
        case FormatArg::Kind::Object:
            value.WriteObjectTo(itemFormat, out);
            return;
        case FormatArg::Kind::Signed:
        case FormatArg::Kind::Unsigned:
            AppendInteger(out, value, itemFormat);
            return;
        case FormatArg::Kind::Float:
            AppendFloating(out, value.GetDouble(), true, itemFormat);
            return;
        case FormatArg::Kind::Double:
            AppendFloating(out, value.GetDouble(), false, itemFormat);
            return;
    }
}

void CompositeFormatter::AppendFormat(std::string& out, std::string_view format, std::span<const FormatArg> args) {
    const std::size_t length = format.size();
    std::size_t pos = 0;
    std::string item;
    while (true) {
        // Literal text up to the next item.
        while (pos < length) {
            const char c = format[pos];
            if (c == '}') {
                if (pos + 1 < length && format[pos + 1] == '}') {
                    out += '}';
                    pos += 2;
                    continue;
                }
                ThrowInvalidFormat();
            }
            if (c == '{') {
                if (pos + 1 < length && format[pos + 1] == '{') {
                    out += '{';
                    pos += 2;
                    continue;
                }
                break;
            }
            out += c;
            ++pos;
        }
        if (pos >= length) return;

        ++pos;  // past '{'
        if (pos >= length || !IsDigit(format[pos])) ThrowInvalidFormat();
        int index = 0;
        while (pos < length && IsDigit(format[pos])) {
            index = index * 10 + (format[pos] - '0');
            if (index >= kMaxIndex) ThrowInvalidFormat();
            ++pos;
        }
        while (pos < length && format[pos] == ' ') ++pos;
        if (static_cast<std::size_t>(index) >= args.size()) throw FormatException(IndexOutOfRangeMessage);

        bool leftAlign = false;
        int width = 0;
        if (pos < length && format[pos] == ',') {
            ++pos;
            while (pos < length && format[pos] == ' ') ++pos;
            if (pos < length && format[pos] == '-') {
                leftAlign = true;
                ++pos;
            }
            if (pos >= length || !IsDigit(format[pos])) ThrowInvalidFormat();
            while (pos < length && IsDigit(format[pos])) {
                width = width * 10 + (format[pos] - '0');
                if (width >= kMaxWidth) ThrowInvalidFormat();
                ++pos;
            }
            while (pos < length && format[pos] == ' ') ++pos;
        }

        std::string_view itemFormat;
        if (pos < length && format[pos] == ':') {
            const std::size_t start = ++pos;
            while (pos < length && format[pos] != '}') {
                if (format[pos] == '{') ThrowInvalidFormat();
                ++pos;
            }
            itemFormat = format.substr(start, pos - start);
        }
        if (pos >= length || format[pos] != '}') ThrowInvalidFormat();
        ++pos;

        if (width == 0) {
            AppendValue(out, args[index], itemFormat);
            continue;
        }
        item.clear();
        AppendValue(item, args[index], itemFormat);
        const std::size_t characters = CountCharacters(item);
        const std::size_t padding = characters < static_cast<std::size_t>(width) ? width - characters : 0;
        if (!leftAlign) out.append(padding, ' ');
        out += item;
        if (leftAlign) out.append(padding, ' ');
    }
}

}  // namespace dirudu
