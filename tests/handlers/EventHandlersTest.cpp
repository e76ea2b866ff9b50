// The server event's, the duels', the PVP league's and the mute answers.
#include "tests/handlers/HandlerFixture.h"

#include <cstring>

#include "NLib/NotBuilt.h"
#include "client/ClientHooks.h"
#include "common/records/DialogIndexCore.h"
#include "common/records/DialogIndexEntry.h"
#include "common/records/DialogIndexMenus.h"
#include "common/records/DialogIndexQuest.h"
#include "handlers/EventHandlers.h"
#include "common/logic/StandInManagers.h"
#include "common/protocol/Msg8100EventTime.h"
#include "common/protocol/Msg8100PVPDuel.h"
#include "common/protocol/Msg8100ServerEvent.h"
#include "common/protocol/Msg8100ServerEventBodies.h"
#include "common/systems/cltEventTimeManager.h"
#include "dialogs/entry/options/CNSoundOnOffDlg.h"
#include "dialogs/mall/events/CNPVPLeagueDlg.h"
#include "interface/CListBox.h"
#include "tests/dialogs/mall/MallLayouts.h"
#include "interface/CInterfaceMgr.h"
#include "dialogs/quest/events/CNServerEventBonusDlg.h"
#include "dialogs/quest/events/CNServerEventIndunInfoDlg.h"
#include "dialogs/quest/events/CNServerEventQuestDlg.h"
#include "dialogs/quest/events/CNServerEventRankDlg.h"

