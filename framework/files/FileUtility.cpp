/*
 * Reads, writes, moves and lists files, and splits text into lines. The file operations first pass
 * their paths through DeviceStorage::Resolve and then work on the resolved path. ReadFile loads
 * raw bytes and lets DecodeText turn them into UTF-8 according to their byte-order mark. WriteFile
 * goes through a temporary file that is renamed over the target at the end.
 */
#include "framework/files/FileUtility.h"

#include "engine/app/DeviceStorage.h"
#include "engine/ui/text/Utf8.h"

#include "foundation/logging/ZVLogger.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

namespace dirudu {

namespace fs = std::filesystem;

namespace {

// unique_ptr calls its deleter just for a non-null pointer, so a failed fopen never reaches
// fclose.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

std::string ErrnoText(int error) {
    return std::system_category().message(error);
}

// Expects the bytes after the mark. An odd last byte is dropped, because the loop needs two bytes
// for a unit.
std::string FromUtf16(std::string_view bytes, bool bigEndian) {
    std::string out;
    const auto unit = [&](std::size_t i) -> char32_t {
        const auto a = static_cast<unsigned char>(bytes[i]);
        const auto b = static_cast<unsigned char>(bytes[i + 1]);
        return bigEndian ? (a << 8 | b) : (b << 8 | a);
    };
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        char32_t code = unit(i);
        // A high surrogate is joined with the low one after it. For the units D83D DE00 this gives
        // 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, and the extra step of 2 skips the second unit.
        // A surrogate without its partner is passed on as it is.
        if (code >= 0xD800 && code <= 0xDBFF && i + 3 < bytes.size()) {
            const char32_t low = unit(i + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                i += 2;
            }
        }
        engine::utf8::Append(code, out);
    }
    return out;
}

std::string FromUtf32(std::string_view bytes, bool bigEndian) {
    std::string out;
    for (std::size_t i = 0; i + 3 < bytes.size(); i += 4) {
        char32_t code = 0;
        for (int k = 0; k < 4; ++k) {
            // Takes the most significant byte first in either order: little-endian 41 00 00 00 is
            // read from index 3 down to 0 and gives 0x41. One to three bytes left at the end are
            // dropped.
            const auto byte = static_cast<unsigned char>(bytes[i + (bigEndian ? k : 3 - k)]);
            code = code << 8 | byte;
        }
        engine::utf8::Append(code, out);
    }
    return out;
}

// The text of the bytes, honouring a byte-order mark as a text reader does.
std::string DecodeText(const std::string& bytes) {
    const auto starts = [&](std::string_view mark) { return std::string_view(bytes).substr(0, mark.size()) == mark; };
    using namespace std::string_view_literals;
    if (starts("\xEF\xBB\xBF"sv)) return bytes.substr(3);
    // Has to come before the UTF-16 test, since this mark begins with the same two bytes FF FE.
    // The sv literals carry their length, so the zero bytes in a mark are compared too.
    if (starts("\xFF\xFE\x00\x00"sv)) return FromUtf32(std::string_view(bytes).substr(4), false);
    if (starts("\x00\x00\xFE\xFF"sv)) return FromUtf32(std::string_view(bytes).substr(4), true);
    if (starts("\xFF\xFE"sv)) return FromUtf16(std::string_view(bytes).substr(2), false);
    if (starts("\xFE\xFF"sv)) return FromUtf16(std::string_view(bytes).substr(2), true);
    return bytes;
}

// Length in bytes of the white-space character at the start (forward) or end of the text, or 0.
std::size_t WhiteSpaceAt(std::string_view text, bool atEnd) {
    static constexpr std::string_view kWide[] = {
        "\xC2\x85", "\xC2\xA0", "\xE1\x9A\x80", "\xE2\x80\x80", "\xE2\x80\x81", "\xE2\x80\x82",
        "\xE2\x80\x83", "\xE2\x80\x84", "\xE2\x80\x85", "\xE2\x80\x86", "\xE2\x80\x87", "\xE2\x80\x88",
        "\xE2\x80\x89", "\xE2\x80\x8A", "\xE2\x80\xA8", "\xE2\x80\xA9", "\xE2\x80\xAF", "\xE2\x81\x9F",
        "\xE3\x80\x80"};
    if (text.empty()) return 0;
    const char edge = atEnd ? text.back() : text.front();
    if (edge == ' ' || (edge >= '\t' && edge <= '\r')) return 1;
    for (const auto wide : kWide) {
        // Keeps text.size() - wide.size() below from wrapping around when the text is shorter than
        // the entry.
        if (text.size() < wide.size()) continue;
        if ((atEnd ? text.substr(text.size() - wide.size()) : text.substr(0, wide.size())) == wide) return wide.size();
    }
    return 0;
}

// Returns a view into the caller's text, not a copy. Text made up of white space alone is emptied
// by the first loop, and the second then stops at once because WhiteSpaceAt gives 0 for empty
// text.
std::string_view Trim(std::string_view text) {
    while (const std::size_t n = WhiteSpaceAt(text, false)) text.remove_prefix(n);
    while (const std::size_t n = WhiteSpaceAt(text, true)) text.remove_suffix(n);
    return text;
}

// The extension as the platform's path helper gives it: from the last dot of the file name on
// (so ".DS_Store" is the whole extension of a file named ".DS_Store").
std::string_view Extension(std::string_view fileName) {
    // "a.tar.gz" gives ".gz"; a name with no dot, or with its last dot at the very end, gives an
    // empty view. The result points into fileName, which must outlive it.
    const auto dot = fileName.rfind('.');
    if (dot == std::string_view::npos || dot + 1 == fileName.size()) return {};
    return fileName.substr(dot);
}

}  // namespace

