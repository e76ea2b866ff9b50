#pragma once
// CNAccountBookBaseDlg (212): the city hall's treasury, opened from its finance tab: the money it
// holds and its latest money movements with date, description and amount, shown by the one page
// the window builds (its two further page buttons stay disabled). Main thread only.
#include <memory>

#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexStructures.h"
#include "interface/CControllerMap.h"
#include "interface/CDialogController.h"

class CNAccountBookPart1Dlg : public CDialogBase {
public:
    static constexpr const char* kLayoutFile = "NInterface/Data/NStructureDlg/NAccountBook/DLG_AccountBookPart1.ddf";
    static constexpr const char* kDialogName = "dialog_accountbook_part1";
    static constexpr SI16 kId = 213;
    enum : SI16 { ID_LABEL1 = 280, ID_LABEL2 = 281, ID_LABEL3 = 282, ID_MONEY = 283, ID_LIST = 284 };

    ~CNAccountBookPart1Dlg() override;
    // Built hidden under the window; the city hall's list is drawn again once.
    void Build(CDialogController* parent);
    // The money every time; the records once they have come.
    void Action() override;

    template <class T = CControllerObj>
    T* Get(SI16 id) const { return m_controls.Get<T>(id); }

private:
    static void Callback(CDialogController*, SI32, SI32, CControllerObj*) {}

    CControllerMap m_controls;
};

class CNAccountBookBaseDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_ACCOUNTBOOKBASE;
    static constexpr const char* kLayoutFile = "NInterface/Data/NStructureDlg/NAccountBook/DLG_AccountBookBase.ddf";
    static constexpr const char* kDialogName = "dialog_accountbookbase";
    enum : SI16 { ID_PAGE1 = 275, ID_PAGE2 = 276, ID_PAGE3 = 277, ID_CLOSE = 278, ID_OUTLINE = 279 };
    static constexpr UI32 kActionInterval = 1000;

    ~CNAccountBookBaseDlg() override;
    // A second call deletes the window.
    void Create() override;
    void Action() override;
    void OnEvent(SI32 event, SI32 controlId);

    CNAccountBookPart1Dlg* GetPage() const { return m_pPage.get(); }
    template <class T = CControllerObj>
    T* Get(SI16 id) const { return m_controls.Get<T>(id); }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);

    CControllerMap m_controls;
    std::unique_ptr<CNAccountBookPart1Dlg> m_pPage;
};