namespace testsupport {
namespace {

// A recording double of a server-event window: the window's own class, built as a plain panel
// without its layout.
template <class Dialog>
struct EventDouble : Dialog {
    // The flag makes a repeated call do nothing. The window's own Create is replaced, so the tests
    // need no layout for these four windows, unlike the league dialog, which is built for real.
    void Create() override {
        if (!this->m_bCreated)
            this->CreateDialog(Dialog::kIndex, DIALOG_KIND_TOP, nullptr, nullptr, "", "", 0, true, 9, 100, 100, 200, 100,
                               true, true, false, 0);
    }
    // Register, Open and Shown build a temporary double just to ask it this, so the double lands
    // under the same index as the class it stands for.
    SI16 GetIndex() const { return Dialog::kIndex; }
};

// Keeps the last record and counts the calls; the rank lists are kept in the order they come, with
// their offsets.
struct RankDouble : EventDouble<CNServerEventRankDlg> {
    void SetRankInfo(const cltServerEventRankInfo& i) override {
        info = i;
        ++infos;
    }
    // The bytes are copied into a vector, so a test can read them after the dispatched message is
    // gone.
    void SetRankList(UI32 offset, const UI8* list, UI32 size) override {
        lists.push_back({offset, std::vector<UI8>(list, list + size)});
    }
    cltServerEventRankInfo info;
    SI32 infos = 0;
    std::vector<std::pair<UI32, std::vector<UI8>>> lists;
};

// Calls go as text into one list, so a single comparison checks the values, the order and that
// nothing else was called.
struct QuestDouble : EventDouble<CNServerEventQuestDlg> {
    // The flags themselves are not kept, only their byte count. The line reads kind, needed
    // amount, word count, reached, bytes, so "quest 3 40 15 12 15" means fifteen words, 12 reached
    // and 15 flag bytes.
    void SetQuest(const sServerEventQuestRecord& q, SI16 count, SI32 reached, const UI8*, UI32 bytes) override {
        calls.push_back("quest " + std::to_string(q.siKind) + " " + std::to_string(q.siNeedAmount) + " " +
                        std::to_string(count) + " " + std::to_string(reached) + " " + std::to_string(bytes));
    }
    void SetProgress(SI32 minutes, SI32 reached) override {
        calls.push_back("progress " + std::to_string(minutes) + " " + std::to_string(reached));
    }
    // An index past the given words yields an empty text instead of reading outside the vector.
    const char* GetWord(UI16 index) const override { return index < words.size() ? words[index].c_str() : ""; }
    void MarkWord(UI16 index) override { calls.push_back("mark " + std::to_string(index)); }
    std::vector<std::string> words, calls;
};

// Numbers and messages share one list, which also shows their order relative to each other.
struct BonusDouble : EventDouble<CNServerEventBonusDlg> {
    void ShowNumbers(const SI16 (&n)[4]) override {
        std::string line = "bonus";
        for (SI16 v : n) line += " " + std::to_string(v);
        calls.push_back(line);
    }
    void ShowMessage(const char* text) override { calls.push_back(std::string("say ") + text); }
    std::vector<std::string> calls;
};

struct IndunDouble : EventDouble<CNServerEventIndunInfoDlg> {
    // The four texts are copied into strings, since the caller's pointers need not outlive the
    // call.
    void SetInfo(SI32 s, SI32 step, const char* const (&l)[4]) override {
        stage = s;
        clearStep = step;
        lines.assign(std::begin(l), std::end(l));
    }
    // Starts at -1 because the handler passes 0 for a stage out of range; a call that never came
    // thus cannot pass for stage 0.
    SI32 stage = -1, clearStep = -1;
    std::vector<std::string> lines;
};

// A message box that records what it is asked to show.
struct BoxDouble : RecordingPanel, CMsgBoxTarget {
    BoxDouble() : RecordingPanel(DLG_MSGBOX0) {}
    void SetUp(const sMsgBox& request, const UI8*, SI16) override {
        shown.push_back(std::string(request.szTitle) + "/" + request.szText);
    }
    // Static because the class table makes the box and the tests never hold it. It outlives a
    // single test, so SetUp clears it.
    static inline std::vector<std::string> shown;
};

// Puts a factory for the double into the dialog class table. Whatever then opens that index,
// handler or test, gets the double.
template <class T>
void Register() {
    DialogClasses().Set(T().GetIndex(), {[]() -> CDialogBase* { return new T(); }, nullptr, nullptr});
}

// Fixture with doubles for the four event windows and the message box, the real league dialog, and
// a text table whose entries make the expected strings predictable.
class Events : public HandlerFixture {
protected:
    void SetUp() override {
        HandlerFixture::SetUp();
        Register<RankDouble>();
        Register<QuestDouble>();
        Register<BonusDouble>();
        Register<IndunDouble>();
        // The league dialog is the real class, since its test reads the finished lines and list
        // rows. It therefore needs its layout written before it is opened.
        DialogClasses().Set(CNPVPLeagueDlg::kIndex, {&Construct<CNPVPLeagueDlg>, nullptr, nullptr});
        malltest::WriteMallLayout(CNPVPLeagueDlg::Layout());
        InstallClientHooks(client.get());  // the interface manager opens the box through the client core
        DialogClasses().Set(DLG_MSGBOX0, {[]() -> CDialogBase* { return new BoxDouble(); }, nullptr, nullptr});
        BoxDouble::shown.clear();
        // The managers are installed in the client, where the handlers find them, while the kept
        // pointers let a test set periods and states and read them back.
        events = client->Install(MainManagerMember<cltEventTimeManager>(), new cltEventTimeManager());
        serverEvent = client->Install(MainManagerMember<cltServerEventManager>(), new cltServerEventManager());
        // A key followed by five language columns. The helper below writes the same text into all
        // five, so the results do not depend on the language in use.
        std::string texts = "Key\tKorea\tChina\tJapan\tEnglish\tTaiwan\n";
        auto text = [&texts](int key, const std::string& t) {
            texts += std::to_string(key) + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\n";
        };
        // Keys without placeholders get "t" and their number as text, so an expected notice such
        // as "t428/t9571" tells directly which keys were looked up.
        for (int key : {428, 9571, 9576, 9581, 9727, 9663, 8514, 5614, 9627, 6487, 6488, 9603, 8560, 8561, 1287})
            text(key, "t" + std::to_string(key));
        // The brackets matter: the quest state test checks that they vanish together with an empty
        // word.
        text(8513, "found [#word#] now");
        text(8543, "time #remaintime#");
        text(8544, "left #remainmonster#");
        text(8545, "score #score#");
        text(8546, "indun #indunscore#");
        text(9570, "duel with #requestname#?");
        text(9604, "#win#-#draw#-#lose# #pov#%");
        text(9605, "grade #grade# group #group#");
        text(9626, "#minute# minutes left");
        WriteTable("TextMgr\\TextMgr.txt", texts);
        // The table must be written before this call, which reads it.
        client->LoadTexts();
        // Gives the two sound names numbers of their own, 91 and 92, which the tests then look for
        // in the client's list of played sounds.
        MainManager<cltNameValueTable>(client)->Add("SOUND_EFFECT_BGM_GAME_START", 91);
        MainManager<cltNameValueTable>(client)->Add("SOUND_EFFECT_DAILYQUEST_GIVEUP", 92);
        // Noon on 27 December lies inside the period RunEvent adds, 1 to 31 December, and is the
        // moment from which the mute test counts its minutes.
        client->SetServerTime(Time(2026, 12, 27, 12, 0));
        // Drops what the set-up itself may have recorded, so that a test sees only what its own
        // messages caused.
        ClearNotBuiltReached();
        platform::TakeRecordedErrors();
    }
    // The fields not given stay zero. Whole times can therefore be compared by their bytes, and
    // differences come out in full minutes.
    static platform::SYSTEMTIME Time(UI16 y, UI16 mo, UI16 d, UI16 h, UI16 mi) {
        platform::SYSTEMTIME t{};
        t.wYear = y, t.wMonth = mo, t.wDay = d, t.wHour = h, t.wMinute = mi;
        return t;
    }
    // A period around the server time.
    void RunEvent(const char* name) { events->AddPeriodEvent(name, 2026, 12, 1, 0, 0, 2026, 12, 31, 0, 0, 1); }
    // Opens the window through the client, for handlers that act only when it already exists, and
    // returns it as its double.
    template <class T>
    T* Open() {
        const SI16 index = T().GetIndex();
        client->CreateInterface(index, false);
        return DialogAs<T>(client.get(), index);
    }
    // Only looks the window up and creates nothing, so null tells that the handler opened no
    // window.
    template <class T>
    T* Shown() {
        return DialogAs<T>(client.get(), T().GetIndex());
    }
    // Bodies of the sent messages of one type, in sending order and without the packet header, so
    // that expected bytes start at the first field.
    std::vector<std::vector<UI8>> Sent(UI16 type) const {
        std::vector<std::vector<UI8>> out;
        for (const auto& m : client->sent)
            if (GetPacketType(m.data()) == type) out.emplace_back(m.begin() + kPacketHeaderSize, m.end());
        return out;
    }
    // Two padding bytes after the kind put a at offset 4 and b at offset 8; the 20-byte name
    // follows at 12. That makes 32 bytes, the size of the raw winner's record used further down.
    static MsgBuilder Duel(SI16 kind, SI32 a, SI32 b, const char* name = "") {
        MsgBuilder m(GAMEMSG_RESPONSE_PVP_DUEL);
        m.I16(kind).Zeros(2).I32(a).I32(b).Text(name, 20);
        return m;
    }
    cltEventTimeManager* events = nullptr;
    cltServerEventManager* serverEvent = nullptr;
};

// The server entries get an edition but no name, so a name found in the dialog must have been
// filled in by the handler. The step follows directly after the record.
MsgBuilder RankInfo(UI16 step) {
    cltServerEventRankInfo info;
    info.clServerRank[0].siEdition = 1;
    info.clServerRank[0].uiScore = 700;
    info.clServerDailyRank[1].siEdition = 2;
    // Copies three letters without a terminator; the zeros behind them in the name field end the
    // text.
    std::memcpy(info.clPersonalRank[0].szName, "Amy", 3);
    MsgBuilder m(GAMEMSG_RESPONSE_SERVEREVENT_RANKINFO);
    m.Raw(&info, sizeof info).U16(step);
    return m;
}

// Goes through the three cases in one run, so the periods added on the way stay in force for the
// later steps.
TEST_F(Events, TheRankRecordByTheEventsPeriods) {
    // outside both periods
    Dispatch(RankInfo(3));
    // With no period running the record is dropped whole: no window, no state and no kept score.
    EXPECT_EQ(Shown<RankDouble>(), nullptr);
    EXPECT_EQ(serverEvent->GetState(), 0);
    EXPECT_EQ(serverEvent->GetRankInfo().clServerRank[0].uiScore, 0u);

    // the reward's period: the manager keeps the record and the step is 0
    events->AddPeriodEvent("server_event_reward", 2026, 12, 1, 0, 0, 2026, 12, 31, 0, 0, 1);
    // Set to 4 first, so that the 0 expected below is visibly written by the handler although the
    // message carries step 3.
    serverEvent->SetState(4);
    Dispatch(RankInfo(3));
    EXPECT_EQ(Shown<RankDouble>(), nullptr);
    EXPECT_EQ(serverEvent->GetState(), 0);
    EXPECT_EQ(serverEvent->GetRankInfo().clServerRank[0].uiScore, 700u);

    // the event's period: the dialog takes the record with the servers' names, the step is kept
    RunEvent("server_event");
    // The character selection needs a registered panel before it can be opened. While it is open
    // the player does not count as being in the game.
    RegisterPanel(49);
    client->CreateInterface(DLG_SELECTCHAR, false);
    Dispatch(RankInfo(3));
    EXPECT_EQ(Shown<RankDouble>(), nullptr);  // not yet in the game
    client->CloseDialog(DLG_SELECTCHAR);
    // Both periods run by now and the event's own one decides: the window opens and step 3 is kept
    // rather than set to 0.
    Dispatch(RankInfo(3));
    RankDouble* rank = Shown<RankDouble>();
    ASSERT_NE(rank, nullptr);
    // The names come from the edition numbers: 1 and 2 for the filled entries, and 0 for entry 3,
    // which was left as it was. The personal name is passed on unchanged.
    EXPECT_STREQ(rank->info.clServerRank[0].szName, client->GetKindTextByArea(1));
    EXPECT_STREQ(rank->info.clServerDailyRank[1].szName, client->GetKindTextByArea(2));
    EXPECT_STREQ(rank->info.clServerRank[3].szName, client->GetKindTextByArea(0));
    EXPECT_STREQ(rank->info.clPersonalRank[0].szName, "Amy");
    EXPECT_EQ(serverEvent->GetState(), 3);
    Dispatch(RankInfo(9));  // a step past 5 is not taken
    EXPECT_EQ(serverEvent->GetState(), 3);
}

// No period is set here and no window is opened beforehand, so these answers depend on neither;
// the three lists reach one and the same window.
TEST_F(Events, RankListsGoToTheirOffsetsAsTheyCame) {
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_SERVEREVENT_SERVERRANK).U8(7).Zeros(159));
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_SERVEREVENT_SERVERDAILYRANK).U8(8).Zeros(159));
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_SERVEREVENT_PERSONALRANK).U8(9).Zeros(199));
    RankDouble* rank = Shown<RankDouble>();
    ASSERT_NE(rank, nullptr);
    ASSERT_EQ(rank->lists.size(), 3u);
    // The offsets follow from the sizes: the server list takes 160 bytes from 0, the daily list
    // 160 bytes from 160, and the personal list starts at 320 and has 200.
    EXPECT_EQ(rank->lists[0].first, 0u);
    EXPECT_EQ(rank->lists[1].first, 160u);
    EXPECT_EQ(rank->lists[2].first, 320u);
    EXPECT_EQ(rank->lists[2].second.size(), 200u);
    EXPECT_EQ(rank->lists[2].second[0], 9);
}

