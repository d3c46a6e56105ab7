/*
 * Plays the cameras, the IMU and the magnetic sensor of the simulated glasses from one thread.
 * Main picks the capturing stream that is due first, and Emit schedules its next capture, builds a
 * data object and calls the stream's callback with that object's handle. The simulator's lock
 * guards the whole state and is given up only while waiting and during a callback. m_Wake tells
 * the thread to look again; m_Idle tells waiters that a callback has ended or that nothing is due.
 * Camera captures also need their frames loaded first.
 */
#include "zvapi/SimSensors.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <map>
#include <tuple>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/app/Debug.h"
#include "engine/video/VideoDecoder.h"
#include "imaging/ImageCodec.h"
#include "intake/JsonDepth.h"
#include "intake/RegularFile.h"
#include "zvapi/DeviceState.h"
#include "zvapi/SensorState.h"
#include "zvapi/SimEnterprise.h"
#include "zvapi/Simulator.h"

namespace zvsim {

namespace {

using detail::SensorProfile;
using detail::SensorState;
using detail::StreamKind;
using detail::StreamObject;

constexpr float kGravity = 9.80665f;
constexpr double kMaxRate = 10000;
// On the steady clock a thread that fell this far behind skips the captures it missed.
constexpr std::uint64_t kMaxBacklogNanos = 100'000'000;

// The range keeps every period between 100,000 ns and one second. A period of zero would leave a
// stream due at the same moment for ever and the thread would never get past it.
bool ValidRate(double rate) { return std::isfinite(rate) && rate >= 1 && rate <= kMaxRate; }

// Rounded to the nearest nanosecond: 60 a second gives 16,666,667.
std::uint64_t PeriodOf(double rate) { return static_cast<std::uint64_t>(std::llround(1e9 / rate)); }

// The two frames differ in the sign of z: (1, 2, 3) becomes (1, 2, -3).
ZVVector3f Native(const engine::Vector3& v) { return {v.x, v.y, -v.z}; }

// The "sensors" section of a model's profile; the defaults where it says nothing.
SensorProfile ReadSensorProfile(const std::filesystem::path& file) {
    SensorProfile profile;
    const intake::FileText text = intake::ReadRegularFile(file);
    // A profile that cannot be read gives the defaults without a log line; only bad content is
    // reported, further down.
    if (!text) return profile;
    try {
        const nlohmann::json root = intake::ParseJson(text.text);
        if (!root.contains("sensors")) return profile;
        const nlohmann::json& sensors = root.at("sensors");
        profile.imuRate = sensors.value("imuRate", profile.imuRate);
        profile.magneticRate = sensors.value("magneticRate", profile.magneticRate);
        if (sensors.contains("magneticField")) {
            const nlohmann::json& f = sensors.at("magneticField");
            if (!f.is_array() || f.size() != 3) throw std::runtime_error("magneticField needs three numbers");
            profile.magneticField = {f[0].get<float>(), f[1].get<float>(), f[2].get<float>()};
        }
        if (sensors.contains("grayCamera")) {
            const nlohmann::json& gray = sensors.at("grayCamera");
            profile.hasGrayCamera = true;
            profile.grayRate = gray.value("rate", profile.grayRate);
            profile.grayExposure = gray.value("exposure", profile.grayExposure);
            profile.grayGain = gray.value("gain", profile.grayGain);
            // Once the section is there its frames are required: a missing list throws here and an
            // empty one just below.
            for (const nlohmann::json& pair : gray.at("frames")) {
                if (!pair.is_array() || pair.size() != 2) throw std::runtime_error("a gray frame is [left, right]");
                profile.grayFrames.emplace_back(pair[0].get<std::string>(), pair[1].get<std::string>());
            }
            if (profile.grayFrames.empty()) throw std::runtime_error("grayCamera needs frames");
        }
        if (sensors.contains("rgbCamera")) {
            const nlohmann::json& rgb = sensors.at("rgbCamera");
            profile.hasRgbCamera = true;
            profile.rgbRate = rgb.value("rate", profile.rgbRate);
            profile.rgbVideo = rgb.at("video").get<std::string>();
        }
        // The setters refuse bad rates one by one, but values from the file bypass them, so the
        // same test is needed here.
        if (!ValidRate(profile.imuRate) || !ValidRate(profile.magneticRate) || !ValidRate(profile.grayRate) ||
            !ValidRate(profile.rgbRate))
            throw std::runtime_error("a rate is not 1..10000");
    } catch (const std::exception& error) {
        engine::Debug::LogError("[zv_api] the sensors of " + file.string() + " are not valid: " + error.what());
        // A fresh profile and not the partly filled one, which might already claim a camera whose
        // frames were never read.
        return SensorProfile();
    }
    return profile;
}

// Decoded gray images by file, kept for the process: every Reset plays the same files.
detail::GrayPixels DecodeGray(const std::filesystem::path& file, std::uint32_t& width, std::uint32_t& height) {
    static std::mutex s_Lock;
    struct Decoded {
        detail::GrayPixels pixels;
        std::uint32_t width = 0, height = 0;
    };
    static std::map<std::filesystem::path, Decoded> s_Cache;
    // Held through the decoding, so two callers who want the same file do not both decode it.
    std::lock_guard lock(s_Lock);
    auto found = s_Cache.find(file);
    if (found == s_Cache.end()) {
        Decoded decoded;
        const intake::FileText text = intake::ReadRegularFile(file);
        if (text) {
            const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.text.data());
            if (auto image = imaging::ImageCodec::Decode({bytes, text.text.size()}, 1)) {
                decoded.pixels = std::make_shared<const std::vector<std::uint8_t>>(std::move(image->pixels));
                decoded.width = static_cast<std::uint32_t>(image->width);
                decoded.height = static_cast<std::uint32_t>(image->height);
            }
        }
        // A failure is not remembered, so a later call tries the file again. The two sizes are
        // left as the caller set them.
        if (!decoded.pixels) return nullptr;
        found = s_Cache.emplace(file, std::move(decoded)).first;
    }
    width = found->second.width;
    height = found->second.height;
    return found->second.pixels;
}

// The camera video's pictures as RGB_888 images of width x height, rows top to bottom; decoded once
// by file and size for the process.
std::shared_ptr<const std::vector<detail::RgbPixels>> DecodeVideo(const std::filesystem::path& file, int width,
                                                                  int height, std::string& error) {
    static std::mutex s_Lock;
    static std::map<std::tuple<std::filesystem::path, int, int>, std::shared_ptr<const std::vector<detail::RgbPixels>>>
        s_Cache;
    std::lock_guard lock(s_Lock);
    // The size belongs to the key because the stored pictures are already scaled: the same video
    // at another resolution is a separate entry.
    const auto key = std::make_tuple(file, width, height);
    if (auto found = s_Cache.find(key); found != s_Cache.end()) return found->second;
    engine::video_detail::VideoDecoder decoder;
    engine::video_detail::VideoDecoder::Options options;
    options.threads = 1;
    options.decodeAudio = false;
    // The decoder takes absolute paths only, and the data folder may be given relative.
    std::error_code absolute;
    if (!decoder.Open(std::filesystem::absolute(file, absolute).string(), options)) {
        error = decoder.error();
        return nullptr;
    }
    const int sourceWidth = decoder.info().width, sourceHeight = decoder.info().height;
    auto frames = std::make_shared<std::vector<detail::RgbPixels>>();
    engine::video_detail::DecodedFrame decoded;
    // Ends on the first result that is not a picture, be it the end or an error. Pictures decoded
    // before that are kept, and only a video without any counts as a failure.
    while (decoder.NextFrame(decoded) == engine::video_detail::VideoDecoder::Result::Frame) {
        imaging::Image rgba{sourceWidth, sourceHeight, 4, std::move(decoded.rgba)};
        // Checked before the flip and the resize, which work from the stated size.
        if (!rgba.IsValid()) {
            error = "a picture does not fit the video's size";
            return nullptr;
        }
        imaging::ImageCodec::FlipVertically(rgba);
        if (sourceWidth != width || sourceHeight != height) rgba = imaging::ImageCodec::Resize(rgba, width, height);
        imaging::Image rgb = imaging::ImageCodec::ConvertChannels(rgba, 3);
        frames->push_back(std::make_shared<const std::vector<std::uint8_t>>(std::move(rgb.pixels)));
        // The pixels were moved out above, so the frame is put back into a defined state before
        // the decoder fills it again.
        decoded = {};
    }
    if (frames->empty()) {
        error = decoder.error().empty() ? "no picture" : decoder.error();
        return nullptr;
    }
    // Only successes are kept. Callers share the pictures through const pointers, so nobody may
    // write into them.
    s_Cache.emplace(key, frames);
    return frames;
}

// An RGB_888 image as YUV_420_888 (full-range BT.601): the Y plane, then U and V, each chroma
// sample the mean of its 2 x 2 block.
detail::RgbPixels ToYuv(const std::vector<std::uint8_t>& rgb, int width, int height) {
    // Halves are rounded down, so the last column or row of an odd size adds no chroma. At 1920 x
    // 1080 each chroma plane is 960 x 540, and the image takes 2,073,600 + 2 x 518,400 = 3,110,400
    // bytes.
    const int cw = width / 2, ch = height / 2;
    auto yuv = std::make_shared<std::vector<std::uint8_t>>(static_cast<std::size_t>(width) * height +
                                                           2 * static_cast<std::size_t>(cw) * ch);
    std::uint8_t* y = yuv->data();
    std::uint8_t* u = y + static_cast<std::size_t>(width) * height;
    std::uint8_t* v = u + static_cast<std::size_t>(cw) * ch;
    // Needed at the upper edge: pure blue gives U = 128 + 127.5 = 255.5, which rounds to 256 and
    // would wrap to 0 as a byte.
    const auto clamp = [](float value) { return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L)); };
    for (int row = 0; row < height; ++row)
        for (int col = 0; col < width; ++col) {
            const std::uint8_t* p = &rgb[(static_cast<std::size_t>(row) * width + col) * 3];
            // The three weights add up to 1, so a gray of 100 keeps the brightness 100.
            y[static_cast<std::size_t>(row) * width + col] = clamp(0.299f * p[0] + 0.587f * p[1] + 0.114f * p[2]);
        }
    for (int row = 0; row < ch; ++row)
        for (int col = 0; col < cw; ++col) {
            float r = 0, g = 0, b = 0;
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    const std::uint8_t* p = &rgb[(static_cast<std::size_t>(row * 2 + dy) * width + col * 2 + dx) * 3];
                    r += p[0], g += p[1], b += p[2];
                }
            r /= 4, g /= 4, b /= 4;
            // The weights of U, like those of V, add up to 0, so any gray gives 128.
            u[static_cast<std::size_t>(row) * cw + col] = clamp(128.0f - 0.168736f * r - 0.331264f * g + 0.5f * b);
            v[static_cast<std::size_t>(row) * cw + col] = clamp(128.0f + 0.5f * r - 0.418688f * g - 0.081312f * b);
        }
    return yuv;
}

