#pragma once
// The big item box (329): the box and a key taken from the inventory, three seconds of a shaking
// closed box, the open request, and the item the box gave.
#include "NLib/NDataTypes.h"
#include "client/dialogtable/QuestFaces.h"
#include "common/records/DialogIndexQuest.h"
#include "common/characters/CharRecords.h"
#include "dialogs/quest/dungeon/DungeonParts.h"
#include "interface/CDialogController.h"

class cltItem;

class CNOpenBigItemBoxDlg : public CDialogBase, public cltBigItemBoxFace {
public:
    static constexpr SI16 kIndex = DLG_OPENBIGITEMBOX;
    enum : SI16 {
        ID_GREETING = 347,
        ID_BOX = 348,
        ID_KEY = 349,
        ID_BOX_COUNT = 350,
        ID_KEY_COUNT = 351,
        ID_OPEN = 353,
        ID_RESULT = 354,
        ID_STATUS = 356,
        ID_MARK = 357,
    };
    static constexpr SI32 kBox = 13325;
    static constexpr SI32 kKeys[2] = {8113, 13621};
    static constexpr UI64 kSendMs = 3000, kFrameMs = 200;
    static constexpr UI32 kActionMs = 100;

    CNOpenBigItemBoxDlg();
    ~CNOpenBigItemBoxDlg() override;

    // A second call deletes the dialog.
    void Create() override;
    void Action() override;
    bool OnDrop(sDragItem* item) override;
    void OnEvent(SI32 event, SI32 controlId);

    // The box view cleared, then the item shown and its slot kept when it is a big item box.
    bool SetBox(SI16 slot, const cltItem& item) override;
    // The same for a key; anything else leaves no key.
    bool SetKey(SI16 slot, const cltItem& item);
    // The animation stops; 0 and 0 is the opened empty box, anything else the prize shown with both
    // views filled again from the inventory.
    void ShowResult(SI32 unique, SI32 count);
    void Open();
    static bool IsKey(SI32 unique) { return unique == kKeys[0] || unique == kKeys[1]; }

    SI16 GetBoxSlot() const { return m_siBoxSlot; }
    SI16 GetKeySlot() const { return m_siKeySlot; }
    template <class T>
    T* Control(SI16 id) const {
        return m_clControls.Get<T>(id);
    }

private:
    void ClearKey();
    void ShowClosedBox(SI16 frame);
    void SendOpen();

    bool m_bBuilt = false;
    dungeondialogs::cltControlSet m_clControls;
    SI16 m_siBoxSlot = -1;
    SI16 m_siKeySlot = -1;
    sIntervalTimer m_clSendTimer{0, 0, kSendMs};
    sIntervalTimer m_clFrameTimer{0, 0, kFrameMs};
};
