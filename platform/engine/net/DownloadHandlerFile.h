#pragma once

#include "engine/net/DownloadHandler.h"

#include <cstdio>
#include <memory>

namespace engine {

// Streams the body into a file. The folders of the path are created; the body goes to a
// temporary file beside it that replaces the path only once the whole body has arrived,
// so a failed or aborted download leaves no partial file (and keeps an older one).
class DownloadHandlerFile : public DownloadHandler {
public:
    explicit DownloadHandlerFile(std::string path);
    ~DownloadHandlerFile() override;

    const std::string& path() const { return m_Path; }

protected:
    bool Prepare() override;
    void Restart() override;
    bool ReceiveData(const char* data, std::size_t size) override;
    bool Complete() override;
    void Abandon() override;

private:
    struct FileCloser {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    std::string m_Path;
    std::string m_TempPath;
    std::unique_ptr<std::FILE, FileCloser> m_File;
};

}  // namespace engine
