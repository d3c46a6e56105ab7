#include "engine/net/WebRequestWorker.h"

#include "engine/app/DeviceStorage.h"

#include "engine/host/MainThread.h"
#include "engine/net/DownloadHandler.h"
#include "intake/AsciiCase.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <type_traits>

namespace engine::net_detail {

static_assert(std::is_same_v<curl_off_t, std::int64_t>, "progress callback signature");

namespace {

constexpr const char* kAllowedProtocols = "http,https,file";
// A server may not send us to a local file.
constexpr const char* kAllowedRedirects = "http,https";

void EnsureCurlInitialised() {
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)initialised;
}

std::string Trim(std::string_view text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    return std::string(text.substr(begin, end - begin));
}

long ToMilliseconds(double seconds) {
    return static_cast<long>(std::max(1.0, seconds * 1000.0));
}

}  // namespace

struct WebRequestWorker::Active {
    std::shared_ptr<Transfer> Job;
    CURL* Easy = nullptr;
    curl_slist* Headers = nullptr;
    char ErrorBuffer[CURL_ERROR_SIZE] = {};
    bool HandlerFailed = false;
    bool BodyStarted = false;

    ~Active() {
        if (Easy) curl_easy_cleanup(Easy);
        if (Headers) curl_slist_free_all(Headers);
    }
};

namespace {
std::atomic<std::size_t> g_Unanswered{0};
}  // namespace

void CountSent() { ++g_Unanswered; }
std::size_t UnansweredTransfers() { return g_Unanswered.load(); }

void PostToMainThread(std::function<void()> work) {
    MainThread::Post(std::move(work));
}

void Transfer::Publish() {
    if (Done.load()) return;
    if (Pending.Result == WebRequest::Result::Success && Handler && !Handler->CompleteOnMainThread()) {
        Pending.Result = WebRequest::Result::DataProcessingError;
        Pending.State = WebRequest::State::Error;
        Pending.Error = Handler->error();
    }
    Final = std::move(Pending);
    Done.store(true);
    auto hooks = std::move(OnDone);
    OnDone.clear();
    for (auto& hook : hooks)
        if (hook) hook();
}

void FailBeforeSending(const std::shared_ptr<Transfer>& transfer, WebRequest::Result result,
                       std::string error) {
    transfer->Pending.Result = result;
    transfer->Pending.State = WebRequest::State::Error;
    transfer->Pending.Error = std::move(error);
    HandBack(transfer);
}

void HandBack(const std::shared_ptr<Transfer>& transfer) {
    transfer->HandedBack.store(true);
    transfer->HandedBack.notify_all();
    PostToMainThread([transfer] { transfer->Publish(); });
    // After the post: whoever sees the count drop finds the publication queued.
    --g_Unanswered;
}

WebRequestWorker& WebRequestWorker::Instance() {
    static WebRequestWorker worker;
    return worker;
}

WebRequestWorker::WebRequestWorker() {
    EnsureCurlInitialised();
    m_Multi = curl_multi_init();
    m_Thread = std::thread([this] { Run(); });
}

WebRequestWorker::~WebRequestWorker() {
    {
        std::lock_guard lock(m_Mutex);
        m_Stopping = true;
    }
    curl_multi_wakeup(static_cast<CURLM*>(m_Multi));
    if (m_Thread.joinable()) m_Thread.join();
    curl_multi_cleanup(static_cast<CURLM*>(m_Multi));
}

void WebRequestWorker::Start(std::shared_ptr<Transfer> transfer) {
    {
        std::lock_guard lock(m_Mutex);
        m_Incoming.push_back(std::move(transfer));
    }
    curl_multi_wakeup(static_cast<CURLM*>(m_Multi));
}

void WebRequestWorker::Wake() {
    curl_multi_wakeup(static_cast<CURLM*>(m_Multi));
}

std::size_t WebRequestWorker::OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& active = *static_cast<WebRequestWorker::Active*>(user);
    const std::size_t bytes = size * count;
    active.BodyStarted = true;
    if (active.Job->Handler && !active.Job->Handler->ReceiveData(data, bytes)) {
        active.HandlerFailed = true;
        return 0;
    }
    active.Job->Received.fetch_add(bytes);
    return bytes;
}

