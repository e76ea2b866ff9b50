#pragma once
// CNCharStatusSummonDlg: the summon page of the character status window (child 2294). A combo box
// lists the own character's summons ("%d: %s", the slot number first); for the chosen one the page
// shows its portrait, name, level, life, mana, experience, stats, bonus points, stamina, mode and an
// explanation (scrolls, stones, chat commands). Country switch 112 picks the newer layout (gauges,
// detail stats, hand and wisdom). The buttons' actions are not handled here yet.
#include <cstddef>
#include <map>
#include <memory>

#include "NLib/NDataTypes.h"
#include "NLib/NSprFile.h"
#include "interface/CDialogController.h"

class CControllerObj;
class cltCharClient;
class cltCharManager;
class cltCharParam;
class cltItemLookup;
class cltKindInfo;
class cltPIPInfo;
struct sSummon;

class CNCharStatusSummonDlg : public CDialogBase {
public:
    static constexpr SI16 kChildId = 2294;
    static constexpr SI32 kGaugeLength = 144;
    enum : SI16 {
        ID_PORTRAIT = 3247,
        ID_LEVELVALUE = 3275,
        ID_TAKEINOUT = 3249,
        ID_LIFE2 = 3262,
        ID_STRENGTH = 3263,
        ID_DEX = 3264,
        ID_MAGIC = 3265,
        ID_BONUS = 3266,
        ID_LIFE2_PLUS = 3267,
        ID_STRENGTH_PLUS = 3268,
        ID_DEX_PLUS = 3269,
        ID_MAGIC_PLUS = 3270,
        ID_ABILITY_OK = 3282,
        ID_ABILITY_CANCEL = 3283,
        ID_TOTALDAMAGE = 3290,
        ID_ARMOURDEFENSE = 3291,
        ID_NAME = 3294,
        ID_SUMMONS = 3296,
        ID_AUTOHEAL = 3297,
        ID_ATTACK = 3301,
        ID_WAIT = 3302,
        ID_STAMINA = 3304,
        ID_EXPLAIN = 3274,
        ID_EXPVALUE = 3251,
        ID_MAGIC1VALUE = 3253,
        ID_LIFEVALUE = 3256,
        ID_HAND = 3336,
        ID_WISDOM = 3338,
        ID_LIFE_GAUGE_TEXT = 3339,
        ID_MANA_GAUGE_TEXT = 3340,
        ID_EXP_GAUGE_TEXT = 3341,
        ID_LEVEL_EXP_TEXT = 3342,
        ID_HAND_PLUS = 3343,
        ID_WISDOM_PLUS = 3345,
    };

    CNCharStatusSummonDlg();
    ~CNCharStatusSummonDlg() override;

    void CreatePage(CDialogController* parent);
    void ShowPage();
    void HidePage();
    bool IsShownPage() const { return m_bShown != 0; }
    void Action() override;
    void DrawBack(SI16 x, SI16 y) override;
    void RetMsgBox(bool, SI16, UI8*, SI16) override {}
    void OnEvent(SI32, SI32, CControllerObj*) {}
    // A summon slot 0..2, or -1 for the chosen one.
    void TakeInOut(SI32) {}

    // The handlers of the summon answers ask for a new list on the next pass.
    void SetRebuild() { m_siRebuild = 1; }
    void RebuildSummonList();
    void Refresh();
    void UpdatePortrait();
    void UpdateGaugeTexts();
    // The slot of the chosen item (its text "%d: %s" carries slot + 1) and that summon's name
    // appended to the text; false when no summon is chosen.
    bool GetSelectedSummon(char* text, size_t size, SI32* slot) const;

    // ---- what the display is made of ----
    // The stamina divisor of a summon kind record.
    static SI32 StaminaDivisor(const cltKindInfo& kind);
    // The take-in/out caption's text number for a summon's status, life and the combo index.
    static SI32 TakeInOutText(SI32 status, SI32 life, SI32 comboIndex);
    // The scroll lines of a summon: name and rate of each scroll held.
    static void BuildSummonScrollText(const sSummon& summon, const cltItemLookup* items, char* text, size_t size);
    // The length in pixels of a gauge bar (0..144).
    static SI32 BarLength(SI64 value, SI64 maximum);
    static SI32 ExpBarLength(SI64 exp, SI64 levelStart, SI64 levelEnd);
    // The stat-name captions and their tooltips of the newer layout.
    void SetNewStatTexts();

    CControllerObj* Control(SI16 id) const;
    template <class T>
    T* Get(SI16 id) const {
        return dynamic_cast<T*>(Control(id));
    }
    SI32 GetPortraitKind() const { return m_siPortraitKind; }
    bool IsNewLayout() const { return m_bNewLayout; }

    SI32 siCharUnique = 0;

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    cltCharClient* Own() const;
    // The summon kind record (the second table with separate summon forms).
    static const cltKindInfo* SummonKind(SI32 kind);
    // The parameters of the summon in the slot (they point at the record filled in ip); false when
    // they cannot be built.
    bool BuildParam(const cltCharClient& me, SI32 slot, cltPIPInfo& ip, cltCharParam& param, bool* out) const;
    void WriteGaugeTexts(const sSummon& summon, const cltCharParam& param);
    void ClearPage();
    void SetPlusButtons(bool enable);
    void DrawBar(SI32 x, SI32 y, SI32 length, SI32 firstFrame);

    cltCharManager* m_pCharManager = nullptr;
    std::map<SI16, std::unique_ptr<CControllerObj>> m_clControls;
    UI8 m_bShown = 0;
    bool m_bNewLayout = false;
    SI32 m_siPlusEnabled = 0;
    SI32 m_siRebuild = 0;
    SI32 m_siSelected = 0;
    SI32 m_siPortraitKind = 0;
    bool m_bBuff6 = false;
    CSprFile m_clGaugeBack;
    CSprFile m_clGaugeBars;
};
