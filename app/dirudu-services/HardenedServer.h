#pragma once

#include <httplib.h>

#include <mutex>
#include <set>

#include "app/dirudu-services/ServerLimits.h"

namespace dirudu {

// cpp-httplib's server (Debian's 0.11) with the limits it lacks for clients that may be hostile: the
// head of each request is read here first, under a size and field-count limit and a deadline for the
// whole request, and refused (400, 408, 411, 431) before the library parses it; the body the library
// then reads is exactly the declared length, never more, and must arrive by the same deadline.
// Connections get threads from a pool that grows with them (WorkerPool); the listen queue is raised
// from the library's fixed 5. One request per connection.
class HardenedServer : public httplib::Server {
public:
    explicit HardenedServer(const ServerLimits& limits);

    const ServerLimits& Limits() const { return m_Limits; }
    // After a bind: raises the listen queue to the limits' backlog.
    bool RaiseBacklog();
    // Ends the reads of every connection being served and of those that come later, so a stop does not
    // wait for slow clients.
    void InterruptConnections();

private:
    // The library's own hook for serving one accepted connection (its TLS server overrides it too).
    bool process_and_close_socket(socket_t sock) override;
    bool Serve(socket_t sock);

    const ServerLimits m_Limits;
    std::mutex m_ActiveMutex;
    std::set<socket_t> m_Active;
    bool m_Interrupted = false;
};

}  // namespace dirudu
