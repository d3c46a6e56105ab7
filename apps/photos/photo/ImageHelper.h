#pragma once

#include <cstdint>
#include <filesystem>
#include <istream>
#include <stdexcept>
#include <string>
#include <vector>

namespace dirudu::photo {

// A picture's width and height read from the first bytes of its file: BMP, GIF, PNG and JPEG.
class ImageHelper {
public:
    static constexpr const char* errorMessage = "Could not recognize image format.";

    struct Size {
        int width = 0;
        int height = 0;
        bool operator==(const Size&) const = default;
    };

    // The stream ended before the header did.
    class EndOfStreamException : public std::runtime_error {
    public:
        EndOfStreamException() : std::runtime_error("Unable to read beyond the end of the stream.") {}
    };

    // Throws ArgumentException (errorMessage, parameter "path", the reader's error nested) for a file of
    // no known format, EndOfStreamException for one that ends early, and std::runtime_error for a file
    // that cannot be opened.
    static Size GetDimensions(const std::filesystem::path& path);
    // Throws ArgumentException (errorMessage, parameter "binaryReader") for no known format.
    static Size GetDimensions(std::istream& binaryReader);

    static bool StartsWith(const std::vector<std::uint8_t>& thisBytes, const std::vector<std::uint8_t>& thatBytes);
    // Big-endian reads despite the names, as PNG and JPEG store their numbers.
    static std::int16_t ReadLittleEndianInt16(std::istream& binaryReader);
    static std::int32_t ReadLittleEndianInt32(std::istream& binaryReader);
};

}  // namespace dirudu::photo
