// dirudu-stream-viewer: the computer-side program the glasses stream their view to. It answers
// the glasses' search, serves their session and shows the video in a window and plays its sound, or
// with --headless writes PNG pictures, an MP4 and the sound as a WAV under --out. Usage:
//   dirudu-stream-viewer [--headless] [--out DIR] [--host ADDRESS] [--discovery-port N]
//                        [--session-port N] [--rtp-port N] [--png-every N] [--seconds N]
//                        [--fov LEFT,RIGHT,TOP,BOTTOM]
// --fov gives the tangents of the observer camera's field of view that the glasses are told.
// Runs until it is interrupted, its window is closed or the given seconds pass.
#include <atomic>
#include <chrono>
#include <csignal>
#include <optional>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include <SDL.h>

#include "app/dirudu-stream-viewer/StreamViewer.h"
#include "app/dirudu-stream-viewer/ViewerAudioReceiver.h"
#include "app/dirudu-stream-viewer/ViewerVideoReceiver.h"

namespace {

// Set by the signal handler and by the window's quit event, and polled by both waiting loops.
// Nothing is torn down where it is set: main sees the loop end and then stops the viewer in the
// ordinary way.
std::atomic<bool> s_Quit{false};

void OnSignal(int) { s_Quit = true; }

// Hands back 2 as the exit code for a bad command line, apart from the 1 that a failed start or a
// missing window gives.
int Usage() {
    std::fprintf(stderr,
                 "usage: dirudu-stream-viewer [--headless] [--out DIR] [--host ADDRESS] [--discovery-port N]\n"
                 "                            [--session-port N] [--rtp-port N] [--png-every N] [--seconds N]\n"
                 "                            [--fov LEFT,RIGHT,TOP,BOTTOM]\n");
    return 2;
}

// Leaves port untouched on failure. The end check refuses trailing text: "80x" stops at the x and
// fails. Zero passes, since for the video port it asks the system to pick.
bool ParsePort(const char* text, int& port) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (!end || *end != '\0' || value < 0 || value > 65535) return false;
    port = static_cast<int>(value);
    return true;
}

