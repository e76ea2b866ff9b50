/*
 * Runs the two guild dungeon dialogs: one lists dungeons and the reward of the selected one, the
 * other takes a guild's application for a dungeon map. Each builds its controls once, sends
 * requests through DialogHost and gets the answers back as raw message bodies in SetList or
 * SetStatus. The apply button of the first dialog opens the second. There the chosen map number is
 * the shared state: it selects which applicants to ask for, and it travels through the
 * confirmation box to the final request. Controls must exist before an answer is delivered,
 * because the answers are written straight into them.
 */
#include "dialogs/social/guild/CNGuildDungeonDlg.h"

#include <cstdio>
#include <cstring>
#include <utility>

#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "common/items/cltGuildDungeonItemInfo.h"
#include "common/items/cltItemManager.h"
#include "common/map/cltMapManager.h"
#include "common/protocol/Msg2900GuildInfoBodies.h"
#include "dialogs/base/guilddungeon/GuildDungeonRows.h"
#include "dialogs/social/guild/GuildInfoParts.h"
#include "graphics/CGraphics.h"
#include "interface/CButton.h"
#include "interface/CComboBox.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CListBox.h"
#include "interface/CStaticText.h"
#include "interface/ListRows.h"
#include "platform/CodePage.h"

using guildinfo::Control;

namespace {

constexpr const char* kDungeonLayout = "NInterface/Data/NPlayMatchDlg/Dlg_NGuildDungeon.ddf";
constexpr const char* kApplyLayout = "NInterface/Data/NPlayMatchDlg/Dlg_NGuildDungeonApply.ddf";
constexpr SI32 kFormatCentred = 37;
// Pushed with the confirmation box and compared again in RetMsgBox, so both places have to use the
// same number.
constexpr SI16 kApplyQuestion = 0;

enum : SI32 {
    TEXT_APPLY_TITLE = 6735,
    TEXT_APPLY = 6736,
    TEXT_HELP_TITLE = 6931,
    TEXT_HELP = 6930,
};

// The size is the same for all buttons made here, 70 by 20; callers choose the position. The
// lambda takes its values by copy.
std::unique_ptr<CButton> MakeButton(CDialogController* dialog, CInterfaceFactory& factory, SI16 id, const char* name,
                                    SI16 x, SI16 y) {
    return Control<CButton>(dialog, factory, id, name, [id, x, y](CButton& b) {
        b.Create(id, nullptr, nullptr, 0, false, 1, x, y, 70, 20, 70, 20);
    });
}

std::unique_ptr<CListBox> MakeList(CDialogController* dialog, CInterfaceFactory& factory, SI16 id, const char* name,
                                   SI16 x, SI16 y, SI16 width, SI16 height) {
    auto list = Control<CListBox>(dialog, factory, id, name, [id, x, y, width, height](CListBox& l) {
        l.Create(id, nullptr, 0, false, 0, x, y, width, height, width, height, false, false, true, true, 18, false, 0);
    });
    guildinfo::FrameList(list.get());
    return list;
}

std::unique_ptr<CStaticText> MakeStatic(CDialogController* dialog, CInterfaceFactory& factory, SI16 id,
                                        const char* name, SI16 x, SI16 y, SI16 width, SI16 height) {
    return Control<CStaticText>(dialog, factory, id, name, [id, x, y, width, height](CStaticText& s) {
        s.Create(id, nullptr, nullptr, 0, false, 0, x, y, width, height, width, height);
    });
}

}  // namespace

// ---- CNGuildDungeonDlg ----

CNGuildDungeonDlg::CNGuildDungeonDlg() = default;
// Defaulted here and not in the header: the header only forward-declares the control classes, and
// unique_ptr needs the complete type to delete one.
CNGuildDungeonDlg::~CNGuildDungeonDlg() = default;

// A static function has no object, so the dialog pointer is cast back. If it is null or another
// dialog class, the cast gives null and the event is dropped.
void CNGuildDungeonDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* self = dynamic_cast<CNGuildDungeonDlg*>(dialog)) self->OnEvent(event, controlId);
}

