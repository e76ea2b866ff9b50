/*
 * Gives each client its own entry dialogs from the installed maker and falls back to an object
 * that does nothing, so MakeEntryDialogs does not return null.
 */
#include "client/dialogtable/EntryDialogs.h"

#include <utility>

namespace {
EntryDialogsMaker g_entryDialogsMaker = nullptr;
}  // namespace

void cltNullEntryDialogs::GetLoginAccount(char* out) const {
    if (out) out[0] = '\0';
}

void cltNullEntryDialogs::GetLoginPassword(char* out) const {
    if (out) out[0] = '\0';
}

void SetEntryDialogsMaker(EntryDialogsMaker maker) { g_entryDialogsMaker = maker; }

std::unique_ptr<cltEntryDialogs> MakeEntryDialogs(cltClient& client) {
    std::unique_ptr<cltEntryDialogs> dialogs = g_entryDialogsMaker ? g_entryDialogsMaker(client) : nullptr;
    // Covers both a missing maker and one that returned null.
    return dialogs ? std::move(dialogs) : std::make_unique<cltNullEntryDialogs>();
}
