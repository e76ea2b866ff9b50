// The entry family's notices: the rare-item notice's fills, pictures, buttons and lifetime, the warp
// ticket choice with and without the ticket, and the siege win notice's replaced text.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/NClientSettings.h"
#include "NLib/NPacket.h"
#include "NLib/NTextMgr.h"
#include "client/ClientHooks.h"
#include "client/cltClient.h"
#include "client/dialogtable/DialogTable.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharCommon.h"
#include "common/items/cltItemManager.h"
#include "common/items/cltItemManagerClient.h"
#include "common/records/cltItem.h"
#include "common/records/cltPersonInfo.h"
#include "dialogs/entry/notices/CNRareItemDlg.h"
#include "dialogs/entry/notices/CNSelectTicketDlg.h"
#include "dialogs/entry/notices/CNSiegeWinDlg.h"
#include "interface/CButton.h"
#include "interface/CImageStatic.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CStaticText.h"
#include "platform/ErrorSink.h"
#include "tests/dialogs/entry/NoticeLayouts.h"
#include "tests/dialogs/entry/SendingClient.h"
#include "tests/support/CodePageScope.h"
#include "tests/support/FixtureWriter.h"
#include "tests/support/GameFolder.h"
#include "tests/support/RecordingDialogs.h"
#include "common/records/DialogIndexCore.h"
#include "common/records/DialogIndexMenus.h"

namespace {

using entrytest::SendingClient;

constexpr SI16 kSword = 5000;      // picture 5: GImg/ItemImg01.spr frame 5
constexpr SI16 kNoPicture = 5001;  // no picture
constexpr SI16 kTicket30 = 14165;

// A message box that records what it is asked to show.
struct BoxRecorder : testsupport::RecordingPanel, CMsgBoxTarget {
    // The recorder takes the place of the message box, so it carries that dialog's index.
    BoxRecorder() : RecordingPanel(DLG_MSGBOX0) {}
    // Title, text and message number are joined with slashes, so one comparison covers all three,
    // as in "Ticket/use Ticket30?/3".
    void SetUp(const sMsgBox& request, const UI8*, SI16) override {
        shown.push_back(std::string(request.szTitle) + "/" + request.szText + "/" + std::to_string(request.siMsgNumber));
    }
    // The list is shared by all boxes, so entries survive when a box is closed or built anew. For
    // the same reason SetUp has to clear it.
    static inline std::vector<std::string> shown;
};

// The fixture holds a client with a text table, three items and an own character named Hero.
// Message boxes and notifications are replaced by recorders, so tests read what would have been
// shown, and sent holds what would have gone to the server.
class NoticeDialogsTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetErrorEcho(false);
        m_saved = g_clClientSettings;
        g_clClientSettings.bInterfaceSwitch = true;
        entrytest::WriteRareItemLayout();
        entrytest::WriteSelectTicketLayout();
        entrytest::WriteSiegeWinLayout();
        g_clTextMgr.Init();
        // The entries with %s are filled with the ticket's name: 3188 takes it twice, 3190 once.
        const std::string bytes = testsupport::TableBytes(
            "3188\tno %s here (%s)\n3189\tTicket\n3190\tuse %s?\n3891\tH1\n3892\tH2\n3893\tH3\n"
            "8880\tT8880\n7660\tT7660\n9581\tT9581\n1623\tT1623\n");
        ASSERT_TRUE(g_clTextMgr.LoadFromMemory(bytes.data(), bytes.size(), 1));
        client = std::make_unique<SendingClient>();
        mgr = client->Install(MainManagerMember<CInterfaceMgr>(), new CInterfaceMgr());
        InstallClientHooks(client.get());
        // The class table is shared beyond this client, so the replacements stay in force until
        // TearDown resets it to the defaults.
        DialogClasses().Set(DLG_MSGBOX0, {[]() -> CDialogBase* { return new BoxRecorder(); }, nullptr, nullptr});
        DialogClasses().Set(DLG_NOTIFYMSG, {[]() -> CDialogBase* { return new testsupport::RecordingNotifyMsg(); }, nullptr,
                                 nullptr});
        BoxRecorder::shown.clear();

