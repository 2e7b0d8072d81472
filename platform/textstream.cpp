#include "platform/textstream.h"

#include "platform/filewriteerror.h"

#include <QStringEncoder>

TextStream::TextStream(const QString &path)
    : m_path(path), m_file(path)
{
}

void TextStream::open()
{
    // Unbuffered, so that a write that fails (a full disk) says why at once.
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        fail(m_file.errorString());
}

void TextStream::write(const QString &text)
{
    QStringEncoder encoder(QStringEncoder::System, QStringEncoder::Flag::Stateless);
    const QByteArray bytes = encoder.encode(text);
    if (encoder.hasError())
        fail(QStringLiteral("The text holds characters that cannot be written in the system's encoding."));
    // A short write leaves the reason unsaid; the next attempt reports it.
    for (qsizetype done = 0; done < bytes.size();) {
        const qint64 written = m_file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
            fail(m_file.error() != QFileDevice::NoError ? m_file.errorString()
                                                        : QStringLiteral("The file could not be written in full."));
        done += written;
    }
}

void TextStream::close()
{
    if (!m_file.commit())
        fail(m_file.errorString());
}

void TextStream::fail(const QString &reason)
{
    m_file.cancelWriting();
    throw FileWriteError(m_path, reason);
}
