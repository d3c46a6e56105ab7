#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"

namespace dirudu {

class ZVTrackable;

// Binds a scene object to one image of the image tracking database (by its index) or to a plane;
// the fields come from the editor. Main thread.
class ZVTrackableBehaviour : public engine::Behaviour {
public:
    std::shared_ptr<ZVTrackable> Trackable;

    const std::string& TrackableName() const { return m_TrackableName; }
    void SetTrackableName(std::string name) { m_TrackableName = std::move(name); }
    bool PreserveChildSize() const { return m_PreserveChildSize; }
    void SetPreserveChildSize(bool preserve) { m_PreserveChildSize = preserve; }
    bool InitializedInEditor() const { return m_InitializedInEditor; }
    void SetInitializedInEditor(bool initialized) { m_InitializedInEditor = initialized; }
    // -1: not bound to an index yet.
    int DatabaseIndex() const { return m_DatabaseIndex; }
    void SetDatabaseIndex(int index) { m_DatabaseIndex = index; }

    void Initialize(std::shared_ptr<ZVTrackable> trackable) { Trackable = std::move(trackable); }

protected:
    // The editor's preview of the trackable (a mesh on the object) has no place at run time.
    void RemovePreview();

private:
    std::string m_TrackableName;
    bool m_PreserveChildSize = false;
    bool m_InitializedInEditor = false;
    int m_DatabaseIndex = -1;
};

// An image of the database; its size fields are the editor's.
class ZVTrackableImageBehaviour : public ZVTrackableBehaviour {
public:
    float m_AspectRatio = 0.0f;
    float m_Width = 0.0f;
    float m_Height = 0.0f;
    std::string m_TrackingImageDatabase;

    void Awake() override { RemovePreview(); }
};

// A plane.
class ZVTrackablePlaneBehaviour : public ZVTrackableBehaviour {
public:
    void Start() override { RemovePreview(); }
};

}  // namespace dirudu
