#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "tween/Tween.h"
#include "ui/components/Subscriptions.h"

namespace dirudu {

class ARInteractiveItem;
class MXTweenButton;

enum class EpisodesType { Living = 0, Index = 1, Back = 2, Forward = 3 };

// One episode button: its number, and the marker of the episode now playing in its place.
class EpisodesItem : public engine::Behaviour {
public:
    using OnClickBtn = std::function<void(int index, EpisodesType type, int epiIndex)>;

    void SetIndex(int index);
    int GetIndex() const { return m_Index; }
    void SetAction(OnClickBtn clickBtn) { m_OnClickBtn = std::move(clickBtn); }
    void SetActionIndex(std::function<void(int)> action) { m_ActionIndex = std::move(action); }
    void SetEpisodesType(EpisodesType type) { m_EpisodesType = type; }
    void SetPlayState(bool isPlaying);
    void OnClick();
    void CloseUI();

    engine::Ref<engine::SceneObject> m_LivingObj;
    engine::Ref<engine::Text> m_EpisodesIndex;
    engine::Ref<engine::SceneObject> m_BackIconObj, m_ForwardIconObj;
    engine::Ref<MXTweenButton> m_ClickBtn;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    int m_Index = 0;
    EpisodesType m_EpisodesType = EpisodesType::Index;
    int m_EpiIndex = 0;
    OnClickBtn m_OnClickBtn;
    std::function<void(int)> m_ActionIndex;
    Subscriptions m_Subscriptions;
};

// A group tab of the episode selector, "{first}~{last}" in a selected or unselected look; on hover
// its selected label moves back by 30 while the tab grows 1.1 times.
class EpiItemHandle : public engine::Behaviour {
public:
    static constexpr int kGroupSize = 9;

    void SetIndex(int index, int dev, int mod);
    void SetAction(std::function<void(int)> action) { m_Action = std::move(action); }
    void SetText(const std::string& str);
    void SetTextObjState(bool isSeleted);
    bool IsSelected() const;
    void OnClick();
    void OnHover();
    void OnOut();
    int Index() const { return m_Index; }

    engine::Ref<MXTweenButton> m_Btn;
    engine::Ref<engine::Text> m_SeletedText, m_UnSeletedText;
    engine::Ref<ARInteractiveItem> m_ARInter;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::function<void(int)> m_Action;
    tween::Tween m_HoverInTween, m_HoverScaleTween;
    int m_Index = 0;
    Subscriptions m_Subscriptions;
};

// The film details' episode selector: episodes numbered from 1 in groups of nine, a tab a group
// and nine episode buttons for the chosen group. Nothing fills it yet, and the details panel keeps
// it hidden. Main thread.
class EpisodesViewHandle : public engine::Behaviour {
public:
    void CreateEpisodesItems(int count);
    void CreateEpiInfoItems(int index);
    void SetPlayState(int index);

    const std::vector<engine::Ref<EpiItemHandle>>& Tabs() const { return m_EpiItemHandleList; }
    const std::vector<engine::Ref<EpisodesItem>>& Episodes() const { return m_EpisodesItemObjs; }

    engine::Ref<engine::Transform> m_EpisodesContent;
    std::string m_EpiItemObj;
    engine::Ref<engine::Transform> m_EpiInfoContent;
    std::string m_EpiInfoItemObj;

private:
    std::vector<engine::Ref<EpisodesItem>> m_EpisodesItemObjs;
    std::vector<engine::Ref<EpiItemHandle>> m_EpiItemHandleList;
};

// The simpler selector: one button an episode, named "EpisodesItem{0}".
class EpisodesView : public engine::Behaviour {
public:
    void Create(int count);
    void OnClickBtn(int index, EpisodesType type, int epiIndex) { (void)index, (void)type, (void)epiIndex; }
    const std::vector<engine::Ref<EpisodesItem>>& Items() const { return m_EpisodesItems; }

    engine::Ref<engine::Transform> m_ParentObj;
    std::string m_EpisodesItemObj;

private:
    std::vector<engine::Ref<EpisodesItem>> m_EpisodesItems;
};

}  // namespace dirudu
