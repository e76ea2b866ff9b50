/*
 * Composes a short status text for game masters and puts it into an edit box on a timer. Create
 * takes the window from a layout file or, failing that, from fixed sizes, and then applies the
 * same position, alpha level and draw mode in both cases. Each Action calls Update, which checks
 * the player's grade before it lets ComposeText gather the clock and the mode flags.
 */
#include "dialogs/menus/bars/CNInfoDlg.h"

#include <cstdio>

#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/faces/MenusHost.h"
#include "common/characters/cltCharClient.h"
#include "common/records/FixedText.h"
#include "dialogs/menus/bars/MenuWindowSupport.h"
#include "interface/CEditBox.h"
#include "interface/CInterfaceFactory.h"
#include "platform/SystemTime.h"

using namespace menuwindows;

namespace {

constexpr char kLayout[] = "NInterface/Data/DLG_NInfo.ddf";
constexpr SI16 kX = 340, kY = 140;
constexpr SI16 kBoxWidth = 260, kBoxHeight = 80;  // the text box without a layout

// The window reacts to nothing, but CreateDialog is given a callback in both the layout and the
// fallback path.
void NoEvents(CDialogController*, SI32, SI32, CControllerObj*) {}

constexpr SI32 kModeLineBytes = 63;

// One mode line: the keyword replaced once, the line bounded to 63 bytes, then appended.
void AppendModeLine(Text512& text, const char* line, bool on) {
    // Working on a copy leaves the literal untouched. The longest line, the auto unblock one with
    // "Off", is 27 characters, so the 63 byte bound cuts none of the present lines.
    Text128 modeLine;
    modeLine.Copy(line);
    modeLine.Replace("#mode#", on ? "On" : "Off");
    text.Append(modeLine.Mid(0, kModeLineBytes).Get());
}

}  // namespace

CNInfoDlg::CNInfoDlg() = default;

CNInfoDlg::~CNInfoDlg() { m_pText.reset(); }

void CNInfoDlg::Create() {
    if (m_bCreated) return;
    CInterfaceFactory factory;
    // LoadFile must succeed before CreateDialog is tried; if either fails, the fallback below
    // builds the dialog.
    const bool layout = factory.LoadFile(kLayout) && factory.CreateDialog(this, kIndex, "dialog_info", &NoEvents, true);
    if (!layout)
        CreateDialog(kIndex, DIALOG_KIND_TOP, nullptr, &NoEvents, "", "", 0, true, 9, kX, kY, kBoxWidth, kBoxHeight,
                     true, true, true, 0);
    m_pText = std::make_unique<CEditBox>(this);
    // Checked apart from the dialog: a layout that has the window but no usable "editbox_info"
    // still ends up with a text box of 260 by 80.
    if (!factory.CreateController(m_pText.get(), ID_TEXT, "editbox_info", 0))
        m_pText->Create(ID_TEXT, "", "", 0, false, 0, 0, 0, kBoxWidth, kBoxHeight, kBoxWidth, kBoxHeight, true, true,
                        14, 512);
    m_siDrawMode = 1;
    m_siAlphaLevel = kAlphaLevel;
    // Set after the dialog is built, so these values override any position from the layout.
    m_siX = kX;
    m_siY = kY;
    // only the text box is drawn
    m_siHeight = 0;
    m_pText->Refresh();
    m_bActionTimer = true;
    m_uiActionInterval = kActionMs;
}

void CNInfoDlg::Action() { Update(); }

void CNInfoDlg::Update() {
    cltCommonLogic* client = ClientLogic();
    const cltCharClient* me = OwnChar(client);
    // The grade is checked at each refresh. Below 100 the box keeps its last text, as nothing here
    // clears it.
    if (!me || me->GetGMLevel() < kGMGrade || !m_pText) return;
    m_pText->SetText(ComposeText().c_str());
}

std::string CNInfoDlg::ComposeText() {
    // Zeroed first, so the clock line prints zeros and not random values if the call leaves the
    // time unfilled.
    platform::SYSTEMTIME time{};
    DialogHost().GetServerTime(&time);
    char clock[64];
    // With a four-digit year the line is 35 characters with its line break, well inside the 64
    // bytes.
    std::snprintf(clock, sizeof clock, "[Server Time] %04d/%02d/%02d-%02d:%02d:%02d\r\n", time.wYear, time.wMonth,
                  time.wDay, time.wHour, time.wMinute, time.wSecond);
    Text512 text;
    text.Copy(clock);
    AppendModeLine(text, "[Auto Unblock Mode : #mode#]\r\n", MenusHost().IsWorldMode(eClientWorldMode::kAutoUnblock));
    AppendModeLine(text, "[FishingEvent : #mode#]\r\n", MenusHost().IsWorldMode(eClientWorldMode::kFishingEvent));
    AppendModeLine(text, "[SystemBuy : #mode#]", MenusHost().IsWorldMode(eClientWorldMode::kSystemBuy));
    return text.Get();
}
