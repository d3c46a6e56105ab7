#include "phone/web/BrowserProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/eventfd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <nlohmann/json.hpp>

#include "intake/AsciiCase.h"
#include "intake/JsonDepth.h"

extern char** environ;

namespace phone {

namespace {

// A descriptor above the browser's 3 and 4, so that placing it there is a real dup2 that clears
// close-on-exec.
int Above4(int fd) {
  const int moved = fcntl(fd, F_DUPFD_CLOEXEC, 10);
  close(fd);
  return moved;
}

// Writes all of it; a browser that has gone raises no SIGPIPE in this process.
bool WriteAll(int fd, const std::string& data) {
  sigset_t pipeSignal, old;
  sigemptyset(&pipeSignal);
  sigaddset(&pipeSignal, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &pipeSignal, &old);
  std::size_t done = 0;
  bool broken = false;
  while (done < data.size()) {
    const ssize_t n = write(fd, data.data() + done, data.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      broken = true;
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  if (broken && errno == EPIPE) {
    const timespec now{};
    sigtimedwait(&pipeSignal, nullptr, &now);
  }
  pthread_sigmask(SIG_SETMASK, &old, nullptr);
  return !broken;
}

}  // namespace

bool BrowserProcess::PageReachable(const std::string& url) {
  // No spaces, controls or backslashes: fetchers differ on where such an address's host ends.
  for (const char c : url)
    if (static_cast<unsigned char>(c) <= 0x20 || c == '\\' || c == 0x7F) return false;
  const std::string lower = intake::ToLowerAscii(url);
  std::size_t start = 0;
  if (lower.rfind("http://", 0) == 0) start = 7;
  else if (lower.rfind("https://", 0) == 0) start = 8;
  else return false;
  const std::string authority = lower.substr(start, lower.find_first_of("/?#", start) - start);
  // A user part ("user@host") is refused rather than parsed.
  if (authority.find('@') != std::string::npos) return false;
  std::string host = authority, port;
  if (!authority.empty() && authority.front() == '[') {
    const std::size_t close = authority.find(']');
    if (close == std::string::npos) return false;
    host = authority.substr(0, close + 1);
    const std::string rest = authority.substr(close + 1);
    if (!rest.empty() && rest.front() != ':') return false;
    port = rest.empty() ? "" : rest.substr(1);
  } else if (const std::size_t colon = authority.find(':'); colon != std::string::npos) {
    host = authority.substr(0, colon);
    port = authority.substr(colon + 1);
  }
  if (port.size() > 5 || port.find_first_not_of("0123456789") != std::string::npos) return false;
  return host == "localhost" || host == "127.0.0.1" || host == "[::1]";
}

std::vector<std::string> BrowserProcess::Arguments(const BrowserOptions& options) {
  std::vector<std::string> args = {
      options.binary.string(),
      "--remote-debugging-pipe",
      "--user-data-dir=" + options.profile.string(),
      "--no-first-run",
      "--no-default-browser-check",
      "--disable-background-networking",
      "--disable-component-update",
      "--disable-breakpad",
      "--disable-crash-reporter",
      "--disable-sync",
      "--disable-default-apps",
      "--disable-extensions",
      "--metrics-recording-only",
      "--mute-audio",
      "--disable-gpu",
      "--hide-scrollbars",
      // Pages reach this machine only: no name but localhost resolves, and whatever is addressed by
      // number goes to a proxy that is not there unless it is a loopback address.
      "--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE localhost, EXCLUDE 127.0.0.1",
      "--proxy-server=http://127.0.0.1:9",
      "--proxy-bypass-list=localhost;127.0.0.1;[::1]",
      // Neither of those covers WebRTC, which sends UDP to any address a page names: it may go through
      // the proxy only, which gathers no candidate. Without host candidates nothing needs a multicast
      // DNS name, and that announcing is off as well.
      "--force-webrtc-ip-handling-policy=disable_non_proxied_udp",
      "--disable-features=WebRtcHideLocalIpsWithMdns",
  };
  // The browser refuses to run as root with its sandbox; only loopback pages make going without it
  // acceptable.
  if (geteuid() == 0) args.push_back("--no-sandbox");
  args.push_back("about:blank");
  return args;
}

std::unique_ptr<BrowserProcess> BrowserProcess::Start(const BrowserOptions& options, EventHandler onEvent,
                                                      ExitHandler onExit, std::string* error) {
  auto fail = [&](const std::string& why) -> std::unique_ptr<BrowserProcess> {
    if (error) *error = why;
    return nullptr;
  };
  if (access(options.binary.c_str(), X_OK) != 0) return fail("no browser at " + options.binary.string());
  std::error_code ignored;
  std::filesystem::remove_all(options.profile, ignored);
  std::filesystem::create_directories(options.profile, ignored);

  int commands[2], replies[2];
  if (pipe2(commands, O_CLOEXEC) != 0) return fail(std::string("pipe: ") + std::strerror(errno));
  if (pipe2(replies, O_CLOEXEC) != 0) {
    close(commands[0]);
    close(commands[1]);
    return fail(std::string("pipe: ") + std::strerror(errno));
  }
  for (int* fd : {&commands[0], &commands[1], &replies[0], &replies[1]}) *fd = Above4(*fd);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  const std::string log = options.logFile.empty() ? std::string("/dev/null") : options.logFile.string();
  posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  posix_spawn_file_actions_adddup2(&actions, commands[0], 3);
  posix_spawn_file_actions_adddup2(&actions, replies[1], 4);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t none, defaults;
  sigemptyset(&none);
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  // Its own process group, so that its helper processes end with it.
  posix_spawnattr_setpgroup(&attributes, 0);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  std::vector<std::string> args = Arguments(options);
  std::vector<char*> argv;
  for (auto& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, &attributes, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  close(commands[0]);
  close(replies[1]);
  if (spawned != 0) {
    close(commands[1]);
    close(replies[0]);
    return fail("cannot start " + options.binary.string() + ": " + std::strerror(spawned));
  }
  return std::make_unique<BrowserProcess>(pid, commands[1], replies[0], std::move(onEvent), std::move(onExit));
}

BrowserProcess::BrowserProcess(pid_t pid, int commands, int replies, EventHandler onEvent, ExitHandler onExit)
    : m_Pid(pid), m_Commands(commands), m_Replies(replies), m_OnEvent(std::move(onEvent)), m_OnExit(std::move(onExit)) {
  m_Wake = eventfd(0, EFD_CLOEXEC);
  m_Reader = std::thread([this] { ReadLoop(); });
}

BrowserProcess::~BrowserProcess() {
  if (m_Alive) Send("Browser.close", nlohmann::json::object());
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  while (!Exited() && std::chrono::steady_clock::now() < deadline) usleep(10 * 1000);
  // What is left of the group (helpers, or the browser itself when it did not close) ends now, while
  // the unreaped browser keeps the group's id from being reused.
  kill(-m_Pid, SIGKILL);
  const std::uint64_t one = 1;
  [[maybe_unused]] ssize_t written = write(m_Wake, &one, sizeof one);
  if (m_Reader.joinable()) m_Reader.join();
  int status = 0;
  waitpid(m_Pid, &status, 0);
  close(m_Commands);
  close(m_Replies);
  close(m_Wake);
}

bool BrowserProcess::Exited() const {
  siginfo_t info{};
  return waitid(P_PID, static_cast<id_t>(m_Pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == m_Pid;
}

bool BrowserProcess::Send(const std::string& method, const nlohmann::json& params, const std::string& sessionId,
                          Reply reply) {
  std::lock_guard lock(m_Mutex);
  if (!m_Alive) return false;
  const std::int64_t id = m_NextId++;
  nlohmann::json message = {{"id", id}, {"method", method}, {"params", params}};
  if (!sessionId.empty()) message["sessionId"] = sessionId;
  if (reply) m_Pending.emplace(id, std::move(reply));
  std::string text = message.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  text.push_back('\0');
  if (!WriteAll(m_Commands, text)) {
    m_Pending.erase(id);
    return false;
  }
  return true;
}

void BrowserProcess::ReadLoop() {
  std::string buffer;
  std::vector<char> chunk(1 << 18);
  pollfd fds[2] = {{m_Replies, POLLIN, 0}, {m_Wake, POLLIN, 0}};
  while (true) {
    const int ready = poll(fds, 2, 200);
    if (ready < 0 && errno == EINTR) continue;
    if (ready < 0 || (fds[1].revents & POLLIN)) break;
    if (ready == 0) {
      // The browser's helpers may hold the pipe open after it died: its end is seen here. The
      // process is left unreaped, so that its id still names its group.
      if (Exited()) {
        kill(-m_Pid, SIGKILL);
        break;
      }
      continue;
    }
    const ssize_t n = read(m_Replies, chunk.data(), chunk.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    buffer.append(chunk.data(), static_cast<std::size_t>(n));
    std::size_t start = 0;
    for (std::size_t end; (end = buffer.find('\0', start)) != std::string::npos; start = end + 1)
      Dispatch(buffer.substr(start, end - start));
    buffer.erase(0, start);
  }
  Ended();
}

void BrowserProcess::Dispatch(const std::string& text) {
  nlohmann::json message = intake::TryParseJson(text);
  if (message.is_discarded() || !message.is_object()) return;
  auto id = message.find("id");
  if (id != message.end() && id->is_number_integer()) {
    Reply reply;
    {
      std::lock_guard lock(m_Mutex);
      auto it = m_Pending.find(id->get<std::int64_t>());
      if (it == m_Pending.end()) return;
      reply = std::move(it->second);
      m_Pending.erase(it);
    }
    reply(message);
    return;
  }
  if (message.contains("method") && m_OnEvent) m_OnEvent(message);
}

void BrowserProcess::Ended() {
  std::map<std::int64_t, Reply> pending;
  {
    std::lock_guard lock(m_Mutex);
    m_Alive = false;
    pending.swap(m_Pending);
  }
  const nlohmann::json gone = {{"error", {{"code", -1}, {"message", "the browser has ended"}}}};
  for (auto& [id, reply] : pending) reply(gone);
  if (m_OnExit) m_OnExit();
}

}  // namespace phone
