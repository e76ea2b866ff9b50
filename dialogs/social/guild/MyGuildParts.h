#pragma once
// What the my-guild window, its pages, the applicants and the war recommendation dialogs share: the
// own-guild record, controls made from the layout or, without one, in code, and the pages built as
// child dialogs.
#include <memory>

#include "NLib/NDataTypes.h"
#include "common/systems/cltGuildManager.h"
#include "dialogs/social/guild/GuildInfoParts.h"
#include "interface/CButton.h"
#include "interface/CEditBox.h"
#include "interface/CImageStatic.h"
#include "interface/CListBox.h"
#include "interface/CStaticText.h"

namespace myguild {

inline constexpr const char* kFolder = "NInterface/Data/NStructureDlg/Guild/";
inline constexpr UI8 kGradeMaster = 1;
inline constexpr UI8 kGradeMember = 2;
inline constexpr UI8 kGradeSubMaster = 4;

// The guild manager's own-guild record; null without a guild manager.
cltGuild* OwnGuild();
// The grade text of a member: 6540 master, 6541 sub-master, 6542 any other grade.
const char* GradeText(UI8 grade);
// A member's or applicant's name, terminated within its 20 bytes.
void MemberName(char (&out)[GUILD_MEMBER_NAME_SIZE + 1], const char* field);

// The page from its layout entry as a child of the window; in code at the given place otherwise.
void BuildPage(CDialogBase* page, CInterfaceFactory& factory, const char* file, const char* entry, SI16 id,
               DialogCallback callback, CDialogController* window, SI16 y, SI16 width, SI16 height);

std::unique_ptr<CButton> Button(CDialogController* dialog, CInterfaceFactory& factory, SI16 id, const char* name,
                                SI16 x, SI16 y);
std::unique_ptr<CEditBox> Edit(CDialogController* dialog, CInterfaceFactory& factory, SI16 id, const char* name,
                               SI16 x, SI16 y, SI16 width);
std::unique_ptr<CStaticText> Static(CDialogController* dialog, CInterfaceFactory& factory, SI16 id, const char* name,
                                    SI16 x, SI16 y);
// A list with its two drawing options on.
std::unique_ptr<CListBox> List(CDialogController* dialog, CInterfaceFactory& factory, SI16 id, const char* name,
                               SI16 width, SI16 height);
std::unique_ptr<CImageStatic> Image(CDialogController* dialog, CInterfaceFactory& factory, SI16 id,
                                    const char* name, SI16 x, SI16 y);
// A control of whatever kind the layout's entry builds (outlines); null without the entry.
std::unique_ptr<CControllerObj> Any(CDialogController* dialog, CInterfaceFactory& factory, SI16 id, const char* name);

// A question box of kind 1 owned by the dialog, with its data.
void Ask(CDialogController* owner, SI32 title, const char* text, SI16 msgNumber, const void* data, SI32 size);

}  // namespace myguild