std::optional<std::string> FileUtility::ReadFile(std::string_view filePath) {
    if (filePath.empty()) {
        ZVLogger::Error("Read file failed, path is null or empty!");
        return std::nullopt;
    }
    // A device path reads the folder the device's storage is mounted on.
    const std::string path = engine::DeviceStorage::Resolve(filePath);
    std::error_code ec;
    // The error_code overload makes a failed lookup count as "not a file" instead of throwing.
    // Folders are turned away here as well.
    if (!fs::is_regular_file(path, ec)) {
        ZVLogger::Warning("Read file failed, file not exist at path:" + path);
        return std::nullopt;
    }
    FilePtr file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        ZVLogger::Error("Read file failed, path = " + path + " Error: " + ErrnoText(errno));
        return std::nullopt;
    }
    std::string bytes;
    char buffer[16384];
    std::size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) bytes.append(buffer, count);
    // fread returns 0 both at the end of the file and on an error, so ferror tells them apart;
    // without it a partly read file would pass as whole.
    if (std::ferror(file.get())) {
        ZVLogger::Error("Read file failed, path = " + path + " Error: " + ErrnoText(errno));
        return std::nullopt;
    }
    // An empty file gives an empty string, which callers can tell from the nullopt of a failure.
    return DecodeText(bytes);
}

void FileUtility::WriteFile(const std::optional<std::string>& text, std::string_view filePath) {
    if (filePath.empty()) {
        ZVLogger::Error("Write file failed, path is null or empty!");
        return;
    }
    if (!text) {
        ZVLogger::Error("Write file failed, text is null!");
        return;
    }
    const std::string path = engine::DeviceStorage::Resolve(filePath);
    // Placed in the target's own folder, so the rename at the end does not have to cross file
    // systems.
    const std::string tempPath = path + ".tmp";
    // Also used before the temporary file exists; the error code absorbs a removal that fails, so
    // just the original error is logged.
    const auto fail = [&](const std::string& description) {
        std::error_code ignored;
        fs::remove(tempPath, ignored);
        ZVLogger::Error("Write file failed, path = " + path + " Error: " + description);
    };
    // CreateDirectoryIfNotExists throws on failure, while WriteFile reports its errors through the
    // log.
    try {
        CreateDirectoryIfNotExists(path);
    } catch (const std::exception& failure) {
        fail(failure.what());
        return;
    }
    {
        // The enclosing block closes the file before the rename below.
        FilePtr file(std::fopen(tempPath.c_str(), "wb"));
        if (!file) return fail(ErrnoText(errno));
        // fwrite may leave data in the buffer, so fflush is needed to notice a full disk, for
        // example, before the old file is replaced.
        if (std::fwrite(text->data(), 1, text->size(), file.get()) != text->size() || std::fflush(file.get()) != 0)
            return fail(ErrnoText(errno));
    }
    std::error_code ec;
    fs::rename(tempPath, path, ec);
    if (ec) fail(ec.message());
}

