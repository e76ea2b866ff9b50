#pragma once
// The service slots: one per service interface (those of common/services, and the items' own in
// common/items), per process, since one main object exists at a time. An owner sets its slot when it
// is installed and clears it when it goes; readers ask MainService<I>(), which answers the installed
// implementation or I's null object (I::Null(), declared beside I), so that no caller tests for null.
// This header names no interface and no list, so a new interface rebuilds none of its readers.
#include <atomic>
#include <type_traits>

template <class I>
struct cltServiceSlot {
    static inline std::atomic<I*> pclImpl{nullptr};
};

template <class I>
void SetService(I* impl) {
    cltServiceSlot<I>::pclImpl.store(impl);
}

// Empties the slot only while it still holds this implementation, so a later owner's stays.
template <class I>
void ClearService(const I* impl) {
    I* expected = const_cast<I*>(impl);
    cltServiceSlot<I>::pclImpl.compare_exchange_strong(expected, nullptr);
}

// The installed implementation; null while the null object answers.
template <class I>
I* InstalledService() {
    return cltServiceSlot<I>::pclImpl.load();
}

template <class I>
I& MainService() {
    I* impl = InstalledService<I>();
    return impl ? *impl : I::Null();
}

// The interface a manager class answers for, by its own `using ServiceInterface = I;`; void for a
// manager without one. A manager names its interface before it implements it (a stand-in), and
// answers through it once it derives from it.
template <class T>
struct cltServiceInterfaceOf {
    using type = void;
};
template <class T>
    requires requires { typename T::ServiceInterface; }
struct cltServiceInterfaceOf<T> {
    using type = typename T::ServiceInterface;
};
template <class T>
using ServiceInterfaceOf = typename cltServiceInterfaceOf<T>::type;

// What the main object's Install does with a manager of the list's class T built as U: the slot of
// T's interface, when U implements it.
template <class T, class U>
void InstallManagerService(U* manager) {
    using I = ServiceInterfaceOf<T>;
    if constexpr (std::is_base_of_v<I, U>) SetService<I>(manager);
}
template <class T, class U>
void ReleaseManagerService(U* manager) {
    using I = ServiceInterfaceOf<T>;
    if constexpr (std::is_base_of_v<I, U>) ClearService<I>(manager);
}