// The turn from one orientation to the next in `nanos`, in radians a second about the glasses' own
// axes (native frame).
ZVVector3f TurnRate(const engine::Quaternion& from, const engine::Quaternion& to, std::uint64_t nanos) {
    float degrees = 0;
    engine::Vector3 axis;
    (engine::Quaternion::Inverse(from) * to).ToAngleAxis(degrees, axis);
    // More than half a turn is the long way round: 350 degrees becomes -10 about the same axis.
    if (degrees > 180.0f) degrees -= 360.0f;
    // Without a turn the axis means nothing, so it is not used.
    if (degrees == 0.0f) return {0, 0, 0};
    const float seconds = static_cast<float>(nanos) * 1e-9f;
    // Degrees over the period become radians a second: 1 degree in 1 ms is about 17.45.
    return Native(axis * (degrees * (3.14159265358979f / 180.0f) / seconds));
}

}  // namespace

// What NextDue tells Emit: the kind selects the table, the handle the stream, and the time is the
// scheduled one, not the moment it is handled.
struct SimSensors::Due {
    StreamKind kind;
    std::uint64_t handle;
    std::uint64_t time;
};

SimSensors::SimSensors(Simulator& simulator)
    : m_Simulator(simulator), m_State(std::make_unique<SensorState>()) {
    // Started in the body, after the members are built, since Main uses them at once.
    m_Thread = std::thread([this] { Main(); });
}

