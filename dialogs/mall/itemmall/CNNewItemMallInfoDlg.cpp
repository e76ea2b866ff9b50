/*
 * Fills and runs the small window shown after a purchase: Show writes the product's name and count
 * into two of the texts that Create has built, and OnEvent leads on to the charge page or closes
 * the window.
 */
#include "dialogs/mall/itemmall/CNNewItemMallInfoDlg.h"

#include <cstring>
#include <string>

#include "client/DialogClient.h"
#include "dialogs/mall/itemmall/ChargePages.h"

const sMallLayout& CNNewItemMallInfoDlg::Layout() {
    static std::vector<std::string> names;
    static const sMallLayout layout = [] {
        // The layout takes c_str() pointers into these strings, so room is reserved for more than
        // the eleven added: push_back then moves none of them.
        names.reserve(16);
        sMallLayout l{"NInterface/Data/NNewItemMallDlg/DLG_NNewItemMallInfo.ddf", "dialog_info", {}};
        for (SI16 i = 0; i < 11; ++i) {
            names.push_back("statictext_NONAME" + std::to_string(i + 1));
            l.controls.push_back({"statictext", names.back().c_str(), static_cast<SI16>(ID_TEXT1 + i)});
        }
        l.controls.push_back({"button", "button_NONAME1", ID_CHARGE});
        l.controls.push_back({"button", "button_NONAME2", ID_CLOSE});
        return l;
    }();
    return layout;
}

void CNNewItemMallInfoDlg::Create() {
    // Creating the dialog while it is open closes it, so a second call works as a toggle.
    if (m_bCreated) {
        DeleteDialog();
        return;
    }
    if (!Build(kIndex, Layout())) return;
    m_siX = 445;
    m_siY = 185;
    for (SI16 id = ID_TEXT1 + 7; id <= ID_TEXT1 + 10; ++id) ShowControl(id, false);
    SetTopMost(true);
}

void CNNewItemMallInfoDlg::Show(const sItemMallProduct& product, SI32 count) {
    // One byte less than the zeroed buffer is copied, so the text ends even if szName fills its
    // field.
    char name[ITEMMALL_NAME_SIZE] = {};
    std::memcpy(name, product.szName, sizeof name - 1);
    SetText(ID_NAME, name);
    SetText(ID_COUNT, std::to_string(count));
}

void CNNewItemMallInfoDlg::OnEvent(SI32 event, SI32 id) {
    if (event != EVENT_BUTTON_CLICKED) return;
    cltCommonLogic* c = ClientLogic();
    if (id == ID_CHARGE && c) OpenChargePage(*c, eChargeWindow::Result);
    else if (id == ID_CLOSE || id == 0) DeleteDialog();
}
