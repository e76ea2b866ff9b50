/*
 * Runs two windows: a guild dungeon list with the tiers and reward of the chosen row, and a
 * hunting-map war request with its fee and a choice of maps. The first asks for its list on
 * creation, takes the answer through SetDungeonList and rebuilds the tier list at each selection.
 * The reward's unique found there is kept in m_siRewardItemUnique, which DrawFront reads to paint
 * the picture. The second fills its map box from the client's own map manager and sends no request
 * while being created.
 */
#include "dialogs/mall/events/GuildDungeon2Dialogs.h"

#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NTextMgr.h"
#include "NLib/cltCommonLogic.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "common/items/cltItemManager.h"
#include "common/map/cltMapManager.h"
#include "common/protocol/Msg2900GuildInfoBodies.h"
#include "dialogs/base/guilddungeon/GuildDungeonRows.h"
#include "graphics/CGraphics.h"
#include "interface/CComboBox.h"
#include "interface/CListBox.h"
#include "common/records/DialogIndexSocial.h"

// ---- the guild dungeon list, second form ----

const sMallLayout& CNGuildDungeon2Dlg::Layout() {
    // Built on the first call and shared by later ones.
    static const sMallLayout layout{"NInterface/Data/NPlayMatchDlg/Dlg_NGuildDungeon.ddf",
                                    "dialog_guilddungeon",
                                    {{"listbox", "listbox_dungeonlist", ID_DUNGEONS},
                                     {"button", "button_apply", ID_APPLY},
                                     {"statictext", "statictext_NONAME1", ID_CAPTION},
                                     {"statictext", "statictext_itemimage", ID_ITEMIMAGE},
                                     {"statictext", "statictext_itemname", ID_ITEMNAME},
                                     {"listbox", "listbox_itemlist", ID_TIERS}}};
    return layout;
}

CListBox* CNGuildDungeon2Dlg::GetDungeons() const { return Get<CListBox>(ID_DUNGEONS); }
CListBox* CNGuildDungeon2Dlg::GetTiers() const { return Get<CListBox>(ID_TIERS); }

// A second call on an open window returns at once, so the list is not requested again. The columns
// are set up before the request, so they are in place when SetDungeonList adds the rows.
void CNGuildDungeon2Dlg::Create() {
    if (m_bCreated) return;
    if (!Build(kIndex, Layout())) return;
    if (CListBox* list = GetDungeons()) {
        list->m_bBorder = list->m_bBackground = true;
        list->SetColumn(0, 80, GetTxtFromMgr(6727));
        list->SetColumn(1, 100, GetTxtFromMgr(6728));
        list->SetColumn(2, 50, GetTxtFromMgr(6729));
        list->SetColumn(3, 100, GetTxtFromMgr(6730));
        list->Enable(true);
        list->Refresh();
    }
    if (CListBox* tiers = GetTiers()) {
        tiers->m_bBorder = tiers->m_bBackground = true;
        tiers->SetColumn(0, 126, GetTxtFromMgr(6598));
        tiers->SetColumn(1, 100, GetTxtFromMgr(4166));
        tiers->Refresh();
    }
    // The rows are not there yet when the window appears; they come with the answer to this
    // request.
    if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_GUILDDUNGEON_LIST>(SI32{0});
    Show(true);
}

// Row parsing is left to FillGuildDungeonRows. What it stores as item data in column 0 is what
// SelectDungeon later hands to FillGuildDungeonTiers.
void CNGuildDungeon2Dlg::SetDungeonList(const UI8* body, UI32 size) {
    FillGuildDungeonRows(GetDungeons(), body, size, ClientLogic());
}

void CNGuildDungeon2Dlg::SelectDungeon() {
    CListBox* tiers = GetTiers();
    CListBox* list = GetDungeons();
    if (!tiers || !list) return;
    // Tiers, name and reward are cleared before the selection is read, so with no row chosen
    // nothing of the previous dungeon stays behind, and DrawFront paints no picture.
    tiers->Clear();
    SetText(ID_ITEMNAME, "");
    m_siRewardItemUnique = 0;
    SI16 row = -1, column = -1;
    list->GetSelectedIndex(&row, &column);
    cltCommonLogic* c = ClientLogic();
    if (row >= 0) {
        // One call does two jobs: it fills the tier rows and returns the unique of the reward
        // item, whose name is shown below and whose picture DrawFront paints.
        m_siRewardItemUnique = FillGuildDungeonTiers(tiers, list->GetItemData(row, 0), c);
        const cltItemManager* items = c ? MainManager<cltItemManager>(c) : nullptr;
        const char* name = items && m_siRewardItemUnique > 0 ? items->GetName(m_siRewardItemUnique) : nullptr;
        SetText(ID_ITEMNAME, name ? name : "");
        SetFormat(ID_ITEMNAME, 37);
    }
    tiers->Refresh();
}

