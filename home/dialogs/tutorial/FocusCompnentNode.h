#pragma once

#include <string>
#include <unordered_map>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "home/dialogs/tutorial/AbstractTutorialNode.h"

namespace dirudu {

class FocusView;
class TutorialItemBase;

// A node that waits until a scene item is registered under its key ("name") and frames it with
// a focus frame whose corners "size" scales.
class FocusCompnentNode : public AbstractTutorialNode {
public:
    using Registry = std::unordered_map<std::string, engine::Ref<TutorialItemBase>>;

    explicit FocusCompnentNode(TutorialNodeInfo info) : FocusCompnentNode(std::move(info), "dirudu.FocusCompnentNode") {}
    ~FocusCompnentNode() override;

    // The first live item keeps a key; a destroyed item's entry is dropped.
    static void Regist(const std::string& key, const engine::Ref<TutorialItemBase>& item);
    static void Remove(const std::string& key);
    // Drops the entries of an item that is going away.
    static void Unregist(const TutorialItemBase* item);
    // The live item of a key, or none.
    static engine::Ref<TutorialItemBase> Find(const std::string& key);
    // Frames the item of a key at corner scale (1, 1), replacing the frame of an earlier call.
    static void FocuseToButton(const std::string& key);

    void OnEnter() override;
    void OnUpdate() override;
    void Complete() override;
    void OnExit() override;

    const engine::Ref<TutorialItemBase>& FoundItem() const { return m_Button; }
    const engine::Ref<FocusView>& FocusFrame() const { return focusGameobject; }

protected:
    FocusCompnentNode(TutorialNodeInfo info, std::string className);
    virtual engine::Ref<TutorialItemBase> Lookup(const std::string& key) const { return Find(key); }
    static engine::Ref<TutorialItemBase> FindIn(Registry& registry, const std::string& key);
    static void RegistIn(Registry& registry, const std::string& key, const engine::Ref<TutorialItemBase>& item);
    static engine::Ref<FocusView> CreateFrame(const engine::Ref<TutorialItemBase>& item, const engine::Vector2& size);
    void DestroyFrame();

    std::string m_CompnentKey;
    engine::Ref<TutorialItemBase> m_Button;
    engine::Ref<FocusView> focusGameobject;
    engine::Vector2 size{1.0f, 1.0f};

private:
    static Registry& m_TutorialButtonDict();
};

// The variant with a registry of its own, filled only by its own Regist.
class FocusCompnentTutorialNode : public FocusCompnentNode {
public:
    explicit FocusCompnentTutorialNode(TutorialNodeInfo info)
        : FocusCompnentNode(std::move(info), "dirudu.FocusCompnentTutorialNode") {}

    static void Regist(const std::string& key, const engine::Ref<TutorialItemBase>& item);
    static void Remove(const std::string& key);
    static engine::Ref<TutorialItemBase> Find(const std::string& key);

protected:
    engine::Ref<TutorialItemBase> Lookup(const std::string& key) const override { return Find(key); }

private:
    friend class FocusCompnentNode;
    static Registry& m_TutorialButtonDict();
};

}  // namespace dirudu
