/*
 * Places a model by URL, keeping its file on disk for later loads and hanging the imported result
 * under a root that can be dragged and scaled. Init has to come before Load, as it sets the URL
 * that names the cache file and creates the root. Load goes straight to LoadModel when the file
 * exists; otherwise the Download routine fetches it and ends in the same LoadModel. That routine
 * works on its own copies of the URL and path and reaches the loader only through the shared Alive
 * block, so it may outlive the loader.
 */
#include "ui/gltf/GLTFLoader.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/app/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/net/DownloadHandlerFile.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebRequestAsyncOperation.h"
#include "engine/physics/BoxCollider.h"
#include "foundation/logging/ZVLogger.h"
#include "foundation/routines/AsyncCoroutineRunner.h"
#include "framework/net/EncryptionUtility.h"
#include "sdk/input/MoveablePhysicsObject.h"
#include "ui/gltf/GLTFAnimProcessor.h"
#include "ui/gltf/GLTFImporter.h"

namespace dirudu {

namespace {

// The start of what the server answered, for the log.
std::string ResponseText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string text(1024, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A body shorter than 1024 bytes ends the read early, so the text is cut to what arrived; a
    // file that cannot be opened gives an empty string.
    text.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    return text;
}

}  // namespace

std::string GLTFLoader::s_FilePath() { return engine::Application::persistentDataPath() + "/Files/"; }

std::string GLTFLoader::CacheFilePath(const std::string& url) {
    const std::string extension = GLTFUrlExtension(url);
    // The extension comes without its dot, so the dot is added only when there is one; a URL
    // without an extension is cached under the bare hash.
    return s_FilePath() + EncryptionUtility::GetMd5(url) + (extension.empty() ? "" : "." + extension);
}

GLTFLoader::GLTFLoader() : m_Alive(std::make_shared<Alive>(Alive{this})) {}

// Only the back pointer is cleared; the block itself lives on for as long as a running download
// holds its copy.
GLTFLoader::~GLTFLoader() { m_Alive->loader = nullptr; }

void GLTFLoader::Init(const std::string& url, const engine::Ref<engine::Transform>& parent, const engine::Vector3& pos,
                      const engine::Quaternion& rot, const engine::Vector3& scale) {
    m_Url = url;
    // Counting starts at 1, so an id of 0 means that Init has not run.
    m_Id = ++s_Id;
    m_Root = engine::SceneObject::Create("GLTFRoot", parent);
    m_Root->transform()->SetLocalPosition(pos);
    m_Root->transform()->SetLocalRotation(rot);
    m_Root->transform()->SetLocalScale(scale);
    // The box is a fixed unit cube round the root's origin, there before any model arrives and not
    // fitted to it afterwards.
    engine::Ref<engine::BoxCollider> collider = m_Root->AddComponent<engine::BoxCollider>();
    collider->SetCenter(engine::Vector3::zero);
    collider->SetSize(engine::Vector3::one);
    engine::Ref<MoveablePhysicsObject> movable = m_Root->AddComponent<MoveablePhysicsObject>();
    movable->faceCameraOnDrag = false;
    movable->enableScale = true;
}

void GLTFLoader::Load() {
    if (IsDisposed()) return;
    const std::string path = CacheFilePath(m_Url);
    std::error_code ec;
    // With the error code overload a failed lookup counts as "not there" and leads to a download
    // instead of an exception.
    if (std::filesystem::is_regular_file(path, ec)) {
        ZVLogger::Info("Found file locally, loading: " + path);
        LoadModel(path);
        return;
    }
    AsyncCoroutineRunner::Run(Download(m_Alive, m_Url, path));
}

// The body goes to a temporary file that becomes the cache file only after a complete 2xx answer,
// so a failed or cut download is never found later as a cached model.
engine::Routine GLTFLoader::Download(std::shared_ptr<Alive> alive, std::string url, std::string path) {
    const std::string partial = path + ".download";
    std::unique_ptr<engine::WebRequest> request = engine::WebRequest::Get(url);
    request->SetDownloadHandler(std::make_unique<engine::DownloadHandlerFile>(partial));
    co_await request->SendWebRequest();
    std::error_code ec;
    const long status = request->responseCode();
    // A request can succeed as a transfer and still carry an error status, so both are tested.
    if (request->result() != engine::WebRequest::Result::Success || status < 200 || status >= 300) {
        const std::string error = request->result() == engine::WebRequest::Result::Success
                                      ? "HTTP/1.1 " + std::to_string(status)
                                      : request->error();
        // The body is on disk, not in memory, so it has to be read for the log before the partial
        // file is removed.
        ZVLogger::Error(error + " : " + ResponseText(partial));
        std::filesystem::remove(partial, ec);
        co_return;
    }
    std::filesystem::rename(partial, path, ec);
    if (ec) {
        std::filesystem::remove(partial, ec);
        ZVLogger::Error("[GLTFLoader] cannot keep the model file " + path + ": " + ec.message());
        co_return;
    }
    // Checked only after the rename: the file stays cached for the next load even when this loader
    // is gone.
    if (alive->loader) alive->loader->LoadModel(path);
}

// A loader disposed while its download ran places nothing.
void GLTFLoader::LoadModel(const std::string& path) {
    if (IsDisposed()) return;
    // A repeated Load replaces the earlier model, which goes before the import; if that import
    // fails, the root is left without a model.
    if (m_Model) engine::Object::Destroy(m_Model);
    m_Model = nullptr;
    GLTFImporter::ImportSettings settings;
    settings.animationLooping = true;
    settings.legacyAnimationClips = true;
    settings.extrasProcessor = &GLTFAnimProcessor::ProcessExtras;
    std::string error;
    engine::Ref<engine::SceneObject> imported = GLTFImporter::LoadFromFile(path, settings, &error);
    if (!imported) {
        ZVLogger::Error("[GLTFLoader] " + error);
        return;
    }
    m_Model = imported;
    if (m_Root) m_Model->transform()->SetParent(m_Root->transform(), false);
    // Whatever placement the import gave its root object is reset, so position, rotation and scale
    // come from m_Root alone.
    m_Model->transform()->SetLocalPosition(engine::Vector3::zero);
    m_Model->transform()->SetLocalRotation(engine::Quaternion::identity);
    m_Model->transform()->SetLocalScale(engine::Vector3::one);
}

void GLTFLoader::DisposeManagedObjects() {
    if (m_Model) engine::Object::Destroy(m_Model);
    if (m_Root) engine::Object::Destroy(m_Root);
    // The references are dropped too, so root() and model() return empty ones after disposal.
    m_Model = nullptr;
    m_Root = nullptr;
}

}  // namespace dirudu
