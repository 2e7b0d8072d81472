// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "drafts/draftstore.h"

#include "drafts/wholecharacters.h"
#include "files/statefolder.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QTextCursor>
#include <QTextDocument>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

DraftStore::DraftStore(const QString &folder, const QString &notesPath) : m_folder(folder), m_notesPath(notesPath)
{
    const QByteArray digest = QCryptographicHash::hash(notesPath.toUtf8(), QCryptographicHash::Sha256);
    m_prefix = QString::fromLatin1(digest.toHex().left(32)) + u'.';
}

QString DraftStore::newDraftPath() const
{
    if (m_folder.isEmpty() || m_notesPath.isEmpty())
        return QString();
    const quint64 run = QRandomGenerator::system()->generate64();
    return QDir(m_folder).filePath(m_prefix + QString::number(run, 16) + QStringLiteral(".draft"));
}

QString DraftStore::keepAside(const QString &raw, const QString &lineBreak) const
{
    return keepAside([&raw](const std::function<void(QStringView)> &take) { take(raw); }, raw.size(), lineBreak);
}

QString DraftStore::keepAside(const QTextDocument &document, const QString &lineBreak) const
{
    // The raw text a piece at a time: toRawText() would copy it all at once, on top
    // of the text area's own and its replacement's.
    const qsizetype length = document.characterCount() - 1;
    return keepAside(
        [&document, length](const std::function<void(QStringView)> &take) {
            QTextCursor range(const_cast<QTextDocument *>(&document));
            for (qsizetype from = 0; from < length; from += Piece) {
                range.setPosition(int(from));
                range.setPosition(int(std::min(length, from + Piece)), QTextCursor::KeepAnchor);
                take(range.selectedText());
            }
        },
        length, lineBreak);
}

QString DraftStore::keepAside(const std::function<void(const std::function<void(QStringView)> &)> &give,
                              qsizetype length, const QString &lineBreak) const
{
    QString path = newDraftPath();
    if (path.isEmpty() || !StateFolder::make(m_folder))
        return QString();
    DraftFormat::MadeOver unknown;
    unknown.kind = FileVersion::Unknown; // a save of it asks first
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return QString();
    // A first pass tells whether UTF-8 can hold the text, and its size for the
    // record's start; the second writes each piece's UTF-8 as it comes.
    qint64 utf8Size = 0;
    bool valid = true;
    WholeCharacters measured;
    give([&](QStringView piece) {
        measured.take(piece, [&](QStringView whole) {
            valid = valid && whole.isValidUtf16();
            utf8Size += DraftFormat::utf8Size(whole);
        });
    });
    valid = valid && !measured.leftOver();

    bool written = true;
    quint32 checksum = 0;
    const auto write = [&](QByteArrayView bytes) {
        checksum = DraftFormat::checksum(bytes, checksum);
        written = written && file.write(bytes.data(), bytes.size()) == bytes.size();
    };
    write(DraftFormat::header(m_notesPath, unknown, {}, true)
          + (valid ? DraftFormat::utf8RecordStart(utf8Size) : DraftFormat::utf16RecordStart(length)));
    qsizetype given = 0;
    qint64 utf8Written = 0;
    WholeCharacters encoded;
    give([&](QStringView piece) {
        given += piece.size();
        if (!valid) {
            write(QByteArrayView(reinterpret_cast<const char *>(piece.utf16()), piece.size() * 2));
            return;
        }
        encoded.take(piece, [&](QStringView whole) {
            const QByteArray utf8 = whole.toUtf8();
            utf8Written += utf8.size();
            write(utf8);
        });
    });
    write("\n");
    // The text must be as the first pass found it.
    written = written && (!valid || (utf8Written == utf8Size && !encoded.leftOver()));
    const QByteArray mark = DraftFormat::markRecord(QDateTime::currentMSecsSinceEpoch(), length, lineBreak, checksum);
    written = written && file.write(mark) == mark.size();
    if (!written || given != length || !file.commit())
        return QString();
    return path;
}

QList<DraftStore::Orphan> DraftStore::orphans(const QString &own) const
{
    QList<Orphan> found;
    if (m_folder.isEmpty() || m_notesPath.isEmpty())
        return found;
    const QDir folder(m_folder);
    for (const QString &name : folder.entryList({m_prefix + QStringLiteral("*.draft")}, QDir::Files)) {
        const QString path = folder.filePath(name);
        if (path == own)
            continue;
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0)
            continue;
        auto lock = std::shared_ptr<int>(new int(fd), [](int *held) {
            ::close(*held);
            delete held;
        });
        // Another user's file is not this user's unsaved text, however it got here.
        struct stat info = {};
        if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid())
            continue;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
            continue; // its Quillet is still running
        QFile file;
        if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
            continue;
        std::optional<DraftFormat::Draft> draft = DraftFormat::read(file);
        if (draft && draft->notesPath != m_notesPath)
            continue; // another note whose name begins the same
        found.append({path, std::move(draft), lock});
    }
    return found;
}
