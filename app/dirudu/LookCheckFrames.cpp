/*
 * Parse turns a comma-separated list into sorted frame numbers, and Attach installs an
 * end-of-frame system that waits for the script to reach them. At each one Findings gathers the
 * visible panels, has LookCheck test them, and the result goes to stderr. The frames must be in
 * ascending order, because Attach only ever moves forward through them.
 */
#include "app/dirudu/LookCheckFrames.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/host/Host.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "home/dialogs/BaseDialog.h"
#include "home/dialogs/DialogContainer.h"
#include "home/frame/views/FrameViewBase.h"
#include "home/shell/window/BaseWidget.h"
#include "sdk/core/ZVSessionManager.h"
#include "ui/layout/LookCheck.h"
#include "zvapi/script/SimulatorScript.h"

namespace dirudu {

bool LookCheckFrames::Parse(const std::string& text, std::vector<int>& frames) {
    frames.clear();
    std::stringstream in(text);
    std::string item;
    while (std::getline(in, item, ',')) {
        // Nine digits at most keep std::stoi within int, as 999999999 is below 2147483647.
        // "120,30" gives 30 and 120, and "30,,60" fails on its empty item, but "30," passes
        // because getline yields nothing after the last comma. After a failure, frames may hold
        // the items read so far.
        if (item.empty() || item.size() > 9 || !std::all_of(item.begin(), item.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return false;
        const int frame = std::stoi(item);
        if (frame < 1) return false;
        frames.push_back(frame);
    }
    // Attach relies on this order. Duplicates stay in the list and are skipped there together.
    std::sort(frames.begin(), frames.end());
    return !frames.empty();
}

std::vector<std::string> LookCheckFrames::Findings(std::vector<std::string>& panels) {
    std::vector<std::string> lines;
    panels.clear();
    engine::Ref<engine::Camera> eye;
    if (engine::Ref<engine::Transform> left = ZVSessionManager::Instance().LeftCameraAnchor())
        eye = left->sceneObject()->GetComponent<engine::Camera>();
    // Without a left eye anchor, or with one that carries no camera, the main camera judges what
    // is seen.
    if (!eye) eye = engine::Camera::main();
    std::vector<LookCheck::Panel> seen = LookCheck::Panels(
        eye,
        [](const engine::Ref<engine::Canvas>& canvas) {
            return static_cast<bool>(canvas->GetComponentInParent<BaseDialog>()) ||
                   static_cast<bool>(canvas->GetComponentInParent<DialogContainer>());
        },
        [](const engine::Ref<engine::Canvas>& canvas) { return static_cast<bool>(canvas->GetComponentInParent<BaseWidget>()); });
    // The wall's frames without a canvas of their own (an application's frame) are drawn meshes
    // the laser reaches by their box: that box is their panel.
    std::vector<engine::Ref<engine::BoxCollider>> frames;
    // Frames with a canvas are left out here, since the canvas pass above covers them and they
    // would otherwise be counted twice.
    for (const engine::Ref<FrameViewBase>& frame : engine::Object::FindObjectsOfType<FrameViewBase>())
        if (!frame->sceneObject()->GetComponentInChildren<engine::Canvas>())
            if (engine::Ref<engine::BoxCollider> box = frame->sceneObject()->GetComponent<engine::BoxCollider>()) frames.push_back(box);
    for (LookCheck::Panel& panel : LookCheck::Boxes(eye, frames)) seen.push_back(std::move(panel));
    for (const LookCheck::Panel& panel : seen) panels.push_back(panel.path);
    // Sorting makes the list independent of the order in which the scene was searched, so the
    // output of two runs can be compared.
    std::sort(panels.begin(), panels.end());
    for (const std::string& overlap : LookCheck::Overlaps(seen)) lines.push_back("overlap: " + overlap);
    for (const std::string& solid : LookCheck::SolidPictures()) lines.push_back("solid picture: " + solid);
    return lines;
}

// The position in the list lives in the mutable lambda, so each call of Attach runs through its
// own frames. The shared pointer keeps the script alive as long as the system; with a null script
// the system does nothing.
void LookCheckFrames::Attach(engine::Host& host, std::shared_ptr<zvsim::SimulatorScript> script, std::vector<int> frames) {
    host.AddSystem("look-check", engine::FramePhase::EndOfFrame, [script = std::move(script), frames = std::move(frames),
                                                                   next = std::size_t{0}]() mutable {
        // While the script waits, a check that is due is put off to the first frame on which it no
        // longer does.
        if (!script || next >= frames.size() || script->waiting() || script->frame() < frames[next]) return;
        // The output carries the requested number, even when the check runs late. With 30, 40 and
        // 90 requested and the script first free at 45, one check labelled 30 stands for 30 and
        // 40, and the next is due at 90.
        const int frame = frames[next];
        while (next < frames.size() && frames[next] <= script->frame()) ++next;
        std::vector<std::string> panels;
        const std::vector<std::string> findings = Findings(panels);
        std::string seen;
        for (const std::string& panel : panels) seen += (seen.empty() ? "" : ", ") + panel;
        std::fprintf(stderr, "[LookCheck] frame %d panels: %s\n", frame, seen.c_str());
        for (const std::string& finding : findings) std::fprintf(stderr, "[LookCheck] frame %d %s\n", frame, finding.c_str());
        // The totals are printed even when there are no findings, which sets a check without
        // findings apart from one that never ran.
        std::fprintf(stderr, "[LookCheck] frame %d: %zu panels, %zu findings\n", frame, panels.size(), findings.size());
    });
}

}  // namespace dirudu
