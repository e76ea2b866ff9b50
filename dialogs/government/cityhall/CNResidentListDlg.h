#pragma once
// CNResidentListDlg (165): the chief's list of the village's residents, in a chosen order, with a
// look-up by name, the found resident's personal page, score and expulsion (asked first). Opened
// from the chief's page; a second open closes it. Main thread only.
#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexGovernment.h"
#include "dialogs/government/ministry/MinistryParts.h"
#include "interface/CDialogController.h"

class CNResidentListDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_RESIDENTLIST;
    static constexpr const char* kLayoutFile = "NInterface/Data/NStructureDlg/DLG_ResidentListDlg.ddf";
    static constexpr const char* kDialogName = "dialog_residentlist";
    enum : SI16 {
        ID_SEARCH_LABEL = 4136,
        ID_ID_LABEL = 4137,
        ID_INFO_LABEL = 4138,
        ID_SCORE_LABEL = 4139,
        ID_LIST_BUTTON = 4140,
        ID_INFO_BUTTON = 4141,
        ID_MINIHOME = 4142,
        ID_EXPEL = 4143,
        ID_SETSCORE = 4144,
        ID_NAME = 4145,
        ID_INFO = 4146,
        ID_SCORE = 4147,
        ID_LIST = 4148,
        ID_SORT = 4149,
        ID_OUTLINE1 = 4150,
        ID_OUTLINE2 = 4151,
        ID_OUTLINE3 = 4152,
    };
    enum : SI16 { MSG_NONE_FOUND = 0, MSG_EXPEL = 1 };
    static constexpr SI32 kNameBuffer = 21;  // 20 characters
    static constexpr SI32 kSortEntries = 8;
    static constexpr SI32 kScoreDigits = 10;
    static constexpr SI32 kMaxRowName = 32;  // a row name this long or longer is not copied
    static constexpr UI32 kActionInterval = 500;

    ~CNResidentListDlg() override;
    void Create() override;
    // The look-up's answer and the list, when the city hall marks them new.
    void Action() override;
    // Box 1 with OK expels the found resident.
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;
    void OnEvent(SI32 event, SI32 controlId);

    template <class T = CControllerObj>
    T* Get(SI16 id) const { return m_controls.Get<T>(id); }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    SI32 FoundPerson() const;

    ministry::cControls m_controls;
};