SimSensors::~SimSensors() {
    {
        auto lock = m_Simulator.Lock();
        // Set under the lock, so the thread cannot test it, miss the change and then go to sleep
        // after the notification.
        m_Stop = true;
    }
    m_Wake.notify_all();
    // Joined without the lock, which the thread needs to leave its wait. A callback that is still
    // running is waited for.
    m_Thread.join();
}

// Each image stores these two values when it is captured, so images already made keep the old
// ones.
void SimSensors::SetGrayCameraExposure(std::uint32_t exposure, std::uint32_t gain) {
    auto lock = m_Simulator.Lock();
    m_State->profile.grayExposure = exposure;
    m_State->profile.grayGain = gain;
}

// A refused rate changes nothing. An accepted one does not move the capture already scheduled;
// Emit uses it for the one after that. The other rate setters work the same way, and Reset brings
// back the profile's rates.
bool SimSensors::SetGrayCameraRate(double rate) {
    if (!ValidRate(rate)) return false;
    auto lock = m_Simulator.Lock();
    m_State->profile.grayRate = rate;
    return true;
}

bool SimSensors::SetImuRate(double rate) {
    if (!ValidRate(rate)) return false;
    auto lock = m_Simulator.Lock();
    m_State->profile.imuRate = rate;
    return true;
}

