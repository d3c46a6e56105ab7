/*
 * Runs each web request as a coroutine on the loader component and hands the outcome to a
 * callback. The public methods only start a routine; LoadString then reports an optional text,
 * while LoadImage passes the URL along with the texture so that one callback can tell several
 * requests apart.
 */
#include "framework/net/NetLoader.h"

#include "engine/app/Debug.h"
#include "engine/net/DownloadHandler.h"
#include "engine/net/DownloadHandlerTexture.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebRequestAsyncOperation.h"
#include "engine/render/Texture2D.h"
#include "engine/routine/Routine.h"
#include "framework/http/HttpRequestCore.h"

namespace dirudu {

namespace {

using engine::WebRequest;

// The parameters are taken by value because the coroutine outlives the call that started it;
// references to the caller's arguments could dangle after the first suspension.
engine::Routine LoadString(std::string url, NetLoader::StringCallback callback) {
    auto request = WebRequest::Get(url);
    request->SetRequestHeader(HttpRequestCore::DEFAULT_HEADER_KEY, HttpRequestCore::DEFAULT_HEADER_VALUE);
    co_await request->SendWebRequest();
    if (request->result() != WebRequest::Result::Success) {
        if (callback) callback(std::nullopt);
        engine::Debug::LogError("[NetLoader] LoadStringWithHeader failed: " + request->error());
        co_return;
    }
    // An empty string here means the request succeeded without text, which callers can tell from
    // the nullopt of a failure.
    const std::string text = request->downloadHandler() ? request->downloadHandler()->text() : std::string();
    if (callback) callback(text);
}

engine::Routine LoadImage(std::string url, NetLoader::TextureCallback callback) {
    auto request = WebRequest::Get(url);
    // GetContent later reads the texture from this handler, so it must be in place before the
    // request is sent.
    request->SetDownloadHandler(std::make_unique<engine::DownloadHandlerTexture>());
    co_await request->SendWebRequest();
    if (request->result() != WebRequest::Result::Success) {
        engine::Debug::LogError("[NetLoader] LoadTexture failed: " + request->error());
        if (callback) callback(url, {});
        co_return;
    }
    if (callback) callback(url, engine::DownloadHandlerTexture::GetContent(*request));
}

}  // namespace

void NetLoader::LoadStringWithHeader(const std::string& url, StringCallback callback) {
    StartCoroutine(LoadString(url, std::move(callback)));
}

void NetLoader::LoadTexture(const std::string& url, TextureCallback callback) {
    StartCoroutine(LoadImage(url, std::move(callback)));
}

}  // namespace dirudu
