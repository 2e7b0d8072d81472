// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

#include <grp.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

// Root may read and write anywhere; a test of a file or folder the user may not
// touch acts as an ordinary user while this lives. Run as anyone else, it does
// nothing, since permissions already apply.
class ActingAsNobody
{
public:
    static constexpr uid_t Nobody = 65534;
    static constexpr gid_t NoGroup = 65534;

    // The group goes too: with root's groups, a root-owned folder's group bits
    // would apply instead of those for others.
    ActingAsNobody()
    {
        if (geteuid() != 0)
            return;
        m_groups.resize(getgroups(0, nullptr));
        m_groups.resize(std::max(0, getgroups(int(m_groups.size()), m_groups.data())));
        m_switched = setgroups(0, nullptr) == 0 && setegid(NoGroup) == 0 && seteuid(Nobody) == 0;
        if (!m_switched)
            qFatal("cannot act as nobody");
    }
    ~ActingAsNobody()
    {
        if (m_switched && (seteuid(0) != 0 || setegid(0) != 0 || setgroups(m_groups.size(), m_groups.data()) != 0))
            qFatal("cannot return to root");
    }
    ActingAsNobody(const ActingAsNobody &) = delete;
    ActingAsNobody &operator=(const ActingAsNobody &) = delete;

    // The owner to give a file that the acting user must own.
    static uid_t actingUser() { return geteuid() == 0 ? Nobody : geteuid(); }

private:
    bool m_switched = false;
    std::vector<gid_t> m_groups;
};
