#pragma once
// The main object's managers, one pointer each, with the names the game code knows them by. The
// main object owns one set; it holds the managers that Install gave it and frees them itself.
#include "NLib/ManagerList.h"

#define VARDUN_DECLARE_MANAGER_CLASS(type, member, ...) class type; __VA_OPT__(class __VA_ARGS__;)
VARDUN_MANAGERS(VARDUN_DECLARE_MANAGER_CLASS)
#undef VARDUN_DECLARE_MANAGER_CLASS

struct cltManagerSet {
#define VARDUN_MANAGER_MEMBER(type, member, ...) type* member = nullptr;
    VARDUN_MANAGERS(VARDUN_MANAGER_MEMBER)
#undef VARDUN_MANAGER_MEMBER
};
