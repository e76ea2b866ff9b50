/*
 * Draws the player's life, mana, experience and hunger, and writes the matching texts. DrawBack
 * paints the bars and the hunger marker, and DrawFront then fills the texts and blinks a status
 * line. The two halves share m_siHungerState: the marker stores it and the status line reads it
 * later. AppendDrawKey gathers the values that the bars and the marker are drawn from. All values
 * are read from the player's character on each call, and without one the drawing steps do nothing.
 */
#include "dialogs/menus/panels/CNPannelCharStatusDlg.h"

#include <cstdio>

#include "NLib/NDataTextFormat.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltHealth.h"
#include "common/records/cltPersonInfo.h"
#include "dialogs/menus/panels/PanelSupport.h"
#include "graphics/CGraphics.h"
#include "graphics/PixelSnapshot.h"
#include "interface/CImageStatic.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CStaticText.h"
#include "platform/Clock.h"
#include "platform/CodePage.h"

namespace {
constexpr const char* kLayout = "NInterface/Data/NPannelDlg/DLG_Pannel_CharStatus.ddf";
constexpr const char* kGaugeFile = "Interface/Pannel/IMAGE_2x10_00_000.SPR";
constexpr const char* kMarkerFile = "Interface/Pannel/IMAGE_8x14_00_000_1.SPR";
constexpr UI32 kPale = InterfaceRGB(248, 255, 199);
constexpr UI32 kRed = InterfaceRGB(255, 0, 0);

// The experience at which the current level starts and the one at which it ends; the bar and the
// percentage both measure between them.
struct sExpRange {
    SI64 lo;
    SI64 hi;
};
sExpRange ExpRange(const cltCharClient& me) { return {me.clParam.GetPrevLevelExp(), me.clParam.GetLevelExp()}; }

// Life and mana: 0 without a maximum of 1 or more, full above it.
double Ratio(SI32 value, SI32 maximum) {
    if (maximum < 1) return 0;
    if (value > maximum) return 1;
    return static_cast<double>(value) / maximum;
}
}  // namespace

CNPannelCharStatusDlg::CNPannelCharStatusDlg() {
    g_Graphics.LoadSpr(kGaugeFile, &m_clGauge);
    g_Graphics.LoadSpr(kMarkerFile, &m_clMarker);
    // Starting the clock here makes the first blink wait a full interval.
    m_uiBlinkTime = platform::GetMilliseconds();
}

CNPannelCharStatusDlg::~CNPannelCharStatusDlg() {
    // The controls go before the two sprites are freed, and a sprite that never loaded is not
    // freed.
    m_pFace.reset();
    m_pToolTip.reset();
    for (auto& text : m_pText) text.reset();
    if (m_clGauge.IsLoaded()) g_Graphics.FreeSpr(&m_clGauge);
    if (m_clMarker.IsLoaded()) g_Graphics.FreeSpr(&m_clMarker);
}

CStaticText* CNPannelCharStatusDlg::GetText(SI16 id) const {
    if (id == ID_TOOLTIP) return m_pToolTip.get();
    // The ids from ID_HUNGRY to ID_EXP have to stay consecutive, because their distance from
    // ID_HUNGRY is the index into m_pText. Any other id gives null, and so does each text before
    // Create.
    return id >= ID_HUNGRY && id <= ID_EXP ? m_pText[id - ID_HUNGRY].get() : nullptr;
}

