/*
 * Drives the ruler's office, its policy and siege dialogs and the war-join window through clicks
 * and server answers, then compares the bytes sent, the notices, the sounds and the state of the
 * controls. The Ruler fixture adds its layouts, texts and sound to those of OfficeFixture and
 * builds the answers. Tests open a dialog with a rank, where 1 is the ruler, and feed it answers
 * with Dispatch. They call ClearSent before a step so that the next comparison sees that step's
 * messages alone. Confirmations are given by calling RetMsgBox directly.
 */
#include <gtest/gtest.h>

#include "NLib/CountrySwitches.h"
#include "common/protocol/Msg0400MinistryBodies.h"
#include "dialogs/government/ruler/CNVardunDlg.h"
#include "dialogs/government/ruler/CNVardunSiegeDlg.h"
#include "dialogs/government/ruler/CNWarJoinDlg.h"
#include "interface/CCheckBox.h"
#include "interface/CComboBox.h"
#include "tests/dialogs/government/OfficeFixture.h"
#include "tests/dialogs/government/RulerLayouts.h"

namespace governmenttest {
namespace {

using Office = CNVardunDlg;
using Policy = CNVardunPolicyDlg;

// Rank has to be set before the dialog is created, which OpenAs takes care of.
class Ruler : public OfficeFixture {
protected:
    // Differs from the office sounds 61 to 63, so a wrong office's sound would show up in the
    // comparison.
    static constexpr SI32 kRulerSound = 64;
    void SetUp() override {
        // The base goes first: the name table is reached through the client, and OfficeFixture
        // fills the same table in its own set-up.
        OfficeFixture::SetUp();
        WriteRulerLayouts();
        MainManager<cltNameValueTable>(client)->Add("SOUND_EFFECT_MINISTER_VARDUN", kRulerSound);
    }
    std::string ExtraTexts() const override {
        // Starts from the base's rows; leaving them out would lose the office texts.
        std::string rows = OfficeFixture::ExtraTexts();
        auto text = [&rows](int key, const std::string& t) {
            rows += std::to_string(key) + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\n";
        };
        // Texts that need no format are just "t" and their key, so an expected "t5516" tells which
        // key the dialog looked up.
        for (int key : {1891, 1892, 5514, 5515, 5516, 5517, 6917}) text(key, "t" + std::to_string(key));
        text(2111, "%s rules %d");
        text(2112, "ruler %s");
        text(6918, "%d and %d?");
        return rows;
    }
    Office* Open(UI8 rank) { return OpenAs<Office>(DLG_VARDUN, rank); }
    // The answer ends in six zero bytes. Cutting off the last one leaves the names and the fund
    // whole, so a dialog that ignores the short message can only be going by its length.
    static MsgBuilder Info(SI64 fund, const char* greeting = "Welcome") {
        MsgBuilder m = Head(GAMEMSG_RESPONSE_GETVARDUNINFO, "King", greeting);
        m.Zeros(4).I64(fund).U16(9).Zeros(6);
        return m;
    }
    // Ministries count from 1, so n = 6 is the control at ID_CHECK_FIRST + 5. The result is null
    // if that control is not a checkbox.
    static CCheckBox* Box(Office* d, SI32 n) {
        return dynamic_cast<CCheckBox*>(d->GetControl(static_cast<SI16>(Office::ID_CHECK_FIRST + n - 1)));
    }
    // The state is set before the event is sent, so the dialog's handler finds the box as the
    // player would have left it.
    void Tick(Office* d, SI32 n, bool on) {
        Box(d, n)->SetChecked(on);
        Click(d, static_cast<SI16>(Office::ID_CHECK_FIRST + n - 1), EVENT_CHECKBOX_CHANGED);
    }
    // Both values are 16 bits wide. The byte after them decides whether the player may change the
    // policy.
    static MsgBuilder PolicyAnswer(SI16 first, SI16 second, UI8 editable) {
        MsgBuilder m(GAMEMSG_RESPONSE_VARDUN_POLICY);
        m.I16(first).I16(second).U8(editable).U8(0);
        return m;
    }
};

TEST_F(Ruler, OpeningAsksAndGivesTheRulerOrAViewerTheirRights) {
    testsupport::FakeQuestQueries quests;
    std::vector<SI32> conditions;
    RecordConditions(quests, conditions);
    for (bool ruler : {true, false}) {
        // The vector outlives the pass, so the first opening's entry would otherwise still be
        // there in the second.
        conditions.clear();
        Office* d = Open(ruler ? 1 : 2);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(client->sent, std::vector<std::vector<UI8>>{MsgBuilder(GAMEMSG_REQUEST_GETVARDUNINFO).Bytes()});
        // A request without a body is 5 bytes long; the sizes checked in the later tests are this
        // plus their fields.
        EXPECT_EQ(client->sent[0].size(), 5u);
        EXPECT_EQ(conditions, std::vector<SI32>{112});
        EXPECT_EQ(dynamic_cast<CEditBox*>(d->GetControl(Office::ID_GREETING))->IsReadOnly(), !ruler);
        for (SI16 id : {Office::ID_SET, Office::ID_APPOINT, Office::ID_DISMISS})
            EXPECT_EQ(d->GetControl(id)->IsEnabled(), ruler) << id;
        for (SI32 n = 1; n <= 6; ++n) EXPECT_EQ(Box(d, n)->IsEnabled(), ruler) << n;
        // Paging and whispering are for viewers, the reverse of the rights checked above. Enabled
        // and shown are separate: the page button is enabled for a viewer and yet hidden.
        for (SI16 id : {Office::ID_PAGE, Office::ID_WHISPER}) EXPECT_EQ(d->GetControl(id)->IsEnabled(), !ruler) << id;
        EXPECT_FALSE(d->GetControl(Office::ID_YEZO)->IsShown());
        EXPECT_FALSE(d->GetControl(Office::ID_PAGE)->IsShown());  // switch 90 is off
        EXPECT_EQ(d->m_bActionTimer, ruler);
        // Also empties the sent messages, which the exact comparison at the start of the second
        // pass relies on.
        Close(DLG_VARDUN);
    }
    // the viewer whispers to the ruler once the answer named him
    Office* d = Open(0);
    // Rank 0 is a viewer as well. The answer has to come before the click, since it brings the
    // name to whisper to.
    Dispatch(Info(5));
    ClearSent();
    Click(d, Office::ID_WHISPER);
    EXPECT_FALSE(client->sent.empty());
}

TEST_F(Ruler, TheAnswerShowsTheFundAndTheSetAsksForADoneNotice) {
    Office* d = Open(1);
    DispatchShort(Info(1234567));  // one byte short: nothing
    EXPECT_TRUE(client->sounds.empty());
    EXPECT_EQ(Text(d->GetControl(Office::ID_FUND)), "");
    Dispatch(Info(1234567));
    // The same answer again must not repeat the sound: the list below still has one entry.
    Dispatch(Info(1234567));
    EXPECT_EQ(client->sounds, std::vector<SI32>{kRulerSound});
    EXPECT_EQ(Text(d->GetControl(Office::ID_FUND)), "1,234,567");
    EXPECT_EQ(Text(d->GetControl(Office::ID_GREETING)), "Welcome");
    EXPECT_STREQ(d->m_szTitle, "ruler King");
    // The heading is the title followed directly by text 2048, with nothing between them.
    EXPECT_EQ(Text(d->GetControl(Office::ID_HEADING)), "ruler Kingt2048");
    Type(d->GetControl(Office::ID_GREETING), "Hail");
    d->Action();
    // Text 2111, "%s rules %d", filled with the name and 4, which matches the four characters of
    // the "Hail" typed just before. Until Action runs, the heading still shows the title.
    EXPECT_EQ(Text(d->GetControl(Office::ID_HEADING)), "King rules 4");
    // an empty greeting is refused
    Type(d->GetControl(Office::ID_GREETING), "");
    ClearSent();
    Click(d, Office::ID_SET);
    EXPECT_TRUE(client->sent.empty());
    EXPECT_EQ(Notices(), std::vector<std::string>{"t2019/t2024"});
    Type(d->GetControl(Office::ID_GREETING), "Hail");
    ClearSent();
    Click(d, Office::ID_SET);
    const std::vector<UI8> golden = MsgBuilder(GAMEMSG_REQUEST_SETVARDUNINFO).Text("Hail", 256).Bytes();
    // 5 bytes of header and a fixed field of 256 for the greeting, however short the text is.
    EXPECT_EQ(golden.size(), 261u);
    EXPECT_EQ(client->sent, std::vector<std::vector<UI8>>{golden});
    ClearSent();
    // After a set, the next answer counts as its confirmation. It brings a fund of 1, but the
    // dialog shows the notice and keeps 1,234,567.
    Dispatch(Info(1));
    EXPECT_EQ(Notices(), std::vector<std::string>{"t2045/t2046"});
    EXPECT_EQ(Text(d->GetControl(Office::ID_FUND)), "1,234,567");
}

TEST_F(Ruler, AppointAndDismissActOnTheTickedMinistryOnly) {
    Office* d = Open(1);
    Type(d->GetControl(Office::ID_NAME), "Name");
    ClearSent();
    Click(d, Office::ID_APPOINT);  // no ministry ticked
    EXPECT_EQ(ShownBox(), nullptr);
    Tick(d, 2, true);
    // Ticking a second ministry unticks the first, so at most one is chosen.
    Tick(d, 1, true);
    EXPECT_FALSE(Box(d, 2)->IsChecked());
    EXPECT_EQ(d->GetSelectedMinistry(), 1);
    Click(d, Office::ID_APPOINT);
    const CMsgBoxDlg* box = ShownBox();
    ASSERT_NE(box, nullptr);
    EXPECT_STREQ(box->GetRequest().szTitle, "t5516");
    EXPECT_STREQ(box->GetRequest().szText, "t5517");
    ASSERT_EQ(box->GetDataLength(), 20);
    // Copied out of the box, because the bytes are handed back several times below, after other
    // boxes have been opened or deleted.
    std::vector<UI8> data(box->GetData(), box->GetData() + box->GetDataLength());
    // A refused box sends nothing, even with complete data.
    d->RetMsgBox(false, Office::kAppointBox, data.data(), 20);
    EXPECT_TRUE(client->sent.empty());
    d->RetMsgBox(true, Office::kAppointBox, data.data(), 20);
    const std::vector<UI8> appoint =
        MsgBuilder(GAMEMSG_REQUEST_SETMINISTER).I32(1).Text("Name", 20).U8(0).Zeros(3).Bytes();
    // 5 for the header, 4 for the ministry, 20 for the name, 1 for the flag and 3 zero bytes. The
    // flag is 0 to appoint and 1 to dismiss.
    EXPECT_EQ(appoint.size(), 33u);
    EXPECT_EQ(client->sent, std::vector<std::vector<UI8>>{appoint});
    ClearSent();
    Click(d, Office::ID_DISMISS);
    EXPECT_STREQ(ShownBox()->GetRequest().szTitle, "t5514");
    d->RetMsgBox(true, Office::kDismissBox, data.data(), 20);
    EXPECT_EQ(client->sent,
              std::vector<std::vector<UI8>>{MsgBuilder(GAMEMSG_REQUEST_SETMINISTER).I32(1).Text("Name", 20).U8(1).Zeros(3).Bytes()});
    // unticking the box leaves no ministry: neither asks nor sends
    Tick(d, 1, false);
    EXPECT_EQ(d->GetSelectedMinistry(), 0);
    ClearSent();
    // The dismiss box is still open from above and is removed before the buttons are clicked
    // again.
    client->GetDialog(DLG_MSGBOX0)->DeleteDialog();
    EndPass();
    Click(d, Office::ID_APPOINT);
    Click(d, Office::ID_DISMISS);
    // The box data holds only the name. The ministry is taken from the tick when the answer
    // arrives, so even a confirmed box sends nothing now.
    d->RetMsgBox(true, Office::kAppointBox, data.data(), 20);
    EXPECT_TRUE(client->sent.empty());
    // a name longer than 19 characters is cut
    Tick(d, 6, true);
    Type(d->GetControl(Office::ID_NAME), "ABCDEFGHIJKLMNOPQRSTUV");
    Click(d, Office::ID_APPOINT);
    // Of the 22 letters, 19 are kept, up to S; the last of the 20 bytes is the terminating zero.
    EXPECT_STREQ(reinterpret_cast<const char*>(ShownBox()->GetData()), "ABCDEFGHIJKLMNOPQRS");
    // an answer's data shorter than a name is read no further than it goes
    UI8 shortData[3] = {'A', 'b', 'e'};
    ClearSent();
    d->RetMsgBox(true, Office::kDismissBox, shortData, 3);
    EXPECT_EQ(client->sent,
              std::vector<std::vector<UI8>>{MsgBuilder(GAMEMSG_REQUEST_SETMINISTER).I32(6).Text("Abe", 20).U8(1).Zeros(3).Bytes()});
}

TEST_F(Ruler, ThePolicyDialogIsLockedUntilTheAnswerAllowsASet) {
    testsupport::FakeQuestQueries quests;
    std::vector<SI32> conditions;
    RecordConditions(quests, conditions);
    Office* d = Open(1);
    // Opening the office has already asked about its own condition, 112; clearing leaves only what
    // the policy dialog asks.
    conditions.clear();
    ClearSent();
    Click(d, Office::ID_POLICY);
    auto* policy = client->GetDialogAs<Policy>(DLG_VARDUNPOLICY);
    ASSERT_NE(policy, nullptr);
    EXPECT_EQ(client->sent, std::vector<std::vector<UI8>>{MsgBuilder(GAMEMSG_REQUEST_GETVARDUNPOLICY).Bytes()});
    EXPECT_EQ(conditions, std::vector<SI32>{138});
    auto* first = dynamic_cast<CComboBox*>(policy->GetControl(Policy::ID_FIRST));
    auto* second = dynamic_cast<CComboBox*>(policy->GetControl(Policy::ID_SECOND));
    // The 24 entries run up to "23" at index 23, so a value in the answer can be checked directly
    // as the selected index.
    EXPECT_EQ(first->GetCount(), 24);
    EXPECT_STREQ(second->GetItemText(23), "23");
    for (SI16 id : {Policy::ID_FIRST, Policy::ID_SECOND, Policy::ID_SET})
        EXPECT_FALSE(policy->GetControl(id)->IsEnabled()) << id;
    // Without the permission byte the values are still shown, but the controls stay locked.
    Dispatch(PolicyAnswer(7, 19, 0));
    EXPECT_EQ(first->m_siSelected, 7);
    EXPECT_FALSE(policy->GetControl(Policy::ID_SET)->IsEnabled());
    Dispatch(PolicyAnswer(7, 19, 1));
    for (SI16 id : {Policy::ID_FIRST, Policy::ID_SECOND, Policy::ID_SET})
        EXPECT_TRUE(policy->GetControl(id)->IsEnabled()) << id;
    EXPECT_EQ(second->m_siSelected, 19);
    second->SetCurSel(20, false);
    Click(policy, Policy::ID_SET);
    ASSERT_NE(ShownBox(), nullptr);
    EXPECT_STREQ(ShownBox()->GetRequest().szText, "7 and 20?");
    ClearSent();
    // The answer comes without data, so the two values sent are the dialog's own: 7 from the
    // server and 20 from the selection made above.
    policy->RetMsgBox(true, Policy::kSetBox, nullptr, 0);
    const std::vector<UI8> golden = MsgBuilder(GAMEMSG_REQUEST_SETVARDUNPOLICY).I16(7).I16(20).Bytes();
    EXPECT_EQ(golden.size(), 9u);
    EXPECT_EQ(client->sent, std::vector<std::vector<UI8>>{golden});
    // Once the set is sent the controls lock again, which keeps the player from sending a second
    // one straight away.
    for (SI16 id : {Policy::ID_FIRST, Policy::ID_SECOND, Policy::ID_SET})
        EXPECT_FALSE(policy->GetControl(id)->IsEnabled()) << id;
    // the office's button again closes it
    Click(d, Office::ID_POLICY);
    EndPass();
    EXPECT_EQ(client->GetDialog(DLG_VARDUNPOLICY), nullptr);
}

TEST_F(Ruler, TheSiegeButtonOpensTheSiegeDialogOnce) {
    Office* d = Open(0);
    Click(d, Office::ID_SIEGE);
    CDialogBase* siege = client->GetDialog(DLG_VARDUNSIEGE);
    ASSERT_NE(siege, nullptr);
    // Unlike the policy button, a second click neither closes the dialog nor replaces it: the same
    // pointer is found after the pass.
    Click(d, Office::ID_SIEGE);
    EndPass();
    EXPECT_EQ(client->GetDialog(DLG_VARDUNSIEGE), siege);
}

TEST_F(Ruler, TheWarJoinWindowLetsOnlyAFreePlayerOfTheWarLevelGo) {
    // The level counts only on map 329, where 99 is refused and 100 passes; on map 12 even level 5
    // gets through. A prisoner is refused on both maps, whatever the level.
    struct Case {
        SI16 map;
        SI16 level;
        bool prisoner;
        bool closes;
    } cases[] = {{329, 99, false, false}, {329, 100, false, true}, {12, 5, false, true},
                 {12, 100, true, false},  {329, 100, true, false}};
    for (const Case& c : cases) {
        Person().clBI.SetMapIndex(c.map);
        SetLevel(c.level);
        me->clStatus.siStatus = c.prisoner ? CNWarJoinDlg::kPrisonFlag : 0;
        client->CreateInterface(DLG_WARJOIN, false);
        CDialogBase* d = client->GetDialog(DLG_WARJOIN);
        ASSERT_NE(d, nullptr);
        ClearSent();
        Click(d, CNWarJoinDlg::ID_CONFIRM);
        EndPass();
        EXPECT_EQ(client->GetDialog(DLG_WARJOIN) == nullptr, c.closes) << c.map << " " << c.level;
        // Only the prisoner is told why. The refusal for a low level leaves the window open
        // without a notice.
        EXPECT_EQ(Notices(), c.prisoner ? std::vector<std::string>{"t1891/t1892"} : std::vector<std::string>{});
        EXPECT_TRUE(client->sent.empty());
        // both close buttons always close it
        for (SI16 id : {static_cast<SI16>(CNWarJoinDlg::ID_CLOSE), SI16{0}}) {
            // The window may be gone already, closed by the confirm button or by the previous
            // round, and is then created anew. Each case thus ends with it closed and the next
            // starts with a fresh one.
            if (!client->GetDialog(DLG_WARJOIN)) client->CreateInterface(DLG_WARJOIN, false);
            Click(client->GetDialog(DLG_WARJOIN), id);
            EndPass();
            EXPECT_EQ(client->GetDialog(DLG_WARJOIN), nullptr) << id;
        }
    }
}

}  // namespace
}  // namespace governmenttest
