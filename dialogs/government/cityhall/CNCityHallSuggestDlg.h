#pragma once
// Two small dialogs of the city hall: CNCityHallSuggestDlg (154), where a stock holder names a
// candidate for the village's chief and so opens a general meeting, and CNStructureMessageDlg
// (168), where the chief writes the village's structure message (at most 255 characters on at most
// nine lines, bad words masked). A second open closes each. Main thread only.
#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexGovernment.h"
#include "dialogs/government/ministry/MinistryParts.h"
#include "interface/CDialogController.h"

class CNCityHallSuggestDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_CITYHALLSUGGEST;
    static constexpr const char* kLayoutFile = "NInterface/Data/NStructureDlg/DLG_CityHallSuggest.ddf";
    static constexpr const char* kDialogName = "dialog_cityhallsubmit";
    enum : SI16 {
        ID_CHIEF = 4235,
        ID_CANDIDATE_LABEL = 4236,
        ID_CONFIRM = 4237,
        ID_SUGGEST = 4238,
        ID_EXPLAIN = 4239,
        ID_NAME = 4240,
    };
    enum : SI16 { MSG_SUGGEST = 0 };
    static constexpr SI32 kNameLength = 32;
    static constexpr SI32 kChiefMonths = 12;  // a chief younger than this in office is asked apart

    ~CNCityHallSuggestDlg() override;
    void Create() override;
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;
    void OnEvent(SI32 event, SI32 controlId);

    template <class T = CControllerObj>
    T* Get(SI16 id) const { return m_controls.Get<T>(id); }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    void Suggest();

    ministry::cControls m_controls;
};

class CNStructureMessageDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_STRUCTUREMESSAGE;
    static constexpr const char* kLayoutFile = "NInterface/Data/NStructureMessage/DLG_StructureMessage.ddf";
    static constexpr const char* kDialogName = "dialog_structure_message";
    enum : SI16 { ID_MESSAGE = 4186, ID_SET = 4187, ID_CLOSE = 4188 };
    static constexpr SI32 kBufferSize = 512;
    static constexpr SI32 kMaxLength = 255;
    static constexpr SI32 kMaxLines = 9;

    ~CNStructureMessageDlg() override;
    void Create() override;
    void OnEvent(SI32 event, SI32 controlId);

    template <class T = CControllerObj>
    T* Get(SI16 id) const { return m_controls.Get<T>(id); }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    void SetMessage();

    ministry::cControls m_controls;
};
