#pragma once
// The chief's two side dialogs of the city hall, opened from the chief's page:
// CNAppointmentDlg (167) appoints the chief of one village post from its candidates, or clears them;
// CNBeResidentDlg (166) admits or refuses the players who applied to become residents.
// A second open closes each. Main thread only.
#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexGovernment.h"
#include "dialogs/government/ministry/MinistryParts.h"
#include "interface/CDialogController.h"

class CNAppointmentDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_APPOINTMENT;
    static constexpr const char* kLayoutFile = "NInterface/Data/NAppointmentDlg/DLG_NAppointment.ddf";
    static constexpr const char* kDialogName = "dialog_appointment";
    enum : SI16 { ID_LIST = 4183, ID_APPOINT = 4184, ID_DELALL = 4185 };
    static constexpr SI32 kCandidates = 50;
    static constexpr UI32 kActionInterval = 500;

    ~CNAppointmentDlg() override;
    // The post is the structure picked in the chief's page when the dialog opens; it stays the
    // dialog's for the list and both requests. Without a pick nothing more is built.
    void Create() override;
    // The list again when the city hall marks new candidates.
    void Action() override;
    void RefreshList();
    void OnEvent(SI32 event, SI32 controlId);

    // The post served, 0 when none.
    SI32 GetRankType() const { return m_siRankType; }
    const char* GetStructName() const { return m_szStructName; }
    template <class T = CControllerObj>
    T* Get(SI16 id) const { return m_controls.Get<T>(id); }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);

    ministry::cControls m_controls;
    char m_szStructName[32] = {};
    SI32 m_siRankType = 0;
};

class CNBeResidentDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_BERESIDENT;
    static constexpr const char* kLayoutFile = "NInterface/Data/NBeResidentDlg/DLG_NBeResident.ddf";
    static constexpr const char* kDialogName = "dialog_beresident";
    enum : SI16 { ID_ADMIT = 4179, ID_REFUSE = 4180, ID_NAME = 4181, ID_LIST = 4182 };
    static constexpr UI32 kActionInterval = 500;

    ~CNBeResidentDlg() override;
    void Create() override;
    // The applicants again when the city hall marks them new.
    void Action() override;
    void OnEvent(SI32 event, SI32 controlId);
    // The rows of the applicant with that person id go and the name box is emptied; nothing when the
    // person is not among the applicants.
    void RemoveApplicant(SI32 personId);

    template <class T = CControllerObj>
    T* Get(SI16 id) const { return m_controls.Get<T>(id); }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    // The person id of the applicant whose name is exactly the typed one; 0 when none.
    SI32 FindTyped() const;

    ministry::cControls m_controls;
};