// The flag is set before anything is built, so a repeated call neither replaces the controls nor
// sends the list request again.
void CNGuildDungeonDlg::Create() {
    if (m_bBuilt) return;
    m_bBuilt = true;
    CInterfaceFactory factory;
    guildinfo::BuildDialog(this, factory, kDungeonLayout, "dialog_guilddungeon", kIndex, &Callback, 360, 400);
    m_pDungeons = MakeList(this, factory, ID_DUNGEONS, "listbox_dungeonlist", 10, 30, 340, 160);
    m_pApply = MakeButton(this, factory, ID_APPLY, "button_apply", 280, 195);
    m_pFrame = MakeStatic(this, factory, ID_FRAME, "statictext_NONAME1", 10, 220, 100, 100);
    m_pItemImage = MakeStatic(this, factory, ID_ITEMIMAGE, "statictext_itemimage", 20, 230, 40, 40);
    m_pItemName = MakeStatic(this, factory, ID_ITEMNAME, "statictext_itemname", 10, 300, 100, 18);
    m_pTiers = MakeList(this, factory, ID_TIERS, "listbox_itemlist", 120, 220, 230, 130);
    // Widths are paired with text numbers so that a column and its title stay together. The widths
    // add up to 330 (80 + 100 + 50 + 100) inside a list 340 wide; a wider column has 10 to spare.
    static constexpr struct {
        SI16 width;
        SI32 title;
    } kDungeonColumns[] = {{80, 6727}, {100, 6728}, {50, 6729}, {100, 6730}};
    for (SI16 i = 0; i < 4; ++i)
        m_pDungeons->SetColumn(i, kDungeonColumns[i].width, GetTxtFromMgr(kDungeonColumns[i].title));
    m_pTiers->SetColumn(0, 126, GetTxtFromMgr(6598));
    m_pTiers->SetColumn(1, 100, GetTxtFromMgr(4166));
    // The request body is a plain four-byte zero. It is sent last, when the list that SetList
    // fills already exists.
    const SI32 zero = 0;
    if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_GUILDDUNGEON_LIST>(zero);
}

void CNGuildDungeonDlg::OnEvent(SI32 event, SI32 controlId) {
    switch (controlId) {
        case 0: DeleteDialog(); return;
        // Event 24 is the one list event that leads to a new reward; others from this list are
        // ignored.
        case ID_DUNGEONS:
            if (event == 24) ShowReward();
            return;
        case ID_APPLY:
            if (event == 0)
                if (ClientLogic()) DialogHost().CreateInterface(CNGuildDungeonApplyDlg::kIndex, false);
            return;
        default: return;
    }
}

void CNGuildDungeonDlg::SetList(const UI8* body, UI32 size) { FillGuildDungeonRows(m_pDungeons.get(), body, size, ClientLogic()); }

// Everything shown for the previous dungeon is reset first. Without a selected row the tier list
// and name therefore stay empty and the item number stays 0, which also keeps DrawFront from
// drawing a picture.
void CNGuildDungeonDlg::ShowReward() {
    m_pTiers->Clear();
    m_pItemName->SetText("", kFormatCentred);
    m_siRewardItem = 0;
    SI16 row = -1, column = -1;
    m_pDungeons->GetSelectedIndex(&row, &column);
    cltCommonLogic* c = ClientLogic();
    if (row >= 0) {
        // The row's data word, not its position, identifies the dungeon, since SetList makes no
        // row for a map number of 0. The call both fills the tier list and returns the reward
        // item.
        m_siRewardItem = FillGuildDungeonTiers(m_pTiers.get(), m_pDungeons->GetItemData(row, 0), c);
        const cltItemManager* items = c ? MainManager<cltItemManager>(c) : nullptr;
        const char* name = items && m_siRewardItem ? items->GetName(m_siRewardItem) : nullptr;
        m_pItemName->SetText(name ? name : "", kFormatCentred);
    }
    m_pTiers->Refresh();
}