TEST_F(Events, TheProgramsOwnPanelsTakeTheBonusAndTheDungeonInfo) {
    // Removes the doubles that SetUp registered, then registers the program's own classes. In the
    // other order the reset would take the program's classes away again.
    DialogClasses().ResetToDefaults();
    RegisterClientProgram();
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_SERVEREVENT_BONUS).I16(1).I16(2).I16(3).I16(4));
    // The handler needs 28 bytes of this record, so a body of 32 is long enough. Its zero stage is
    // out of range and falls back to stage 0.
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_SERVEREVENT_INDUNINFO).Zeros(32));
    EXPECT_NE(client->GetDialogAs<CNServerEventBonusDlg>(DLG_SERVEREVENTBONUS), nullptr);
    EXPECT_NE(client->GetDialogAs<CNServerEventIndunInfoDlg>(DLG_SERVEREVENTINDUNINFO), nullptr);
    // Neither answer ran into a function that is marked as not built.
    EXPECT_TRUE(NotBuiltReached().empty());
}

TEST_F(Events, BonusAndQuestWaitForTheGameAndTheQuestTakesAtMostFifteenWords) {
    RegisterPanel(49);
    client->CreateInterface(DLG_SELECTCHAR, false);
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_SERVEREVENT_BONUS).I16(5).I16(6).I16(7).I16(8));
    // 51 bytes is the full length of this body, 36 before the flags and 15 flags. It is therefore
    // the open character selection that holds the window back, not a short message.
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_SERVEREVENT_QUESTINFO).Zeros(51));
    EXPECT_EQ(Shown<BonusDouble>(), nullptr);
    EXPECT_EQ(Shown<QuestDouble>(), nullptr);
    // The two answers dropped so far are not made up for after closing: the list checked below
    // holds one bonus line only.
    client->CloseDialog(DLG_SELECTCHAR);

    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_SERVEREVENT_BONUS).I16(5).I16(6).I16(7).I16(8));
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_SERVEREVENT_BONUS).I16(5).I16(6).I16(7));  // short: dropped
    ASSERT_NE(Shown<BonusDouble>(), nullptr);
    EXPECT_EQ(Shown<BonusDouble>()->calls, std::vector<std::string>{"bonus 5 6 7 8"});
    // The double records kind 3, amount 40, the count and the 12 reached. With fifteen flags the
    // body has 51 bytes, with fourteen it has 50.
    auto quest = [](SI16 count, size_t flags = 15) {
        MsgBuilder m(GAMEMSG_RESPONSE_SERVEREVENT_QUESTINFO);
        m.I32(3).I32(0).I32(0).I32(40).Zeros(8).I32(30).I16(count).Zeros(2).I32(12).Zeros(flags);
        return m;
    };
    Dispatch(quest(15));
    Dispatch(quest(16));
    Dispatch(quest(-1));
    Dispatch(quest(4, 14));  // a body short of its fifteen flags
    ASSERT_NE(Shown<QuestDouble>(), nullptr);
    // Only the first message got through: 16 is above the limit, -1 is negative, and the last one
    // is a byte short. A count of 4 does not help there, as the length is judged by all fifteen
    // flags.
    EXPECT_EQ(Shown<QuestDouble>()->calls, std::vector<std::string>{"quest 3 40 15 12 15"});
}

