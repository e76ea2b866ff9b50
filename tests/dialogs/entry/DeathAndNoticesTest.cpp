// The death dialog, the village war result, the made-item and the event notices, reached the way the
// message handlers reach them, and the item image file names.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/NClientSettings.h"
#include "NLib/NTextMgr.h"
#include "client/ClientHooks.h"
#include "client/cltClient.h"
#include "client/dialogtable/DialogTable.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharManager.h"
#include "common/items/cltItemManager.h"
#include "common/items/cltItemManagerClient.h"
#include "common/map/cltVillageManager.h"
#include "common/records/cltItem.h"
#include "common/records/cltPersonInfo.h"
#include "common/records/cltSkillManager.h"
#include "dialogs/entry/notices/CNDeathDlg.h"
#include "dialogs/entry/notices/CNEventNoticeDlg.h"
#include "dialogs/entry/notices/CNMakeItemDlg.h"
#include "dialogs/entry/notices/CNVillageWarInfoDlg.h"
#include "dialogs/entry/notices/ItemImageFile.h"
#include "interface/CEditBox.h"
#include "interface/CImageStatic.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CStaticText.h"
#include "platform/ErrorSink.h"
#include "tests/dialogs/entry/CharPagesLayouts.h"
#include "tests/dialogs/entry/SendingClient.h"
#include "tests/support/CodePageScope.h"
#include "tests/support/FixtureWriter.h"
#include "tests/support/GameFolder.h"
#include "tests/support/MsgBuilder.h"

namespace {

using entrytest::SendingClient;
using testsupport::MsgBuilder;

constexpr SI16 kSword = 5000;  // image file 155, frame 5

// Tests push raw messages in through Dispatch, fetch the resulting dialog with Dialog and step it
// by hand with Action, so lifetimes and frames are counted in steps and not in elapsed time. SetUp
// registers only item 5000, skill 5 and villages 5 and 7, and the tests use other numbers, such as
// item 4321, skill 77 or village 89, for the unknown cases.
class DeathAndNoticesTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetErrorEcho(false);
        // Copied before the switch is changed, so that TearDown can put back the global settings
        // shared with other tests.
        m_saved = g_clClientSettings;
        g_clClientSettings.bInterfaceSwitch = true;
        entrytest::WriteDeathLayout();
        entrytest::WriteVillageWarLayout();
        entrytest::WriteMakeItemLayout();
        entrytest::WriteEventNoticeLayout();
        g_clTextMgr.Init();
        // The strings expected by the tests are these rows with their values filled in: 3357 gives
        // the death text, 3358 the war result, and 1948 followed by 1949 the made-item text.
        // Changing a row here means changing those strings too.
        const std::string bytes = testsupport::TableBytes(
            "3357\t#monster# took #money# and #exp#\n3358\t#who# beat #whom#\n"
            "1948\t%s x%d a=%d f=%g\n1949\t; %s %d\n");
        ASSERT_TRUE(g_clTextMgr.LoadFromMemory(bytes.data(), bytes.size(), 1));
        client = std::make_unique<SendingClient>();
        mgr = client->Install(MainManagerMember<CInterfaceMgr>(), new CInterfaceMgr());
        InstallClientHooks(client.get());
        items = client->Install(MainManagerMember<cltItemManager>(), new cltItemManagerClient(nullptr, PROGRAMMODE_CLIENT));
        items->InitItemTypes();
        cltItem sword{};
        sword.InitUnique(kSword);
        ASSERT_GT(items->AddItemInfo(5, 0, "Sword", 1, 1, nullptr, nullptr, nullptr, "", "", 1, 0, &sword, 0, 0,
                                     nullptr, false, 0),
                  0);
        auto* skills = client->Install(MainManagerMember<cltSkillManager>(), new cltSkillManager());
        skills->AddSkill(5, 1, 0, "SK", "Smith", 30, 0, 0, 0, 0);
        villages = client->Install(MainManagerMember<cltVillageManager>(), new cltVillageManager());
        villages->AddVillage(5, "Oakford", 0, 0, 0, 0, false, false);
        villages->AddVillage(7, "Elmstead", 0, 0, 0, 0, false, false);
        client->Install(MainManagerMember<cltCharManager>(), new cltCharManager(PROGRAMMODE_CLIENT));
        client->InitNetwork();
        client->SetupMyChars();
        me = MainManager<cltCharManager>(client.get())->GetChar(1);
        ASSERT_NE(me, nullptr);
        // Kind 5 goes in with the person record and decides the picture in the first death test;
        // the picture test later overwrites it in place.
        cltPersonInfo person;
        person.clBI.SetKind(5);
        me->SetCharInfo(1, 10, 0, 0, 1, nullptr, nullptr, &person, nullptr);
        // Anything sent or recorded while the client was being put together is dropped here, so a
        // test starts with empty lists.
        client->sent.clear();
        platform::TakeRecordedErrors();
    }
    void TearDown() override {
        // The client goes first, while the settings, texts and dialog classes it was built with
        // are still in place; only then are those globals reset.
        client.reset();
        DialogClasses().ResetToDefaults();
        g_clClientSettings = m_saved;
        g_clTextMgr.Init();
        platform::TakeRecordedErrors();
    }
    template <class T>
    T* Dialog(SI16 index) {
        // The cast gives null both when no dialog is open under the index and when the open one
        // has another class, so one null check in a test covers both.
        return dynamic_cast<T*>(client->GetDialog(index));
    }
    void Dispatch(const MsgBuilder& m) {
        const std::vector<UI8> bytes = m.Bytes();
        client->InBufferMessageOperation(bytes.data(), 1);
    }
    // 242 as the server sends it: money, experience, a value not shown, the killer's name.
    static MsgBuilder Death(SI64 money, SI32 exp, const std::string& killer) {
        // The 64-bit money travels as two 32-bit halves, the low one first: 5000000000 goes out as
        // 705032704 and 1, because 1 * 4294967296 + 705032704 is the whole. No closing zero is
        // added after the name, so a caller that wants one must put it into killer.
        MsgBuilder m(242);
        m.I32(static_cast<SI32>(money & 0xFFFFFFFF)).I32(static_cast<SI32>(money >> 32)).I32(exp).U16(0);
        m.Raw(killer.data(), static_cast<UI32>(killer.size()));
        return m;
    }

    testsupport::TempGameFolder dir;
    testsupport::CodePageScope codePage{platform::GetCodePage()};
    std::unique_ptr<SendingClient> client;
    // The fixture never deletes the objects behind these raw pointers; use them only while client
    // exists.
    CInterfaceMgr* mgr = nullptr;
    cltItemManager* items = nullptr;
    cltVillageManager* villages = nullptr;
    cltCharCommon* me = nullptr;

