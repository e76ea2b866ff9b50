#pragma once
// CNPersonalInfoDlg (108): another player's public profile from the answer 274, refilled and shown
// by every later answer, with the report of a player who hunts automatically where country switch 46
// is on. Opening it while it is built closes it. Main thread only.
#include <memory>

#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexSocial.h"
#include "interface/CDialogController.h"

class CButton;
class CEditBox;
class CImageStatic;
class CStaticText;
struct sPersonalInfoView;

class CNPersonalInfoDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_PERSONALINFO;
    static constexpr size_t kNameSize = 20;
    enum : SI16 {
        ID_NAME = 3380,
        ID_TEACHER = 3382,
        ID_FAMELEVEL = 3384,
        ID_COUNTRY_HEAD = 3385,
        ID_COUNTRY = 3386,
        ID_FLAG = 3387,
        ID_RANK = 3389,
        ID_GREETING = 3391,
        ID_GUILD = 3393,
        ID_VALUE1 = 3399,
        ID_VALUE2 = 3400,
        ID_VALUE3 = 3401,
        ID_REPORT = 3402,
        ID_NAMELEVEL = 3404,
        ID_VILLAGE = 3406,
    };

    // The profile as the dialog shows it.
    struct sInfo {
        const char* pszName;
        SI32 siLevel;
        const char* pszTeacher;  // the teacher's name or its replacement text
        SI32 siTeacherNumber;
        SI32 siFameLevel;
        SI32 siCountry;
        bool bShowCountry;
        SI32 siRank;
        SI64 siWealth;
        const char* pszGreeting;
        SI32 siValue1;
        SI32 siValue2;
        const char* pszValue3;
        SI32 siNameLevel;
        const char* pszGuild;
        SI32 siVillage;
    };

    CNPersonalInfoDlg();
    ~CNPersonalInfoDlg() override;
    void Create() override;
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;
    void OnEvent(SI32 event, SI32 controlId);
    void ShowInfo(const sInfo& info);
    void Report();
    using CDialogController::Show;
    void Show();
    void Hide();
    bool IsOpen() const { return m_bOpen; }

    // Another player's profile.
    void SetInfo(const sPersonalInfoView& view);

    const char* GetShownName() const { return m_szName; }
    // The control of an id above; null for another id or one not built.
    CControllerObj* GetControl(SI16 id) const;
    const char* GetBoxText(SI16 id) const;

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    void SetBox(SI16 id, const char* text);
    void ShowCountry(SI32 code, bool show);

    bool m_bOpen = false;
    bool m_bBuilt = false;
    char m_szName[kNameSize] = {};
    std::unique_ptr<CControllerObj> m_pControls[27];
    SI32 m_siControls = 0;
};