TEST_F(Events, ProgressWithoutTheQuestDialogAsksForTheQuest) {
    // Without the window there is nothing to show the progress in, so the handler sends a request
    // with a single zero byte instead.
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_SERVEREVENT_QUESTPROGRESS).I32(9).I32(4));
    EXPECT_EQ(Sent(GAMEMSG_REQUEST_SERVEREVENT_QUESTINFO), std::vector<std::vector<UI8>>{{0}});
    // Emptied so that the check below speaks of the second progress message alone.
    client->sent.clear();
    QuestDouble* quest = Open<QuestDouble>();
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_SERVEREVENT_QUESTPROGRESS).I32(9).I32(4));
    EXPECT_TRUE(client->sent.empty());
    // The first progress was not stored for later; the window sees only the one that came after it
    // was opened.
    EXPECT_EQ(quest->calls, std::vector<std::string>{"progress 9 4"});
}

TEST_F(Events, QuestStatesOnlyWhileTheQuestDialogExists) {
    auto state = [](SI16 s, UI16 word) { return MsgBuilder(GAMEMSG_RESPONSE_SERVEREVENT_QUESTSTATE).I16(s).U16(word); };
    // Without the quest dialog even a state that otherwise brings a message leaves the bonus
    // window unopened.
    Dispatch(state(2, 0));
    EXPECT_EQ(Shown<BonusDouble>(), nullptr);

    QuestDouble* quest = Open<QuestDouble>();
    // Word 0 is empty and word 1 is not, which gives both forms of the message: "found now", where
    // the brackets and one of the two spaces are gone, and "found [apple] now".
    quest->words = {"", "apple"};
    Dispatch(state(2, 0));  // an empty word takes its brackets with it
    Dispatch(state(2, 1));
    Dispatch(state(3, 0));
    Dispatch(state(1, 0));
    Dispatch(state(5, 0));
    ASSERT_NE(Shown<BonusDouble>(), nullptr);
    // The two states 2 give the first two lines. States 3, 1 and 5 together add just one, t8514.
    EXPECT_EQ(Shown<BonusDouble>()->calls,
              (std::vector<std::string>{"say found now", "say found [apple] now", "say t8514"}));
    // A word is marked by its index, even when its text is empty.
    EXPECT_EQ(quest->calls, (std::vector<std::string>{"mark 0", "mark 1"}));
    // 91 is played once for each of the two found words, and a single 92 comes from the remaining
    // three states.
    EXPECT_EQ(client->sounds, (std::vector<SI32>{91, 91, 92}));

    client->CreateScreenObjects(false);  // the feast effects are the screen's
    // State 4 takes the quest dialog away, so the check looks it up anew instead of using the
    // quest pointer.
    Dispatch(state(4, 0));
    EXPECT_EQ(Shown<QuestDouble>(), nullptr);
    EXPECT_EQ(NotBuiltReached().count("CFeastEffectManager::Start"), 1u);
}

