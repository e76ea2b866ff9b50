#pragma once
// The space box (304): the player's inventory beside one of two server-held boxes, the space box
// (ordinary goods, usable while a space-box period runs) and the treasure box (rare gacha goods).
// A selected item moves by the count typed in one request; the server's answer rewrites both places
// and the handlers refill the lists. Everything shown is read from the own character.
#include "NLib/NSprFile.h"
#include "common/records/DialogIndexQuest.h"
#include "common/protocol/Msg0300ItemNotices.h"
#include "common/records/cltItem.h"
#include "dialogs/quest/dungeon/DungeonParts.h"
#include "interface/CDialogController.h"

class CButton;
class CEditBox;
class CListView;
class CStaticText;

// 352 and 354: keep (position = the inventory position) and recovery (position = the box index).
struct sSpaceBoxItemRequest {
    UI8 uiBoxKind;  // 1 for a rare gacha item
    UI8 uiPad[3];
    SI32 siPosition;
    cltItem clItem;  // the source item with the count typed
};
VARDUN_WIRE_RECORD(sSpaceBoxItemRequest, 92);
static_assert(offsetof(sSpaceBoxItemRequest, siPosition) == 4 && offsetof(sSpaceBoxItemRequest, clItem) == 8);

class CNSpaceBoxDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_SPACEBOX;
    enum : SI16 {
        ID_SPACE_TAB = 75,
        ID_TREASURE_TAB = 76,
        ID_BUY = 77,
        ID_KEEP = 78,
        ID_RECOVERY = 79,
        ID_EXPLAIN = 80,
        ID_COUNT = 81,
        ID_END_TIME = 82,
        ID_MY_INVENTORY = 83,
        ID_FILL = 84,
        ID_INVENTORY = 85,
        ID_BOX = 86,
    };
    enum : UI8 { BOX_SPACE = 0, BOX_TREASURE = 1 };
    static constexpr SI32 kFirstSlot = 15, kLastSlot = 78;  // inventory positions listed
    static constexpr SI32 kMaxCount = 10'000;
    static constexpr UI32 kDisabledColour = 0x22222222;

    CNSpaceBoxDlg();
    ~CNSpaceBoxDlg() override;
    // Does nothing when the dialog exists.
    void Create() override;
    void DrawFront(SI16 x, SI16 y) override;
    void OnEvent(SI32 event, SI32 controlId);

    void ShowMyInventory();
    void ShowSpaceBoxList() { ShowBoxList(BOX_SPACE); }
    void ShowTreasureBoxList() { ShowBoxList(BOX_TREASURE); }
    // The list of the kind (0 space box, else the treasure box).
    void ShowBoxList(UI8 kind);
    void ShowEndTime();
    // Kind 0 the default explanation, 1 to 7 the refusals and results; any other kind empties it.
    void SetExplain(SI32 kind);

    UI8 GetBoxKind() const { return m_uiBoxKind; }
    SI32 GetSelectedInvPos() const { return m_siSelectedInvPos; }
    SI32 GetSelectedBoxIndex() const { return m_siSelectedBoxIndex; }
    template <class T>
    T* Control(SI16 id) const {
        return m_clControls.Get<T>(id);
    }

private:
    // The own character's two box lists; null without a character.
    const cltItem* BoxList(UI8 kind) const;
    void FillList(CListView* view, const cltItem* items, SI32 first, SI32 last, SI32 cellBase);
    bool IsRare(const cltItem& item) const;
    SI32 TypedCount() const;
    void SetCountText(const char* text);
    void Keep();
    void Recover();
    void Buy();
    void SelectCell(SI32 controlId);
    void SendMove(UI16 type, const cltItem& source, SI32 position, SI32 count);

    cltItem m_clItemSnapshot[80] = {};
    SI32 m_siSelectedInvPos = -1;
    SI32 m_siSelectedBoxIndex = -1;
    UI8 m_uiBoxKind = BOX_SPACE;
    CSprFile m_sprDisable;
    CButton* m_pKeepButton = nullptr;
    dungeondialogs::cltControlSet m_clControls;
};