        items = client->Install(MainManagerMember<cltItemManager>(), new cltItemManagerClient(nullptr, PROGRAMMODE_CLIENT));
        items->InitItemTypes();
        // The last argument is the picture number. The sword's 5 becomes frame 5 of the item
        // pictures, and -1 means that there is none.
        AddItem(kSword, "Sword", 5);
        AddItem(kNoPicture, "Ghost", -1);
        AddItem(kTicket30, "Ticket30", 9);

        // The character manager must be in place before SetupMyChars, and only after that can
        // character 1 be fetched.
        client->Install(MainManagerMember<cltCharManager>(), new cltCharManager(PROGRAMMODE_CLIENT));
        client->InitNetwork();
        client->SetupMyChars();
        cltCharCommon* me = MainManager<cltCharManager>(client.get())->GetChar(1);
        ASSERT_NE(me, nullptr);
        cltPersonInfo person;
        me->SetCharInfo(1, 10, 0, 0, 1, nullptr, nullptr, &person, nullptr);
        // This is the name the rare-item notice compares its person with when it decides whether a
        // whisper makes sense.
        me->SetName("Hero");
        client->sent.clear();  // what setting up the characters sent
        platform::TakeRecordedErrors();
    }
    void TearDown() override {
        // The client and its dialogs go before the class table, settings and texts they were built
        // from are reset.
        client.reset();
        DialogClasses().ResetToDefaults();
        g_clClientSettings = m_saved;
        g_clTextMgr.Init();
        platform::TakeRecordedErrors();
    }
    void AddItem(SI16 unique, const char* name, SI32 image) {
        cltItem item{};
        item.InitUnique(unique);
        // A failed assertion here leaves only this helper; the test is marked as failed but SetUp
        // runs on.
        ASSERT_GT(items->AddItemInfo(image, 0, name, 1, 1, nullptr, nullptr, nullptr, "", "", 1, 0, &item, 0, 0, nullptr,
                                     false, 0),
                  0);
    }
    // This one never builds the notice, so null tells that it has been closed. Opened would bring
    // it back and hide that.
    CNRareItemDlg* RareItem() { return dynamic_cast<CNRareItemDlg*>(client->GetDialog(CNRareItemDlg::kIndex)); }
    // The notice as its handlers reach it: built when missing.
    CNRareItemDlg* Opened() { return client->OpenDialogAs<CNRareItemDlg>(CNRareItemDlg::kIndex); }
    // Changes made through this pointer go straight into the own character, which is how a test
    // puts a ticket into the inventory.
    cltPersonInfo* Me() { return MainManager<cltCharManager>(client.get())->GetChar(1)->GetPersonInfo(); }
    void Notice(const SI16* unique, const char* name, SI32 horse, SI32 kind, SI32 help) {
        Opened()->ShowNotice(unique, name, "Title", "Text", horse, kind, help);
    }

    testsupport::TempGameFolder dir;
    testsupport::CodePageScope codePage{platform::GetCodePage()};
    std::unique_ptr<SendingClient> client;
    CInterfaceMgr* mgr = nullptr;
    cltItemManager* items = nullptr;

private:
    sClientSettings m_saved;
};

TEST_F(NoticeDialogsTest, TheRareItemNoticeKeepsAWhisperTargetOtherThanTheOwnCharacter) {
    Notice(&kSword, "Hero", 0, 0, 0);
    CNRareItemDlg* d = RareItem();
    ASSERT_NE(d, nullptr);
    EXPECT_STREQ(d->GetTextBox()->GetText(), "Text");
    EXPECT_STREQ(d->m_szTitle, "Title");
    EXPECT_FALSE(d->GetWhisperButton()->IsEnabled());
    // The click is delivered although the button is disabled, so the handler itself must refuse to
    // whisper to the own character.
    d->OnEvent(0, CNRareItemDlg::ID_WHISPER, d->GetWhisperButton());
    EXPECT_TRUE(client->sent.empty());

    const std::string longName = "ABCDEFGHIJKLMNOPQRSTUVWXY";  // 25 characters
    Notice(&kSword, longName.c_str(), 0, 0, 0);
    // The name is cut to 19 characters: of A to Y, the part up to S remains.
    EXPECT_EQ(d->GetPersonName(), longName.substr(0, 19));
    EXPECT_TRUE(d->GetWhisperButton()->IsEnabled());
    d->OnEvent(0, CNRareItemDlg::ID_WHISPER, d->GetWhisperButton());
    EXPECT_EQ(client->sent.size(), 1u);
}

