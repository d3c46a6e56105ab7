/*
 * Keeps an item's entry in the focus registry in step with its life, under a key set beforehand or
 * given later through Regist.
 */
#include "home/dialogs/tutorial/TutorialItemBase.h"

#include "home/dialogs/tutorial/FocusCompnentNode.h"

namespace dirudu {

void TutorialItemBase::Awake() {
    if (!key.empty()) FocusCompnentNode::Regist(key, engine::Ref<TutorialItemBase>(this));
}

void TutorialItemBase::Regist(const std::string& newKey) {
    key = newKey;
    FocusCompnentNode::Regist(key, engine::Ref<TutorialItemBase>(this));
}

void TutorialItemBase::OnDestroy() { FocusCompnentNode::Unregist(this); }

}  // namespace dirudu
