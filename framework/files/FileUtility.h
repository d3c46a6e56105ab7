#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dirudu {

// Whole-file text helpers. ReadFile, WriteFile and TryReadStringListFromTextContent log their
// failures through ZVLogger and answer nothing, false or no effect; MoveFile,
// CreateDirectoryIfNotExists and GetFiles let file-system failures reach the caller
// (std::filesystem::filesystem_error).
class FileUtility {
public:
    // The whole text of an existing file (a UTF-16 or UTF-32 byte-order mark is honoured and the
    // text is given as UTF-8); nothing when the path is empty, names no file, or reading fails.
    static std::optional<std::string> ReadFile(std::string_view filePath);
    // Makes the text the file's whole content (UTF-8, no byte-order mark), creating the folder.
    // The text goes to a temporary file first, so a failed write leaves the old file intact.
    // A missing text (nullopt) is refused; an empty text makes an empty file.
    static void WriteFile(const std::optional<std::string>& text, std::string_view filePath);
    // Creates the folder part of the file path when it does not exist.
    static void CreateDirectoryIfNotExists(std::string_view filePath);
    // Moves the source over the target (replacing it), creating the target's folder; a missing
    // source moves nothing.
    static void MoveFile(std::string_view fromFilePath, std::string_view toFilePath);
    // Appends every file of the folder tree, a folder's own files before its subfolders', with
    // forward slashes; files with the extension ".meta" or ".DS_Store" are skipped.
    static void GetFiles(std::string_view path, std::vector<std::string>& files);
    // Sets `list` to the text's non-empty lines (trimmed first when asked); false for an empty text.
    static bool TryReadStringListFromTextContent(std::string_view textContent, std::vector<std::string>& list,
                                                 bool trimLine);
};

}  // namespace dirudu
