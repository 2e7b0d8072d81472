// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include "conventions/viewframe.h"
#include "files/fileversion.h"
#include "files/textdecoding.h"

#include <QByteArrayView>
#include <QString>
#include <QThread>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

// What the view the note is read through shows: a document of a local text file.
// navigate() returns at once; the document completes on a later turn of the event
// loop, which raises documentComplete() with the top-level frame and the address
// exactly as it was passed. A readable file becomes a document whose body is the
// file's text in one pre-formatted block; a file that cannot be read, or holds more
// bytes than the text area holds characters (NoteDocument::MaxCharacters), raises
// navigateError() with the reason and then completes an error document under
// errorUrl(); no exception is thrown.
class ViewDocument : public QObject
{
    Q_OBJECT
public:
    // The start location completes first, as an empty document. `container`: what
    // hosts the view, its top-level frame's container.
    ViewDocument(const QString &startLocation, QObject *container);
    // Waits for a file still being read.
    ~ViewDocument() override;

    void navigate(const QString &address);

    // The mark-up inside the body of the current document. Throws ToolkitError
    // while no document has completed.
    QString bodyInnerHtml() const;
    // The same mark-up handed to `take` in pieces, of about `pieceSize` characters
    // for a text file (more where entities grow). A piece never ends inside a tag,
    // an entity or a surrogate pair. Throws as bodyInnerHtml() does.
    void bodyInnerHtmlInPieces(const std::function<void(QStringView)> &take,
                               qsizetype pieceSize = TextDecoding::PieceSize) const;

    // Lets go of the current document: once its text is in the text area, nobody
    // asks for it again, and it holds the whole file. bodyInnerHtml() then throws as
    // before the first document.
    void forgetDocument();

    // While documentComplete() is raised for a file, the file's bytes and what the
    // file was when they were read; at any other time no bytes and a Missing version.
    QByteArrayView completingFileBytes() const;
    // The bytes of the current document when it is a text file, shared, to be read
    // after the completion too (on another thread); none otherwise.
    QByteArray fileBytes() const { return m_fileBytes.value_or(QByteArray()); }
    FileVersion completingFileVersion() const { return m_completingVersion; }

    static QString errorUrl();
    // The body mark-up of a text file: "<PRE>", the text with "&", "<" and ">"
    // written as entities, "</PRE>"; in pieces as bodyInnerHtmlInPieces() gives them.
    static void renderTextFile(QByteArrayView bytes, const std::function<void(QStringView)> &take,
                               qsizetype pieceSize = TextDecoding::PieceSize);

signals:
    void documentComplete(ViewFrame *frame, const QVariant &url);
    void navigateError(const QString &address, const QString &reason);

private:
    void load(const QString &address);
    void fail(const QString &address, const QString &reason);
    void complete(const QString &url);

    struct Read
    {
        bool ok = false;
        QByteArray bytes;
        FileVersion version;
        QString reason;
    };
    std::unique_ptr<QThread> m_reader;

    ViewFrame m_topFrame;
    // The current document: mark-up the view wrote itself, or a text file's bytes,
    // kept rather than their rendering, which would take twice the memory or more.
    std::optional<QString> m_markup;
    std::optional<QByteArray> m_fileBytes;
    FileVersion m_completingVersion;
};
