#include "engine/net/DownloadHandlerBuffer.h"

namespace engine {

std::string DownloadHandlerBuffer::text() const {
    std::lock_guard lock(m_Mutex);
    return m_Body;
}

std::vector<std::uint8_t> DownloadHandlerBuffer::data() const {
    std::lock_guard lock(m_Mutex);
    return std::vector<std::uint8_t>(m_Body.begin(), m_Body.end());
}

void DownloadHandlerBuffer::Restart() {
    std::lock_guard lock(m_Mutex);
    m_Body.clear();
}

bool DownloadHandlerBuffer::ReceiveData(const char* data, std::size_t size) {
    std::lock_guard lock(m_Mutex);
    m_Body.append(data, size);
    return true;
}

std::string DownloadHandlerBuffer::TakeBody() {
    std::lock_guard lock(m_Mutex);
    std::string body;
    body.swap(m_Body);
    return body;
}

}  // namespace engine
