// The content report panel's view, its reasons and counter, and what a report is made of.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "apps/share/report/ReportPanelProxy.h"
#include "apps/share/report/ReportPanelUGUIView.h"
#include "apps/share/report/ReportRequestArgs.h"
#include "apps/share/report/RiskControl.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/host/Host.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "framework/uikit/LocalizedText.h"
#include "mvc/Facade.h"
#include "mvc/Mediator.h"
#include "mvc/Notification.h"
#include "sdk/input/ARInteractiveItem.h"

namespace dirudu {
namespace {

// Checks the panel's parts without glasses or network services: the view's reason toggles and
// character counter, the proxy's opening notification and the text a report is made of. The view
// tests build the panel from its template in an engine host of their own, while the proxy test
// listens on a separate facade core through a small mediator. The text lookup is shared, so it is
// registered before each view test and withdrawn after it.
std::string Repeat(const std::string& unit, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += unit;
    return text;
}

class ReportPanelViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The reasons come as keys; the panel shows their texts.
        LocalizedText::Register([](const std::string& key) { return "text of " + key; });
        ReportPanelUGUIView::RegisterTemplate();
        m_View = engine::Templates::Instantiate(ReportPanelUGUIView::TemplatePath)->GetComponent<ReportPanelUGUIView>();
        ASSERT_TRUE(m_View);
        // One key per toggle, in toggle order. The keys decide the labels only: toggle 3 shows the
        // text of share_report_gambling but is reported as "fraud".
        m_View->Initialize({"share_report_illegal", "share_report_pornography", "share_report_underbred", "share_report_gambling",
                            "share_report_bloody", "share_report_attacks", "share_report_teenage", "share_report_other"});
        m_Host.RunFrames(1);
    }
    void TearDown() override { LocalizedText::Register(nullptr); }
    bool CanSubmit() const {
        // Submitting depends on two switches on the same object, the button's interactable flag
        // and the interactive item. True needs both, and false means at least one is off.
        return m_View->commitBtn->interactable() && m_View->commitBtn->sceneObject()->GetComponent<ARInteractiveItem>()->enabled();
    }

    // Declared before the view reference because members are destroyed in reverse order: the
    // reference goes while the host still exists.
    engine::Host m_Host;
    engine::Ref<ReportPanelUGUIView> m_View;
};

TEST_F(ReportPanelViewTest, SubmitWaitsForAReasonAndReasonsGoInTableOrder) {
    ASSERT_EQ(m_View->optionsTgl.size(), 8u);
    for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(m_View->optionsTgl[i]->sceneObject()->name(), ReportPanelUGUIView::kReasonNames[i]);
    EXPECT_EQ(m_View->optionsTgl[3]->transform()->Find("Label")->sceneObject()->GetComponent<engine::Text>()->text(),
              "text of share_report_gambling");
    EXPECT_FALSE(CanSubmit());
    m_View->optionsTgl[3]->SetIsOn(true);
    EXPECT_TRUE(CanSubmit());
    m_View->optionsTgl[0]->SetIsOn(true);
    EXPECT_EQ(m_View->GetOptions(), "illegal,fraud") << "table order, not the order of clicking";
    EXPECT_FALSE(m_View->HasAdditionalInfo());
    m_View->optionsTgl[3]->SetIsOn(false);
    m_View->optionsTgl[0]->SetIsOn(false);
    EXPECT_FALSE(CanSubmit()) << "switching the last reason off disables submit again";
    // The eighth toggle, keyed share_report_other, is the one that brings in the additional text;
    // with toggles 3 and 0 on, the answer above was still false.
    m_View->optionsTgl[7]->SetIsOn(true);
    EXPECT_TRUE(m_View->HasAdditionalInfo());
}

