#pragma once
// CNSelectCharDlg (49): the account's three character slots after the game-server logon. The slots
// and the chosen slot are the client's (clCharListInfo, siSelectedCharSlot); the dialog draws them,
// enters the game with the chosen one, opens the make dialog for an empty one and deletes or
// reserves the deletion of a character. While it is up it keeps the game-server link alive.
#include <memory>

#include "NLib/NDataTypes.h"
#include "NLib/NSprFile.h"
#include "common/records/DialogIndexEntry.h"
#include "interface/CDialogController.h"

class CButton;
class CEditBox;
class CImageStatic;
struct sCharSlotInfo;

// A slot's picture: the sprites are the dialog's (each may be none), drawn at (x, y).
struct sCharSlotPicture {
    const CSprFile* pChar = nullptr;
    const CSprFile* pBack = nullptr;
    const CSprFile* pEffect = nullptr;
    SI32 siFrame = 0;
    SI32 siFrameCount = 0;
    SI32 siEffectFrame = 0;
    SI32 siAlpha = 16;
    SI32 siX = 0;
    SI32 siY = 0;
    bool bDim = false;
    bool bGlow = false;

    void Animate();
    void Draw() const;
};

// The first frame of a kind in the small-picture sprite (kinds 5 to 8; 0 for others).
SI32 CharSlotFirstFrame(SI32 kind);
// The large picture of a kind: 0 to 3 for kinds 5 to 8, -1 for others; its frame count.
SI32 CharSlotLargePicture(SI32 kind);
SI32 CharSlotLargeFrameCount(SI32 kind);

class CNSelectCharDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_SELECTCHAR;
    static constexpr SI32 kSlots = 3;
    static constexpr SI32 kKeepAliveTicks = 20;
    enum : SI16 {
        ID_CHAR_IMAGE = 1137,   // 1137 to 1139
        ID_WAIT_DEL = 1140,     // 1140 to 1142
        ID_CANCEL_DEL = 1143,   // 1143 to 1145
        ID_DATE_BACK = 1146,    // 1146 to 1148
        ID_DATE = 1149,         // 1149 to 1151
        ID_SLOT = 1152,         // 1152 to 1154
        ID_SELECT = 1156,
        ID_MAKE = 1157,
        ID_DELETE = 1158,
        ID_CANCEL_DELETE = 1159,
        ID_RETURN = 1160,
    };
    enum : SI16 { MSG_CANCEL_DELETE = 30, MSG_DELETE = 2, MSG_EMPTY_SLOT = 1 };

    CNSelectCharDlg();
    ~CNSelectCharDlg() override;

    void Create() override;
    // Updates the three slots from the client's records and makes slot the chosen one (a value
    // outside 0 to 2 leaves the chosen slot as it is and highlights nothing).
    void Refresh(SI32 slot);
    // Timer on, shown, refreshed with the client's chosen slot.
    void Open();
    // Enters the game with the chosen slot.
    void StartGame();
    // The keep-alive: the first on the 21st step, then one every 20.
    void Action() override;
    void DrawFront(SI16 x, SI16 y) override;
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;
    void OnEvent(SI32 event, SI32 controlId, CControllerObj* control);
    // The hand-off flag the core reads (never set here), cleared by the read.
    bool TakeHandOff();

    const sCharSlotPicture& GetPicture(SI32 slot) const { return m_pictures[slot]; }
    CButton* GetSlotButton(SI32 slot) const { return m_pSlot[slot].get(); }
    CImageStatic* GetCharImage(SI32 slot) const { return m_pCharImage[slot].get(); }
    CEditBox* GetWaitDelBox(SI32 slot) const { return m_pWaitDel[slot].get(); }
    CButton* GetCancelDelButton(SI32 slot) const { return m_pCancelDel[slot].get(); }
    CImageStatic* GetDateBack(SI32 slot) const { return m_pDateBack[slot].get(); }
    CEditBox* GetDateBox(SI32 slot) const { return m_pDate[slot].get(); }
    CButton* GetSelectButton() const { return m_pSelect.get(); }
    CButton* GetMakeButton() const { return m_pMake.get(); }
    CButton* GetDeleteButton() const { return m_pDelete.get(); }
    SI32 GetTickCounter() const { return m_siTicks; }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    void PlaySound(const char* name) const;
    // The chosen slot's record when it is 0 to 2.
    const sCharSlotInfo* ChosenRecord() const;
    // True when the player's own character is the record's.
    bool IsOwnCharacter(const sCharSlotInfo& record) const;
    void SendReserve(SI32 slot, const char* code, SI16 mode);
    void SendDelete(SI32 slot);

    sCharSlotPicture m_pictures[kSlots];
    CSprFile m_sprLarge[4];
    CSprFile m_sprBack;
    SI32 m_siTicks = 0;
    UI32 m_uiLastAnimation = 0;
    SI32 m_siHandOff = 0;
    std::unique_ptr<CButton> m_pSlot[kSlots];
    std::unique_ptr<CImageStatic> m_pCharImage[kSlots];
    std::unique_ptr<CEditBox> m_pWaitDel[kSlots];
    std::unique_ptr<CButton> m_pCancelDel[kSlots];
    std::unique_ptr<CImageStatic> m_pDateBack[kSlots];
    std::unique_ptr<CEditBox> m_pDate[kSlots];
    std::unique_ptr<CButton> m_pSelect;
    std::unique_ptr<CButton> m_pMake;
    std::unique_ptr<CButton> m_pDelete;
    std::unique_ptr<CButton> m_pCancelDelete;
    std::unique_ptr<CButton> m_pReturn;
};
