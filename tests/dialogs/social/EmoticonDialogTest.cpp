// The emoticon picker: its size by the number of emoticons, the tooltips of the Chinese edition,
// one emoticon a second, the empty table and the close control.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/records/cltEmoticonInfo.h"
#include "graphics/GlobalImages.h"
#include "interface/CButton.h"
#include "tests/dialogs/social/SocialFixture.h"
#include "tests/support/RecordingGraphics.h"

namespace {

// Each test installs its own emoticon table before it creates or fetches a picker, because the
// picker's size, buttons and tooltips are checked against the table installed at that time.
class EmoticonDialogTest : public socialtest::SocialFixture {
protected:
    // A table of count emoticons, each with one frame.
    void Emoticons(SI16 count) {
        // The table replaces whatever an earlier call installed, so one test can go through
        // several counts.
        auto* table = client->Install(MainManagerMember<cltEmoticonInfo>(), new cltEmoticonInfo());
        for (SI16 i = 0; i < count; ++i) ASSERT_TRUE(table->SetEntry(i, "e", 1, 1, 1));
    }
    CNEmoticonDlg* Picker() { return Dlg<CNEmoticonDlg>(CNEmoticonDlg::kIndex); }
};

TEST_F(EmoticonDialogTest, TheSizeFollowsTheCountSixToARow) {
    struct sCase {
        SI16 count;
        SI16 width, height;
    };
    // Width is 35 per column plus 12, with at most six columns: 5 * 35 + 12 = 187 and 6 * 35 + 12
    // = 222. Height is 35 * (count / 6 + 1), so 6 emoticons already give 70, and 50 give 35 * 9 =
    // 315.
    for (const sCase& c : {sCase{5, 187, 35}, sCase{6, 222, 70}, sCase{50, 222, 315}}) {
        Emoticons(c.count);
        auto owned = std::make_unique<CNEmoticonDlg>();
        CNEmoticonDlg* picker = owned.get();
        picker->Create();
        EXPECT_EQ(picker->GetCount(), c.count);
        EXPECT_EQ(picker->m_siWidth, c.width) << c.count;
        EXPECT_EQ(picker->m_siHeight, c.height) << c.count;
        EXPECT_FALSE(picker->IsShown());
        const CButton* last = picker->GetButton(c.count - 1);
        // For 50 emoticons the last index is 49: column 1 and row 8, so x = 42 and y = 300.
        EXPECT_EQ(last->m_siX, ((c.count - 1) % 6) * 35 + 7);
        EXPECT_EQ(last->m_siY, ((c.count - 1) / 6) * 35 + 20);
        EXPECT_FALSE(last->HasToolTip());
    }
}

TEST_F(EmoticonDialogTest, OnlyTheChineseEditionGetsTooltips) {
    client->uiServiceArea = 2;
    auto* table = client->Install(MainManagerMember<cltEmoticonInfo>(), new cltEmoticonInfo());
    ASSERT_TRUE(table->SetEntry(0, "hi", 1, 1, 1));
    const CNChatDlg* chat = Chat();
    CNEmoticonDlg* picker = Picker();
    // beside the chat window, its foot 17 pixels below the window's top
    EXPECT_EQ(picker->m_siX, chat->m_siX + chat->m_siWidth);
    EXPECT_EQ(picker->m_siY, chat->m_siY - picker->m_siHeight + 17);
    ASSERT_TRUE(picker->GetButton(0)->HasToolTip());
    // The first line is the name the table returns, the second is a tilde followed by the text
    // given to SetEntry.
    EXPECT_EQ(std::string(picker->GetButton(0)->GetToolTip()), std::string(table->GetName(0)) + "\r\n~hi");
}

TEST_F(EmoticonDialogTest, ClicksSendOneEmoticonASecondAndCloseOnlyHides) {
    Emoticons(3);
    CNEmoticonDlg* picker = Picker();
    client->CurrentClock = 5000;
    picker->OnEvent(0, CNEmoticonDlg::kFirstButton + 2);
    // 600 ms after the first click, so this one is dropped. It must not restart the wait either:
    // counted from 5600, the click at 6100 would be only 500 ms later and would fail too.
    client->CurrentClock = 5600;
    picker->OnEvent(0, CNEmoticonDlg::kFirstButton + 1);
    ASSERT_EQ(client->sent.size(), 1u);
    EXPECT_EQ(client->sent[0], testsupport::Message(7618, testsupport::Bytes().Put(SI16{2})));
    client->CurrentClock = 6100;  // 1,100 ms after the one sent
    picker->OnEvent(0, CNEmoticonDlg::kFirstButton + 1);
    EXPECT_EQ(client->sent.size(), 2u);
    EXPECT_EQ(client->sent[1].size(), 7u);

    Chat()->OnEvent(0, CNChatDlg::ID_EMOTICON);
    EXPECT_TRUE(picker->IsShown());
    // Control 0 closes. The same dialog object stays registered, merely hidden.
    picker->OnEvent(0, 0);
    EXPECT_FALSE(picker->IsShown());
    EXPECT_EQ(client->GetDialog(CNEmoticonDlg::kIndex), picker);
}

TEST_F(EmoticonDialogTest, EachButtonShowsTheLastFrameOfItsEmoticon) {
    auto* table = client->Install(MainManagerMember<cltEmoticonInfo>(), new cltEmoticonInfo());
    // Emoticon i starts at frame 10 * i and has 3 frames, so emoticon 6 must be drawn with frame
    // 62.
    for (SI16 i = 0; i < 7; ++i) ASSERT_TRUE(table->SetEntry(i, "e", static_cast<SI16>(10 * i), 3, 1));
    client->pclGlobalImage = std::make_unique<CGlobalImage>();
    CNEmoticonDlg* picker = Picker();
    picker->m_siX = 100;
    picker->m_siY = 200;
    testsupport::RecordingGraphics drawn;
    picker->DrawFront(3, 4);
    const CSprFile* pictures = client->pclGlobalImage->GetImage(185);
    const std::vector<sSprDrawRecord> records = drawn.OfImage(pictures);
    ASSERT_EQ(records.size(), 7u);
    for (SI32 i = 0; i < 7; ++i) {
        EXPECT_EQ(records[i].frame, 10 * i + 3 - 1) << i;
        // The offsets given to DrawFront add to the dialog's position. Emoticon 6 starts the
        // second row: x = 100 + 3 + 0 + 9 = 112 and y = 200 + 4 + 35 + 22 = 261.
        EXPECT_EQ(records[i].x, 100 + 3 + (i % 6) * 35 + 9) << i;
        EXPECT_EQ(records[i].y, 200 + 4 + (i / 6) * 35 + 22) << i;
    }
}

TEST_F(EmoticonDialogTest, AnEmptyTableDeletesThePicker) {
    Emoticons(0);
    // The picker still exists at this point; it goes away in the delete pass that follows.
    ASSERT_NE(Picker(), nullptr);
    MainManager<CInterfaceMgr>(client)->ProcessDeletes();
    EXPECT_EQ(client->GetDialog(CNEmoticonDlg::kIndex), nullptr);
}

}  // namespace
