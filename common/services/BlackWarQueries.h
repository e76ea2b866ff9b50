#pragma once
// What the characters ask of the black-army war manager: whether the war runs, and the ranking the
// screen messages hand it for the war dialog to read back. Until the manager is built the null
// object answers: no war, and the ranking is not kept.
#include "NLib/NDataTypes.h"

constexpr SI32 BLACKWAR_RANK_LINES = 5;
constexpr SI32 BLACKWAR_RANK_TEXT = 128;

class cltBlackWarQueries {
public:
    virtual ~cltBlackWarQueries() = default;

    // The war's state flag is 1.
    virtual bool IsBlackWarRunning() = 0;
    // Keeps the ranking's title and its two columns for the war dialog.
    virtual void SetRanking(const char* title, const char (&first)[BLACKWAR_RANK_LINES][BLACKWAR_RANK_TEXT],
                            const char (&second)[BLACKWAR_RANK_LINES][BLACKWAR_RANK_TEXT]) = 0;

    // The neutral answers, while no black-war manager implements this.
    static cltBlackWarQueries& Null();
};

class cltNullBlackWarQueries final : public cltBlackWarQueries {
public:
    bool IsBlackWarRunning() override { return false; }
    void SetRanking(const char*, const char (&)[BLACKWAR_RANK_LINES][BLACKWAR_RANK_TEXT],
                    const char (&)[BLACKWAR_RANK_LINES][BLACKWAR_RANK_TEXT]) override {}
};
