/*
 * Reads a whole file into memory after checking twice that it is a regular one, by its path before
 * opening and again on the open descriptor. Every outcome comes back as a FileText, whose status
 * and error tell the caller what happened.
 */
#include "intake/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace intake {

namespace {

FileText Refusal(FileText::Status status, const std::filesystem::path& file, const std::string& why) {
    FileText result;
    result.status = status;
    result.error = file.string() + ": " + why;
    return result;
}

// Closes the descriptor on every way out of the reader, an exception included; -1 means that
// nothing was opened.
struct Descriptor {
    int fd = -1;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

FileText ReadRegularFile(const std::filesystem::path& file) {
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) {
        // Saved at once, as later library calls may overwrite errno.
        const int error = errno;
        return Refusal(error == ENOENT ? FileText::Status::Missing : FileText::Status::Failed, file,
                       std::strerror(error));
    }
    if (!S_ISREG(info.st_mode)) return Refusal(FileText::Status::NotRegular, file, "not a regular file");

    // Non-blocking, so a FIFO swapped in after the check cannot hold the open; checked again on the
    // descriptor itself.
    Descriptor in;
    in.fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (in.fd < 0) return Refusal(FileText::Status::Failed, file, std::strerror(errno));
    if (::fstat(in.fd, &info) != 0 || !S_ISREG(info.st_mode))
        return Refusal(FileText::Status::NotRegular, file, "not a regular file");

    FileText result;
    // The size is a hint for the allocation; the loop reads until end of file, so a file that
    // grows meanwhile is still read on.
    result.text.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[65536];
    while (true) {
        const ssize_t count = ::read(in.fd, buffer, sizeof buffer);
        if (count == 0) break;
        if (count < 0) {
            // A signal came before any byte was read: try again.
            if (errno == EINTR) continue;
            // Text read so far is dropped, as Refusal builds a fresh result.
            return Refusal(FileText::Status::Failed, file, std::strerror(errno));
        }
        result.text.append(buffer, static_cast<std::size_t>(count));
    }
    result.status = FileText::Status::Read;
    return result;
}

}  // namespace intake
