/*
 * Tests the home search bar, its suggestion list, the pool helper and the path from typed text to
 * a web window request. Suggestion tests run a real HTTP server on a loopback port: its worker
 * threads record the request targets while the test thread steps frames until the list shows what
 * it expects. Submit tests replace the web view side with a mediator that stores the notifications
 * it receives. The suggestion host, the enabled features, the language and the facade core are
 * shared by the whole process, so the fixture sets them up before objects start and undoes them in
 * its teardown.
 */
#include <gtest/gtest.h>

#include <httplib.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "StatusBarTestSupport.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/templates/Templates.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/events/BaseEventData.h"
#include "engine/ui/events/EventSystem.h"
#include "framework/settings/AppSettings.h"
#include "framework/settings/Constant.h"
#include "home/shell/statusbar/HomeSearchBar.h"
#include "home/shell/statusbar/SimpleObjectPool.h"
#include "home/shell/statusbar/StatusBarTemplates.h"
#include "home/shell/statusbar/SuggestQueryListView.h"
#include "mvc/Facade.h"
#include "mvc/Mediator.h"
#include "mvc/Notification.h"
#include "sdk/input/pointer/ZVInputModule.h"
#include "ui/localization/Localization.h"

namespace dirudu {
namespace {

using engine::Ref;
using engine::SceneObject;

constexpr const char* kItemTemplate = "Test/SuggestItem";

// A suggestion service on 127.0.0.1 that answers every request with a fixed body and keeps the
// request targets as they arrived on the wire.
class SuggestFixtureServer {
public:
    SuggestFixtureServer(int status, std::string body) {
        // The handler runs on the server's own threads, so the target list is touched only under
        // the lock. The target is stored before the answer is filled in, which means a recorded
        // target does not yet prove that the client has its answer.
        m_Server.Get(".*", [this, status, body](const httplib::Request& request, httplib::Response& response) {
            {
                std::lock_guard lock(m_Lock);
                m_Targets.push_back(request.target);
            }
            response.status = status;
            response.set_content(body, "application/json");
        });
        // One request per connection, so that stopping never waits on an idle client.
        m_Server.set_keep_alive_max_count(1);
        // Binding happens here, before the thread starts, so the system has already picked a free
        // port and Host() is valid as soon as the constructor returns.
        m_Port = m_Server.bind_to_any_port("127.0.0.1");
        // The constructor then spins until the server is running, so no test can send a request,
        // or reach the destructor's stop, before the accept loop is up.
        m_Thread = std::thread([this] { m_Server.listen_after_bind(); });
        while (!m_Server.is_running()) std::this_thread::yield();
    }
    ~SuggestFixtureServer() {
        // Stopping makes the listen call return, which lets the join finish. The join must come
        // before the members are destroyed, since handlers use the lock and the target list, and
        // destroying a thread that is still joinable ends the process.
        m_Server.stop();
        m_Thread.join();
    }
    std::string Host() const { return "http://127.0.0.1:" + std::to_string(m_Port); }
    // Returns a copy made under the lock, so callers can sort or compare it while further requests
    // arrive.
    std::vector<std::string> Targets() const {
        std::lock_guard lock(m_Lock);
        return m_Targets;
    }

private:
    httplib::Server m_Server;
    int m_Port = 0;
    std::thread m_Thread;
    mutable std::mutex m_Lock;
    std::vector<std::string> m_Targets;
};

class SearchRecorder : public mvc::Mediator {
public:
    SearchRecorder() : mvc::Mediator("SearchRecorder") {}
    std::vector<std::string> ListNotificationInterests() const override {
        return {Constant::Event_WebViewModule_SearchFromHome};
    }
    void HandleNotification(const mvc::Notification& notification) override {
        // The cast throws std::bad_any_cast if the notification carries any other body type, so a
        // wrong payload fails the test instead of being skipped.
        bodies.push_back(std::any_cast<WebViewSearchBody>(notification.Body()));
    }
    std::vector<WebViewSearchBody> bodies;
};

class SearchBarTest : public testing::StatusBarFixture {
protected:
    void SetUp() override {
        StatusBarFixture::SetUp();
        // The laser's input module keeps its state for the process: an earlier test's quit
        // would keep it from starting again.
        ZVInputModule::Reset();
        StartWithSettings();
        // The smallest item the list can fill: a root with one child that holds the text, found by
        // the name the list view defines.
        engine::Templates::Register(kItemTemplate, [] {
            Ref<SceneObject> item = SceneObject::Create("Item");
            SceneObject::Create(SuggestQueryListView::ITEM_TEXT_NAME, item->transform())->AddComponent<engine::Text>();
            return item;
        });
        // Registered before any search bar exists, so no search notification sent during a test is
        // missed. Each test gets a new recorder and starts with no bodies.
        m_Recorder = std::make_shared<SearchRecorder>();
        mvc::Facade::GetInstance(HomeSearchBar::WEB_VIEW_FACADE)->RegisterMediator(m_Recorder);
    }
    void TearDown() override {
        // Dropping the whole core also drops the recorder registered in it, so the next test's
        // recorder doesn't meet an old one. The base teardown runs last, after the shared settings
        // are put back.
        mvc::Facade::RemoveCore(HomeSearchBar::WEB_VIEW_FACADE);
        SuggestQueryListView::SuggestHost().clear();
        AppSettings::enabledFeatures().erase(AppFeature::WebView);
        Localization::Reset();
        StatusBarFixture::TearDown();
    }
    // A list view under an inactive root, so that its start (and its first request) waits.
    Ref<SuggestQueryListView> MakeList(const std::string& host) {
        // The host has to be set before the root is activated below, because the list's first
        // request goes out at its start and reads it.
        SuggestQueryListView::SuggestHost() = host;
        Ref<SceneObject> root = SceneObject::Create("List");
        root->SetActive(false);
        m_Content = SceneObject::Create("Content", root->transform())->transform();
        Ref<SuggestQueryListView> list = root->AddComponent<SuggestQueryListView>();
        list->m_Content = m_Content;
        list->m_ItemBase = kItemTemplate;
        // Activation comes last: by now the content parent and the item template are in place for
        // the start that follows.
        root->SetActive(true);
        return list;
    }
    // Builds the bar under an inactive root so that its field is wired before it starts, then runs
    // one frame. With the web view feature off the bar removes itself, so callers check the
    // returned reference.
    Ref<HomeSearchBar> MakeSearchBar() {
        Ref<SceneObject> root = SceneObject::Create("SearchBar");
        root->SetActive(false);
        Ref<engine::InputField> field = root->AddComponent<engine::InputField>();
        Ref<engine::Text> placeholder = SceneObject::Create("Placeholder", root->transform())->AddComponent<engine::Text>();
        field->SetPlaceholder(placeholder);
        Ref<HomeSearchBar> bar = root->AddComponent<HomeSearchBar>();
        bar->m_InputField = field;
        root->SetActive(true);
        Frames(1);
        return bar;
    }