void CNPannelCharStatusDlg::Create() {
    if (m_bCreated) return;
    CInterfaceFactory factory;
    panels::CreatePanel(this, factory, kLayout, "dialog_charstatus", kIndex, 82, 63, 260, 80);
    m_pToolTip = std::make_unique<CStaticText>(this);
    panels::CreateControl(factory, m_pToolTip.get(), ID_TOOLTIP, "statictext_tooltip", 0, 80, 260, 16);
    // Names and places are listed in id order from ID_HUNGRY, so entry i belongs to m_pText[i]. A
    // new text has to go into both tables at the same position.
    static const char* const kNames[7] = {"statictext_hungry", "statictext_health", "statictext_level",
                                          "statictext_charname", "statictext_hp", "statictext_mp", "statictext_exp"};
    static const SI16 kPlace[7][4] = {{190, 4, 30, 12}, {225, 4, 30, 12}, {40, 20, 50, 14}, {40, 4, 80, 14},
                                      {96, 38, 144, 12}, {96, 50, 144, 12}, {96, 62, 144, 12}};
    for (SI32 i = 0; i < 7; ++i) {
        m_pText[i] = std::make_unique<CStaticText>(this);
        panels::CreateControl(factory, m_pText[i].get(), static_cast<SI16>(ID_HUNGRY + i), kNames[i], kPlace[i][0],
                              kPlace[i][1], kPlace[i][2], kPlace[i][3]);
    }
    m_pFace = std::make_unique<CImageStatic>(this);
    panels::CreateControl(factory, m_pFace.get(), ID_FACE, "imagestatic_face", 2, 2, 36, 36);

    // UpdateTexts and BlinkStatusText hand m_uiTextFormat back to SetText, so the formats chosen
    // here hold for every later text.
    m_pToolTip->m_uiTextFormat = 37;
    for (SI16 id : {ID_HUNGRY, ID_HEALTH, ID_HP, ID_MP, ID_EXP}) {
        CStaticText* t = GetText(id);
        t->m_siFontWidth = 0;
        t->m_siFontHeight = 11;
    }
    GetText(ID_HUNGRY)->m_uiTextFormat = 33;
    GetText(ID_HEALTH)->m_uiTextFormat = 33;
    GetText(ID_HEALTH)->m_uiTextColor = kPale;
    GetText(ID_LEVEL)->m_siFontWeight = 600;
    GetText(ID_LEVEL)->m_uiTextFormat = 33;
    GetText(ID_LEVEL)->m_uiTextColor = kPale;
    GetText(ID_NAME)->m_siFontWeight = 600;
    GetText(ID_NAME)->m_uiTextColor = InterfaceRGB(15, 167, 240);
    for (SI16 id : {ID_HP, ID_MP, ID_EXP}) {
        GetText(id)->m_uiTextFormat = 37;
        GetText(id)->m_uiTextColor = InterfaceRGB(255, 255, 255);
    }
    // Hidden until BlinkStatusText finds something to say.
    m_pToolTip->Show(false);
}

void CNPannelCharStatusDlg::DrawBack(SI16 x, SI16 y) {
    DrawGauges(x, y);
    DrawHungerMarker(x, y);
}

void CNPannelCharStatusDlg::DrawFront(SI16, SI16) {
    UpdateTexts();
    BlinkStatusText();
}

// The key has to hold every value that changes what DrawGauges and DrawHungerMarker paint: the
// kind for the face, the numbers behind the bars, and the disease level for the marker. A value
// newly used there belongs here too.
bool CNPannelCharStatusDlg::AppendDrawKey(std::vector<UI8>& key) const {
    AppendKeyBytes(key, m_clGauge.GetLoadId(), m_clMarker.GetLoadId());
    const cltCharClient* me = panels::OwnChar();
    const cltPersonInfo* person = me ? me->GetPersonInfo() : nullptr;
    // The pointers themselves go in, so having no character or no person gives a different key
    // from having one.
    AppendKeyBytes(key, me, person);
    if (!me) return true;
    const sExpRange range = ExpRange(*me);
    AppendKeyBytes(key, me->GetKind(), me->GetLife(), me->clParam.GetMaxLife(), me->siPendingLifeGain, me->GetMana(),
                   me->clParam.GetMaxMana(), range.lo, range.hi);
    if (person)
        AppendKeyBytes(key, person->clIP.clCommon.siExp,
                       person->clHealthInfo.GetDiseaseLevel(person->clIP.GetLevel()));
    return true;
}

