#pragma once
// CNCharStatusHorseDlg: the horse page of the character status window (child 2291): the current
// horse's portrait, name, type, age, life, sex, abilities with their bonuses and needs, the choice
// among five horses, renaming, riding, feeding, release and the horse oil. Every change is a
// request; the horse answers refill the list and refresh the page.
#include "NLib/NDataTypes.h"
#include "dialogs/entry/charstatus/CNCharStatusChildDlg.h"

class CButton;
class CCheckBox;
class CComboBox;
class CEditBox;
class CImageStatic;
class CStaticText;
class cltHorse;

class CNCharStatusHorseDlg : public CNCharStatusChildDlg {
public:
    static constexpr SI16 kChildId = 2291;
    static constexpr SI32 kOilItem = 13631;
    enum : SI16 {
        ID_PORTRAIT = 3087,
        ID_HORSENAME = 3089,
        ID_CHANGENAME = 3090,
        ID_KINDNAME = 3092,
        ID_BIRTHDAY = 3095,
        ID_AGE = 3097,
        ID_LIFE = 3099,
        ID_SEX = 3101,
        ID_BONUS_TEXT = 3106,
        ID_SPEED = 3107,
        ID_STRENGTH = 3108,
        ID_DEX = 3109,
        ID_MAGIC = 3110,
        ID_BONUS = 3111,
        ID_RIDE = 3117,
        ID_EXPLAIN = 3118,
        ID_ADDSTATUS = 3120,
        ID_AUTOFOOD = 3121,
        ID_FREE = 3122,
        ID_NEED = 3124,
        ID_SELECT = 3128,
        ID_OIL = 3129,
    };
    enum : SI16 { MSGBOX_FREE = 12, MSGBOX_OIL = 13 };

    CNCharStatusHorseDlg();
    ~CNCharStatusHorseDlg() override;

    void CreatePage(CDialogController* parent);
    // Refills the horse list when the refill flag is set, and clears it.
    void RefillHorseList();
    void SetRefill() { m_bRefill = true; }
    void Refresh();
    void Action() override;
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;
    void OnEvent(SI32 event, SI32 controlId, CControllerObj* control) override;

    // The kind whose portrait stands for a horse type (type 12 is kind 49).
    static SI32 PortraitKind(SI32 type);
    // The bonus of the premium and of the parts on one ability (0 strength, 1 dex, 2 magic).
    static SI32 ItemBonus(const cltHorse& horse, SI32 ability);
    static SI32 PremiumBonus(const cltHorse& horse, SI32 today);

private:
    void ClearValues();
    void Rename();
    void Ride();
    void AskFree();
    void AskOil();

    bool m_bRefill = false;
    char m_szShownName[12] = {};
};
