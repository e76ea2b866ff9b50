/*
 * Checks how cltStrManager turns a pending return value into an explanation text, a sound or a
 * notice dialog. Each test stores a value with SetPendingReturnValue, lets ServerRtnValOperate act
 * on it, and reads what the fake window, main object and client core recorded. The texts come from
 * the global g_clTextMgr, which SetUp fills with a small table and TearDown initialises again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NLib/NTextMgr.h"
#include "NLib/cltCommonLogic.h"
#include "common/systems/cltStrManager.h"
#include "common/systems/cltStrWindow.h"
#include "platform/ErrorSink.h"
#include "tests/support/FakeClientCore.h"
#include "tests/support/FixtureWriter.h"
#include "tests/support/TestMainObject.h"

namespace {

struct RecordingWindow : cltStrWindow {
    void SetExplainText(const char* text) override { explains.emplace_back(text); }
    void SetTitle(const char* text) override { title = text; }
    void RefreshTitle() override {}
    const char* GetPageControlText(SI32) override { return page.c_str(); }
    std::vector<std::string> explains;
    std::string title;
    std::string page = "Kim";
};

struct SoundMain : testsupport::TestMainObject {
    SoundMain() : TestMainObject(PROGRAMMODE_CLIENT) {}
    SI32 PlaySoundEffect(SI32 effect, SI32, SI32) override {
        sounds.push_back(effect);
        return 1;
    }
    std::vector<SI32> sounds;
};

class StrManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetErrorEcho(false);
        // Taking the recorded errors here drops whatever earlier tests left, so a test can count
        // its own errors exactly.
        platform::TakeRecordedErrors();
        g_clTextMgr.Init();
        const std::string bytes = testsupport::TableBytes(
            "15260\tBuilt\n15286\tSent to %s\n4029\tNotice\n5739\tNotice body\n6694\tGuild\n7073\tGuild body\n");
        ASSERT_TRUE(g_clTextMgr.LoadFromMemory(bytes.data(), bytes.size(), 1));
        // The manager reaches the window through this pointer. The window is declared before the
        // manager, so it is destroyed after it.
        manager.SetWindow(&window);
    }
    void TearDown() override { g_clTextMgr.Init(); }
    SoundMain main;
    testsupport::FakeClientCore core;
    RecordingWindow window;
    cltStrManager manager{4, nullptr, RANKTYPE_POSTOFFICE, ""};
};

TEST_F(StrManagerTest, AReturnValueShowsItsTextAndSoundOnce) {
    // Both values lead to text 15260, "Built". The second ServerRtnValOperate finds the value
    // already back at 0, so one text and one sound are expected, not two.
    for (SI32 value : {400, 472}) {
        window.explains.clear();
        main.sounds.clear();
        manager.SetPendingReturnValue(value);
        manager.ServerRtnValOperate();
        manager.ServerRtnValOperate();
        EXPECT_EQ(window.explains, std::vector<std::string>{"Built"}) << value;
        EXPECT_EQ(main.sounds.size(), 1u) << value;
        EXPECT_EQ(manager.GetPendingReturnValue(), 0);
    }
}

TEST_F(StrManagerTest, ThePostOfficeTextIsFilledOnlyWhileItsWindowIsOpen) {
    bool open = false;
    // The lambda holds open by reference, so changing the variable later opens dialog 173 without
    // a new callback. While it is closed the raw text 15286 is shown; once open, %s is replaced by
    // the window's page text.
    core.hasDialog = [&](SI32 index) { return index == 173 && open; };
    manager.SetPendingReturnValue(714);
    manager.ServerRtnValOperate();
    open = true;
    manager.SetPendingReturnValue(714);
    manager.ServerRtnValOperate();
    window.page = "%n";  // a control's text is a value, never a format
    manager.SetPendingReturnValue(714);
    manager.ServerRtnValOperate();
    EXPECT_EQ(window.explains, (std::vector<std::string>{"Sent to %s", "Sent to Kim", "Sent to %n"}));
}

TEST_F(StrManagerTest, NoticeValuesShowTheNoticeDialog) {
    core.hasDialog = [](SI32 index) { return index == 16; };
    std::vector<std::string> notices;
    core.showNotice = [&](const char* title, const char* text) { notices.push_back(std::string(title) + "/" + text); };
    // The table is loaded anew with ids 15130 and 15574 present. Value 200 then shows title 4029
    // with body 5739, and value 2031 shows 6694 with 7073; the body also goes to the explain text.
    g_clTextMgr.Init();
    const std::string bytes = testsupport::TableBytes(
        "15130\tx\n15574\ty\n4029\tNotice\n5739\tNotice body\n6694\tGuild\n7073\tGuild body\n");
    ASSERT_TRUE(g_clTextMgr.LoadFromMemory(bytes.data(), bytes.size(), 1));
    manager.SetPendingReturnValue(200);
    manager.ServerRtnValOperate();
    manager.SetPendingReturnValue(2031);
    manager.ServerRtnValOperate();
    EXPECT_EQ(notices, (std::vector<std::string>{"Notice/Notice body", "Guild/Guild body"}));
    EXPECT_EQ(window.explains, (std::vector<std::string>{"Notice body", "Guild body"}));
}

TEST_F(StrManagerTest, AnUnknownValueIsReportedOnceAndCleared) {
    manager.SetPendingReturnValue(3);
    manager.ServerRtnValOperate();
    manager.ServerRtnValOperate();
    const auto errors = platform::TakeRecordedErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].caption, "ServerRtnValOperate()");
    // The report's text is a fixed tag, a colon and the refused value, here 3.
    EXPECT_EQ(errors[0].text, "fd972:3");
    EXPECT_EQ(manager.GetPendingReturnValue(), 0);
}

}  // namespace