void CNPannelCharStatusDlg::DrawGauges(SI16 x, SI16 y) {
    cltCharClient* me = panels::OwnChar();
    if (!me) return;
    const SI32 kind = me->GetKind();
    // Kinds 5, 6 and 7 use face frames 1, 2 and 3, and any other kind frame 0. This comes before
    // the sprite check, so the face is right even without the gauge sprite.
    if (m_pFace) m_pFace->m_siImageFrame = static_cast<SI16>(kind >= 5 && kind <= 7 ? kind - 4 : 0);
    if (!m_clGauge.IsLoaded()) return;
    // The three bars share the left edge and lie 12 pixels apart, at 40, 52 and 64 below the
    // panel's top.
    const SI32 left = m_siX + x + 96, top = m_siY + y + 40;

    const SI32 life = me->GetLife(), maxLife = me->clParam.GetMaxLife();
    const SI32 lifeN = panels::BarLength(Ratio(life, maxLife), kBarLength);
    // A life bar of length 0 draws no reserve either, even when life is still to be gained.
    if (lifeN > 0) {
        // Life plus the gain still to come, added in 64 bits so that it cannot overflow. Life 60
        // with 30 pending out of 120 gives a reserve of 0.75 behind a life bar of 0.5.
        const SI64 reserve = static_cast<SI64>(life) + me->siPendingLifeGain;
        double reserveRatio = 0;
        if (reserve > maxLife && maxLife > 0)
            reserveRatio = 1;
        else if (reserve > 0 && maxLife > 0)
            reserveRatio = static_cast<double>(reserve) / maxLife;
        // a life bar of one piece keeps the reserve to one piece too
        const SI32 reserveN = lifeN <= 2 ? lifeN : panels::BarLength(reserveRatio, kBarLength);
        // The reserve is painted first and the life bar over it, so only the part beyond the
        // present life stays visible.
        panels::DrawPiecedBar(m_clGauge, left, top, reserveN, 0, 1, 2, true);
        panels::DrawPiecedBar(m_clGauge, left, top, lifeN, 0, 1, 2, false);
    }
    const SI32 manaN = panels::BarLength(Ratio(me->GetMana(), me->clParam.GetMaxMana()), kBarLength);
    panels::DrawPiecedBar(m_clGauge, left, top + 12, manaN, 4, 5, 6, false);

    const cltPersonInfo* person = me->GetPersonInfo();
    const sExpRange range = ExpRange(*me);
    // Full unless the thresholds differ, which also avoids dividing by 0. Thresholds 1000 and 3000
    // with 1500 experience give 500 / 2000 = 0.25, and results outside 0 to 1 are cut to the
    // nearer end.
    double expRatio = 1;
    if (range.lo != range.hi) {
        const SI64 exp = person ? person->clIP.clCommon.siExp : 0;
        expRatio = static_cast<double>(exp - range.lo) / static_cast<double>(range.hi - range.lo);
        expRatio = expRatio < 0 ? 0 : expRatio > 1 ? 1 : expRatio;
    }
    panels::DrawPiecedBar(m_clGauge, left, top + 24, panels::BarLength(expRatio, kBarLength), 8, 9, 10, false);
}

// Codes 8, 16 and 32 are tested as bits and the others as whole values, so the order decides for
// combined codes: 24 contains 8 and 16 and takes the row for 8. A code that fits no row, such as
// 3, ends at the last line with no hunger state.
CNPannelCharStatusDlg::sHungerMark CNPannelCharStatusDlg::HungerMark(SI32 code) {
    if (code == 1) return {8, 0, HUNGER_OVERFED};
    if (code == 2) return {7, 1, HUNGER_OVERFED};
    if (code == 4) return {6, 2, HUNGER_OVERFED};
    if (code & 8) return {5, 3, HUNGER_NONE};
    if (code & 16) return {4, 4, HUNGER_NONE};
    if (code & 32) return {3, 3, HUNGER_NONE};
    if (code == 64) return {2, 2, HUNGER_HUNGRY};
    if (code == 128) return {1, 1, HUNGER_HUNGRY};
    if (code == 256) return {0, 0, HUNGER_HUNGRY};
    return {0, 0, HUNGER_NONE};
}

