/*
 * Keeps one place of the carousel as plain values that the album cells read when they move. Init
 * has to run before a cell uses the node, since the pose and width are read only there.
 */
#include "apps/photos/gallery3d/GallleryMotionNode.h"

#include <algorithm>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "foundation/logging/ZVLogger.h"

namespace dirudu::gallery {

void GallleryMotionNode::Awake()
{
    for (int i = 0; i < transform()->childCount(); ++i) transform()->GetChild(i)->sceneObject()->SetActive(false);
}

void GallleryMotionNode::Init(std::vector<int>& nodeIds)
{
    RegisterNodeID(nodeIds, nodeID);
    nodeRectTransform = GetComponent<engine::RectTransform>();
    nodeWidth = nodeRectTransform ? nodeRectTransform->rect().width : 0.0f;
    nodeLocalPosition = transform()->localPosition();
    nodeLocalEulerAngles = transform()->localEulerAngles();
}

void GallleryMotionNode::RegisterNodeID(std::vector<int>& nodeIds, int id)
{
    // A repeated id is not added again, but Init still reads that node's pose and width.
    if (std::find(nodeIds.begin(), nodeIds.end(), id) != nodeIds.end()) {
        ZVLogger::Error("Mutilple node added, id = " + std::to_string(id));
        return;
    }
    nodeIds.push_back(id);
}

}  // namespace dirudu::gallery
