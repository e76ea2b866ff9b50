#pragma once
// The part the market window's sell and buy pages share: the child frame at the page's place under
// the window, the events forwarded to the page, the numbered captions, the amount box, and the
// questions the window owns and hands back to the page.
#include <memory>

#include "NLib/NDataTypes.h"
#include "interface/CDialogController.h"

class CEditBox;
class CInterfaceFactory;
class CStaticText;

class CNTradePageDlg : public CDialogBase {
public:
    static constexpr SI16 kPageX = 0;
    static constexpr SI16 kPageY = 130;

    ~CNTradePageDlg() override;

    // Built once, with the market window as its parent, at the page's place and hidden.
    using CDialogBase::Create;
    void Create(CDialogController* parent);
    virtual void OnEvent(SI32 event, SI32 controlId) = 0;

    CEditBox* GetAmount() const { return m_pAmount.get(); }

protected:
    // The page's dialog index, its layout file and the layout's entry; without them a plain child frame
    // at the page's place.
    CNTradePageDlg(SI16 index, const char* layout, const char* entry);

    // The page's own controls and their first contents, in the frame just built.
    virtual void MakeControls(CInterfaceFactory& factory) = 0;
    // The captions "statictext_NONAME1".. of the ids firstId..
    void MakeLabels(CInterfaceFactory& factory, std::unique_ptr<CStaticText>* labels, SI32 count, SI16 firstId);
    // A yes-or-no question of the window (its message number and return data), answered to the page.
    void AskWindow(SI32 title, const char* text, SI16 msgNumber, const void* data = nullptr, SI16 dataLength = 0);

    std::unique_ptr<CEditBox> m_pAmount;

private:
    SI16 m_siIndex;
    const char* m_pszLayout;
    const char* m_pszEntry;

    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
};