    std::shared_ptr<SearchRecorder> m_Recorder;
    // Set by MakeList only; tests that build just a search bar leave it null.
    Ref<engine::Transform> m_Content;
};

TEST(SuggestQueriesTest, TheAnswersFirstInnerArraySuppliesItsStrings) {
    using Strings = std::vector<std::string>;
    struct Case {
        const char* answer;
        Strings expected;
    };
    // Entries that are not strings are skipped, so the 3 drops out and "c" still follows "b". An
    // empty first inner array still counts as the first: the second case gives nothing rather than
    // "x". An object, a missing inner array, broken JSON and empty input all give an empty list.
    for (const Case& c : {Case{R"(["q", ["a", "b", 3, "c"], []])", {"a", "b", "c"}}, Case{R"(["q", [], ["x"]])", {}},
                          Case{R"({"q": ["a"]})", {}}, Case{R"(["q", "a"])", {}}, Case{"not json", {}}, Case{"", {}}})
        EXPECT_EQ(SuggestQueryListView::ParseSuggestions(c.answer), c.expected) << c.answer;
}

TEST(SuggestQueriesTest, TheQueryIsPercentEncodedIntoTheAddress) {
    // The host ends in a slash here, while the fixture server's does not; the expected address has
    // a single slash before "complete" either way.
    SuggestQueryListView::SuggestHost() = "http://127.0.0.1:9/";
    struct Case {
        const char* query;
        const char* q;
    };
    // Letters, digits and "-", "_", "." and "~" pass unchanged, and every other byte becomes "%"
    // with two uppercase hex digits. Encoding works on UTF-8 bytes, so the one letter "ä" turns
    // into the two escapes %C3%A4.
    for (const Case& c : {Case{"a b&c", "a%20b%26c"}, Case{"youtube", "youtube"}, Case{"x=1#top/../?", "x%3D1%23top%2F..%2F%3F"},
                          Case{"März", "M%C3%A4rz"}, Case{"a-b_c.d~e", "a-b_c.d~e"}})
        EXPECT_EQ(SuggestQueryListView::SuggestQueriesUrl(c.query),
                  std::string("http://127.0.0.1:9/complete/search?client=chrome&q=") + c.q)
            << c.query;
    SuggestQueryListView::SuggestHost().clear();
}

TEST(SimpleObjectPoolTest, AnEmptyQueueGrowsByAHundredAndQueuesNeverShrink) {
    SimpleObjectPool pool;
    std::unique_ptr<std::string> first = pool.Get<std::string>();
    ASSERT_TRUE(first);
    // The first Get finds an empty queue, adds 100 objects and hands one out, leaving 99. Putting
    // it back makes 100 again. Ownership moves with the unique_ptr both ways.
    EXPECT_EQ(pool.GetQueue<std::string>().size(), 99u);
    *first = "kept";
    pool.Put(std::move(first));
    EXPECT_EQ(pool.GetQueue<std::string>().size(), 100u);
    EXPECT_TRUE(pool.GetQueue<int>().empty()) << "one queue per type";
}

TEST_F(SearchBarTest, TheTypedQueryReachesTheServiceEscapedAndItsSuggestionsShowUnderTheList) {
    SuggestFixtureServer server(200, R"(["a b&c", ["a b&c one", "a b&c two"], [], {}])");
    Ref<SuggestQueryListView> list = MakeList(server.Host());
    Frames(1);
    list->StartCoroutine(list->GetSuggestQueries("a b&c"));
    // Both conditions are needed: targets are recorded before the answers go out, so two targets
    // alone would not mean that the items exist.
    ASSERT_TRUE(RunUntil([&] { return server.Targets().size() == 2 && list->Items().size() == 2; }));
    // The list's own request at its start and the typed one may arrive in either order.
    std::vector<std::string> targets = server.Targets();
    // Sorting puts the "a%20b%26c" target ahead of the "youtube" one whichever came first.
    std::sort(targets.begin(), targets.end());
    EXPECT_EQ(targets, (std::vector<std::string>{"/complete/search?client=chrome&q=a%20b%26c",
                                                 "/complete/search?client=chrome&q=youtube"}));
    ASSERT_EQ(list->SuggestOptions(), (std::vector<std::string>{"a b&c one", "a b&c two"}));
    for (std::size_t i = 0; i < 2; ++i) {
        const Ref<SceneObject>& item = list->Items()[i];
        EXPECT_EQ(item->transform()->parent(), m_Content) << "made under the list's content";
        EXPECT_TRUE(item->activeInHierarchy());
        // Sibling order must match suggestion order, as the index decides where an item stands
        // under the content.
        EXPECT_EQ(item->transform()->GetSiblingIndex(), static_cast<int>(i));
        EXPECT_EQ(item->transform()->Find(SuggestQueryListView::ITEM_TEXT_NAME)->sceneObject()->GetComponent<engine::Text>()->text(),
                  list->SuggestOptions()[i]);
    }
}

TEST_F(SearchBarTest, ARefreshWithFewerSuggestionsRecyclesTheRest) {
    SuggestFixtureServer server(500, "{}");
    Ref<SuggestQueryListView> list = MakeList(server.Host());
    ASSERT_TRUE(RunUntil([&] { return server.Targets().size() == 1; }));
    // The request has been recorded but its answer may still be on the way, so a few more frames
    // let the list deal with the failure.
    Frames(5);
    EXPECT_TRUE(list->Items().empty()) << "a failed request shows nothing";
    list->SetSuggestOptions({"a", "b", "c"});
    list->RefreshUI();
    ASSERT_EQ(list->Items().size(), 3u);
    // Going from three suggestions to two keeps two items in use and moves one to the recycled
    // ones, so the content still has three children.
    list->SetSuggestOptions({"x", "y"});
    list->RefreshUI();
    EXPECT_EQ(list->Items().size(), 2u);
    EXPECT_EQ(list->RecycledCount(), 1u);
    ASSERT_EQ(m_Content->childCount(), 3) << "no new items were made";
    int shown = 0;
    for (int i = 0; i < 3; ++i) shown += m_Content->GetChild(i)->sceneObject()->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 2) << "the item not in use is not shown";
}

TEST_F(SearchBarTest, TheStatusBarsSuggestionsShowOnlyWhileTheFieldTakesInputOneUnderAnotherBelowIt) {
    SuggestFixtureServer server(200, R"(["youtube", ["one", "two", "three"]])");
    SuggestQueryListView::SuggestHost() = server.Host();
    AppSettings::enabledFeatures().insert(AppFeature::WebView);  // else the search bar goes at start
    StatusBarTemplates::Register();
    Ref<SceneObject> bar = engine::Templates::Instantiate(StatusBarTemplates::COMMON);
    ASSERT_TRUE(bar);
    Ref<SuggestQueryListView> list = bar->GetComponentInChildren<SuggestQueryListView>(true);
    ASSERT_TRUE(list);
    // The items are made even while the list is hidden, so waiting for three of them doesn't need
    // a focused field.
    ASSERT_TRUE(RunUntil([&] { return list->Items().size() == 3; }));
    Frames(2);
    for (const Ref<SceneObject>& item : list->Items())
        EXPECT_FALSE(item->activeInHierarchy()) << "listed with no search in use";
    Ref<engine::InputField> input = bar->GetComponentInChildren<engine::InputField>(true);
    ASSERT_TRUE(input);
    Ref<SceneObject> events = SceneObject::Create("EventSystem");
    events->AddComponent<engine::EventSystem>();
    input->Select();
    input->ActivateInputField();
    Frames(2);  // focused, then laid out
    ASSERT_TRUE(input->isFocused());
    for (const Ref<SceneObject>& item : list->Items()) EXPECT_TRUE(item->activeInHierarchy());
    engine::Vector3 field[4];
    bar->transform()->Find("HomeSearchBar")->sceneObject()->GetComponent<engine::RectTransform>()->GetWorldCorners(field);
    float above = field[0].y;  // the field's bottom edge
    // Walks down the list with the lowest edge so far. If the field's bottom is at 10 and the
    // first item spans 9 to 7, the next item's top may be at most 7, plus a small allowance for
    // float rounding.
    for (const Ref<SceneObject>& item : list->Items()) {
        engine::Vector3 corners[4];  // bottom left, top left, top right, bottom right
        item->GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
        EXPECT_LE(corners[1].y, above + 1e-4f) << "below the field or the item before";
        // An item collapsed to no height would pass the stacking check, so a real height is
        // required too.
        EXPECT_GT(corners[1].y, corners[0].y);
        above = corners[0].y;
    }
    input->DeactivateInputField();
    Frames(1);
    for (const Ref<SceneObject>& item : list->Items()) EXPECT_FALSE(item->activeInHierarchy()) << "left listed";
    engine::Object::Destroy(bar);
    engine::Object::Destroy(events);
    Frames(1);
}

TEST_F(SearchBarTest, SubmittingTextOpensAWebWindowFlyingInAndEmptiesTheField) {
    AppSettings::enabledFeatures().insert(AppFeature::WebView);
    // Set before the bar is made, so the placeholder it fills in is the English one.
    Localization::SetLanguage("en");
    Ref<HomeSearchBar> bar = MakeSearchBar();
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->m_InputField->placeholder().As<engine::Text>()->text(), "Search or enter an address");
    // An empty submit must send no notification; otherwise the count of one checked further down
    // would be wrong.
    bar->InputField_OnSubmit("");
    EXPECT_TRUE(m_Recorder->bodies.empty());
    // The field is given text of its own because the handler receives the query as an argument;
    // without it, the final check for an empty field would prove nothing.
    bar->m_InputField->SetText("weather");
    bar->InputField_OnSubmit("weather");
    ASSERT_EQ(m_Recorder->bodies.size(), 1u);
    EXPECT_EQ(m_Recorder->bodies[0].address, "weather");
    EXPECT_EQ(m_Recorder->bodies[0].animation, WebViewWidgetOpenAnimationEnum::FlyIn);
    EXPECT_EQ(bar->m_InputField->text(), "");
}

