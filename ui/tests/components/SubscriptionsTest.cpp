/*
 * Follows subscriptions from being added through one collection, to firing, to being dropped
 * together by Clear, with one owner destroyed in between.
 */
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/host/Host.h"
#include "engine/ui/UIEvent.h"
#include "ui/components/Subscriptions.h"

namespace dirudu {
namespace {

using engine::Ref;
using engine::SceneObject;

class Source : public engine::Behaviour {
public:
    engine::Event<> OnClick;
    engine::UIEvent<float> onValueChanged;
};

// Lets the test pass an owner whose type is derived from the class that declares the event, so Add
// must accept the two types separately.
class DerivedSource : public Source {};

TEST(SubscriptionsTest, ClearDropsEverySubscriptionAndSkipsOwnersAlreadyDestroyed) {
    engine::Host host;
    const Ref<DerivedSource> source = SceneObject::Create("Source")->AddComponent<DerivedSource>();
    const Ref<Source> gone = SceneObject::Create("Gone")->AddComponent<Source>();
    int clicks = 0;
    float value = 0.0f;
    Subscriptions subscriptions;
    subscriptions.Add(source, &Source::OnClick, [&] { ++clicks; });
    subscriptions.Add(source, &Source::onValueChanged, [&](float v) { value = v; });
    subscriptions.Add(gone, &Source::OnClick, [&] { ++clicks; });
    subscriptions.Add(Ref<Source>(), &Source::OnClick, [&] { ++clicks; });
    EXPECT_EQ(subscriptions.Count(), 3u) << "a missing owner adds nothing";
    source->OnClick.Invoke();
    source->onValueChanged.Invoke(0.5f);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(value, 0.5f);

    // The subscription outlives its owner here, so Clear must notice the dead reference before it
    // touches the event.
    engine::Object::DestroyImmediate(gone->sceneObject());
    subscriptions.Clear();
    EXPECT_EQ(subscriptions.Count(), 0u);
    source->OnClick.Invoke();
    source->onValueChanged.Invoke(1.0f);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(value, 0.5f);
    // The listener is really removed from the event, not merely silenced.
    EXPECT_EQ(source->onValueChanged.GetListenerCount(), 0);
}

}  // namespace
}  // namespace dirudu
