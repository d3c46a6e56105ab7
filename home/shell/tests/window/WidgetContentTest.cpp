/*
 * Checks what a window's content does: sending open and close events with a duration, telling its
 * window about a size, and registering the factories from which the window builds its parts.
 * Contents stand alone where only events matter and are tied to a window where Init must link the
 * two. For parts the order is to assign the content, open the window, let Init register factories
 * and then read the parts back. The last test makes contents by name through the registry.
 */
#include "home/shell/window/WidgetContent.h"

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "home/shell/WidgetContentRegistry.h"
#include "home/shell/tests/window/WindowFixture.h"
#include "home/shell/window/IWidgetComponentAdapterFactory.h"
#include "home/shell/window/WidgetBarAdapterFactoryDefault.h"
#include "home/shell/window/WidgetBarUI.h"
#include "home/shell/window/WidgetBottomAdapterFactoryDefault.h"
#include "home/shell/window/WidgetBottomUI.h"
#include "home/shell/window/WidgetComponentAdapter.h"
#include "ui/buttons/MXTweenButton.h"

namespace dirudu {
namespace {

using engine::Ref;

class WidgetContentTest : public testing::WindowFixture {
protected:
    // Only the package name varies between tests, and it decides whether events are sent: an empty
    // one silences them. The type given here comes back as the string Native in the apptype field.
    static std::shared_ptr<AppInfo> MakeEntry(const std::string& packageName) {
        auto entry = std::make_shared<AppInfo>(APPType::Native, "App", packageName, std::vector<std::uint8_t>(), "", 0,
                                               0, "");
        return entry;
    }
};

TEST_F(WidgetContentTest, OpenAndCloseMeasureTheOpenDurationUnderOneStartNameFromTheLastOpen) {
    WidgetContent content(MakeEntry("pkg.app"));
    content.OnOpen();
    ASSERT_EQ(Events->size(), 1u);
    EXPECT_EQ((*Events)[0].name, "vezaruvuzer_app_open");
    // The open event writes this key without an underscore, whereas the adjusting event uses
    // package_name.
    EXPECT_EQ((*Events)[0].bundle.GetValue<std::string>("packagename"), "pkg.app");
    EXPECT_EQ((*Events)[0].bundle.GetValue<std::string>("apptype"), "Native");
    EXPECT_TRUE((*Events)[0].bundle.Contains<std::string>("time"));

    Step(300);
    content.OnOpen();  // again without a close: the duration starts over
    Step(200);
    content.OnClose();
    // The second open is an event of its own, so the close is the third. Its duration runs from
    // the last open: 200 frames of 10 ms are 2 s, not the 5 s since the first.
    ASSERT_EQ(Events->size(), 3u);
    EXPECT_EQ((*Events)[2].name, "vezaruvuzer_app_close");
    EXPECT_EQ((*Events)[2].bundle.GetValue<std::int64_t>(DataAnalysisSystem::PARAM_DURATION), 2);
}

TEST_F(WidgetContentTest, NothingIsSentForAnEmptyPackageAndNoCloseDuringShutDown) {
    WidgetContent unnamed(MakeEntry(""));
    unnamed.OnOpen();
    unnamed.OnClose();
    WidgetContent withoutEntry(nullptr);
    withoutEntry.OnOpen();
    withoutEntry.OnClose();
    EXPECT_TRUE(Events->empty());

    WidgetContent content(MakeEntry("pkg.app"));
    content.OnOpen();
    // The flag is static, so it also affects a content that is already open. The fixture's
    // TearDown clears it, otherwise later tests would miss their close events.
    WidgetContent::SetAppClosed(true);
    content.OnClose();
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"vezaruvuzer_app_open"}));
}

TEST_F(WidgetContentTest, SetSizeBeforeInitOnlyStoresTheSize) {
    Ref<MovableWidget> widget = OpenWindow(false);
    // This content is not the one that sized the window, and until Init it knows no window. The
    // first SetSize therefore only fills Size, and the collider does not take the new size; after
    // Init the same call reaches both the collider and originSize.
    auto content = std::make_shared<WidgetContent>(MakeEntry("pkg.app"));
    content->SetSize({3, 2, 0.1f});
    EXPECT_EQ(content->Size, engine::Vector3(3, 2, 0.1f));
    EXPECT_NE(widget->boxCollider()->size(), engine::Vector3(3, 2, 0.1f)) << "no window told";
    content->Init(widget);
    content->SetSize({3, 2, 0.1f});
    EXPECT_EQ(widget->boxCollider()->size(), engine::Vector3(3, 2, 0.1f));
    EXPECT_EQ(widget->originSize(), engine::Vector3(3, 2, 0.1f));
}

