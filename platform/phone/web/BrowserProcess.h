#pragma once
// One headless browser process driven through its DevTools protocol over a pipe: the browser reads
// commands on its fd 3 and writes replies and events on its fd 4, each message one JSON text ended by
// a NUL byte. A thread of its own reads the pipe; replies go to the handler given with the command and
// events to the event handler, both on that thread. When the browser ends (or never really started),
// every pending reply hears an error and the exit handler runs once, also on that thread.
#include <sys/types.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace phone {

struct BrowserOptions {
  std::filesystem::path binary;
  // A fresh profile is made here (what was there is removed first).
  std::filesystem::path profile;
  // Where the browser's own output goes.
  std::filesystem::path logFile;
};

class BrowserProcess {
 public:
  // The whole message: "result" or "error" for a reply.
  using Reply = std::function<void(const nlohmann::json& message)>;
  using EventHandler = std::function<void(const nlohmann::json& message)>;
  using ExitHandler = std::function<void()>;

  // Starts the browser; nullptr (and why in error) when the binary is missing or cannot be run.
  static std::unique_ptr<BrowserProcess> Start(const BrowserOptions& options, EventHandler onEvent, ExitHandler onExit,
                                               std::string* error);
  // Asks the browser to close, waits a little, then ends its process group; joins the reader.
  ~BrowserProcess();
  BrowserProcess(const BrowserProcess&) = delete;
  BrowserProcess& operator=(const BrowserProcess&) = delete;

  // Sends a command, on the page's session when one is given; false once the browser has ended (the
  // reply then never runs). Any thread.
  bool Send(const std::string& method, const nlohmann::json& params, const std::string& sessionId = {},
            Reply reply = {});
  bool Alive() const { return m_Alive; }
  pid_t Pid() const { return m_Pid; }

  // The arguments the browser is started with (loopback only, no sandbox when run as root).
  static std::vector<std::string> Arguments(const BrowserOptions& options);
  // True for an http or https address on a host those arguments let pages reach (localhost,
  // 127.0.0.1, [::1]): what may be fetched on a page's behalf, such as the models a page asks for.
  static bool PageReachable(const std::string& url);

  BrowserProcess(pid_t pid, int commands, int replies, EventHandler onEvent, ExitHandler onExit);

 private:
  void ReadLoop();
  void Dispatch(const std::string& text);
  void Ended();
  // The process has ended (it is not reaped: only the destructor does that).
  bool Exited() const;

  const pid_t m_Pid;
  int m_Commands;  // our end of the browser's fd 3
  int m_Replies;   // our end of the browser's fd 4
  int m_Wake = -1;  // wakes the reader when the process is stopped
  EventHandler m_OnEvent;
  ExitHandler m_OnExit;
  std::atomic<bool> m_Alive{true};
  std::mutex m_Mutex;  // the pending replies, the next id and the writes
  std::int64_t m_NextId = 1;
  std::map<std::int64_t, Reply> m_Pending;
  std::thread m_Reader;
};

}  // namespace phone
