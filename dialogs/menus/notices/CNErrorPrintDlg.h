#pragma once
// The two text print windows: a title and one scrolling edit box. The first (150) shows the error
// and information texts the client formats, the second (151) notices such as the administrator's.
// They differ only in their layout, control id and buffer size. A second Create closes the window.
#include <memory>

#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexMenus.h"
#include "client/dialogtable/NoticeFaces.h"
#include "interface/CDialogController.h"

class CEditBox;

struct sErrorPrintLayout {
    SI16 siIndex;
    const char* pszLayout;
    const char* pszDialogEntry;
    const char* pszEditEntry;
    SI16 siEditId;
    SI32 siBufferSize;
};

class CErrorPrintWindow : public CDialogBase, public cltErrorPrintFace {
public:
    static constexpr size_t kMaxTitle = 260;  // a title this long or longer is refused
    static constexpr SI16 kDefaultX = 1040;   // without the layout's entry
    static constexpr SI16 kY = 65;

    explicit CErrorPrintWindow(const sErrorPrintLayout& layout);
    ~CErrorPrintWindow() override;

    void Create() override;
    void SetTitleText(const char* text) override;
    void SetText(const char* text) override;

    CEditBox* GetEdit() const { return m_pEdit.get(); }

protected:
    // Whether the window moves to its place: the first window only while the sound options exist.
    virtual bool MovesToItsPlace() const { return true; }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);

    sErrorPrintLayout m_clLayout;
    std::unique_ptr<CEditBox> m_pEdit;
};

class CNErrorPrintDlg : public CErrorPrintWindow {
public:
    static constexpr SI16 kIndex = DLG_ERRORPRINT;
    static constexpr SI32 kBufferSize = 7168;
    CNErrorPrintDlg();

protected:
    bool MovesToItsPlace() const override;
};

class CNErrorPrint1Dlg : public CErrorPrintWindow {
public:
    static constexpr SI16 kIndex = DLG_ERRORPRINT1;
    static constexpr SI32 kBufferSize = 20480;
    CNErrorPrint1Dlg();
};
