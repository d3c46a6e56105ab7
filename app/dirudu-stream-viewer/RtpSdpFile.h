#pragma once

#include <filesystem>
#include <string>

namespace dirudu {

// The session description libavformat reads one RTP stream from: a file under the temporary
// folder named after this process and the stream's port, removed again when it goes.
class RtpSdpFile {
public:
    RtpSdpFile() = default;
    ~RtpSdpFile() { Remove(); }
    RtpSdpFile(const RtpSdpFile&) = delete;
    RtpSdpFile& operator=(const RtpSdpFile&) = delete;

    // Describes one stream of the media ("audio", "video") on host:port with its dynamic payload
    // type; attributes are its own "a=" lines, each ending in "\r\n".
    bool Write(const std::string& host, int port, const std::string& media, int payload, const std::string& attributes,
               std::string& error);
    void Remove();

    const std::filesystem::path& path() const { return m_Path; }

private:
    std::filesystem::path m_Path;
};

}  // namespace dirudu
