#pragma once
// The character popup menu (137): the name banner of another player's character and a column of
// commands about it (whisper, private trade, friend, party, request 272, its personal shop and, with
// country switch 151, request 8138). Each command sends one request or opens a whisper, and the
// popup closes, except where a refusal keeps it open. Built in code; a second Create closes it.
#include <memory>

#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexMenus.h"
#include "client/input/WorldInputFaces.h"
#include "interface/CDialogController.h"

class CButton;
class CImageStatic;
class CStaticText;

class CNCharMenuDlg : public CDialogBase, public cltCharMenuFace {
public:
    static constexpr SI16 kIndex = DLG_CHARMENU;
    static constexpr SI16 kWidth = 72;
    static constexpr SI32 kSlots = 10;
    enum : SI16 {
        ID_BANNER = 4100,
        ID_FRAME = 4101,
        ID_NAME = 4102,
        ID_WHISPER = 4103,
        ID_TRADE = 4104,
        ID_FRIEND = 4106,
        ID_PARTY = 4107,
        ID_REQUEST272 = 4108,
        ID_SHOP = 4109,
        ID_PVP = 4110,
    };

    CNCharMenuDlg();
    ~CNCharMenuDlg() override;

    void Create() override;
    // While the banner is empty: the name once the target's person record holds it.
    void Action() override;
    void ReleaseFocus() override;
    void SetFocus(bool focus) override;

    // The two cursor values are not used: the popup stands over the target's tile.
    void Open(SI32 id, SI32 charUnique, SI32 x, SI32 y, bool shopOpen) override;
    // The banner for a rendered name: (width with its low three bits cleared) + 24, at least the
    // frame's 72, widened equally to both sides of the frame.
    void FitName(SI32 textWidth, SI32 textHeight);
    void OnEvent(SI32 event, SI32 controlId);

    // ---- For the tests ----
    CButton* GetButton(SI16 id) const;
    bool IsButtonVisible(SI16 id) const;
    CStaticText* GetNameText() const { return m_pName.get(); }
    CImageStatic* GetBanner() const { return m_pBanner.get(); }
    CImageStatic* GetFrame() const { return m_pFrame.get(); }
    SI32 GetTargetId() const { return m_siTargetId; }

private:
    struct sSlot {
        std::unique_ptr<CButton> pButton;
        bool bVisible = false;
    };
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    // The target's name into the banner in white, fitted; false while the name is not known.
    bool ShowName();
    // The id is used and still holds the char unique the popup opened with.
    bool IsTargetValid() const;
    void Close();
    // false: the popup stays open.
    bool Command(SI16 id);

    sSlot m_Slots[kSlots];
    std::unique_ptr<CImageStatic> m_pBanner;
    std::unique_ptr<CImageStatic> m_pFrame;
    std::unique_ptr<CStaticText> m_pName;
    SI32 m_siTargetId = 0;
    SI32 m_siTargetUnique = 0;
    SI16 m_siShopFlag = 0;
    bool m_bClosing = false;
};
