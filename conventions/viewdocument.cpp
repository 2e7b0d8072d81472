// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "conventions/viewdocument.h"

#include "conventions/toolkiterror.h"
#include "document/notedocument.h"
#include "files/limitedread.h"
#include "files/textdecoding.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QThread>
#include <QTimer>

ViewDocument::~ViewDocument()
{
    if (m_reader)
        m_reader->wait();
}

ViewDocument::ViewDocument(const QString &startLocation, QObject *container) : m_topFrame(container)
{
    QTimer::singleShot(0, this, [this, startLocation] {
        m_markup = QString();
        complete(startLocation);
    });
}

void ViewDocument::navigate(const QString &address)
{
    QTimer::singleShot(0, this, [this, address] { load(address); });
}

QString ViewDocument::bodyInnerHtml() const
{
    QString body;
    bodyInnerHtmlInPieces([&body](QStringView piece) { body += piece; });
    return body;
}

void ViewDocument::bodyInnerHtmlInPieces(const std::function<void(QStringView)> &take, qsizetype pieceSize) const
{
    if (m_fileBytes)
        renderTextFile(*m_fileBytes, take, pieceSize);
    else if (m_markup)
        take(*m_markup);
    else
        throw ToolkitError(ToolkitError::ObjectNotSet,
                           QT_TRANSLATE_NOOP("ToolkitError", "Object variable or With block variable not set"));
}

QByteArrayView ViewDocument::completingFileBytes() const
{
    // A read file's version is never Missing; outside its completion the version is.
    return m_completingVersion.kind() != FileVersion::Missing && m_fileBytes ? QByteArrayView(*m_fileBytes)
                                                                             : QByteArrayView();
}

QString ViewDocument::errorUrl()
{
    return QStringLiteral("about:error");
}

void ViewDocument::renderTextFile(QByteArrayView bytes, const std::function<void(QStringView)> &take,
                                  qsizetype pieceSize)
{
    take(u"<PRE>");
    QString body;
    TextDecoding::decodeFileBytesInPieces(
        bytes,
        [&take, &body](QStringView chars) {
            body.resize(0); // keeps its memory for the next piece
            // Copies the runs between the characters that need an entity whole.
            qsizetype from = 0;
            for (qsizetype at = 0; at < chars.size(); ++at) {
                const char16_t c = chars[at].unicode();
                if (c != u'&' && c != u'<' && c != u'>')
                    continue;
                body += chars.sliced(from, at - from);
                body += QStringView(c == u'&' ? u"&amp;" : c == u'<' ? u"&lt;" : u"&gt;");
                from = at + 1;
            }
            if (from == 0) {
                take(chars);
                return;
            }
            body += chars.sliced(from);
            take(body);
        },
        pieceSize);
    take(u"</PRE>");
}

void ViewDocument::load(const QString &address)
{
    QString reason;
    if (FileVersion::of(address).kind() == FileVersion::Missing) {
        reason = QCoreApplication::translate("DocumentView", "No such file");
    } else {
        // Read on a thread of its own: the window is shown meanwhile, and a large
        // note takes a while to read. Never more than the text area holds: a larger
        // file, or one that grows past it as it is read, is refused with its size.
        auto read = std::make_shared<Read>();
        m_reader.reset(QThread::create([read, address] {
            read->ok
                = LimitedRead::readFile(address, NoteDocument::MaxCharacters, read->bytes, read->version, read->reason)
                  == LimitedRead::Outcome::Read;
        }));
        connect(m_reader.get(), &QThread::finished, this, [this, read, address] {
            m_reader->wait(); // finished() comes just before the thread's very end
            m_reader.reset();
            if (!read->ok) {
                fail(address, read->reason);
                return;
            }
            m_markup.reset();
            m_fileBytes = std::move(read->bytes);
            m_completingVersion = read->version;
            complete(address);
            m_completingVersion = FileVersion();
        });
        m_reader->start();
        return;
    }
    fail(address, reason);
}

void ViewDocument::fail(const QString &address, const QString &reason)
{
    emit navigateError(address, reason);
    m_fileBytes.reset();
    m_markup = QStringLiteral("<H1>%1</H1>")
                   .arg(QCoreApplication::translate("DocumentView", "The document could not be opened."));
    complete(errorUrl());
}

void ViewDocument::forgetDocument()
{
    m_markup.reset();
    m_fileBytes.reset();
}

void ViewDocument::complete(const QString &url)
{
    emit documentComplete(&m_topFrame, QVariant(url));
}
