#pragma once

#include "engine/net/DownloadHandler.h"

#include <mutex>

namespace engine {

// Keeps the whole body in memory, readable as text or bytes.
class DownloadHandlerBuffer : public DownloadHandler {
public:
    DownloadHandlerBuffer() = default;

    std::string text() const override;
    std::vector<std::uint8_t> data() const override;

protected:
    void Restart() override;
    bool ReceiveData(const char* data, std::size_t size) override;

    // The body so far; derived handlers read it once the transfer is complete.
    std::string TakeBody();

private:
    mutable std::mutex m_Mutex;
    std::string m_Body;
};

}  // namespace engine
