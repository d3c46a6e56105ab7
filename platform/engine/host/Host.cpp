/*
 * Sets up the engine's shared state for one host, drives its frames and tears it all down again.
 * Run, RunFrames and Step all go through Frame, which advances the clock and then interleaves the
 * registered systems with the world's own passes. A quit request is acted on at the end of a
 * frame, and m_Quit then keeps the loops from starting another. Objects and services stay alive
 * until Shutdown, which leaves m_World empty as the mark of a finished host.
 */
#include "engine/host/Host.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <thread>

#include "engine/app/Debug.h"
#include "engine/app/SystemInfo.h"
#include "engine/core/ExecutionOrder.h"
#include "engine/core/World.h"
#include "engine/host/MainThread.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/time/Time.h"

namespace engine {

namespace fs = std::filesystem;

// Held by shared_ptr so that a pass in progress keeps its record, and the running callback, alive
// even if the list drops it.
struct Host::System {
    std::string name;
    FramePhase phase;
    int order;
    std::uint64_t sequence;
    std::function<void()> callback;
    bool removed = false;
};

std::atomic<Host*> Host::s_Current{nullptr};

namespace {

// Relative paths are fixed against the working directory of this moment: "data" under /app becomes
// /app/data. Normalising is purely textual, so the path need not exist; on error the input comes
// back unchanged.
std::string Absolute(const std::string& path) {
    std::error_code ec;
    fs::path result = fs::absolute(path, ec);
    return ec ? path : result.lexically_normal().string();
}

std::string MakeTemporaryFolder() {
    std::string pattern = (fs::temp_directory_path() / "dirudu-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's in place, so the pattern holds the real path
    // afterwards. Empty means failure.
    if (!mkdtemp(pattern.data())) return {};
    return pattern;
}

void EnsureFolder(const std::string& path) {
    if (path.empty()) return;
    std::error_code ec;
    fs::create_directories(path, ec);
    if (ec) Debug::LogError("Could not create the folder '" + path + "': " + ec.message());
}

}  // namespace

Host::Host(HostOptions options) : m_Options(std::move(options)) {
    if (Host* running = s_Current.load()) {
        Debug::LogError("A new engine host replaces the running one, which is shut down");
        // Must precede the setup below: the old host's Shutdown releases the main thread and
        // clears the playing state, which would undo this host's if run later.
        running->Shutdown();
    }
    MainThread::Reset();
    const char* env = std::getenv("DIRUDU_LOG");
    Debug::SetConsoleOutput(m_Options.logToConsole || (env && *env));
    Time::Reset(m_Options.fixedDeltaTime, m_Options.maximumDeltaTime);
    ExecutionOrder::Clear();
    SystemInfo::Reset();

    // Settled before the paths are derived, since the default cache folder lies inside the
    // persistent one.
    if (m_Options.persistentFolder.empty()) {
        m_TemporaryPersistent = MakeTemporaryFolder();
        m_Options.persistentFolder = m_TemporaryPersistent;
    }
    Application::Settings settings;
    settings.platform = m_Options.platform;
    settings.dataPath = Absolute(m_Options.dataFolder);
    settings.persistentDataPath = Absolute(m_Options.persistentFolder);
    settings.temporaryCachePath = Absolute(m_Options.cacheFolder.empty()
                                               ? (fs::path(m_Options.persistentFolder) / "cache").string()
                                               : m_Options.cacheFolder);
    settings.streamingAssetsPath = Absolute(m_Options.streamingAssetsFolder.empty()
                                                ? (fs::path(m_Options.assetsFolder) / "StreamingAssets").string()
                                                : m_Options.streamingAssetsFolder);
    settings.version = m_Options.version;
    settings.identifier = m_Options.identifier;
    settings.productName = m_Options.productName;
    m_Options.assetsFolder = Absolute(m_Options.assetsFolder);
    Application::Reset(settings);
    EnsureFolder(settings.persistentDataPath);
    EnsureFolder(settings.temporaryCachePath);
    Application::SetPlaying(true);

    m_World = std::make_unique<detail::World>();
    m_Start = std::chrono::steady_clock::now();
    m_LastFrameStart = m_Start;
    // Published last, so Current() never returns a host whose world is not built yet.
    s_Current = this;
}

Host::~Host() { Shutdown(); }

Host* Host::Current() { return s_Current; }

// Safe to reach twice (replaced by a new host, then destroyed): the second call finds no world and
// returns.
void Host::Shutdown() {
    if (!m_World) return;
    // Skipped when HandleQuit has already told the listeners, so they hear of the quit once.
    if (!Application::isQuitting()) {
        Application::SetQuitting(true);
        Application::quitting().Invoke();
        m_World->BroadcastApplicationQuit();
    }
    m_World->DestroyEverything();
    // Newest first: a service that asks for another in its constructor is registered after it, and
    // so dies before it. Each entry leaves the list before its destructor runs, so a lookup from
    // there cannot find it.
    while (!m_Services.empty()) {
        std::unique_ptr<HostService> service = std::move(m_Services.back().second);
        m_Services.pop_back();
        service.reset();
    }
    m_World.reset();
    m_Systems.clear();
    Application::SetPlaying(false);
    // Gone before the main thread is released: from then on any thread counts as the main one.
    Host* self = this;
    // Clears the pointer only if it still names this host. A failed exchange overwrites its first
    // argument, hence the local copy.
    s_Current.compare_exchange_strong(self, nullptr);
    MainThread::Release();
    // Set only for a folder made by the constructor; a configured persistent folder is left in
    // place.
    if (!m_TemporaryPersistent.empty()) {
        std::error_code ec;
        fs::remove_all(m_TemporaryPersistent, ec);
    }
    Debug::SetConsoleOutput(true);
    m_Quit = true;
}

double Host::RealSeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_Start).count();
}

