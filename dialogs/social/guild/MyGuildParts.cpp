/*
 * Building blocks for the guild window and its pages: controls come from the layout entry where
 * the factory can build them and from fixed code positions otherwise. The typed helpers hand
 * guildinfo::Control a lambda holding that second way, and the caller owns the control returned.
 * Pages follow the same rule but are made as children of a window. The remaining helpers read the
 * player's own guild, turn grades and names into text, and push question boxes.
 */
#include "dialogs/social/guild/MyGuildParts.h"

#include "NLib/Managers.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "interface/CInterfaceMgr.h"

namespace myguild {

cltGuild* OwnGuild() {
    cltCommonLogic* client = ClientLogic();
    cltGuildManager* guilds = client ? MainManager<cltGuildManager>(client) : nullptr;
    return guilds ? guilds->MyGuild() : nullptr;
}

// Grades without a text of their own fall through to the last number, so an applicant (3) reads
// the same as a member (2).
const char* GradeText(UI8 grade) {
    return GetTxtFromMgr(grade == kGradeMaster ? 6540 : grade == kGradeSubMaster ? 6541 : 6542);
}

// Taking the array by reference fixes its size at compile time, so sizeof out is the whole buffer
// and a name that fills its field still has room for the terminator.
void MemberName(char (&out)[GUILD_MEMBER_NAME_SIZE + 1], const char* field) {
    guildinfo::CopyField(out, sizeof out, field, GUILD_MEMBER_NAME_SIZE);
}

// Both ways attach the page to the window; x is fixed at 5 in the code version, and y, width and
// height don't apply when the layout entry is used.
void BuildPage(CDialogBase* page, CInterfaceFactory& factory, const char* file, const char* entry, SI16 id,
               DialogCallback callback, CDialogController* window, SI16 y, SI16 width, SI16 height) {
    if (factory.LoadFile(file) && factory.CreateChildDialog(page, id, entry, callback, window)) return;
    page->CreateDialog(id, DIALOG_KIND_CHILD, window, callback, "", "", 0, true, 9, 5, y, width, height, false, true,
                       false, 0);
}

std::unique_ptr<CButton> Button(CDialogController* dialog, CInterfaceFactory& factory, SI16 id, const char* name,
                                SI16 x, SI16 y) {
    // The lambda runs inside Control, and only when the layout has no usable entry, so x and y
    // have no effect on a button built from the layout.
    return guildinfo::Control<CButton>(dialog, factory, id, name, [id, x, y](CButton& b) {
        b.Create(id, nullptr, nullptr, 0, false, 1, x, y, 70, 20, 70, 20);
    });
}

std::unique_ptr<CEditBox> Edit(CDialogController* dialog, CInterfaceFactory& factory, SI16 id, const char* name,
                               SI16 x, SI16 y, SI16 width) {
    return guildinfo::Control<CEditBox>(dialog, factory, id, name, [id, x, y, width](CEditBox& e) {
        e.Create(id, nullptr, nullptr, 0, false, 0, x, y, width, 18, width, 18, false, false);
    });
}

std::unique_ptr<CStaticText> Static(CDialogController* dialog, CInterfaceFactory& factory, SI16 id, const char* name,
                                    SI16 x, SI16 y) {
    return guildinfo::Control<CStaticText>(dialog, factory, id, name, [id, x, y](CStaticText& s) {
        s.Create(id, nullptr, nullptr, 0, false, 0, x, y, 80, 18, 80, 18);
    });
}

std::unique_ptr<CListBox> List(CDialogController* dialog, CInterfaceFactory& factory, SI16 id, const char* name,
                               SI16 width, SI16 height) {
    auto list = guildinfo::Control<CListBox>(dialog, factory, id, name, [id, width, height](CListBox& l) {
        l.Create(id, nullptr, 0, false, 0, 10, 30, width, height, width, height, false, false, true, true, 18, false,
                 0);
    });
    // Applied after either way of building, so a list from the layout gets the same drawing
    // options as one made in code.
    guildinfo::FrameList(list.get());
    return list;
}

std::unique_ptr<CImageStatic> Image(CDialogController* dialog, CInterfaceFactory& factory, SI16 id,
                                    const char* name, SI16 x, SI16 y) {
    return guildinfo::Control<CImageStatic>(dialog, factory, id, name, [id, x, y](CImageStatic& i) {
        i.Create(id, nullptr, 0, false, 0, x, y, 32, 32, 32, 32);
    });
}

std::unique_ptr<CControllerObj> Any(CDialogController* dialog, CInterfaceFactory& factory, SI16 id, const char* name) {
    CControllerObj* made = nullptr;
    // Without a typed class there is nothing to build in code, so failure yields null and callers
    // must test for it. A control allocated before the failure is freed here; deleting null does
    // nothing.
    if (!factory.CreateControllerNew(dialog, &made, id, name, 0)) {
        delete made;
        return nullptr;
    }
    return std::unique_ptr<CControllerObj>(made);
}

// The owner is the dialog that has to handle msgNumber when the box is answered; a null text is
// shown as empty.
void Ask(CDialogController* owner, SI32 title, const char* text, SI16 msgNumber, const void* data, SI32 size) {
    cltCommonLogic* client = ClientLogic();
    if (!client || !owner) return;
    sMsgBox box{};
    box.Set(owner, GetTxtFromMgr(title), text ? text : "", 1, msgNumber);
    DialogHost().PushMsgBox(&box, static_cast<const UI8*>(data), size);
}

}  // namespace myguild
