#pragma once
// The works ministry (76): the making-experience bonuses of six weapon rows and four armour rows,
// given out in steps of 5 from two fixed pools, and one rate. Anyone reads it; the works minister
// (rank 7) changes it, at most once in 30 game days.
#include <memory>

#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexGovernment.h"
#include "common/protocol/Msg0400MinistryBodies.h"
#include "dialogs/government/ministry/MinistryParts.h"

class CNGongzoDlg : public ministry::CNMinistryBaseDlg {
public:
    static constexpr SI16 kIndex = DLG_GONGZO;
    static constexpr SI32 kRank = 7;
    static constexpr SI32 kRows = 6;
    enum eMode : SI32 { MODE_WEAPON = 1, MODE_ARMOUR = 2 };
    enum : SI16 {
        ID_STATIC_FIRST = 2098,  // statictext_NONAME1 .. 33
        ID_HEADING = 2098,
        ID_DATE = 2101,
        ID_POOL = 2103,
        ID_PAGE = 2131,
        ID_WHISPER = 2132,
        ID_CLOSE = 2133,
        ID_ROW_FIRST = 2134,  // row k: + at 2132 + 2k, - at 2133 + 2k
        ID_RATE_UP = 2146,
        ID_RATE_DOWN = 2147,
        ID_APPLY = 2148,
        ID_HELP = 2149,
        ID_GREETING = 2150,
        ID_VALUE_FIRST = 2151,  // rows 1..6
        ID_RATE = 2157,
        ID_OUTLINE = 2158,  // four outlines share it
        ID_WEAPON_MODE = 2159,
        ID_ARMOUR_MODE = 2160,
    };
    static constexpr SI16 Plus(SI32 row) { return static_cast<SI16>(2132 + 2 * row); }
    static constexpr SI16 Minus(SI32 row) { return static_cast<SI16>(2133 + 2 * row); }
    static constexpr SI16 Static(SI32 n) { return static_cast<SI16>(2097 + n); }
    // The value a row edits: row k in weapon mode; in armour mode rows 1, 2, 3 and 5 edit and show
    // values 7, 8, 9 and 11, and rows 4 and 6 none (0).
    static SI32 ValueOfRow(SI32 mode, SI32 row);

    CNGongzoDlg();
    ~CNGongzoDlg() override;
    void Create() override;
    void Action() override;
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;
    // The body of 403; a body shorter than its fields changes nothing.
    void SetGongzoInfo(const UI8* body, UI32 size);
    void Refresh();

    SI32 GetMode() const { return m_siMode; }
    bool IsEditable() const { return m_bEditable; }
    SI16 GetValue(SI32 index) const { return index >= 0 && index < GONGZO_RATE_CLASSES ? m_siValues[index] : 0; }
    SI16 GetPool(SI32 mode) const { return mode == MODE_ARMOUR ? m_siArmourPool : m_siWeaponPool; }
    SI64 GetRate() const { return m_siRate; }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    void OnEvent(SI32 event, SI32 controlId);
    void StepValue(SI32 row, SI32 step);
    void ChangeRate(SI32 step);
    void Apply();
    void EnableValueButtons(bool on);
    void ShowPoolText();
    void ShowRow(SI32 row, bool shown);

    std::unique_ptr<CControllerObj> m_pOutlines[4];  // all share one id
    SI32 m_siLastChangeDay = 0;
    SI16 m_siWeaponPool = 0;
    SI16 m_siArmourPool = 0;
    SI16 m_siValues[GONGZO_RATE_CLASSES] = {};
    SI16 m_siShares[GONGZO_RATE_CLASSES] = {};
    SI64 m_siRate = 0;
    SI32 m_siMode = MODE_WEAPON;
    bool m_bEditable = false;
    bool m_bSoundPlayed = false;
};
