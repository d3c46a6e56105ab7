#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "framework/files/Disposable.h"
#include "home/frame/gltf/DownloadManager.h"

namespace dirudu {

// The home frame's GLB models: each URL's file is fetched once into the cache folder, imported
// once into an inactive master, and every request gets its own active copy under its parent,
// its first clip looping. Main thread.
class GLTFModelLoader : public Disposable {
public:
    using Callback = std::function<void(const engine::Ref<engine::SceneObject>&)>;

    GLTFModelLoader();
    ~GLTFModelLoader() override;

    // The cache folder: the persistent data folder + "/Files/".
    static const std::string& s_FileDir();

    // The callback gets the copy, or nothing when the file does not import; it is not called
    // when the download fails three times.
    void LoadGLTFModel(const std::string& url, const engine::Ref<engine::Transform>& parent, Callback callback);
    void LoadGLTFImpl(const std::string& url, const engine::Ref<engine::Transform>& parent, int retryTimes,
                      Callback callback);
    // The MD5 of the whole URL, a dot and the extension of its last path segment ("glb" when it
    // has none that is plain letters and digits).
    static std::string GetLocalFileName(const std::string& url);
    // Imports one file into an inactive master kept under fileName; nothing (and the file deleted,
    // so that the next load fetches it again) when it does not import.
    engine::Ref<engine::SceneObject> LoadGLTFModel(const std::string& fileName, const std::string& path);
    static void Instantiate(const engine::Ref<engine::SceneObject>& model, const engine::Ref<engine::Transform>& parent,
                            const Callback& callback);

    bool HasModel(const std::string& fileName) const { return m_GltfModels.count(fileName) > 0; }

protected:
    void DisposeManagedObjects() override;

private:
    std::map<std::string, engine::Ref<engine::SceneObject>> m_GltfModels;
    DownloadManager m_DownloadMan;
    // Cleared at disposal, so that a retry due a frame later does nothing.
    std::shared_ptr<GLTFModelLoader*> m_Alive;
};

}  // namespace dirudu
