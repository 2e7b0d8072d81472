// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

#include <unistd.h>

// Root may read and write anywhere; a test of a file or folder the user may not
// touch acts as an ordinary user while this lives. Run as anyone else, it does
// nothing, since permissions already apply.
class ActingAsNobody
{
public:
    static constexpr uid_t Nobody = 65534;

    ActingAsNobody() : m_switched(geteuid() == 0 && seteuid(Nobody) == 0) {}
    ~ActingAsNobody()
    {
        if (m_switched && seteuid(0) != 0)
            qFatal("cannot return to root");
    }
    ActingAsNobody(const ActingAsNobody &) = delete;
    ActingAsNobody &operator=(const ActingAsNobody &) = delete;

    // The owner to give a file that the acting user must own.
    static uid_t actingUser() { return geteuid() == 0 ? Nobody : geteuid(); }

private:
    bool m_switched;
};