private:
    sClientSettings m_saved;
};

TEST_F(DeathAndNoticesTest, TheDeathDialogFillsItsTextAndASecondDeathRestartsItsLifetime) {
    // The name ends at its first zero: the body holds Wolf, a zero and junk, and just Wolf reaches
    // the text.
    Dispatch(Death(0, 12, std::string("Wolf") + '\0' + "junk"));
    CNDeathDlg* d = Dialog<CNDeathDlg>(CNDeathDlg::kIndex);
    ASSERT_NE(d, nullptr);
    EXPECT_STREQ(d->GetTextBox()->GetText(), "Wolf took 0 and 12");
    EXPECT_TRUE(d->GetTextBox()->m_bBorder);
    EXPECT_STREQ(d->GetPicture()->m_szImageFile, "Interface/DeathHero/DeathHero0.SPR");
    EXPECT_EQ(d->m_uiActionInterval, 200u);

    // frames 0 to 3 in turn
    std::vector<SI16> frames;
    // The frame is read after each step, so the first Action leaves frame 0 showing and the fifth
    // wraps from 3 back to 0.
    for (SI32 i = 0; i < 6; ++i) {
        d->Action();
        frames.push_back(d->GetPicture()->m_siImageFrame);
    }
    EXPECT_EQ(frames, (std::vector<SI16>{0, 1, 2, 3, 0, 1}));

    // With the six steps above this makes 106. Without a restart, the 200 steps after the second
    // death would bring the count to 306 and the dialog would be gone before the check that it is
    // still there.
    for (SI32 i = 0; i < 100; ++i) d->Action();
    Dispatch(Death(5000000000LL, 7, "Bear"));
    EXPECT_EQ(Dialog<CNDeathDlg>(CNDeathDlg::kIndex), d);
    EXPECT_STREQ(d->GetTextBox()->GetText(), "Bear took 5000000000 and 7");
    EXPECT_EQ(d->GetTicks(), 0);
    // Exactly the limit is used up here. ProcessDeletes runs before both checks, so a deletion
    // requested one step too early would show up in the first of them.
    for (SI32 i = 0; i < CNDeathDlg::kLifeTicks; ++i) d->Action();
    mgr->ProcessDeletes();
    ASSERT_EQ(client->GetDialog(CNDeathDlg::kIndex), d);  // 200 ticks: still there
    d->Action();
    mgr->ProcessDeletes();
    EXPECT_EQ(client->GetDialog(CNDeathDlg::kIndex), nullptr);
}

