#pragma once
// The client in game of the action tests with the NPC merchants' real dialogs registered over the
// recording doubles: the merchant kinds and sounds by name, texts "t<n>" (a few with formats), the
// merchant table, and merchants standing beside the player.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "NLib/Managers.h"
#include "client/ClientHooks.h"
#include "client/dialogtable/DialogTable.h"
#include "common/items/cltNPCItemList.h"
#include "common/records/cltNameValueTable.h"
#include "dialogs/trade/TradeFamily.h"
#include "interface/CControllerObj.h"
#include "tests/client/ActionFixture.h"
#include "tests/dialogs/trade/npc/NPCTradeLayouts.h"

namespace npctradetest {

enum : SI32 {
    KIND_WAITINGWOMAN = 21,
    KIND_INVESTMENT = 22,
    KIND_MAGICALRACCOON_NPC = 23,
    KIND_ANNIVERSARY = 24,
    KIND_JAPANTRADER = 25,
    KIND_MERCHANTPOTTER = 26,
    KIND_MERCHANTHORSE = 27,
    KIND_WAITINGMAN = 28,
};

enum : SI32 {
    SOUND_SUCCESS = 80,
    SOUND_SELL_ITEM = 81,
    SOUND_BUY_ARROW = 82,
    SOUND_BUY_HEAL = 85,
};

class NPCTradeFixture : public testsupport::ActionFixture {
protected:
    void SetUp() override {
        ActionFixture::SetUp();
        RegisterTradeDialogClasses(DialogClasses());
        InstallClientHooks(client.get());  // deleted dialogs leave the client's table
        cltNameValueTable* names = MainManager<cltNameValueTable>(client);
        const std::pair<const char*, SI32> kinds[] = {
            {"KIND_WAITINGWOMAN", KIND_WAITINGWOMAN},   {"KIND_INVESTMENT", KIND_INVESTMENT},
            {"KIND_MAGICALRACCOON_NPC", KIND_MAGICALRACCOON_NPC}, {"KIND_ANNIVERSARY", KIND_ANNIVERSARY},
            {"KIND_JAPANTRADER", KIND_JAPANTRADER},     {"KIND_MERCHANTPOTTER", KIND_MERCHANTPOTTER},
            {"KIND_MERCHANTHORSE", KIND_MERCHANTHORSE}, {"KIND_WAITINGMAN", KIND_WAITINGMAN},
            {"SOUND_EFFECT_SUCCESS", SOUND_SUCCESS},    {"SOUND_EFFECT_SELL_ITEM", SOUND_SELL_ITEM},
            {"SOUND_EFFECT_BUY_ARROW", SOUND_BUY_ARROW}, {"SOUND_EFFECT_BUY_HEAL", SOUND_BUY_HEAL}};
        for (const auto& [name, value] : kinds) names->Add(name, value);
        merchants = client->Install(MainManagerMember<cltNPCItemList>(), new cltNPCItemList());
        for (SI32 kind : {KIND_WAITINGWOMAN, KIND_INVESTMENT, KIND_MAGICALRACCOON_NPC, KIND_ANNIVERSARY})
            merchants->Add(kind, nullptr);
        WriteNPCTexts();
        client->LoadTexts();
        client->sent.clear();
        client->sounds.clear();
    }

    // "t<n>" for every text these dialogs show, and the formatted ones.
    static void WriteNPCTexts() {
        std::string texts = "Key\tKorea\tChina\tJapan\tEnglish\tTaiwan\n";
        auto text = [&texts](int key, const std::string& t) {
            texts += std::to_string(key) + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\n";
        };
        for (int key : {1097, 1098, 1099, 1171, 1172, 1173, 1174, 1177, 1178, 1179, 1180, 1181, 1182, 5588, 5837,
                        6142, 7044, 7045, 7046, 7047, 7048, 7049, 7050, 7051, 8701, 8702, 8703, 8755, 2002, 2004,
                        2005, 2119, 2120, 3402, 3390, 3391, 3392, 3393, 3394, 3395, 5640, 8595, 1641, 1831, 2303,
                        2304, 2305, 2306, 2310, 2113, 2114, 2115, 2117, 2088, 2107})
            text(key, std::string("t").append(std::to_string(key)));
        text(611, " gold");
        text(1169, "sell at %I64d");
        text(1170, "buy at %s");
        text(2003, "#item# tax #tax# = #taxmoney#, pays #money#, #num1# / #num2#");
        text(2118, "sell for %I64d?");
        text(2121, "%s for %I64d");
        text(2122, "sold %s");
        text(2307, "%s x%d");
        text(2308, ", %s x%d");
        text(2309, "fee %d");
        text(2110, "sell for %I64d?");
        text(2116, "%s at %I64d");
        testsupport::WriteTable("TextMgr\\TextMgr.txt", texts);
    }

    // A merchant of the kind beside the player, at the character id (2), with the char unique.
    void AddMerchant(SI32 id, SI32 charUnique, SI32 kind) {
        ownOthers.push_back(std::make_unique<cltCharClient>());
        cltCharClient& npc = *ownOthers.back();
        ASSERT_TRUE(cm->SetForeignChar(id, &npc));
        cltPersonInfo person;
        person.clBI.SetKind(kind);
        npc.SetCharInfo(id, charUnique, 0, 0, 1, map, nullptr, &person, nullptr);
    }

    // The kind of the character at the id (the client's table holds two characters of its own).
    void SetKind(SI32 id, SI32 kind) { cm->GetChar(id)->GetPersonInfo()->clBI.SetKind(kind); }

    // The item in the player's slot.
    void PutItem(SI32 slot, SI32 unique, SI32 count) {
        cltItem& item = Person().clCharItem.clItem[slot];
        item.Init();
        item.InitUnique(unique);
        item.siItemNum = static_cast<SI16>(count);
    }

    // The body of a whole message sent, without its header.
    static std::vector<UI8> Body(const std::vector<UI8>& message) {
        return std::vector<UI8>(message.begin() + kPacketHeaderSize, message.end());
    }
    // The only message sent since the last look, emptied.
    std::vector<UI8> TakeSent(UI16 type) {
        EXPECT_EQ(SentTypes(), std::vector<UI16>{type});
        std::vector<UI8> out = client->sent.empty() ? std::vector<UI8>{} : client->sent.front();
        client->sent.clear();
        return out;
    }

    cltNPCItemList* merchants = nullptr;
};

}  // namespace npctradetest
