/*
 * Helpers for the market pages: they parse typed numbers, show notices by text number, test
 * passport and edition, scale 64-bit values and build the page frame. They keep no state of their
 * own; the client and the managers are looked up on each call.
 */
#include "dialogs/trade/worldmarket/MarketParts.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "NLib/Managers.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "NLib/ServiceArea.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/requests/DialogActionPump.h"
#include "common/items/cltItemManager.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltWorldMoneyMarket.h"
#include "dialogs/trade/npc/NPCDialogParts.h"

namespace worldmarket {

// Reading stops at the first character that is not a digit, so "12abc" gives 12. A minus sign is
// accepted, so callers test the range themselves. errno is cleared first because strtoll sets it
// only on failure.
SI64 ReadNumber(const char* text) {
    if (!text) return 0;
    errno = 0;
    char* end = nullptr;
    const long long v = std::strtoll(text, &end, 10);
    if (errno == ERANGE || end == text) return 0;
    return static_cast<SI64>(v);
}

void Notice(SI32 title, SI32 text, std::initializer_list<cltDataTextArg> args) {
    cltCommonLogic* client = ClientLogic();
    if (!client) return;
    // Without values the stored text is shown as it is, with no formatting pass.
    if (args.size() == 0) {
        DialogHost().ShowNotifyText(title, GetTxtFromMgr(text));
        return;
    }
    char body[512] = {};
    npcdialogs::FormatText(body, sizeof body, text, args);
    DialogHost().ShowNotifyText(title, body);
}

bool PassportValid(const cltPersonInfo& person) {
    cltTradeServerOrderInfo passport;
    static_assert(sizeof passport == sizeof person.clWorldMarketOrder);
    std::memcpy(&passport, &person.clWorldMarketOrder, sizeof passport);
    return passport.IsValid();
}

bool EditionRefuses(SI32 itemUnique) {
    cltCommonLogic* client = ClientLogic();
    cltItemManager* items = client ? MainManager<cltItemManager>(client) : nullptr;
    if (!items) return false;
    const bool japan = items->IsItemInfoAtb(itemUnique, ITEMINFOATB_SPECIAL_JAPAN);
    const bool global = items->IsItemInfoAtb(itemUnique, ITEMINFOATB_SPECIAL_GLOBAL);
    const bool korea = items->IsItemInfoAtb(itemUnique, ITEMINFOATB_SPECIAL_KOREA);
    // An item marked for the running edition passes even if it also bears a foreign mark: Korea
    // alone is refused in Japan, Korea with Japan is not.
    if (client->IsWhereServiceArea(ConstServiceArea_Japan)) return (korea || global) && !japan;
    if (client->IsWhereServiceArea(ConstServiceArea_English | ConstServiceArea_QZTChina))
        return (korea || japan) && !global;
    return false;
}

SI64 MulDiv(SI64 a, SI64 b, SI64 c) {
    if (c == 0) c = 1;
    // The product of two 64-bit values fits in 128 bits, so only the quotient needs limiting. It
    // is cut toward zero: 7 x 3 / 2 gives 10.
    const __int128 v = static_cast<__int128>(a) * b / c;
    if (v > std::numeric_limits<SI64>::max()) return std::numeric_limits<SI64>::max();
    if (v < std::numeric_limits<SI64>::min()) return std::numeric_limits<SI64>::min();
    return static_cast<SI64>(v);
}

void BuildPage(CInterfaceFactory& factory, CDialogBase* page, SI16 index, const char* layout, const char* entry,
               DialogCallback callback, CDialogController* parent, SI16 x, SI16 y) {
    // Both routes use the same index, callback and parent, so the page gets its events either way.
    if (!(factory.LoadFile(layout) && factory.CreateChildDialog(page, index, entry, callback, parent)))
        page->CreateDialog(index, DIALOG_KIND_CHILD, parent, callback, "", "", 0, true, 9, x, y, 540, 420, false, true,
                           false, 0);
}

void CommaText(SI64 value, char* out, size_t size, SI32 unitText) {
    FormatNumberWithCommas(value, out, static_cast<UI16>(size), unitText ? GetTxtFromMgr(unitText) : nullptr);
}

}  // namespace worldmarket
