#pragma once
// CNExitDlg (22): what the exit commands open in the game: the item mall, back to the login screen,
// back to the character selection, cancel and exit (the confirmation, 21), with a promotion picture
// and a hidden home-page button that open the edition's web pages. Outside the game it gives way to
// the confirmation at once; while the exit countdown runs it closes itself. A second Create closes it.
#include <memory>

#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexMenus.h"
#include "interface/CDialogController.h"

class CButton;
class CImageStatic;
class CInterfaceFactory;

class CNExitDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_EXIT;
    enum : SI16 {
        ID_PICTURE = 108,
        ID_ITEMMALL = 109,
        ID_LOGIN = 110,
        ID_CHARSELECT = 111,
        ID_CANCEL = 112,
        ID_EXIT = 113,
        ID_HOMEPAGE = 114,
    };
    static constexpr SI32 kButtonCount = 6;
    static constexpr SI32 kPictureClick = 10;  // the image static's click event

    CNExitDlg();
    ~CNExitDlg() override;

    void Create() override;
    void OnControl(SI32 event, SI32 controlId);

    CImageStatic* GetPicture() const { return m_pPicture.get(); }
    CButton* GetButton(SI16 id) const;

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    void BackToLogin();
    void BackToCharSelect();

    std::unique_ptr<CImageStatic> m_pPicture;
    std::unique_ptr<CButton> m_pButtons[kButtonCount];
};

// The control of the layout's entry, else one of the kind at the given place.
void CreateExitControl(CInterfaceFactory& factory, CControllerObj* control, SI16 id, const char* name, SI16 x, SI16 y,
                       SI16 width, SI16 height);