void CNGuildDungeon2Dlg::OnEvent(SI32 event, SI32 id) {
    cltCommonLogic* c = ClientLogic();
    switch (id) {
    case 0: DeleteDialog(); return;
    case ID_DUNGEONS:
        if (event == EVENT_LISTBOX_SELECTION) SelectDungeon();
        return;
    case ID_APPLY:
        // The application is a window of its own; this one stays open behind it and passes no
        // selection along.
        if (event == EVENT_BUTTON_CLICKED && c) DialogHost().CreateInterface(DLG_GUILDDUNGEONAPPLY, false);
        return;
    default: return;
    }
}

// Paints over the finished controls, because the reward is a game sprite and not part of the
// layout. ID_ITEMIMAGE serves as the anchor for its position.
void CNGuildDungeon2Dlg::DrawFront(SI16 x, SI16 y) {
    cltCommonLogic* c = ClientLogic();
    const cltItemManager* items = c ? MainManager<cltItemManager>(c) : nullptr;
    const CControllerObj* place = GetControl(ID_ITEMIMAGE);
    SI32 image = 0, frame = 0;
    // The order matters: the pointers are tested before GetItemGImgNum is called, and image and
    // frame are valid only when that call succeeds.
    if (m_siRewardItemUnique <= 0 || !items || !place || !items->GetItemGImgNum(m_siRewardItemUnique, image, frame))
        return;
    // The position adds window, offset and control, plus 8 to the right: a window at x 100, offset
    // 0 and a control at 20 put the sprite at 128. A sprite that is not available is skipped.
    if (const CSprFile* spr = GlobalSpr(image))
        g_Graphics.PutSpr(spr, m_siX + x + place->m_siX + 8, m_siY + y + place->m_siY, frame, false);
}

// ---- the hunting-map war request ----

const sMallLayout& CNGuildHutmapRequestDlg::Layout() {
    static const sMallLayout layout{"NInterface/Data/NPlayMatchDlg/DLG_NGuildHutmapRequest.ddf",
                                    "dialog_huntmapwarrequest",
                                    {{"statictext", "statictext_npcmenu1", ID_NPC},
                                     {"statictext", "statictext_npcmenu2", ID_FEE},
                                     {"combobox", "combobox_NONAME1", ID_MAPS},
                                     {"button", "button_NONAME1", ID_BUTTON1},
                                     {"button", "button_NONAME2", ID_BUTTON2},
                                     {"button", "button_NONAME3", ID_CLOSE},
                                     {"statictext", "statictext_NONAME1", ID_CAPTION},
                                     {"listbox", "listbox_NONAME2", ID_GUILDS}}};
    return layout;
}

CComboBox* CNGuildHutmapRequestDlg::GetMaps() const { return Get<CComboBox>(ID_MAPS); }

// Sets up the guild list's columns without adding rows, writes the fee and fills the map box
// before the window is shown.
void CNGuildHutmapRequestDlg::Create() {
    if (m_bCreated) return;
    if (!Build(kIndex, Layout())) return;
    if (CListBox* guilds = Get<CListBox>(ID_GUILDS)) {
        guilds->m_bBorder = guilds->m_bBackground = true;
        guilds->SetColumn(0, 100, "\xB1\xE6\xB5\xE5\xB8\xED");  // guild name
        guilds->SetColumn(1, 50, "\xBD\xC2");                   // wins
        guilds->SetColumn(2, 50, "\xB9\xAB");                   // draws
        guilds->SetColumn(3, 50, "\xC6\xD0");                   // losses
        guilds->SetColumn(4, 50, "BGP");
        guilds->Refresh();
    }
    for (SI16 id : {ID_NPC, ID_FEE})
        if (CControllerObj* c = GetControl(id)) c->m_bBorder = c->m_bBackground = true;
    char fee[256] = {};
    // The fee text is a template from the text manager; kFee is put into it here, so changing the
    // constant changes the displayed amount as well.
    FormatDataText(fee, sizeof fee, GetTxtFromMgr(5876), {kFee});
    SetText(ID_FEE, fee);
    SetKindPortrait(ID_NPC, "KIND_BATTLEZONE");
    FillMapList();
    Show(true);
}

// Does not clear the box first, so a second call would add each map again; Create calls it once
// per window.
void CNGuildHutmapRequestDlg::FillMapList() {
    CComboBox* maps = GetMaps();
    cltCommonLogic* c = ClientLogic();
    const cltMapManager* manager = c ? MainManager<cltMapManager>(c) : nullptr;
    if (!maps || !manager) return;
    // Covers map numbers 0 to 399; a guild dungeon map numbered 400 or higher would not be listed.
    for (SI32 map = 0; map < 400; ++map) {
        if (!manager->IsGuildDungeonMap(map)) continue;
        sComboBoxItem item{};
        const char* name = manager->GetMapName(map);
        // The item carries the map number beside its name, so a choice can be traced back to the
        // map even though box rows and map numbers differ. A map without a name is listed with
        // empty text.
        item.Set(map, name ? name : "");
        maps->AddItem(&item);
    }
    maps->Refresh();
}

void CNGuildHutmapRequestDlg::OnEvent(SI32 event, SI32 id) {
    // Control 0 closes on any event, the close button on a click alone.
    if (id == 0 || (id == ID_CLOSE && event == EVENT_BUTTON_CLICKED)) DeleteDialog();
}
