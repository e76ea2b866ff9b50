// The personal info dialog: the profile's boxes with the values that cannot go negative, the
// country and flag by edition (none for a code the flag sprite lacks), the place by the options'
// placement, the toggle, and the report with its refusals and its 20-byte answer.
#include <cstring>
#include <string>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/NClientSettings.h"
#include "NLib/ServiceArea.h"
#include "common/records/DialogIndexEntry.h"
#include "common/protocol/Msg0100Connection.h"
#include "common/systems/cltCountryInfo.h"
#include "common/systems/cltEventTimeManager.h"
#include "dialogs/social/people/CNPersonalInfoDlg.h"
#include "interface/CEditBox.h"
#include "interface/CImageStatic.h"
#include "platform/SystemTime.h"
#include "tests/NLib/SprFixture.h"
#include "tests/dialogs/social/people/PeopleFixture.h"

namespace {

class PersonalInfoTest : public peopletest::PeopleFixture {
protected:
    // Prepares what the dialog reads when it is filled: two flag sprites and the country table.
    // The files are written before any dialog is built.
    void SetUp() override {
        PeopleFixture::SetUp();
        testsupport::SprFixture spr;
        spr.width = 1;
        spr.height = 1;
        // 90 frames of one pixel give the valid frames 0 to 89. The country code 82 lies inside
        // and 500 outside.
        for (int i = 0; i < 90; ++i) spr.AddPixels({1});
        const std::vector<UI8> bytes = spr.Bytes();
        const std::string file(bytes.begin(), bytes.end());
        testsupport::WriteGameFile("GImg/National_flag.spr", file);
        testsupport::WriteGameFile("GImg/JapanCity_flag.spr", file);
        testsupport::WriteTableFromFixture(cltCountryInfo::kCountryFile, "events/CountryInfo.txt");
        const UI32 area = client->uiServiceArea;
        client->uiServiceArea = 0;  // a plain table
        ASSERT_TRUE(client->Install(MainManagerMember<cltCountryInfo>(), new cltCountryInfo())->Load(1));
        // The edition is put back after loading, because the dialog chooses its country box and
        // flag file by it.
        client->uiServiceArea = area;
        // A global setting that one test turns off. Setting it here gives every test the same
        // start.
        g_clClientSettings.bLargeScreen = true;
    }
    CNPersonalInfoDlg* Info() { return dynamic_cast<CNPersonalInfoDlg*>(client->GetDialog(CNPersonalInfoDlg::kIndex)); }
    // A person's information as its answer gives it: the dialog built when missing, then filled.
    void ShowInfo(const sPersonalInfoView& view) {
        if (auto* info = client->OpenDialogAs<CNPersonalInfoDlg>(CNPersonalInfoDlg::kIndex)) info->SetInfo(view);
    }
    // A profile with every box filled. The member names do not always tell the box: szGuild and
    // siLevel fill the teacher's, siValue72 is the level beside the name, and szText256 is the
    // guild. siValue92 stays 0, so the wealth is positive.
    static sPersonalInfoView View() {
        sPersonalInfoView v{};
        std::strcpy(v.szName, "Ann");
        std::strcpy(v.szGuild, "t1287");  // no teacher
        v.siLevel = 0;
        v.siValue72 = 30;
        v.siValue74 = 4;
        v.siValue76 = 82;
        v.siValue80 = 1;
        v.siValue84 = 3;
        v.siValue88 = 1234567;
        std::strcpy(v.szText96, "hello");
        v.siValue224 = 11;
        v.siValue228 = -12;
        std::strcpy(v.szText232, "more");
        v.siValue252 = 7;
        std::strcpy(v.szText256, "Lions");
        return v;
    }
    // Null when the dialog has no such image control. The dialog itself must be open.
    CImageStatic* Flag() { return dynamic_cast<CImageStatic*>(Info()->GetControl(CNPersonalInfoDlg::ID_FLAG)); }
    std::string Field(SI16 id) {
        const char* t = Info()->GetBoxText(id);
        return t ? t : "<none>";
    }
};

TEST_F(PersonalInfoTest, TheProfileFillsItsBoxesAndShowsNoNegativeRankOrWealth) {
    ShowInfo(View());
    ASSERT_NE(Info(), nullptr);
    EXPECT_TRUE(Info()->IsOpen());
    EXPECT_TRUE(Info()->IsShown());
    // The level is siValue72, not siLevel, which is 0 here and appears after the teacher.
    EXPECT_EQ(Field(CNPersonalInfoDlg::ID_NAME), "Ann Lv30");
    EXPECT_EQ(Field(CNPersonalInfoDlg::ID_TEACHER), "t1287 #0");
    EXPECT_EQ(Field(CNPersonalInfoDlg::ID_FAMELEVEL), "4");
    // siValue84 is the rank and siValue88 the low half of the wealth, printed with thousands
    // separators and text 4837 behind it.
    EXPECT_EQ(Field(CNPersonalInfoDlg::ID_RANK), "3/1,234,567 gold");
    EXPECT_EQ(Field(CNPersonalInfoDlg::ID_GREETING), "hello");
    EXPECT_EQ(Field(CNPersonalInfoDlg::ID_VALUE1), "11");
    EXPECT_EQ(Field(CNPersonalInfoDlg::ID_VALUE2), "-12");
    EXPECT_EQ(Field(CNPersonalInfoDlg::ID_VALUE3), "more");
    EXPECT_EQ(Field(CNPersonalInfoDlg::ID_NAMELEVEL), "7");
    EXPECT_EQ(Field(CNPersonalInfoDlg::ID_GUILD), "Lions");
    EXPECT_STREQ(Info()->GetShownName(), "Ann");

    sPersonalInfoView poor = View();
    poor.siValue84 = -3;
    poor.siValue88 = 5;
    // With a high half of -1 and a low half of 5 the wealth is -4294967291, so 0 is shown. Reading
    // the low half alone would show 5.
    poor.siValue92 = -1;  // the wealth's high half: the whole is negative
    ShowInfo(poor);
    EXPECT_EQ(Field(CNPersonalInfoDlg::ID_RANK), "0/0 gold");
    // in the Korean edition there is no country pair
    EXPECT_EQ(Field(CNPersonalInfoDlg::ID_COUNTRY), "<none>");
}

TEST_F(PersonalInfoTest, TheCountryAndItsFlagFollowTheEditionTheShowByteAndTheFlagsFrames) {
    client->uiServiceArea = ConstServiceArea_English;
    ShowInfo(View());
    // siValue76 is the country code. Here 82 gives both the name and the frame of the flag.
    EXPECT_EQ(Field(CNPersonalInfoDlg::ID_COUNTRY), "Korea");
    ASSERT_NE(Flag(), nullptr);
    EXPECT_TRUE(Flag()->IsShown());
    EXPECT_EQ(Flag()->m_siImageFrame, 82);
    EXPECT_STREQ(Flag()->m_szImageFile, "GImg/National_flag.spr");

    sPersonalInfoView hidden = View();
    // siValue80 decides whether the country is shown. At 0 the box is still there but empty,
    // unlike the Korean edition, where it gives no text.
    hidden.siValue80 = 0;
    ShowInfo(hidden);
    EXPECT_EQ(Field(CNPersonalInfoDlg::ID_COUNTRY), "");
    EXPECT_FALSE(Flag()->IsShown());

    sPersonalInfoView far = View();
    far.siValue76 = 500;  // the sprite holds 90 frames
    ShowInfo(far);
    EXPECT_FALSE(Flag()->IsShown());
    // A negative code has no frame either, so the flag is hidden as it is for 500.
    far.siValue76 = -1;
    ShowInfo(far);
    EXPECT_FALSE(Flag()->IsShown());

    auto* events = client->Install(MainManagerMember<cltEventTimeManager>(), new cltEventTimeManager());
    // The period must include the server time set below, or the event would not be running.
    ASSERT_TRUE(events->AddPeriodEvent("AprilFoolEvent", 2000, 1, 1, 0, 0, 2099, 12, 31, 23, 59, 1));
    platform::SYSTEMTIME now{};
    now.wYear = 2030;
    now.wMonth = 4;
    now.wDay = 1;
    client->SetServerTime(now);
    // The view still has code -1, which hid the flag a moment ago. With the event running the flag
    // appears with frame 76.
    ShowInfo(far);
    EXPECT_TRUE(Flag()->IsShown());
    EXPECT_EQ(Flag()->m_siImageFrame, 76);

    // The dialog is closed and removed, so that the next one is built under the Japanese edition.
    Info()->OnEvent(0, 0);
    DeletePass();
    client->uiServiceArea = ConstServiceArea_Japan;
    ShowInfo(View());
    // The same view with code 82 gives frame 47 here, from another sprite file.
    EXPECT_EQ(Flag()->m_siImageFrame, 47);
    EXPECT_STREQ(Flag()->m_szImageFile, "GImg/JapanCity_flag.spr");
}

TEST_F(PersonalInfoTest, ThePlaceFollowsThePlacementAndASecondOpenCloses) {
    // the layout's entry is 520 wide
    ShowInfo(View());
    // The dialog's right edge is set against 880, so a width of 520 puts it at 360.
    EXPECT_EQ(Info()->m_siX, 880 - 520);  // without the options dialog
    EXPECT_EQ(Info()->m_siY, 100);
    // Opening through CreateInterface closes a dialog that is already open, while ShowInfo fills
    // it again.
    client->CreateInterface(CNPersonalInfoDlg::kIndex, false);
    DeletePass();
    EXPECT_EQ(Info(), nullptr);

    // With the options dialog there and the large screen on, the right edge moves to 1040 and x
    // becomes 520.
    client->CreateInterface(DLG_SOUNDONOFF, false);
    ShowInfo(View());
    EXPECT_EQ(Info()->m_siX, 1040 - 520);
    Info()->OnEvent(0, 0);
    DeletePass();
    // Without the large screen the edge is 880 again. The dialog was closed first, so the place is
    // worked out anew.
    g_clClientSettings.bLargeScreen = false;
    ShowInfo(View());
    EXPECT_EQ(Info()->m_siX, 880 - 520);
}

TEST_F(PersonalInfoTest, TheReportNeedsLevelTwentyAndANameAndSendsTheTwentyByteName) {
    // The switch must be on before the dialog is built, because the report button is made only
    // then.
    client->SetCountrySwitch(Switch_AutoHuntingReport, true);
    ShowInfo(View());
    ASSERT_NE(Info()->GetControl(CNPersonalInfoDlg::ID_REPORT), nullptr);

    // One level below the limit: a notice appears and no question is asked.
    SetLevel(19);
    Info()->OnEvent(0, CNPersonalInfoDlg::ID_REPORT);
    EXPECT_EQ(Notices(), (std::vector<std::string>{"t2037/t2038"}));
    EXPECT_EQ(Box(), nullptr);

    SetLevel(20);
    Info()->Report();
    ASSERT_NE(Box(), nullptr);
    EXPECT_STREQ(Box()->GetRequest().szTitle, "report Ann");
    EXPECT_STREQ(Box()->GetRequest().szText, "Ann for 5");
    ASSERT_EQ(Box()->GetDataLength(), 20);
    UI8 data[20];
    // Copied out of the box, so the answers below do not depend on the box's own buffer.
    std::memcpy(data, Box()->GetData(), sizeof data);
    Info()->RetMsgBox(false, 0, data, 20);
    // The answer is yes, but one byte cannot hold the 20-byte name, so nothing is sent.
    Info()->RetMsgBox(true, 0, data, 1);  // shorter than the name it must carry
    EXPECT_TRUE(client->sent.empty());
    Info()->RetMsgBox(true, 0, data, 20);
    // 25 bytes: the 5-byte header and the 20-byte name.
    EXPECT_EQ(Sent(), (std::vector<std::string>{"169/25"}));
    EXPECT_STREQ(reinterpret_cast<const char*>(client->sent[0].data() + kPacketHeaderSize), "Ann");

    // Only the text of the name box is emptied. The report is then refused with a second notice,
    // although the level is high enough.
    dynamic_cast<CEditBox*>(Info()->GetControl(CNPersonalInfoDlg::ID_NAME))->SetText("");
    Info()->Report();
    EXPECT_EQ(Notices(), (std::vector<std::string>{"t2037/t2038", "t567/t2039"}));
}

TEST_F(PersonalInfoTest, WithoutTheSwitchThereIsNoReportButton) {
    ShowInfo(View());
    EXPECT_EQ(Info()->GetControl(CNPersonalInfoDlg::ID_REPORT), nullptr);
}

TEST_F(PersonalInfoTest, TheAnswerReachesTheDialogThroughItsHandlerWithoutATeacherAsText1287) {
    testsupport::MsgBuilder info(GAMEMSG_RESPONSE_PERSONAL_INFO);
    // The numbers in the view's member names are byte offsets in this body: 2 + 26 + 20 + 4 + 20 =
    // 72, where the level 30 stands. Rank -2 comes at 84 and the 64-bit wealth -7 at 88.
    info.Zeros(2).Text("acct", 26).Text("Ann", 20).I32(0).Text("Teo", 20).I16(30).I16(4).I32(82).U8(1).Zeros(1)
        .I16(1).I32(-2).I64(-7).Text("hello", 128).I32(1).I32(2).Text("more", 20).I32(3).Text("Lions", 16).I32(0)
        .Zeros(4);
    Dispatch(info);
    ASSERT_NE(Info(), nullptr);
    EXPECT_EQ(Field(CNPersonalInfoDlg::ID_NAME), "Ann Lv30");
    // The answer carries the name Teo, but without a teacher the box shows text 1287 instead.
    EXPECT_EQ(Field(CNPersonalInfoDlg::ID_TEACHER), "t1287 #0");
    // Both the rank and the wealth are negative in the answer, so each is shown as 0.
    EXPECT_EQ(Field(CNPersonalInfoDlg::ID_RANK), "0/0 gold");
    EXPECT_EQ(Field(CNPersonalInfoDlg::ID_GUILD), "Lions");
}

}  // namespace