void CNPannelCharStatusDlg::DrawHungerMarker(SI16 x, SI16 y) {
    const cltPersonInfo* person = panels::OwnPerson();
    if (!person) return;
    const sHungerMark mark = HungerMark(person->clHealthInfo.GetDiseaseLevel(person->clIP.GetLevel()));
    // Each step moves the marker 7 pixels to the right: step 4 puts it 121 + 28 = 149 pixels from
    // the panel's left edge.
    if (m_clMarker.IsLoaded())
        g_Graphics.PutSpr(&m_clMarker, m_siX + x + 121 + 7 * mark.step, m_siY + y + 7, mark.frame, false);
    // Stored even when the marker sprite is not loaded, because MakeStatusText chooses its hunger
    // text by it.
    m_siHungerState = mark.state;
}

void CNPannelCharStatusDlg::UpdateTexts() {
    cltCharClient* me = panels::OwnChar();
    const cltPersonInfo* person = me ? me->GetPersonInfo() : nullptr;
    // The first text stands for all seven, which Create makes together; before that there is
    // nothing to write into.
    if (!person || !m_pText[0]) return;
    char text[64];
    const SI32 hunger = person->clHealthInfo.siHungry;
    // Only a value above 0 gets a plus sign: 5 gives +5, 0 gives 0 and -3 gives -3.
    std::snprintf(text, 16, hunger > 0 ? "+%d" : "%d", static_cast<int>(hunger));
    CStaticText* hungry = GetText(ID_HUNGRY);
    const UI32 colour = hunger < 0 ? kRed : kPale;
    // The colour turns red below 0. The text is refreshed only when the colour changes, not on
    // every draw.
    if (hungry->m_uiTextColor != colour) {
        hungry->m_uiTextColor = colour;
        hungry->Refresh();
    }
    hungry->SetText(text, static_cast<SI32>(hungry->m_uiTextFormat));
    std::snprintf(text, sizeof text, "%d", static_cast<int>(person->clHealthInfo.uiHealthPoint));
    GetText(ID_HEALTH)->SetText(text, static_cast<SI32>(GetText(ID_HEALTH)->m_uiTextFormat));
    std::snprintf(text, 16, "Lv.%d", static_cast<int>(person->clIP.GetLevel()));
    GetText(ID_LEVEL)->SetText(text, static_cast<SI32>(GetText(ID_LEVEL)->m_uiTextFormat));
    const char* name = me->GetName();
    platform::CopyText(text, sizeof text, name ? name : "");
    GetText(ID_NAME)->SetText(text, static_cast<SI32>(GetText(ID_NAME)->m_uiTextFormat));
    std::snprintf(text, sizeof text, "%d / %d", static_cast<int>(me->GetLife()), static_cast<int>(me->clParam.GetMaxLife()));
    GetText(ID_HP)->SetText(text, static_cast<SI32>(GetText(ID_HP)->m_uiTextFormat));
    std::snprintf(text, sizeof text, "%d / %d", static_cast<int>(me->GetMana()), static_cast<int>(me->clParam.GetMaxMana()));
    GetText(ID_MP)->SetText(text, static_cast<SI32>(GetText(ID_MP)->m_uiTextFormat));
    const sExpRange range = ExpRange(*me);
    // equal thresholds show a full level, as the bar does
    double percent = 100;
    // The same measure as the bar, as a percentage: 1500 between 1000 and 3000 reads 25.00%.
    if (range.lo != range.hi)
        percent = static_cast<double>(person->clIP.clCommon.siExp - range.lo) / static_cast<double>(range.hi - range.lo) * 100;
    if (percent < 0) percent = 0;
    std::snprintf(text, sizeof text, "%3.2f%%", percent);
    GetText(ID_EXP)->SetText(text, static_cast<SI32>(GetText(ID_EXP)->m_uiTextFormat));
}

