/*
 * Drives the search view end to end: opening and paging, the category buttons, the chips of
 * earlier searches, the stored history and the way to and from other views. A submitted text is
 * searched and stored at once, while a copy of it flies to a chip that shows it only on landing;
 * Submit and Land split these two moments. Which query is current lives in static members of
 * YoutubeManager, shared by the buttons, the chips and the search field. The history is a small
 * JSON file that the tests also write themselves, before a view opens and reads it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "apps/media/LiveWindowViews.h"
#include "apps/media/online/QueryItemHandle.h"
#include "apps/media/online/YoutubeHandle.h"
#include "apps/media/online/YoutubeLeftQueryItem.h"
#include "apps/media/online/YoutubeSearchedItemsHandle.h"
#include "apps/media/tests/YoutubeViewFixture.h"
#include "apps/media/windows/LiveProgramMainView.h"
#include "engine/app/Application.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/InputField.h"
#include "ui/buttons/MXTweenButton.h"
#include "ui/views/recycling/ScrollViewOptimizationTool.h"

namespace dirudu {
namespace {

namespace fs = std::filesystem;
using engine::Ref;

// A file that is not there gives an empty text, which StoredHistory relies on. Binary mode keeps
// the bytes as stored for exact comparison.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class YoutubeMainViewTest : public testing::YoutubeViewFixture {
protected:
    // Types the text and presses search; the flight is left to run.
    void Submit(const Ref<YoutubeMainView>& view, const std::string& text) {
        view->m_InputField->SetText(text);
        view->OnQuery();
    }
    // The flight counts as landed when IsSearchTran turns false. A failed ASSERT here leaves only
    // this helper; the calling test is marked failed but runs on.
    void Land(const Ref<YoutubeMainView>& view) { ASSERT_TRUE(RunUntil([&] { return !view->IsSearchTran(); }, 600)); }
    // The searches come back in slot order, not by age. No file or an empty one gives an empty
    // list; text of another shape makes the JSON library throw.
    std::vector<std::string> StoredHistory(const Ref<YoutubeMainView>& view) {
        const std::string text = ReadAll(view->SearchHistoryPath());
        if (text.empty()) return {};
        return nlohmann::json::parse(text).at("StrItems").get<std::vector<std::string>>();
    }
    // Needs no view, so a test can prepare the file before one opens or look at it after it has
    // closed.
    static std::string HistoryPath() { return engine::Application::persistentDataPath() + "/YoutubeSearchHistory"; }
    // Puts the category buttons and the chips into one list, so that counting a single true proves
    // the choice is exclusive across both groups.
    static std::vector<bool> Selected(const Ref<YoutubeMainView>& view) {
        std::vector<bool> selected;
        for (const Ref<YoutubeLeftQueryItem>& button : view->m_LeftQueryItems) selected.push_back(button->m_IsSelected);
        for (const Ref<QueryItemHandle>& chip : view->m_RightQueryItems) selected.push_back(chip->m_SelectedObj->activeSelf());
        return selected;
    }
};

TEST_F(YoutubeMainViewTest, TheViewOpensThreeMetresOutOnItsFirstCategoryAndItsGridPagesIn) {
    const Ref<YoutubeMainView> view = Open();
    ASSERT_TRUE(view);
    EXPECT_NEAR(view->transform()->position().z, 5.0f, 1e-4f) << "3 m along the anchor's forward";
    const Ref<YoutubeLeftQueryItem> first = view->m_LeftQueryItems.front();
    EXPECT_TRUE(first->m_IsSelected);
    EXPECT_TRUE(first->m_SelectedIconObj->activeSelf());
    EXPECT_TRUE(YoutubeManager::IsMainView);
    EXPECT_TRUE(YoutubeManager::IsSearchInputId);
    // The button's enum value doubles as the category id that is sent.
    EXPECT_EQ(YoutubeManager::SearchInputStr, std::to_string(static_cast<int>(first->ItemType)));
    EXPECT_EQ(Logged("videoCategoryId=" + YoutubeManager::SearchInputStr), 2) << "the first page, then the next";
    // Three results then two: the first row bound asked for the second page.
    EXPECT_EQ(m_Proxy->YoutubeSearchItems.size(), 5u);
    // TotalCount counts rows, not results: five results at two to a row make three. The second
    // page was due because row 0 wants 4 results, (0 + 2) * 2, and only 3 were loaded.
    EXPECT_EQ(view->m_SearchedItemHandle->m_Tool->TotalCount(), 3);
    for (const Ref<QueryItemHandle>& chip : view->m_RightQueryItems) EXPECT_FALSE(chip->sceneObject()->activeSelf());
    // The search bar opens over 5 s.
    const float early = view->m_TopRoot->localScale().y;
    EXPECT_GT(early, 0.0f);
    EXPECT_LT(early, 1.0f);
    Seconds(5.1f);
    EXPECT_FLOAT_EQ(view->m_TopRoot->localScale().y, 1.0f);

    // Pointing at another button lights it only while pointed; a click chooses it alone.
    const Ref<YoutubeLeftQueryItem> music = view->m_LeftQueryItems[4];
    music->OnHover();
    EXPECT_TRUE(music->m_SelectedIconObj->activeSelf());
    music->OnOut();
    EXPECT_FALSE(music->m_SelectedIconObj->activeSelf());
    first->OnOut();
    EXPECT_TRUE(first->m_SelectedIconObj->activeSelf()) << "a selected button keeps its icon";
    // A click moves the selection away from the first button, whereas the pointer events above
    // left it alone.
    music->OnQueryBtn();
    EXPECT_FALSE(first->m_IsSelected);
    EXPECT_FALSE(first->m_SelectedIconObj->activeSelf());
    EXPECT_EQ(YoutubeManager::SearchInputStr, "10");
    // Has to stand before Quiet: once the new answers are in, the list holds five results again.
    EXPECT_TRUE(m_Proxy->YoutubeSearchItems.empty()) << "the earlier results are cleared at once";
    Quiet();
    EXPECT_EQ(m_Proxy->YoutubeSearchItems.size(), 5u);
}

TEST_F(YoutubeMainViewTest, ChipBackgroundsFollowTheLabelUpToFiveHundredAndLongTextsAreCut) {
    const Ref<YoutubeMainView> view = Open();
    ASSERT_TRUE(view);
    const Ref<QueryItemHandle> chip = view->m_RightQueryItems[0];
    struct Case {
        float preferred, background;
    };
    // The background is the label's width plus 20, capped at 500: 320 gives 340, 480 reaches the
    // cap exactly, 640 is held there, and an empty label still gets 20.
    for (const Case& c : {Case{320, 340}, Case{640, 500}, Case{480, 500}, Case{0, 20}})
        EXPECT_FLOAT_EQ(chip->BackgroundWidth(c.preferred), c.background) << c.preferred;

    chip->SetText(YoutubeQueryType::Search, "moons");
    // The expected widths come from the measured label, so they hold for whatever font is loaded.
    // The check above zero makes sure the text was really measured.
    const float preferred = chip->m_QueryItemSelectedText->preferredWidth();
    ASSERT_GT(preferred, 0.0f);
    EXPECT_FLOAT_EQ(chip->m_SelectedRectBg->sizeDelta().x, preferred + 20);
    EXPECT_FLOAT_EQ(chip->m_NoSelectedRectBg->sizeDelta().x, preferred + 20);
    EXPECT_FLOAT_EQ(chip->m_NoSelectedRectBg->sizeDelta().y, chip->m_SelectedRectBg->sizeDelta().y);

    const std::string longText(200, 'w');
    chip->SetText(YoutubeQueryType::Search, longText);
    const std::string shown = chip->m_QueryItemSelectedText->text();
    // At least four characters means one letter is left before the dots, and it keeps the substr
    // below in range.
    ASSERT_GE(shown.size(), 4u);
    EXPECT_EQ(shown.substr(shown.size() - 3), "...");
    EXPECT_LT(shown.size(), longText.size());
    EXPECT_EQ(chip->m_QueryItemNoSelectedText->text(), shown);
    EXPECT_FLOAT_EQ(chip->m_SelectedRectBg->sizeDelta().x, 500);
    EXPECT_FLOAT_EQ(chip->m_QueryItemSelectedText->rectTransform()->rect().width, 500);

    // The flying copy is cut alike.
    Submit(view, longText);
    // Looked at while the copy is still on its way; it must equal the cut text the chip showed,
    // not the text as typed.
    EXPECT_EQ(view->m_QueryFlyText->text(), shown);
    EXPECT_FLOAT_EQ(view->m_QueryFlyTran->rect().width, 500);
}

TEST_F(YoutubeMainViewTest, CategoryChipsAskByIdOrTitleTypedOnesByTextAndAPressSelectsOnlyThem) {
    const Ref<YoutubeMainView> view = Open();
    ASSERT_TRUE(view);
    // The chips below are filled from the category list, so its answer must be in before the list
    // is indexed.
    m_Proxy->GetYoutubeVideoCategories("US", {});
    Quiet();
    ASSERT_GE(m_Proxy->YoutubeCategoriesList.size(), 2u);
    const Ref<QueryItemHandle> all = view->m_RightQueryItems[0], science = view->m_RightQueryItems[1],
                               typed = view->m_RightQueryItems[2];
    all->SetItem(m_Proxy->YoutubeCategoriesList[0]);
    // A copy, so that emptying its snippet at the end does not touch the proxy's own list.
    YoutubeVideoCategoriesItems category = m_Proxy->YoutubeCategoriesList[1];
    science->SetItem(category);
    typed->SetText(YoutubeQueryType::Search, "garden");
    typed->SetIsInputSearch(true);
    // The chips are filled by hand here, so they are given the view as well: a press is expected
    // to change its other buttons and its grid.
    for (const Ref<QueryItemHandle>& chip : {all, science, typed}) chip->SetYoutubeMainView(view);

    science->OnQuery();
    EXPECT_TRUE(YoutubeManager::IsSearchInputId);
    EXPECT_EQ(YoutubeManager::SearchInputStr, category.id);
    Quiet();
    // Two requests, one for each page of results.
    EXPECT_EQ(Logged("videoCategoryId=" + category.id), 2);
    std::vector<bool> selected = Selected(view);
    EXPECT_EQ(std::count(selected.begin(), selected.end(), true), 1);
    EXPECT_TRUE(science->m_SelectedObj->activeSelf());

    // The first category is the exception: it is asked for by its title, All, as a text search and
    // not by id.
    all->OnQuery();
    EXPECT_FALSE(YoutubeManager::IsSearchInputId);
    EXPECT_EQ(YoutubeManager::SearchInputStr, "All");
    Quiet();
    // The ampersands on both sides match the whole parameter, so a longer query beginning with All
    // would not be counted.
    EXPECT_EQ(Logged("&q=All&"), 2);
    selected = Selected(view);
    EXPECT_EQ(std::count(selected.begin(), selected.end(), true), 1);
    EXPECT_TRUE(all->m_SelectedObj->activeSelf());

    // Set to true by hand so that the false below can only come from the press.
    YoutubeManager::IsMainView = true;
    typed->OnQuery();
    EXPECT_FALSE(YoutubeManager::IsMainView);
    EXPECT_FALSE(YoutubeManager::IsSearchInputId);
    EXPECT_EQ(YoutubeManager::PlaySearchInputStr, "garden");
    Quiet();
    EXPECT_EQ(Logged("&q=garden&"), 2);
    EXPECT_EQ(view->m_SearchedItemHandle->m_Tool->TotalCount(), 3) << "the grid shows the chip's results";
    selected = Selected(view);
    EXPECT_EQ(std::count(selected.begin(), selected.end(), true), 1);
    EXPECT_TRUE(typed->m_SelectedObj->activeSelf());

    // A category read without its snippet asks nothing and changes nothing.
    category.snippet = {};
    science->SetItem(category);
    science->OnQuery();
    // Checked straight after the press, without Quiet, so a request sent by mistake would still be
    // pending.
    EXPECT_EQ(m_Proxy->PendingRequestCount(), 0);
    EXPECT_EQ(YoutubeManager::SearchInputStr, "garden");
    EXPECT_TRUE(typed->m_SelectedObj->activeSelf());
    EXPECT_EQ(m_Proxy->YoutubeSearchItems.size(), 5u);
}

TEST_F(YoutubeMainViewTest, TheEleventhSearchReusesSlotZeroAndAReopenedViewRestoresTheRing) {
    Ref<YoutubeMainView> view = Open();
    ASSERT_TRUE(view);
    Submit(view, "");
    EXPECT_FALSE(view->IsSearchTran()) << "an empty search does nothing";
    EXPECT_FALSE(fs::exists(view->SearchHistoryPath()));
    // Search i goes to slot (i - 1) % 10, so the eleventh replaces the first in slot 0 and slot 1
    // is next. Each one lands before the next is typed, because the chip gets its text on landing.
    for (int i = 1; i <= 11; ++i) {
        Submit(view, "search " + std::to_string(i));
        Land(view);
        Quiet();
    }
    std::vector<std::string> stored = StoredHistory(view);
    ASSERT_EQ(stored.size(), 10u);
    EXPECT_EQ(stored[0], "search 11");
    EXPECT_EQ(stored[1], "search 2");
    EXPECT_EQ(stored[9], "search 10");
    EXPECT_EQ(view->RightQueryIndex(), 1);
    EXPECT_EQ(view->m_RightQueryItems[0]->m_QueryItemSelectedText->text(), "search 11");
    // The selection follows the newest search, so slot 9, selected by the tenth, must have lost
    // it.
    EXPECT_TRUE(view->m_RightQueryItems[0]->m_SelectedObj->activeSelf());
    EXPECT_FALSE(view->m_RightQueryItems[9]->m_SelectedObj->activeSelf());

    // Three stored searches: they come back in slot order, unselected, and the next goes to slot 3.
    view->OnCloseUI();
    Settle(2);
    const std::string path = HistoryPath();
    // The temporary stream closes at the end of this statement, so the text is on disk before Open
    // reads it.
    std::ofstream(path, std::ios::trunc) << R"({"StrItems":["alpha","beta","gamma"]})";
    view = Open();
    ASSERT_TRUE(view);
    for (int slot = 0; slot < 3; ++slot) {
        const Ref<QueryItemHandle>& chip = view->m_RightQueryItems[static_cast<std::size_t>(slot)];
        EXPECT_TRUE(chip->sceneObject()->activeSelf()) << slot;
        EXPECT_FALSE(chip->m_SelectedObj->activeSelf()) << slot;
        EXPECT_TRUE(chip->m_IsInputSearch) << slot;
        EXPECT_EQ(chip->GetQueryType(), YoutubeQueryType::Search);
    }
    EXPECT_EQ(view->m_RightQueryItems[1]->m_QueryItemSelectedText->text(), "beta");
    EXPECT_FALSE(view->m_RightQueryItems[3]->sceneObject()->activeSelf());
    // With fewer than ten stored searches the next slot equals their number, so nothing is
    // overwritten yet.
    EXPECT_EQ(view->RightQueryIndex(), 3);
    Submit(view, "delta");
    Land(view);
    EXPECT_EQ(view->m_RightQueryItems[3]->m_QueryItemSelectedText->text(), "delta");
    EXPECT_EQ(StoredHistory(view), (std::vector<std::string>{"alpha", "beta", "gamma", "delta"}));
}

TEST_F(YoutubeMainViewTest, TheChipTakesTheSubmittedTextWhateverIsTypedDuringItsFlight) {
    const Ref<YoutubeMainView> view = Open();
    ASSERT_TRUE(view);
    Submit(view, "moons");
    EXPECT_TRUE(view->IsSearchTran());
    EXPECT_FALSE(view->m_RightQueryItems[0]->sceneObject()->activeSelf()) << "shown when the copy lands";
    // The search itself does not wait for the flight: its text is set as soon as it is submitted.
    EXPECT_EQ(YoutubeManager::SearchInputStr, "moons");
    EXPECT_FALSE(YoutubeManager::IsMainView);
    Settle(1);
    // Typed in mid-flight. The landing must use the text kept from the submit, moons, and also
    // empties the field.
    view->m_InputField->SetText("mo");
    Land(view);
    const Ref<QueryItemHandle> chip = view->m_RightQueryItems[0];
    EXPECT_TRUE(chip->sceneObject()->activeSelf());
    EXPECT_EQ(chip->m_QueryItemSelectedText->text(), "moons");
    EXPECT_EQ(view->m_InputField->text(), "");
    EXPECT_FALSE(view->m_QueryFlyTran->sceneObject()->activeSelf());
    // A copy left where it landed would lie on the chip, at a distance near 0.
    EXPECT_GT(engine::Vector3::Distance(view->m_QueryFlyTran->position(), chip->transform()->position()), 0.01f)
        << "the copy is back at the field";
}

TEST_F(YoutubeMainViewTest, AFailedWriteKeepsTheOldHistoryAndADamagedOneGivesNoChips) {
    const std::string path = HistoryPath();
    // No view has run yet, so the folder may not exist and the stream would fail to open.
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path) << R"({"StrItems":["kept"]})";
    Ref<YoutubeMainView> view = Open();
    ASSERT_TRUE(view);
    // The new history can only go to its temporary file: the stored one must stay whole.
    fs::create_directory(path + ".tmp");
    Submit(view, "lost");
    EXPECT_EQ(ReadAll(path), R"({"StrItems":["kept"]})");
    fs::remove(path + ".tmp");
    // Each search reads the stored history again: the unsaved one is not in it.
    Submit(view, "saved");
    // No Land is needed first: the history is written during the submit, not on landing.
    EXPECT_EQ(StoredHistory(view), (std::vector<std::string>{"kept", "saved"}));

    view->OnCloseUI();
    Settle(2);
    // Well-formed JSON of the wrong type, a text where a list belongs. Reading it must log one
    // error and still open the view.
    std::ofstream(path, std::ios::trunc) << R"({"StrItems":"kept"})";
    view = Open();
    ASSERT_TRUE(view);
    EXPECT_EQ(Logged("[YoutubeMainView] GetSearchHistoryItems error:"), 1);
    for (const Ref<QueryItemHandle>& chip : view->m_RightQueryItems) EXPECT_FALSE(chip->sceneObject()->activeSelf());
}

TEST_F(YoutubeMainViewTest, TheTabButtonOpensTheViewAndBackReturnsToTheTabAndDestroysTheChips) {
    LiveWindowViewManager::CreateMainView();
    Settle(2);
    const Ref<LiveProgramMainView> mainView = VodViewManager::LiveMainView();
    ASSERT_TRUE(mainView);
    const Ref<YoutubeHandle> tab = mainView->m_YoutubeRootView->GetComponentInChildren<YoutubeHandle>(true);
    ASSERT_TRUE(tab);
    tab->OnLogin();
    Settle(1);
    // Lets the first category's requests finish, so they do not mix with the search below.
    Quiet();
    const Ref<YoutubeMainView> view = YoutubeManager::YoutubeMainView();
    ASSERT_TRUE(view);
    EXPECT_FALSE(mainView->sceneObject()->activeSelf());
    const Ref<engine::Transform> button = tab->m_LoginBtn->transform();
    // The view stands 3 m in front of the button that opened it, along the button's own forward.
    EXPECT_LT(engine::Vector3::Distance(view->transform()->position(), button->position() + button->forward() * 3.0f), 1e-3f);

    Submit(view, "moons");
    Land(view);
    view->m_LeftQueryItems.front()->OnQueryBtn();
    Quiet();
    // Taken before the view closes, because the check below needs a Ref to a chip that is then
    // destroyed.
    const Ref<QueryItemHandle> chip = view->m_RightQueryItems[0];
    view->OnBack();
    // Stands before Settle on purpose: the manager must drop the view at once, while the objects
    // themselves are checked as destroyed only after the wait.
    EXPECT_FALSE(YoutubeManager::YoutubeMainView()) << "a closed view is gone at once";
    Settle(2);
    EXPECT_FALSE(chip);
    EXPECT_FALSE(view);
    EXPECT_TRUE(mainView->sceneObject()->activeSelf());
    EXPECT_EQ(mainView->CurrentTab(), ClickTVType::Youtube);
    EXPECT_TRUE(fs::exists(HistoryPath()));
}

TEST_F(YoutubeMainViewTest, AfterThePlayViewTheViewGlidesBackTwelveMetresAlongItsForward) {
    const Ref<YoutubeMainView> view = Open();
    ASSERT_TRUE(view);
    view->sceneObject()->SetActive(false);
    // A bare object is enough as the play view, since only its transform is handed over.
    const Ref<engine::Transform> playView = engine::SceneObject::Create("PlayView")->transform();
    playView->SetPositionAndRotation(engine::Vector3(0, 0, 3.5f), engine::Quaternion::Euler(0, 30, 0));
    // Shrunk first, so that the scale of 1 at the end shows that the glide restores it.
    view->transform()->SetLocalScale(engine::Vector3::one * 0.45f);
    view->ResetPosAndRot(playView);
    EXPECT_TRUE(view->sceneObject()->activeSelf());
    // The move bar is hidden during the glide and comes back when it ends.
    EXPECT_FALSE(view->m_MoveBarUIObj->activeSelf());
    ASSERT_TRUE(RunUntil([&] { return !view->IsReset(); }, 600));
    const engine::Vector3 f = playView->forward();
    const engine::Vector3 p = playView->position();
    // The target lies on the line through the origin along the play view's forward. At z 3.5 and
    // turned by 30 degrees the dot product is about -3.03, so the view ends about 8.97 m out.
    const engine::Vector3 target = f * (engine::Vector3::Dot(f, engine::Vector3::zero - p) + 12.0f);
    EXPECT_LT(engine::Vector3::Distance(view->transform()->position(), target), 1e-5f);
    EXPECT_FLOAT_EQ(view->transform()->localScale().x, 1.0f);
    EXPECT_TRUE(view->m_MoveBarUIObj->activeSelf());
}

}  // namespace
}  // namespace dirudu