bool SimSensors::SetMagneticRate(double rate) {
    if (!ValidRate(rate)) return false;
    auto lock = m_Simulator.Lock();
    m_State->profile.magneticRate = rate;
    return true;
}

// Given in the world's axes of the engine frame; each capture turns it into the glasses' own axes.
void SimSensors::SetMagneticField(const engine::Vector3& field) {
    auto lock = m_Simulator.Lock();
    m_State->profile.magneticField = field;
}

std::optional<int> SimSensors::LastCalibrationResult() const {
    auto lock = m_Simulator.Lock();
    return m_State->lastCalibrationResult;
}

void SimSensors::WaitIdle() {
    // Called from a sensor callback this would wait for that very callback to end, so it returns
    // at once.
    if (std::this_thread::get_id() == m_Thread.get_id()) return;
    auto lock = m_Simulator.Lock();
    // Idle means that no callback is running and no stream is due at the present time. A stop also
    // ends the wait, since nothing will be delivered after it.
    m_Idle.wait(lock, [this] {
        if (m_Stop) return true;
        const auto due = NextDue();
        return m_InCallback == 0 && (!due || due->time > m_Simulator.Now());
    });
}

void SimSensors::Reset(const SimulatorOptions& options) {
    // The file is read before the lock is taken, so the disk does not hold up the other users of
    // the simulator.
    SensorProfile profile = ReadSensorProfile(options.profileFolder / (options.profile + ".json"));
    auto lock = m_Simulator.Lock();
    SensorState& s = *m_State;
    // Switched off first: the wait below gives up the lock, and the thread could otherwise start
    // another callback before the tables are cleared.
    for (auto* table : {&s.grayCameras, &s.rgbCameras, &s.imus, &s.magnetics})
        table->ForEach([](std::uint64_t, StreamObject& stream) { stream.capturing = false; });
    // A callback that resets the simulator must not wait for itself. Emit allows for this by not
    // touching its stream after the callback.
    if (std::this_thread::get_id() != m_Thread.get_id()) m_Idle.wait(lock, [this] { return m_InCallback == 0; });
    s.grayCameras.Clear();
    s.grayImages.Clear();
    s.rgbCameras.Clear();
    s.rgbImages.Clear();
    s.rgbFrames.clear();
    s.yuvFrames.clear();
    s.imus.Clear();
    s.imuSamples.Clear();
    s.magnetics.Clear();
    s.magneticSamples.Clear();
    s.calibrations.clear();
    s.lastCalibrationResult.reset();
    // An empty list is what makes LoadGrayFrames read again, this time from the new profile. The
    // RGB list works the same way.
    s.grayFrames.clear();
    s.grayWidth = s.grayHeight = 0;
    s.profile = std::move(profile);
    s.profileFolder = options.profileFolder;
}

