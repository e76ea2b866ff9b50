#pragma once
// CNCharStatusPersonDlg: the person page of the character status window (child 2292): the player's
// portrait, name, rank, level, experience, life, mana, health, fame, the seven abilities with the
// bonus points placed but not yet sent, and the combat values. Country switch 103 picks the newer
// layout (gauges, wisdom, combat values) over the older one (breakdown lists, rank text, help and
// reset buttons). Pending points are sent only after a confirmation; the server's next person
// record shows the result.
#include <cstddef>
#include <memory>

#include "NLib/NDataTypes.h"
#include "dialogs/entry/charstatus/CNCharStatusPageDlg.h"

class CControllerObj;
class CStaticText;
class cltBufInfo;
class cltCharClient;
class cltPersonInfo;

// What the shown damage range is computed from.
struct sDamageInputs {
    SI32 siAttackType = 0;
    SI32 siMagicBase = 0;  // attack types 6, 52 and 66 add it
    SI32 siMagic = 0;      // total magic and strength, pending points included
    SI32 siStrength = 0;
    bool bDoubleStrength = false;  // world setting 18
    SI32 siAttackBonus = 0;
    SI32 siWeaponMin = 0;
    SI32 siWeaponMax = 0;
    SI32 siAttackPercent = 0;
    bool bStrongAttack = false;
    SI32 siBuffPercent = 0;  // BuffDamagePercent
    SI32 siNamingPercent = 0;
    SI32 siTransformBonus = 0;  // GetTransformAttackBonus, plus 100 for transformation kind 18
};

// One drawn gauge: the pixels of its front and back layers (0 draws nothing of a layer).
struct sGaugeWidths {
    SI32 siFront = 0;
    SI32 siBack = 0;
};

class CNCharStatusPersonDlg : public CNCharStatusPageDlg {
public:
    static constexpr SI16 kChildId = 2292;
    static constexpr SI32 kAbilities = 7;
    enum : SI32 { ABILITY_STR = 0, ABILITY_DEX, ABILITY_MAG, ABILITY_VIT, ABILITY_HND, ABILITY_LUK, ABILITY_WIS };
    enum : SI16 {
        ID_PORTRAIT = 3130,
        ID_LEVELVALUE = 3165,
        ID_CHANGENAME = 3132,
        ID_BONUS = 3154,
        ID_STRENGTH = 3151,
        ID_DEX = 3152,
        ID_MAGIC = 3153,
        ID_LIFE2 = 3150,
        ID_HAND = 3167,
        ID_LUK = 3170,
        ID_WISDOM = 3201,
        ID_HEALTH_EXPLAIN = 3164,
        ID_NOLIMITWARP = 3195,
        ID_STATUSCLEAR = 3198,
        ID_STATUSAPPLY = 3199,
        ID_NAMEVALUE = 3203,
        ID_ABILITY_DETAIL = 3206,
        ID_ELIXIR = 3209,
        ID_PHYSICAL_ATTACK = 3211,
        ID_PHYSICAL_DEFENSE = 3213,
        ID_MAGIC_ATTACK = 3215,
        ID_MAGIC_DEFENSE = 3217,
        ID_PHYSICAL_HIT = 3219,
        ID_PHYSICAL_DODGE = 3221,
        ID_MAGIC_HIT = 3223,
        ID_MAGIC_DODGE = 3225,
        ID_MOVE_SPEED = 3227,
        ID_LIFE_GAUGE_TEXT = 3229,
        ID_MANA_GAUGE_TEXT = 3230,
        ID_EXP_GAUGE_TEXT = 3231,
        ID_FULL_EXP = 3232,
        ID_EXPVALUE = 3134,
        ID_MAGIC1VALUE = 3136,
        ID_HEALTHVALUE = 3138,
        ID_LIFEVALUE = 3140,
        ID_FAMEVALUE = 3142,
        ID_COUNTRYEX = 3144,
        ID_CHANGEKIND = 3159,
        ID_GREETING = 3160,
        ID_NAMING = 3161,
        ID_EXPLAIN = 3162,
        ID_INIT = 3163,
        ID_TOTALSPEED = 3188,
        ID_TOTALDAMAGE = 3189,
        ID_ARMOURDEFENSE = 3190,
        ID_RANK = 3194,
    };
    // The status window's message numbers of this page.
    enum : SI16 { MSGBOX_RESET = 6, MSGBOX_APPLY = 7 };