// Plays what the sound receiver took, when a sound device can be had.
class SoundOutput {
public:
    // Either failure leaves m_Device at 0, which Play takes as "no sound", so the video still runs
    // on a machine without a sound device.
    SoundOutput() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
        SDL_AudioSpec want{};
        want.freq = dirudu::ViewerAudioReceiver::SampleRate;
        want.format = AUDIO_F32SYS;
        want.channels = 1;
        want.samples = 1024;
        // With no place given for an obtained format, SDL converts from the one asked for, so Play
        // can queue mono floats whatever the hardware uses. With no callback set, sound reaches
        // the device only through SDL_QueueAudio.
        m_Device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
        // SDL opens a device paused; without this the queue would fill and nothing would be heard.
        if (m_Device) SDL_PauseAudioDevice(m_Device, 0);
        else std::fprintf(stderr, "dirudu-stream-viewer: no sound device (%s)\n", SDL_GetError());
    }
    ~SoundOutput() {
        if (m_Device) SDL_CloseAudioDevice(m_Device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    // Called on every pass of the window loop. The queue limit is in bytes and comes to half a
    // second of mono floats. Clearing happens before the new samples are queued, so after a drop
    // playback goes on from the newest sound.
    void Play(dirudu::ViewerAudioReceiver* audio) {
        if (!m_Device || !audio) return;
        audio->TakeSamples(m_Samples);
        // A queue far behind the stream is dropped rather than heard late.
        if (SDL_GetQueuedAudioSize(m_Device) > sizeof(float) * dirudu::ViewerAudioReceiver::SampleRate / 2)
            SDL_ClearQueuedAudio(m_Device);
        if (!m_Samples.empty())
            SDL_QueueAudio(m_Device, m_Samples.data(), static_cast<Uint32>(m_Samples.size() * sizeof(float)));
    }

private:
    SDL_AudioDeviceID m_Device = 0;
    std::vector<float> m_Samples;
};

// Shows the latest picture and plays the sound until the window closes or the run ends.
int RunWindow(const dirudu::StreamViewer& viewer, const std::chrono::steady_clock::time_point until) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "dirudu-stream-viewer: no window (%s); use --headless\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("Dirudu stream viewer", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                          SDL_WINDOW_RESIZABLE);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    // One check covers both failures, because the renderer is also null when the window could not
    // be made.
    if (!renderer) {
        std::fprintf(stderr, "dirudu-stream-viewer: no window (%s); use --headless\n", SDL_GetError());
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
        return 1;
    }
    SDL_Texture* texture = nullptr;
    // Starting shown at -1 makes even a count of 0 differ, so LatestFrame alone decides whether
    // there is a picture yet.
    int textureWidth = 0, textureHeight = 0, shown = -1;
    // Held in an optional so that the device can be closed by hand ahead of SDL_Quit; a plain
    // local would be destroyed only after it, at the return.
    std::optional<SoundOutput> sound;
    sound.emplace();
    std::vector<std::uint8_t> rgba;
    while (!s_Quit && std::chrono::steady_clock::now() < until) {
        SDL_Event event;
        // Empties the whole event queue on each pass, which also keeps the window responsive.
        while (SDL_PollEvent(&event))
            if (event.type == SDL_QUIT) s_Quit = true;
        const dirudu::ViewerVideoReceiver* video = viewer.Video();
        int width = 0, height = 0;
        // The count is compared first, so the picture is copied out only when another has been
        // decoded, not on every pass.
        if (video && video->FramesDecoded() != shown && video->LatestFrame(rgba, width, height)) {
            shown = video->FramesDecoded();
            // A texture has a fixed size, so a stream with other dimensions needs a new one;
            // pictures of the same size reuse it.
            if (!texture || width != textureWidth || height != textureHeight) {
                if (texture) SDL_DestroyTexture(texture);
                texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, width, height);
                textureWidth = width;
                textureHeight = height;
            }
            // The row pitch is four bytes per pixel: a picture 1280 wide has rows of 5120 bytes.
            // RGBA32 means R, G, B, A in memory order on any byte order of the machine.
            if (texture) SDL_UpdateTexture(texture, nullptr, rgba.data(), width * 4);
        }
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        // Null rectangles stretch the whole picture over the whole window. Until the first picture
        // the window stays black.
        if (texture) SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
        sound->Play(viewer.Audio());
        // Holds the loop to at most about 100 passes a second, still often enough to keep the
        // sound queue fed.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // The texture belongs to the renderer and the renderer to the window, so they go in that
    // order.
    if (texture) SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    // The sound device closes before SDL ends.
    sound.reset();
    SDL_Quit();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    dirudu::StreamViewerOptions options;
    double seconds = 0.0;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        // An option that needs a value but comes last matches no branch below and ends in the
        // usage text.
        const bool hasValue = i + 1 < argc;
        if (argument == "--headless") options.headless = true;
        else if (argument == "--out" && hasValue) options.outFolder = argv[++i];
        else if (argument == "--host" && hasValue) options.host = argv[++i];
        else if (argument == "--discovery-port" && hasValue) {
            if (!ParsePort(argv[++i], options.discoveryPort)) return Usage();
        } else if (argument == "--session-port" && hasValue) {
            if (!ParsePort(argv[++i], options.sessionPort)) return Usage();
        } else if (argument == "--rtp-port" && hasValue) {
            if (!ParsePort(argv[++i], options.rtpPort)) return Usage();
        } else if (argument == "--png-every" && hasValue) {
            // atoi gives 0 for text that is no number, so the check below refuses that along with
            // zero and negative values.
            options.pngEvery = std::atoi(argv[++i]);
            if (options.pngEvery <= 0) return Usage();
        } else if (argument == "--fov" && hasValue) {
            dirudu::ViewerFov& fov = options.cameraFov;
            char tail = 0;
            // The extra %c catches trailing text: "1,1,0.8,0.8" converts four fields and passes,
            // "1,1,0.8,0.8x" converts five and is refused. The negated comparison also refuses
            // NaN.
            if (std::sscanf(argv[++i], "%lf,%lf,%lf,%lf%c", &fov.left, &fov.right, &fov.top, &fov.bottom, &tail) != 4 ||
                !(fov.left > 0 && fov.right > 0 && fov.top > 0 && fov.bottom > 0))
                return Usage();
        } else if (argument == "--seconds" && hasValue) {
            seconds = std::atof(argv[++i]);
            if (!(seconds > 0)) return Usage();
        } else {
            return Usage();
        }
    }
    // Installed before the start, so an interrupt that arrives while the viewer starts is
    // remembered and ends the loop at its first check.
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    dirudu::StreamViewer viewer(options);
    if (!viewer.Start()) return 1;
    // Prints the ports the viewer reports rather than the options, which may have asked for 0.
    std::printf("dirudu-stream-viewer: search on udp %d, session on tcp %d, video on rtp %d, sound on rtp %d%s\n",
                viewer.DiscoveryPort(), viewer.SessionPort(), viewer.Video() ? viewer.Video()->RtpPort() : 0,
                viewer.Audio() ? viewer.Audio()->RtpPort() : 0,
                options.headless ? (", writing to " + options.outFolder).c_str() : "");
    // Output to a pipe or file is buffered in full, so without the flush a program waiting for
    // this line could miss it until the exit.
    std::fflush(stdout);
    // The clock counts in whole ticks, hence the cast from fractional seconds. Without --seconds
    // the value stays 0 and the end lies at the clock's maximum, so only s_Quit ends the run.
    const auto until = seconds > 0 ? std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                                            std::chrono::duration<double>(seconds))
                                   : std::chrono::steady_clock::time_point::max();
    int code = 0;
    if (options.headless) {
        while (!s_Quit && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    } else {
        code = RunWindow(viewer, until);
    }
    // Must come before the summary: stopping finishes the MP4, and only then does RecordingFile
    // name the last stream's file.
    viewer.Stop();
    // What the glasses said, in order, for a run to be checked afterwards.
    std::string said;
    // Joins the lines as "first | second", with no separator before the first.
    for (const std::string& line : viewer.Received()) said += (said.empty() ? "" : " | ") + line;
    std::printf("dirudu-stream-viewer: received %s\n", said.c_str());
    const dirudu::ViewerVideoReceiver* video = viewer.Video();
    std::printf("dirudu-stream-viewer: %d pictures decoded%s\n", video ? video->FramesDecoded() : 0,
                video && !video->RecordingFile().empty() ? (", recorded " + video->RecordingFile().string()).c_str() : "");
    if (const dirudu::ViewerAudioReceiver* audio = viewer.Audio(); audio && audio->SamplesDecoded() > 0)
        std::printf("dirudu-stream-viewer: %.1f s of sound decoded%s\n",
                    static_cast<double>(audio->SamplesDecoded()) / dirudu::ViewerAudioReceiver::SampleRate,
                    !audio->RecordingFile().empty() ? (", recorded " + audio->RecordingFile().string()).c_str() : "");
    // Still 1 when the window could not be opened, although the summary has been printed.
    return code;
}
