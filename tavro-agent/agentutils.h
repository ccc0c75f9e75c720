// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef AGENTUTILS_H
#define AGENTUTILS_H

// Values of a setting's secret flags keys ("psk-flags", "password-flags", ...).
enum SecretPolicyFlag {
    POLICY_NONE = 0,
    POLICY_AGENT_OWNED = 1,
    POLICY_NOT_SAVED = 2,
    POLICY_NOT_REQUIRED = 4,
};

// "wep-tx-keyidx": which of "wep-key0" .. "wep-key3" is in use.
enum SecretWepKeyId {
    KEY_TYPE0 = 0,
    KEY_TYPE1 = 1,
    KEY_TYPE2 = 2,
    KEY_TYPE3 = 3,
};

// A GetSecrets flag NetworkManagerQt does not name: the access point runs WPS
// push-button configuration, so its button connects as well.
constexpr unsigned int WPS_PBC_ACTIVE = 0x8;

#endif // AGENTUTILS_H