TEST_F(NoticeDialogsTest, TheRareItemPictureFollowsWhatIsGiven) {
    struct Case {
        const SI16* item;
        SI32 horse, kind;
        const char* file;
        SI16 frame, x, y;
    };
    // An item alone shows its own picture, but a horse or a kind given beside it wins and shows
    // the event picture. Without an item, kind 5 gives a portrait and kind 400 does not. The
    // portrait also moves the picture from 35, 142 to 13, 127.
    const Case cases[] = {
        {&kSword, 0, 0, "GImg/ItemImg01.spr", 5, 35, 142},
        {&kSword, 0, 5, "GImg/eventitem.spr", 0, 35, 142},
        {&kSword, 3, 0, "GImg/eventitem.spr", 0, 35, 142},
        {nullptr, 0, 400, "GImg/eventitem.spr", 0, 35, 142},
        {nullptr, 0, 0, "GImg/eventitem.spr", 0, 35, 142},
        {nullptr, 0, 5, nullptr, 0, 13, 127},  // a portrait, wherever the kind's file lies
    };
    for (const Case& c : cases) {
        Notice(c.item, "Ann", c.horse, c.kind, 0);
        const CImageStatic* picture = RareItem()->GetPicture();
        // The portrait's file is not checked, only its position.
        if (c.file) {
            EXPECT_STREQ(picture->m_szImageFile, c.file) << c.kind;
            EXPECT_EQ(picture->m_siImageFrame, c.frame) << c.kind;
        }
        EXPECT_EQ(picture->m_siX, c.x) << c.kind;
        EXPECT_EQ(picture->m_siY, c.y) << c.kind;
    }
    // Horses 9 and 13 share one young kind, while 10 has its own.
    EXPECT_STREQ(CNRareItemDlg::YoungHorseKind(9), "KIND_HOR01YOUNG");
    EXPECT_STREQ(CNRareItemDlg::YoungHorseKind(13), "KIND_HOR01YOUNG");
    EXPECT_STREQ(CNRareItemDlg::YoungHorseKind(10), "KIND_HOR10YOUNG");

    // an item without a picture leaves the picture, the help button and the title as they were
    Notice(&kSword, "Ann", 0, 0, 2);
    Opened()->ShowNotice(nullptr, "Bob", "Other", "New", 0, 0, 0);
    // This call changes the text and then stops at the missing picture. So "Newer" stands beside
    // the title "Other" and the event picture of the call before.
    Opened()->ShowNotice(&kNoPicture, "Cid", "Third", "Newer", 0, 0, 0);
    CNRareItemDlg* d = RareItem();
    EXPECT_STREQ(d->GetTextBox()->GetText(), "Newer");
    EXPECT_STREQ(d->GetPicture()->m_szImageFile, "GImg/eventitem.spr");
    EXPECT_STREQ(d->m_szTitle, "Other");
    EXPECT_EQ(d->GetHelpKind(), 0);
}

TEST_F(NoticeDialogsTest, TheHelpButtonByHelpKind) {
    struct Case {
        SI32 kind;
        bool enabled;
        const char* caption;
        const char* topic;
    };
    // Kinds 1 to 3 have a caption and a topic. 0 and 4, just outside on either side, give a
    // disabled button captioned with four spaces and a null topic.
    for (const Case& c : {Case{1, true, "H1", "recommend"}, Case{2, true, "H2", "summonbreed"},
                          Case{3, true, "H3", "goodproduct"}, Case{0, false, "    ", nullptr},
                          Case{4, false, "    ", nullptr}}) {
        Notice(&kSword, "Ann", 0, 0, c.kind);
        const CButton* help = RareItem()->GetHelpButton();
        EXPECT_EQ(help->IsEnabled(), c.enabled) << c.kind;
        // GetText is not a const method, so the const is cast away just to read the caption.
        EXPECT_STREQ(const_cast<CButton*>(help)->GetText(), c.caption) << c.kind;
        if (c.topic) EXPECT_STREQ(CNRareItemDlg::HelpTopic(c.kind), c.topic);
        else EXPECT_EQ(CNRareItemDlg::HelpTopic(c.kind), nullptr);
    }
}

