/*
 * Builds a grid of twelve texts, four rows of value, limit and name, and keeps the values current
 * on a 200 ms timer. On each tick Action first snaps the panel beside its neighbours and then
 * rewrites the value and limit of each row from the player's own record. The name column is set up
 * once in Create and not touched again.
 */
#include "dialogs/menus/panels/CNPannelOrganDlg.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "common/records/cltPersonInfo.h"
#include "dialogs/menus/panels/PanelSupport.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CStaticText.h"

namespace {
constexpr SI16 kStatusPanel = 320, kSummonPanel = 321;
constexpr UI32 kRight = 34, kLeft = 32;  // DrawText: single line, right or left
constexpr UI32 kRed = InterfaceRGB(255, 0, 0), kBlue = InterfaceRGB(0, 0, 255), kBlack = InterfaceRGB(0, 0, 0);
// The face of the organ names in the Korean edition.
constexpr const char* kKoreanNameFace = "Harrowvale";
}  // namespace

CNPannelOrganDlg::CNPannelOrganDlg() = default;

CNPannelOrganDlg::~CNPannelOrganDlg() {
    for (auto& text : m_pText) text.reset();
}

CStaticText* CNPannelOrganDlg::GetText(SI16 id) const {
    return id >= ID_ORGAN1 && id < ID_ORGAN1 + 12 ? m_pText[id - ID_ORGAN1].get() : nullptr;
}

SI32 CNPannelOrganDlg::OrganLimit(SI32 level) {
    // The division drops the half: level 81 gives 40 + 25 = 65. From level 150 on the result stays
    // at 100.
    const SI32 limit = level / 2 + 25;
    return limit > 100 ? 100 : limit;
}

void CNPannelOrganDlg::Create() {
    if (m_bCreated) return;
    CInterfaceFactory factory;
    panels::CreatePanel(this, factory, "NInterface/Data/NPannelDlg/DLG_Pannel_Organ.ddf", "dialog_organ", kIndex, 216,
                        144, 120, 76);
    static const char* const kGroups[3] = {"statictext_org", "statictext_maxorg", "statictext_name_org"};
    static const SI16 kColumn[3] = {50, 82, 2};
    for (SI32 i = 0; i < 12; ++i) {
        // The index gives both column and row: i = 6 is group 1, n = 3, so the control is
        // "statictext_maxorg3" with id 280 at x 82, y 18 * 3 - 16 = 38.
        const SI32 group = i / 4, n = i % 4 + 1;
        m_pText[i] = std::make_unique<CStaticText>(this);
        const std::string name = kGroups[group] + std::to_string(n);
        panels::CreateControl(factory, m_pText[i].get(), static_cast<SI16>(ID_ORGAN1 + i), name.c_str(), kColumn[group],
                              static_cast<SI16>(18 * n - 16), group == 2 ? 46 : 30, 16);
    }
    cltCommonLogic* client = ClientLogic();
    if (client && client->IsWhereServiceArea(1))
        for (SI32 n = 0; n < 4; ++n) m_pText[8 + n]->SetFontName(kKoreanNameFace);
    for (SI32 n = 0; n < 4; ++n) {
        m_pText[n]->m_uiTextFormat = kRight;
        m_pText[4 + n]->m_uiTextFormat = kLeft;
    }
    m_uiActionInterval = 200;
    m_bActionTimer = true;
}

void CNPannelOrganDlg::Action() {
    SnapToPanels();
    for (SI32 n = 1; n <= 4; ++n) UpdateOrgan(n);
}

void CNPannelOrganDlg::SnapToPanels() {
    cltCommonLogic* client = ClientLogic();
    CDialogBase* status = client ? DialogHost().GetDialog(kStatusPanel) : nullptr;
    CDialogBase* summon = client ? DialogHost().GetDialog(kSummonPanel) : nullptr;
    if (!status || !summon) return;
    // Each axis snaps by itself. With a status panel at y 40 and 100 high the target is 141: a
    // panel at y 132 jumps to it, one at 131 is exactly 10 away and stays.
    const SI32 targetY = status->m_siY + status->m_siHeight + 1;
    if (std::abs(m_siY - targetY) < kSnapDistance) m_siY = static_cast<SI16>(targetY);
    const SI32 targetX = summon->m_siX + summon->m_siWidth + 1;
    if (std::abs(m_siX - targetX) < kSnapDistance) m_siX = static_cast<SI16>(targetX);
}

void CNPannelOrganDlg::UpdateOrgan(SI32 n) {
    const cltPersonInfo* person = panels::OwnPerson();
    // Create fills all twelve texts, so the first one stands for the rest; before Create there is
    // nothing to write to.
    if (!person || n < 1 || n > 4 || !m_pText[0]) return;
    const SI32 limit = OrganLimit(person->clIP.GetLevel());
    const SI32 v = person->clHealthInfo.GetOrgan(n);
    CStaticText* value = m_pText[n - 1].get();
    CStaticText* max = m_pText[3 + n].get();
    // Only an exact match with the limit is blue; a value above it is black like one below it.
    const UI32 colour = v < 0 ? kRed : v == limit ? kBlue : kBlack;
    // The colour is a plain field, so a change needs a Refresh; an unchanged colour skips it on
    // the frequent ticks.
    if (value->m_uiTextColor != colour) {
        value->m_uiTextColor = colour;
        value->Refresh();
    }
    char text[16];
    std::snprintf(text, sizeof text, "%d", static_cast<int>(v));
    value->SetText(text, static_cast<SI32>(value->m_uiTextFormat));
    std::snprintf(text, sizeof text, "/%d", static_cast<int>(limit));
    max->SetText(text, static_cast<SI32>(max->m_uiTextFormat));
}
