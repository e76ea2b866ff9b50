// The sound and option dialog: SoundConfig.dat as the dialog reads and rewrites it, the volume steps
// on the sound device, the messages to the game server, the language and frame-rate boxes' notices
// and the play-time texts.
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "NLib/NPacket.h"
#include "client/StartUp.h"
#include "client/dialogtable/OptionsWindow.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharManager.h"
#include "common/records/cltPersonInfo.h"
#include "dialogs/entry/options/CNSoundOnOffDlg.h"
#include "graphics/CSoundDevice.h"
#include "graphics/CSoundManager.h"
#include "graphics/PromptTicker.h"
#include "interface/CCheckBox.h"
#include "interface/CComboBox.h"
#include "interface/CEditBox.h"
#include "platform/RecordingAudio.h"
#include "dialogs/social/chat/CNChatDlg.h"
#include "tests/dialogs/entry/EntryFixture.h"
#include "tests/dialogs/entry/SendingClient.h"
#include "tests/support/RecordingEntryDialogs.h"

namespace {

// The client's sends and a fixed server time.
class SendingClient : public entrytest::SendingClient {
public:
    // Everything not set below is cleared to zero first. The play-time test shows this moment as
    // "03-07-2026 09:05".
    void GetServerTime(platform::SYSTEMTIME* now) const override {
        *now = {};
        now->wYear = 2026;
        now->wMonth = 3;
        now->wDay = 7;
        now->wHour = 9;
        now->wMinute = 5;
    }
};

constexpr const char* kConfig = "Config/SoundConfig.dat";

// Replaces the base fixture's client with one that records its sends. Around it stand a recording
// audio, recorded notices and a player's character, which the dialog needs for its server
// messages. Tests write the config file first and then call Open(), since the dialog reads it
// while being built.
class SoundOnOffDialogTest : public entrytest::EntryFixture {
protected:
    void SetUp() override {
        EntryFixture::SetUp();
        // The base fixture's client goes before the audio is exchanged and before a second client
        // is made.
        client.reset();
        auto recording = std::make_unique<platform::RecordingAudio>();
        // The audio is in place before the sound manager below is made, and is taken out only
        // after the base TearDown.
        platform::InstallAudio(std::move(recording));
        auto sending = std::make_unique<SendingClient>();
        // A borrowed pointer that keeps the derived type for reading `sent`. The client owns the
        // object, so the pointer holds only as long as the client isn't replaced.
        sender = sending.get();
        client = std::move(sending);
        client->uiServiceArea = ConstServiceArea_English;
        mgr = client->Install(MainManagerMember<CInterfaceMgr>(), new CInterfaceMgr());
        client->Install(MainManagerMember<CSoundManager>(), new CSoundManager(client.get()));
        InstallClientHooks(client.get());
        notices = &testsupport::InstallRecordingEntryDialogs(*client);
        // The options window is a global, so it is reset here to keep one test's caption out of
        // the next.
        g_OptionsWindow = COptionsWindow();
        // the row is built once the player's character exists
        client->Install(MainManagerMember<cltCharManager>(), new cltCharManager(PROGRAMMODE_CLIENT));
        client->InitNetwork();
        client->SetupMyChars();
    }
    void TearDown() override {
        // Only borrowed, so the pointer is dropped before the base TearDown.
        notices = nullptr;
        EntryFixture::TearDown();
        platform::InstallAudio(nullptr);
    }
    // The dialog is built but stays hidden; Toggle() shows it.
    CNSoundOnOffDlg* Open() { return Build<CNSoundOnOffDlg>(CNSoundOnOffDlg::kIndex); }
    // Gives the player's character, id 1, the unique number that the play-time request carries. A
    // failed ASSERT ends only this helper.
    void SetPlayerUnique(SI16 unique) {
        cltCharCommon* player = MainManager<cltCharManager>(client)->GetChar(1);
        ASSERT_NE(player, nullptr);
        cltPersonInfo person;
        player->SetCharInfo(1, unique, 0, 0, 1, nullptr, nullptr, &person, nullptr);
    }
    // Reduces the sent messages to type and size in sending order. Payloads are read from
    // sender->sent at the same index, from byte 5 on.
    std::vector<std::pair<UI16, UI16>> Sent() const {  // type and size
        std::vector<std::pair<UI16, UI16>> out;
        for (const auto& m : sender->sent) out.emplace_back(GetPacketType(m.data()), GetPacketSize(m.data()));
        return out;
    }
    CSoundDevice* Device() const { return MainManager<CSoundManager>(client)->GetDevice(); }
    // The last argument makes the box raise its event, so the dialog reacts as it does to the
    // player: it applies the option, writes the file and, in game, tells the server.
    void Check(CNSoundOnOffDlg* d, SI16 id, bool on) { d->GetCheckBox(id)->SetCheck(on, CONTROLLER_KIND_CHECKBOX, true); }

