/*
 * Runs two dialogs: a menu with an NPC's portrait and text, whose buttons send an application or
 * open further dialogs, and a ranking window for one map at a time. Control events reach each
 * dialog through a static callback that passes them to OnEvent. In the ranking window, picking a
 * map only sends a request; the scores arrive separately through SetRanking, as the menu's result
 * line does through SetResultText. Create acts as a toggle in both: called on an open dialog, it
 * closes it. The other methods that fill controls rely on Create having run first.
 */
#include "dialogs/social/guild/CNPlayMatchDlg.h"

#include <cstdio>

#include "NLib/NDataTextFormat.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "common/protocol/Msg2900GuildInfoBodies.h"
#include "common/records/KindQueries.h"
#include "dialogs/social/guild/GuildInfoParts.h"
#include "interface/CButton.h"
#include "interface/CComboBox.h"
#include "interface/CListBox.h"
#include "interface/CStaticText.h"
#include "interface/ListRows.h"
#include "platform/CodePage.h"
#include "common/records/DialogIndexMall.h"

using guildinfo::Control;

namespace {

constexpr const char* kPlayMatchLayout = "NInterface/Data/NPlayMatchDlg/DLG_NPlayMatch.ddf";
constexpr const char* kPlayMatchNewLayout = "NInterface/Data/NPlayMatchDlg/DLG_NPlayMatch_New.ddf";
constexpr const char* kMVPLayout = "NInterface/Data/NPlayMatchDlg/Dlg_NBlackArmy_MVP.ddf";
constexpr SI32 kFormatWrap = 16;
// A COLORREF keeps red in its lowest byte, so 255 is full red; 0xFF0000 would be blue.
constexpr UI32 kPureRed = 255;  // COLORREF 0x0000FF
constexpr SI16 kBold = 700;

enum : SI32 { TEXT_NPC = 5876, TEXT_NO_WINNER = 5874 };

// The id and position are captured by value, so the creation step works on its own copies. Every
// button made here has the same size, 90 by 20.
std::unique_ptr<CButton> MakeButton(CDialogController* dialog, CInterfaceFactory& factory, SI16 id, const char* name,
                                    SI16 x, SI16 y) {
    return Control<CButton>(dialog, factory, id, name, [id, x, y](CButton& b) {
        b.Create(id, nullptr, nullptr, 0, false, 1, x, y, 90, 20, 90, 20);
    });
}

std::unique_ptr<CStaticText> MakeStatic(CDialogController* dialog, CInterfaceFactory& factory, SI16 id,
                                        const char* name, SI16 x, SI16 y, SI16 width, SI16 height) {
    return Control<CStaticText>(dialog, factory, id, name, [id, x, y, width, height](CStaticText& s) {
        s.Create(id, nullptr, nullptr, 0, false, 0, x, y, width, height, width, height);
    });
}

}  // namespace

// ---- CNPlayMatchDlg ----

CNPlayMatchDlg::CNPlayMatchDlg() = default;
CNPlayMatchDlg::~CNPlayMatchDlg() = default;

void CNPlayMatchDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* self = dynamic_cast<CNPlayMatchDlg*>(dialog)) self->OnEvent(event, controlId);
}

