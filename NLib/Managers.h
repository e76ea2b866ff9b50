#pragma once
// The main object's managers by class, for code that only reads them: neither the manager list nor
// the main object's definition comes with this header, so a change of either rebuilds none of its
// readers. Every class of the list has these; a class listed twice answers its first member (the
// other is read through the main object's manager set).
class cltCommonLogic;
struct cltManagerSet;

// The manager of class T of the main object pclClient points at; null without a main object or
// before the manager is installed.
template <class T>
T* MainManager();
// The same of another main object (null for none).
template <class T>
T* MainManager(const cltCommonLogic* main);
// The same through a smart pointer to a main object.
template <class T, class Owner>
    requires requires(const Owner& owner) { owner.get(); }
T* MainManager(const Owner& main) {
    return MainManager<T>(main.get());
}
// The manager set's member that MainManager<T> reads, for cltCommonLogic::Install.
template <class T>
T* cltManagerSet::*MainManagerMember();
