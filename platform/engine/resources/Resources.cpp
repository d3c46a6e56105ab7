/*
 * Turns an asset path into a live object: the path is checked, matched to a file by trying the
 * type's extensions, read, and handed to the type's loader, whose result is cached under type and
 * path. LoadCore does all of this in the calling thread; LoadAsyncCore leaves the file read to a
 * worker and posts the rest back to the main thread. The loader table is process-wide and guarded
 * by a mutex. The cache is a host service without a lock, so worker jobs must not touch it.
 */
#include "engine/resources/Resources.h"

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <thread>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/app/Debug.h"
#include "engine/core/World.h"
#include "engine/host/Host.h"
#include "engine/host/MainThread.h"
#include "engine/resources/ResourceRequest.h"
#include "engine/resources/TextAsset.h"
#include "intake/JsonDepth.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

struct LoaderEntry {
    std::vector<std::string> extensions;
    Resources::Loader loader;
};

std::mutex s_LoaderMutex;
// Callers hold s_LoaderMutex for as long as they use the returned reference.
std::unordered_map<TypeId, LoaderEntry>& Loaders() {
    static std::unordered_map<TypeId, LoaderEntry> s_Loaders;
    return s_Loaders;
}

// Returns a copy, so the loader later runs without the mutex held and may itself load or register
// other types without deadlocking.
std::optional<LoaderEntry> FindLoader(TypeId type) {
    std::lock_guard<std::mutex> lock(s_LoaderMutex);
    auto it = Loaders().find(type);
    if (it == Loaders().end()) return std::nullopt;
    return it->second;
}

// Asset paths are relative and stay inside the assets folder.
bool ValidPath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos)
        return false;
    // Compares whole path parts: "a/../b" is refused, "a/b..c" passes.
    for (const auto& part : fs::path(std::string(path)))
        if (part == "..") return false;
    return true;
}

// An empty file gives an empty vector; nullopt means the file could not be opened or the read
// failed.
std::optional<std::vector<std::uint8_t>> ReadFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

using CacheKey = std::pair<TypeId, std::string>;

// A Ref in here can test null once its object is gone, so finding the key is not yet a hit:
// lookups test the Ref as well.
struct ResourceCache : HostService {
    std::map<CacheKey, Ref<Object>> objects;
};

// Reads files for LoadAsync on its own thread; results are handed to the main thread.
struct ResourceWorker : HostService {
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> jobs;
    bool stopping = false;
    // Declared last because members are built in this order and Loop uses the mutex, the queue and
    // the flag as soon as the thread starts.
    std::thread thread;

    ResourceWorker() : thread([this] { Loop(); }) {}
    // Jobs still queued are dropped unrun; the join waits for a job already in progress.
    ~ResourceWorker() override {
        {
            std::lock_guard<std::mutex> lock(mutex);
            stopping = true;
            jobs.clear();
        }
        wake.notify_all();
        thread.join();
    }
    void Push(std::function<void()> job) {
        {
            std::lock_guard<std::mutex> lock(mutex);
            jobs.push_back(std::move(job));
        }
        wake.notify_one();
    }
    void Loop() {
        while (true) {
            std::function<void()> job;
            {
                std::unique_lock<std::mutex> lock(mutex);
                wake.wait(lock, [this] { return stopping || !jobs.empty(); });
                if (stopping) return;
                job = std::move(jobs.front());
                jobs.pop_front();
            }
            // Runs with the mutex released, so Push does not have to wait for a file read.
            job();
        }
    }
};

std::string AssetsRoot() {
    Host* host = Host::Current();
    return host ? host->options().assetsFolder : std::string();
}

// A loader that throws or returns null leaves the cache as it was, so the next load tries again. A
// name set by the loader is kept; otherwise the file's stem is used, "Dirudu" for
// Configs/Dirudu.json.
Ref<Object> Make(const LoaderEntry& entry, TypeId type, const std::string& path, const std::string& file,
                 std::vector<std::uint8_t> bytes) {
    Ref<Object> obj;
    try {
        obj = entry.loader(path, std::move(bytes));
    } catch (...) {
        detail::World::ReportException(std::current_exception(), nullptr, ("loading resource '" + path + "'").c_str());
        return {};
    }
    if (obj) {
        if (obj->name().empty()) obj->SetName(fs::path(file).stem().string());
        if (ResourceCache* cache = Host::CurrentService<ResourceCache>()) cache->objects[{type, path}] = obj;
    }
    return obj;
}

}  // namespace

std::vector<std::string> TextAsset::ResourceExtensions() {
    // The order is the search order of FindFileFor: with both a.txt and a.json present, "a" gives
    // a.txt.
    return {".txt", ".json", ".bytes", ".xml", ".csv", ".html", ".htm", ".yaml", ".fnt", ".md"};
}

Ref<Object> TextAsset::LoadResource(const std::string&, std::vector<std::uint8_t> bytes) {
    return Object::New<TextAsset>(std::move(bytes));
}

// Replaces an earlier loader of the type; async loads already queued keep the copy they took.
void Resources::RegisterLoaderFor(TypeId type, std::vector<std::string> extensions, Loader loader) {
    std::lock_guard<std::mutex> lock(s_LoaderMutex);
    Loaders()[type] = LoaderEntry{std::move(extensions), std::move(loader)};
}