TEST_F(Events, TheEventDungeonReadsTheSendersCountersAsOneScore) {
    // the sender's record: stage, wave, time left, monsters left, two 32-bit counters, score
    sMsgServerEventIndunInfo sent{};
    // 61999 milliseconds will be shown as 61 whole seconds, and server value 3 as stage 2, one
    // less.
    sent.siServerValue = 3, sent.siWave = 2, sent.siTimeLeft = 61999, sent.siMonstersLeft = 8;
    sent.siCounter[0] = 5, sent.siCounter[1] = 1, sent.siScore = 77;
    // Pins the record's layout as it travels, in four-byte steps with the low byte first: 0x2F,
    // 0xF2 is 0xF22F, that is 61999.
    const UI8 bytes[24] = {3, 0, 0, 0, 2, 0, 0, 0, 0x2F, 0xF2, 0, 0, 8, 0, 0, 0, 5, 0, 0, 0, 1, 0, 0, 0};
    ASSERT_EQ(std::memcmp(&sent, bytes, sizeof bytes), 0);
    // The first counter is the low half and the second the high half: 1 * 4294967296 + 5 =
    // 4294967301, the score expected in the window's text.
    EXPECT_EQ(sent.GetScore64(), 0x100000005ull);

    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_SERVEREVENT_INDUNINFO).Raw(&sent, sizeof sent));
    IndunDouble* info = Shown<IndunDouble>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->stage, 2);
    EXPECT_EQ(info->clearStep, 2);
    EXPECT_EQ(info->lines, (std::vector<std::string>{"time 61", "left 8", "score 4294967301", "indun 77"}));
    // Values outside the stages fall back to 0 instead of being reduced by one, so 5 does not
    // become 4 nor 0 become -1. The same window is updated, which is why info stays usable.
    for (SI16 outside : {0, 5, -1}) {
        sent.siServerValue = outside;
        Dispatch(MsgBuilder(GAMEMSG_RESPONSE_SERVEREVENT_INDUNINFO).Raw(&sent, sizeof sent));
        EXPECT_EQ(info->stage, 0) << outside;
    }
}

// The dungeon panel itself: its frame from the stage, whole seconds, no size; a body short of the
// listed fields builds nothing.
TEST_F(Events, TheDungeonPanelShowsTheStageAsItsFrameAndTakesNoClicks) {
    // Replaces the double from SetUp with the real panel, whose frame and texts are checked here.
    DialogClasses().Set(DLG_SERVEREVENTINDUNINFO, {&Construct<CNServerEventIndunInfoDlg>, nullptr, nullptr});
    sMsgServerEventIndunInfo sent{};
    sent.siServerValue = 3, sent.siWave = 7, sent.siTimeLeft = 59999;
    // One byte short of 28, the seven four-byte fields up to and including the score. The message
    // is dropped before the panel is created.
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_SERVEREVENT_INDUNINFO).Raw(&sent, 27));
    EXPECT_EQ(client->GetDialog(DLG_SERVEREVENTINDUNINFO), nullptr);
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_SERVEREVENT_INDUNINFO).Raw(&sent, 28));
    auto* panel = client->GetDialogAs<CNServerEventIndunInfoDlg>(DLG_SERVEREVENTINDUNINFO);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->IsShown());
    EXPECT_EQ(panel->GetFrame(), 2);
    // 59999 / 1000 is cut to 59, not rounded up to 60.
    EXPECT_STREQ(panel->Text(CNServerEventIndunInfoDlg::ID_REMAINTIME), "time 59");
    EXPECT_STREQ(panel->Text(CNServerEventIndunInfoDlg::ID_CLEARSTEP), "7");
    // With no width and no height the panel covers no area that a click could hit.
    EXPECT_EQ(panel->m_siWidth, 0);
    EXPECT_EQ(panel->m_siHeight, 0);
    for (SI16 outside : {0, 5}) {
        sent.siServerValue = outside;
        Dispatch(MsgBuilder(GAMEMSG_RESPONSE_SERVEREVENT_INDUNINFO).Raw(&sent, sizeof sent));
        // The frame was 2 before the loop, so the 0 shows that a bad stage resets the panel rather
        // than leaving the last frame standing.
        EXPECT_EQ(panel->GetFrame(), 0) << outside;
    }
}

