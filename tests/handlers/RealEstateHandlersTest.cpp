// The real-estate list, the horse answers, the administrators' notices and the community service.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "NLib/NotBuilt.h"
#include "client/ClientHooks.h"
#include "client/dialogtable/CommunityPages.h"
#include "common/records/DialogIndexEntry.h"
#include "common/records/DialogIndexMenus.h"
#include "client/dialogtable/QuestionFaces.h"
#include "common/protocol/Msg5900AdminNotices.h"
#include "graphics/CWebPageDlg.h"
#include "graphics/PromptTicker.h"
#include "tests/handlers/HandlerFixture.h"

#include "dialogs/menus/letters/CNNoticeAdminDlg.h"
#include "tests/support/RecordingCharStatusWindow.h"

namespace {

using testsupport::HandlerFixture;
using testsupport::MsgBuilder;

constexpr UI16 kHideHeadChat = 121;

class RealEstateHandlersTest : public HandlerFixture {
protected:
    void SetUp() override {
        HandlerFixture::SetUp();
        InstallClientHooks(client.get());
        // The table has one column for each of five languages. Each text is repeated in all of
        // them, so the tests do not depend on the language the client reads.
        std::string texts = "Key\tKorea\tChina\tJapan\tEnglish\tTaiwan\n";
        auto text = [&texts](int key, const std::string& t) {
            texts += std::to_string(key) + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\n";
        };
        text(569, "horse");
        text(1342, "named %s");
        text(827, "notice sent");
        text(880, "money");
        text(881, "#user# #money#");
        // The file has to be written before LoadTexts, which reads it.
        testsupport::WriteTable("TextMgr\\TextMgr.txt", texts);
        client->LoadTexts();
        // The prompt queue is global and would carry entries over from another test. The errors
        // and packets of the set-up are dropped too, so that counts such as SentOf start at zero.
        g_PromptMgr.Clear();
        ClearNotBuiltReached();
        platform::TakeRecordedErrors();
        client->sent.clear();
    }
    void TearDown() override {
        g_PromptMgr.Clear();
        // A test overwrites the shared host settings, so the defaults are put back for the tests
        // that follow.
        CommunityHosts() = sCommunityHosts();
        HandlerFixture::TearDown();
    }
    // Packets shorter than the five header bytes are passed over before GetPacketType reads the
    // type from them.
    SI32 SentOf(UI16 type) const {
        SI32 n = 0;
        for (const auto& m : client->sent)
            if (m.size() >= 5 && GetPacketType(m.data()) == type) ++n;
        return n;
    }
    static MsgBuilder HorseName(SI16 index, const char* name) {
        MsgBuilder m(GAMEMSG_RESPONSE_HORSENAME);
        m.I16(index).Text(name, 12);
        return m;
    }
    static MsgBuilder Post(const char* name, const char* title, SI32 kind) {
        MsgBuilder m(GAMEMSG_RESPONSE_COMMUNITYPOST);
        m.Text(name, 128).Text(title, 32).Text("link", 260).I32(kind);
        return m;
    }
};

TEST_F(RealEstateHandlersTest, TheListCopiesTenEntriesAndLeavesTheirMiddleBytes) {
    cltRentHouse& kept = Person().clRentHouse.clEntry[9];
    // The entry is marked before the message arrives, while the entries in the message carry 0x11
    // at the same place. A plain copy of the whole struct would replace 0xAB with 0x11.
    kept.uiPad[0] = 0xAB;
    MsgBuilder m(GAMEMSG_RESPONSE_REALESTATELIST);
    for (SI32 i = 0; i < MAX_RENT_HOUSE; ++i) {
        cltRentHouse entry{};
        entry.siKey1 = 100 + i;
        entry.siKey2 = 20 + i;
        entry.siKey3 = i;
        entry.uiPad[0] = 0x11;
        // Each contract is filled with its own byte, 1 for the first entry and 10 for the last, so
        // entries that changed places would show.
        std::memset(static_cast<void*>(&entry.clContract), i + 1, sizeof entry.clContract);
        m.Raw(&entry, sizeof entry);
    }
    Dispatch(m);
    for (SI32 i = 0; i < MAX_RENT_HOUSE; ++i) {
        const cltRentHouse& e = Person().clRentHouse.clEntry[i];
        EXPECT_EQ(e.siKey1, 100 + i);
        EXPECT_EQ(e.siKey2, 20 + i);
        EXPECT_EQ(e.siKey3, i);
        EXPECT_EQ(reinterpret_cast<const UI8*>(&e.clContract)[0], i + 1);
        EXPECT_NE(e.uiPad[0], 0x11) << i;
    }
    EXPECT_EQ(kept.uiPad[0], 0xAB);
}

// The name is kept whether or not the status window exists; an open window refreshes its page.
TEST_F(RealEstateHandlersTest, AHorseNameIsStoredAlwaysAndAnIndexOutsideTheFiveIsNot) {
    Dispatch(HorseName(2, "Swiftfoot123456"));
    // The field on the wire has 12 bytes and the name fills them without a zero. The stored name
    // keeps 11 characters and its closing zero, while the notice shows all 12.
    EXPECT_STREQ(Person().clHorseInfo.clHorse[2].szName, "Swiftfoot12");
    EXPECT_EQ(Notices(), std::vector<std::string>{"horse/named Swiftfoot123"});
    // The window is registered only now, so that the first name arrived while there was none.
    testsupport::RecordingCharStatusWindow::Register(DialogClasses());
    client->CreateInterface(DLG_CHARSTATUS, false);
    auto* status = dynamic_cast<testsupport::RecordingCharStatusWindow*>(client->GetDialog(DLG_CHARSTATUS));
    ASSERT_NE(status, nullptr);
    Dispatch(HorseName(0, "Bay"));
    EXPECT_STREQ(Person().clHorseInfo.clHorse[0].szName, "Bay");
    EXPECT_EQ(status->siHorseRefreshes, 1);

    // Five is the first index past the last horse. The whole record is compared with a copy, so a
    // write to any of its entries would show.
    const cltPersonHorseInfo before = Person().clHorseInfo;
    Dispatch(HorseName(5, "None"));
    EXPECT_EQ(std::memcmp(&before, &Person().clHorseInfo, sizeof before), 0);
}

TEST_F(RealEstateHandlersTest, RidingEndsTheBalloonsOnlyWithAHorseInTheCurrentEntry) {
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_UNRIDEHORSE));
    EXPECT_EQ(SentOf(kHideHeadChat), 0);
    // The first message found no horse in the current entry and sent nothing. With index 1
    // pointing at an entry whose type is not zero, the same message sends one packet.
    Person().clHorseInfo.siCurrentHorseIndex = 1;
    Person().clHorseInfo.clHorse[1].siHorseType = 3;
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_UNRIDEHORSE));
    EXPECT_EQ(SentOf(kHideHeadChat), 1);
}

