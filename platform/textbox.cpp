// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "platform/textbox.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QTextDocument>

#include <algorithm>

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
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, &TextBox::keepCursorBlockLaidOut);
}

void TextBox::keepCursorBlockLaidOut()
{
    // A paragraph's layout is thrown away after each use and made again from its
    // text at each paint, the cursor's blink included: on a paragraph of megabytes
    // that is a large part of a core, for as long as the cursor blinks. The layout
    // of the cursor's paragraph is kept instead, and only that one.
    // Kept by number, not as a block: a block of text replaced since is no longer
    // one to touch.
    const QTextBlock block = textCursor().block();
    const QTextBlock cached = document()->findBlockByNumber(m_cachedBlockNumber);
    if (cached == block)
        return;
    if (cached.isValid() && cached.layout())
        cached.layout()->setCacheEnabled(false);
    m_cachedBlockNumber = block.blockNumber();
    if (block.layout())
        block.layout()->setCacheEnabled(true);
}

QString TextBox::text() const
{
    QString text;
    textInPieces([&text](QStringView piece) { text += piece; });
    return text;
}

void TextBox::textInPieces(const std::function<void(QStringView)> &take, qsizetype pieceSize) const
{
    // The raw text keeps every character as typed (toPlainText() would turn
    // no-break spaces into spaces); only the block separators need converting.
    const QString raw = document()->toRawText();
    const QStringView all(raw);
    const qsizetype breakSize = m_lineBreak.size();
    QString converted(std::min(pieceSize, all.size()) * breakSize + 1, Qt::Uninitialized);
    for (qsizetype from = 0; from < all.size();) {
        qsizetype to = std::min(all.size(), from + pieceSize);
        if (to < all.size() && all[to - 1].isHighSurrogate())
            ++to;
        QStringView rest = all.sliced(from, to - from);
        QChar *out = converted.data();
        for (qsizetype at; (at = rest.indexOf(QChar::ParagraphSeparator)) >= 0; rest = rest.sliced(at + 1)) {
            out = std::copy_n(rest.data(), at, out);
            out = std::copy_n(m_lineBreak.constData(), breakSize, out);
        }
        out = std::copy_n(rest.data(), rest.size(), out);
        take(QStringView(converted.constData(), out - converted.constData()));
        from = to;
    }
}

void TextBox::setText(const QString &text)
{
    m_lineBreak = firstLineBreak(text);
    // The editor itself takes CR LF, LF and a lone CR each as one line break.
    setPlainText(text);
}

void TextBox::clearText()
{
    QTextCursor all(document());
    all.select(QTextCursor::Document);
    all.removeSelectedText();
}

void TextBox::replaceText(const QString &raw, const QString &lineBreak)
{
    QTextCursor all(document());
    all.select(QTextCursor::Document);
    all.insertText(raw);
    m_lineBreak = lineBreak;
}
