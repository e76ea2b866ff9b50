// The personal shop record as the shop answers carry it: read from a body at its offset (a body too
// short leaves it unread), its shop text and title built with a few registered items, and the
// 88-byte summary of the banner read and turned into a text the same way. Every text ends within its
// buffer.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "NLib/cltCommonLogic.h"
#include "common/characters/CharRecords.h"
#include "common/items/cltItemManagerClient.h"
#include "common/protocol/Msg7000PersonalShop.h"
#include "common/protocol/MsgView.h"
#include "platform/ErrorSink.h"

namespace {

struct Setup {
    Setup() {
        platform::SetErrorEcho(false);
        main = std::make_unique<cltCommonLogic>();
        main->siProgramMode = PROGRAMMODE_MAPEDIT;  // reports are logged, never boxed
        manager = std::make_unique<cltItemManagerClient>(nullptr, PROGRAMMODE_MAPEDIT);
        manager->InitItemTypes();
        for (SI32 i = 0; i < 8; ++i) {
            cltItem item;
            item.InitUnique(5000 + 5 * i);
            manager->AddItemInfo(0, 0, "fuzz item with a long name", 1 + i, 10, nullptr, nullptr, nullptr, "", "", 1, 0,
                                 &item, 0, 0, nullptr, false, 0);
        }
    }
    std::unique_ptr<cltCommonLogic> main;
    std::unique_ptr<cltItemManagerClient> manager;
};

void Check(const sPersonShopData& shop, const cltItemManager* items) {
    char text[SHOP_TEXT_SIZE + 16];
    char title[MAX_SHOP_TITLE + 16];
    std::memset(text, 'x', sizeof text);
    std::memset(title, 'x', sizeof title);
    shop.GetText(items, *reinterpret_cast<char(*)[SHOP_TEXT_SIZE]>(text),
                 *reinterpret_cast<char(*)[MAX_SHOP_TITLE]>(title));
    if (!std::memchr(text, 0, SHOP_TEXT_SIZE)) __builtin_trap();
    for (size_t i = SHOP_TEXT_SIZE; i < sizeof text; ++i)
        if (text[i] != 'x') __builtin_trap();
    for (size_t i = MAX_SHOP_TITLE; i < sizeof title; ++i)
        if (title[i] != 'x') __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Setup setup;
    const MsgView body(data, static_cast<UI32>(size));
    sPersonShopData shop;
    if (body.Read(kShopAnswerRecordAt, &shop)) {
        Check(shop, setup.manager.get());
        sPersonShopData copy;
        copy.Clear();
        copy.Set(&shop);
        Check(copy, setup.manager.get());
    }
    sPersonShopView summary;
    if (body.Read(kShopBannerSummaryAt, &summary)) {
        sPersonShopData fromSummary;
        fromSummary.siShopMode = summary.uiShopMode;
        for (SI32 i = 0; i < MAX_SHOP_ITEM; ++i) {
            fromSummary.clItem[i].siUnique = summary.siItemUnique[i];
            fromSummary.siPrice[i] = summary.siPrice[i];
        }
        std::memcpy(fromSummary.szTitle, summary.szTitle, sizeof fromSummary.szTitle);
        fromSummary.szTitle[sizeof fromSummary.szTitle - 1] = 0;
        fromSummary.uiTitleFlag = summary.uiTitleFlag;
        Check(fromSummary, setup.manager.get());
    }
    return 0;
}
