#pragma once
// The handler fixture's client in game, with what the party, friend, quest and event dialogs not
// built yet would be told recorded as lines, and the texts these handlers format.
#include <cstdio>
#include <initializer_list>
#include <string>
#include <utility>

#include "common/protocol/Msg5800Party.h"
#include "common/protocol/Msg6200Friends.h"
#include "tests/handlers/HandlerFixture.h"

namespace testsupport {

// The handler fixture built around the social handler client, with its own texts: every number
// listed reads "t<n>", the formats as given.
class SocialFixture : public HandlerFixture {
protected:
    void SetUp() override {
        platform::SetErrorEcho(false);
        g_clClientSettings = sClientSettings();
        g_clClientSettings.bInterfaceSwitch = true;
        RegisterClientProgram();
        RegisterRecordingDialogs();
        RegisterHandlerDialogDoubles();
        WriteSocialTexts();
        client = MakeSocialHandlerClient(&friends);
        client->siProgramMode = PROGRAMMODE_CLIENT;
        client->siDevRegion = DEVREGION_KOREA;
        client->CreateLogWriter();
        client->LoadTexts();
        CreateNameValueTable(client.get());
        for (const auto& [name, number] : kSocialSounds) MainManager<cltNameValueTable>(client)->Add(name, number);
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
        me = new HandlerChar();
        ownMe.reset(me);
        EXPECT_TRUE(cm->SetForeignChar(1, me));
        cltPersonInfo person;
        person.clBI.SetKind(1);
        person.clBI.SetMapIndex(kMapIndex);
        person.clBI.clPerson.Set(kOwnPersonId, "Hero");
        person.clIP.clCommon.siLevel = 50;
        me->SetCharInfo(1, 100, 0, 0, 1, map, nullptr, &person, nullptr);
        cm->GetIDManager()->AddChar(1, 1, true, false);
        client->siMyCharUnique = 1;
        client->sent.clear();
        client->sounds.clear();
        platform::TakeRecordedErrors();
    }

    static constexpr SI32 kOwnPersonId = 900;
    static constexpr std::pair<const char*, SI32> kSocialSounds[] = {
        {"SOUND_EFFECT_FRIEND_LOGIN", 81}, {"SOUND_EFFECT_DAILYQUEST_SUCCESS", 82}, {"SOUND_EFFECT_MAKE_MASTER", 83},
    };

    // Texts that these handlers format; every other number they use reads "t<n>".
    static void WriteSocialTexts() {
        std::string texts = "Key\tKorea\tChina\tJapan\tEnglish\tTaiwan\n";
        auto text = [&texts](int key, const std::string& t) {
            texts += std::to_string(key) + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\n";
        };
        for (const auto& [key, t] : kFormats) text(key, t);
        // the text table holds 10,000 entries: the numbers below 9,800 and from 10,000 to 10,199
        for (int key = 1; key < 10200; ++key) {
            if (key >= 9800 && key < 10000) continue;
            bool formatted = false;
            for (const auto& f : kFormats) formatted = formatted || f.first == key;
            if (!formatted) text(key, "t" + std::to_string(key));
        }
        testsupport::WriteTable("TextMgr\\TextMgr.txt", texts);
    }
    static constexpr std::pair<int, const char*> kFormats[] = {
        {1267, "declined %s"},
        {1410, "vote %s"},
        {5750, "[%s %d]"},
        {1252, "%dm"},
        {1253, "%dm%ds"},
        {1254, "%ds"},
        {1255, "one %s %d/%d %s"},
        {8096, "two %s %d/%d %s"},
        {8267, "two now %s %d/%d %s"},
        {8217, "three %s %d/%d %s"},
        {8268, "three now %s %d/%d %s"},
        {8453, "all %s %d/%d"},
        {7143, "start %s|%s"},
        {7149, "reward %s"},
        {3065, "reach %d"},
        {3091, "money#money#"},
        {7680, "come to #areaname#"},
        {10194, "found by #user#"},
        {7709, "event: %s"},
        {10153, "named %s"},
        {8875, "hunt #num# #monname#"},
        {8876, "gather #num# #itemname#"},
        {8868, "seen at #map#"},
        {9577, "seen at #map# #x#,#y#"},
        {7796, "#charname# became #transform#"},
        {7844, "score #Score#"},
        {7984, "#username# got #itemname#"},
        {8917, "#name# asks for #villagename#"},
        {9115, "#num# #itemname#"},
        {9758, "elixir x#multiple#"},
        {9768, "gift #itemname#"},
    };

    // The own character's char unique, known to the character table.
    SI32 OwnUnique() {
        SetCharIdOfUnique(me->GetCharUnique(), 1);
        return me->GetCharUnique();
    }

    cltFriendList* friends = nullptr;  // the client's own friend record
};

}  // namespace testsupport