// Draws the reward item's picture over the image control. The tests run left to right, so the
// image lookup, which also fills image and frame, is reached only with a positive item number and
// an item manager.
void CNGuildDungeonDlg::DrawFront(SI16 x, SI16 y) {
    cltCommonLogic* c = ClientLogic();
    const cltItemManager* items = c ? MainManager<cltItemManager>(c) : nullptr;
    SI32 image = 0, frame = 0;
    if (m_siRewardItem <= 0 || !items || !m_pItemImage || !items->GetItemGImgNum(m_siRewardItem, image, frame)) return;
    // The position is the dialog's origin plus the passed offset plus the control's own place, and
    // 8 more to the right. With the dialog at 100, offset 0 and the control at 20, the picture
    // starts at 128.
    if (const CSprFile* spr = GlobalSpr(image))
        g_Graphics.PutSpr(spr, m_siX + x + m_pItemImage->m_siX + 8, m_siY + y + m_pItemImage->m_siY, frame, false);
}

// ---- CNGuildDungeonApplyDlg ----

CNGuildDungeonApplyDlg::CNGuildDungeonApplyDlg() = default;
CNGuildDungeonApplyDlg::~CNGuildDungeonApplyDlg() = default;

void CNGuildDungeonApplyDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* self = dynamic_cast<CNGuildDungeonApplyDlg*>(dialog)) self->OnEvent(event, controlId);
}

void CNGuildDungeonApplyDlg::Create() {
    if (m_bBuilt) return;
    m_bBuilt = true;
    CInterfaceFactory factory;
    guildinfo::BuildDialog(this, factory, kApplyLayout, "dialog_guilddungeonapply", kIndex, &Callback, 240, 300);
    m_pMaps = Control<CComboBox>(this, factory, ID_MAPS, "combobox_dungeon", [](CComboBox& c) {
        c.Create(ID_MAPS, nullptr, 0, false, 0, 10, 30, 150, 17, 150, 17, 150, 0, 0);
    });
    m_pStatus = MakeList(this, factory, ID_STATUS, "listbox_status", 10, 55, 220, 200);
    m_pApply = MakeButton(this, factory, ID_APPLY, "button_apply", 90, 265);
    m_pHelp = MakeButton(this, factory, ID_HELP, "button_help", 165, 265);
    m_pStatus->SetColumn(0, 100, GetTxtFromMgr(6548));
    m_pStatus->SetColumn(1, 90, GetTxtFromMgr(6731));
    cltCommonLogic* c = ClientLogic();
    // Grade 1 can apply; for other grades the button stays visible but disabled. The status list
    // remains usable for them.
    if (guildinfo::OwnGuildGrade(c) != 1) m_pApply->Enable(false);
    const cltMapManager* maps = c ? MainManager<cltMapManager>(c) : nullptr;
    // Without a map manager the loop does not run and the box stays empty.
    for (SI32 i = 0; maps && i < MAX_MAPINFO_NUMBER; ++i) {
        if (!maps->IsGuildDungeonMap(i)) continue;
        sComboBoxItem item{};
        platform::CopyText(item.szText, sizeof item.szText, guildinfo::MapName(c, i));
        // Positions in the box differ from map numbers, so the map number is stored with the item.
        // If maps 12 and 40 are the guild dungeons, rows 0 and 1 carry 12 and 40, and choosing row
        // 1 sets m_siChosenMap to 40.
        item.siData = i;
        m_pMaps->AddItem(&item);
    }
    m_pMaps->Refresh();
}

