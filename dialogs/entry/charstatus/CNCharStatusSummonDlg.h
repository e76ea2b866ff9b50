#pragma once
// CNCharStatusSummonDlg: the summon page of the character status window (child 2294). A combo box
// lists the own character's summons ("%d: %s", the slot number first); for the chosen one the page
// shows its portrait, name, level, life, mana, experience, stats, bonus points, stamina, mode and an
// explanation (scrolls, stones, chat commands). Country switch 112 picks the newer layout (gauges,
// detail stats, hand and wisdom). Its buttons take a summon out or in, release, revive, rename and
// reset it, set its mode, the owner's auto-heal and its stamina, and place its bonus points: with
// switch 91 the points are collected on the page and sent together.
#include <cstddef>
#include <memory>

#include "NLib/NDataTypes.h"
#include "dialogs/entry/charstatus/CNCharStatusPageDlg.h"

class CControllerObj;
class cltCharClient;
class cltCharManager;
class cltBufInfo;
class cltCharParam;
class cltItemLookup;
class cltKindInfo;
class cltPIPInfo;
class cltPersonInfo;
struct sSummon;

// The pending stat points of the page: str, dex, mag, vit, wis, hnd (k = 0..5).
struct sSummonPointAlloc {
    SI16 siPointsAtRefresh;
    SI16 siPointsLeft;
    SI16 siPending[6];
    SI16 siBase[6];

    void Clear() { *this = sSummonPointAlloc{}; }
    // A step that does not fit whole changes nothing; a negative step takes back only what is pending.
    bool Add(SI32 k, SI32 delta);
    bool IsEmpty() const;
    void ClearPending();
    SI32 PointsUsed() const { return siPointsAtRefresh - siPointsLeft; }
};
static_assert(sizeof(sSummonPointAlloc) == 28);

class CNCharStatusSummonDlg : public CNCharStatusPageDlg {
public:
    static constexpr SI16 kChildId = 2294;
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
        ID_MYSUMMON = 498,
        ID_FREE = 3271,
        ID_HELP = 3272,
        ID_INIT = 3273,
        ID_REVIVE = 3277,
        ID_STRENGTH_MINUS = 3278,
        ID_DEX_MINUS = 3279,
        ID_MAGIC_MINUS = 3280,
        ID_LIFE2_MINUS = 3281,
        ID_CHANGENAME = 3295,
        ID_AUTOHEAL30 = 3298,
        ID_AUTOHEAL50 = 3299,
        ID_AUTOHEAL70 = 3300,
        ID_HAND_MINUS = 3344,
        ID_WISDOM_MINUS = 3346,
        ID_STAMINA_CHARGE = 3354,
        ID_ABILITY_OK = 3282,
        ID_ABILITY_CANCEL = 3283,
        ID_ATTACK_LIST = 3292,
        ID_DEFENCE_LIST = 3293,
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
    void Action() override;
    void DrawBack(SI16 x, SI16 y) override;
    // Boxes 20 to 29 and 31 of the page, handed on by the status window.
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;
    void OnEvent(SI32 event, SI32 controlId, CControllerObj* control) override;
    // A summon slot 0..2, or -1 for the chosen one; a second press within 300 ms does nothing.
    void TakeInOut(SI32 index);
    void FreeSummon();
    void ReviveSummon();
    void ResetAbility();
    void ChangeName();
    void SetMode(SI32 mode);
    void SetAutoHeal(SI32 level, bool on);
    void ChargeStamina();
    // One point at a click (use item 0), or one given back with the item (use item 1).
    void UseBonusPoint(SI32 statCode, SI32 useItem);
    void SendPointAllocation();
    // Base k + pending k into the stat's box, the points left into the bonus box.
    void ShowStatValue(SI32 k);
    const sSummonPointAlloc& GetAlloc() const { return m_clAlloc; }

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
    // The summon buff's share of the old layout's lists: the power of buff 6 (when 0 or more), then
    // 20 while buff 7 is on.
    static SI32 BuffValue(const cltBufInfo& buffs);
    // The older layout's breakdown lists of one stat (0 str, 1 dex, 2 mag, 3 vit), the attack and
    // the defence.
    void FillStatList(SI32 stat, const sSummon& summon, const cltCharParam& param);
    void FillAttackList(const cltPersonInfo& owner, SI32 slot, const cltCharParam& param);
    void FillDefenceList(const cltPersonInfo& owner, const cltCharParam& param);
    // The stat-name captions and their tooltips of the newer layout.
    void SetNewStatTexts();

    SI32 GetPortraitKind() const { return m_siPortraitKind; }
    bool IsNewLayout() const { return m_bNewLayout; }

protected:
    bool KeepsControl(SI16 id) const override;

private:
    // The controls of both layouts.
    static std::span<const charstatus::sControlSpec> Controls();

    // The summon kind record (the second table with separate summon forms).
    static const cltKindInfo* SummonKind(SI32 kind);
    // The parameters of the summon in the slot (they point at the record filled in ip); false when
    // they cannot be built.
    bool BuildParam(const cltCharClient& me, SI32 slot, cltPIPInfo& ip, cltCharParam& param, bool* out) const;
    // The chosen summon of the owner with its parameters built, or null.
    const sSummon* SelectedWithParam(cltPIPInfo& ip, cltCharParam& param) const;
    void WriteGaugeTexts(const sSummon& summon, const cltCharParam& param);
    void ClearPage();
    void SetPlusButtons(bool enable);

    // The own character (id 1) when alive with its person record; byUnique finds it through the
    // unique the window handed over.
    cltCharClient* AliveOwn(bool byUnique) const;
    // The chosen summon's record and slot, or null.
    sSummon* Selected(cltPersonInfo& person, SI32* slot = nullptr) const;
    // The chosen summon of the living owner (AliveOwn), or null; with no summon at all, the failure 632.
    const sSummon* OwnersSelection(cltCharClient** owner = nullptr, bool byUnique = false);
    // The summon is out and alive; else the failure 633 or 634.
    bool IsOutAndAlive(const sSummon& summon);
    // The failure sound and the text into the explanation box.
    void Failure(SI32 textNumber);
    void SetExplain(const char* text);
    void Box(SI32 titleText, const char* text, SI16 kind, SI16 number, const void* data, SI32 length);
    void BoxOnSummon(SI32 titleText, SI32 text, SI16 number, SI32 summonId);
    void MinusRequest(SI16 box, SI16 statCode);
    void StatEvent(SI32 controlId);
    void SelectionChanged();
    void SendSummon(UI16 type, SI32 charUnique, SI32 summonId);
    void SendSummonValue(UI16 type, SI32 charUnique, SI32 summonId, SI16 value);

    sSummonPointAlloc m_clAlloc{};
    SI32 m_siLastTakeTime = 0;
    SI32 m_siPlusEnabled = 0;
    SI32 m_siRebuild = 0;
    SI32 m_siSelected = 0;
    SI32 m_siPortraitKind = 0;
    bool m_bBuff6 = false;
};