void SimSensors::Wake() {
    // Taking the lock orders the wake after the thread's look at the clock, so it is never lost.
    { auto lock = m_Simulator.Lock(); }
    m_Wake.notify_all();
}

// Called with the lock held, which the wait gives up and takes back. Objects looked up before the
// call may be gone afterwards and have to be found again.
void SimSensors::WaitOutOfCallback(std::unique_lock<std::mutex>& lock, std::uint64_t stream) {
    if (std::this_thread::get_id() == m_Thread.get_id()) return;
    m_Idle.wait(lock, [&] { return m_InCallback != stream; });
}

// Takes no lock itself, so the caller must hold the simulator's. After a success it does nothing
// until Reset empties the frames.
bool SimSensors::LoadGrayFrames() {
    SensorState& s = *m_State;
    if (!s.grayFrames.empty()) return true;
    const detail::DeviceState& device = m_Simulator.state();
    const DeviceProfile* left = device.profile ? device.profile->Device(ZV_DEVICE_LEFT_GRAYSCALE_CAMERA) : nullptr;
    // The left camera's resolution is the measure for both eyes; without it no frame can be
    // accepted.
    if (!left || !left->resolution) return false;
    const auto width = static_cast<std::uint32_t>(left->resolution->width);
    const auto height = static_cast<std::uint32_t>(left->resolution->height);
    std::vector<std::pair<detail::GrayPixels, detail::GrayPixels>> frames;
    for (const auto& [leftFile, rightFile] : s.profile.grayFrames) {
        detail::GrayPixels images[2];
        const std::string* files[2] = {&leftFile, &rightFile};
        for (int eye = 0; eye < 2; ++eye) {
            std::uint32_t w = 0, h = 0;
            images[eye] = DecodeGray(s.profileFolder / *files[eye], w, h);
            // One bad image refuses the whole set. The frames are gathered in a local list, so
            // none of them reach the state in that case.
            if (!images[eye] || w != width || h != height) {
                engine::Debug::LogError("[zv_api] the gray frame " + *files[eye] + " cannot be read or is not " +
                                        std::to_string(width) + " x " + std::to_string(height));
                return false;
            }
        }
        frames.emplace_back(images[0], images[1]);
    }
    if (frames.empty()) return false;
    s.grayFrames = std::move(frames);
    s.grayWidth = width;
    s.grayHeight = height;
    return true;
}

// Like LoadGrayFrames, this relies on the caller's lock and loads once until Reset.
bool SimSensors::LoadRgbFrames() {
    SensorState& s = *m_State;
    if (!s.rgbFrames.empty()) return true;
    const detail::DeviceState& device = m_Simulator.state();
    const DeviceProfile* camera = device.profile ? device.profile->Device(ZV_DEVICE_RGB_CAMERA) : nullptr;
    if (!camera || !camera->resolution || s.profile.rgbVideo.empty()) return false;
    const int width = camera->resolution->width, height = camera->resolution->height;
    // A single row or column would leave the chroma planes empty.
    if (width < 2 || height < 2) return false;
    std::string error;
    const auto frames = DecodeVideo(s.profileFolder / s.profile.rgbVideo, width, height, error);
    if (!frames) {
        engine::Debug::LogError("[zv_api] the RGB camera's video " + s.profile.rgbVideo + " cannot be read: " + error);
        return false;
    }
    // Copies the pointers, not the pixels.
    s.rgbFrames = *frames;
    s.yuvFrames.clear();
    // Both lists keep the same order, because Emit uses one index for either format.
    for (const detail::RgbPixels& rgb : s.rgbFrames) s.yuvFrames.push_back(ToYuv(*rgb, width, height));
    return true;
}

bool SimSensors::SetRgbCameraRate(double rate) {
    if (!ValidRate(rate)) return false;
    auto lock = m_Simulator.Lock();
    m_State->profile.rgbRate = rate;
    return true;
}

