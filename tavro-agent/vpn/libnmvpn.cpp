// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "libnmvpn.h"

#include "agentlog.h"

#include <dlfcn.h>

#include <optional>

namespace {

// The type of `function` supplies the signature and the cast checks nothing, so each pointer's
// declared type has to match libnm's C prototype.
template<typename Function>
bool resolve(void *library, const char *name, Function &function)
{
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

// Loaded once and kept: libnm's types stay registered with GObject.
std::optional<LibnmVpn> load()
{
    void *library = dlopen("libnm.so.0", RTLD_LAZY | RTLD_LOCAL);
    if (!library) {
        agentWarning() << "libnm could not be loaded, no VPN plugin is known:" << dlerror();
        return std::nullopt;
    }
    LibnmVpn functions;
    // The chain stops at the first symbol that is missing and leaves the later pointers
    // unlooked-up, so a partial table is dropped below: whoever gets one can call every function
    // resolved here.
    const bool complete = resolve(library, "nm_vpn_plugin_info_list_load", functions.listLoad) &&
        resolve(library, "nm_vpn_plugin_info_list_find_service_type", functions.findServiceType) &&
        resolve(library, "nm_vpn_plugin_info_list_find_by_service", functions.findByService) &&
        resolve(library, "nm_vpn_plugin_info_get_auth_dialog", functions.authDialog) && resolve(library, "nm_vpn_plugin_info_get_service", functions.service) &&
        resolve(library, "nm_vpn_plugin_info_lookup_property", functions.lookupProperty) &&
        resolve(library, "nm_vpn_plugin_info_supports_hints", functions.supportsHints);
    if (!complete) {
        agentWarning() << "libnm lacks the VPN plugin calls, no VPN plugin is known";
        return std::nullopt;
    }
    return functions;
}

} // namespace

const LibnmVpn *LibnmVpn::get()
{
    // The first call runs load(), and its result is kept even when it failed: later calls return
    // null again without another dlopen or warning. Callers get a pointer into this static and
    // must not free it.
    static const std::optional<LibnmVpn> functions = load();
    return functions ? &*functions : nullptr;
}
