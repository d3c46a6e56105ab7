/*
 * Keeps shader sources by name, builds shader objects from them on demand and gives property names
 * small integer ids. A JSON asset goes through LoadResource, which checks it, registers the source
 * and asks Find for the object. Find looks in the current host's cache first and builds from the
 * registry on a miss. Sources and ids are shared by the whole process, each behind its own mutex,
 * while the shader objects belong to a host.
 */
#include "engine/render/Shader.h"

#include "engine/app/Debug.h"
#include "engine/host/Host.h"
#include "intake/JsonDepth.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace engine {

namespace {

// An id is the index of its name in names, so both containers grow together and nothing is ever
// removed.
struct PropertyIds {
    std::mutex mutex;
    std::unordered_map<std::string, int> ids;
    // Each string has its own allocation, so its address survives the vector's growth and IDToName
    // can return a reference that outlives the lock.
    std::vector<std::unique_ptr<std::string>> names;
};

PropertyIds& Ids()
{
    static PropertyIds ids;
    return ids;
}

struct ShaderRegistry {
    std::mutex mutex;
    // The transparent comparison lets Find search with a string_view without building a string.
    std::map<std::string, ShaderSource, std::less<>> sources;
    bool builtinsLoaded = false;
};

// Loads the built-in sources on the first call. The lock is released on return, so callers lock
// the mutex again to use the sources, and must call this before doing so, because the mutex is not
// recursive.
ShaderRegistry& Registry()
{
    static ShaderRegistry registry;
    std::lock_guard lock(registry.mutex);
    if (!registry.builtinsLoaded) {
        registry.builtinsLoaded = true;
        for (ShaderSource& source : detail::BuiltinShaderSources()) {
            // Copied out first, since the source that holds the name is moved in the same call.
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

// Turns the property names into ids once, so later lookups compare integers only.
Shader::Shader(ShaderSource source) : m_Source(std::move(source))
{
    for (const auto& [name, value] : m_Source.vectors) m_VectorIds.emplace_back(PropertyToID(name), value);
    for (const auto& name : m_Source.textures) m_TextureIds.push_back(PropertyToID(name));
    constexpr std::string_view kMeshPlaced = "gl_Position = u_MVP * vec4(a_Position, 1.0);";
    const std::string& vertex = m_Source.vertex;
    const std::size_t position = vertex.find("gl_Position");
    // True only when gl_Position appears exactly once and starts exactly this statement. A second
    // mention, such as a later change to gl_Position.z, or even different spacing makes it false.
    m_PlacesMeshVertices = position != std::string::npos && vertex.find("gl_Position", position + 1) == std::string::npos &&
                           vertex.compare(position, kMeshPlaced.size(), kMeshPlaced) == 0;
}

Ref<Shader> Shader::Find(std::string_view name)
{
    Host* host = Host::Current();
    if (!host) return nullptr;
    ShaderCache& cache = host->Service<ShaderCache>();
    // An entry whose reference has become null counts as a miss and is built again.
    if (auto it = cache.shaders.find(name); it != cache.shaders.end() && it->second) return it->second;
    ShaderSource source;
    {
        ShaderRegistry& registry = Registry();
        std::lock_guard lock(registry.mutex);
        auto it = registry.sources.find(name);
        if (it == registry.sources.end()) return nullptr;
        // Copied, so the registry keeps its source for other hosts and the object is built after
        // the lock is released.
        source = it->second;
    }
    Ref<Shader> shader = Object::New<Shader>(std::move(source));
    cache.shaders[std::string(name)] = shader;
    return shader;
}

void Shader::Register(ShaderSource source)
{
    ShaderRegistry& registry = Registry();
    // Needed again for the cache after the source has been moved away.
    std::string name = source.name;
    {
        std::lock_guard lock(registry.mutex);
        // Replaces an earlier source of the same name, built-in ones included.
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
    // Taken before the push, so the first name gets 0 and the next one 1.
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
    // Ids that were never handed out give an empty string, not an error.
    if (id < 0 || id >= static_cast<int>(ids.names.size())) return empty;
    return *ids.names[static_cast<size_t>(id)];
}

Ref<Object> Shader::LoadResource(const std::string& path, std::vector<uint8_t> bytes)
{
    const nlohmann::json doc =
        intake::TryParseJson(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    auto fail = [&](const std::string& why) -> Ref<Object> {
        Debug::LogError("Shader asset '" + path + "': " + why);
        return nullptr;
    };
    if (doc.is_discarded() || !doc.is_object()) return fail("not a JSON object");
    ShaderSource source;
    for (const char* key : {"name", "vertex", "fragment"}) {
        // The order matters: reading a missing key of a const JSON object is undefined, so
        // contains must be tested first.
        if (!doc.contains(key) || !doc[key].is_string() || doc[key].get<std::string>().empty())
            return fail(std::string("\"") + key + "\" must be a non-empty text");
    }
    source.name = doc["name"].get<std::string>();
    source.vertex = doc["vertex"].get<std::string>();
    source.fragment = doc["fragment"].get<std::string>();
    // A missing key takes the fallback and passes. A present one must be an integer in range, so
    // "cull": 2.0 is refused for its type and "cull": 3 for its value.
    auto number = [&](const char* key, int low, int high, int fallback, int& out) {
        if (!doc.contains(key)) {
            out = fallback;
            return true;
        }
        if (!doc[key].is_number_integer()) return false;
        out = doc[key].get<int>();
        return out >= low && out <= high;
    };
    int queue = 0, zTest = 0, cull = 0, stencilComp = 0, stencilPass = 0;
    if (!number("queue", 0, 5000, RenderQueue::Geometry, queue)) return fail("\"queue\" must be 0..5000");
    if (!number("zTest", 0, 8, static_cast<int>(CompareFunction::LessEqual), zTest)) return fail("\"zTest\" must be 0..8");
    if (!number("cull", 0, 2, static_cast<int>(CullMode::Back), cull)) return fail("\"cull\" must be 0..2");
    if (!number("stencilComp", 0, 8, static_cast<int>(CompareFunction::Disabled), stencilComp))
        return fail("\"stencilComp\" must be 0..8");
    if (!number("stencilPass", 0, 7, static_cast<int>(StencilOp::Keep), stencilPass))
        return fail("\"stencilPass\" must be 0..7");
    // The casts come after the range checks, so no number outside the accepted ranges reaches the
    // enums.
    source.stencilComp = static_cast<CompareFunction>(stencilComp);
    source.stencilPass = static_cast<StencilOp>(stencilPass);
    source.renderQueue = queue;
    source.zTest = static_cast<CompareFunction>(zTest);
    source.cull = static_cast<CullMode>(cull);
    if (doc.contains("zWrite")) {
        if (!doc["zWrite"].is_boolean()) return fail("\"zWrite\" must be true or false");
        source.zWrite = doc["zWrite"].get<bool>();
    }
    if (doc.contains("blend")) {
        // A value that isn't text becomes an empty string, matches no mode and ends in the error
        // below.
        const std::string blend = doc["blend"].is_string() ? doc["blend"].get<std::string>() : "";
        if (blend == "opaque") source.blend = ShaderBlend::Opaque;
        else if (blend == "alpha") source.blend = ShaderBlend::Alpha;
        else if (blend == "premultiplied") source.blend = ShaderBlend::Premultiplied;
        else if (blend == "additive") source.blend = ShaderBlend::Additive;
        else return fail("\"blend\" must be opaque, alpha, premultiplied or additive");
    }
    if (doc.contains("properties")) {
        if (!doc["properties"].is_object()) return fail("\"properties\" must be an object");
        for (const auto& [name, value] : doc["properties"].items()) {
            Vector4 v;
            // A single number fills x only: 0.5 sets v.x to 0.5 and leaves the other parts at
            // their defaults.
            if (value.is_number()) {
                v.x = value.get<float>();
            } else if (value.is_array() && value.size() == 4 &&
                       std::all_of(value.begin(), value.end(), [](const nlohmann::json& c) { return c.is_number(); })) {
                v = Vector4(value[0].get<float>(), value[1].get<float>(), value[2].get<float>(), value[3].get<float>());
            } else {
                return fail("property \"" + name + "\" must be a number or four numbers");
            }
            source.vectors.emplace_back(name, v);
        }
    }
    if (doc.contains("textures")) {
        if (!doc["textures"].is_array()) return fail("\"textures\" must be a list of names");
        for (const auto& name : doc["textures"]) {
            if (!name.is_string()) return fail("\"textures\" must be a list of names");
            source.textures.push_back(name.get<std::string>());
            // Every texture also gets a vector, so "_MainTex" brings "_MainTex_ST". It is appended
            // after the listed properties, and DefaultVector returns the first match, so a value
            // the asset gives for that name wins.
            source.vectors.emplace_back(name.get<std::string>() + "_ST", Vector4(1, 1, 0, 0));
        }
    }
    // Reached only when every check has passed, so a refused asset leaves the registry as it was.
    // Register gets a copy, which keeps source.name valid for the Find below.
    Register(source);
    return Find(source.name);
}

// Counts both vectors and textures as properties.
bool Shader::HasProperty(int id) const
{
    for (const auto& [key, value] : m_VectorIds)
        if (key == id) return true;
    for (int key : m_TextureIds)
        if (key == id) return true;
    return false;
}

// A texture's id has no vector of its own, so it gets the same default-built result as an unknown
// id.
Vector4 Shader::DefaultVector(int id) const
{
    for (const auto& [key, value] : m_VectorIds)
        if (key == id) return value;
    return {};
}

} // namespace engine