void CNPlayMatchDlg::Create() {
    // Opening the dialog while it is open closes it, so the same command serves for both.
    if (m_bCreated) {
        DeleteDialog();
        return;
    }
    cltCommonLogic* c = ClientLogic();
    // The switch picks the layout and, further down, which pair of buttons is made. The members of
    // the other pair stay null, and GetButton and OnEvent count on that.
    const bool newer = c && c->IsCountrySwitch(Switch_NewGuildHuntMapWar);
    CInterfaceFactory factory;
    guildinfo::BuildDialog(this, factory, newer ? kPlayMatchNewLayout : kPlayMatchLayout, "dialog_playmatch", kIndex,
                           &Callback, 300, 260);
    m_pPortrait = MakeStatic(this, factory, ID_PORTRAIT, "statictext_npcmenu1", 10, 30, 80, 80);
    m_pText = MakeStatic(this, factory, ID_TEXT, "statictext_npcmenu2", 100, 30, 190, 80);
    m_pApply = MakeButton(this, factory, ID_APPLY, "button_blackarmy_apply", 10, 130);
    m_pMVP = MakeButton(this, factory, ID_MVP, "button_blackarmy_mvp", 10, 155);
    if (newer) {
        m_pHuntingMap = MakeButton(this, factory, ID_HUNTINGMAP, "button_HuntingMapInfo", 10, 180);
        m_pBattleGuild = MakeButton(this, factory, ID_BATTLEGUILD, "button_BattleGuildSet", 10, 205);
    } else {
        m_pDungeon = MakeButton(this, factory, ID_DUNGEON, "button_dungeon", 10, 180);
        m_pBattle = MakeButton(this, factory, ID_BATTLE, "button_battle", 10, 205);
        m_pBattle->Enable(false);
    }
    char text[512];
    // The application fee is put into the NPC's text. If formatting fails, the text is shown empty
    // rather than from an unfilled buffer.
    if (!FormatDataText(text, sizeof text, GetTxtFromMgr(TEXT_NPC), {kApplyFee})) text[0] = 0;
    m_pText->SetText(text, kFormatWrap);
    char file[256] = {};
    SI32 frame = 0;
    // Without client logic the kind is 0, and the portrait is then left as it was built, as it is
    // when no icon is found for the kind.
    const SI32 kind = c ? c->GetUniqueFromHash("KIND_BATTLEZONE") : 0;
    if (kind > 0 && GetPortraitIcon(kind, file, sizeof file, &frame)) {
        SetControlFileName(m_pPortrait.get(), file);
        m_pPortrait->m_siImageFrame = static_cast<SI16>(frame);
    }
}

// Besides unknown ids, the buttons of the layout not in use also give null, so a caller has to
// test the result.
CButton* CNPlayMatchDlg::GetButton(SI16 id) const {
    switch (id) {
        case ID_APPLY: return m_pApply.get();
        case ID_MVP: return m_pMVP.get();
        case ID_DUNGEON: return m_pDungeon.get();
        case ID_BATTLE: return m_pBattle.get();
        case ID_HUNTINGMAP: return m_pHuntingMap.get();
        case ID_BATTLEGUILD: return m_pBattleGuild.get();
        default: return nullptr;
    }
}

void CNPlayMatchDlg::OnEvent(SI32 event, SI32 controlId) {
    // Id 0 closes the dialog on whatever event it comes with, so this test must stay ahead of the
    // one that drops all events but 0.
    if (controlId == 0) {
        DeleteDialog();
        return;
    }
    if (event != 0) return;
    cltCommonLogic* c = ClientLogic();
    if (!c) return;
    auto open = [](SI16 index) { DialogHost().CreateInterface(index, false); };
    switch (controlId) {
        case ID_APPLY: {
            // The player makes no choice when applying, so the body is a single zero byte.
            const UI8 zero = 0;
            DialogHost().SendRequest<GAMEMSG_REQUEST_BLACKARMY_APPLY>(zero);
            return;
        }
        case ID_MVP: open(CNBlackArmyMVPDlg::kIndex); return;
        case ID_DUNGEON:
            // The button's existence tells which layout is in use: an event for an entry that this
            // layout lacks opens nothing. The two cases below work the same way.
            if (m_pDungeon) open(DLG_GUILDDUNGEON);
            return;
        case ID_HUNTINGMAP:
            if (m_pHuntingMap) open(DLG_GUILDDUNGEON2);
            return;
        case ID_BATTLEGUILD:
            if (m_pBattleGuild) open(DLG_GUILDHUTMAPREQUEST);
            return;
        default: return;
    }
}

void CNPlayMatchDlg::SetResultText(const char* text) {
    // Passes the control's present format back in, so the wrapping set in Create survives the new
    // text. A null text or a dialog not yet built leaves everything as it is.
    if (text && m_pText) m_pText->SetText(text, static_cast<SI32>(m_pText->m_uiTextFormat));
}

// ---- CNBlackArmyMVPDlg ----

CNBlackArmyMVPDlg::CNBlackArmyMVPDlg() = default;
CNBlackArmyMVPDlg::~CNBlackArmyMVPDlg() = default;

void CNBlackArmyMVPDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* self = dynamic_cast<CNBlackArmyMVPDlg*>(dialog)) self->OnEvent(event, controlId);
}