bool Resources::HasLoader(TypeId type) {
    std::lock_guard<std::mutex> lock(s_LoaderMutex);
    return Loaders().count(type) > 0;
}

std::string Resources::FindFileFor(TypeId type, std::string_view path) {
    if (!ValidPath(path)) {
        if (!path.empty()) Debug::LogError("Resources: the path '" + std::string(path) + "' is refused");
        return {};
    }
    std::optional<LoaderEntry> entry = FindLoader(type);
    const std::string root = AssetsRoot();
    if (!entry || root.empty()) return {};
    for (const std::string& ext : entry->extensions) {
        // The extension is appended, not substituted, so "v1.2" can find v1.2.json.
        fs::path candidate = fs::path(root) / (std::string(path) + ext);
        std::error_code ec;
        if (fs::is_regular_file(candidate, ec)) return candidate.string();
    }
    return {};
}

Ref<Object> Resources::LoadCore(TypeId type, std::string_view path) {
    if (!detail::World::Require("Resources::Load")) return {};
    std::optional<LoaderEntry> entry = FindLoader(type);
    if (!entry) {
        Debug::LogError("Resources: no loader for the type asked for '" + std::string(path) + "'");
        return {};
    }
    ResourceCache& cache = Host::Current()->Service<ResourceCache>();
    // Asked before the disk, so a hit needs neither a path check nor a file lookup.
    auto cached = cache.objects.find({type, std::string(path)});
    if (cached != cache.objects.end()) {
        if (cached->second) return cached->second;
        cache.objects.erase(cached);
    }
    const std::string file = FindFileFor(type, path);
    if (file.empty()) return {};
    auto bytes = ReadFile(file);
    if (!bytes) {
        Debug::LogError("Resources: could not read '" + file + "'");
        return {};
    }
    return Make(*entry, type, std::string(path), file, std::move(*bytes));
}

// Returns null only when Require fails. A missing loader or file still gives a request, which
// finishes with a null asset through the main thread's queue like the other outcomes.
std::shared_ptr<ResourceRequest> Resources::LoadAsyncCore(TypeId type, std::string_view path) {
    if (!detail::World::Require("Resources::LoadAsync")) return nullptr;
    auto request = std::make_shared<ResourceRequest>();
    std::optional<LoaderEntry> entry = FindLoader(type);
    const std::string file = entry ? FindFileFor(type, path) : std::string();
    if (!entry) Debug::LogError("Resources: no loader for the type asked for '" + std::string(path) + "'");
    std::string key(path);
    if (file.empty()) {
        MainThread::Post([request] { request->Finish(nullptr); });
        return request;
    }
    ResourceCache& cache = Host::Current()->Service<ResourceCache>();
    auto cached = cache.objects.find({type, key});
    if (cached != cache.objects.end() && cached->second) {
        Ref<Object> hit = cached->second;
        MainThread::Post([request, hit] { request->Finish(hit); });
        return request;
    }
    // The job owns copies of what it needs, since path is a view that may be gone by the time it
    // runs.
    Host::Current()->Service<ResourceWorker>().Push([request, entry = *entry, type, key, file] {
        auto bytes = ReadFile(file);
        // Only the bytes cross threads; the loader call and the cache write in Make stay on the
        // main thread. The lambda is mutable so that the bytes can be moved out.
        MainThread::Post([request, entry, type, key, file, bytes = std::move(bytes)]() mutable {
            if (!bytes) {
                Debug::LogError("Resources: could not read '" + file + "'");
                request->Finish(nullptr);
                return;
            }
            request->Finish(Make(entry, type, key, file, std::move(*bytes)));
        });
    });
    return request;
}

std::optional<std::vector<std::uint8_t>> Resources::LoadBytes(std::string_view path) {
    // Needed first, because FindFileFor takes the extensions to try from the loader table.
    EnsureLoader<TextAsset>();
    const std::string file = FindFileFor(TypeIdOf<TextAsset>(), path);
    if (file.empty()) return std::nullopt;
    return ReadFile(file);
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    auto bytes = LoadBytes(path);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

bool Resources::LoadJson(std::string_view path, nlohmann::json& out) {
    auto text = LoadText(path);
    if (!text) {
        Debug::LogError("Resources: no JSON asset at '" + std::string(path) + "'");
        return false;
    }
    nlohmann::json parsed = intake::TryParseJson(*text);
    if (parsed.is_discarded()) {
        Debug::LogError("Resources: the asset '" + std::string(path) + "' is not valid JSON (or nests too deeply)");
        return false;
    }
    // Assigned only after a good parse, so a failure leaves out unchanged.
    out = std::move(parsed);
    return true;
}

void Resources::UnloadAsset(const Ref<Object>& asset) {
    Object* obj = asset.Get();
    if (!obj) return;
    // Matches by object, not by key, so no cache entry still refers to the object when it is
    // destroyed.
    if (ResourceCache* cache = Host::CurrentService<ResourceCache>())
        std::erase_if(cache->objects, [obj](const auto& entry) { return entry.second.Get() == obj; });
    Object::DestroyImmediate(asset);
}

}  // namespace engine