std::size_t WebRequestWorker::OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
    auto& active = *static_cast<WebRequestWorker::Active*>(user);
    const std::size_t bytes = size * count;
    const std::string_view line(data, bytes);
    Outcome& outcome = active.Job->Pending;
    if (intake::StartsWithIgnoreCaseAscii(line, "HTTP/")) {
        // A new response (after a redirect or an interim answer) replaces the earlier one.
        outcome.Headers.clear();
        const std::string status = Trim(line);
        const auto first = status.find(' ');
        const auto second = first == std::string::npos ? std::string::npos : status.find(' ', first + 1);
        outcome.Message = second == std::string::npos ? std::string() : status.substr(second + 1);
        if (active.BodyStarted) {
            if (active.Job->Handler) active.Job->Handler->Restart();
            active.Job->Received.store(0);
            active.BodyStarted = false;
        }
        return bytes;
    }
    const auto colon = line.find(':');
    if (colon != std::string_view::npos) {
        std::string name = Trim(line.substr(0, colon));
        std::string value = Trim(line.substr(colon + 1));
        if (intake::StartsWithIgnoreCaseAscii(name, "content-length") && name.size() == 14) {
            try {
                active.Job->ExpectedLength.store(std::stoll(value));
            } catch (...) {
                active.Job->ExpectedLength.store(-1);
            }
        }
        auto [it, inserted] = outcome.Headers.emplace(name, value);
        if (!inserted) it->second += ", " + value;
    }
    return bytes;
}

int WebRequestWorker::OnProgress(void* user, std::int64_t, std::int64_t, std::int64_t, std::int64_t) {
    auto& active = *static_cast<WebRequestWorker::Active*>(user);
    return active.Job->AbortRequested.load() ? 1 : 0;
}

void WebRequestWorker::Begin(std::shared_ptr<Transfer> transfer) {
    if (transfer->Handler && !transfer->Handler->Prepare()) {
        transfer->Pending.Result = WebRequest::Result::DataProcessingError;
        transfer->Pending.State = WebRequest::State::Error;
        transfer->Pending.Error = transfer->Handler->error();
        HandBack(transfer);
        return;
    }

    auto active = std::make_unique<Active>();
    active->Job = std::move(transfer);
    Transfer& job = *active->Job;
    active->Easy = curl_easy_init();
    CURL* easy = active->Easy;

    // A file URL of the device reads the folder its storage is mounted on.
    const std::string url = DeviceStorage::Resolve(job.Url);
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kAllowedProtocols);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kAllowedRedirects);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, active->ErrorBuffer);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, job.RedirectLimit > 0 ? 1L : 0L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(job.RedirectLimit));
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, ToMilliseconds(job.ConnectTimeout));
    if (job.Timeout > 0.0) curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, ToMilliseconds(job.Timeout));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, active.get());
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, active.get());
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &OnProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, active.get());
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, active.get());

    if (job.Method == "HEAD") {
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    } else if (job.Method != "GET" || job.HasBody) {
        if (job.Method == "POST" || job.HasBody) {
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(job.Body.size()));
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, job.Body.data());
        }
        if (job.Method != "POST") curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, job.Method.c_str());
    }

    for (const auto& [name, value] : job.Headers) {
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        active->Headers = curl_slist_append(active->Headers, line.c_str());
    }
    // No 100-continue round trip before a body.
    active->Headers = curl_slist_append(active->Headers, "Expect:");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, active->Headers);

    job.Pending.State = WebRequest::State::Processing;
    curl_multi_add_handle(static_cast<CURLM*>(m_Multi), easy);
    m_Active.push_back(std::move(active));
}

