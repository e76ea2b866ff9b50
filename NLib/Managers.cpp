#include "NLib/Managers.h"

#include <type_traits>

#include "NLib/cltCommonLogic.h"
#include "NLib/cltManagerSet.h"

namespace {

// The first member of class T in the list; null for a class the list does not name.
template <class T>
constexpr T* cltManagerSet::*FirstMember() {
#define VARDUN_FIRST_MEMBER(type, member, ...) \
    if constexpr (std::is_same_v<T, type>) return &cltManagerSet::member; else
    VARDUN_MANAGERS(VARDUN_FIRST_MEMBER)
#undef VARDUN_FIRST_MEMBER
    return nullptr;
}

}  // namespace

template <class T>
T* cltManagerSet::*MainManagerMember() {
    return FirstMember<T>();
}

template <class T>
T* MainManager(const cltCommonLogic* main) {
    constexpr T* cltManagerSet::*member = FirstMember<T>();
    if constexpr (member == nullptr) return nullptr;
    else return main ? main->Managers().*member : nullptr;
}

template <class T>
T* MainManager() {
    return MainManager<T>(pclClient);
}

// One instantiation per class. A specialization may be instantiated only once, so the second
// member of a class listed twice instantiates for a type of its own that no reader names.
namespace {
#define VARDUN_NOT_FIRST(type, member, ...) struct NotFirst_##member;
VARDUN_MANAGERS(VARDUN_NOT_FIRST)
#undef VARDUN_NOT_FIRST
}  // namespace

#define VARDUN_INSTANTIATE_MANAGER(type, member, ...)                                                   \
    using Instance_##member =                                                                           \
        std::conditional_t<FirstMember<type>() == &cltManagerSet::member, type, NotFirst_##member>;    \
    template Instance_##member* MainManager<Instance_##member>();                                      \
    template Instance_##member* MainManager<Instance_##member>(const cltCommonLogic*);                 \
    template Instance_##member* cltManagerSet::*MainManagerMember<Instance_##member>();
VARDUN_MANAGERS(VARDUN_INSTANTIATE_MANAGER)
#undef VARDUN_INSTANTIATE_MANAGER
