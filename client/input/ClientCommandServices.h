#pragma once
// What the chat input, the accelerator commands and the dialog action pump ask of owners that are
// not built yet: the client character's chat state, the person record's chat channel, the server's
// clock, the person's weapon skills, the web item mall and the data of two GM dumps (the
// restriction bytes and the quests are asked through WorldInputServices). Each hook left empty gives the neutral answer written at it.
#include <functional>

#include "NLib/NDataTypes.h"
#include "NLib/NHookVisitor.h"
#include "platform/SystemTime.h"

class cltItem;
class cltPersonInfo;

struct cltClientCommandServices {
    // ---- characters: client character (its restriction bytes are the world input's hook) ----
    // The second chat byte (1 refuses whole-server chat). Empty: 0.
    std::function<UI8(SI32 id)> GetSecondChatByte;
    // The weapon-swap flag (1 while a swap is under way). Empty: 0.
    std::function<UI8(SI32 id)> GetSwapFlag;
    // The chat mute: true with the time it ends while the player is muted. Empty: not muted.
    std::function<bool(SI32 id, platform::SYSTEMTIME* end)> GetMuteEnd;

    // ---- records: person record ----
    // The chat channel byte (1 allows chat modes 3 and 9). Empty: 0.
    std::function<UI8(const cltPersonInfo& person)> GetChatChannel;
    // The weapon-skill test of weapon slot 2 or 8: false with the skill the refusal names. Empty:
    // allowed.
    std::function<bool(const cltPersonInfo& person, SI32 slot, const cltItem& item, SI32* skill)> CheckWeaponSkill;

    // ---- client message handlers: the server's clock ----
    // The client's current server time. Empty: the local time.
    std::function<void(platform::SYSTEMTIME* now)> GetServerTime;

    // ---- item mall dialogs ----
    // The web item mall is in use. Empty: false.
    std::function<bool()> IsWebItemMallInUse;

    // ---- game systems: map monsters (the GM data dumps; the hunting grounds are the NPC-group
    // manager's own call) ----
    // The map's 25 monster entries (kind and count). Empty: none.
    std::function<void(SI32 mapIndex, SI32 (&kinds)[25], SI32 (&counts)[25])> GetMapMonsters;

    void VisitHooks(const NHookVisitor& visit) const;
};

// The one set the chat input, the commands and the pump ask.
cltClientCommandServices& ClientCommandServices();