void WebRequestWorker::Finish(Active& active, int codeValue) {
    const auto code = static_cast<CURLcode>(codeValue);
    Transfer& job = *active.Job;
    Outcome& outcome = job.Pending;
    using Result = WebRequest::Result;
    using State = WebRequest::State;

    long responseCode = 0;
    curl_easy_getinfo(active.Easy, CURLINFO_RESPONSE_CODE, &responseCode);
    const char* scheme = nullptr;
    curl_easy_getinfo(active.Easy, CURLINFO_SCHEME, &scheme);
    const bool isFile = scheme != nullptr && intake::StartsWithIgnoreCaseAscii(scheme, "file");
    const std::string curlError = active.ErrorBuffer[0] != '\0' ? std::string(active.ErrorBuffer)
                                                                 : std::string(curl_easy_strerror(code));

    if (job.AbortRequested.load()) {
        outcome.Result = Result::ConnectionError;
        outcome.State = State::Aborted;
        outcome.Error = "Request aborted";
    } else if (code == CURLE_OK) {
        if (isFile && responseCode == 0) {
            responseCode = 200;
            outcome.Message = "OK";
        }
        outcome.ResponseCode = responseCode;
        if (job.Handler && !job.Handler->Complete()) {
            outcome.Result = Result::DataProcessingError;
            outcome.State = State::Error;
            outcome.Error = job.Handler->error();
        } else {
            outcome.State = State::Finished;
            if (responseCode >= 400) {
                outcome.Result = Result::ProtocolError;
                outcome.Error = "HTTP/1.1 " + std::to_string(responseCode) +
                                (outcome.Message.empty() ? std::string() : " " + outcome.Message);
            } else {
                outcome.Result = Result::Success;
            }
        }
    } else if (code == CURLE_WRITE_ERROR && active.HandlerFailed) {
        outcome.ResponseCode = responseCode;
        outcome.Result = Result::DataProcessingError;
        outcome.State = State::Error;
        outcome.Error = job.Handler ? job.Handler->error() : curlError;
    } else if (code == CURLE_OPERATION_TIMEDOUT) {
        curl_off_t connectTime = 0;
        curl_off_t totalTime = 0;
        curl_easy_getinfo(active.Easy, CURLINFO_CONNECT_TIME_T, &connectTime);
        curl_easy_getinfo(active.Easy, CURLINFO_TOTAL_TIME_T, &totalTime);
        const bool wholeRequestExpired = job.Timeout > 0.0 && totalTime >= static_cast<curl_off_t>(job.Timeout * 1e6);
        outcome.ResponseCode = responseCode;
        outcome.Result = Result::ConnectionError;
        if (connectTime == 0 && !wholeRequestExpired) {
            outcome.State = State::ConnectionTimedOut;
            outcome.Error = "Connection timed out: " + curlError;
        } else {
            outcome.State = State::TimedOut;
            outcome.Error = "Request timeout: " + curlError;
        }
    } else {
        outcome.ResponseCode = responseCode;
        outcome.Result = Result::ConnectionError;
        outcome.State = State::Error;
        outcome.Error = curlError;
    }

    if (outcome.Result != Result::Success && outcome.Result != Result::ProtocolError && job.Handler)
        job.Handler->Abandon();
}

void WebRequestWorker::Run() {
    auto* multi = static_cast<CURLM*>(m_Multi);
    for (;;) {
        std::vector<std::shared_ptr<Transfer>> incoming;
        {
            std::lock_guard lock(m_Mutex);
            if (m_Stopping) break;
            incoming.swap(m_Incoming);
        }
        for (auto& transfer : incoming) Begin(std::move(transfer));

        // Aborts are handled here too, so a stalled transfer stops without waiting for data.
        for (auto it = m_Active.begin(); it != m_Active.end();) {
            if ((*it)->Job->AbortRequested.load()) {
                curl_multi_remove_handle(multi, (*it)->Easy);
                Finish(**it, CURLE_ABORTED_BY_CALLBACK);
                auto job = (*it)->Job;
                it = m_Active.erase(it);
                HandBack(job);
            } else {
                ++it;
            }
        }

        int running = 0;
        curl_multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            Active* active = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &active);
            const CURLcode result = message->data.result;
            curl_multi_remove_handle(multi, message->easy_handle);
            auto it = std::find_if(m_Active.begin(), m_Active.end(),
                                   [active](const auto& entry) { return entry.get() == active; });
            if (it == m_Active.end()) continue;
            Finish(**it, result);
            auto job = (*it)->Job;
            m_Active.erase(it);
            HandBack(job);
        }
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }

    // Shutting down: drop what still runs without reporting to a main thread that is gone.
    for (auto& active : m_Active) {
        curl_multi_remove_handle(multi, active->Easy);
        if (active->Job->Handler) active->Job->Handler->Abandon();
    }
    m_Active.clear();
}

}  // namespace engine::net_detail