void FileUtility::CreateDirectoryIfNotExists(std::string_view filePath) {
    // A path without a folder part has an empty parent, and then nothing is created. Missing
    // parent folders are created too.
    const fs::path folder = fs::path(engine::DeviceStorage::Resolve(filePath)).parent_path();
    if (!folder.empty() && !fs::exists(folder)) fs::create_directories(folder);
}

void FileUtility::MoveFile(std::string_view fromFilePath, std::string_view toFilePath) {
    CreateDirectoryIfNotExists(toFilePath);
    const fs::path from(engine::DeviceStorage::Resolve(fromFilePath));
    if (!fs::is_regular_file(from)) return;
    // Copy and remove also work between file systems, where a rename can fail. copy_file throws on
    // an error, so the source is removed just after a complete copy.
    fs::copy_file(from, fs::path(engine::DeviceStorage::Resolve(toFilePath)), fs::copy_options::overwrite_existing);
    fs::remove(from);
}

void FileUtility::GetFiles(std::string_view path, std::vector<std::string>& files) {
    const fs::path folder(engine::DeviceStorage::Resolve(path));
    if (!fs::is_directory(folder)) return;
    // Subfolders are set aside until the loop ends, which puts this folder's own files first in
    // the result.
    std::vector<fs::path> subfolders;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.is_directory()) {
            subfolders.push_back(entry.path());
            continue;
        }
        const std::string name = entry.path().filename().string();
        // The view points into name, so name has to stay a local variable rather than a temporary.
        const std::string_view extension = Extension(name);
        if (extension == ".meta" || extension == ".DS_Store") continue;
        std::string file = entry.path().string();
        std::replace(file.begin(), file.end(), '\\', '/');
        files.push_back(std::move(file));
    }
    for (const auto& subfolder : subfolders) GetFiles(subfolder.string(), files);
}

bool FileUtility::TryReadStringListFromTextContent(std::string_view textContent, std::vector<std::string>& list,
                                                   bool trimLine) {
    // Cleared before the check, so a false result leaves the list empty. Text holding nothing but
    // line breaks still returns true, also with an empty list.
    list.clear();
    if (textContent.empty()) {
        ZVLogger::Warning("TryReadStringListFromTextContent: Read string list Failed, text content is null or empty.");
        return false;
    }
    std::size_t start = 0;
    while (start < textContent.size()) {
        std::size_t end = textContent.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = textContent.size();
        std::string_view line = textContent.substr(start, end - start);
        if (trimLine) line = Trim(line);
        // Tested after trimming, so with trimLine a line of blanks is dropped, while without it
        // that line is kept.
        if (!line.empty()) list.emplace_back(line);
        // A line ends at "\r\n", "\r" or "\n".
        start = end;
        if (start < textContent.size() && textContent[start] == '\r') ++start;
        else if (start < textContent.size()) ++start;
        // Treats "\r\n" as one break: in "a\r\nb" end is 1, start moves to 2, finds '\n' there and
        // moves on to 3, where "b" begins.
        if (end < textContent.size() && textContent[end] == '\r' && start < textContent.size() &&
            textContent[start] == '\n')
            ++start;
    }
    return true;
}

}  // namespace dirudu