TEST_F(RealEstateHandlersTest, NoticesOfTheAdministration) {
    MsgBuilder done(GAMEMSG_RESPONSE_ADMINNOTICERESULT);
    done.I32(0);
    Dispatch(done);
    EXPECT_EQ(HeadTexts(), std::vector<std::string>{"notice sent"});
    MsgBuilder failed(GAMEMSG_RESPONSE_ADMINNOTICERESULT);
    // A result other than 0 goes to an error box with the value at the end of its text, and not to
    // the head chat.
    failed.I32(3);
    Dispatch(failed);
    const auto errors = platform::TakeRecordedErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].caption + " " + errors[0].text, "vcvdfd Vcfdd:3");

    MsgBuilder money(GAMEMSG_RESPONSE_ADMINMONEYNOTICE);
    // The amount is negative and too large for 32 bits, so a cut to a smaller type or a lost sign
    // would change the printed number.
    money.Text("Ann", 24).I64(-1234567890123LL);
    Dispatch(money);
    EXPECT_EQ(Notices(), std::vector<std::string>{"money/Ann -1234567890123"});
}

// A notice text without its zero stops at the body's end.
TEST_F(RealEstateHandlersTest, TheAdministratorsNoticeIsReadWithinItsBody) {
    // the notice window itself, keeping the texts it was given
    struct AdminNotice : CNNoticeAdminDlg {
        // The text is recorded before the real window handles it. A null text is stored as a word,
        // since a std::string cannot be built from null.
        void ShowNotice(const char* text) override {
            shown.emplace_back(text ? text : "(null)");
            CNNoticeAdminDlg::ShowNotice(text);
        }
        std::vector<std::string> shown;
    };
    DialogClasses().Set(DLG_NOTICEADMIN, {[]() -> CDialogBase* { return new AdminNotice(); }, nullptr, nullptr});
    MsgBuilder m(GAMEMSG_RESPONSE_NOTICEADMIN);
    // The 14 bytes are exactly the letters, with no closing zero. The %s comes out unchanged,
    // which shows that the text is not used as a format.
    m.Raw("unterminated%s", 14);
    Dispatch(m);
    auto* notice = dynamic_cast<AdminNotice*>(client->GetDialog(DLG_NOTICEADMIN));
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->shown, std::vector<std::string>{"unterminated%s"});
    EXPECT_EQ(client->sounds, std::vector<SI32>{75});
}

TEST_F(RealEstateHandlersTest, APostPutsTheTitleByItsKindAndIsQueuedOnce) {
    Dispatch(Post("Ann", "News", 5));
    Dispatch(Post("Bob", "Tips", 1));
    // This repeats Bob's name, title and link under another kind. The queue still holds two
    // entries, so a different kind alone does not make a post new.
    Dispatch(Post("Bob", "Tips", 6));
    ASSERT_EQ(g_PromptMgr.GetCount(), 2);
    // Kind 5 puts the title before the name and kind 1 puts it after.
    EXPECT_STREQ(g_PromptMgr.Items().front().szText, "[News]Ann");
    EXPECT_STREQ(g_PromptMgr.Items().back().szText, "Bob[Tips]");
    EXPECT_EQ(g_PromptMgr.Items().back().uiColor, 0x00FAFAFAu);
    EXPECT_STREQ(g_PromptMgr.Items().back().szLink, "link");
}

TEST_F(RealEstateHandlersTest, TheCommunityPageOpensOnTheServicesHost) {
    CommunityHosts().strCommunity = "http://community.example/";
    for (UI16 type : {GAMEMSG_RESPONSE_COMMUNITYPAGE, GAMEMSG_RESPONSE_COMMUNITYPAGE2}) {
        MsgBuilder m(type);
        // The text of the message becomes the query of the address, after the host set above and
        // the page's name. Both message types lead to the same page and window size.
        m.Text("id=7&k=2", 64);
        Dispatch(m);
        EXPECT_STREQ(g_WebPageDlg.GetAddress(), "http://community.example/briselToPuchikomi.php?id=7&k=2");
        EXPECT_EQ(g_WebPageDlg.GetRect().width, 850);
        EXPECT_EQ(g_WebPageDlg.GetRect().height, 600);
    }
}

}  // namespace
