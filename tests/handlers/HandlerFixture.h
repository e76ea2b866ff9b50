/*
 * Builds a fresh client around each test and takes it apart again, putting the global settings,
 * the dialog classes and the char unique table back so that nothing reaches the next test. A test
 * fills a MsgBuilder, passes it to Dispatch and then reads the effects from the client's records,
 * Person(), Notices() or HeadTexts(). The characters are owned by the fixture, while the character
 * manager gets plain pointers to them, so the client has to go before they do. Derived fixtures
 * call this SetUp first, as client and me do not exist before it.
 */
#pragma once
// A client in game for the message handlers: the program root's handler table, every listed text n
// reading "t<n>" (a few with formats), an item manager, the player's character (id 1, char unique
// 1) with its person record on a 20 x 20 map, the head chat, the recording dialogs, and what the
// handlers hand on to parts not built yet recorded.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/NClientSettings.h"
#include "NLib/NPacket.h"
#include "NLib/NTextMgr.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltIDManager.h"
#include "common/characters/cltScreenMsg.h"
#include "common/items/cltItemInfo.h"
#include "common/items/cltItemManagerClient.h"
#include "common/map/cltMapClient.h"
#include "common/map/cltMapManager.h"
#include "common/protocol/Msg0100Connection.h"
#include "common/records/cltNameValueTable.h"
#include "common/records/cltPersonInfo.h"
#include "interface/CInterfaceMgr.h"
#include "platform/ErrorSink.h"
#include "programs/vardun/ClientRoot.h"
#include "tests/client/ActionClient.h"
#include "tests/handlers/HandlerDialogDoubles.h"
#include "tests/support/FakeCharClient.h"
#include "tests/support/FakeMapManager.h"
#include "tests/support/FixtureWriter.h"
#include "tests/support/GameFolder.h"
#include "tests/support/MsgBuilder.h"
#include "tests/support/RecordingDialogs.h"
#include "common/records/DialogIndexCore.h"

class cltFriendList;

namespace testsupport {

// The action tests' recording client with what the handlers hand on to the seams of parts not built
// yet recorded as lines in calls and balloons (HandlerClients.cpp); the social one also keeps the
// player's friend record, told where it is, and the friend login notice.
ActionClientPtr MakeHandlerClient();
// friends may be null; otherwise it receives the address of a list that lives inside the returned
// client.
ActionClientPtr MakeSocialHandlerClient(cltFriendList** friends);

// The player's character, with its hero image parts and quest conditions recorded.
class HandlerChar : public FakeCharClient {
public:
    // Recorded before the base is asked, so the list also holds parts for which the base returns
    // false.
    bool SetHeroImage(SI32 part, SI32 item) override {
        heroParts.push_back({part, item});
        return FakeCharClient::SetHeroImage(part, item);
    }
    // The base is not called: the kind is kept and nothing else happens.
    void ReportQuestCondition(SI32 kind) override { questConditions.push_back(kind); }
    std::vector<std::pair<SI32, SI32>> heroParts;
    std::vector<SI32> questConditions;
};

class HandlerFixture : public ::testing::Test {
protected:
    static constexpr SI32 kMapIndex = 7;

