/*
 * Finds an image's width and height from its first bytes, without decoding pixels. GetDimensions
 * reads byte by byte until a known signature matches, then hands the stream, now just behind that
 * signature, to the decoder of the format. The decoders only read forward, so their skip counts
 * start from that point. A stream that ends early throws the end-of-stream exception, and content
 * that fits no format throws an ArgumentException.
 */
#include "apps/photos/photo/ImageHelper.h"

#include <exception>
#include <fstream>
#include <functional>
#include <utility>

#include "foundation/text/ArgumentException.h"

namespace dirudu::photo {

namespace {

std::uint8_t ReadByte(std::istream& reader) {
    const int value = reader.get();
    // get() gives 0 to 255 for a byte and a separate value at the end, so a byte of 0xFF is not
    // taken for the end. The test must come before the narrowing cast, which would make the two
    // alike.
    if (value == std::char_traits<char>::eof()) throw ImageHelper::EndOfStreamException();
    return static_cast<std::uint8_t>(value);
}

void Skip(std::istream& reader, std::int64_t count) {
    // Reading instead of seeking works on streams that cannot seek, and a file cut off within the
    // skipped part is noticed.
    for (std::int64_t i = 0; i < count; ++i) ReadByte(reader);
}

// Least significant byte first.
std::int32_t ReadInt32(std::istream& reader) {
    std::uint32_t value = 0;
    // The bytes 80 07 00 00 give 0x80 + 0x700 = 1920. The sum is built unsigned so that the shift
    // by 24 cannot overflow a signed value.
    for (int i = 0; i < 4; ++i) value |= static_cast<std::uint32_t>(ReadByte(reader)) << (8 * i);
    return static_cast<std::int32_t>(value);
}

std::int16_t ReadInt16(std::istream& reader) {
    const std::uint16_t low = ReadByte(reader);
    const std::uint16_t high = ReadByte(reader);
    return static_cast<std::int16_t>(low | (high << 8));
}

ImageHelper::Size DecodeBitmap(std::istream& reader) {
    // Two signature bytes are already consumed, so this leads to offset 18, where the width stands
    // in a BMP info header.
    Skip(reader, 16);
    const int width = ReadInt32(reader);
    const int height = ReadInt32(reader);
    return {width, height};
}

ImageHelper::Size DecodeGif(std::istream& reader) {
    // The screen size follows the GIF signature directly, so nothing is skipped.
    const int width = ReadInt16(reader);
    const int height = ReadInt16(reader);
    return {width, height};
}

ImageHelper::Size DecodePng(std::istream& reader) {
    // Passes the length and the type of the first chunk, IHDR, whose data begins with width and
    // height.
    Skip(reader, 8);
    const int width = ImageHelper::ReadLittleEndianInt32(reader);
    const int height = ImageHelper::ReadLittleEndianInt32(reader);
    return {width, height};
}

// Every start-of-frame marker carries the size: baseline, extended, progressive and lossless, in
// Huffman or arithmetic coding. C4 (Huffman tables), C8 (reserved) and CC (arithmetic conditioning)
// share the range but are no frame headers.
bool IsStartOfFrame(std::uint8_t marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Walks the JPEG segments from marker to marker until a frame header turns up. Segments before it,
// such as metadata, are passed over by their length.
ImageHelper::Size DecodeJfif(std::istream& reader) {
    while (ReadByte(reader) == 0xFF) {
        const std::uint8_t marker = ReadByte(reader);
        const std::uint16_t length = static_cast<std::uint16_t>(ImageHelper::ReadLittleEndianInt16(reader));
        if (IsStartOfFrame(marker)) {
            // The sample precision byte comes before the size.
            Skip(reader, 1);
            // JPEG stores the height first. The cast to unsigned keeps large sizes positive:
            // 0x9C40 would be -25536 as a signed value but is 40000 here.
            const int height = static_cast<std::uint16_t>(ImageHelper::ReadLittleEndianInt16(reader));
            const int width = static_cast<std::uint16_t>(ImageHelper::ReadLittleEndianInt16(reader));
            return {width, height};
        }
        if (length < 2) break;  // a segment shorter than its own length field: no JPEG
        // The length counts its own two bytes, which are already read: a length of 16 leaves 14 to
        // skip.
        Skip(reader, length - 2);
    }
    // Reached when a segment does not start with 0xFF or its length is impossible.
    throw ArgumentException(ImageHelper::errorMessage, "");
}

using Decoder = ImageHelper::Size (*)(std::istream&);

// Built on the first call and shared afterwards. No signature here is the beginning of another, so
// the order of the entries does not affect the match.
const std::vector<std::pair<std::vector<std::uint8_t>, Decoder>>& ImageFormatDecoders() {
    static const std::vector<std::pair<std::vector<std::uint8_t>, Decoder>> s_Decoders = {
        {{0x42, 0x4D}, DecodeBitmap},
        {{0x47, 0x49, 0x46, 0x38, 0x37, 0x61}, DecodeGif},
        {{0x47, 0x49, 0x46, 0x38, 0x39, 0x61}, DecodeGif},
        {{0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A}, DecodePng},
        {{0xFF, 0xD8}, DecodeJfif},
    };
    return s_Decoders;
}

}  // namespace

bool ImageHelper::StartsWith(const std::vector<std::uint8_t>& thisBytes, const std::vector<std::uint8_t>& thatBytes) {
    // Keeps the loop below within the shorter array.
    if (thatBytes.size() > thisBytes.size()) return false;
    for (std::size_t i = 0; i < thatBytes.size(); ++i)
        if (thisBytes[i] != thatBytes[i]) return false;
    return true;
}

std::int16_t ImageHelper::ReadLittleEndianInt16(std::istream& binaryReader) {
    // The first byte read is the high one, as PNG and JPEG store numbers: 01 02 gives 258.
    const std::uint16_t high = ReadByte(binaryReader);
    const std::uint16_t low = ReadByte(binaryReader);
    return static_cast<std::int16_t>((high << 8) | low);
}

std::int32_t ImageHelper::ReadLittleEndianInt32(std::istream& binaryReader) {
    std::uint32_t value = 0;
    // Each turn moves the earlier bytes up by eight bits, so 00 00 07 80 gives 1920.
    for (int i = 0; i < 4; ++i) value = (value << 8) | ReadByte(binaryReader);
    return static_cast<std::int32_t>(value);
}

ImageHelper::Size ImageHelper::GetDimensions(std::istream& binaryReader) {
    std::size_t maxMagicBytesLength = 0;
    for (const auto& [magic, decoder] : ImageFormatDecoders()) maxMagicBytesLength = std::max(maxMagicBytesLength, magic.size());
    // Positions not read yet hold 0, so the two-byte signatures are decided after two bytes.
    std::vector<std::uint8_t> magicBytes(maxMagicBytesLength, 0);
    for (std::size_t i = 0; i < maxMagicBytesLength; ++i) {
        // One byte at a time, so that no byte beyond a matching signature is consumed; the
        // decoders depend on that position.
        magicBytes[i] = ReadByte(binaryReader);
        for (const auto& [magic, decoder] : ImageFormatDecoders())
            if (StartsWith(magicBytes, magic)) return decoder(binaryReader);
    }
    // Reached after as many bytes as the longest signature has, here 8; a shorter stream without a
    // match has already thrown in ReadByte.
    throw ArgumentException(errorMessage, "binaryReader");
}

// Opens the file and leaves the work to the stream version; a file that cannot be opened gives a
// runtime_error.
ImageHelper::Size ImageHelper::GetDimensions(const std::filesystem::path& path) {
    std::ifstream reader(path, std::ios::binary);
    if (!reader) throw std::runtime_error("cannot open " + path.string());
    try {
        return GetDimensions(reader);
    } catch (const ArgumentException& error) {
        // An unrecognised image is reported against this method's own parameter, "path", with the
        // first exception nested inside. Other argument errors go on unchanged.
        if (error.Message().starts_with(errorMessage)) std::throw_with_nested(ArgumentException(errorMessage, "path"));
        throw;
    }
}

}  // namespace dirudu::photo
