#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "framework/files/Disposable.h"

namespace dirudu {

// Places the 3D model of a URL in the space: a root the wearer can pick up, move and scale with
// the laser, the model file fetched into the cache folder unless it is there, imported, and its
// animations played (the first automatically, looping). Main thread; the download is a routine on
// the shared routine runner.
class GLTFLoader : public Disposable {
public:
    // The model cache folder: the persistent data folder + "/Files/".
    static std::string s_FilePath();
    inline static int s_Id = 0;

    GLTFLoader();
    ~GLTFLoader() override;

    void Init(const std::string& url, const engine::Ref<engine::Transform>& parent, const engine::Vector3& pos,
              const engine::Quaternion& rot, const engine::Vector3& scale);
    // From the cache file when it is there, else after its download.
    void Load();
    int Id() const { return m_Id; }

    // The cache file of a URL: the folder, the MD5 of the whole URL, and the extension of its last
    // path segment, so that two URLs never share a file and nothing of the URL steers the path.
    static std::string CacheFilePath(const std::string& url);

    const engine::Ref<engine::SceneObject>& root() const { return m_Root; }
    const engine::Ref<engine::SceneObject>& model() const { return m_Model; }

protected:
    void DisposeManagedObjects() override;

private:
    struct Alive {
        GLTFLoader* loader;
    };
    static engine::Routine Download(std::shared_ptr<Alive> alive, std::string url, std::string path);
    void LoadModel(const std::string& path);

    engine::Ref<engine::SceneObject> m_Root;
    engine::Ref<engine::SceneObject> m_Model;
    std::string m_Url;
    int m_Id = 0;
    // Cleared when the loader goes, so that a download that ends later touches nothing.
    std::shared_ptr<Alive> m_Alive;
};

}  // namespace dirudu