    CNCharStatusPersonDlg();
    ~CNCharStatusPersonDlg() override;

    void CreatePage(CDialogController* parent);
    void Action() override { Refresh(); }
    void Refresh();
    void DrawBack(SI16 x, SI16 y) override;
    void DrawFront(SI16, SI16) override {}
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;
    void OnEvent(SI32 event, SI32 controlId, CControllerObj* control) override;

    // ---- bonus points ----
    void AddPendingPoints(SI32 index, SI32 amount);
    void ClearPendingPoints();
    void SendUseBonus(SI32 index, SI32 amount);
    void SendAllPendingPoints();
    SI16 GetPending(SI32 index) const { return index >= 0 && index < kAbilities ? m_siPending[index] : 0; }
    SI32 PendingSum() const;

    // ---- values ----
    SI32 GetMinDamage() const;
    SI32 GetMaxDamage() const;
    SI32 GetTransformAttackBonus() const;
    SI32 GetTransformDefenceBonus() const;
    static SI32 MinDamage(const sDamageInputs& in);
    static SI32 MaxDamage(const sDamageInputs& in);
    // The buff share of the damage in per cent, from the twelve buff entries and the count of
    // festive summons (a Christmas tree, a roulette statue, a hina doll) in the summon slots.
    static SI32 BuffDamagePercent(const cltBufInfo& buffs, SI32 festiveSummons);
    // The transformation bonus for a synchronisation level and the weapon's item type.
    static SI32 TransformAttackBonus(SI32 level, SI32 weaponType);
    // The two layers of a gauge of value and maximum (the back layer with the pending gain); a
    // maximum of 0 or less draws full.
    static sGaugeWidths GaugeWidths(SI64 value, SI64 pending, SI64 maximum);

    // ---- explanation texts of the newer layout ----
    // Appends the country, fame, guild and health lines of the person to the text (each bounded by
    // the room left); country is the name shown for its country code.
    static void BuildStatusText(const cltPersonInfo& person, const char* country, char* text, size_t size);
    // The captions of the seven ability boxes and their tooltips.
    void SetNewStatTexts();
    // An ability's lines (base with pending points, equipment, horse, per cent, guild, transformation,
    // elixir): the older layout's list, and the newer layout's tooltip of the value box (255
    // characters at most).
    void FillStatList(SI32 ability);
    // The move speed's lines: the total alone while transformed, else the kind's, the equipment's and
    // the status bonus; the newer layout puts the last line in the speed box's tooltip.
    void FillSpeedList();
    // The attack's lines: level, weapon, extra, the magic or strength share, the per-cent bonuses and
    // the transformation; the defence's: level, kind, extra, armour, per-cent bonuses, transformation.
    void FillAttackList();
    void FillDefenceList();

    CStaticText* GetRank(SI32 part) const { return part == 0 ? m_pRank : m_pRank2; }

protected:
    bool KeepsControl(SI16 id) const override;

private:
    // The controls of both layouts.
    static std::span<const charstatus::sControlSpec> Controls();

    sDamageInputs DamageInputs() const;
    void WriteAbility(SI16 id, SI32 base, SI32 pending);
    void WriteRank(const cltCharClient& me);
    void AskAbilityReset();
    void DrawGauge(SI32 x, SI32 y, const sGaugeWidths& widths, SI32 firstFrame, bool blendBack);

    std::unique_ptr<CStaticText> m_pRankText2;
    CStaticText* m_pRank = nullptr;
    CStaticText* m_pRank2 = nullptr;
    SI16 m_siPending[kAbilities] = {};
};
