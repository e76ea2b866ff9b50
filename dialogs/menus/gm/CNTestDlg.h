#pragma once
// CNTestDlg (15): a developer's window for the interface fonts, built in code: two buttons switch
// between the font page (a bitmap-font face, a height and a width tried on a sample box; choosing a
// face installs its font file as the interface font) and the text page (a chat view of sample
// lines). A second Create closes it.
#include <memory>

#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexMenus.h"
#include "interface/CDialogController.h"

class CButton;
class CChatEdit;
class CComboBox;
class CEditBox;

class CNTestFontDlg : public CDialogBase {
public:
    enum : SI16 { kId = 25, ID_FACE = 28, ID_HEIGHT = 29, ID_WIDTH = 30, ID_SAMPLE = 31 };
    static constexpr SI32 kFaces = 24;

    CNTestFontDlg();
    ~CNTestFontDlg() override;
    using CDialogBase::Create;
    void Create(CDialogController* parent);
    void OnControl(SI32 event, SI32 controlId);

    CComboBox* GetFaces() const { return m_pFaces.get(); }
    CComboBox* GetHeights() const { return m_pHeights.get(); }
    CComboBox* GetWidths() const { return m_pWidths.get(); }
    CEditBox* GetSample() const { return m_pSample.get(); }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);

    std::unique_ptr<CComboBox> m_pFaces;
    std::unique_ptr<CComboBox> m_pHeights;
    std::unique_ptr<CComboBox> m_pWidths;
    std::unique_ptr<CEditBox> m_pSample;
};

class CNTestTextDlg : public CDialogBase {
public:
    enum : SI16 { kId = 26, ID_VIEW = 33 };
    static constexpr SI32 kLines = 100;

    CNTestTextDlg();
    ~CNTestTextDlg() override;
    using CDialogBase::Create;
    void Create(CDialogController* parent);
    CChatEdit* GetView() const { return m_pView.get(); }

private:
    std::unique_ptr<CChatEdit> m_pView;
};

class CNTestDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_TEST;
    enum : SI16 { ID_FONT_PAGE = 34, ID_TEXT_PAGE = 35 };

    CNTestDlg();
    ~CNTestDlg() override;
    void Create() override;
    static void OnControl(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);

    CNTestFontDlg* GetFontPage() const { return m_pFontPage.get(); }
    CNTestTextDlg* GetTextPage() const { return m_pTextPage.get(); }

private:
    std::unique_ptr<CButton> m_pFontButton;
    std::unique_ptr<CButton> m_pTextButton;
    std::unique_ptr<CNTestFontDlg> m_pFontPage;
    std::unique_ptr<CNTestTextDlg> m_pTextPage;
};
