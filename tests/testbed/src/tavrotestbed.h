// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef TAVROTESTBED_H
#define TAVROTESTBED_H

// Everything a test on the test bed uses: private buses and keyring
// (TAVRO_TESTBED_MAIN), NetworkManager's side of the agent's D-Bus interface,
// the in-process agent registered with it, a desktop notification service, a
// bus monitor, the keyring and KeePassXC's unlock window, the log, the password dialog and the real program.
#include "agentcaller.h"
#include "agentprocess.h"
#include "busmonitor.h"
#include "formdriver.h"
#include "inprocessagent.h"
#include "keepassxcwindow.h"
#include "keyringprompter.h"
#include "lateprovider.h"
#include "lockedcollection.h"
#include "logcapture.h"
#include "networkmanagerside.h"
#include "notificationservice.h"
#include "passworddialogdriver.h"
#include "registeredagent.h"
#include "standinsecretservice.h"
#include "stoppedkeyring.h"
#include "strangerprocess.h"
#include "testbedenvironment.h"
#include "testkeyring.h"

#endif // TAVROTESTBED_H
