#pragma once
// Sending to a group: the post office's group tab (switch 133) and the group window (345) beside
// the post office, whose list rows are the group (at most 100 names, the places of a request).
// The window lives while the tab is shown. Main thread only.
#include <memory>

#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexStructures.h"
#include "dialogs/base/structure/CNStrTabDlg.h"
#include "interface/CControllerMap.h"
#include "interface/CDialogController.h"

class CItemListSelection;
class CListBox;

class CNPostOfficeGroupListDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_POSTOFFICEGROUPLIST;
    static constexpr const char* kLayoutFile = "NInterface/Data/NStructureDlg/DLG_PostOfficeGroupList.ddf";
    static constexpr const char* kDialogName = "dialog_PostOfficeGroupList";
    enum : SI16 {
        ID_LIST = 453,
        ID_NAME_LABEL = 454,
        ID_NAME = 455,
        ID_ADD = 456,
        ID_DEL = 457,
        ID_GROUP_LABEL = 458,
        ID_FRIENDS = 459,
        ID_GUILD = 460,
        ID_VILLAGE = 461,
    };
    static constexpr SI32 kMaxNames = 100;
    static constexpr UI32 kListBodySize = 2500;
    static constexpr SI64 kMessageCost = 500;

    void Create() override;
    void NotifyEvent(SI32 event, SI32 controlId);

    SI32 GetUserCount() const;
    // Answer 2025: 100 names, levels, villages and connected flags; the own name is left out.
    void SetUserList(const UI8* body, UI32 size);
    // Answer 2027 (a body too short reads zeros): one row unless the name is listed in any case.
    void AddUser(const UI8* body, UI32 size);
    // 2021 when the stack at the position holds count for every name; else the notify window.
    void SendItemToGroup(SI32 position, SI32 unique, SI32 count);
    void SendMessageToGroup(const char* text);

    CListBox* GetList() const;
    template <class T>
    T* Get(SI16 id) const {
        return m_controls.Get<T>(id);
    }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    // false (nothing added) at 100 rows
    bool AddRow(const char* name, SI32 level, SI32 village, bool connected);
    // The rows' names in the 100 places; false when there is none.
    bool CollectNames(char (&names)[kMaxNames][20]) const;

    CControllerMap m_controls;
    bool m_bBuilt = false;
};

class CNPostOfficeSendItem2Dlg : public CNStrTabDlg {
public:
    enum : SI32 {
        MAP_LABEL = 0,
        MAP_RECEIVER = 1,
        MAP_ITEMNAME = 2,
        MAP_AMOUNT = 3,
        MAP_TOLINE = 4,
        MAP_MESSAGE = 5,
        MAP_INVENTORY = 6,
        MAP_SENDITEM = 7,
        MAP_SENDMSG = 8,
    };
    enum : SI16 { MSG_GROUP_ITEM = 10, MSG_GROUP_MSG = 11 };

    CNPostOfficeSendItem2Dlg();
    ~CNPostOfficeSendItem2Dlg() override;
    void InitDlg() override;
    // Showing the tab builds the group window at the post office's right edge; hiding destroys it.
    void Show() override;
    void Hide() override;
    void Action() override;
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;
    void NotifyEvent(SI32 event, SI32 controlId, CControllerObj* control) override;

private:
    CNPostOfficeGroupListDlg* Group() const;
    void DestroyGroup();
    std::unique_ptr<CItemListSelection> m_pSelection;
};