    void SetUp() override {
        platform::SetErrorEcho(false);
        // The settings are global, so they start from their defaults here whatever ran before.
        g_clClientSettings = sClientSettings();
        g_clClientSettings.bInterfaceSwitch = true;
        RegisterClientProgram();
        RegisterRecordingDialogs();
        // Registered after the other dialogs, so that the four rows of the doubles stand whatever
        // was put there before.
        RegisterHandlerDialogDoubles();
        // The file has to be written before LoadTexts below reads it.
        WriteTexts();
        client = MakeHandlerClient();
        client->siProgramMode = PROGRAMMODE_CLIENT;
        client->siDevRegion = DEVREGION_KOREA;
        client->CreateLogWriter();
        client->LoadTexts();
        CreateNameValueTable(client.get());
        // Needs the table made on the line before.
        for (const auto& [name, number] : kSounds) MainManager<cltNameValueTable>(client)->Add(name, number);
        items = client->Install(MainManagerMember<cltItemManager>(), new cltItemManagerClient(nullptr, PROGRAMMODE_CLIENT));
        items->InitItemTypes();
        maps = client->Install(MainManagerMember<cltMapManager>(), new FakeMapManager(PROGRAMMODE_CLIENT, 0, nullptr));
        cm = client->Install(MainManagerMember<cltCharManager>(), new cltCharManager(PROGRAMMODE_CLIENT));
        // The client reaches the same manager by a second pointer, which has to agree with the
        // installed one.
        client->pclCharTable = cm;
        client->Install(MainManagerMember<cltScreenMsg>(), new cltScreenMsg());
        client->Install(MainManagerMember<CInterfaceMgr>(), new CInterfaceMgr());
        // Made before the character, because SetCharInfo is given the map.
        map = new cltMapClient(kMapIndex, 1, 20, 20, 0, 0, nullptr, nullptr, nullptr);
        maps->SetMap(kMapIndex, map);
        maps->SetCurrentMap(kMapIndex);
        me = new HandlerChar();
        // ownMe owns the character; me is the same object under its own type, for the recorded
        // lists.
        ownMe.reset(me);
        EXPECT_TRUE(cm->SetForeignChar(1, me));
        cltPersonInfo person;
        person.clBI.SetKind(1);
        person.clBI.SetMapIndex(kMapIndex);
        person.clBI.clPerson.Set(0, "Hero");
        person.clIP.clCommon.siLevel = 50;
        me->SetCharInfo(1, 100, 0, 0, 1, map, nullptr, &person, nullptr);
        cm->GetIDManager()->AddChar(1, 1, true, false);
        client->siMyCharUnique = 1;
        // Drops what the setup itself sent or played, so a test's counts start at zero.
        client->sent.clear();
        client->sounds.clear();
        platform::TakeRecordedErrors();
    }
    // The order matters: the client's character manager was given plain pointers to the
    // characters, so the client is destroyed while they still exist. Then the global tables and
    // settings are put back.
    void TearDown() override {
        client.reset();
        ownMe.reset();
        ownOthers.clear();
        ResetCharUniqueTable();
        g_clClientSettings = sClientSettings();
        DialogClasses().ResetToDefaults();
        platform::TakeRecordedErrors();
    }

    // No two names share a number, so a number in the client's sounds tells which name was looked
    // up.
    static constexpr std::pair<const char*, SI32> kSounds[] = {
        {"SOUND_EFFECT_FAILURE", 71}, {"SOUND_EFFECT_SUCCESS", 72}, {"SOUND_EFFECT_MAKESUCCESS", 73},
        {"SOUND_EFFECT_MAKEFAIL", 74}, {"SOUND_EFFECT_NOTICEADMIN", 75}, {"SOUND_EFFECT_MAKE_LUCKY", 76},
        {"SOUND_EFFECT_WEAPONSKILL_UP", 77},
    };

    // Writes the text table the client loads. The row helper puts the same text in all five
    // language columns, so the result does not depend on the region chosen.
    static void WriteTexts() {
        std::string texts = "Key\tKorea\tChina\tJapan\tEnglish\tTaiwan\n";
        auto text = [&texts](int key, const std::string& t) {
            texts += std::to_string(key) + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\n";
        };
        // A listed key reads as its own number, 830 as "t830", so an expected notice shows which
        // text was picked.
        for (int key : {830, 831, 832, 833, 836, 882, 883, 887, 900, 901, 1281, 1285, 1618, 5919, 5923, 6862, 6865,
                        6866, 7202, 42, 916, 917})
            text(key, "t" + std::to_string(key));
        text(834, "the operators");
        text(835, "%s %d-%d-%d %d:%d:%d");
        text(902, "sent %s");
        text(903, "away %s");
        text(904, "none %s");
        text(1268, "%d:%d:%s");
        text(1278, "made %s");
        text(1282, "made2 %s");
        text(1283, "fail %s");
        text(1284, "failed %s");
        text(1286, "lost %s");
        text(1321, "EatenNow: %s");
        text(5776, "%s ends in %d");
        text(5777, "%s ended");
        for (int key : {2205, 5779, 5780, 1328, 5831, 5753})
            text(key, "t" + std::to_string(key));
        // This text has named places to fill in, not printf ones.
        text(5778, "#percent#% #money#");
        text(7691, "k1 %I64d");
        text(7690, "k2 %I64d");
        text(7628, "k5 %I64d");
        text(1327, "recommended by %s");
        text(5833, "house %I64d");
        text(5747, "refused %s");
        text(888, "%s|%s|%s|%s");
        text(2919, "letter from %s");
        text(3286, "event %d %d");
        text(7067, "mofu %d %d %d %d %d");
        for (int key : {1322, 1323, 1324, 1325, 1326}) text(key, " r" + std::to_string(key));
        text(884, "%s|%s|%d|%d|%s|%s|%d|%d|%d|%d,%d,%d,%d,%d,%d|%s|%d|%d|%d|%s|%s|%s|%s|%d|%s|%s|%s|%s|%s.");
        text(885, "gm");
        text(886, "user");
        text(5232, "g%d");
        text(5233, "h%d");
        text(5287, "e1");
        text(5288, "a[%s]");
        text(5289, "b[%s]");
        text(5290, "c[%s]");
        text(6988, "r5 %s %d");
        text(5638, "rg %s %d");
        text(6989, "l5 %s %d");
        text(5639, "lg %s %d");
        text(1279, "lucky %s %d");
        text(10069, "wed %s");
        text(10071, "parted %s");
        for (int key : {10068, 10070, 1287}) text(key, "t" + std::to_string(key));
        testsupport::WriteTable("TextMgr\\TextMgr.txt", texts);
    }