std::optional<SimSensors::Due> SimSensors::NextDue() const {
    std::optional<Due> next;
    const auto visit = [&](StreamKind kind, auto& table) {
        table.ForEach([&](std::uint64_t handle, const StreamObject& stream) {
            // A stream without a callback is never due. The strict comparison lets the first one
            // visited win a tie, so at equal times a gray capture comes before RGB, IMU and
            // magnetic ones.
            if (stream.capturing && stream.callback && (!next || stream.nextDue < next->time))
                next = Due{kind, handle, stream.nextDue};
        });
    };
    SensorState& s = *m_State;
    visit(StreamKind::GrayCamera, s.grayCameras);
    visit(StreamKind::RgbCamera, s.rgbCameras);
    visit(StreamKind::Imu, s.imus);
    visit(StreamKind::Magnetic, s.magnetics);
    return next;
}

void SimSensors::Main() {
    auto lock = m_Simulator.Lock();
    while (!m_Stop) {
        const std::uint64_t now = m_Simulator.Now();
        const std::optional<Due> due = NextDue();
        // One capture at a time, then a new look: the callback may have stopped streams, started
        // others or moved the clock. A backlog is thus delivered in the order of its times.
        if (due && due->time <= now) {
            Emit(lock, *due, now);
            continue;
        }
        // Reached only when nothing is due, which is what WaitIdle waits for.
        m_Idle.notify_all();
        // The steady clock moves by itself, so the thread sleeps until the due time, which lies
        // after now here. On any other clock only a wake can make something due. Waking early does
        // no harm, as the loop checks again.
        if (due && m_Simulator.clockMode() == ClockMode::Steady)
            m_Wake.wait_for(lock, std::chrono::nanoseconds(due->time - now));
        else
            m_Wake.wait(lock);
    }
    // Lets waiters see m_Stop when the loop ends.
    m_Idle.notify_all();
}