// The event's period ended in February, long before the server time set in SetUp: the switch goes
// by the name alone and does not ask whether the event is running.
TEST_F(Events, TheEventSwitchSetsTheNamedEventsUseFlag) {
    events->AddPeriodEvent("harvest", 2026, 1, 1, 0, 0, 2026, 2, 1, 0, 0, 1);
    // The name fills a fixed 48-byte field and the flag byte follows it. Switching off and then on
    // makes a flag that never changes fail one of the two checks.
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_EVENTENABLE).Text("harvest", 48).U8(0));
    EXPECT_EQ(events->GetEvent("harvest")->uiUse, 0);
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_EVENTENABLE).Text("harvest", 48).U8(1));
    EXPECT_EQ(events->GetEvent("harvest")->uiUse, 1);
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_EVENTENABLE).Text("unknown", 48).U8(1));  // nothing to switch
}

TEST_F(Events, ADuelRequestIsRefusedAtOnceOrAsked) {
    AddOther(2, 40);
    // Only character 40 was added, so 41 is unknown; the request ends without an answer and
    // without a question.
    Dispatch(Duel(PVPDUEL_REQUEST, 41, 0, "Nobody"));  // no such requester
    EXPECT_TRUE(client->sent.empty());
    EXPECT_EQ(DialogAs<HandlerNoticeBox>(client.get(), DLG_NOTICEBOX), nullptr);

    // The handler reads the duel setting from this dialog's configuration, so the real dialog has
    // to exist.
    DialogClasses().Set(DLG_SOUNDONOFF, {&Construct<CNSoundOnOffDlg>, nullptr, nullptr});
    client->CreateInterface(DLG_SOUNDONOFF, false);
    DialogAs<CNSoundOnOffDlg>(client.get(), DLG_SOUNDONOFF)->Config().siPVPMode = 1;
    Dispatch(Duel(PVPDUEL_REQUEST, 40, 0, "Rival"));
    // Mode 1 refuses for the player. The answer holds a 2, padded to four bytes, and then the
    // requester 40 as a 32-bit number.
    EXPECT_EQ(Sent(GAMEMSG_REQUEST_PVP_STEP), (std::vector<std::vector<UI8>>{{2, 0, 0, 0, 40, 0, 0, 0}}));
    EXPECT_EQ(DialogAs<HandlerNoticeBox>(client.get(), DLG_NOTICEBOX), nullptr);

    DialogAs<CNSoundOnOffDlg>(client.get(), DLG_SOUNDONOFF)->Config().siPVPMode = 0;
    client->sent.clear();
    Dispatch(Duel(PVPDUEL_REQUEST, 40, 0, "Rival"));
    // With mode 0 nothing is sent yet; the reply waits for the player's choice in the box, which
    // remembers the requester as its target.
    EXPECT_TRUE(client->sent.empty());
    auto* box = DialogAs<HandlerNoticeBox>(client.get(), DLG_NOTICEBOX);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->clKinds, std::vector<SI32>{32});
    EXPECT_EQ(box->siTarget, 40);
    EXPECT_EQ(box->Text(), "duel with Rival?");
    EXPECT_EQ(box->siAutoClose, 10);
}

TEST_F(Events, DuelStartCountdownAndResults) {
    cltCharClient* other = AddOther(2, 40);
    client->CurrentClock = 5000;
    // 0x10028 cut to 16 bits is 0x28, that is 40. The check below holds only if the upper half is
    // dropped.
    Dispatch(Duel(PVPDUEL_START, 0x10028, 40));
    EXPECT_EQ(other->siPVPOpponent, 40);
    EXPECT_EQ(other->clState.uiPVPStartClock, 5000u);
    EXPECT_EQ(other->GetNeedRefresh(), 1);

    client->CurrentClock = 6000;
    // Cleared first so that the 9 is seen to come from the message: 0x10009 cut to 16 bits.
    me->SetPVPMarker(0);
    Dispatch(Duel(PVPDUEL_COUNTDOWN, 11, 0x10009));
    EXPECT_EQ(me->clState.uiPVPCountdown, 1);
    EXPECT_EQ(me->clState.uiPVPWaitClock, 6000u);
    EXPECT_EQ(me->GetPVPMarker(), 9);

    // a result that is none of won, lost and draw changes nothing
    me->siPVPOpponent = 40;
    // The opponent, wait clock and marker set up to here must all survive this one.
    Dispatch(Duel(PVPDUEL_RESULT, 6, 1));
    EXPECT_EQ(me->siPVPOpponent, 40);
    EXPECT_EQ(me->clState.uiPVPWaitClock, 6000u);
    EXPECT_EQ(me->GetPVPMarker(), 9);

    // the winner's record as the game server builds it
    const UI8 won[32] = {3, 0, 0, 0, 4, 0, 0, 0, 1};
    client->CurrentClock = 7000;
    // Read with the layout of Duel, these bytes are kind 3, result 4 and character 1, the player.
    // Result 4 counts in the first slot of the tally.
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_PVP_DUEL).Raw(won, sizeof won));
    EXPECT_EQ(me->clState.uiPVPResult[0], 1);
    EXPECT_EQ(me->clState.uiPVPResult[1], 0);
    // The end of a duel clears the opponent, the wait clock and the marker together, and notes the
    // time in the result clock.
    EXPECT_EQ(me->siPVPOpponent, 0);
    EXPECT_EQ(me->clState.uiPVPWaitClock, 0u);
    EXPECT_EQ(me->GetPVPMarker(), 0);
    EXPECT_EQ(me->clState.uiPVPResultClock, 7000u);
    // A loss counts in the second slot, and does so although the duel has already been ended by
    // the win above.
    Dispatch(Duel(PVPDUEL_RESULT, PVPDUEL_LOSE, 1));
    EXPECT_EQ(me->clState.uiPVPResult[1], 1);

    // another character's result only ends its duel
    other->clState.uiPVPStartClock = 5000;
    Dispatch(Duel(PVPDUEL_RESULT, PVPDUEL_WIN, 40));
    EXPECT_EQ(other->siPVPOpponent, 0);
    // The tally is kept for the player only; the other character's stays at 0 although it won.
    EXPECT_EQ(other->clState.uiPVPResult[0], 0);
}