// On the real clock this is the span between two frame starts, so it includes Run's wait: starts
// at 100 ms and 117 ms give 0.017. The first frame has no predecessor and takes manualStep.
double Host::NextFrameLength(std::chrono::steady_clock::time_point frameStart) {
    if (m_Options.clock != ClockMode::Real) return m_Options.manualStep;
    const double delta = m_FirstRealFrame ? m_Options.manualStep
                                          : std::chrono::duration<double>(frameStart - m_LastFrameStart).count();
    m_FirstRealFrame = false;
    m_LastFrameStart = frameStart;
    return delta;
}

int Host::RunFrames(int count) {
    int frames = 0;
    // A quit requested during the third of ten frames lets that frame finish, and 3 is returned.
    for (; frames < count && !m_Quit && m_World; ++frames) Frame(NextFrameLength(std::chrono::steady_clock::now()));
    return frames;
}

void Host::Step(float deltaSeconds) {
    if (m_Quit || !m_World) return;
    Frame(deltaSeconds);
}

int Host::Run(int maxFrames) {
    int frames = 0;
    while (!m_Quit && m_World && (maxFrames < 0 || frames < maxFrames)) {
        const auto frameStart = std::chrono::steady_clock::now();
        Frame(NextFrameLength(frameStart));
        if (m_Options.clock != ClockMode::Manual) {
            const int fps = Application::targetFrameRate() > 0 ? Application::targetFrameRate() : 60;
            double period = 1.0 / fps;
            // With a target of 30 and a step of 1/60, the period is min(0.0333, 0.0167), so the
            // wait follows the step.
            if (m_Options.clock == ClockMode::Paced && m_Options.manualStep > 0.0f)
                period = std::min(period, static_cast<double>(m_Options.manualStep));
            // Measured from the frame's start, so the work done counts towards the period. A frame
            // that overran does not wait, and the next starts from a fresh reading, with no
            // catching up.
            std::this_thread::sleep_until(frameStart + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                           std::chrono::duration<double>(period)));
        }
        ++frames;
    }
    return frames;
}