TEST_F(NoticeDialogsTest, InWatchModeTheNoticeChangesNothing) {
    Notice(&kSword, "Ann", 0, 0, 1);
    // The mode is switched on only after the first notice is filled, so there is content that
    // could be overwritten.
    client->bWatchMode = true;
    // Person, text, item and help kind all differ from the first call, so each check below would
    // notice a change that got through.
    Opened()->ShowNotice(nullptr, "Bob", "Other", "New", 0, 7, 2);
    CNRareItemDlg* d = RareItem();
    EXPECT_STREQ(d->GetTextBox()->GetText(), "Text");
    EXPECT_STREQ(d->GetPersonName(), "Ann");
    EXPECT_EQ(d->GetHelpKind(), 1);
    EXPECT_STREQ(d->GetPicture()->m_szImageFile, "GImg/ItemImg01.spr");
}

TEST_F(NoticeDialogsTest, ALaterNoticeReplacesTheContentButNotTheLifetime) {
    Notice(&kSword, "Ann", 0, 0, 0);
    for (SI32 i = 0; i < 150; ++i) RareItem()->Action();  // 30 seconds at 200 ms
    EXPECT_EQ(RareItem()->m_uiActionInterval, 200u);
    const SI16 none = 0;
    // Unique 0 names no item, yet the text is still replaced. The ticks already counted must not
    // start again.
    Opened()->ShowItem(&none, "Bob", "Second", "Later");
    EXPECT_STREQ(RareItem()->GetTextBox()->GetText(), "Later");
    // 150 and 50 ticks make 200, or 40 seconds, and the notice is still there. The next tick
    // closes it; had the later notice restarted the count, it would only be at 51.
    for (SI32 i = 0; i < 50; ++i) RareItem()->Action();
    mgr->ProcessDeletes();
    ASSERT_NE(RareItem(), nullptr);  // 200 ticks
    EXPECT_EQ(RareItem()->GetBlink()->m_siImageFrame, 1);
    RareItem()->Action();
    // The tick only asks for the closing. The notice leaves the client when the manager processes
    // its deletes.
    mgr->ProcessDeletes();
    EXPECT_EQ(RareItem(), nullptr);
}

TEST_F(NoticeDialogsTest, AMadeItemIsTitledByItsKindAndABuffByItsType) {
    struct Case {
        SI16 titleKind;
        const char* title;
    };
    // The title follows the given number and not the item, which is the sword each time. Here 5
    // gets entry 1623, the title some of the buffs below also use.
    for (const Case& c : {Case{3, "T8880"}, Case{10, "T7660"}, Case{3006, "T9581"}, Case{5, "T1623"}}) {
        Opened()->ShowMadeItem("Given", "Made", c.titleKind, kSword, "Ann");
        CNRareItemDlg* d = RareItem();
        EXPECT_STREQ(d->m_szTitle, c.title) << c.titleKind;
        // A made item hides the whisper button altogether, where a notice about the own character
        // only disables it.
        EXPECT_FALSE(d->GetWhisperButton()->IsShown());
        EXPECT_STREQ(d->GetPicture()->m_szImageFile, "GImg/ItemImg01.spr");
    }
    // an unknown unique makes no item: the title stays
    Opened()->ShowMadeItem("Given", "Unknown", 3, 9999, "Ann");
    EXPECT_STREQ(RareItem()->m_szTitle, "T1623");
    platform::TakeRecordedErrors();

    struct Buff {
        UI16 type;
        const char* title;
        const char* file;
        SI16 frame;
    };
    // Types 1 and 10 share a picture and take the given name as title. Types 2 and 11 ignore that
    // name, use text 1623 and differ only in the frame, 18 and 31.
    for (const Buff& b : {Buff{1, "Village", "GIMG\\CHRISTMASBUF.SPR", 1}, Buff{10, "Village", "GIMG\\CHRISTMASBUF.SPR", 1},
                          Buff{2, "T1623", "GIMG\\BufImage.SPR", 18}, Buff{11, "T1623", "GIMG\\BufImage.SPR", 31},
                          Buff{4, "T1623", "", 0}}) {
        Opened()->ShowBuff(3, "Village", "Buff", static_cast<SI16>(b.type));
        CNRareItemDlg* d = RareItem();
        EXPECT_STREQ(d->m_szTitle, b.title) << b.type;
        EXPECT_STREQ(d->GetPicture()->m_szImageFile, b.file) << b.type;
        EXPECT_EQ(d->GetPicture()->m_siImageFrame, b.frame) << b.type;
        EXPECT_STREQ(d->GetPersonName(), "");
    }
}

