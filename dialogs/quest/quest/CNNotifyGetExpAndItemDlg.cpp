/*
 * Fills a small notice with a reward text and the reward item's picture, then shows it. Each
 * public Show method chooses a text number and its values, and they all end in ShowText, which
 * adds the bonus line and makes the window visible. Create must have run first, because the text
 * box and the picture are used without a null test.
 */
#include "dialogs/quest/quest/CNNotifyGetExpAndItemDlg.h"

#include <cstring>
#include <string>

#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "common/items/cltItemManager.h"
#include "common/records/cltItem.h"
#include "dialogs/base/side/SidePlacement.h"
#include "dialogs/quest/QuestDialogParts.h"
#include "interface/CEditBox.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CListView.h"

using questdialogs::Bind;

namespace {

constexpr char kLayout[] = "NInterface/Data/NNotifyGetExpAndItemDlg/DLG_NNotifyGetExpAndItem.ddf";
constexpr char kEntry[] = "dialog_notifygetexpanditem";
constexpr SI16 kTop = 80;
constexpr SI32 kBonusText = 6892;
constexpr SI32 kVillageTitle = 5614;
constexpr SI16 kTitleHeight = 13;

// The item's full name; empty when the item has none.
std::string FullName(const cltItem& item) {
    cltCommonLogic* c = ClientLogic();
    // The manager is looked up only for a real item, so an empty record yields an empty name
    // without a lookup.
    const cltItemManager* items = c && item.siUnique > 0 ? MainManager<cltItemManager>() : nullptr;
    char name[128] = {};
    if (!items || !item.GetFullName(items, name, sizeof name)) return {};
    return name;
}

}  // namespace

CNNotifyGetExpAndItemDlg::CNNotifyGetExpAndItemDlg() = default;
CNNotifyGetExpAndItemDlg::~CNNotifyGetExpAndItemDlg() = default;

void CNNotifyGetExpAndItemDlg::Create() {
    // ClosedByToggle handles the second call, in which case nothing below may run on this dialog.
    if (questdialogs::ClosedByToggle(this, m_bBuilt)) return;
    CInterfaceFactory factory;
    questdialogs::CreateFromLayout(this, factory, kLayout, kIndex, kEntry,
                                   &questdialogs::ForwardEvent<CNNotifyGetExpAndItemDlg>, 0, kTop, 300, 140);
    // The sideways position depends on the layout's width, which the factory knows only after the
    // layout was loaded above.
    sideplace::Place(this, sideplace::EntryWidth(factory, kEntry), kTop);
    m_pPicture = Bind<CListView>(this, factory, ID_PICTURE, "listview_item_image", [](CListView& v) {
        v.Create(ID_PICTURE, nullptr, 0, false, 0, 10, 30, 40, 40, 40, 40, 0, 0, 0, 0, 36, 36, false, true, false, 0, 0);
    });
    m_pExplain = Bind<CEditBox>(this, factory, ID_EXPLAIN, "editbox_explain", [](CEditBox& e) {
        e.Create(ID_EXPLAIN, nullptr, nullptr, 0, false, 0, 60, 30, 230, 100, 230, 100, true, true, 14, kTextSize);
    });
}

void CNNotifyGetExpAndItemDlg::OnEvent(SI32, SI32 controlId) {
    if (controlId == 0) DeleteDialog();
}

void CNNotifyGetExpAndItemDlg::SetPicture(const cltItem& item) {
    // The count goes in with the item; when no cell can be shown, the view is cleared so that an
    // earlier reward's picture does not remain.
    if (!questdialogs::ShowItemCell(m_pPicture.get(), item, item.siItemNum)) m_pPicture->Clear();
}

// Joins the text and the optional bonus line in one buffer of kTextSize bytes. A bonus of 0 or
// less adds nothing, and a bonus line that cannot be formatted is left out while the main text
// still appears.
void CNNotifyGetExpAndItemDlg::ShowText(const char* text, SI32 bonus) {
    char out[kTextSize] = {};
    CopyStringN(out, text, sizeof out);
    if (bonus > 0) {
        char extra[kTextSize] = {};
        if (FormatDataText(extra, sizeof extra, GetTxtFromMgr(kBonusText), {bonus})) {
            const size_t used = std::strlen(out);
            // Only the space left is offered: after 500 characters of text, 512 - 500 = 12 bytes
            // remain for the bonus line.
            CopyStringN(out + used, extra, static_cast<SI32>(sizeof out - used));
        }
    }
    m_pExplain->SetText(out);
    m_bShown = true;
    Show(true);
}

bool CNNotifyGetExpAndItemDlg::ShowItemText(SI32 textNumber, const cltItem& item, SI32 exp, SI32 bonus) {
    const std::string name = FullName(item);
    // Returns before the picture or the text is touched, so a nameless item neither opens the
    // notice nor alters one already showing.
    if (name.empty()) return false;
    const std::string num = std::to_string(item.siItemNum), gained = std::to_string(exp);
    char text[kTextSize] = {};
    FillTextTemplate(text, sizeof text, GetTxtFromMgr(textNumber), "item", name.c_str(), "num", num.c_str(), "exp",
                     gained.c_str());
    SetPicture(item);
    ShowText(text, bonus);
    return true;
}

void CNNotifyGetExpAndItemDlg::ShowDailyQuestReward(const cltItem& item, SI32 exp, SI32 bonus, SI64 money) {
    // Without money the item notice, text 1890, is used. With money the item is ignored: the text
    // names the money first and the experience second, and the picture view is not changed.
    if (money <= 0) {
        ShowItemText(1890, item, exp, bonus);
        return;
    }
    char text[kTextSize] = {};
    // After a failed format the buffer is emptied, so no partial text is shown; the bonus can
    // still appear.
    if (!FormatDataText(text, sizeof text, GetTxtFromMgr(10054), {money, exp})) text[0] = '\0';
    ShowText(text, bonus);
}

void CNNotifyGetExpAndItemDlg::ShowDailyQuest2Reward(const cltItem& item, SI32 exp, SI32 bonus) {
    ShowItemText(8369, item, exp, bonus);
}

void CNNotifyGetExpAndItemDlg::ShowDailyQuest3Reward(const cltItem& item, SI32 exp, SI32 bonus) {
    ShowItemText(8370, item, exp, bonus);
}

void CNNotifyGetExpAndItemDlg::ShowVillageReward(SI32 itemUnique, SI32 count, SI32 villagePoints) {
    if (itemUnique <= 0 || count <= 0) return;
    cltCommonLogic* c = ClientLogic();
    const cltItemManager* items = c ? MainManager<cltItemManager>() : nullptr;
    const char* name = items ? items->GetName(itemUnique) : nullptr;
    SetTitle(GetTxtFromMgr(kVillageTitle), kDialogTitleColor, kTitleHeight, 0, 0);
    const std::string num = std::to_string(count), points = std::to_string(villagePoints);
    char text[kTextSize] = {};
    // A prize without a name is still announced, with an empty name, unlike in ShowItemText.
    FillTextTemplate(text, sizeof text, GetTxtFromMgr(8119), "item", name ? name : "", "num", num.c_str(),
                     "villagepoint", points.c_str());
    cltItem item;
    // The caller passes only a number and a count, so a temporary item is set up to feed the
    // picture; Init comes first so that its other fields have defined values.
    item.Init();
    item.siUnique = itemUnique;
    item.siItemNum = count;
    SetPicture(item);
    ShowText(text, 0);
}
