#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Pose.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/TextAnchor.h"

namespace dirudu {

// A small head-locked window of how the application performs: the frame rate with its frame
// time, 30 bars of whether recent samples met the target rate (the newest on the right), and the
// memory in use, its peak and the device's limit. One instance for the process, kept across scene
// changes; the debug settings switch it on and off. The per-frame path builds no strings: rate
// texts are prepared once and memory texts rewritten only when the shown value changes. Main
// thread.
class ZVVisualProfiler : public engine::Behaviour {
public:
    static constexpr int maxStringLength = 32;
    static constexpr int maxTargetFrameRate = 120;
    static constexpr int maxFrameTimings = 128;
    static constexpr int frameRange = 30;
    static constexpr int AppFrameRate = 45;
    static inline const engine::Vector2 defaultWindowRotation{10, 20};
    static inline const engine::Vector3 defaultWindowScale{0.2f, 0.04f, 1.0f};
    static constexpr const char* usedMemoryString = "Used: ";
    static constexpr const char* peakMemoryString = "Peak: ";
    static constexpr const char* limitMemoryString = "Limit: ";

    // The instance, made on a kept object "VisualProfiler" when there is none.
    static engine::Ref<ZVVisualProfiler> Instance();
    // Activates or deactivates the profiler's object (inactive, it does no work).
    void Switch(bool flag);

    engine::Ref<engine::Transform> WindowParent() const;
    void SetWindowParent(const engine::Ref<engine::Transform>& parent) { m_WindowParent = parent; }
    bool IsVisible() const { return isVisible; }
    void SetIsVisible(bool visible) { isVisible = visible; }
    float FrameSampleRate() const { return frameSampleRate; }
    void SetFrameSampleRate(float seconds) { frameSampleRate = seconds; }
    engine::TextAnchor WindowAnchor() const { return windowAnchor; }
    void SetWindowAnchor(engine::TextAnchor anchor) { windowAnchor = anchor; }
    engine::Vector2 WindowOffset() const { return windowOffset; }
    void SetWindowOffset(const engine::Vector2& offset) { windowOffset = offset; }
    float WindowScale() const { return windowScale; }
    // Kept in [0.5, 5].
    void SetWindowScale(float scale);
    float WindowFollowSpeed() const { return windowFollowSpeed; }
    // Stores the absolute value.
    void SetWindowFollowSpeed(float speed);
    // The head: the session's centre camera anchor, else the main camera's transform; looked up
    // once.
    engine::Ref<engine::Transform> CenterCamera();

    // Settings, with their defaults.
    bool isVisible = true;
    float frameSampleRate = 0.1f;
    engine::TextAnchor windowAnchor = engine::TextAnchor::LowerCenter;
    engine::Vector2 windowOffset{0.1f, 0.1f};
    float windowScale = 1.0f;
    float windowFollowSpeed = 5.0f;
    int displayedDecimalDigits = 1;
    engine::Color baseColor{0.3125f, 0.3125f, 0.3125f, 1};
    engine::Color targetFrameRateColor{0.49609375f, 0.7265625f, 0, 1};
    engine::Color missedFrameRateColor{0.9453125f, 0.3125f, 0.1328125f, 1};
    engine::Color memoryUsedColor{0, 0.640625f, 0.93359375f, 1};
    engine::Color memoryPeakColor{0.99609375f, 0.72265625f, 0, 1};
    engine::Color memoryLimitColor{0.5859375f, 0.5859375f, 0.5859375f, 1};

    // What the window shows now.
    engine::Ref<engine::SceneObject> Window() const { return m_Window; }
    std::string CPUFrameRateText() const;
    std::string GPUFrameRateText() const;
    std::string UsedMemoryText() const;
    std::string PeakMemoryText() const;
    std::string LimitMemoryText() const;
    const engine::Color& BarColor(int index) const { return m_FrameInfoColors[index]; }
    // The prepared text of a CPU frame rate, clamped to 0..120.
    const std::string& CPUFrameRateStringFor(int frameRate) const;
    // Where the window heads for with this head and camera (vertical field of view in degrees,
    // near plane in metres).
    engine::Pose TargetPose(const engine::Transform& head, float fieldOfView, float nearPlane) const;
    // The memory text of a byte count with the set decimals ("Used: 512.5MB").
    std::string MemoryText(const char* prefix, std::uint64_t bytes) const;

    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void BuildWindow();
    void Sample();
    void UpdateMemory();
    bool WillDisplayedMemoryUsageDiffer(std::uint64_t oldBytes, std::uint64_t newBytes) const;
    void WriteMemory(const engine::Ref<engine::TextMesh>& text, const char* prefix, std::uint64_t bytes);

    engine::Ref<engine::Transform> m_WindowParent;
    bool m_SetUp = false;
    engine::Ref<engine::SceneObject> m_Window;
    engine::Ref<engine::TextMesh> m_CpuFrameRateText;
    engine::Ref<engine::TextMesh> m_GpuFrameRateText;
    engine::Ref<engine::TextMesh> m_UsedMemoryText;
    engine::Ref<engine::TextMesh> m_PeakMemoryText;
    engine::Ref<engine::TextMesh> m_LimitMemoryText;
    engine::Ref<engine::Transform> m_UsedAnchor;
    engine::Ref<engine::Transform> m_PeakAnchor;
    engine::Quaternion m_WindowHorizontalRotation;
    engine::Quaternion m_WindowHorizontalRotationInverse;
    engine::Quaternion m_WindowVerticalRotation;
    engine::Quaternion m_WindowVerticalRotationInverse;
    std::array<engine::Matrix4x4, frameRange> m_FrameInfoMatrices{};
    std::array<engine::Color, frameRange> m_FrameInfoColors{};
    double m_StopwatchStart = 0.0;
    int m_FrameCount = 0;
    std::array<std::string, maxTargetFrameRate + 1> m_CpuFrameRateStrings;
    std::array<std::string, maxTargetFrameRate + 1> m_GpuFrameRateStrings;
    std::array<char, maxStringLength> m_StringBuffer{};
    std::uint64_t m_MemoryUsage = 0;
    std::uint64_t m_PeakMemoryUsage = 0;
    std::uint64_t m_LimitMemoryUsage = 0;
    engine::Ref<engine::Material> m_DefaultMaterial;
    engine::Ref<engine::Material> m_DefaultInstancedMaterial;
    engine::Ref<engine::Material> m_BackgroundMaterial;
    engine::Ref<engine::Material> m_ForegroundMaterial;
    engine::Ref<engine::Material> m_TextMaterial;
    engine::Ref<engine::Mesh> m_QuadMesh;
    engine::Ref<engine::Transform> m_CenterCamera;
    bool m_CenterCameraLooked = false;
};

}  // namespace dirudu
