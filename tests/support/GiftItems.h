#pragma once
// Items a test gives: uniques registered with the main object's item manager (one is installed when
// none is), and the gifts read back from the database requests the server characters sent.
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/NPacket.h"
#include "NLib/cltCommonLogic.h"
#include "common/items/cltItemManagerServer.h"
#include "common/protocol/DbMsg0300Items.h"
#include "common/records/ItemTypeNumbers.h"

namespace testsupport {

inline cltItemManager* AddGiftItems(cltCommonLogic* main, std::initializer_list<SI32> uniques, SI32 type = ITEMTYPE_ETC) {
    cltItemManager* items = MainManager<cltItemManager>(main);
    if (!items) {
        items = main->Install(MainManagerMember<cltItemManager>(), new cltItemManagerServer(PROGRAMMODE_SERVER));
        items->InitItemTypes();
    }
    for (SI32 unique : uniques) {
        cltItem item;
        item.InitUnique(unique);
        items->AddItemInfo(0, 0, "Gift", type, 1, nullptr, nullptr, nullptr, "", "", 1, 0, &item, 0, 0, nullptr, false, 0);
    }
    return items;
}

// "Gift <unique> <count> <reason>" for each request 300 of the character id among the records.
inline std::vector<std::string> GiftLines(const std::vector<std::vector<UI8>>& sent, SI32 charId) {
    std::vector<std::string> out;
    for (const std::vector<UI8>& b : sent) {
        if (b.size() != sizeof(sDBRequest_InputItemToPerson) || GetPacketType(b.data()) != DBMSG_REQUEST_INPUTITEMTOPERSON)
            continue;
        sDBRequest_InputItemToPerson r(0, 0, 0, 0, false, cltItem{}, false);
        std::memcpy(static_cast<void*>(&r), b.data(), sizeof r);
        if (r.usCharID != charId) continue;
        out.push_back("Gift " + std::to_string(r.clItem.siUnique) + " " + std::to_string(r.clItem.siItemNum) + " " +
                      std::to_string(r.siInputReason));
    }
    return out;
}

}  // namespace testsupport
