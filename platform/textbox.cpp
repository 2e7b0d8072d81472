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
    raw.replace(QChar::ParagraphSeparator, m_lineBreak);
    return raw;
}

void TextBox::setText(const QString &text)
{
    m_lineBreak = firstLineBreak(text);
    QString plain = text;
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    plain.replace(u'\r', u'\n');
    setPlainText(plain);
}
