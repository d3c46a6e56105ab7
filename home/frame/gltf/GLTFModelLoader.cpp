/*
 * Turns a URL into a scene object by the shortest way open: a master already in memory, else a
 * file in the cache folder, else a download followed by the import. LoadGLTFImpl makes that choice
 * and runs again for each retry, and Instantiate hands the result to the callback, which may
 * happen before the call returns. m_GltfModels keeps the masters under their cache file names,
 * while copies are left to whoever asked.
 */
#include "home/frame/gltf/GLTFModelLoader.h"

#include <filesystem>
#include <system_error>

#include "engine/app/Application.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/scheduler/Scheduler.h"
#include "framework/utilities/CryptoUtility.h"
#include "ui/gltf/GLTFAnimProcessor.h"
#include "ui/gltf/GLTFImporter.h"

namespace dirudu {

GLTFModelLoader::GLTFModelLoader() : m_Alive(std::make_shared<GLTFModelLoader*>(this)) {}

GLTFModelLoader::~GLTFModelLoader() { DisposeOnDestruction(); }

const std::string& GLTFModelLoader::s_FileDir() {
    static const std::string folder = engine::Application::persistentDataPath() + "/Files/";
    return folder;
}

// The hash covers the whole URL, so the same file asked for with another query string is cached
// separately.
std::string GLTFModelLoader::GetLocalFileName(const std::string& url) {
    std::string extension = GLTFUrlExtension(url);
    if (extension.empty()) extension = "glb";
    return CryptoUtility::CreateMD5(url) + "." + extension;
}

void GLTFModelLoader::LoadGLTFModel(const std::string& url, const engine::Ref<engine::Transform>& parent, Callback callback) {
    LoadGLTFImpl(url, parent, 1, std::move(callback));
}

// retryTimes is the number of the current try, starting at 1. Failures at 1 and 2 start tries 2
// and 3; at 3 the test against 2 ends it with a log line and no callback.
void GLTFModelLoader::LoadGLTFImpl(const std::string& url, const engine::Ref<engine::Transform>& parent, int retryTimes,
                                   Callback callback) {
    if (IsDisposed()) return;
    const std::string name = GetLocalFileName(url);
    if (auto it = m_GltfModels.find(name); it != m_GltfModels.end() && it->second) {
        Instantiate(it->second, parent, callback);
        return;
    }
    const std::string path = (std::filesystem::path(s_FileDir()) / name).string();
    std::error_code ec;
    if (std::filesystem::is_regular_file(path, ec)) {
        Instantiate(LoadGLTFModel(name, path), parent, callback);
        return;
    }
    std::weak_ptr<GLTFModelLoader*> alive = m_Alive;
    // The download may end long after this call, so the lambda captures a weak handle instead of
    // this; once the loader is disposed the request ends without calling back.
    m_DownloadMan.Download(url, path, [alive, url, parent, retryTimes, callback, name, path](bool success) {
        const std::shared_ptr<GLTFModelLoader*> self = alive.lock();
        if (!self || !*self) return;
        GLTFModelLoader* loader = *self;
        if (success) {
            // Another request may have imported this file already when both waited on one download.
            auto it = loader->m_GltfModels.find(name);
            const engine::Ref<engine::SceneObject> model =
                it != loader->m_GltfModels.end() && it->second ? it->second : loader->LoadGLTFModel(name, path);
            Instantiate(model, parent, callback);
            return;
        }
        if (retryTimes > 2) {
            ZVLogger::Info("[GLTFModelLoader] LoadGLTFImpl Failed: " + url);
            return;
        }
        // The retry starts over from the memory and file lookups, so it picks up a file that
        // another request has fetched meanwhile. The loader may be disposed during the waiting
        // frame, hence the second check.
        Scheduler::DelayFrame(1, [alive, url, parent, retryTimes, callback] {
            const std::shared_ptr<GLTFModelLoader*> again = alive.lock();
            if (again && *again) (*again)->LoadGLTFImpl(url, parent, retryTimes + 1, callback);
        });
    });
}

engine::Ref<engine::SceneObject> GLTFModelLoader::LoadGLTFModel(const std::string& fileName, const std::string& path) {
    ZVLogger::Info("[GLTFModelLoader] LoadGLTFModel: " + path);
    GLTFImporter::ImportSettings settings;
    settings.animationLooping = true;
    settings.legacyAnimationClips = true;
    settings.extrasProcessor = &GLTFAnimProcessor::ProcessExtras;
    std::string error;
    engine::Ref<engine::SceneObject> model = GLTFImporter::LoadFromFile(path, settings, &error);
    if (!model) {
        ZVLogger::Error("[GLTFModelLoader] LoadGLTFModel failed: {0}", path);
        if (!error.empty()) ZVLogger::Info("[GLTFModelLoader] " + error);
        // A broken file kept in the cache would fail every later load without a new download.
        std::error_code ec;
        std::filesystem::remove(path, ec);
        return {};
    }
    ZVLogger::Info("[GLTFModelLoader] LoadGLTFModel success: {0}", path);
    model->transform()->SetLocalPosition(engine::Vector3::zero);
    model->transform()->SetLocalRotation(engine::Quaternion::identity);
    model->transform()->SetLocalScale(engine::Vector3::one);
    model->SetActive(false);
    // Stored only after a good import, so a failed file leaves no new entry behind.
    m_GltfModels[fileName] = model;
    return model;
}

// An empty model still reaches the callback, as an empty copy. Masters are inactive, so the copy
// has to be switched on.
void GLTFModelLoader::Instantiate(const engine::Ref<engine::SceneObject>& model, const engine::Ref<engine::Transform>& parent,
                                  const Callback& callback) {
    engine::Ref<engine::SceneObject> copy;
    if (model) {
        copy = GLTFImporter::Instantiate(model, parent);
        copy->SetActive(true);
    }
    if (callback) callback(copy);
}

void GLTFModelLoader::DisposeManagedObjects() {
    *m_Alive = nullptr;
    // m_Alive is cleared by now, so a download callback that runs from here on returns before
    // touching the masters.
    m_DownloadMan.Dispose();
    for (auto& [name, model] : m_GltfModels)
        if (model) engine::Object::Destroy(model);
    m_GltfModels.clear();
}

}  // namespace dirudu
