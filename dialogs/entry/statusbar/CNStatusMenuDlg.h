#pragma once
// The status bar's menus: the status menu (323) with six functions and two button menus, the
// community one (324) and the system one (325). Built in code, once, hidden until the player opens
// them; every function hides all three.
#include <memory>

#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexEntry.h"
#include "interface/CButton.h"
#include "interface/CDialogController.h"

class cltCommonLogic;

struct sStatusMenuItem {
    SI32 siId;
    char szCaption[32];  // at most 31 characters
};

class CNStatusMenuDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_STATUSMENU;
    static constexpr SI32 kButtons = 6;
    enum : SI16 {
        ID_SKILL = 288,
        ID_MAGIC = 289,
        ID_QUEST = 290,
        ID_MENU1 = 291,
        ID_MENU2 = 292,
        ID_HOMEPAGE = 293,
    };

    CNStatusMenuDlg();
    ~CNStatusMenuDlg() override;

    void Create() override;
    // True shows the status menu; false hides it and both button menus.
    void ShowMenu(bool show);
    void OnEvent(SI32 event, SI32 controlId, CControllerObj* control);

    CButton* GetButton(SI32 slot) const { return slot >= 0 && slot < kButtons ? m_pButtons[slot].get() : nullptr; }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    std::unique_ptr<CButton> m_pButtons[kButtons];
};

// The two button menus: one button per item.
class CNStatusButtonMenuBase : public CDialogBase {
public:
    static constexpr SI32 kMaxItems = 10;
    ~CNStatusButtonMenuBase() override;

    SI32 GetItemCount() const { return m_siItems; }
    const sStatusMenuItem& GetItem(SI32 i) const { return m_clItems[i]; }
    CButton* GetButton(SI32 i) const { return i >= 0 && i < m_siItems ? m_pButtons[i].get() : nullptr; }
    void OnEvent(SI32 event, SI32 controlId, CControllerObj* control);

protected:
    // The items, then the dialog at (map-view origin x + 194, y) with one button per item.
    void Build(SI16 index, const sStatusMenuItem* items, SI32 count, SI16 y);
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);

    sStatusMenuItem m_clItems[kMaxItems] = {};
    SI32 m_siItems = 0;
    std::unique_ptr<CButton> m_pButtons[kMaxItems];
};

class CNStatusButtonMenuDlg : public CNStatusButtonMenuBase {
public:
    static constexpr SI16 kIndex = DLG_STATUSBUTTONMENU;
    enum : SI16 {
        ID_RESIDENTS = 294,
        ID_NONE = 295,
        ID_TEACHER = 296,
        ID_GUILD = 297,
        ID_FRIENDS = 298,
        ID_SHOP0 = 299,
        ID_SHOP1 = 300,
        ID_MASTERS = 301,
        ID_PVPLEAGUE = 302,
    };
    void Create() override;
};

class CNStatusButtonMenu2Dlg : public CNStatusButtonMenuBase {
public:
    static constexpr SI16 kIndex = DLG_STATUSBUTTONMENU2;
    enum : SI16 {
        ID_MINIMAP = 303,
        ID_OPTIONS = 304,
        ID_SCREENSHOT = 305,
        ID_HELP = 306,
        ID_EXIT = 307,
    };
    void Create() override;
};

namespace statusmenu {

// What a menu item does, after the three menus were hidden (the two sub-menu buttons excepted).
void RunItem(cltCommonLogic* client, SI32 id);
// The edition's home page for the service area and the account id; null for none.
const char* HomePage(UI32 serviceArea, const char* accountId);
// The status menu and both button menus hidden.
void HideMenus(cltCommonLogic* client);

}  // namespace statusmenu
