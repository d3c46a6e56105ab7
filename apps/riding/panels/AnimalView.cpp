/*
 * Keeps one animal model of a rider's figure active and clickable. SetModel, ModelOnClick and
 * ShowModel each choose a child of m_UserModel and hand it to UseModel, which activates it, moves
 * it to the front and subscribes to its click. That click leads back to ModelOnClick, so each swap
 * sets up the next one. The sibling order is shared state: the random swap relies on the shown
 * model being child 0.
 */
#include "apps/riding/panels/AnimalView.h"

#include <algorithm>

#include "apps/riding/panels/RidingAnimalWidget.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "sdk/input/ARInteractiveItem.h"

namespace dirudu {

namespace {

// Range leaves out its upper bound for whole numbers, so the added 1 makes high itself possible:
// (0, 7) can give 7.
int RandomIndex(int low, int high) {
    return engine::Random::Range(low, high + 1);
}

}  // namespace

void AnimalView::SetView(const AccountUserDataPtr& user) {
    if (!user) return;
    if (m_NickName) m_NickName->SetText(user->NickName());
    const std::string url = user->Picture();
    // A user without a picture still gets the nickname, and the head image stays as it was.
    if (url.empty()) return;
    m_Head.Show(engine::Ref<engine::Component>(this), m_HeadRawImage, url);
}

engine::Ref<engine::SceneObject> AnimalView::SetModel() {
    if (!m_UserModel || m_UserModel->childCount() == 0) return {};
    // Children past the eighth are not drawn: ten children give min(8, 10) - 1 = 7, three give 2.
    const int last = std::min(kModelCount, m_UserModel->childCount()) - 1;
    const engine::Ref<engine::Transform> model = m_UserModel->GetChild(RandomIndex(0, last));
    UseModel(model);
    return model->sceneObject();
}

void AnimalView::ModelOnClick() {
    if (!m_UserModel || m_UserModel->childCount() < 2) return;
    // This has to come before UseModel, which overwrites both the item and the token needed to
    // unsubscribe from the old model.
    Unsubscribe();
    // The shown model stands first, so any of the others is another animal.
    const int last = std::min(kModelCount, m_UserModel->childCount()) - 1;
    const engine::Ref<engine::Transform> model = m_UserModel->GetChild(RandomIndex(1, last));
    for (int i = 0; i < m_UserModel->childCount(); ++i) m_UserModel->GetChild(i)->sceneObject()->SetActive(false);
    UseModel(model);
    // The new model's animator has not been told the rider's gait, so in a channel it is set again
    // from the player's state.
    if (RidingAnimalWidget::InChannel()) {
        if (RidingAnimalWidget::PlayerPlaying())
            ChangeToRun();
        else
            ChangeToWalk();
    }
}

bool AnimalView::ShowModel(const std::string& name) {
    if (!m_UserModel) return false;
    engine::Ref<engine::Transform> named;
    for (int i = 0; i < m_UserModel->childCount(); ++i)
        if (!named && m_UserModel->GetChild(i)->sceneObject()->name() == name) named = m_UserModel->GetChild(i);
    // Nothing has been changed up to here, so an unknown name leaves the current model shown and
    // clickable.
    if (!named) return false;
    Unsubscribe();
    for (int i = 0; i < m_UserModel->childCount(); ++i) m_UserModel->GetChild(i)->sceneObject()->SetActive(false);
    UseModel(named);
    return true;
}

std::string AnimalView::CurrentModelName() const { return m_Animator ? m_Animator->sceneObject()->name() : std::string(); }

void AnimalView::UseModel(const engine::Ref<engine::Transform>& model) {
    engine::Ref<engine::SceneObject> object = model->sceneObject();
    object->SetActive(true);
    m_Animator = object->GetComponent<engine::Animator>();
    // Keeps the shown model at index 0, which lets ModelOnClick draw from 1 on. It also renumbers
    // the siblings, so callers finish their loops over the children first.
    model->SetAsFirstSibling();
    m_ARItem = object->GetComponent<ARInteractiveItem>();
    if (!m_ARItem) m_ARItem = object->AddComponent<ARInteractiveItem>();
    const engine::Ref<AnimalView> self(this);
    m_ClickToken = m_ARItem->OnClick.Subscribe([self] {
        if (self) self.Get()->ModelOnClick();
    });
}

// Token 0 means no subscription, so a repeated call does nothing.
void AnimalView::Unsubscribe() {
    if (m_ARItem && m_ClickToken != 0) m_ARItem->OnClick.Unsubscribe(m_ClickToken);
    m_ClickToken = 0;
}

void AnimalView::ChangeToRun() {
    if (!m_Animator) return;
    m_Animator->SetBool("Run", true);
    m_Animator->SetBool("Walk", false);
}

void AnimalView::ChangeToWalk() {
    if (!m_Animator) return;
    m_Animator->SetBool("Walk", true);
    m_Animator->SetBool("Run", false);
}

void AnimalView::ReleaseHead() { m_Head.Release(); }

void AnimalView::OnDestroy() {
    Unsubscribe();
    ReleaseHead();
}

}  // namespace dirudu
