// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "platform/documentview.h"

#include "platform/regularfile.h"
#include "platform/textdecoding.h"
#include "platform/toolkiterror.h"

#include <QFile>
#include <QFileInfo>
#include <QTimer>

DocumentView::DocumentView(const QString &startLocation, QWidget *parent)
    : QWidget(parent), m_topFrame(parent)
{
    setFocusPolicy(Qt::NoFocus);
    QTimer::singleShot(0, this, [this, startLocation] { complete(startLocation, QString()); });
}

void DocumentView::navigate(const QString &address)
{
    QTimer::singleShot(0, this, [this, address] { load(address); });
}

QString DocumentView::bodyInnerHtml() const
{
    if (!m_body)
        throw ToolkitError(ToolkitError::ObjectNotSet, "Object variable or With block variable not set");
    return *m_body;
}

QString DocumentView::errorUrl()
{
    return QStringLiteral("about:error");
}

QString DocumentView::renderTextFile(QByteArrayView bytes)
{
    const QString text = TextDecoding::decodeFileBytes(bytes);
    const QStringView chars(text);
    QString body;
    body.reserve(text.size() + 11);
    body += QStringLiteral("<PRE>");
    // Copies the runs between the characters that need an entity whole.
    qsizetype from = 0;
    for (qsizetype at = 0; at < chars.size(); ++at) {
        const char16_t c = chars[at].unicode();
        if (c != u'&' && c != u'<' && c != u'>')
            continue;
        body += chars.sliced(from, at - from);
        body += c == u'&' ? QStringLiteral("&amp;") : c == u'<' ? QStringLiteral("&lt;") : QStringLiteral("&gt;");
        from = at + 1;
    }
    body += chars.sliced(from);
    body += QStringLiteral("</PRE>");
    return body;
}

void DocumentView::load(const QString &address)
{
    QString reason;
    if (FileVersion::of(address).kind() == FileVersion::Missing) {
        reason = QStringLiteral("No such file");
    } else {
        QFile file;
        FileVersion version;
        if (RegularFile::openForReading(address, file, version, reason)) {
            QByteArray bytes = file.readAll();
            if (file.error() == QFileDevice::NoError) {
                m_completingBytes = std::move(bytes);
                m_completingVersion = version;
                complete(address, renderTextFile(m_completingBytes));
                m_completingBytes = QByteArray();
                m_completingVersion = FileVersion();
                return;
            }
            reason = file.errorString();
        }
    }
    emit navigateError(address, reason);
    complete(errorUrl(), QStringLiteral("<H1>The document could not be opened.</H1>"));
}

void DocumentView::forgetDocument()
{
    m_body.reset();
    m_completingBytes = QByteArray();
}

void DocumentView::complete(const QString &url, const QString &body)
{
    m_body = body;
    emit documentComplete(&m_topFrame, QVariant(url));
}
