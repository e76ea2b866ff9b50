/*
 * Builds a running client for the market and exchange tests and gives them helpers to drive it.
 * SetUp puts the text table and the window layouts on disk before a test opens a window, then
 * fixes the clock. A test then acts on a window, reads the outgoing requests from client->sent and
 * the visible result from the notices or the message box, and feeds server answers back in through
 * Dispatch. Closing a window leaves it pending until EndPass, so checks that a window is gone come
 * after that call.
 */
#pragma once
// The client in game with the trade family registered, the market and exchange layouts written, the
// texts they show ("t<n>", a few formats), four items on the market and the answers dispatched
// through the client's handler table.
#include <cstring>
#include <string>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/NPacket.h"
#include "NLib/ServiceArea.h"
#include "client/ClientHooks.h"
#include "client/dialogtable/DialogTable.h"
#include "handlers/WorldMoneyHandlers.h"
#include "client/net/ClientHandlers.h"
#include "common/items/cltItemType.h"
#include "common/protocol/Msg7400WorldMoney.h"
#include "dialogs/trade/TradeFamily.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CListBox.h"
#include "interface/CMsgBoxDlg.h"
#include "platform/Clock.h"
#include "tests/client/ActionFixture.h"
#include "tests/dialogs/trade/worldmarket/WorldMarketLayouts.h"
#include "tests/support/MsgBuilder.h"
#include "common/records/DialogIndexCore.h"

namespace worldmarkettest {

using testsupport::MsgBuilder;

class MarketFixture : public testsupport::ActionFixture {
protected:
    static constexpr SI16 kPotion = 5000;    // heal, at least 5 a time
    static constexpr SI16 kSpecial = 5001;   // heal, one a time, edition marks set by the test
    static constexpr SI16 kNoMarket = 5002;  // heal, not on the market
    static constexpr SI16 kSword = 6000;     // an object item

    void SetUp() override {
        ActionFixture::SetUp();
        RegisterTradeDialogClasses(DialogClasses());
        InstallClientHooks(client.get());
        ClientHandlerFamilies().Register(WorldMoneyHandlerRows());
        FillClientHandlerTable(client.get());
        std::string texts = "Key\tKorea\tChina\tJapan\tEnglish\tTaiwan\n";
        // The same text goes into all five language columns, so the expected strings do not depend
        // on which column a test's service area reads.
        auto text = [&texts](int key, const std::string& t) {
            texts += std::to_string(key) + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\n";
        };
        // These texts are just their key, so a notice such as "t6166/t6167" tells a reader
        // directly which two entries were shown.
        for (int key : {611, 1260, 1677, 2045, 6146, 6147, 6148, 6149, 6166, 6167, 6168, 6171, 6175, 6177, 6178, 6186,
                        6187, 6196, 6198, 6199, 6224, 6225, 6226, 6228, 6261, 6262, 6333, 6357, 6382, 6642, 8836,
                        8837})
            text(key, "t" + std::to_string(key));
        text(6165, "min %d");
        text(6169, "fee %I64d");
        text(6170, "%s x%d for %I64d, fee %I64d");
        text(6200, "price %s %s");
        text(6256, "cancel %s");
        text(6380, "fee %I64d");
        text(6381, "rate %I64d fee %I64d");
        // The placeholder stands twice so that a test can see both places filled: a fee of 600
        // gives "pay 600 now, 600".
        text(6197, "pay #fee# now, #fee#");
        text(6227, "bought %I64d, now %I64d");
        text(6229, "back to %I64d");
        text(6331, "%s sold %I64d/%I64d");
        // The table has to be on disk before LoadTexts reads it.
        testsupport::WriteTable("TextMgr\\TextMgr.txt", texts);
        client->LoadTexts();
        std::snprintf(items->pclItemTypeInfo[ITEMTYPE_HEAL]->szName, 128, "Potions");
        std::snprintf(items->pclItemTypeInfo[ITEMTYPE_SWORD]->szName, 128, "Swords");
        // siValue3 is the least count for a market offer: 5 refuses an offer of 4, and 0 keeps the
        // item off the market altogether.
        AddItem(kPotion, ITEMTYPE_HEAL)->siValue3 = 5;
        AddItem(kSpecial, ITEMTYPE_HEAL)->siValue3 = 1;
        AddItem(kNoMarket, ITEMTYPE_HEAL)->siValue3 = 0;
        AddItem(kSword, ITEMTYPE_SWORD)->siValue3 = 1;
        // Slot 15 is the first one the sell page lists, so these four items are its entries 0 to
        // 3.
        Give(15, kPotion, 20);
        Give(16, kSword, 1);
        Give(17, kSpecial, 10);
        Give(18, kNoMarket, 10);
        Person().clWorldMoney.siWorldMoney = 1000;
        Person().clIP.siMoney = 100000;
        WriteTradeBaseLayouts();
        WriteAqTradeLayout();
        platform::SetFakeClock(50000);
    }
    void TearDown() override {
        platform::ClearFakeClock();
        ActionFixture::TearDown();
    }
    // Init wipes the slot first, so nothing of an item placed there earlier, such as its
    // enchantment, survives into the new one.
    void Give(SI32 slot, SI16 unique, SI16 count) {
        cltItem& item = Person().clCharItem.clItem[slot];
        item.Init();
        item.siUnique = unique;
        item.siItemNum = count;
    }
    void EndPass() { MainManager<CInterfaceMgr>(client)->ProcessDeletes(); }
    void Dispatch(const MsgBuilder& m) {
        const std::vector<UI8> bytes = m.Bytes();
        client->InBufferMessageOperation(bytes.data(), 1);
    }
    // Null when no box is open, which the tests use to assert that no question was asked.
    const CMsgBoxDlg* ShownBox() const { return dynamic_cast<CMsgBoxDlg*>(client->GetDialog(DLG_MSGBOX0)); }
    void CloseBox() {
        if (CDialogBase* box = client->GetDialog(DLG_MSGBOX0)) box->DeleteDialog();
        EndPass();
    }
    // The notice window may not exist yet, hence the test for null. Call this after opening a
    // window, since opening sends a request of its own.
    void ClearSent() {
        client->sent.clear();
        if (Notify()) Notify()->clTexts.clear();
    }
    // A request's body.
    template <class T>
    static T Body(const std::vector<UI8>& m) {
        T v{};
        std::memcpy(static_cast<void*>(&v), m.data() + kPacketHeaderSize, sizeof v);
        return v;
    }
    // Each row becomes one string with its columns joined by "|", so an amount of 40 and a price
    // of 7 read "40|7".
    static std::vector<std::string> Rows(const CListBox* list, SI16 columns) {
        std::vector<std::string> out;
        for (SI16 r = 0; r < list->GetRowCount(); ++r) {
            std::string line;
            for (SI16 c = 0; c < columns; ++c) line += (c ? "|" : "") + std::string(list->GetText(r, c));
            out.push_back(line);
        }
        return out;
    }
};

}  // namespace worldmarkettest
