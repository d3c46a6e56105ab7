#include "engine/net/WebRequest.h"

#include "engine/net/DownloadHandlerBuffer.h"
#include "engine/net/Uri.h"
#include "engine/net/WebRequestAsyncOperation.h"
#include "engine/net/WebRequestWorker.h"
#include "intake/AsciiCase.h"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

bool HasLineBreak(const std::string& text) {
    return text.find_first_of("\r\n") != std::string::npos;
}

}  // namespace

bool HeaderNameLess::operator()(const std::string& a, const std::string& b) const {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](unsigned char x, unsigned char y) {
                                            return std::tolower(x) < std::tolower(y);
                                        });
}

WebRequest::WebRequest(std::string url, std::string method)
    : m_Transfer(std::make_shared<net_detail::Transfer>()) {
    m_Transfer->Url = std::move(url);
    m_Transfer->Method = std::move(method);
    std::transform(m_Transfer->Method.begin(), m_Transfer->Method.end(), m_Transfer->Method.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
}

WebRequest::~WebRequest() {
    if (auto operation = m_Operation.lock()) operation->m_Request = nullptr;
    if (m_Transfer->Sent && !m_Transfer->Done.load() && !m_Transfer->AbortRequested.exchange(true))
        net_detail::WebRequestWorker::Instance().Wake();
}

std::unique_ptr<WebRequest> WebRequest::Get(const std::string& url) {
    return std::make_unique<WebRequest>(url, "GET");
}

std::unique_ptr<WebRequest> WebRequest::Head(const std::string& url) {
    return std::make_unique<WebRequest>(url, "HEAD");
}

std::unique_ptr<WebRequest> WebRequest::Post(const std::string& url, std::string body, std::string contentType) {
    auto request = std::make_unique<WebRequest>(url, "POST");
    request->SetBody(std::move(body));
    if (!contentType.empty()) request->SetRequestHeader("Content-Type", contentType);
    return request;
}

std::unique_ptr<WebRequest> WebRequest::Put(const std::string& url, std::string body) {
    auto request = std::make_unique<WebRequest>(url, "PUT");
    request->SetBody(std::move(body));
    return request;
}

const std::string& WebRequest::url() const { return m_Transfer->Url; }

void WebRequest::SetUrl(std::string url) {
    if (!m_Transfer->Sent) m_Transfer->Url = std::move(url);
}

const std::string& WebRequest::method() const { return m_Transfer->Method; }

void WebRequest::SetRequestHeader(const std::string& name, const std::string& value) {
    if (m_Transfer->Sent) return;
    auto& headers = m_Transfer->Headers;
    headers.erase(std::remove_if(headers.begin(), headers.end(),
                                 [&](const auto& header) { return intake::EqualsIgnoreCaseAscii(header.first, name); }),
                  headers.end());
    AddRequestHeader(name, value);
}

void WebRequest::AddRequestHeader(const std::string& name, const std::string& value) {
    // A line break would let a value smuggle further headers into the request.
    if (m_Transfer->Sent || name.empty() || HasLineBreak(name) || HasLineBreak(value) ||
        name.find(':') != std::string::npos)
        return;
    m_Transfer->Headers.emplace_back(name, value);
}

std::string WebRequest::GetRequestHeader(const std::string& name) const {
    for (const auto& [key, value] : m_Transfer->Headers)
        if (intake::EqualsIgnoreCaseAscii(key, name)) return value;
    return {};
}

void WebRequest::SetBody(std::string body) {
    if (m_Transfer->Sent) return;
    m_Transfer->Body = std::move(body);
    m_Transfer->HasBody = true;
}

void WebRequest::SetTimeout(double seconds) {
    if (!m_Transfer->Sent) m_Transfer->Timeout = seconds > 0.0 ? seconds : 0.0;
}

double WebRequest::timeout() const { return m_Transfer->Timeout; }

void WebRequest::SetConnectTimeout(double seconds) {
    if (!m_Transfer->Sent) m_Transfer->ConnectTimeout = seconds > 0.0 ? seconds : kDefaultConnectTimeout;
}

double WebRequest::connectTimeout() const { return m_Transfer->ConnectTimeout; }

int WebRequest::redirectLimit() const { return m_Transfer->RedirectLimit; }

void WebRequest::SetRedirectLimit(int limit) {
    if (!m_Transfer->Sent) m_Transfer->RedirectLimit = std::max(0, limit);
}

void WebRequest::SetDownloadHandler(std::unique_ptr<DownloadHandler> handler) {
    if (!m_Transfer->Sent) m_Transfer->Handler = std::move(handler);
}

DownloadHandler* WebRequest::downloadHandler() const { return m_Transfer->Handler.get(); }

std::shared_ptr<WebRequestAsyncOperation> WebRequest::SendWebRequest() {
    if (auto operation = m_Operation.lock()) return operation;
    auto operation = std::shared_ptr<WebRequestAsyncOperation>(new WebRequestAsyncOperation(this));
    m_Operation = operation;
    auto& transfer = m_Transfer;
    transfer->OnDone.push_back([weak = std::weak_ptr<WebRequestAsyncOperation>(operation)] {
        if (auto done = weak.lock()) done->Finish();
    });
    if (transfer->Sent) {
        if (transfer->Done.load()) operation->Finish();
        return operation;
    }
    transfer->Sent = true;
    net_detail::CountSent();
    if (!transfer->Handler && transfer->Method != "HEAD")
        transfer->Handler = std::make_shared<DownloadHandlerBuffer>();
    if (!Uri::TryParse(transfer->Url)) {
        net_detail::FailBeforeSending(transfer, Result::ConnectionError, "Malformed URL: " + transfer->Url);
        return operation;
    }
    transfer->Pending.State = State::Processing;
    net_detail::WebRequestWorker::Instance().Start(transfer);
    return operation;
}

bool WebRequest::SendAndWait() {
    SendWebRequest();
    m_Transfer->HandedBack.wait(false);
    m_Transfer->Publish();
    return result() == Result::Success;
}

void WebRequest::Abort() {
    auto& transfer = m_Transfer;
    if (transfer->Done.load() || transfer->AbortRequested.exchange(true)) return;
    if (!transfer->Sent) {
        transfer->Sent = true;
        net_detail::CountSent();
        transfer->Pending.Result = Result::ConnectionError;
        transfer->Pending.State = State::Aborted;
        transfer->Pending.Error = "Request aborted";
        net_detail::HandBack(transfer);
        return;
    }
    net_detail::WebRequestWorker::Instance().Wake();
}

std::size_t WebRequest::UnansweredCount() { return net_detail::UnansweredTransfers(); }

bool WebRequest::isSent() const { return m_Transfer->Sent; }
bool WebRequest::isDone() const { return m_Transfer->Done.load(); }

WebRequest::Result WebRequest::result() const {
    return isDone() ? m_Transfer->Final.Result : Result::InProgress;
}

WebRequest::State WebRequest::state() const {
    if (isDone()) return m_Transfer->Final.State;
    return m_Transfer->Sent ? State::Processing : State::Initial;
}

long WebRequest::responseCode() const { return isDone() ? m_Transfer->Final.ResponseCode : 0; }

std::string WebRequest::responseMessage() const { return isDone() ? m_Transfer->Final.Message : std::string(); }

std::string WebRequest::error() const { return isDone() ? m_Transfer->Final.Error : std::string(); }

float WebRequest::downloadProgress() const {
    if (isDone()) return 1.0f;
    const auto expected = m_Transfer->ExpectedLength.load();
    if (expected <= 0) return 0.0f;
    return std::min(1.0f, static_cast<float>(m_Transfer->Received.load()) / static_cast<float>(expected));
}

std::uint64_t WebRequest::downloadedBytes() const { return m_Transfer->Received.load(); }

std::string WebRequest::GetResponseHeader(const std::string& name) const {
    if (!isDone()) return {};
    const auto& headers = m_Transfer->Final.Headers;
    const auto it = headers.find(name);
    return it == headers.end() ? std::string() : it->second;
}

HeaderMap WebRequest::GetResponseHeaders() const {
    return isDone() ? m_Transfer->Final.Headers : HeaderMap();
}

const char* WebRequest::ResultName(Result result) {
    switch (result) {
        case Result::InProgress: return "InProgress";
        case Result::Success: return "Success";
        case Result::ConnectionError: return "ConnectionError";
        case Result::ProtocolError: return "ProtocolError";
        case Result::DataProcessingError: return "DataProcessingError";
    }
    return "Unknown";
}

const char* WebRequest::StateName(State state) {
    switch (state) {
        case State::Initial: return "Initial";
        case State::Processing: return "Processing";
        case State::Finished: return "Finished";
        case State::Error: return "Error";
        case State::Aborted: return "Aborted";
        case State::ConnectionTimedOut: return "ConnectionTimedOut";
        case State::TimedOut: return "TimedOut";
    }
    return "Unknown";
}

}  // namespace engine
