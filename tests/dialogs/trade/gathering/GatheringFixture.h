/*
 * Builds the client that the farming, mining and fishing tests share, and carries messages both
 * ways. SetUp registers the dialogs, writes their layouts and texts as files and loads the texts,
 * so a test can open a dialog right after it. Server answers go in through Dispatch, which finds
 * the real handler by message type; requests come out through TakeSent, and At reads single fields
 * from them. TakeSent empties the list of sent messages, so each check sees just what was sent
 * since the last one.
 */
#pragma once
// The client in game with the gathering dialogs registered over the recording doubles: texts "t<n>"
// (those the dialogs format carry their formats), named crops and items, and the answers of block
// 1800 given to the gathering block's handlers.
#include <cstring>
#include <string>
#include <vector>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "client/ClientHooks.h"
#include "client/dialogtable/DialogTable.h"
#include "handlers/FarmingHandlers.h"
#include "client/input/GameInput.h"
#include "common/characters/cltIDManager.h"
#include "common/map/cltVillageManager.h"
#include "dialogs/trade/TradeFamily.h"
#include "tests/client/ActionFixture.h"
#include "tests/dialogs/trade/gathering/GatheringLayouts.h"

namespace gatheringtest {

class GatheringFixture : public testsupport::ActionFixture {
protected:
    static constexpr SI32 kMiningSound = 88;

    // The order matters: the text file must be written before LoadTexts reads it, and the two
    // recordings are cleared last so that nothing from the setup shows up in a test. Village 3 at
    // (5, 5) is the one added here, and the mining start request is expected to name it.
    void SetUp() override {
        ActionFixture::SetUp();
        RegisterTradeDialogClasses(DialogClasses());
        InstallClientHooks(client.get());
        WriteFarmingLayout();
        WriteMiningLayout();
        WriteFishingLayout();
        WriteGatheringTexts();
        client->LoadTexts();
        MainManager<cltNameValueTable>(client)->Add("SOUND_EFFECT_MINING_NOW", kMiningSound);
        villages = client->Install(MainManagerMember<cltVillageManager>(), new cltVillageManager(PROGRAMMODE_CLIENT));
        villages->AddVillage(3, "Ash", 5, 5, 0, 0, false, false);
        SetCharIdOfUnique(100, 1);  // the player's char unique
        client->sent.clear();
        client->sounds.clear();
    }

    // Formats that a dialog fills get a short readable form, such as "%s %d;" for the tallies; the
    // other keys read as "t" and their number, so 2301 gives "t2301". All five language columns
    // hold the same text, which keeps the expected strings independent of the language in use.
    static void WriteGatheringTexts() {
        std::string texts = "Key\tKorea\tChina\tJapan\tEnglish\tTaiwan\n";
        auto text = [&texts](int key, const std::string& t) {
            texts += std::to_string(key) + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\n";
        };
        for (int key : {1259, 1260, 1261, 1262, 3256, 4923, 6164, 8281, 3386, 3387, 1937, 5745})
            text(key, std::string("t").append(std::to_string(key)));
        text(2445, "farming %d");
        text(3223, "mining %d");
        text(2446, "%s %d:%d;");
        text(3221, "x%d;");
        text(6497, "left %d:%d;");
        text(8401, "%s %d;");
        text(1258, "#village1#/#village2# #money#");
        text(1263, "paid %d %d");
        text(3257, "paid %d %d");
        text(1234, "#item# x#num#");
        text(3207, "#item# x#num#");
        for (int key : {1231, 1232, 1233, 2301}) text(key, std::string("t").append(std::to_string(key)));
        text(2300, "fishing %d");
        text(2302, "summon:");
        text(8403, "%s %d;");
        text(1264, "#fish# x#num#");
        text(1265, "%s got away");
        text(458, "%s too hard");
        testsupport::WriteTable("TextMgr\\TextMgr.txt", texts);
    }

    // Set it before the dialog is created or started, as the tests do.
    void NewInterface(bool on) { client->SetCountrySwitch(Switch_FishFarmMineChange, on); }

    void AddNamed(SI32 unique, const char* name) {
        cltItem item;
        item.InitUnique(unique);
        items->AddItemInfo(0, 0, name, 1, 1, nullptr, nullptr, nullptr, "", "", 1, 0, &item, 0, 0, nullptr, false, 0);
    }
    // A message through the gathering block's handlers, as the network pass hands it on.
    void Dispatch(UI16 type, const testsupport::Bytes& body) {
        // The rows are entered again on each call, so a test needs no setup of its own for this.
        // Types at or past kClientMsgTypeCount are left out, since they would index past the
        // handler table.
        for (const sClientHandlerRow& row : FarmingHandlerRows())
            if (row.uiType < kClientMsgTypeCount) client->pHandler[row.uiType] = &row;
        const std::vector<UI8> bytes = testsupport::Message(type, body);
        client->InBufferMessageOperation(bytes.data(), 1);
    }
    // The body of the only message sent since the last look, emptied.
    std::vector<UI8> TakeSent(UI16 type) {
        // The check doesn't end the test, so a missing message still has to give a value: an empty
        // vector, which At then reads as zeros.
        EXPECT_EQ(SentTypes(), std::vector<UI16>{type});
        std::vector<UI8> out = client->sent.empty() ? std::vector<UI8>{} : client->sent.front();
        client->sent.clear();
        return out;
    }
    // Offsets count from behind the packet header. A message too short for the field gives 0, so a
    // test that expects 0 should check the size too. The copy by memcpy lets a field start at an
    // unaligned offset.
    template <class T>
    static T At(const std::vector<UI8>& message, size_t bodyOffset) {
        T v{};
        if (message.size() >= kPacketHeaderSize + bodyOffset + sizeof v)
            std::memcpy(&v, message.data() + kPacketHeaderSize + bodyOffset, sizeof v);
        return v;
    }
    cltGameInput& Input() { return client->GetGameInput(); }

    cltVillageManager* villages = nullptr;
};

}  // namespace gatheringtest
