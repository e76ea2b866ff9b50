/*
 * Builds a running client around a recording one, so that a test acts through the client handle
 * and then reads back what came of it. SetUp writes the text table, makes the client, installs its
 * managers one after another and puts the player on the map; a derived fixture calls it first and
 * then adds its own parts. The raw pointers refer to objects that the client or the fixture holds,
 * so they are not to be used after TearDown. Bytes and Message build the expected wire form of a
 * request, to be compared whole with an entry of client->sent.
 */
#pragma once
// A client in game for the chat input, the accelerator commands and the dialog action pump: every
// text n of a list reads "t<n>" (a few carry formats), an item manager with the item types and the
// items a test adds, the player's character (id 1) with its person record on a 20 x 20 map, the head
// chat, the dialog factory with the recording doubles of the dialogs, and the sent requests and played sounds recorded.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/NClientSettings.h"
#include "NLib/NPacket.h"
#include "NLib/NTextMgr.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltScreenMsg.h"
#include "common/items/cltItemInfo.h"
#include "common/items/cltItemManagerClient.h"
#include "common/map/cltMapClient.h"
#include "common/map/cltMapManager.h"
#include "common/records/cltNameValueTable.h"
#include "common/records/cltPersonInfo.h"
#include "interface/CInterfaceMgr.h"
#include "platform/ErrorSink.h"
#include "tests/client/ActionClient.h"
#include "tests/support/FakeCharClient.h"
#include "tests/support/FakeMapManager.h"
#include "tests/support/FixtureWriter.h"
#include "tests/support/GameFolder.h"
#include "tests/support/RecordingDialogs.h"

namespace testsupport {

class ActionFixture : public ::testing::Test {
protected:
    static constexpr SI32 kMapIndex = 7;
    // SetUp gives this number to the name SOUND_EFFECT_FAILURE, so a test can look for 77 in
    // client->sounds.
    static constexpr SI32 kFailureSound = 77;

    void SetUp() override {
        platform::SetErrorEcho(false);
        // The settings are global: they start from their defaults here and go back to them in
        // TearDown, or one test's switches would reach the next.
        g_clClientSettings = sClientSettings();
        g_clClientSettings.bInterfaceSwitch = true;
        RegisterRecordingDialogs();
        // The table has to be on disk before LoadTexts reads it below.
        WriteTexts();
        client = MakeActionClient();
        client->siProgramMode = PROGRAMMODE_CLIENT;
        client->siDevRegion = DEVREGION_KOREA;  // the first text column
        client->CreateLogWriter();
        client->LoadTexts();
        CreateNameValueTable(client.get());
        MainManager<cltNameValueTable>(client)->Add("SOUND_EFFECT_FAILURE", kFailureSound);
        items = client->Install(MainManagerMember<cltItemManager>(), new cltItemManagerClient(nullptr, PROGRAMMODE_CLIENT));
        items->InitItemTypes();
        maps = client->Install(MainManagerMember<cltMapManager>(), new FakeMapManager(PROGRAMMODE_CLIENT, 0, nullptr));
        cm = client->Install(MainManagerMember<cltCharManager>(), new cltCharManager(PROGRAMMODE_CLIENT));
        client->pclCharTable = cm;
        client->Install(MainManagerMember<cltScreenMsg>(), new cltScreenMsg());
        client->Install(MainManagerMember<CInterfaceMgr>(), new CInterfaceMgr());
        map = new cltMapClient(kMapIndex, 1, 20, 20, 0, 0, nullptr, nullptr, nullptr);
        maps->SetMap(kMapIndex, map);
        maps->SetCurrentMap(kMapIndex);
        me = new FakeCharClient();
        // ownMe frees the player's character; the manager is handed the same pointer and must not
        // delete it.
        ownMe.reset(me);
        EXPECT_TRUE(cm->SetForeignChar(1, me));
        cltPersonInfo person;
        person.clBI.SetKind(1);
        person.clBI.SetMapIndex(kMapIndex);
        person.clBI.SetX(5);
        person.clBI.SetY(5);
        person.clBI.clPerson.Set(0, "Hero");
        person.clIP.clCommon.siLevel = 50;
        person.clIP.clCommon.siLife = 100;
        me->SetCharInfo(1, 100, 0, 0, 1, map, nullptr, &person, nullptr);
        cm->GetIDManager()->AddChar(1, 1, true, false);
        client->sent.clear();  // the player's own set-up requests
        client->sounds.clear();
        // Errors recorded during the set-up are taken out as well, so a test that counts them
        // starts from none.
        platform::TakeRecordedErrors();
    }
    void TearDown() override {
        // The client goes before the characters, because its character manager holds pointers to
        // them.
        client.reset();
        ownMe.reset();
        ownOthers.clear();
        g_clClientSettings = sClientSettings();
        DialogClasses().ResetToDefaults();
        platform::TakeRecordedErrors();
    }