TEST_F(Events, DuelNoticesByKind) {
    Dispatch(Duel(2, 0, 0));
    Dispatch(Duel(8, 0, 0));
    Dispatch(Duel(10, 0, 0));
    Dispatch(Duel(4, 0, 0));
    // Four messages but three notices: one of these kinds is silent. It adds no head text either,
    // since the list checked below holds only the text of kind 9.
    EXPECT_EQ(Notices(), (std::vector<std::string>{"t428/t9571", "t428/t9576", "t9581/t9727"}));
    Dispatch(Duel(9, 0, 0));
    EXPECT_EQ(HeadTexts(), std::vector<std::string>{"t9663"});
}

TEST_F(Events, TheLeagueRecordAndGrade) {
    ASSERT_NE(me->GetPVPLeagueInfo(), nullptr);
    sPVPLeagueInfo record;
    record.siOpponent = 7, record.uiGrade = 30, record.uiWinStreak = 2;
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_PVPLEAGUE_INFO).Raw(&record, sizeof record));
    // The record is taken over whole, so it is compared byte by byte rather than by the three
    // fields set above.
    EXPECT_EQ(std::memcmp(me->GetPVPLeagueInfo(), &record, sizeof record), 0);
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_PVPLEAGUE_GRADE).U16(45));
    EXPECT_EQ(me->GetPVPGrade(), 45);
}

// Plain functions without a client, hence no fixture.
TEST(PVPLeagueRules, WinRateAndShownGrade) {
    struct Rate {
        SI32 wins, losses, draws, rate;
    };
    // The rate is wins * 100 over the sum, cut to whole percent: 1 of 3 gives 33. A sum of zero (5
    // and -5) or a negative one gives 0, 700 / 5 = 140 is held to 100, and two billion wins times
    // 100 would not fit into 32 bits.
    for (const Rate& r : {Rate{0, 0, 0, 0}, Rate{3, 1, 0, 75}, Rate{1, 2, 0, 33}, Rate{5, -5, 0, 0},
                          Rate{7, -2, 0, 100}, Rate{-1, 0, 0, 0}, Rate{2000000000, 0, 0, 100}})
        EXPECT_EQ(PVPLeagueWinRate(r.wins, r.losses, r.draws), r.rate) << r.wins << " " << r.losses;
    // Grades run in steps of five and are shown as 10 - grade / 5: 45 gives 1 and 5 gives 9. The
    // others tried, 0, 50 and 12, are shown as 0.
    const SI32 shown[][2] = {{45, 1}, {40, 2}, {35, 3}, {30, 4}, {25, 5}, {20, 6},
                             {15, 7}, {10, 8}, {5, 9},  {0, 0},  {50, 0}, {12, 0}};
    for (const auto& s : shown) EXPECT_EQ(PVPLeagueGradeShown(s[0]), s[1]) << s[0];
}

