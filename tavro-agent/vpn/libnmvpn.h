// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef LIBNMVPN_H
#define LIBNMVPN_H

#include <NetworkManager.h>

// libnm's reading of the VPN plugins' descriptions, loaded when a VPN request
// first needs it. Linked at start, libnm and the TLS stack it pulls in cost
// every session's agent memory that only a VPN prompt uses.
struct LibnmVpn
{
    decltype(&nm_vpn_plugin_info_list_load) listLoad = nullptr;
    decltype(&nm_vpn_plugin_info_list_find_service_type) findServiceType = nullptr;
    decltype(&nm_vpn_plugin_info_list_find_by_service) findByService = nullptr;
    decltype(&nm_vpn_plugin_info_get_auth_dialog) authDialog = nullptr;
    decltype(&nm_vpn_plugin_info_get_service) service = nullptr;
    decltype(&nm_vpn_plugin_info_lookup_property) lookupProperty = nullptr;
    decltype(&nm_vpn_plugin_info_supports_hints) supportsHints = nullptr;

    // Null when libnm cannot be loaded; a warning, once, says why.
    static const LibnmVpn *get();
};

#endif // LIBNMVPN_H
