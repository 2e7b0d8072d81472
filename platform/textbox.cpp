#include "platform/textbox.h"

#include <QTextDocument>

namespace {

QString firstLineBreak(const QString &text)
{
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text.at(at) == u'\n')
            return QStringLiteral("\n");
        if (text.at(at) == u'\r')
            return (at + 1 < text.size() && text.at(at + 1) == u'\n') ? QStringLiteral("\r\n")
                                                                       : QStringLiteral("\r");
    }
    return QStringLiteral("\n");
}

// Every CR LF and lone CR as LF, in one pass (QString::replace with a string of
// another length is far slower on a large note).
QString withLineFeeds(const QString &text)
{
    const QStringView chars(text);
    QString plain;
    plain.reserve(text.size());
    qsizetype from = 0;
    for (qsizetype at; (at = chars.indexOf(u'\r', from)) >= 0;) {
        plain += chars.sliced(from, at - from);
        plain += u'\n';
        from = (at + 1 < chars.size() && chars[at + 1] == u'\n') ? at + 2 : at + 1;
    }
    plain += chars.sliced(from);
    return plain;
}

} // namespace

TextBox::TextBox(QWidget *parent)
    : QPlainTextEdit(parent)
{
}

QString TextBox::text() const
{
    // The raw text keeps every character as typed (toPlainText() would turn
    // no-break spaces into spaces); only the block separators need converting.
    QString raw = document()->toRawText();
    if (m_lineBreak.size() == 1)
        return raw.replace(QChar::ParagraphSeparator, m_lineBreak.front());

    QString text(raw.size() + raw.count(QChar::ParagraphSeparator) * (m_lineBreak.size() - 1),
                 Qt::Uninitialized);
    QChar *out = text.data();
    for (const QChar c : std::as_const(raw)) {
        if (c == QChar::ParagraphSeparator) {
            for (const QChar b : std::as_const(m_lineBreak))
                *out++ = b;
        } else {
            *out++ = c;
        }
    }
    return text;
}

void TextBox::setText(const QString &text)
{
    m_lineBreak = firstLineBreak(text);
    setPlainText(text.contains(u'\r') ? withLineFeeds(text) : text);
}