    SendingClient* sender = nullptr;
    testsupport::RecordingEntryDialogs* notices = nullptr;
};

TEST_F(SoundOnOffDialogTest, ItRewritesTheFileItReadAsItsRulesSay) {
    // Six numbers are changed by reading. Position 4 goes from 0 to 1, positions 6, 9 and 15 from
    // 1 to 0, position 14 from 7 to -1, and position 17, a volume step outside 0 to 4, from 9 to
    // 3. The other positions come back as they were, and every number is followed by a space, the
    // last one too.
    dir.Write(kConfig, "1 0 1 0 1 1 0 1 1 0 1 1 0 7 1 1 9 2 1 0 1 3 1 1 1 1 1");
    CNSoundOnOffDlg* d = Open();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(dir.Read(kConfig), "1 0 1 1 1 0 0 1 0 0 1 1 0 -1 0 1 3 2 1 0 1 3 1 1 1 1 1 ");
    EXPECT_FALSE(d->GetCheckBox(CNSoundOnOffDlg::ID_WHISPER_REJECT)->IsChecked());
    EXPECT_TRUE(d->GetCheckBox(CNSoundOnOffDlg::ID_JEWELITEM)->IsChecked());
    EXPECT_TRUE(g_clClientSettings.bChatTabFixed);
    EXPECT_EQ(g_clClientSettings.siChatTab, 3);
    // Position 2 of the file is 0, which switches the music off in the settings and on the device
    // alike.
    EXPECT_FALSE(g_clClientSettings.bBackgroundMusic);
    EXPECT_FALSE(Device()->IsMusicEnabled());
    EXPECT_TRUE(d->IsKeyBindingOptionOn());
    EXPECT_FALSE(d->IsShown());
    // the player checks whisper refusal: written as 1 from now on
    Check(d, CNSoundOnOffDlg::ID_WHISPER_REJECT, true);
    // Twelve characters are the first six numbers with their spaces; the sixth is the whisper
    // refusal.
    EXPECT_EQ(dir.Read(kConfig).substr(0, 12), "1 0 1 1 1 1 ");
    EXPECT_TRUE(Sent().empty());  // not in game
}

TEST_F(SoundOnOffDialogTest, WithoutAFileOnlyEffectsAndMusicAreSwitchedOn) {
    // Both start as off, so finding them on later proves that the dialog switched them on.
    g_clClientSettings.bEffectSound = g_clClientSettings.bBackgroundMusic = false;
    g_clClientSettings.bMiniMapShown = true;
    CNSoundOnOffDlg* d = Open();
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(d->HadConfigFile());
    EXPECT_TRUE(g_clClientSettings.bEffectSound);
    EXPECT_TRUE(g_clClientSettings.bBackgroundMusic);
    EXPECT_TRUE(g_clClientSettings.bMiniMapShown);  // the member's "hidden" is not copied
    EXPECT_TRUE(d->GetCheckBox(CNSoundOnOffDlg::ID_EFFECT)->IsChecked());
    EXPECT_FALSE(dir.Exists(kConfig));  // nothing written yet
}

// "Character names" ticked: the name tags are drawn (the frame reads the shared option 19), and the
// file keeps it at position 19; unticked they are not.
TEST_F(SoundOnOffDialogTest, TheCharacterNamesBoxShowsTheNameTags) {
    CNSoundOnOffDlg* d = Open();
    ASSERT_NE(d, nullptr);
    for (bool on : {true, false}) {
        Check(d, CNSoundOnOffDlg::ID_SHOWCHARNAME, on);
        EXPECT_EQ(g_clClientSettings.bOption19, on);
        // The numbers are read one by one, not by character offset, since an entry such as -1 is
        // wider than the others and would shift what follows.
        std::istringstream numbers(dir.Read(kConfig));
        int n = 0;
        for (int position = 1; position <= 19; ++position) numbers >> n;
        EXPECT_EQ(n, on ? 1 : 0);
    }
}

TEST_F(SoundOnOffDialogTest, VolumeStepsSetTheDeviceAndTheMarksAndStopAtTheEnds) {
    // Positions 17 and 18 are the effect and music steps, both 0 here. The file ends there; the
    // later numbers may be missing.
    dir.Write(kConfig, "1 1 0 1 1 0 0 0 0 0 0 0 0 0 0 0 0 0");
    CNSoundOnOffDlg* d = Open();
    ASSERT_NE(d, nullptr);
    EXPECT_FLOAT_EQ(Device()->GetEffectLevel(), 0.25f);
    EXPECT_EQ(Device()->GetMusicVolumeSetting(), -2500);
    // A mark's lit frame is its number plus 5 and its unlit frame the number itself. At step 0
    // only the first mark is lit, hence 5 and then 1.
    EXPECT_EQ(d->GetControl(CNSoundOnOffDlg::ID_EFF1)->m_siImageFrame, 5);
    EXPECT_EQ(d->GetControl(CNSoundOnOffDlg::ID_EFF1 + 1)->m_siImageFrame, 1);

    // Pressing a mark chooses its step directly: the fifth mark is step 4, the loudest.
    d->Notify(EVENT_IMAGESTATIC_LBUTTONDOWN, 0, d->GetControl(CNSoundOnOffDlg::ID_EFF1 + 4));
    d->Notify(EVENT_IMAGESTATIC_LBUTTONDOWN, 0, d->GetControl(CNSoundOnOffDlg::ID_BGM1 + 4));
    EXPECT_FLOAT_EQ(Device()->GetEffectLevel(), 1.0f);
    EXPECT_EQ(Device()->GetMusicVolumeSetting(), -500);
    for (SI16 i = 0; i < 5; ++i) EXPECT_EQ(d->GetControl(CNSoundOnOffDlg::ID_BGM1 + i)->m_siImageFrame, i + 5);
    // Sixteen one-digit numbers with their spaces take 32 characters, so offset 32 is where
    // position 17 starts.
    EXPECT_EQ(dir.Read(kConfig).substr(32, 4), "4 4 ");

    // The file is overwritten with a marker to see whether the dialog writes it. Plus at the last
    // step changes nothing and leaves the marker; minus goes to step 3, level 0.85, and replaces
    // it.
    dir.Write(kConfig, "kept");
    d->Notify(EVENT_BUTTON_CLICKED, 0, d->GetControl(CNSoundOnOffDlg::ID_SOUNDPLUS));  // at step 4
    EXPECT_EQ(dir.Read(kConfig), "kept");
    d->Notify(EVENT_BUTTON_CLICKED, 0, d->GetControl(CNSoundOnOffDlg::ID_SOUNDMINUS));
    EXPECT_FLOAT_EQ(Device()->GetEffectLevel(), 0.85f);
    EXPECT_NE(dir.Read(kConfig), "kept");
}

TEST_F(SoundOnOffDialogTest, KeepingTheChatTabTakesTheChatWindowsTab) {
    dir.Write(kConfig, "1 1 0 1 1 0 0 0 0 0 0 0 0 0 0 0 3 3");
    CNSoundOnOffDlg* d = Open();
    ASSERT_NE(d, nullptr);
    // The tab is taken from the chat window, so that window has to exist before the box is ticked.
    client->CreateInterface(CNChatDlg::kIndex, false);
    auto* chat = dynamic_cast<CNChatDlg*>(client->GetDialog(CNChatDlg::kIndex));
    ASSERT_NE(chat, nullptr);
    chat->SelectTab(4);
    // Unticked first so that the tick below is a change whatever the box held before.
    Check(d, CNSoundOnOffDlg::ID_CHATTABFIXED, false);
    Check(d, CNSoundOnOffDlg::ID_CHATTABFIXED, true);
    EXPECT_EQ(g_clClientSettings.siChatTab, 4);
    EXPECT_EQ(d->GetConfig().siChatTab, 4);
    // the window's kept tab reaches the dialog and its file
    d->KeepChatTab(5);
    EXPECT_EQ(d->GetConfig().siChatTab, 5);
    // A second dialog that is only constructed, not created, already has the 5. It can come only
    // from the file, so KeepChatTab must have written it.
    CNSoundOnOffDlg reread;
    EXPECT_EQ(reread.GetConfig().siChatTab, 5);
}

TEST_F(SoundOnOffDialogTest, TheServerHearsOfRefusalsAndCaptionsOnlyInGame) {
    dir.Write(kConfig, "1 1 0 1 1 0 0 0 0 0 0 0 0 0 0 0 3 3");
    SetPlayerUnique(77);
    client->siGameState = GAMESTATE_CHAR_SELECT;
    CNSoundOnOffDlg* d = Open();
    ASSERT_NE(d, nullptr);
    // Drops whatever building the dialog sent, so that only the steps below are counted.
    sender->sent.clear();
    Check(d, CNSoundOnOffDlg::ID_TRADE_REJECT, true);
    ASSERT_TRUE(g_PromptMgr.AddPrompt("queued caption", nullptr, 1, 0));
    // Done out of game on purpose: the choice neither sends a message nor empties the caption
    // queue.
    d->GetComboBox(CNSoundOnOffDlg::ID_CAPTIONKIND)->SetCurSel(0, true);
    EXPECT_EQ(g_PromptMgr.GetCount(), 1);  // out of game the queue stays
    d->SendOptionsToServer();
    EXPECT_TRUE(Sent().empty());
    // A refusal ticked out of game still takes effect in the client's settings, and it reaches the
    // server with the next full send.
    EXPECT_TRUE(g_clClientSettings.bRefuseTrade);

    client->siGameState = GAMESTATE_IN_GAME;
    Check(d, CNSoundOnOffDlg::ID_PARTY_REJECT, true);
    Check(d, CNSoundOnOffDlg::ID_PARTY_REJECT, true);  // no change: nothing sent
    d->GetComboBox(CNSoundOnOffDlg::ID_CAPTIONKIND)->SetCurSel(1, true);
    EXPECT_EQ(g_PromptMgr.GetCount(), 0);  // in game a new caption kind drops the queued captions
    d->SendOptionsToServer();
    using P = std::pair<UI16, UI16>;
    // The first 152 is the party refusal ticked once, and 160 is the caption kind. The last four,
    // 148, 150, 152 and 154, are what SendOptionsToServer sends, whether or not something changed.
    EXPECT_EQ(Sent(), (std::vector<P>{{152, 6}, {160, 7}, {148, 6}, {150, 6}, {152, 6}, {154, 6}}));
    EXPECT_EQ(sender->sent[3][5], 1);  // trade refusal

    // opening sets every control again (the caption kind's event resends 160) and asks for the play
    // time; the country radio buttons send 7603; the box sends 7605
    sender->sent.clear();
    d->Toggle();
    EXPECT_TRUE(d->IsShown());
    d->Notify(EVENT_RADIOBUTTON_CHANGED, 0, d->GetControl(CNSoundOnOffDlg::ID_SHOWCOUNTRY_OFF));
    Check(d, CNSoundOnOffDlg::ID_PUCHIKOMI, true);
    ASSERT_EQ(Sent(), (std::vector<P>{{160, 7}, {265, 7}, {7603, 6}, {7605, 6}}));
    SI16 unique = 0;
    // Copied with memcpy because the number starts at byte 5, which isn't aligned for a two-byte
    // read. Index 1 is the play-time request, type 265.
    std::memcpy(&unique, &sender->sent[1][5], 2);
    EXPECT_EQ(unique, 77);
    EXPECT_EQ(sender->sent[2][5], 0);
    EXPECT_EQ(sender->sent[3][5], 1);
    d->Toggle();
    EXPECT_FALSE(d->IsShown());
    // the server's answer sets the box without an event
    sender->sent.clear();
    // The answer must not raise the box's event, or the client would send 7605 back to the server
    // in reply.
    d->SetPuchikomiCheck(false);
    EXPECT_FALSE(d->GetCheckBox(CNSoundOnOffDlg::ID_PUCHIKOMI)->IsChecked());
    EXPECT_TRUE(Sent().empty());

    // the old window's routine goes through the dialog held in row 32
    sender->sent.clear();
    SendOptionsToServer();
    // Four messages, as many as the dialog's own SendOptionsToServer sent above.
    EXPECT_EQ(Sent().size(), 4u);
}

TEST_F(SoundOnOffDialogTest, TheSecondLanguageOrFrameRateChangeShowsItsNotice) {
    Texts("6352\tlanguage later\n6353\tLanguage\n6442\tfps later\n2045\tFrame rate\n");
    client->uiServiceArea = ConstServiceArea_Korea;  // no selection at Create
    CNSoundOnOffDlg* d = Open();
    ASSERT_NE(d, nullptr);
    // Opening may already have produced notices; only those from the changes below are to be
    // counted.
    notices->clNotify.clear();
    CComboBox* language = d->GetComboBox(CNSoundOnOffDlg::ID_LANGUAGE);
    language->SetCurSel(1, true);
    EXPECT_TRUE(notices->clNotify.empty());
    // The file holds the selection plus one: entry 1 is written as "2", entry 0 as "1". It is
    // written on the first change too, although no notice appears then.
    EXPECT_EQ(dir.Read("Config/language.dat"), "2");
    language->SetCurSel(0, true);
    ASSERT_EQ(notices->clNotify.size(), 1u);
    EXPECT_EQ(notices->clNotify[0].title, "Language");
    EXPECT_EQ(notices->clNotify[0].text, "language later");
    EXPECT_EQ(dir.Read("Config/language.dat"), "1");

    // the frame-rate box's selection at Create was its first change
    d->GetComboBox(CNSoundOnOffDlg::ID_FPS)->SetCurSel(1, true);
    ASSERT_EQ(notices->clNotify.size(), 2u);
    EXPECT_EQ(notices->clNotify[1].text, "fps later");
    EXPECT_EQ(dir.Read("Config/FrameRate.dat"), "40");
}

TEST_F(SoundOnOffDialogTest, PlayTimeTextsByServiceArea) {
    Texts("2204\t%d-%d-%d-%d-%d\n6079\t[%d %d %d %d]\n");
    CNSoundOnOffDlg* d = Open();
    ASSERT_NE(d, nullptr);
    const struct {
        UI32 area;
        const char* shown;
    } cases[] = {
        {ConstServiceArea_Japan, "1-1-1-1-1[1 2 3 4]"},
        {ConstServiceArea_English, "1-1-1-1-1PST> 03-07-2026 09:05"},
        {ConstServiceArea_Europe, "1-1-1-1-1PST> 03-07-2026 09:05"},
        {ConstServiceArea_Korea, "[1 2 3 4]"},
    };
    for (const auto& c : cases) {
        client->uiServiceArea = c.area;
        // The first time is 2768461 seconds: 31 days, 1 day, 1 hour, 1 minute and 1 second, which
        // gives five ones with a month of 31 days. The second is 1 day, 2 hours, 3 minutes and 4
        // seconds, shown as [1 2 3 4].
        d->SetPlayTime(2768461, 86400 + 2 * 3600 + 3 * 60 + 4);
        EXPECT_STREQ(d->GetPlayTimeBox()->GetText(), c.shown) << c.area;
        // The caption always takes the first time, even in Korea, where the dialog's own box
        // leaves it out.
        EXPECT_EQ(g_OptionsWindow.strCaption, "1-1-1-1-1");
    }
}

}  // namespace