TEST_F(DeathAndNoticesTest, TheDeathPictureFollowsTheKindAndTheNameStaysInsideTheBody) {
    struct Case {
        UI16 kind;
        const char* file;
    };
    // Kinds 5 to 8 switch between the hero and heroine folders, with number 0 for the first pair
    // and 1 for the second. Kind 10 has a file name of its own, and kind 11 gets the same picture
    // as kind 5.
    for (const Case& c : {Case{5, "Interface/DeathHero/DeathHero0.SPR"},
                          Case{6, "Interface/DeathHeroine/DeathHeroine0.SPR"},
                          Case{7, "Interface/DeathHero/DeathHero1.SPR"},
                          Case{8, "Interface/DeathHeroine/DeathHeroine1.SPR"},
                          Case{10, "Interface/DeathHeroine/DeathHerine0.SPR"},
                          Case{11, "Interface/DeathHero/DeathHero0.SPR"}}) {
        me->GetPersonInfo()->clBI.SetKind(c.kind);
        // An open dialog is reused by the next death, as the test above shows, so it is destroyed
        // here to make each case build its dialog anew with the kind just set.
        client->DestroyInterface(client->GetDialog(CNDeathDlg::kIndex));
        // a name that runs to the end of the body without its zero
        Dispatch(Death(1, 2, "Orc"));
        CNDeathDlg* d = Dialog<CNDeathDlg>(CNDeathDlg::kIndex);
        ASSERT_NE(d, nullptr);
        EXPECT_STREQ(d->GetPicture()->m_szImageFile, c.file) << c.kind;
        EXPECT_STREQ(d->GetTextBox()->GetText(), "Orc took 1 and 2");
    }
    // the close button deletes it
    CNDeathDlg* d = Dialog<CNDeathDlg>(CNDeathDlg::kIndex);
    d->OnEvent(0, 0, nullptr);
    mgr->ProcessDeletes();
    EXPECT_EQ(client->GetDialog(CNDeathDlg::kIndex), nullptr);
}

TEST_F(DeathAndNoticesTest, TheVillageWarResultNeedsTwoWarVillagesAndShowsTheOwnSide) {
    // Village 89 is not registered, yet the message still opens the dialog. Its text is kept to
    // show that the next message, this time with an unregistered first village, changes nothing.
    Dispatch(MsgBuilder(5114).I32(5).I32(89));
    CNVillageWarInfoDlg* d = Dialog<CNVillageWarInfoDlg>(CNVillageWarInfoDlg::kIndex);
    ASSERT_NE(d, nullptr);
    const std::string before = d->GetTextBox()->GetText();  // the layout's caption
    Dispatch(MsgBuilder(5114).I32(0).I32(7));
    EXPECT_EQ(d->GetTextBox()->GetText(), before);
    EXPECT_STREQ(d->GetPicture()->m_szImageFile, "");

    struct Case {
        SI8 home;
        const char* file;
    };
    // The first number in the message is the winner. Only a home village equal to it gives the Win
    // picture; home 9, which took no part, gets the Lose picture just as the beaten village 7
    // does. Win comes last, so the picture has to change on a dialog that is already open.
    for (const Case& c : {Case{9, "Interface/VillageWarInfoDlg/VillageWarInfo_Lose.SPR"},
                          Case{7, "Interface/VillageWarInfoDlg/VillageWarInfo_Lose.SPR"},
                          Case{5, "Interface/VillageWarInfoDlg/VillageWarInfo_Win.SPR"}}) {
        me->GetPersonInfo()->clBI.siHomeVillage = c.home;
        Dispatch(MsgBuilder(5114).I32(5).I32(7));
        EXPECT_STREQ(d->GetTextBox()->GetText(), "Oakford beat Elmstead");
        EXPECT_STREQ(d->GetPicture()->m_szImageFile, c.file) << int(c.home);
    }
    std::vector<SI16> frames;
    // This animation has two frames, so the third step is back at 0.
    for (SI32 i = 0; i < 3; ++i) {
        d->Action();
        frames.push_back(d->GetPicture()->m_siImageFrame);
    }
    EXPECT_EQ(frames, (std::vector<SI16>{0, 1, 0}));
    EXPECT_EQ(d->m_uiActionInterval, 200u);
}