void CNPannelCharStatusDlg::BlinkStatusText() {
    if (!m_bBlinkOn || !m_pToolTip) return;
    const UI32 now = platform::GetMilliseconds();
    // The unsigned difference stays right when the millisecond counter wraps: from 4294967290 to 5
    // it is 11.
    if (now - m_uiBlinkTime < kBlinkInterval) return;
    // Stored before the text is looked for, so a character with nothing to report is asked again
    // only after another interval.
    m_uiBlinkTime = now;
    // A shown line is hidden for one interval, and the text is built anew each time it comes back,
    // so it follows changes in health.
    if (m_pToolTip->IsShown()) {
        m_pToolTip->Show(false);
        return;
    }
    char text[128];
    if (!MakeStatusText(text, sizeof text)) return;
    m_pToolTip->SetText(text, static_cast<SI32>(m_pToolTip->m_uiTextFormat));
    m_pToolTip->Show(true);
}

// Looks for a disease first, then an organ, then hunger, and reports the first one found. On false
// the buffer is left unwritten, so callers must not use it.
bool CNPannelCharStatusDlg::MakeStatusText(char* text, SI32 size) const {
    cltCharClient* me = panels::OwnChar();
    cltPersonInfo* person = me ? me->GetPersonInfo() : nullptr;
    if (!person || me->GetLife() <= 0 || size <= 0) return false;
    cltHealth health;
    health.Init(&person->clHealthInfo);
    char disease[128];
    if (health.GetDiseaseName(disease, sizeof disease)) {
        const SI32 cap = size < 128 ? size : 128;
        // If the sentence cannot be formatted, the bare disease name is shown instead.
        if (!FormatDataText(text, static_cast<size_t>(cap), GetTxtFromMgr(5889), {static_cast<const char*>(disease)}))
            platform::CopyText(text, static_cast<size_t>(cap), disease);
        return true;
    }
    if (const SI32 organText = GetOrganTextId()) {
        platform::CopyText(text, static_cast<size_t>(size < 128 ? size : 128), GetTxtFromMgr(organText));
        return true;
    }
    // The state comes from the last DrawHungerMarker, so the marker has to be drawn before this
    // text can be current.
    if (m_siHungerState == HUNGER_HUNGRY || m_siHungerState == HUNGER_OVERFED) {
        platform::CopyText(text, static_cast<size_t>(size < 128 ? size : 128),
                           GetTxtFromMgr(m_siHungerState == HUNGER_HUNGRY ? 5828 : 5829));
        return true;
    }
    return false;
}

SI32 CNPannelCharStatusDlg::GetOrganTextId() const {
    cltCharClient* me = panels::OwnChar();
    const cltPersonInfo* person = me ? me->GetPersonInfo() : nullptr;
    if (!person || me->GetLife() <= 0) return 0;
    const SI32 flags = person->clHealthInfo.GetHealthFlags(person->clIP.GetLevel());
    // the worst band first, organs in order within it; band 0x1000 gives the organ's third text
    static const struct {
        // The bit is the one for organ 1; each further organ has its bit 4 places higher.
        SI32 bit;
        SI32 textOffset;
    } kBands[3] = {{0x1000, 2}, {0x2000, 1}, {0x4000, 0}};
    // The band is the outer loop, so organ 4 in the first band comes before organ 1 in the last.
    // Organ 2 in band 0x2000 is flag 0x20000 and gives 10001 + 3 + 1 = 10005; the results run from
    // 10001 to 10012, and 0 means no organ is flagged.
    for (const auto& band : kBands)
        for (SI32 organ = 1; organ <= 4; ++organ)
            if (flags & (band.bit << (4 * (organ - 1)))) return 10001 + 3 * (organ - 1) + band.textOffset;
    return 0;
}