void CNGuildDungeonApplyDlg::OnEvent(SI32 event, SI32 controlId) {
    switch (controlId) {
        case 0: DeleteDialog(); return;
        case ID_MAPS:
            if (event != 3) return;
            // Cleared before the selection is read, so an event without a selected row leaves no
            // earlier map chosen.
            m_siChosenMap = 0;
            if (m_pMaps->m_siSelected >= 0) {
                m_siChosenMap = m_pMaps->GetItemData(m_pMaps->m_siSelected);
                RequestStatus();
            }
            return;
        case ID_APPLY:
            if (event == 0) Apply();
            return;
        case ID_HELP:
            if (event == 0) guildinfo::Notify(ClientLogic(), TEXT_HELP_TITLE, TEXT_HELP);
            return;
        default: return;
    }
}

// Map 0 means that nothing is chosen, and no request is sent for it.
void CNGuildDungeonApplyDlg::RequestStatus() {
    if (m_siChosenMap > 0)
        if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_GUILDDUNGEON_STATUS>(m_siChosenMap);
}

void CNGuildDungeonApplyDlg::SetStatus(const UI8* body, UI32 size) {
    const sGuildDungeonStatusAnswer status = ReadBody<sGuildDungeonStatusAnswer>(body, size);
    // Indices are sorted instead of the answer itself, so a guild's name and value stay paired.
    // Values 3, 3, 7 start as order 0, 1, 2; the exchange of the first and last gives 2, 1, 0, so
    // the two equal entries end up reversed.
    SI32 order[kApplicants];
    for (SI32 i = 0; i < kApplicants; ++i) order[i] = i;
    // the exchange order: equal values end where the exchanges leave them, not in arrival order
    for (SI32 p = 0; p < kApplicants - 1; ++p)
        for (SI32 q = p + 1; q < kApplicants; ++q)
            if (status.siValue[order[p]] < status.siValue[order[q]]) std::swap(order[p], order[q]);
    m_pStatus->Clear();
    for (SI32 k = 0; k < kApplicants; ++k) {
        const SI32 i = order[k];
        char name[14];
        guildinfo::CopyField(name, sizeof name, status.szGuild[i], sizeof status.szGuild[i]);
        // Unused slots are recognised by the empty name and not by the value: a named guild with
        // value 0 still gets its row.
        if (!name[0]) continue;
        sListBoxItem row;
        row.SetText(0, name);
        // Enough for the longest 32-bit number, -2147483648, which takes 11 characters and the
        // terminator.
        char value[16];
        std::snprintf(value, sizeof value, "%d", static_cast<int>(status.siValue[i]));
        row.SetText(1, value);
        m_pStatus->AddItem(&row);
    }
    m_pStatus->Refresh();
}

void CNGuildDungeonApplyDlg::Apply() {
    cltCommonLogic* c = ClientLogic();
    if (!c) return;
    char text[512];
    // If the map name cannot be put into the text, the unformatted text is shown, so the question
    // still appears.
    if (!FormatDataText(text, sizeof text, GetTxtFromMgr(TEXT_APPLY), {guildinfo::MapName(c, m_siChosenMap)}))
        platform::CopyText(text, sizeof text, GetTxtFromMgr(TEXT_APPLY));
    sMsgBox box{};
    box.Set(this, GetTxtFromMgr(TEXT_APPLY_TITLE), text, 1, kApplyQuestion);
    // The box carries its own copy of the map number. Choosing another map while the question is
    // open does not change what the answer applies for.
    UI8 data[sizeof m_siChosenMap];
    std::memcpy(data, &m_siChosenMap, sizeof data);
    DialogHost().PushMsgBox(&box, data, sizeof data);
}

// The answer carries the map the question was asked for: four bytes, not one.
void CNGuildDungeonApplyDlg::RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) {
    // The size is cast to SI16 to keep the comparison signed; against an unsigned size a negative
    // length would turn into a huge number and pass. A length of 3 is refused, 4 is enough.
    if (msgNumber != kApplyQuestion || !ok || !data || dataLength < static_cast<SI16>(sizeof(SI32))) return;
    SI32 map = 0;
    std::memcpy(&map, data, sizeof map);
    if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_GUILDDUNGEON_APPLY>(map);
}
