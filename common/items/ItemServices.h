#pragma once
// What the item rules ask of the game server's core (the server's calendar, the database link); the
// gacha's rare list, the ministers, the restore lists and the market are asked through their service
// interfaces, the NPC item list directly. The owners install their own answers; until then each
// answers "none".
#include <cstddef>
#include <functional>

#include "NLib/NDataTypes.h"
#include "NLib/NHookVisitor.h"

class cltItem;

// The database manager takes no request of this size or more.
constexpr size_t MAX_DBMSG_SIZE = 30001;
// The session index that names the log database's link (the manager's sessions are 0..4).
constexpr SI32 DB_SESSION_LOG = 5;

struct cltItemMaterial;

// The restore lists of dismantling, indexed by an item's required level minus 1.
constexpr SI32 MAX_ELEMENT_RESTORE_ROW = 200;
constexpr SI32 MAX_POWDER_RESTORE_ROW = 150;
constexpr SI32 MAX_ELEMENT_RESTORE_KIND = 3;
constexpr SI32 MAX_POWDER_RESTORE_KIND = 5;

struct cltElementRestoreRow {
    SI32 siValue;
    SI32 siUnique[MAX_ELEMENT_RESTORE_KIND];
    SI32 siMinNum[MAX_ELEMENT_RESTORE_KIND];
    SI32 siMaxNum[MAX_ELEMENT_RESTORE_KIND];
    SI32 siLimit[MAX_ELEMENT_RESTORE_KIND];
};
static_assert(sizeof(cltElementRestoreRow) == 52);

struct cltPowderRestoreRow {
    SI32 siValue;
    SI32 siUnique[MAX_POWDER_RESTORE_KIND];
    SI32 siMinNum[MAX_POWDER_RESTORE_KIND];
    SI32 siMaxNum[MAX_POWDER_RESTORE_KIND];
    SI32 siLimit[MAX_POWDER_RESTORE_KIND];
};
static_assert(sizeof(cltPowderRestoreRow) == 84);

struct cltRestoreLists {
    cltElementRestoreRow clElement[MAX_ELEMENT_RESTORE_ROW];
    cltPowderRestoreRow clPowder[MAX_POWDER_RESTORE_ROW];
};
static_assert(sizeof(cltRestoreLists) == 23000);

// Clear-condition kinds of the quests that bring their own make lists.
constexpr SI32 QUEST_CLEAR_COND_MAKEITEM = 87;
constexpr SI32 QUEST_CLEAR_COND_MAKELEVELITEM = 191;

struct cltItemServices {
    // The days left of an item's use period on the server's calendar; false (days 0) when unknown.
    std::function<bool(const cltItem& item, SI32& days)> GetItemRemainDays;
    // Queues a whole request (header included, `size` bytes) on a database-manager session.
    std::function<bool(SI32 sessionIndex, const void* packet, size_t size)> SendDBMsg;
    // Stores an item's learned price at the database manager (the protocol's price request).
    std::function<bool(SI32 itemUnique, SI64 price, double average, SI32 weight, const char* name)> SendItemPrice;

    bool ItemRemainDays(const cltItem* item, SI32& days) const;
    // The server's request path to the database manager: the size comes from the packet's header;
    // a missing packet, a size below the header or one of MAX_DBMSG_SIZE bytes or more is refused.
    bool SendDBMessage(SI32 sessionIndex, const void* packet) const;
    bool ItemPrice(SI32 itemUnique, SI64 price, double average, SI32 weight, const char* name) const {
        return SendItemPrice && SendItemPrice(itemUnique, price, average, weight, name);
    }

    void VisitHooks(const NHookVisitor& visit) const {
        visit("GetItemRemainDays", static_cast<bool>(GetItemRemainDays));
        visit("SendDBMsg", static_cast<bool>(SendDBMsg));
        visit("SendItemPrice", static_cast<bool>(SendItemPrice));
    }
};

// The one set the item manager asks.
cltItemServices& ItemServices();

// The fixed materials of a quest's own make list: ten pairs, true for the quest item 25150 with
// goal 10 (5030 x 30, 5020 x 8, 7000 x 2, 6110 x 3); false, and the pairs cleared, for any other.
bool GetQuestMakeMaterials(SI32 questItem, SI32 goal, cltItemMaterial* pairs);
