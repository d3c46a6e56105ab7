#pragma once
// Reading a file whose place anyone may have filled: only a regular file (or a link to one) is read. A
// FIFO in place of a settings file would block the reader until some writer appeared, a device file
// could be read for ever, so both are refused without being opened for reading.
#include <filesystem>
#include <string>

namespace intake {

struct FileText {
    enum class Status { Read, Missing, NotRegular, Failed };

    Status status = Status::Failed;
    std::string text;   // the whole file when Read
    std::string error;  // why not, for the log

    explicit operator bool() const { return status == Status::Read; }
};

FileText ReadRegularFile(const std::filesystem::path& file);

}  // namespace intake
