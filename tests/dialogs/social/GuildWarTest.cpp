// The guild house's war page (the room's reservations and the application for a free slot) and the
// challenged master's apply dialog (the explanation, the minute's countdown and the answer).
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "NLib/Managers.h"
#include "common/records/DialogIndexSocial.h"
#include "common/protocol/Msg2900GuildBodies.h"
#include "common/protocol/Msg2900GuildWarRequests.h"
#include "common/systems/cltGuildManager.h"
#include "dialogs/social/guild/CNGuildStrDlg.h"
#include "dialogs/social/guild/CNGuildWarApplyDlg.h"
#include "dialogs/social/guild/CNGuildWarListDlg.h"
#include "interface/CComboBox.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CListBox.h"
#include "interface/CStaticText.h"
#include "tests/dialogs/social/GuildWarLayouts.h"
#include "tests/dialogs/social/SocialFixture.h"

namespace {

using testsupport::Bytes;

// One reservation of 44 bytes as the server packs it; the names fill their 13 bytes when that long.
Bytes& PutReserve(Bytes& b, SI32 slot, const char* home, const char* away, UI8 started = 0) {
    // Both buffers start zeroed, and a name of 13 characters fills its own without a terminator.
    char h[13] = {}, a[13] = {};
    std::memcpy(h, home, std::min(std::strlen(home), sizeof h));
    std::memcpy(a, away, std::min(std::strlen(away), sizeof a));
    // 4+4+13+3+4+13+1+2 bytes make the 44. Slot 0 marks a free record and gets guild uniques of 0,
    // any other slot gets 7 and 8.
    return b.Put<SI32>(slot).Put<SI32>(slot ? 7 : 0).Raw(h, 13).Zero(3).Put<SI32>(slot ? 8 : 0).Raw(a, 13).Put<UI8>(started).Zero(2);
}

// Page() opens the guild house and takes the war tab from it, Answer() hands it reservations, and
// Shown() reads the rows back as text.
class GuildWarTest : public socialtest::SocialFixture {
protected:
    void SetUp() override {
        SocialFixture::SetUp();
        std::string texts = "Key\tKorea\tChina\tJapan\tEnglish\tTaiwan\n";
        // The same text goes into each of the five language columns, so the expectations hold
        // whichever one the client reads.
        auto text = [&texts](int key, const std::string& t) {
            texts += std::to_string(key) + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\n";
        };
        for (int key : {6694, 6690, 6693, 6696, 6697, 6698, 6699, 6700, 1641, 6684, 6685, 6686})
            text(key, "t" + std::to_string(key));
        // The explanation fills these three marks with the guild and the slot's time, and the next
        // text takes the seconds left.
        text(8277, "#eGuild# at #hour#:#minute#");
        text(7546, "%d s");
        testsupport::WriteTable("TextMgr\\TextMgr.txt", texts);
        client->LoadTexts();
        client->Install(MainManagerMember<cltGuildManager>(), new cltGuildManager(cm, PROGRAMMODE_CLIENT, RANKTYPE_GUILD, ""));
        client->SetCountrySwitch(27, true);
        guildwartest::WriteLayouts();
    }
    CNGuildWarListDlg* Page() {
        client->CreateInterface(CNGuildStrDlg::kIndex, false);
        auto* house = dynamic_cast<CNGuildStrDlg*>(client->GetDialog(CNGuildStrDlg::kIndex));
        return house ? dynamic_cast<CNGuildWarListDlg*>(house->GetPage(CNGuildStrDlg::kWarTab, 0)) : nullptr;
    }
    static CListBox* Rows(CNGuildWarListDlg* page) { return dynamic_cast<CListBox*>(page->GetMapped(CNGuildWarListDlg::MAP_LIST)); }
    void Answer(const Bytes& body) {
        std::vector<UI8> all = body.v;
        // Padding to 48 records of 44 bytes turns all that the test leaves out into free records,
        // so an empty body means a list whose first record is free.
        all.resize(48 * 44, 0);
        if (auto* house = client->GetDialogAs<CNGuildStrDlg>(CNGuildStrDlg::kIndex)) house->SetWarReserves(all.data(), 48);
    }
    std::vector<std::string> Shown(CNGuildWarListDlg* page) {
        std::vector<std::string> out;
        CListBox* rows = Rows(page);
        for (SI16 r = 0; r < rows->GetRowCount(); ++r)
            out.push_back(std::string(rows->GetText(r, 0)) + "," + rows->GetText(r, 1) + "," + rows->GetText(r, 2) + "," +
                          rows->GetText(r, 3));
        return out;
    }
    void Click(CNGuildWarListDlg* page, SI32 map) {
        // Events carry the control's id and not the MAP_ constant, hence the lookup.
        page->NotifyEvent(EVENT_BUTTON_CLICKED, page->GetMappedId(map), nullptr);
    }
    void SetGrade(UI8 grade) { Person().clBI.clGuild.uiStatus = grade; }
};

TEST_F(GuildWarTest, OpeningAsksForRoomZeroOnceAndTheAnswerListsTheSlotsUpToTheFirstFreeOne) {
    CNGuildWarListDlg* page = Page();
    ASSERT_NE(page, nullptr);
    std::vector<std::vector<UI8>> war;
    // Opening the house may send other messages too, so only type 2933 is collected and then
    // compared as a whole, which also proves it was sent once.
    for (const auto& m : client->sent)
        if (GetPacketType(m.data()) == 2933) war.push_back(m);
    EXPECT_EQ(war, (std::vector<std::vector<UI8>>{testsupport::Message(2933, Bytes().Put<SI32>(0))}));
    auto* rooms = dynamic_cast<CComboBox*>(page->GetMapped(CNGuildWarListDlg::MAP_ROOM));
    ASSERT_EQ(rooms->GetCount(), 5);
    EXPECT_STREQ(rooms->GetItemText(4), "t6700");
    EXPECT_EQ(rooms->m_siSelected, 0);

    Bytes b;
    // A slot is a half hour: 27 / 2 is 13 and the odd remainder gives 30, so 13:30.
    PutReserve(b, 27, "Alpha", "Beta", 1);
    // A record with a slot but no names is still listed, as an open slot; only slot 0 ends the
    // list.
    PutReserve(b, 1, "", "");
    PutReserve(b, 30, "Thirteen12345", "Omega");
    PutReserve(b, 0, "", "");
    PutReserve(b, 40, "After", "Free");  // past the end of the list
    Answer(b);
    // The 13 characters of the third name are cut to 12 in the list.
    EXPECT_EQ(Shown(page), (std::vector<std::string>{"27,13 : 30,Alpha,Beta", "1,00 : 30,,", "30,15 : 00,Thirteen1234,Omega"}));
    EXPECT_EQ(page->GetReserve(0).bStarted, 0);  // the started flag is not taken

    Answer(Bytes());  // first record free
    EXPECT_TRUE(Shown(page).empty());
}

TEST_F(GuildWarTest, ChoosingARoomAsksForItAndRecommendOpensTheRecommendationWindow) {
    CNGuildWarListDlg* page = Page();
    auto* rooms = dynamic_cast<CComboBox*>(page->GetMapped(CNGuildWarListDlg::MAP_ROOM));
    client->sent.clear();
    // With false the selection is made silently, and the event is then raised by hand, so one
    // request is expected.
    rooms->SetCurSel(3, false);
    page->NotifyEvent(EVENT_COMBOBOX_SELECTION_CHANGED, page->GetMappedId(CNGuildWarListDlg::MAP_ROOM), nullptr);
    EXPECT_EQ(page->GetRoom(), 3);
    EXPECT_EQ(client->sent, (std::vector<std::vector<UI8>>{testsupport::Message(2933, Bytes().Put<SI32>(3))}));
    // A placeholder is registered under the recommendation window's index, so the click can be
    // checked without the real window.
    DialogClasses().Set(DLG_GUILDWARRECOMMAND,
                        {[]() -> CDialogBase* { return new socialtest::PlaceHolder(); }, nullptr, nullptr});
    Click(page, CNGuildWarListDlg::MAP_RECOMMEND);
    EXPECT_NE(client->GetDialog(DLG_GUILDWARRECOMMAND), nullptr);
}

TEST_F(GuildWarTest, ApplyingIsRefusedWithoutANameForATakenSlotOrForANonMasterElseSent) {
    CNGuildWarListDlg* page = Page();
    Bytes b;
    // Row 0 is slot 20 with no names, open for an application; row 1 is slot 21, already taken.
    PutReserve(b, 20, "", "");
    PutReserve(b, 21, "Taken", "Other");
    // A null notice means that nothing at all happens. A row of -1 leaves the list unselected, and
    // that case stands first, before any row has been chosen.
    struct Case {
        const char* name;
        SI16 row;
        const char* enemy;
        UI8 grade;
        const char* notice;  // empty: sent
    };
    const Case cases[] = {
        {"no row", -1, "Enemy", 1, nullptr},   {"no name", 0, "", 1, "t6694/t6690"},
        {"taken", 1, "Enemy", 1, "t6694/t6690"}, {"member", 0, "Enemy", 2, "t6694/t6693"},
        {"master", 0, "Enemy", 1, ""},           {"long name", 0, "Thirteen12345", 1, ""},
    };
    for (const Case& c : cases) {
        SetGrade(c.grade);
        Answer(b);
        if (c.row >= 0) Rows(page)->SetSelectIndex(c.row);
        page->SetEnemyName(c.enemy);
        // Notices pile up across the cases, so the window is emptied when it exists already.
        if (auto* n = Notify()) n->clTexts.clear();
        client->sent.clear();
        Click(page, CNGuildWarListDlg::MAP_APPLY);
        if (!c.notice || c.notice[0]) {
            EXPECT_TRUE(client->sent.empty()) << c.name;
            EXPECT_EQ(Notices(), c.notice ? std::vector<std::string>{c.notice} : std::vector<std::string>{}) << c.name;
            continue;
        }
        char name[13] = {};
        // At most 12 characters are copied, so the field always ends in a zero: "Thirteen12345"
        // goes out as "Thirteen1234".
        std::memcpy(name, c.enemy, std::min<size_t>(std::strlen(c.enemy), 12));
        // The body holds room 0, slot 20 and the name with three bytes of padding.
        EXPECT_EQ(client->sent, (std::vector<std::vector<UI8>>{testsupport::Message(
                                    2950, Bytes().Put<SI32>(0).Put<SI32>(20).Raw(name, 13).Zero(3))}))
            << c.name;
        // Sending does not disable the button, so another application can follow.
        EXPECT_TRUE(page->GetMapped(CNGuildWarListDlg::MAP_APPLY)->IsEnabled());
    }
}

class GuildWarApplyTest : public GuildWarTest {
protected:
    CNGuildWarApplyDlg* Open(SI32 slot, const char* home = "Challenger", UI32 clock = 100000) {
        // The clock is set before the dialog opens, because its minute is counted from that
        // moment.
        client->CurrentClock = clock;
        client->sent.clear();
        char h[13] = {}, a[13] = {};
        std::memcpy(h, home, std::min<size_t>(std::strlen(home), 13));
        std::memcpy(a, "Mine", 4);
        // the answer builds the dialog when it is missing
        const std::vector<UI8> answer = testsupport::Message(
            GAMEMSG_RESPONSE_GUILDWAR_APPLYINFO, Bytes().Put<SI32>(2).Put<SI32>(slot).Put<SI32>(31).Raw(h, 13).Zero(3).Put<SI32>(32).Raw(a, 13).Put<UI8>(1).Zero(2));
        client->InBufferMessageOperation(answer.data(), 1);
        return dynamic_cast<CNGuildWarApplyDlg*>(client->GetDialog(CNGuildWarApplyDlg::kIndex));
    }
    // The expected answer repeats the room, slot and both guilds given by Open, but cuts the name
    // to 12 characters where Open sends up to 13.
    std::vector<UI8> AnswerBody(UI8 accept, SI32 slot, const char* home) {
        char h[13] = {}, a[13] = {};
        std::memcpy(h, home, std::min<size_t>(std::strlen(home), 12));
        std::memcpy(a, "Mine", 4);
        return testsupport::Message(2952, Bytes().Put<UI8>(accept).Zero(3).Put<SI32>(2).Put<SI32>(slot).Put<SI32>(31)
                                              .Raw(h, 13).Zero(3).Put<SI32>(32).Raw(a, 13).Zero(3));
    }
    bool Deleted() {
        // A closed dialog stays registered until the pending deletes have run, so they are
        // processed before the lookup.
        MainManager<CInterfaceMgr>(client)->ProcessDeletes();
        return client->GetDialog(CNGuildWarApplyDlg::kIndex) == nullptr;
    }
};

TEST_F(GuildWarApplyTest, TheExplanationWritesTheSlotsHourAndMinuteInTwoDigits) {
    struct Case {
        SI32 slot;
        const char* home;
        const char* text;
    };
    // Slot 19 gives 19 / 2 = 9 and an odd half, so 09:30. A slot beyond 47 shows the day's last
    // half hour. The full 13 characters of the name appear here, though the answer sends only 12.
    for (const Case& c : {Case{0, "Challenger", "Challenger at 00:00"}, Case{19, "Challenger", "Challenger at 09:30"},
                          Case{47, "Thirteen12345", "Thirteen12345 at 23:30"},  // a name filling its field
                          Case{2147483647, "Challenger", "Challenger at 23:30"}}) {  // a slot past the day
        CNGuildWarApplyDlg* dlg = Open(c.slot, c.home);
        ASSERT_NE(dlg, nullptr);
        EXPECT_STREQ(dlg->GetExplain()->GetText(), c.text) << c.slot;
    }
}

TEST_F(GuildWarApplyTest, TheMinuteCountsDownAndItsEndDeniesOnce) {
    CNGuildWarApplyDlg* dlg = Open(19);
    // Half a second is left, which is shown rounded down to 0 but is not yet the end.
    client->CurrentClock = 100000 + 59500;
    dlg->Action();
    EXPECT_STREQ(dlg->GetLeftTime()->GetText(), "0 s");
    EXPECT_TRUE(client->sent.empty());
    client->CurrentClock = 100000 + 60001;
    dlg->Action();
    // The second call comes before the dialog is deleted and must not send another denial.
    dlg->Action();
    EXPECT_EQ(client->sent, (std::vector<std::vector<UI8>>{AnswerBody(0, 19, "Challenger")}));
    EXPECT_TRUE(Deleted());
}

TEST_F(GuildWarApplyTest, ConfirmAcceptsWithTheNameCutAndCloseSendsNothing) {
    CNGuildWarApplyDlg* dlg = Open(5, "Thirteen12345");
    // Confirming sends 1 in the first byte, where the expired minute sends 0.
    dlg->OnEvent(EVENT_BUTTON_CLICKED, CNGuildWarApplyDlg::ID_CONFIRM);
    EXPECT_EQ(client->sent, (std::vector<std::vector<UI8>>{AnswerBody(1, 5, "Thirteen12345")}));
    EXPECT_TRUE(Deleted());
    client->sent.clear();
    // Control id 0 closes the dialog without an answer to the challenger, neither yes nor no.
    Open(5)->OnEvent(EVENT_BUTTON_CLICKED, 0);
    EXPECT_TRUE(Deleted());
    EXPECT_TRUE(client->sent.empty());
}

}  // namespace
