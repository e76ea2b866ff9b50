/*
 * Builds two white text lines, date on the left and money on the right, and lets a caller replace
 * either one. Create must have run before SetTexts has any effect: a text sent earlier is dropped,
 * not kept for later.
 */
#include "dialogs/menus/panels/CNPannelDateMoneyDlg.h"

#include "dialogs/menus/panels/PanelSupport.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CStaticText.h"

CNPannelDateMoneyDlg::CNPannelDateMoneyDlg() = default;

CNPannelDateMoneyDlg::~CNPannelDateMoneyDlg() {
    m_pMoney.reset();
    m_pDate.reset();
}

void CNPannelDateMoneyDlg::Create() {
    if (m_bCreated) return;
    CInterfaceFactory factory;
    panels::CreatePanel(this, factory, "NInterface/Data/NPannelDlg/DLG_Pannel_DateMoney.ddf", "dialog_datemoney",
                        kIndex, 82, 41, 260, 20);
    m_pDate = std::make_unique<CStaticText>(this);
    m_pMoney = std::make_unique<CStaticText>(this);
    panels::CreateControl(factory, m_pDate.get(), ID_DATE, "statictext_date", 2, 2, 120, 16);
    panels::CreateControl(factory, m_pMoney.get(), ID_MONEY, "statictext_money", 124, 2, 134, 16);
    for (CStaticText* text : {m_pDate.get(), m_pMoney.get()}) {
        text->m_uiTextColor = InterfaceRGB(255, 255, 255);
        text->m_siFontWidth = 0;
        text->m_siFontHeight = 11;
    }
}

void CNPannelDateMoneyDlg::SetTexts(const char* date, const char* money) {
    // Create makes both lines together, so a date line that exists means the money line does too.
    if (!m_pDate) return;
    if (date) m_pDate->SetText(date, static_cast<SI32>(m_pDate->m_uiTextFormat));
    if (money) m_pMoney->SetText(money, static_cast<SI32>(m_pMoney->m_uiTextFormat));
}
