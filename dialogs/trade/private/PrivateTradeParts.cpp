#include "dialogs/trade/private/PrivateTradeParts.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NList.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "client/cltClient.h"
#include "common/items/cltItemManager.h"
#include "interface/CEditBox.h"

namespace privatetrade {

SI64 ReadNumber(const char* text) {
    if (!text) return 0;
    errno = 0;
    const long long value = std::strtoll(text, nullptr, 10);
    return errno == ERANGE ? 0 : static_cast<SI64>(value);
}

void MoneyText(SI64 money, char* out, UI16 size, bool withUnit) {
    FormatNumberWithCommas(money, out, size, withUnit ? GetTxtFromMgr(611) : nullptr);
}

bool PopRequest(NNodePool& queue, sPrivateTradeAction* action) {
    if (!action) return false;
    NListNode* node = queue.GetUsed();
    if (!node) return false;
    std::memset(action, 0, sizeof *action);
    node->GetData(action, nullptr);
    return true;
}

void PushRequest(NNodePool& queue, sPrivateTradeAction& action, SI16 size, SI32 partner, SI16 index, SI16 key) {
    action.siSize = size;
    action.siPartner = partner;
    action.siTradeB = index;
    action.siTradeC = key;
    NListNode* node = queue.GetFree();
    if (!node) return;  // all nodes wait to be sent: the record is dropped
    node->SetData(&action, sizeof action);
}

void ShowExplain(const cltItem& item, CEditBox* box) {
    char text[512] = {};
    cltItemManager* items = pclClient ? MainManager<cltItemManager>(pclClient) : nullptr;
    if (box && items && items->GetExplain(&item, text, 1, false, false, 0, true) > 0 && text[0]) box->SetText(text);
}

}  // namespace privatetrade