TEST_F(DeathAndNoticesTest, TheMadeItemNoticeFormatsItsValuesAndGoesOnItsTwelfthStep) {
    // The item number and count fill the first four bytes of the item record and the zeros fill
    // the rest, which is why 4 is taken off its size. Four 32-bit values follow; the third is
    // fixed at 40 and is the number printed after the skill name.
    auto made = [](SI16 unique, SI16 count, SI32 a, SI32 skill, SI32 d) {
        MsgBuilder m(323);
        m.I16(unique).I16(count).Zeros(sizeof(cltItem) - 4).I32(a).I32(skill).I32(40).I32(d);
        return m;
    };
    // The last value is divided by 1000 and held between -1000 and 1000 before it is printed:
    // 5000000 would give 5000 and shows as 1000, while -1500 below shows as -1.5.
    Dispatch(made(kSword, 2, 9, 5, 5000000));
    CNMakeItemDlg* d = Dialog<CNMakeItemDlg>(CNMakeItemDlg::kIndex);
    ASSERT_NE(d, nullptr);
    EXPECT_STREQ(d->GetTextBox()->GetText(), "Sword x2 a=9 f=1000; Smith 40");
    EXPECT_STREQ(d->GetPicture()->m_szImageFile, "GImg/ItemImg01.spr");
    EXPECT_EQ(d->GetPicture()->m_siImageFrame, 5);
    // These steps count towards the lifetime, and the messages below do not restart it as a second
    // death does: 5 + 6 = 11 steps leave the dialog open and the twelfth removes it.
    for (SI32 i = 0; i < 5; ++i) d->Action();

    // a skill without a name: the first text only
    Dispatch(made(kSword, 1, 3, 77, -1500));
    EXPECT_STREQ(d->GetTextBox()->GetText(), "Sword x1 a=3 f=-1.5");
    EXPECT_DOUBLE_EQ(CNMakeItemDlg::ScaledValue(-5000000), -1000.0);
    // an unknown item changes nothing
    Dispatch(made(4321, 1, 3, 5, 0));
    EXPECT_STREQ(d->GetTextBox()->GetText(), "Sword x1 a=3 f=-1.5");

    for (SI32 i = 0; i < 6; ++i) d->Action();
    mgr->ProcessDeletes();
    ASSERT_EQ(client->GetDialog(CNMakeItemDlg::kIndex), d);
    d->Action();
    mgr->ProcessDeletes();
    EXPECT_EQ(client->GetDialog(CNMakeItemDlg::kIndex), nullptr);
}

TEST_F(DeathAndNoticesTest, TheEventNoticeAlwaysShowsTheWooferPicture) {
    MsgBuilder m(114);
    // The first 32 bytes carry a picture name that the dialog leaves unused; the text box is
    // filled from what follows them.
    m.Text("..\\..\\secret", 32).Text("Double experience tonight", 40);
    Dispatch(m);
    CNEventNoticeDlg* d = Dialog<CNEventNoticeDlg>(CNEventNoticeDlg::kIndex);
    ASSERT_NE(d, nullptr);
    EXPECT_STREQ(d->GetPicture()->m_szImageFile, "Interface\\EventNotice\\woofer.spr");
    EXPECT_STREQ(d->GetTextBox()->GetText(), "Double experience tonight");
    EXPECT_EQ(d->GetTextBox()->m_siFontWeight, 700);
    EXPECT_EQ(d->GetTextBox()->m_siFontHeight, 20);

    char name[4] = "abc";
    d->Show(name, 0, "x");  // no room: the buffer stays, the picture does not follow it
    EXPECT_STREQ(name, "abc");
    EXPECT_STREQ(d->GetPicture()->m_szImageFile, "Interface\\EventNotice\\woofer.spr");
    // the text runs to the body's end without its zero
    MsgBuilder open(114);
    open.Text("x", 32);
    // The body is 32 + 20 bytes with no zero after the last letter, so the end of the text has to
    // come from the body's size.
    const std::string text(20, 't');
    open.Raw(text.data(), static_cast<UI32>(text.size()));
    Dispatch(open);
    EXPECT_EQ(std::string(d->GetTextBox()->GetText()), text);
}

TEST_F(DeathAndNoticesTest, BodiesShorterThanTheirRecordsReachNoDialog) {
    // Each body stops inside its fixed part: 242 lacks the 16-bit value after the experience, 5114
    // its second village, 323 three of the four values after the item, and 114 one byte of the
    // 32-byte picture name.
    Dispatch(MsgBuilder(242).I32(1).I32(2).I32(3));
    Dispatch(MsgBuilder(5114).I32(5));
    Dispatch(MsgBuilder(323).Zeros(sizeof(cltItem)).I32(1));
    Dispatch(MsgBuilder(114).Zeros(31));
    for (SI16 index : {CNDeathDlg::kIndex, CNVillageWarInfoDlg::kIndex, CNMakeItemDlg::kIndex, CNEventNoticeDlg::kIndex})
        EXPECT_EQ(client->GetDialog(index), nullptr) << index;
}

TEST(ItemImageFileTest, TheFileNumberNamesItsItemImage) {
    CImageStatic image(nullptr);
    // The number in the name is the file number less 154, padded to two digits: 155 gives 01, 161
    // gives 07 and 164 gives 10.
    for (const auto& [number, file] : std::vector<std::pair<SI32, std::string>>{
             {155, "GImg/ItemImg01.spr"}, {161, "GImg/ItemImg07.spr"}, {164, "GImg/ItemImg10.spr"}}) {
        GetItemImageFile(&image, number);
        EXPECT_EQ(std::string(image.m_szImageFile), file);
    }
}

}  // namespace
