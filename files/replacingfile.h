// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include "files/fileversion.h"

#include <QString>

// A new version of a file, written beside it and put in its place in one step. The
// file is reached once, by descriptors: its folder is opened, the file in it opened
// without following a link, and its owner and mode are taken from that descriptor,
// so that whatever is done to the names meanwhile, the new version takes the place
// of the file that was opened, with its owner and mode, or of nothing. A version
// that someone else put in its place just before the commit is not lost: it is kept
// beside the file, as `<name>.conflict-<date>-<time>`.
//
// On Linux the new version is an unnamed file until the commit, which the system
// discards should the program die first; elsewhere a hidden file beside the target.
class ReplacingFile
{
public:
    // `path` names the file itself, not a link to it.
    explicit ReplacingFile(const QString &path);
    // Discards what was written unless committed.
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile &) = delete;
    ReplacingFile &operator=(const ReplacingFile &) = delete;

    // Each throws FileWriteError, with the system's reason.
    void open();
    void write(const char *data, qsizetype size);
    // What stands at the file's name now, links not followed. A version that takes
    // its place after this is kept by commit(), not replaced unseen.
    FileVersion targetNow();
    // A descriptor (O_PATH, links not followed) of what stood at the file's name at
    // targetNow(), or at open() before it; -1 when nothing did. Valid until the
    // commit, so that the version about to be replaced can be linked elsewhere first.
    int seenDescriptor() const { return m_seen >= 0 ? m_seen : m_target; }
    // Puts the new version in place, with the owner (as far as this process may set
    // it) and mode of the file opened, or as a new file would have them. Returns the
    // path of the version kept aside, when another took the file's place since
    // targetNow() (or open()); empty when none did.
    QString commit();
    void discard();

    // The new version, once committed.
    FileVersion written() const { return m_written; }

private:
    [[noreturn]] void fail(int error);
    [[noreturn]] void fail(const QString &reason);
    bool linkNewAs(const QByteArray &name);
    QString keepAside(const QByteArray &entry);
    void closeAll();

    QString m_path;
    QByteArray m_name; // the file's name in its folder, in the system's encoding
    int m_folder = -1;
    int m_target = -1; // the file replaced, opened without following a link; -1 when missing
    int m_new = -1;
    int m_seen = -1;      // what stood at the name at targetNow()
    QByteArray m_newName; // the new version's own name, when it has one
    uint m_newMode = 0600;
    FileVersion m_expected; // what the commit expects to replace
    FileVersion m_written;
};