    // Refers to the player's live record: a test can set it up before Dispatch and read it
    // afterwards. Needs SetUp to have made me.
    cltPersonInfo& Person() { return *me->GetPersonInfo(); }
    // Dialog index taken by a recording panel.
    static void RegisterPanel(SI16 index) {
        // A template argument has to be a constant and index is known only at run time, so all
        // panels come from the DLG_MSGBOX0 maker. Call it before the dialog is created.
        DialogClasses().Set(index, {&recordingdetail::MakeAt<RecordingPanel, DLG_MSGBOX0>, nullptr, nullptr});
    }
    // The bytes are a local copy that lasts until the handler returns.
    void Dispatch(const MsgBuilder& m) {
        const std::vector<UI8> bytes = m.Bytes();
        client->InBufferMessageOperation(bytes.data(), 1);
    }
    // An item of the type, registered under a name.
    void AddItem(SI32 unique, const char* name) {
        // The item is blank but for its unique, and the remaining values are fixed; the unique and
        // the name are what a test can tell items apart by.
        cltItem item;
        item.InitUnique(unique);
        items->AddItemInfo(0, 0, name, 1, 1, nullptr, nullptr, nullptr, "", "", 1, 0, &item, 0, 0, nullptr, false, 0);
    }
    // A second character on the map with the char unique (the client's second own slot, id 2).
    cltCharClient* AddOther(SI32 id, SI32 unique) {
        // The id has to differ from 1, the player's. The fixture takes ownership before the
        // manager sees the pointer. The person record has its kind set and no name.
        auto* other = new FakeCharClient();
        ownOthers.emplace_back(other);
        EXPECT_TRUE(cm->SetForeignChar(id, other));
        cltPersonInfo person;
        person.clBI.SetKind(1);
        other->SetCharInfo(id, unique, 0, 0, 1, map, nullptr, &person, nullptr);
        cm->GetIDManager()->AddChar(id, 1, true, false);
        // Messages name a character by its unique, so handlers need this link to get to the id.
        // TearDown clears the table.
        SetCharIdOfUnique(unique, id);
        return other;
    }
    // Null when the window is not open or is not the recording double.
    HandlerNotifyMsg* Notify() { return dynamic_cast<HandlerNotifyMsg*>(client->GetDialog(DLG_NOTIFYMSG)); }
    // Title and body joined by a slash, in the order shown, such as "t1289/paid 500". With no
    // notice window the result is empty, so a test can compare without asking first.
    std::vector<std::string> Notices() {
        std::vector<std::string> out;
        if (auto* n = Notify())
            for (const auto& t : n->clTexts) out.push_back(t.title + "/" + t.text);
        return out;
    }
    std::vector<std::string> HeadTexts() const {
        std::vector<std::string> out;
        for (SI32 i = 0; i < MainManager<cltScreenMsg>(client)->GetMsgCount(); ++i)
            out.emplace_back(MainManager<cltScreenMsg>(client)->GetMsg(i));
        return out;
    }

    // Declared first, so the folder is there before the client is made and is removed after the
    // other members are gone.
    testsupport::TempGameFolder dir;
    ActionClientPtr client;
    std::unique_ptr<FakeCharClient> ownMe;
    std::vector<std::unique_ptr<cltCharClient>> ownOthers;
    // These plain pointers own nothing and are good between SetUp and TearDown.
    HandlerChar* me = nullptr;
    cltItemManager* items = nullptr;
    FakeMapManager* maps = nullptr;
    cltMapClient* map = nullptr;
    cltCharManager* cm = nullptr;
};

}  // namespace testsupport