    // "t<n>" for the listed texts, and the formatted ones.
    static void WriteTexts() {
        std::string texts = "Key\tKorea\tChina\tJapan\tEnglish\tTaiwan\n";
        auto text = [&texts](int key, const std::string& t) {
            // The same text fills all five language columns, so key 1041 reads t1041 whichever
            // column is loaded.
            texts += std::to_string(key) + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\n";
        };
        for (int key : {1041, 1042, 1043, 1044, 1045, 1046, 1047, 1049, 1050, 1052, 1053, 1054, 1055, 1056,
                        1057, 1058, 1059, 1060, 1074, 1075, 1076, 1078, 1079, 1086, 1618, 1853, 1854, 1855, 1856,
                        449, 5556, 5557, 5568, 5584, 5585, 5608, 5609, 5614, 5893, 6048, 6050, 6451, 7202,
                        7208, 7215, 8278, 8415, 8416, 8641, 8646, 8653, 8772, 8773, 9830, 9831, 9851})
            text(key, std::string("t").append(std::to_string(key)));
        for (int key = 1062; key <= 1072; ++key) text(key, std::string("t").append(std::to_string(key)));
        // Key 1086 is in the list above too; both rows carry the same text.
        for (int key = 1080; key <= 1091; ++key) text(key, std::string("t").append(std::to_string(key)));
        text(1048, "from level %d");
        text(1051, "rent from %d");
        text(1061, "more than %d");
        text(1073, "level #level# first");
        text(1077, "skill %s");
        // The client puts the number in place of #minute#, so one minute left reads "1 minutes
        // left".
        text(9626, "#minute# minutes left");
        text(960, "saved %s%s");
        text(962, "no mall on %s");
        testsupport::WriteTable("TextMgr\\TextMgr.txt", texts);
    }

    // Returned by reference, so a test changes the very record the character holds, for instance
    // its level or an item slot.
    cltPersonInfo& Person() { return *me->GetPersonInfo(); }
    void SetLevel(SI32 level) { Person().clIP.clCommon.siLevel = static_cast<SI16>(level); }

    // An item of the type, registered; its information for the test to adjust.
    cltItemInfo* AddItem(SI32 unique, SI32 type) {
        cltItem item;
        item.InitUnique(unique);
        items->AddItemInfo(0, 0, "Item", type, 1, nullptr, nullptr, nullptr, "", "", 1, 0, &item, 0, 0, nullptr, false,
                           0);
        // The pointer leads to the manager's own entry, so flags a test sets in uiAtb after the
        // registration count.
        return items->GetItemInfo(unique);
    }

    template <class T>
    T* Dlg(SI16 index) {
        // Only an empty slot is filled, so repeated calls give the same dialog; the cast gives
        // null when the slot holds another class.
        if (!client->GetDialog(index)) client->CreateInterface(index, false);
        return dynamic_cast<T*>(client->GetDialog(index));
    }
    // Does not build the dialog: it is null while the slot is empty, and Notices then returns an
    // empty list.
    RecordingNotifyMsg* Notify() { return dynamic_cast<RecordingNotifyMsg*>(client->GetDialog(RecordingNotifyMsg::Index())); }
    // The notices shown, as "title/text".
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
    std::vector<UI16> SentTypes() const {
        std::vector<UI16> out;
        for (const auto& m : client->sent) out.push_back(GetPacketType(m.data()));
        return out;
    }

    // Declared first and so destroyed last, after the members that may still use files in the
    // folder.
    testsupport::TempGameFolder dir;
    ActionClientPtr client;
    std::unique_ptr<FakeCharClient> ownMe;
    std::vector<std::unique_ptr<cltCharClient>> ownOthers;  // further characters of the manager
    FakeCharClient* me = nullptr;
    cltItemManager* items = nullptr;
    FakeMapManager* maps = nullptr;
    cltMapClient* map = nullptr;
    cltCharManager* cm = nullptr;
};

// Little-endian bytes of the values given.
struct Bytes {
    std::vector<UI8> v;
    // The width comes from the argument's type, so callers spell it out: UI16{264} adds two bytes,
    // a plain 264 would add four.
    template <class T>
    Bytes& Put(T x) {
        const size_t at = v.size();
        // The old size is kept first as the write position; data() is asked for only after the
        // resize, which may move the buffer.
        v.resize(at + sizeof x);
        std::memcpy(v.data() + at, &x, sizeof x);
        return *this;
    }
    Bytes& Raw(const void* p, size_t n) {
        const size_t at = v.size();
        v.resize(at + n);
        // With n at 0 the pointer may be null, which memcpy does not allow.
        if (n > 0) std::memcpy(v.data() + at, p, n);
        return *this;
    }
    Bytes& Zero(size_t n) {
        // resize sets the added bytes to zero.
        v.resize(v.size() + n);
        return *this;
    }
};

// A whole message: the header (total size, type) and the body.
inline std::vector<UI8> Message(UI16 type, const Bytes& body) {
    std::vector<UI8> out(kPacketHeaderSize + body.v.size());
    cltMsg msg(type, static_cast<UI32>(body.v.size()), body.v.data());
    // cltMsg lays out the header, and the copy takes header and body together: a body of 264 bytes
    // gives a record of 269.
    std::memcpy(out.data(), msg.Bytes(), out.size());
    return out;
}

}  // namespace testsupport
