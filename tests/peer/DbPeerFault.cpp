/*
 * Sorts what the database links carry by packet type: any request but a ping raises the total, and
 * the save types also raise one of four kinds, so the kinds together can stay below the total.
 * Counting and reading take the same lock, so a copy or a report line shows one moment.
 */
#include "tests/peer/DbPeerFault.h"

#include "NLib/NPacket.h"
#include "common/protocol/DbMsg0000CharSaves.h"
#include "common/protocol/DbMsg0000Person.h"
#include "common/protocol/DbMsg0300Inventory.h"
#include "common/protocol/DbMsg0300Items.h"
#include "common/protocol/DbMsg5000Startup.h"

namespace peer {

void RequestTally::Take(Link link, const std::vector<UI8>& msg) {
    const bool database = (link >= Link::Db0 && link <= Link::Db4) || link == Link::LogDb;
    // The length is checked before the type is read, since a shorter message has no whole header.
    if (!database || msg.size() < kPacketHeaderSize) return;
    const UI16 type = GetPacketType(msg.data());
    if (type == DBMSG_REQUEST_PING) return;
    std::lock_guard lock(m_lock);
    ++m_count;
    switch (type) {
    case DBMSG_REQUEST_SETPOS: ++m_saves.position; break;
    case DBMSG_REQUEST_CHANGEMONEY: ++m_saves.money; break;
    case DBMSG_REQUEST_SETEQUIPITEM: ++m_saves.equipment; break;
    // A set, a moved and a given item share one count.
    case DBMSG_REQUEST_SETITEM:
    case DBMSG_REQUEST_MOVEITEM:
    case DBMSG_REQUEST_INPUTITEMTOPERSON: ++m_saves.inventory; break;
    default: break;
    }
}

UI64 RequestTally::Count() const {
    std::lock_guard lock(m_lock);
    return m_count;
}

RequestTally::Saves RequestTally::SavesTaken() const {
    std::lock_guard lock(m_lock);
    return m_saves;
}

std::string RequestTally::Line() const {
    std::lock_guard lock(m_lock);
    return "TALLY " + std::to_string(m_count) + " pos " + std::to_string(m_saves.position) + " money " +
           std::to_string(m_saves.money) + " equip " + std::to_string(m_saves.equipment) + " items " +
           std::to_string(m_saves.inventory);
}

}  // namespace peer
