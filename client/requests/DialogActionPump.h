#pragma once
// The dialog action pump: the last step of the in-game pass asks the dialogs that queue action
// records instead of talking to the game server, each in a fixed order and at most once a pass (the
// whisper send queue is emptied), for their oldest record, checks it against the player's state and
// turns it into a request, a chat line, a dialog or a refusal shown to the player. The records are
// fixed byte layouts shared with the dialogs that fill them.
#include <cstddef>
#include <type_traits>

#include "NLib/NDataTypes.h"
#include "client/requests/RecordQueues.h"

class cltClient;

// Action codes the pump knows, by source.
enum : SI16 {
    CHATACTION_NORMAL = 26500,
    CHATACTION_CHANNEL3 = 26530,
    CHATACTION_CHANNEL9 = 26531,
    CHATACTION_WHOLESERVER = 26540,
    CHATACTION_VILLAGE = 26550,
    CHATACTION_PARTY = 26560,
    CHATACTION_MODE11 = 26580,
    CHATACTION_MODE12 = 26590,
    CHATACTION_GUILD = 26600,
    WHISPERACTION_LINE = 26511,
    HOUSEACTION_1514 = 26000,
    HOUSEACTION_1515 = 26001,
    HOUSEACTION_RENT = 26002,
    HOUSEACTION_1516 = 26100,
    NPCTRADEACTION_5200 = 25000,
    NPCTRADEACTION_5202 = 25001,
    MERCHANTACTION_SELL = 21530,
    ITEMACTION_EQUIP = 20000,
    ITEMACTION_USE = 20001,
    ITEMACTION_REPAIRSEAL = 20002,
    ITEMACTION_DROP = 20003,
    ITEMACTION_SPECIALUSE = 20005,
    ITEMACTION_APPLY = 20006,
    ITEMACTION_USEINPLACE = 20008,
    ITEMACTION_UNSEAL = 20009,
    ITEMACTION_SPECIALUSE2 = 20010,
};

// The chat window's action: the code and the typed text.
struct sChatAction {
    static constexpr size_t kTextSize = 256;
    SI16 siCode;
    char szText[kTextSize];
};
static_assert(sizeof(sChatAction) == 258 && offsetof(sChatAction, szText) == 2);
static_assert(std::is_trivially_copyable_v<sChatAction>);

// A whisper line of the whisper windows, as the send queue keeps it (two padding bytes at the end
// give the stated 128).
struct sWhisperLine {
    static constexpr size_t kNameSize = 20;
    static constexpr size_t kTextSize = 100;
    SI16 siCode;  // 26511
    SI16 siSize;  // 128
    SI16 siPartner;
    char szName[kNameSize];
    char szText[kTextSize];
    UI8 uiPad[2];
};
static_assert(sizeof(sWhisperLine) == 128);
static_assert(offsetof(sWhisperLine, siPartner) == 4 && offsetof(sWhisperLine, szName) == 6 &&
              offsetof(sWhisperLine, szText) == 26);
static_assert(std::is_trivially_copyable_v<sWhisperLine>);

// An inventory or equipment-page action: V holds an item unique in its low 16 bits and a position
// in its high 16 bits, or a plain position, by code.
struct sItemAction {
    static constexpr size_t kItemSize = 84;
    SI16 siCode;
    UI8 uiPad[2];
    SI32 siValue;   // V
    SI32 siValue8;
    SI32 siValue12;
    alignas(4) UI8 uiItem[kItemSize];
};
static_assert(sizeof(sItemAction) == 100);
static_assert(offsetof(sItemAction, siValue) == 4 && offsetof(sItemAction, siValue8) == 8 &&
              offsetof(sItemAction, siValue12) == 12 && offsetof(sItemAction, uiItem) == 16);
static_assert(std::is_trivially_copyable_v<sItemAction>);

// A private trade, private repair or enchant-deal action: partner A, the trade values B and C given
// by the server, then by code D, E, F, G, an item and the count H.
struct sPrivateTradeAction {
    static constexpr size_t kItemSize = 84;
    SI16 siCode;
    SI16 siSize;
    SI32 siPartner;  // A
    SI16 siTradeB;
    SI16 siTradeC;
    SI16 siPosition;  // D
    SI16 siValueE;
    SI32 siValueF;  // at 16
    SI32 siValueG;  // at 20
    UI8 uiItem[kItemSize];
    SI32 siCount;  // H
};
static_assert(sizeof(sPrivateTradeAction) == 112);
static_assert(offsetof(sPrivateTradeAction, siPartner) == 4 && offsetof(sPrivateTradeAction, siTradeB) == 8 &&
              offsetof(sPrivateTradeAction, siPosition) == 12 && offsetof(sPrivateTradeAction, siValueE) == 14 &&
              offsetof(sPrivateTradeAction, siValueF) == 16 && offsetof(sPrivateTradeAction, siValueG) == 20 &&
              offsetof(sPrivateTradeAction, uiItem) == 24 && offsetof(sPrivateTradeAction, siCount) == 108);
static_assert(std::is_trivially_copyable_v<sPrivateTradeAction>);

// The merchant dialog's sale: P, Q (an inventory position), R, S and T.
struct sMerchantAction {
    SI16 siCode;  // 21530
    SI16 siSize;  // 16
    SI16 siP;
    SI16 siPosition;  // Q
    SI16 siR;
    SI16 siS;
    SI32 siT;
};
static_assert(sizeof(sMerchantAction) == 16 && offsetof(sMerchantAction, siT) == 12);
static_assert(std::is_trivially_copyable_v<sMerchantAction>);

constexpr size_t kNPCTradeActionSize = 96;
constexpr size_t kHouseActionSize = 120;

// The notice dialog (16), built when missing, shows the text under the title's text.
void ShowNotifyText(cltClient& client, SI32 titleText, const char* text);

// One pass of the pump.
void RunDialogActionPump(cltClient* client);
// What a use refused by the character's check shows (the inventory's table, or the equipment page's).
void ShowItemUseRefusal(cltClient* client, SI32 reason, bool equipmentPage);
