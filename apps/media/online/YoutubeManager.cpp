/*
 * Keeps the open main view and the play view in static slots and runs the searches and list checks
 * that the media views share. A search clears the service's result list, asks for the first page
 * and, when the reply comes, rebuilds the grid of the main view that is in the slot by then. The
 * paging checks compare a list's size with the row being bound, and the text helpers shorten a
 * label by measuring it as it shrinks.
 */
#include "apps/media/online/YoutubeManager.h"

#include <memory>

#include "apps/media/data/LiveFacade.h"
#include "apps/media/data/LiveInfoProxy.h"
#include "apps/media/online/YoutubeMainView.h"
#include "apps/media/online/YoutubePlayView.h"
#include "apps/media/online/YoutubeSearchedItemsHandle.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

namespace dirudu {

namespace {

// The length of the text without its last UTF-8 character.
std::size_t WithoutLastCharacter(const std::string& text) {
    std::size_t end = text.size();
    if (end == 0) return 0;
    // Bytes of the form 10xxxxxx continue a UTF-8 character, so the step back goes on to the lead
    // byte: for "aé" (61 C3 A9) end goes from 3 to 2 and then to 1, which leaves "a".
    --end;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return end;
}

}  // namespace

engine::Ref<YoutubeMainView>& YoutubeManager::YoutubeMainView() {
    static engine::Ref<dirudu::YoutubeMainView> s_View;
    return s_View;
}

engine::Ref<YoutubePlayView>& YoutubeManager::YoutubePlayView() {
    static engine::Ref<dirudu::YoutubePlayView> s_View;
    return s_View;
}

void YoutubeManager::CreateYoutubePlayView(const engine::Ref<engine::Transform>& anchor) {
    engine::Ref<dirudu::YoutubePlayView>& view = YoutubePlayView();
    if (!view) {
        view = dirudu::YoutubePlayView::Create(anchor);
        return;
    }
    view->ResetPos(anchor);
    view->ResetPosAndRot();
}

void YoutubeManager::CreateYoutubeMainView(const engine::Ref<engine::Transform>& anchor) {
    engine::Ref<dirudu::YoutubeMainView>& view = YoutubeMainView();
    if (view) view->OnCloseUI();
    view = nullptr;
    view = dirudu::YoutubeMainView::Create(anchor);
}

void YoutubeManager::SearchYoutubeItems(bool isId, const std::string& str) {
    std::shared_ptr<LiveInfoProxy> proxy = LiveFacade::InfoProxy();
    if (!proxy) return;
    proxy->ClearYoutubeSearchItems();
    // The callback holds no view but looks it up on arrival, so a reply never reaches a view that
    // was replaced meanwhile.
    proxy->GetYoutubeSearchVideoInfo(isId, str, [] { RefreshYoutubeMainViewQueryItems(); });
}

void YoutubeManager::RefreshYoutubeMainViewQueryItems() {
    if (!LiveFacade::InfoProxy()) return;
    const engine::Ref<dirudu::YoutubeMainView>& view = YoutubeMainView();
    if (view && view->m_SearchedItemHandle) view->m_SearchedItemHandle->Init();
}

// With two items a row and 20 loaded, row 8 gives 20 < 20 and asks for nothing, while row 9 gives
// 20 < 22 and does. An empty list never asks.
bool YoutubeManager::PreLoad(int count, int index, int mul) { return count > 0 && count < mul * (index + 2); }

bool YoutubeManager::PreLoadSearchedItems(int index, int mul) {
    std::shared_ptr<LiveInfoProxy> proxy = LiveFacade::InfoProxy();
    return proxy && PreLoad(static_cast<int>(proxy->YoutubeSearchItems.size()), index, mul);
}

bool YoutubeManager::PreLoadPlaySearchedItems(int index, int mul) {
    std::shared_ptr<LiveInfoProxy> proxy = LiveFacade::InfoProxy();
    return proxy && PreLoad(static_cast<int>(proxy->YoutubePlaySearchItems.size()), index, mul);
}

bool YoutubeManager::PreLoadCommentItems(int index, int mul) {
    std::shared_ptr<LiveInfoProxy> proxy = LiveFacade::InfoProxy();
    return proxy && PreLoad(static_cast<int>(proxy->YoutubeCommentItems.size()), index, mul);
}

void YoutubeManager::TextHandle(const engine::Ref<engine::Text>& text, float infoWidth) {
    if (!text || text->preferredWidth() <= infoWidth) return;
    text->SetText(HandleTextLength(text, infoWidth) + "...");
}

std::string YoutubeManager::HandleTextLength(const engine::Ref<engine::Text>& text, float width) {
    if (!text) return {};
    std::string shown = text->text();
    // Whole characters go, so the text stays valid UTF-8.
    while (!shown.empty() && text->preferredWidth() > width) {
        shown.resize(WithoutLastCharacter(shown));
        // preferredWidth measures what the component holds, so the shortened text has to be set
        // before the next test.
        text->SetText(shown);
    }
    return shown;
}

}  // namespace dirudu
