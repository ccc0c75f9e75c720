// SPDX-FileCopyrightText: 2026 The tavro-agent developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A VPN plugin's auth dialog for the tests: it speaks the protocol and does
// what the test asks through its environment.
//
//   TAVRO_FAKE_AUTH_RECORD  a file that gets its arguments (one a line), a
//                           line "--", what came on its standard input up to
//                           DONE, and "PID <n>"; in own-window mode then
//                           "QUIT" once that came. Environment variables named
//                           in TAVRO_FAKE_AUTH_ENV are recorded as "ENV name=value"
//                           or "ENV name unset".
//   TAVRO_FAKE_AUTH_MODE    print (default): print TAVRO_FAKE_AUTH_OUTPUT and exit;
//                           answer: print it, then wait for QUIT and exit;
//                           exit: exit at once, printing nothing;
//                           crash: die of SIGSEGV;
//                           hang: wait for a signal (SIGTERM ends it);
//                           stubborn: ignore SIGTERM and wait.
//   TAVRO_FAKE_AUTH_OUTPUT  a file whose bytes are printed as they are.
//   TAVRO_FAKE_AUTH_EXIT    the exit status of print, answer and exit (default 0).
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>

#include <unistd.h>

namespace {

std::string env(const char *name)
{
    const char *value = std::getenv(name);
    return value ? value : "";
}

std::string fileBytes(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void waitForever()
{
    for (;;) {
        pause();
    }
}

} // namespace

int main(int argc, char **argv)
{
    std::ofstream record(env("TAVRO_FAKE_AUTH_RECORD"), std::ios::app);
    for (int i = 1; i < argc; ++i) {
        record << argv[i] << '\n';
    }
    record << "--\n";

    std::string line;
    while (std::getline(std::cin, line)) {
        record << line << '\n';
        if (line == "DONE") {
            break;
        }
    }
    // The empty line after DONE.
    std::getline(std::cin, line);
    record << "PID " << getpid() << '\n';
    std::istringstream names(env("TAVRO_FAKE_AUTH_ENV"));
    std::string name;
    while (names >> name) {
        const char *value = std::getenv(name.c_str());
        record << "ENV " << name << (value ? "=" + std::string(value) : std::string(" unset")) << '\n';
    }
    record.flush();

    const std::string mode = env("TAVRO_FAKE_AUTH_MODE");
    const int status = std::atoi(env("TAVRO_FAKE_AUTH_EXIT").c_str());
    if (mode == "exit") {
        return status;
    }
    if (mode == "crash") {
        std::signal(SIGSEGV, SIG_DFL);
        std::raise(SIGSEGV);
    }
    if (mode == "hang") {
        waitForever();
    }
    if (mode == "stubborn") {
        std::signal(SIGTERM, SIG_IGN);
        waitForever();
    }

    std::cout << fileBytes(env("TAVRO_FAKE_AUTH_OUTPUT")) << std::flush;
    if (mode == "answer") {
        while (std::getline(std::cin, line)) {
            if (line == "QUIT") {
                record << "QUIT\n";
                break;
            }
        }
    }
    return status;
}
