// The dialog table's factory and the dialog operations of the main object.
#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "NLib/Managers.h"
#include "NLib/NClientSettings.h"
#include "NLib/NLog.h"
#include "client/dialogtable/DialogTable.h"
#include "client/dialogtable/NoticeFaces.h"
#include "client/cltClient.h"
#include "common/characters/cltCharManager.h"
#include "interface/CDialogController.h"
#include "interface/CInterfaceMgr.h"
#include "common/records/DialogIndexEntry.h"

namespace {

// The dialogs the client builds up front.
constexpr SI16 kStartupDialogs[] = {
    13,  14,  16,  17,  18,  20,  23,  24,  25,  26,  27,  30,  31,  32,  35,  36,  37,  39,  42,  47,
    53,  55,  57,  65,  66,  67,  68,  69,  70,  71,  72,  75,  79,  80,  81,  82,  84,  85,  86,  87,
    88,  99,  106, 112, 113, 117, 118, 119, 120, 126, 127, 128, 130, 135, 138, 159, 161, 162, 175, 186,
    187, 188, 189, 193, 194, 195, 197, 198, 204, 205, 213, 214, 215, 219, 227, 231, 238, 239, 240, 245,
    246, 251, 252, 253, 254, 255, 256, 257, 265, 267, 277, 279, 287, 288, 309, 318, 323, 324, 325, 343,
    347, 348, 355, 356, 358, 359, 360, 361, 364, 365, 366, 367, 368, 370,
};
// Adding or removing a startup dialog means changing this count too, or the build stops. It checks
// only the number of entries, not repeated or out-of-range ones.
static_assert(std::size(kStartupDialogs) == 114);

constexpr SI32 kMaxMsgBoxLength = 256;

// Decides whether a row's dialog may be built at this moment. The answer can change while the
// client runs, so a row refused now may pass on a later CreateInterface call. A gate value without
// a case counts as closed.
bool GateOpen(const cltClient& client, eDialogGate gate) {
    switch (gate) {
        case eDialogGate::None: return true;
        case eDialogGate::InterfaceSwitch: return g_clClientSettings.bInterfaceSwitch;
        case eDialogGate::OwnCharacter: return MainManager<cltCharManager>(&client) && MainManager<cltCharManager>(&client)->GetChar(1) != nullptr;
    }
    return false;
}

}  // namespace

// Builds the dialog on the first call and reuses the object afterwards, running its Create again.
// A bad index, a row without a class name or a closed gate returns silently, so callers must
// expect an empty slot.
void cltClient::CreateInterface(SI16 index, bool keep) {
    if (index < 0 || index >= MAX_DIALOG) return;
    const sDialogRow& row = GetDialogRow(index);
    if (!row.className || !GateOpen(*this, row.gate)) return;
    const sDialogClass* cls = DialogClasses().Get(index);
    // A reference into the table, so the new object is already in its slot before its Create runs.
    CDialogBase*& slot = m_pclDialog[index];
    if (!slot) {
        if (!cls) return;  // the row's class is not built yet
        slot = cls->construct();
        if (!slot) return;
    }
    CDialogBase* dialog = slot;

    if (row.whisper) {
        // a built window is closed by its Create again
        if (cls && cls->createIndexed) cls->createIndexed(dialog, index);
        // This branch returns before the switch below, so a whisper row's step is not applied.
        dialog->m_bKeepOnCloseAll = keep;
        return;
    }
    dialog->Create();
    dialog->m_bKeepOnCloseAll = keep;
    switch (row.step) {
        case eDialogStep::None: break;
        case eDialogStep::Hide: dialog->Show(false); break;
        case eDialogStep::ShowMinimiseButton:
        case eDialogStep::SetupSubWindow:
            // Both steps share one hook, which gets the index but not the step.
            if (cls && cls->setUp) cls->setUp(dialog, index);
            break;
    }
}

// Looks the dialog up by pointer; one that is not in the table is neither changed nor deleted.
void cltClient::DestroyInterface(CDialogController* dialog) {
    if (!dialog) return;
    for (CDialogBase*& slot : m_pclDialog) {
        if (slot != dialog) continue;
        slot->StorePosition();
        // Focus is dropped before the delete, so the interface manager does not keep a focus
        // pointer to a freed dialog.
        if (CInterfaceMgr* mgr = MainManager<CInterfaceMgr>(this); mgr && mgr->GetFocusDialog() == dialog) mgr->ClearFocus();
        CDialogBase* doomed = slot;
        slot = nullptr;  // a destructor that asks for its own slot finds it empty
        delete doomed;
        return;
    }
}

void cltClient::CreateStartupDialogs() {
    for (SI16 index : kStartupDialogs) {
        CreateInterface(index, true);
        // a stand-in's panel opens when the player asks for it, not with the client
        const sDialogClass* cls = DialogClasses().Get(index);
        if (CDialogBase* dialog = GetDialog(index); dialog && cls && cls->standIn) dialog->Show(false);
    }
}

void cltClient::UpdateVersionText() {
    auto* bar = GetDialogFace<cltStatusBarFace>(DLG_STATUSBAR);
    if (!bar) return;
    char text[64];
    // A long world name is cut to fit 63 characters, losing the version at the end first. World
    // "Abc" with version 12 gives "[Abc_v.12]".
    std::snprintf(text, sizeof text, "[%s_v.%d]", szSelectedWorldName, static_cast<int>(GetClientVersion()));
    bar->SetVersionText(text);
}

// Logs each pair of dialog index and face type once, so repeated lookups don't flood the log.
void cltClient::ReportDialogFaceMismatch(SI32 index, const std::type_info& face) const {
    for (const auto& [reportedIndex, reportedFace] : m_clFaceMismatches)
        if (reportedIndex == index && *reportedFace == face) return;
    // Keeping the address is fine because type_info objects live until the program ends.
    m_clFaceMismatches.emplace_back(index, &face);
    int status = 0;
    char* readable = abi::__cxa_demangle(face.name(), nullptr, nullptr, &status);
    // Copied before the free below, since the demangled buffer is heap memory; if demangling
    // fails, the raw type name is logged.
    const std::string faceName = status == 0 && readable ? readable : face.name();
    std::free(readable);
    const char* className = GetDialogRow(index).className;
    ReportError("Dialog", "dialog %d (%s) has no %s", static_cast<int>(index), className ? className : "no class",
                faceName.c_str());
}

bool cltClient::IsDialogShown(SI32 index) const {
    const CDialogBase* dialog = GetDialog(index);
    return dialog && dialog->m_bShow;
}

SI32 cltClient::GetStatusBarHeight() const {
    if (!g_clClientSettings.bInterfaceSwitch) return 0;
    const CDialogBase* bar = GetDialog(DLG_STATUSBAR);
    // The height counts even while the bar is hidden, as m_bShow isn't consulted.
    return bar ? bar->m_siHeight : 0;
}

void cltClient::PushMsgBox(const sMsgBox* box, const UI8* data, SI32 length) {
    // Too long a message is dropped whole, not cut: length 255 passes, 256 does not.
    if (!box || length >= kMaxMsgBoxLength || !MainManager<CInterfaceMgr>(this)) return;
    MainManager<CInterfaceMgr>(this)->ShowMsgBox(box, data, static_cast<SI16>(length));
}