void Host::Frame(double unscaledDelta) {
    // Reached when a callback calls Step, Run or RunFrames on its own host.
    if (m_InFrame) {
        Debug::LogError("A frame cannot run inside another frame");
        return;
    }
    m_InFrame = true;
    const auto cpuStart = std::chrono::steady_clock::now();
    double realtime;
    if (m_Options.clock != ClockMode::Real) {
        // A negative step adds nothing, so the manual real time never runs backwards.
        m_ManualRealtime += unscaledDelta > 0.0 ? unscaledDelta : 0.0;
        realtime = m_ManualRealtime;
    } else {
        realtime = RealSeconds();
    }
    detail::World& world = *m_World;
    Time::BeginFrame(unscaledDelta, realtime);
    MainThread::Drain();
    RunSystems(FramePhase::FrameStart);
    RunSystems(FramePhase::Input);
    world.RunPendingStarts();
    // Fixed steps may run zero, one or several times in a frame.
    while (Time::BeginFixedStep()) {
        world.RunFixedUpdate();
        RunSystems(FramePhase::FixedStep);
        Time::EndFixedStep();
    }
    // Repeated so that what the fixed steps created is started before Update.
    world.RunPendingStarts();
    RunSystems(FramePhase::PreUpdate);
    world.RunUpdate();
    world.RunInvokes();
    world.routines().RunFramePass();
    RunSystems(FramePhase::Update);
    world.RunLateUpdate();
    RunSystems(FramePhase::LateUpdate);
    RunSystems(FramePhase::Render);
    world.routines().RunEndOfFrame();
    RunSystems(FramePhase::EndOfFrame);
    world.ProcessDestroys();

    // Elapsed time of the frame's work; Run's wait and the quit handling fall outside it.
    m_LastFrameCpu = std::chrono::duration<double>(std::chrono::steady_clock::now() - cpuStart).count();
    if (m_Options.recordFrameTimes) m_FrameCpuTimes.push_back(m_LastFrameCpu);
    m_InFrame = false;
    // Handled after m_InFrame is cleared, once every pass of the frame has run.
    if (Application::quitRequested()) HandleQuit();
}

void Host::HandleQuit() {
    if (m_Quit) return;
    Application::ClearQuitRequest();
    // Set before the handlers run so they see the quitting state; it also stops Shutdown from
    // announcing the quit again.
    Application::SetQuitting(true);
    Application::quitting().Invoke();
    m_World->BroadcastApplicationQuit();
    m_Quit = true;
}

void Host::RunSystems(FramePhase phase) {
    if (m_Systems.empty()) return;
    // Additions and removals only set the dirty flag; the list is cleaned and sorted here, on the
    // next pass of any phase.
    if (m_SystemsDirty) {
        std::erase_if(m_Systems, [](const std::shared_ptr<System>& s) { return s->removed; });
        std::stable_sort(m_Systems.begin(), m_Systems.end(), [](const auto& a, const auto& b) {
            if (a->phase != b->phase) return a->phase < b->phase;
            if (a->order != b->order) return a->order < b->order;
            return a->sequence < b->sequence;
        });
        m_SystemsDirty = false;
    }
    // Callbacks may add or remove systems, which would upset a walk over m_Systems itself. One
    // added for this phase waits for the phase's next pass.
    std::vector<std::shared_ptr<System>> snapshot;
    for (const auto& s : m_Systems)
        if (s->phase == phase) snapshot.push_back(s);
    for (const auto& s : snapshot) {
        // Removed by an earlier callback of this same pass.
        if (s->removed) continue;
        try {
            s->callback();
        } catch (...) {
            Debug::LogException(std::current_exception(), "at frame system '" + s->name + "'");
        }
    }
}

void Host::AddSystem(std::string name, FramePhase phase, std::function<void()> callback, int order) {
    // Comes before name is moved from. A replacement gets a new sequence, so it runs after systems
    // of equal order already registered.
    RemoveSystem(name);
    auto system = std::make_shared<System>();
    system->name = std::move(name);
    system->phase = phase;
    system->order = order;
    system->sequence = ++m_NextSystemSequence;
    system->callback = std::move(callback);
    m_Systems.push_back(std::move(system));
    m_SystemsDirty = true;
}

bool Host::RemoveSystem(std::string_view name) {
    bool removed = false;
    for (auto& s : m_Systems) {
        if (!s->removed && s->name == name) {
            // Marked rather than erased, because a snapshot being walked checks this flag.
            s->removed = true;
            removed = true;
        }
    }
    if (removed) m_SystemsDirty = true;
    return removed;
}

bool Host::HasSystem(std::string_view name) const {
    for (const auto& s : m_Systems)
        if (!s->removed && s->name == name) return true;
    return false;
}

void Host::SetApplicationPause(bool paused) {
    if (m_World) m_World->BroadcastApplicationPause(paused);
}

void Host::SetApplicationFocus(bool focused) {
    // Recorded even after the world is gone; only the broadcast needs it.
    Application::SetFocused(focused);
    if (m_World) m_World->BroadcastApplicationFocus(focused);
}

HostService* Host::FindService(TypeId type) const {
    for (const auto& [id, service] : m_Services)
        if (id == type) return service.get();
    return nullptr;
}

void Host::AddService(TypeId type, std::unique_ptr<HostService> service) {
    // Does not check for duplicates; Service<T>() looks the type up first.
    m_Services.emplace_back(type, std::move(service));
}

}  // namespace engine