// Entered and left with the lock held. The next due time is set before anything can return early,
// so a capture that is dropped does not come up again.
void SimSensors::Emit(std::unique_lock<std::mutex>& lock, const Due& due, std::uint64_t now) {
    SensorState& s = *m_State;
    const detail::DeviceState& device = m_Simulator.state();
    auto& table = due.kind == StreamKind::GrayCamera  ? s.grayCameras
                  : due.kind == StreamKind::RgbCamera ? s.rgbCameras
                  : due.kind == StreamKind::Imu       ? s.imus
                                                      : s.magnetics;
    // The lock has been held since NextDue found this handle, so it is still in the table.
    StreamObject& stream = *table.Find(due.handle);
    const double rate = due.kind == StreamKind::GrayCamera  ? s.profile.grayRate
                        : due.kind == StreamKind::RgbCamera ? s.profile.rgbRate
                        : due.kind == StreamKind::Imu       ? s.profile.imuRate
                                                            : s.profile.magneticRate;
    const std::uint64_t period = PeriodOf(rate);
    const std::uint64_t time = due.time;
    // Counted from the scheduled time, so lateness does not add up: at 1,000 a second a capture
    // due at 5,000,000 ns but handled at 5,200,000 is followed by one at 6,000,000.
    stream.nextDue = time + period;
    // Only the steady clock skips. On a clock moved by hand every capture in between is delivered,
    // however far it jumps.
    if (m_Simulator.clockMode() == ClockMode::Steady && now > time + kMaxBacklogNanos) stream.nextDue = now + period;
    // Counts dropped captures too, so they show as a gap in the numbers.
    const std::uint64_t sequence = stream.sequence++;

    // A live pose is the same for every time asked, so without keyframes the IMU reports no
    // turning and only gravity.
    const auto headAt = [&](std::uint64_t t) {
        return device.motion.hasKeyframes() ? device.motion.Sample(t) : device.livePose;
    };
    std::uint64_t data = 0;
    if (due.kind == StreamKind::GrayCamera) {
        if (s.grayFrames.empty()) return;
        // The frames repeat: with three of them, number 7 shows frame 1.
        const auto& [left, right] = s.grayFrames[sequence % s.grayFrames.size()];
        // A capture of its own, stamped with its number.
        const auto stamped = [sequence](const detail::GrayPixels& pixels) {
            // The decoded pixels are shared by the whole process, so the stamp goes into a copy.
            // Number 258 is written as the bytes 2, 1, 0, 0.
            auto copy = std::make_shared<std::vector<std::uint8_t>>(*pixels);
            const auto number = static_cast<std::uint32_t>(sequence);
            for (std::size_t i = 0; i < 4 && i < copy->size(); ++i) (*copy)[i] = static_cast<std::uint8_t>(number >> (8 * i));
            return detail::GrayPixels(std::move(copy));
        };
        data = s.grayImages.Add({due.handle, stamped(left), stamped(right), s.grayWidth, s.grayHeight, time,
                                 s.profile.grayExposure, s.profile.grayGain});
    } else if (due.kind == StreamKind::RgbCamera) {
        // The camera's sensor switched off: the time passes without a capture.
        if (s.rgbFrames.empty() || !m_Simulator.enterprise().RgbCameraEnabled()) return;
        const std::size_t index = sequence % s.rgbFrames.size();
        const detail::RgbPixels& source =
            stream.format == ZV_RGB_CAMERA_FORMAT_YUV_420_888 ? s.yuvFrames[index] : s.rgbFrames[index];
        // A capture of its own, stamped with its number in its first four bytes (little-endian).
        auto copy = std::make_shared<std::vector<std::uint8_t>>(*source);
        const auto number = static_cast<std::uint32_t>(sequence);
        // In a YUV image these bytes are the first four brightness samples.
        for (std::size_t i = 0; i < 4 && i < copy->size(); ++i) (*copy)[i] = static_cast<std::uint8_t>(number >> (8 * i));
        data = s.rgbImages.Add({due.handle, detail::RgbPixels(std::move(copy)), time});
    } else if (due.kind == StreamKind::Imu) {
        const engine::Pose pose = headAt(time);
        // The times are unsigned, so near the start they are held at 0 instead of wrapping to a
        // huge value.
        const engine::Pose before = headAt(time >= period ? time - period : 0);
        const engine::Pose earlier = headAt(time >= 2 * period ? time - 2 * period : 0);
        const float seconds = static_cast<float>(period) * 1e-9f;
        // The second difference of three positions. With 0, 1 and 3 mm at 10 ms steps it is (0.003
        // - 0.002 + 0) / 0.0001 = 10 m/s².
        const engine::Vector3 acceleration =
            (pose.position - before.position * 2.0f + earlier.position) / (seconds * seconds);
        // An accelerometer at rest feels the push against gravity, so a still, level head reads
        // 9.80665 upwards. The inverse rotation turns the sum into the glasses' own axes.
        const engine::Vector3 felt =
            engine::Quaternion::Inverse(pose.rotation) * (acceleration + engine::Vector3(0, kGravity, 0));
        data = s.imuSamples.Add({due.handle, time, TurnRate(before.rotation, pose.rotation, period), Native(felt)});
    } else {
        const engine::Pose pose = headAt(time);
        data = s.magneticSamples.Add(
            {due.handle, time, Native(engine::Quaternion::Inverse(pose.rotation) * s.profile.magneticField)});
    }

    // Set before the lock is given up, so anyone who takes the lock next sees that this stream is
    // busy.
    m_InCallback = due.handle;
    // Copied out because the callback may destroy its own stream; nothing below uses the stream
    // again.
    const ZVSensorCaptureCallback callback = stream.callback;
    const std::uint64_t user = stream.user;
    // The callback runs without the lock, so it can call functions that take it. The data object
    // stays in its table after the callback returns.
    lock.unlock();
    // An exception that left the thread's function would end the process, so it stops here and
    // later captures go on.
    try {
        callback(due.handle, data, user);
    } catch (...) {
        engine::Debug::LogError("[zv_api] a sensor callback failed");
    }
    // Taken back before the mark is cleared, since the waiters test it under the lock and Main
    // goes on with the lock held.
    lock.lock();
    m_InCallback = 0;
    m_Idle.notify_all();
}

}  // namespace zvsim
