/*
 * Writes the SDP text of one RTP stream to a file and deletes it again; Write begins with Remove,
 * so one object has at most one file at a time.
 */
#include "app/dirudu-stream-viewer/RtpSdpFile.h"

#include <unistd.h>

#include <fstream>
#include <system_error>

namespace dirudu {

bool RtpSdpFile::Write(const std::string& host, int port, const std::string& media, int payload,
                       const std::string& attributes, std::string& error) {
    Remove();
    m_Path = std::filesystem::temp_directory_path() /
             ("dirudu-stream-viewer-" + std::to_string(::getpid()) + "-" + std::to_string(port) + ".sdp");
    std::ofstream sdp(m_Path, std::ios::trunc);
    sdp << "v=0\r\no=- 0 0 IN IP4 " << host << "\r\ns=Dirudu\r\nc=IN IP4 " << host << "\r\nt=0 0\r\nm=" << media << ' '
        << port << " RTP/AVP " << payload << "\r\n"
        << attributes;
    // Flushing brings out a failed write, such as on a full disk, before the stream is tested.
    sdp.flush();
    if (!sdp) {
        error = "can not write " + m_Path.string();
        return false;
    }
    return true;
}

void RtpSdpFile::Remove() {
    if (m_Path.empty()) return;
    std::error_code ignored;
    std::filesystem::remove(m_Path, ignored);
    m_Path.clear();
}

}  // namespace dirudu
