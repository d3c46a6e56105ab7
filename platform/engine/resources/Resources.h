#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Ref.h"
#include "engine/core/TypeId.h"

namespace engine {

class ResourceRequest;

// Assets under the host's assets folder, found by path without extension: "Configs/Dirudu" finds
// assets/Configs/Dirudu.json. A missing asset (or a path leaving the folder) answers null.
// Loaded objects are cached per type and path while alive.
//
// Extension point: a type T loads through Resources when it provides
//     static std::vector<std::string> ResourceExtensions();          // e.g. {".png", ".jpg"}
//     static Ref<Object> LoadResource(const std::string& path, std::vector<std::uint8_t> bytes);
// (used by Load<T> and LoadAsync<T>; LoadResource runs on the main thread), or registers a loader.
class Resources {
public:
    using Loader = std::function<Ref<Object>(const std::string& path, std::vector<std::uint8_t> bytes)>;

    template <class T>
    static Ref<T> Load(std::string_view path) {
        EnsureLoader<T>();
        return LoadCore(TypeIdOf<T>(), path).template As<T>();
    }
    template <class T>
    static std::shared_ptr<ResourceRequest> LoadAsync(std::string_view path) {
        EnsureLoader<T>();
        return LoadAsyncCore(TypeIdOf<T>(), path);
    }

    static std::optional<std::string> LoadText(std::string_view path);
    static std::optional<std::vector<std::uint8_t>> LoadBytes(std::string_view path);
    // False (logged) when the asset is missing or not valid JSON.
    static bool LoadJson(std::string_view path, nlohmann::json& out);

    template <class T>
    static void RegisterLoader(std::vector<std::string> extensions, Loader loader) {
        RegisterLoaderFor(TypeIdOf<T>(), std::move(extensions), std::move(loader));
    }
    static void RegisterLoaderFor(TypeId type, std::vector<std::string> extensions, Loader loader);

    // The file an asset path resolves to for a type, or empty.
    template <class T>
    static std::string FindFile(std::string_view path) {
        EnsureLoader<T>();
        return FindFileFor(TypeIdOf<T>(), path);
    }
    static std::string FindFileFor(TypeId type, std::string_view path);

    // Drops the asset from the cache and destroys it.
    static void UnloadAsset(const Ref<Object>& asset);

private:
    template <class T>
    static void EnsureLoader() {
        if constexpr (requires {
                          T::ResourceExtensions();
                          T::LoadResource(std::string{}, std::vector<std::uint8_t>{});
                      }) {
            if (!HasLoader(TypeIdOf<T>())) RegisterLoaderFor(TypeIdOf<T>(), T::ResourceExtensions(), &T::LoadResource);
        }
    }
    static bool HasLoader(TypeId type);
    static Ref<Object> LoadCore(TypeId type, std::string_view path);
    static std::shared_ptr<ResourceRequest> LoadAsyncCore(TypeId type, std::string_view path);
};

}  // namespace engine
