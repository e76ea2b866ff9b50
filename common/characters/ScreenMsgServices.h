#pragma once
// What the screen messages ask of owners above the characters: the black-army war dialog (the dialog
// table is the client character's hook set; the quests are asked through cltQuestQueries). Until
// its owner installs its answer no ranking is passed on.
#include <functional>

#include "NLib/NDataTypes.h"
#include "NLib/NHookVisitor.h"

constexpr SI32 DIALOG_BLACKWAR_REFORM_RUN = 302;
constexpr SI32 SCREENMSG_RANK_LINES = 5;
constexpr SI32 SCREENMSG_RANK_TEXT = 128;

struct cltScreenMsgServices {
    // ---- the dialogs: the black-army war dialog (302) ----
    std::function<void(const char* title, const char (&first)[SCREENMSG_RANK_LINES][SCREENMSG_RANK_TEXT],
                       const char (&second)[SCREENMSG_RANK_LINES][SCREENMSG_RANK_TEXT])>
        SetBlackWarRanking;

    void VisitHooks(const NHookVisitor& visit) const {
        visit("SetBlackWarRanking", static_cast<bool>(SetBlackWarRanking));
    }
};

// The one set the screen messages ask.
cltScreenMsgServices& ScreenMsgServices();
