#include "client/input/WorldInputServices.h"

cltWorldInputServices& WorldInputServices() {
    static cltWorldInputServices services;
    return services;
}

void cltWorldInputServices::VisitHooks(const NHookVisitor& visit) const {
    visit("HitTestChar", static_cast<bool>(HitTestChar));
    visit("SetHoverMark", static_cast<bool>(SetHoverMark));
    visit("GetRestrictionByte", static_cast<bool>(GetRestrictionByte));
    visit("GetCommandedSummonSlot", static_cast<bool>(GetCommandedSummonSlot));
    visit("GetEventFlag", static_cast<bool>(GetEventFlag));
    visit("IsSkippedByPicking", static_cast<bool>(IsSkippedByPicking));
    visit("IsHoverHidden", static_cast<bool>(IsHoverHidden));
    visit("HasQuestBit", static_cast<bool>(HasQuestBit));
    visit("GetPersonEventValue", static_cast<bool>(GetPersonEventValue));
    visit("GetOwnKindOutlawValue", static_cast<bool>(GetOwnKindOutlawValue));
    visit("HitStructureImage", static_cast<bool>(HitStructureImage));
    visit("GetStructureName", static_cast<bool>(GetStructureName));
    visit("IsStatusBarLinkSet", static_cast<bool>(IsStatusBarLinkSet));
}