TEST_F(ReportPanelViewTest, TheCounterCountsIdeographsAndLatinOnlyUpTo300) {
    // The texts are UTF-8, and characters are counted rather than bytes: 300 times 中 is 900 bytes
    // and counts 300. Two literals are split before "ab" and "a" because those letters are hex
    // digits and would otherwise be read as part of the escape in front of them.
    const struct {
        std::string text;
        int counted;
    } cases[] = {
        {"", 0},
        {"Bad page!", 9},
        {"caf\xC3\xA9", 4},                             // é is below U+00FF
        {Repeat("\xE4\xB8\xAD", 300), 300},            // 中 × 300
        {Repeat("\xE4\xB8\xAD", 301), 300},            // clamped
        {"\xE3\x81\x82\xE3\x81\x84" "ab", 2},          // kana do not count
        {"\xF0\x9F\x98\x80" "a", 1},                   // nor an emoji
        {"\xE2\x82\xAC\xE4\xB8\x80\xE9\xBE\xA5", 2},   // € no; U+4E00 and U+9FA5 yes
    };
    for (const auto& c : cases) {
        // The call also writes the counter's label, so the label check has to follow the count of
        // the same text.
        EXPECT_EQ(m_View->CaculateCount(c.text), c.counted) << c.text;
        EXPECT_EQ(m_View->countTxt->text(), std::to_string(c.counted) + "/300") << c.text;
    }
}

// Hears what the facade is told.
class Listener : public mvc::Mediator {
public:
    Listener() : mvc::Mediator("ReportListener") {}
    // "Other" is among the interests on purpose: if it does not arrive, it was the proxy that held
    // it back and not a missing subscription.
    std::vector<std::string> ListNotificationInterests() const override { return {RiskControl::Topic::REPORTPANEL_INIT, "Other"}; }
    void HandleNotification(const mvc::Notification& notification) override {
        names.push_back(notification.Name());
        // A body of another type leaves the options as they were, so a plain string can never fill
        // them.
        if (const auto* data = notification.BodyAs<ReportPanelData>()) options = data->options;
    }
    std::vector<std::string> names;
    std::vector<std::string> options;
};

TEST(ReportPanelProxyTest, OnlyTheOpeningPassesAndAlwaysWithTheReasons) {
    const std::shared_ptr<mvc::Facade> facade = mvc::Facade::GetInstance("ReportPanelProxyTest");
    auto listener = std::make_shared<Listener>();
    auto proxy = std::make_shared<ReportPanelProxy>();
    facade->RegisterMediator(listener);
    facade->RegisterProxy(proxy);
    proxy->SendNotification("Other", std::string("body"));
    proxy->SendNotification(RiskControl::Topic::REPORTPANEL_INIT, std::string("not the reasons"));
    proxy->Init();
    // Three sends, two arrivals: "Other" is dropped, while the explicit opening and the one from
    // Init() both pass.
    EXPECT_EQ(listener->names, (std::vector<std::string>{RiskControl::Topic::REPORTPANEL_INIT, RiskControl::Topic::REPORTPANEL_INIT}));
    ASSERT_EQ(listener->options.size(), 8u);
    EXPECT_EQ(listener->options.front(), "share_report_illegal");
    EXPECT_EQ(listener->options.back(), "share_report_other");
    mvc::Facade::RemoveCore("ReportPanelProxyTest");
}

TEST(ReportRequestArgsTest, TheOwnerLeadsTheUsersAndMembersKeepTheirOrder) {
    // A std::map iterates by ascending key, so the members come as 7, 12, 15 whatever order is
    // written here. The owner is put in front and left out of the rest, so 7 appears once.
    const std::map<std::uint32_t, int> table{{12, 0}, {7, 0}, {15, 0}};
    EXPECT_EQ(ReportRequestArgs::Users(7, table), "7,12,15");
    EXPECT_EQ(ReportRequestArgs::Users(12, std::map<std::uint32_t, int>{{12, 0}}), "12") << "no trailing comma";
    const ReportRequestArgs args("abcdefghij", "illegal,fraud", "text", "/p/a.png,/p/b.png", "zv-10001", "http://x/", "zv-10002", "7,12");
    // Compared as raw text, so the order of the fields and the absence of spaces count too. Lists
    // such as "7,12" stay single strings, not JSON arrays.
    EXPECT_EQ(args.ToJson(),
              R"({"cname":"abcdefghij","reportNums":"illegal,fraud","reportDes":"text","images":"/p/a.png,/p/b.png",)"
              R"("shareUserId":"zv-10001","shareUrl":"http://x/","reportUserId":"zv-10002","users":"7,12"})");
}

}  // namespace
}  // namespace dirudu