void CNBlackArmyMVPDlg::Create() {
    if (m_bCreated) {
        DeleteDialog();
        return;
    }
    CInterfaceFactory factory;
    guildinfo::BuildDialog(this, factory, kMVPLayout, "dialog_blackarmy_mvp", kIndex, &Callback, 320, 220);
    m_pMap = Control<CComboBox>(this, factory, ID_MAP, "combobox_MAPNAME", [](CComboBox& c) {
        c.Create(ID_MAP, nullptr, 0, false, 0, 10, 30, 150, 17, 150, 17, 150, 0, 0);
    });
    m_pList = Control<CListBox>(this, factory, ID_LIST, "listbox_NONAME1", [](CListBox& l) {
        l.Create(ID_LIST, nullptr, 0, false, 0, 10, 55, 300, 120, 300, 120, false, false, true, true, 18, false, 0);
    });
    m_pClose = MakeButton(this, factory, ID_CLOSE, "button_close", 220, 190);
    m_pMapName = MakeStatic(this, factory, ID_MAPNAME, "statictext_mapname", 170, 30, 140, 18);
    m_pWarLose = MakeStatic(this, factory, ID_WARLOSE, "statictext_warlose", 10, 100, 300, 18);
    // The column order is shared with SetRanking, which writes the rank into column 0, the score
    // into column 1 and the name into column 2. Change both together.
    m_pList->SetColumn(0, 50, GetTxtFromMgr(5398));
    m_pList->SetColumn(1, 100, GetTxtFromMgr(1586));
    m_pList->SetColumn(2, 150, GetTxtFromMgr(1556));
    guildinfo::FrameList(m_pList.get());
    guildinfo::FrameList(m_pMap.get());
    m_pWarLose->m_uiTextColor = kPureRed;
    m_pWarLose->m_siFontWeight = kBold;
    // The wording is set once here; SetRanking only shows or hides the line.
    m_pWarLose->SetText(GetTxtFromMgr(TEXT_NO_WINNER), static_cast<SI32>(m_pWarLose->m_uiTextFormat));
    // The list has to be filled before the next line, which selects its first entry.
    FillMapList();
    m_pMap->SetCurSel(0, true);
}

void CNBlackArmyMVPDlg::FillMapList() {
    m_pMap->Clear();
    cltCommonLogic* c = ClientLogic();
    // The entries are added in map order, so position i stands for map kFirstMap + i. OnEvent
    // sends the position, not the map number, and sorting the entries would break that link.
    for (SI32 i = 0; i < kMaps; ++i) {
        sComboBoxItem item{};
        platform::CopyText(item.szText, sizeof item.szText, guildinfo::MapName(c, kFirstMap + i));
        m_pMap->AddItem(&item);
    }
}

void CNBlackArmyMVPDlg::OnEvent(SI32, SI32 controlId) {
    switch (controlId) {
        case 0:
        case ID_CLOSE: DeleteDialog(); return;
        case ID_MAP: {
            // A negative position means that no entry is selected, and no request is sent then.
            const SI32 position = m_pMap ? m_pMap->m_siSelected : -1;
            if (position >= 0) { if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_BLACKARMY_MVP>(position); }
            return;
        }
        default: return;
    }
}

// Replaces the whole list with one ranking. It uses the list and the text line without a null
// test, so the dialog must have been created.
void CNBlackArmyMVPDlg::SetRanking(SI32, const SI32 scores[kRanks], const char names[kRanks][20]) {
    m_pList->Clear();
    bool anyone = false;
    for (SI32 i = 0; i < kRanks; ++i) {
        sListBoxItem row;
        // A rank without a positive score still adds a blank row, so each rank keeps its own row:
        // scores of 30, 0 and 10 give rank 1, an empty row and rank 3.
        if (scores[i] > 0) {
            anyone = true;
            char text[32];
            std::snprintf(text, sizeof text, "%d", static_cast<int>(i + 1));
            row.SetText(0, text);
            std::snprintf(text, sizeof text, "%d", static_cast<int>(scores[i]));
            row.SetText(1, text);
            // The name is taken from a field of 20 bytes, and the 32-byte buffer leaves room for a
            // closing zero even if the field is full.
            guildinfo::CopyField(text, sizeof text, names[i], 20);
            row.SetText(2, text);
        }
        m_pList->AddItem(&row);
    }
    // The line about no winner appears only when not one rank has a positive score.
    m_pWarLose->Show(!anyone);
    if (!anyone) m_pWarLose->Refresh();
    m_pList->Refresh();
}