TEST_F(NoticeDialogsTest, ATicketNotCarriedIsNamedAndOneCarriedIsConfirmedWithoutSending) {
    client->CreateInterface(CNSelectTicketDlg::kIndex, false);
    auto* d = dynamic_cast<CNSelectTicketDlg*>(client->GetDialog(CNSelectTicketDlg::kIndex));
    ASSERT_NE(d, nullptr);
    // Nothing is carried yet, so the choice ends in a notification that names the ticket, and no
    // question is asked.
    d->OnEvent(0, 1164, d->GetButton(3));
    auto* notify = testsupport::DialogAs<testsupport::RecordingNotifyMsg>(client.get(), 16);
    ASSERT_NE(notify, nullptr);
    ASSERT_EQ(notify->clTexts.size(), 1u);
    EXPECT_EQ(notify->clTexts[0].title, "Ticket");
    EXPECT_EQ(notify->clTexts[0].text, "no Ticket30 here (Ticket30)");
    EXPECT_TRUE(BoxRecorder::shown.empty());

    // Both fields are set, the item and its number, so that slot 20 counts as a carried ticket.
    Me()->clCharItem.clItem[20].siUnique = kTicket30;
    Me()->clCharItem.clItem[20].siItemNum = 1;
    // The same button is pressed twice to show that the question leaves the choice open: each
    // press asks again. The 3 at the end of the recorded text equals the button's index.
    d->OnEvent(0, 1164, d->GetButton(3));
    d->OnEvent(0, 1164, d->GetButton(3));
    EXPECT_EQ(BoxRecorder::shown, (std::vector<std::string>{"Ticket/use Ticket30?/3", "Ticket/use Ticket30?/3"}));
    // Even a yes to question 3 sends nothing here, and it adds no further notification either.
    d->RetMsgBox(true, 3, nullptr, 0);
    EXPECT_TRUE(client->sent.empty());
    EXPECT_EQ(notify->clTexts.size(), 1u);

    client->CreateInterface(CNSelectTicketDlg::kIndex, false);  // a second request closes it
    mgr->ProcessDeletes();
    EXPECT_EQ(client->GetDialog(CNSelectTicketDlg::kIndex), nullptr);
}

TEST_F(NoticeDialogsTest, TheSiegeNoticeKeepsTheLastTextAndComesBackWithOnlyTheNew) {
    // as the experience answer gives it: built when missing
    auto siege = [this](const char* text) {
        // The notice is built only when it is missing. While it is open, the same dialog comes
        // back and SetText replaces its text, so "first" is gone after "second".
        if (auto* notice = client->OpenDialogAs<CNSiegeWinDlg>(CNSiegeWinDlg::kIndex)) notice->SetText(text);
    };
    siege("first");
    siege("second");
    auto* d = dynamic_cast<CNSiegeWinDlg*>(client->GetDialog(CNSiegeWinDlg::kIndex));
    ASSERT_NE(d, nullptr);
    EXPECT_STREQ(d->GetTextBox()->GetText(), "second");
    EXPECT_TRUE(d->GetTextBox()->m_bBorder);
    // This event closes the notice, but it can still be found until the deletes are processed.
    d->OnEvent(0, 0, nullptr);
    mgr->ProcessDeletes();
    ASSERT_EQ(client->GetDialog(CNSiegeWinDlg::kIndex), nullptr);
    siege("third");
    // The old pointer ended with the deleted notice, so it is fetched again. The new dialog holds
    // only "third" and nothing from before.
    d = dynamic_cast<CNSiegeWinDlg*>(client->GetDialog(CNSiegeWinDlg::kIndex));
    ASSERT_NE(d, nullptr);
    EXPECT_STREQ(d->GetTextBox()->GetText(), "third");
}

}  // namespace
