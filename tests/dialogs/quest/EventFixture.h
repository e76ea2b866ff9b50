/*
 * Prepares the state the event dialog tests start from and offers two installers for tests that
 * need map or item data. SetUp runs the base fixture first, since the client it uses comes from
 * there, and then adds layouts, texts and a stopped clock. The installers are not called by SetUp:
 * a test calls them itself, before opening a dialog that reads those tables. What they build is
 * handed to the client through Install.
 */
#pragma once
// The quest fixture with the event dialogs' layouts and texts, a fake clock, a map table (a named
// map, the event map 4 with a clone, a map without a name) and the item table of the discard tests.
#include <string>

#include "NLib/Managers.h"
#include "NLib/NTextMgr.h"
#include "common/items/cltItemManagerClient.h"
#include "common/map/cltMapManager.h"
#include "interface/CInterfaceMgr.h"
#include "platform/Clock.h"
#include "tests/dialogs/quest/EventLayouts.h"
#include "tests/dialogs/quest/QuestFixture.h"

namespace questtest {

class EventDialogFixture : public QuestDialogFixture {
protected:
    // InstallMaps repeats the map numbers as digits in its name table, so a change here must be
    // made there too.
    static constexpr SI32 kHarbour = 7, kEventMap = 4, kEventClone = 30, kNameless = 9;
    static constexpr SI32 kPlain = 5000, kNoTrade = 5001;

    void SetUp() override {
        QuestDialogFixture::SetUp();
        client->uiServiceArea = 1;
        WriteEventLayouts();
        g_clTextMgr.Init();
        const std::string bytes = testsupport::TableBytes(
            "8536\t#minute# min\n8490\tlv #lowlevel#-#hilevel#\n8491\thunt #monstername#\n8537\tquests #questname#\n"
            "3086\tany\n8538\tuse #itemname#\n8539\tmake #lowlevel#-#hilevel#\n8540\trare\n8495\tclear #dungeon#\n"
            "7825\tPirate\n7981\tDaemon\n8492\tfish\n8493\tfarm\n8494\tmine\n8496\tskill\n8501\tblack\n8498\tresident\n"
            "8523\tgvg\n8556\tusers #mapname#\n8497\tlevel #level#\n8503\tA\n8504\tB\n8505\tC\n8506\tD\n8507\tE\n"
            "1379\t%d sec\n836\tShop\n8280\tshop open\n5614\tNote\n8057\tempty\n8520\tnumbers\n8517\twon\n8518\tlost\n"
            "8573\tname #itemname# x#num#\n8571\tdrop #itemname# x#num#\n10\tTip ten\n5398\tNo\n8547\tServer\n1586\tScore\n"
            "8548\tValue\n1556\tName\n1506\tLevel\n");
        ASSERT_TRUE(g_clTextMgr.LoadFromMemory(bytes.data(), bytes.size(), 1));
        // Time moves only when a test advances it, which makes elapsed-time results exact.
        platform::SetFakeClock(100'000);
        // Forgets anything sent during preparation, so tests count only their own messages.
        client->sent.clear();
    }
    void TearDown() override {
        platform::ClearFakeClock();
        QuestDialogFixture::TearDown();
    }

    // Maps 7 "Harbour", 4 "Arena" with its clone 30 "Arena B", 9 without a name.
    cltMapManager* InstallMaps() {
        constexpr testsupport::FileForm kForm = testsupport::FileForm::Container;
        testsupport::WriteTable("Data/MapTypeInfo.txt", "t\n<data>\nu\tn\tf\n40\tMAPTYPE_FIELD\tField\n", kForm);
        std::string info = "maps\n<data>\n";
        // Nineteen headings, c0 to c18, with a tab after each but the last.
        for (SI32 i = 0; i < 19; ++i) info.append("c").append(std::to_string(i)).append(i < 18 ? "\t" : "\n");
        // Columns 0 to 3 are the number, a placeholder name, type 40 from the table above and 0.
        // Columns 4 to 17 are 0 except 15, which holds the mother map, and 18 is empty. The
        // clone's row thus has 4 in column 15.
        auto row = [&info](SI32 index, SI32 mother) {
            info += std::to_string(index) + "\tignored\t40\t0";
            for (SI32 c = 4; c < 18; ++c) info += c == 15 ? "\t" + std::to_string(mother) : "\t0";
            info += "\t\n";
        };
        row(kHarbour, 0);
        row(kEventMap, 0);
        row(kEventClone, kEventMap);
        row(kNameless, 0);
        testsupport::WriteTable("Data/MapInfoK.txt", info, kForm);
        // The names the tests see come from here. Map 9 has no row, and that is what makes it
        // nameless.
        testsupport::WriteTable("TextMgr/MapTextMgr.txt", "Key\tKorea\n7\tHarbour\n4\tArena\n30\tArena B\n", kForm);
        // No load call follows, so the three tables must be written before the manager is
        // constructed.
        auto* maps = client->Install(MainManagerMember<cltMapManager>(), new cltMapManager(PROGRAMMODE_CLIENT, 1, nullptr));
        // Discards errors recorded while installing, so they are not mistaken for the test's own.
        platform::TakeRecordedErrors();
        return maps;
    }
    cltItemManager* InstallItems() {
        auto* items =
            client->Install(MainManagerMember<cltItemManager>(), new cltItemManagerClient(nullptr, PROGRAMMODE_CLIENT));
        for (auto [unique, name] : {std::pair{kPlain, "Apple"}, std::pair{kNoTrade, "\x81\x41Sword"}}) {
            cltItem item;
            item.InitUnique(unique);
            items->AddItemInfo(0, 0, name, 0, 1, nullptr, nullptr, nullptr, "", "", 1, 0, &item, 0, 0, nullptr, false, 0);
        }
        // The entry must exist before its attribute can be set, and the OR keeps its other bits.
        items->GetItemInfo(kNoTrade)->uiAtb |= ITEMINFOATB_NOTTRADE;
        platform::TakeRecordedErrors();
        return items;
    }
};

}  // namespace questtest