// A content that registers the template's bar and bottom bar, the bar twice.
class PartsContent : public testing::SizedContent {
public:
    using SizedContent::SizedContent;
    void Init(const engine::Ref<MovableWidget>& widget) override {
        SizedContent::Init(widget);
        if (!Register) return;
        // Registering under a kind already taken replaces the factory. This first one holds no bar
        // and would log an error if asked to create, which lets the test tell whether it was ever
        // used.
        widget->SetWidgetComponentAdapterFactory(MovableWidget::ComponentEnum::BarUI,
                                                 std::make_shared<WidgetBarAdapterFactoryDefault>(nullptr));
        widget->SetWidgetComponentAdapterFactory(MovableWidget::ComponentEnum::BottomUI,
                                                 std::make_shared<WidgetBottomAdapterFactoryDefault>(widget->widgetBottomUI()));
        widget->SetWidgetComponentAdapterFactory(MovableWidget::ComponentEnum::BarUI,
                                                 std::make_shared<WidgetBarAdapterFactoryDefault>(widget->widgetBarUI()));
    }
    bool Register = true;
};

TEST_F(WidgetContentTest, TheWindowBuildsOnePartPerKindFromTheLastFactoryAndInitialisesThem) {
    AppSettings::UseCommonDesign() = false;
    Ref<MovableWidget> widget =
        engine::Templates::Instantiate(MovableWidgetTemplates::CLASSIC)->GetComponent<MovableWidget>();
    auto content = std::make_shared<PartsContent>(MakeEntry("pkg.app"));
    widget->widgetContent = content;
    widget->Open();
    widget->Open();  // no second Init
    Ref<WidgetComponentAdapter> bar = widget->GetWidgetComponent(MovableWidget::ComponentEnum::BarUI);
    ASSERT_TRUE(bar) << "the later bar factory replaced the one without a bar";
    EXPECT_EQ(bar.Get(), widget->widgetBarUI().Get());
    EXPECT_EQ(bar->RelatedWidget().Get(), widget.Get());
    EXPECT_TRUE(widget->widgetBarUI()->m_Content->sceneObject()->activeSelf());
    Ref<WidgetComponentAdapter> bottom = widget->GetWidgetComponent(MovableWidget::ComponentEnum::BottomUI);
    ASSERT_TRUE(bottom);
    EXPECT_TRUE(bottom->sceneObject()->activeSelf()) << "the bottom bar enables itself";
    EXPECT_FALSE(widget->GetWidgetComponent(MovableWidget::ComponentEnum::LeftSideUI));
    // No error means the window creates its parts only after Init has finished registering; the
    // replaced factory was never run.
    EXPECT_EQ(Logs->Count(engine::LogType::Error, "[WidgetBarAdapterFactoryDefault] widgetBarUI is null"), 0);

    int back = 0;
    widget->widgetBottomUI()->OnExcuteBackEvent = [&] { ++back; };
    widget->widgetBottomUI()->m_BackBtn->OnClick.Invoke();
    EXPECT_EQ(back, 1);

    Ref<MovableWidget> bare =
        engine::Templates::Instantiate(MovableWidgetTemplates::CLASSIC)->GetComponent<MovableWidget>();
    auto none = std::make_shared<PartsContent>(MakeEntry("pkg.other"));
    none->Register = false;
    bare->widgetContent = none;
    bare->Open();
    EXPECT_FALSE(bare->GetWidgetComponent(MovableWidget::ComponentEnum::BarUI)) << "no factory, no parts";
}

TEST_F(WidgetContentTest, ABarFactoryWhoseBarHasGoneLogsAndYieldsNoPart) {
    // A factory without its bar reports the loss and returns an empty Ref, so whoever asks for a
    // part must expect none.
    WidgetBarAdapterFactoryDefault factory(nullptr);
    EXPECT_FALSE(factory.CreateWidgetComponentAdapter(nullptr));
    EXPECT_EQ(Logs->Count(engine::LogType::Error, "[WidgetBarAdapterFactoryDefault] widgetBarUI is null"), 1);
}

TEST_F(WidgetContentTest, TheRegistryMakesContentsByNameAndRefusesUnknownNames) {
    WidgetContentRegistry::Register("SizedContent",
                                    [](std::shared_ptr<AppInfo> info) { return std::make_shared<testing::SizedContent>(info); });
    auto entry = MakeEntry("pkg.app");
    std::shared_ptr<WidgetContent> made = WidgetContentRegistry::Create("SizedContent", entry);
    ASSERT_TRUE(made);
    EXPECT_NE(dynamic_cast<testing::SizedContent*>(made.get()), nullptr);
    EXPECT_EQ(made->RelatedAppInfo, entry);
    EXPECT_FALSE(WidgetContentRegistry::Create("NoSuchContent", entry));
    EXPECT_EQ(Logs->Count(engine::LogType::Error, "[WidgetContentRegistry] no window content named NoSuchContent"), 1);
    // Registering a null maker removes the name. The registry is reached through static calls, so
    // this also keeps the entry from outliving the test.
    WidgetContentRegistry::Register("SizedContent", nullptr);
    EXPECT_FALSE(WidgetContentRegistry::Has("SizedContent"));
}

}  // namespace
}  // namespace dirudu
