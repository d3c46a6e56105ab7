#include "engine/render/Shader.h"

#include "engine/host/Host.h"

#include <map>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace engine {

namespace {

struct PropertyIds {
    std::mutex mutex;
    std::unordered_map<std::string, int> ids;
    std::vector<std::unique_ptr<std::string>> names;
};

PropertyIds& Ids()
{
    static PropertyIds ids;
    return ids;
}

struct ShaderRegistry {
    std::mutex mutex;
    std::map<std::string, ShaderSource, std::less<>> sources;
    bool builtinsLoaded = false;
};

ShaderRegistry& Registry()
{
    static ShaderRegistry registry;
    std::lock_guard lock(registry.mutex);
    if (!registry.builtinsLoaded) {
        registry.builtinsLoaded = true;
        for (ShaderSource& source : detail::BuiltinShaderSources()) {
            std::string name = source.name;
            registry.sources.emplace(std::move(name), std::move(source));
        }
    }
    return registry;
}

// The shader objects of the running host, one per name.
class ShaderCache : public HostService {
public:
    std::map<std::string, Ref<Shader>, std::less<>> shaders;
};

} // namespace

Shader::Shader(ShaderSource source) : m_Source(std::move(source))
{
    for (const auto& [name, value] : m_Source.vectors) m_VectorIds.emplace_back(PropertyToID(name), value);
    for (const auto& name : m_Source.textures) m_TextureIds.push_back(PropertyToID(name));
}

Ref<Shader> Shader::Find(std::string_view name)
{
    Host* host = Host::Current();
    if (!host) return nullptr;
    ShaderCache& cache = host->Service<ShaderCache>();
    if (auto it = cache.shaders.find(name); it != cache.shaders.end() && it->second) return it->second;
    ShaderSource source;
    {
        ShaderRegistry& registry = Registry();
        std::lock_guard lock(registry.mutex);
        auto it = registry.sources.find(name);
        if (it == registry.sources.end()) return nullptr;
        source = it->second;
    }
    Ref<Shader> shader = Object::New<Shader>(std::move(source));
    cache.shaders[std::string(name)] = shader;
    return shader;
}

void Shader::Register(ShaderSource source)
{
    ShaderRegistry& registry = Registry();
    std::string name = source.name;
    {
        std::lock_guard lock(registry.mutex);
        registry.sources[name] = std::move(source);
    }
    // A replaced shader is built anew at its next Find.
    if (Host* host = Host::Current()) host->Service<ShaderCache>().shaders.erase(name);
}

int Shader::PropertyToID(std::string_view name)
{
    PropertyIds& ids = Ids();
    std::lock_guard lock(ids.mutex);
    auto it = ids.ids.find(std::string(name));
    if (it != ids.ids.end()) return it->second;
    const int id = static_cast<int>(ids.names.size());
    ids.names.push_back(std::make_unique<std::string>(name));
    ids.ids.emplace(std::string(name), id);
    return id;
}

const std::string& Shader::IDToName(int id)
{
    static const std::string empty;
    PropertyIds& ids = Ids();
    std::lock_guard lock(ids.mutex);
    if (id < 0 || id >= static_cast<int>(ids.names.size())) return empty;
    return *ids.names[static_cast<size_t>(id)];
}

bool Shader::HasProperty(int id) const
{
    for (const auto& [key, value] : m_VectorIds)
        if (key == id) return true;
    for (int key : m_TextureIds)
        if (key == id) return true;
    return false;
}

Vector4 Shader::DefaultVector(int id) const
{
    for (const auto& [key, value] : m_VectorIds)
        if (key == id) return value;
    return {};
}

} // namespace engine