TEST_F(Events, TheLeagueDialogShowsLinesAndUsedEntries) {
    sMsgPVPLeagueDialog d;
    d.siWins = 3, d.siLosses = 1, d.siDraws = 0, d.siGroup = 2;
    // An entry counts as used when its first number is not zero. The unused one stands between two
    // used ones, so a gap must not end the list.
    d.clLatest[0] = {4, 40, 1, 1, 2, 3, "Amy"};
    d.clLatest[1] = {0, 40, 1, 1, 2, 3, "Unused"};
    d.clLatest[2] = {5, 12, 7, 0, 0, 0, "Bob"};
    d.clTop[0] = {1, 45, 0, 9, 1, 0, "Cy"};
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_PVPLEAGUE_DIALOG).Raw(&d, sizeof d));  // no dialog: nothing
    client->CreateInterface(CNPVPLeagueDlg::kIndex, false);
    auto* league = client->GetDialogAs<CNPVPLeagueDlg>(CNPVPLeagueDlg::kIndex);
    ASSERT_NE(league, nullptr);
    // The grade line takes its grade from the player's own character, 35 shown as 3; only the
    // group comes from the message.
    me->SetPVPGrade(35);
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_PVPLEAGUE_DIALOG).Raw(&d, sizeof d));
    // Wins, draws, losses: 3-0-1, and 3 of 4 is 75%.
    EXPECT_EQ(league->TextOf(CNPVPLeagueDlg::ID_SCORE), "3-0-1 75%");
    EXPECT_EQ(league->TextOf(CNPVPLeagueDlg::ID_GRADE), "grade 3 group 2");
    // Joins the five columns of a row with bars. A list that does not exist yields no rows.
    auto rows = [league](SI32 l) {
        std::vector<std::string> out;
        const CListBox* list = league->GetList(l);
        for (SI16 r = 0; list && r < list->GetRowCount(); ++r) {
            std::string row;
            for (SI16 c = 0; c < 5; ++c) row += (c ? "|" : "") + std::string(list->GetText(r, c));
            out.push_back(row);
        }
        return out;
    };
    // Grade 40 is shown as 2 and Bob's 12 as 0. The counts 1, 2, 3 appear as 1/3/2, because the
    // last is written before the second, and Bob's 7 has no text, so his last column is empty.
    EXPECT_EQ(rows(0), (std::vector<std::string>{"Amy|4|2|1/3/2|t6487", "Bob|5|0|0/0/0|"}));
    // The top list ends with the win rate instead: 9 wins and 1 loss make 90.
    EXPECT_EQ(rows(1), std::vector<std::string>{"Cy|1|1|9/0/1|90"});
    // a second answer appends its rows to those the lists hold
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_PVPLEAGUE_DIALOG).Raw(&d, sizeof d));
    // Two used entries from each of the two answers.
    EXPECT_EQ(rows(0).size(), 4u);
}

TEST_F(Events, MuteReportsToTheGMAndToThePlayer) {
    // A 20-byte name, the end time and a byte that tells whether the receiver gets the report as
    // the GM or as the muted player.
    auto mute = [](const char* name, const platform::SYSTEMTIME& end, UI8 toGM) {
        MsgBuilder m(GAMEMSG_RESPONSE_MUTE);
        m.Text(name, 20).Raw(&end, sizeof end).U8(toGM);
        return m;
    };
    const platform::SYSTEMTIME end = Time(2026, 12, 27, 13, 30);
    Dispatch(mute("Loud", end, 1));
    // An end time of all zeros means that the mute is lifted.
    Dispatch(mute("Loud", platform::SYSTEMTIME{}, 1));
    // From noon, the server time, to 13:30 are 90 minutes. The space at the end of the second text
    // belongs to it.
    EXPECT_EQ(Notices(), (std::vector<std::string>{"MUTE/Loud is mute during 90 minutes.", "MUTE/Loud is canceled mute "}));
    platform::SYSTEMTIME kept{};
    EXPECT_FALSE(me->GetMuteEnd(&kept));  // the GM's report leaves the GM's own state alone

    Dispatch(mute("Hero", end, 0));
    // Sent to the player, the same message also stores the end time in the character, and the zero
    // time below removes it again.
    ASSERT_TRUE(me->GetMuteEnd(&kept));
    EXPECT_EQ(std::memcmp(&kept, &end, sizeof end), 0);
    Dispatch(mute("Hero", platform::SYSTEMTIME{}, 0));
    EXPECT_FALSE(me->GetMuteEnd(&kept));
    // The notices of the whole test pile up, so the player's two stand at places 2 and 3, behind
    // the GM's.
    EXPECT_EQ(Notices().size(), 4u);
    EXPECT_EQ(Notices()[2], "t5614/90 minutes left");
    EXPECT_EQ(Notices()[3], "t5614/t9627");
}

TEST_F(Events, TheMuteListHoldsItsCountToAHundredNames) {
    // Fills the complete array of names, 20 bytes apiece, and puts the count behind it, so the
    // body has the same length whatever count it claims.
    auto list = [](SI16 count) {
        MsgBuilder m(GAMEMSG_RESPONSE_MUTELIST);
        m.Text("ab", 20).Text("cd", 20);
        for (int i = 2; i < MUTELIST_NAMES; ++i) m.Text("x", 20);
        m.I16(count);
        return m;
    };
    // Zero and a negative count still open the box, with the title and an empty text.
    for (SI16 none : {0, -3}) Dispatch(list(none));
    Dispatch(list(2));
    // More than the array holds, so the count has to be limited before the loop over the names.
    Dispatch(list(150));
    ASSERT_EQ(BoxDouble::shown.size(), 4u);
    EXPECT_EQ(BoxDouble::shown[0], "MUTELIST/");
    EXPECT_EQ(BoxDouble::shown[1], "MUTELIST/");
    EXPECT_EQ(BoxDouble::shown[2], "MUTELIST/ab\r\ncd\r\n");
    // the names stop at the hundredth: the count's own bytes are never read as a name
    std::string expected = "MUTELIST/ab\r\ncd\r\n";
    // The names after the first two are all "x", one line for each place up to the limit.
    for (int i = 2; i < MUTELIST_NAMES; ++i) expected += "x\r\n";
    EXPECT_EQ(BoxDouble::shown[3], expected);
}

}  // namespace
}  // namespace testsupport