// Focused, the field takes what the wearer types (the phone's keyboard feeds the engine's typed
// text) through the laser's input module; the typed line break submits it.
TEST_F(SearchBarTest, TheLasersInputModuleHandsTypedTextToTheFocusedFieldWhichSubmitsIt) {
    AppSettings::enabledFeatures().insert(AppFeature::WebView);
    Ref<HomeSearchBar> bar = MakeSearchBar();
    ASSERT_TRUE(bar);
    // MakeSearchBar gives the field only a placeholder, so the component for the typed text is
    // added here.
    bar->m_InputField->SetTextComponent(
        SceneObject::Create("Text", bar->transform())->AddComponent<engine::Text>());
    Ref<ZVInputModule> module = ZVInputModule::Instance();
    ASSERT_TRUE(module);
    bar->m_InputField->Select();
    bar->m_InputField->ActivateInputField();
    Frames(2);
    ASSERT_TRUE(bar->m_InputField->isFocused());
    // The "\b" is a backspace: it deletes the mistyped "x", then "e" completes "dirudu.example".
    // The line break submits and is not part of the address.
    engine::Input::QueueText("dirudu.examplx\be\n");
    Frames(2);
    ASSERT_EQ(m_Recorder->bodies.size(), 1u);
    EXPECT_EQ(m_Recorder->bodies[0].address, "dirudu.example");
    EXPECT_EQ(m_Recorder->bodies[0].animation, WebViewWidgetOpenAnimationEnum::FlyIn);
    EXPECT_EQ(bar->m_InputField->text(), "");
    engine::Object::Destroy(module->sceneObject());
    Frames(1);
}

TEST_F(SearchBarTest, WithoutTheWebViewFeatureTheSearchBarIsRemoved) {
    // Must precede MakeSearchBar, since the bar looks at the feature when it starts.
    AppSettings::enabledFeatures().erase(AppFeature::WebView);
    Ref<HomeSearchBar> bar = MakeSearchBar();
    Frames(1);
    // The reference tests false once the object it points to has been destroyed.
    EXPECT_FALSE(bar);
}

}  // namespace
}  // namespace dirudu
