/*
 * Builds a small window that follows the head and feeds it from LateUpdate. OnEnable makes the
 * materials, the quad mesh, the window's objects and the prepared rate texts, but only for the
 * component that Awake registered as the instance. Each LateUpdate then moves the window, takes a
 * frame-rate sample when one is due, draws the sample bars and refreshes the memory figures. The
 * sample bars are drawn directly every frame, while the texts and memory bars are objects under
 * the window. What covers what rests on the render queues set in OnEnable.
 */
#include "sdk/core/profiler/ZVVisualProfiler.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/app/Debug.h"
#include "engine/app/SystemInfo.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/profiling/Profiler.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Shader.h"
#include "engine/render/TextMesh.h"
#include "engine/time/Time.h"
#include "sdk/core/ZVSessionManager.h"

namespace dirudu {

namespace {

constexpr const char* kShaderName = "Zelvo/Instanced-Colored";

// Returned by reference because Awake fills this slot and OnDestroy empties it.
engine::Ref<ZVVisualProfiler>& TheInstance() {
    static engine::Ref<ZVVisualProfiler> instance;
    return instance;
}

// A rate of 45 with one digit gives "CPU: 45 fps (22.2 ms)", since 1000 / 45 is 22.2. A rate of 0
// shows 0 ms instead of dividing by zero.
std::string FrameRateText(const char* prefix, int frameRate, int digits) {
    const double milliseconds = frameRate > 0 ? 1000.0 / frameRate : 0.0;
    char text[64];
    std::snprintf(text, sizeof text, "%s: %d fps (%.*f ms)", prefix, frameRate, digits, milliseconds);
    return text;
}

void Quiet(const engine::Ref<engine::Renderer>& renderer) {
    renderer->SetShadowCastingMode(engine::ShadowCastingMode::Off);
    renderer->SetReceiveShadows(false);
}

}  // namespace

// ------------------------------------------------------------------ instance and settings

engine::Ref<ZVVisualProfiler> ZVVisualProfiler::Instance() {
    engine::Ref<ZVVisualProfiler>& instance = TheInstance();
    if (!instance) {
        engine::Ref<engine::SceneObject> object = engine::SceneObject::Create("VisualProfiler");
        engine::Object::DontDestroyOnLoad(object);
        // Awake of the new component stores it in the slot that instance refers to, so nothing is
        // assigned here.
        object->AddComponent<ZVVisualProfiler>();
    }
    return instance;
}

void ZVVisualProfiler::Switch(bool flag) { sceneObject()->SetActive(flag); }

engine::Ref<engine::Transform> ZVVisualProfiler::WindowParent() const {
    return m_WindowParent ? m_WindowParent : transform();
}

void ZVVisualProfiler::SetWindowScale(float scale) { windowScale = engine::Mathf::Clamp(scale, 0.5f, 5.0f); }

// A negative speed would clamp the follow step in LateUpdate to 0 and leave the window standing
// still.
void ZVVisualProfiler::SetWindowFollowSpeed(float speed) { windowFollowSpeed = std::fabs(speed); }

engine::Ref<engine::Transform> ZVVisualProfiler::CenterCamera() {
    // A transform that was found is kept. While there is none, each call looks again, so a camera
    // that appears late is still picked up.
    if (!m_CenterCameraLooked || !m_CenterCamera) {
        m_CenterCameraLooked = true;
        m_CenterCamera = ZVSessionManager::Instance().CenterCameraAnchor();
        if (!m_CenterCamera) {
            if (engine::Ref<engine::Camera> camera = engine::Camera::main()) m_CenterCamera = camera->transform();
        }
    }
    return m_CenterCamera;
}

// ------------------------------------------------------------------ lifecycle

void ZVVisualProfiler::Awake() {
    engine::Ref<ZVVisualProfiler>& instance = TheInstance();
    // A second profiler removes its whole object and leaves the slot alone, so the first one stays
    // the instance.
    if (instance && instance.Get() != this) {
        engine::Object::Destroy(sceneObject());
        return;
    }
    instance = engine::Ref<ZVVisualProfiler>(this);
}

void ZVVisualProfiler::OnEnable() {
    // Switching the object off and on enables it again, and m_SetUp keeps that from building a
    // second window. The other test stops a duplicate that Awake has rejected from building one.
    if (m_SetUp || TheInstance().Get() != this) return;
    m_SetUp = true;

    engine::Ref<engine::Shader> shader = engine::Shader::Find(kShaderName);
    m_DefaultMaterial = engine::Object::New<engine::Material>(shader);
    m_DefaultMaterial->SetFloat("_ZWrite", 0.0f);
    m_DefaultMaterial->SetFloat("_ZTest", 0.0f);
    m_DefaultMaterial->SetRenderQueue(5000);
    // Without the shader m_DefaultInstancedMaterial stays null, and LateUpdate takes that as the
    // sign to draw the sample bars with m_DefaultMaterial.
    if (shader) {
        m_DefaultInstancedMaterial = engine::Object::New<engine::Material>(shader);
        m_DefaultInstancedMaterial->SetFloat("_ZWrite", 0.0f);
        m_DefaultInstancedMaterial->SetFloat("_ZTest", 0.0f);
        m_DefaultInstancedMaterial->SetRenderQueue(5000);
        m_DefaultInstancedMaterial->SetEnableInstancing(true);
    } else {
        engine::Debug::LogWarning(
            "A shader supporting instancing could not be found for the VisualProfiler, falling back to traditional "
            "rendering. This may impact performance.");
    }
    // Both copies are taken while the default material is still at queue 5000. The next steps
    // lower the others, which gives 4998 for the background, 4999 for the default material and the
    // texts, and 5000 for the foreground. Higher queues draw later, so the window's backing comes
    // first and the memory bars end up on top.
    m_BackgroundMaterial = engine::Object::New<engine::Material>(m_DefaultMaterial);
    m_ForegroundMaterial = engine::Object::New<engine::Material>(m_DefaultMaterial);
    m_DefaultMaterial->SetRenderQueue(m_ForegroundMaterial->renderQueue() - 1);
    m_BackgroundMaterial->SetRenderQueue(m_DefaultMaterial->renderQueue() - 1);
    m_TextMaterial = engine::Object::New<engine::Material>(engine::TextMesh::DefaultFontMaterial());
    m_TextMaterial->SetRenderQueue(m_DefaultMaterial->renderQueue());

    // A copy of the engine's quad, so that its unlimited bounds touch no other mesh.
    const engine::Ref<engine::Mesh> quad = engine::Primitives::GetMesh(engine::PrimitiveType::Quad);
    m_QuadMesh = engine::Object::New<engine::Mesh>();
    m_QuadMesh->SetVertices(quad->vertices());
    m_QuadMesh->SetUV(quad->uv());
    m_QuadMesh->SetTriangles(quad->triangles());
    // The huge bounds keep the sample bars from being culled by the size of the mesh.
    if (m_DefaultInstancedMaterial)
        m_QuadMesh->SetBounds(engine::Bounds(engine::Vector3::zero, engine::Vector3(1e30f, 1e30f, 1e30f)));
    // The first sample is timed from here. From zero, it would spread a few frames over the whole
    // time since start-up and show a rate far too low.
    m_StopwatchStart = engine::Time::unscaledTimeAsDouble();

    // The y value, 20 degrees, turns about the right axis and the x value, 10 degrees, about the
    // up axis. The inverses are kept so that TargetPose can mirror the tilt for opposite edges.
    m_WindowHorizontalRotation = engine::Quaternion::AngleAxis(defaultWindowRotation.y, engine::Vector3::right);
    m_WindowHorizontalRotationInverse = engine::Quaternion::Inverse(m_WindowHorizontalRotation);
    m_WindowVerticalRotation = engine::Quaternion::AngleAxis(defaultWindowRotation.x, engine::Vector3::up);
    m_WindowVerticalRotationInverse = engine::Quaternion::Inverse(m_WindowVerticalRotation);

    BuildWindow();

    // The index is the rate itself, and 120 is included because lookups clamp to it. The number of
    // decimals is fixed into these texts here.
    for (int i = 0; i <= maxTargetFrameRate; ++i) {
        m_CpuFrameRateStrings[i] = FrameRateText("CPU", i, displayedDecimalDigits);
        m_GpuFrameRateStrings[i] = FrameRateText("GPU", i, displayedDecimalDigits);
    }
}

// Makes the backing quad first and hangs everything else under it. Child positions are therefore
// fractions of the window, with its edges at -0.5 and 0.5, and they move and scale with it.
void ZVVisualProfiler::BuildWindow() {
    const auto makeQuad = [this](const char* name, const engine::Ref<engine::Transform>& parent,
                                 const engine::Ref<engine::Material>& material, const engine::Color& colour) {
        engine::Ref<engine::SceneObject> object = engine::SceneObject::Create(name, parent);
        object->AddComponent<engine::MeshFilter>()->SetSharedMesh(m_QuadMesh);
        engine::Ref<engine::MeshRenderer> renderer = object->AddComponent<engine::MeshRenderer>();
        renderer->SetMaterial(material);
        engine::MaterialPropertyBlock block;
        // The colour sits in a property block and not in the material, so quads and sample bars of
        // different colours can share one material.
        block.SetColor("_Color", colour);
        renderer->SetPropertyBlock(block);
        Quiet(renderer);
        return object;
    };
    const auto makeText = [this](const char* name, const engine::Ref<engine::Transform>& parent,
                                 const engine::Vector3& position, engine::TextAnchor anchor,
                                 const engine::Color& colour, const std::string& text) {
        engine::Ref<engine::SceneObject> object = engine::SceneObject::Create(name, parent);
        object->transform()->SetLocalPosition(position);
        object->transform()->SetLocalScale(engine::Vector3(0.0016f, 0.0016f, 0.0016f));
        engine::Ref<engine::TextMesh> mesh = object->AddComponent<engine::TextMesh>();
        mesh->SetFontSize(48);
        mesh->SetAnchor(anchor);
        mesh->SetRichText(false);
        mesh->SetColor(colour);
        mesh->SetText(text);
        mesh->SetMaterial(m_TextMaterial);
        Quiet(mesh);
        return mesh;
    };

    m_Window = makeQuad("VisualProfiler", WindowParent(), m_BackgroundMaterial, baseColor);
    m_Window->transform()->SetLocalScale(defaultWindowScale);
    const engine::Ref<engine::Transform> window = m_Window->transform();
    const engine::Color white(1, 1, 1, 1);
    m_CpuFrameRateText =
        makeText("CPUFrameRateText", window, {-0.495f, 0.5f, 0}, engine::TextAnchor::UpperLeft, white, "");
    m_GpuFrameRateText =
        makeText("GPUFrameRateText", window, {0.495f, 0.5f, 0}, engine::TextAnchor::UpperRight, white, "");
    // Hidden until Sample has a GPU rate other than 0 to show.
    m_GpuFrameRateText->sceneObject()->SetActive(false);
    // The memory labels begin with their prefix alone; UpdateMemory adds the figures.
    m_UsedMemoryText = makeText("UsedMemoryText", window, {-0.495f, 0, 0}, engine::TextAnchor::UpperLeft,
                                memoryUsedColor, usedMemoryString);
    m_PeakMemoryText = makeText("PeakMemoryText", window, {0, 0, 0}, engine::TextAnchor::UpperCenter, memoryPeakColor,
                                peakMemoryString);
    m_LimitMemoryText =
        makeText("LimitMemoryText", window, {0.495f, 0, 0}, engine::TextAnchor::UpperRight, white, limitMemoryString);

    // Each of the 30 bars gets a slot 1/30 wide and fills 80% of it, which leaves a gap between
    // neighbours. Bar 0 is centred at 0.483, at the right edge, and bar 29 at -0.483, so a higher
    // index means an older sample.
    const float width = 1.0f / frameRange;
    for (int i = 0; i < frameRange; ++i) {
        m_FrameInfoMatrices[i] = engine::Matrix4x4::TRS(engine::Vector3(0.5f - width / 2 - i * width, 0.15f, 0),
                                                        engine::Quaternion::identity,
                                                        engine::Vector3(0.8f * width, 0.2f, 1));
        // Bars without a sample yet look as if they had met the target.
        m_FrameInfoColors[i] = targetFrameRateColor;
    }

    engine::Ref<engine::SceneObject> limitBar = makeQuad("LimitBar", window, m_DefaultMaterial, memoryLimitColor);
    limitBar->transform()->SetLocalScale(engine::Vector3(0.99f, 0.2f, 1));
    limitBar->transform()->SetLocalPosition(engine::Vector3(0, -0.37f, 0));
    // An anchor sits on the left edge of the limit bar and its bar is centred 0.5 to the right of
    // it, so scaling the anchor in x stretches the bar from the left. At 0.25 the bar reaches from
    // -0.5 to -0.25, a quarter of the limit bar.
    const auto makeAnchor = [&](const char* name) {
        engine::Ref<engine::SceneObject> anchor = engine::SceneObject::Create(name, limitBar->transform());
        anchor->transform()->SetLocalPosition(engine::Vector3(-0.5f, 0, 0));
        return anchor->transform();
    };
    m_UsedAnchor = makeAnchor("UsedAnchor");
    engine::Ref<engine::Material> usedMaterial = engine::Object::New<engine::Material>(m_ForegroundMaterial);
    // One queue above the peak bar, so the used bar covers it and the peak shows only where it
    // reaches further.
    usedMaterial->SetRenderQueue(m_ForegroundMaterial->renderQueue() + 1);
    makeQuad("UsedBar", m_UsedAnchor, usedMaterial, memoryUsedColor)
        ->transform()
        ->SetLocalPosition(engine::Vector3(0.5f, 0, 0));
    m_PeakAnchor = makeAnchor("PeakAnchor");
    makeQuad("PeakBar", m_PeakAnchor, m_ForegroundMaterial, memoryPeakColor)
        ->transform()
        ->SetLocalPosition(engine::Vector3(0.5f, 0, 0));
    // Both bars start empty and grow with the memory.
    m_UsedAnchor->SetLocalScale(engine::Vector3(0, 1, 1));
    m_PeakAnchor->SetLocalScale(engine::Vector3(0, 1, 1));

    m_Window->SetActive(isVisible);
}

void ZVVisualProfiler::OnDestroy() {
    // The window can hang under a parent other than this object, so it would not always go down
    // with it.
    if (m_Window) engine::Object::Destroy(m_Window);
    // A duplicate being destroyed must not clear the slot that the real instance holds.
    if (TheInstance().Get() == this) TheInstance() = {};
}

// ------------------------------------------------------------------ per frame

engine::Pose ZVVisualProfiler::TargetPose(const engine::Transform& head, float fieldOfView, float nearPlane) const {
    // A wider view brings the window closer, but it stays at least 0.25 beyond the near plane so
    // that it is not clipped. With 60 degrees and a near plane of 0.3, 16 / 60 is 0.27 and the
    // result is 0.55; with 20 degrees it is 0.8.
    const float distance = std::max(16.0f / fieldOfView, nearPlane + 0.25f);
    const engine::Vector3 up = head.up() * windowOffset.y;
    const engine::Vector3 right = head.right() * windowOffset.x;
    engine::Vector3 offset = engine::Vector3::zero;
    engine::Quaternion tilt = engine::Quaternion::identity;
    const engine::Quaternion& h = m_WindowHorizontalRotation;
    const engine::Quaternion& hInverse = m_WindowHorizontalRotationInverse;
    const engine::Quaternion& v = m_WindowVerticalRotation;
    const engine::Quaternion& vInverse = m_WindowVerticalRotationInverse;
    // The row picks the sign of up and the horizontal tilt, the column the sign of right and the
    // vertical tilt. The default LowerCenter moves 0.1 down and tilts by the horizontal rotation
    // alone, while UpperCenter uses its inverse. The centre keeps zero offset and no tilt.
    switch (windowAnchor) {
        case engine::TextAnchor::UpperLeft: offset = up - right; tilt = hInverse * vInverse; break;
        case engine::TextAnchor::UpperCenter: offset = up; tilt = hInverse; break;
        case engine::TextAnchor::UpperRight: offset = up + right; tilt = hInverse * v; break;
        case engine::TextAnchor::MiddleLeft: offset = -right; tilt = vInverse; break;
        case engine::TextAnchor::MiddleCenter: break;
        case engine::TextAnchor::MiddleRight: offset = right; tilt = v; break;
        case engine::TextAnchor::LowerLeft: offset = -up - right; tilt = h * vInverse; break;
        case engine::TextAnchor::LowerCenter: offset = -up; tilt = h; break;
        case engine::TextAnchor::LowerRight: offset = -up + right; tilt = h * v; break;
    }
    // The tilt is multiplied on the right, so it turns in the head's own frame and holds when the
    // head leans.
    return engine::Pose(head.position() + head.forward() * distance + offset, head.rotation() * tilt);
}

void ZVVisualProfiler::LateUpdate() {
    // There is no window on a duplicate that never passed the check in OnEnable.
    if (!m_Window) return;

    const engine::Ref<engine::Transform> head = CenterCamera();
    if (m_Window->activeSelf() && head) {
        const float dt = engine::Time::deltaTime();
        // The share of the remaining way covered this frame: 0.02 s at speed 5 gives a tenth. The
        // clamp stops a long frame from carrying the window past its target.
        const float t = engine::Mathf::Clamp01(dt * windowFollowSpeed);
        engine::Ref<engine::Camera> camera = engine::Camera::main();
        // The head may come from the session without any main camera, hence the stand-by values of
        // 60 degrees and 0.3.
        const engine::Pose target = TargetPose(*head, camera ? camera->fieldOfView() : 60.0f,
                                               camera ? camera->nearClipPlane() : 0.3f);
        const engine::Ref<engine::Transform> window = m_Window->transform();
        window->SetPosition(engine::Vector3::Lerp(window->position(), target.position, t));
        window->SetRotation(engine::Quaternion::Slerp(window->rotation(), target.rotation, t));
        // Set every frame, so a changed scale shows without a rebuild. Scale 2 makes the window
        // 0.4 by 0.08.
        window->SetLocalScale(defaultWindowScale * windowScale);
    }

    // Comes before the drawing, so a new sample's bar appears in the same frame. It also runs
    // while the window is hidden, which keeps the bar history going.
    Sample();

    if (m_Window->activeSelf()) {
        // Read after the window has moved; otherwise the bars would trail behind their backing by
        // a frame.
        const engine::Matrix4x4& windowMatrix = m_Window->transform()->localToWorldMatrix();
        const engine::Ref<engine::Material>& material =
            m_DefaultInstancedMaterial ? m_DefaultInstancedMaterial : m_DefaultMaterial;
        engine::MaterialPropertyBlock block;
        for (int i = 0; i < frameRange; ++i) {
            block.SetColor("_Color", m_FrameInfoColors[i]);
            engine::Graphics::DrawMesh(m_QuadMesh, windowMatrix * m_FrameInfoMatrices[i], material, 0, nullptr, 0,
                                       &block);
        }
    }

    UpdateMemory();
    // Applied last, so a change of isVisible takes effect after this frame's work, and a window
    // just shown is placed and gets its bars in the next LateUpdate.
    m_Window->SetActive(isVisible);
}

void ZVVisualProfiler::Sample() {
    // The engine reports no per-frame CPU and GPU timings, so the rate comes from the frames
    // counted over the sample's time and the GPU rate stays unknown.
    ++m_FrameCount;
    const double now = engine::Time::unscaledTimeAsDouble();
    const double elapsed = now - m_StopwatchStart;
    // The second test matters when the sample time is set to 0 or less: it keeps the division
    // below from running on no elapsed time.
    if (elapsed < frameSampleRate || elapsed <= 0.0) return;
    // Cut to a whole number: 5 frames in 0.111 s are 45.04 and count as 45.
    const int cpuFrameRate = static_cast<int>(m_FrameCount / elapsed);
    const int gpuFrameRate = 0;
    m_CpuFrameRateText->SetText(CPUFrameRateStringFor(cpuFrameRate));
    if (gpuFrameRate != 0) {
        m_GpuFrameRateText->sceneObject()->SetActive(true);
        m_GpuFrameRateText->SetText(m_GpuFrameRateStrings[std::clamp(gpuFrameRate, 0, maxTargetFrameRate)]);
    }
    // Runs from the oldest bar down, so each colour is copied before it is overwritten. The oldest
    // one drops out and slot 0 becomes free for the new sample.
    for (int i = frameRange - 1; i > 0; --i) m_FrameInfoColors[i] = m_FrameInfoColors[i - 1];
    // One below the target still passes, because the cut above turns 44.9 into 44. With a target
    // of 45, 44 gets the target colour and 43 the missed one.
    m_FrameInfoColors[0] = cpuFrameRate >= AppFrameRate - 1 ? targetFrameRateColor : missedFrameRateColor;
    m_FrameCount = 0;
    // The next sample starts at this frame and not at the nominal end of the last one, so a long
    // frame counts in one sample only.
    m_StopwatchStart = now;
}

const std::string& ZVVisualProfiler::CPUFrameRateStringFor(int frameRate) const {
    return m_CpuFrameRateStrings[std::clamp(frameRate, 0, maxTargetFrameRate)];
}

// Compares the figures as they would be shown. With one decimal, 512.50 and 512.59 MB both become
// 5125 and the text stays; 512.60 becomes 5126 and it is rewritten.
bool ZVVisualProfiler::WillDisplayedMemoryUsageDiffer(std::uint64_t oldBytes, std::uint64_t newBytes) const {
    const double scale = std::pow(10.0, displayedDecimalDigits);
    const double oldShown = std::floor(static_cast<double>(oldBytes) / 1024.0 / 1024.0 * scale);
    const double newShown = std::floor(static_cast<double>(newBytes) / 1024.0 / 1024.0 * scale);
    return oldShown != newShown;
}

std::string ZVVisualProfiler::MemoryText(const char* prefix, std::uint64_t bytes) const {
    const double megabytes = static_cast<double>(bytes) / 1024.0 / 1024.0;
    const auto whole = static_cast<std::uint64_t>(megabytes);
    const int digits = std::clamp(displayedDecimalDigits, 0, 6);
    // The decimals are cut, not rounded, and printed padded with zeros to the set width. With two
    // digits 3.0625 MB gives 6, which must read "3.06MB" and not "3.6MB".
    const auto decimals =
        static_cast<std::uint64_t>(std::floor((megabytes - static_cast<double>(whole)) * std::pow(10.0, digits)));
    char text[maxStringLength];
    if (digits == 0)
        std::snprintf(text, sizeof text, "%s%lluMB", prefix, static_cast<unsigned long long>(whole));
    else
        std::snprintf(text, sizeof text, "%s%llu.%0*lluMB", prefix, static_cast<unsigned long long>(whole), digits,
                      static_cast<unsigned long long>(decimals));
    return text;
}

void ZVVisualProfiler::WriteMemory(const engine::Ref<engine::TextMesh>& text, const char* prefix,
                                   std::uint64_t bytes) {
    std::snprintf(m_StringBuffer.data(), m_StringBuffer.size(), "%s", MemoryText(prefix, bytes).c_str());
    text->SetText(m_StringBuffer.data());
}

void ZVVisualProfiler::UpdateMemory() {
    const bool shown = m_Window->activeSelf();
    // The size is scaled by 1048576 from megabytes to bytes, and a negative report counts as 0.
    // The limit comes first because the bar fraction below depends on it.
    const std::uint64_t limit = static_cast<std::uint64_t>(std::max(0, engine::SystemInfo::systemMemorySize())) * 1048576ull;
    if (limit != m_LimitMemoryUsage) {
        if (shown && WillDisplayedMemoryUsageDiffer(m_LimitMemoryUsage, limit))
            WriteMemory(m_LimitMemoryText, limitMemoryString, limit);
        m_LimitMemoryUsage = limit;
    }
    const auto used = static_cast<std::uint64_t>(std::max<std::int64_t>(0, engine::Profiler::GetTotalAllocatedMemoryLong()));
    // 2 GB used of 8 GB gives 0.25, the x scale of the anchor. An unknown limit of 0 leaves the
    // bar empty instead of dividing by zero.
    const float fraction = limit > 0 ? static_cast<float>(static_cast<double>(used) / static_cast<double>(limit)) : 0.0f;
    if (used != m_MemoryUsage) {
        m_UsedAnchor->SetLocalScale(engine::Vector3(fraction, 1, 1));
        if (shown && WillDisplayedMemoryUsageDiffer(m_MemoryUsage, used))
            WriteMemory(m_UsedMemoryText, usedMemoryString, used);
        m_MemoryUsage = used;
    }
    // The peak moves only upwards and takes the same fraction as the used bar, so both bars are
    // equal at a new peak and part when usage falls.
    if (used > m_PeakMemoryUsage) {
        m_PeakAnchor->SetLocalScale(engine::Vector3(fraction, 1, 1));
        if (shown && WillDisplayedMemoryUsageDiffer(m_PeakMemoryUsage, used))
            WriteMemory(m_PeakMemoryText, peakMemoryString, used);
        m_PeakMemoryUsage = used;
    }
}

// This getter and the four after it read the label itself, and give an empty text as long as
// BuildWindow has not made it.
std::string ZVVisualProfiler::CPUFrameRateText() const { return m_CpuFrameRateText ? m_CpuFrameRateText->text() : ""; }
std::string ZVVisualProfiler::GPUFrameRateText() const { return m_GpuFrameRateText ? m_GpuFrameRateText->text() : ""; }
std::string ZVVisualProfiler::UsedMemoryText() const { return m_UsedMemoryText ? m_UsedMemoryText->text() : ""; }
std::string ZVVisualProfiler::PeakMemoryText() const { return m_PeakMemoryText ? m_PeakMemoryText->text() : ""; }
std::string ZVVisualProfiler::LimitMemoryText() const { return m_LimitMemoryText ? m_LimitMemoryText->text() : ""; }

}  // namespace dirudu
