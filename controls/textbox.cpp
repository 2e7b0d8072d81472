// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "controls/textbox.h"

#include "controls/standins.h"
#include "files/fileversion.h"
#include "files/regularfile.h"
#include "files/textdecoding.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolTip>
#include <QUrl>
#include <QWheelEvent>

#include <algorithm>
#include <optional>

namespace {

// A CR at the end of `text` counts as a lone one.
std::optional<QString> firstLineBreak(QStringView text)
{
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text[at] == u'\n')
            return QStringLiteral("\n");
        if (text[at] == u'\r')
            return (at + 1 < text.size() && text[at + 1] == u'\n') ? QStringLiteral("\r\n") : QStringLiteral("\r");
    }
    return std::nullopt;
}

} // namespace

TextBox::TextBox(QWidget *parent) : QPlainTextEdit(parent), m_readsPastPermissions(RegularFile::readsPastPermissions())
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

void TextBox::textInPieces(const PieceTaker &take, qsizetype pieceSize) const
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
        const qsizetype size = out - converted.constData();
        if (StandIns::anyStandIn(QStringView(converted.constData(), size)))
            StandIns::restoreOriginals(converted.data(), size);
        take(QStringView(converted.constData(), size));
        from = to;
    }
}

void TextBox::setText(const QString &text)
{
    setTextInPieces([&text](const PieceTaker &take) { take(text); });
}

void TextBox::setTextInPieces(const std::function<void(const PieceTaker &)> &give)
{
    // As setPlainText() does with a whole text: the document emptied and its undo
    // history with it, the text put in as one change that undo cannot take back,
    // the document unmodified, the cursor at the start.
    m_loading = true;
    const auto loaded = qScopeGuard([this] { m_loading = false; });
    setPlainText(QString());
    QTextDocument &document = *this->document();
    const bool undoWasOn = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    QTextCursor end(&document);
    end.beginEditBlock();

    std::optional<QString> lineBreak;
    m_loadedStandIns = false;
    m_mayHoldStandIns = false;
    const auto put = [&](QString &piece) {
        if (!lineBreak)
            lineBreak = firstLineBreak(piece);
        m_loadedStandIns |= StandIns::putIn(piece);
        m_mayHoldStandIns |= StandIns::anyStandIn(piece);
        end.insertText(piece);
    };
    // The editor takes CR LF, LF and a lone CR each as one line break, but only
    // when CR and LF are put in together: a CR that ends what came so far waits
    // until what follows shows whether LF does.
    bool heldCr = false;
    give([&](QStringView text) {
        for (qsizetype from = 0; from < text.size();) {
            qsizetype to = std::min(text.size(), from + PieceSize);
            if (to < text.size() && text[to - 1].isHighSurrogate())
                ++to;
            QString piece = heldCr ? QStringLiteral("\r") : QString();
            piece += text.sliced(from, to - from);
            heldCr = piece.endsWith(u'\r');
            if (heldCr)
                piece.chop(1);
            if (!piece.isEmpty())
                put(piece);
            from = to;
        }
    });
    if (heldCr) {
        QString cr = QStringLiteral("\r");
        put(cr);
    }

    end.endEditBlock();
    document.setUndoRedoEnabled(undoWasOn);
    document.setModified(false);
    moveCursor(QTextCursor::Start);
    m_lineBreak = lineBreak.value_or(QStringLiteral("\n"));
}

void TextBox::loadAsEdit(const QString &text)
{
    QString raw = text;
    m_loadedStandIns = StandIns::putIn(raw);
    // CR LF, LF and a lone CR each break the line once, as in setText().
    replaceText(raw, firstLineBreak(text).value_or(QStringLiteral("\n")));
    document()->setModified(false);
}

void TextBox::followText(const std::function<void(const PieceTaker &)> &give)
{
    const QTextCursor was = textCursor();
    const int line = was.blockNumber(), column = was.positionInBlock();
    const int scrolled = verticalScrollBar()->value();
    setTextInPieces(give);
    const QTextBlock block = document()->findBlockByNumber(std::min(line, document()->blockCount() - 1));
    QTextCursor cursor(block);
    cursor.setPosition(block.position() + std::min(column, block.length() - 1));
    setTextCursor(cursor);
    verticalScrollBar()->setValue(scrolled);
}

void TextBox::keyPressEvent(QKeyEvent *event)
{
    // A notice shown over the text area goes at the next key, as the user goes on.
    if (QToolTip::isVisible())
        QToolTip::hideText();
    // Shift+Enter would put in U+2028, which looks like a line break but is saved as
    // another character: it breaks the line as Enter does.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && event->modifiers().testFlag(Qt::ShiftModifier)) {
        QKeyEvent plain(event->type(), event->key(), event->modifiers() & ~Qt::ShiftModifier, event->text(),
                        event->isAutoRepeat(), ushort(event->count()));
        QPlainTextEdit::keyPressEvent(&plain);
        event->setAccepted(plain.isAccepted());
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void TextBox::paintEvent(QPaintEvent *event)
{
    QPlainTextEdit::paintEvent(event);
    if (m_paintHook) {
        QPainter painter(viewport());
        m_paintHook(painter, event->rect());
    }
    if (!m_mayHoldStandIns)
        return;
    // A stand-in has no glyph and no width of its own: a small mark under the line,
    // as a proofreader marks an insertion, shows where one is without covering the
    // letters beside it.
    QPainter painter(viewport());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette().color(QPalette::Highlight));
    const QRect shown = event->rect();
    for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
        const QRectF area = blockBoundingGeometry(block).translated(contentOffset());
        if (area.top() > shown.bottom())
            break;
        const QString text = block.text();
        if (!StandIns::anyStandIn(text))
            continue;
        for (qsizetype at = 0; at < text.size(); ++at) {
            if (!StandIns::isStandIn(text[at].unicode()))
                continue;
            QTextCursor cursor(block);
            cursor.setPosition(block.position() + int(at));
            const QRect where = cursorRect(cursor);
            const QPointF tip(where.left() + 0.5, where.bottom() - 3.0);
            const QPointF mark[] = {tip, tip + QPointF(-3.0, 4.0), tip + QPointF(3.0, 4.0)};
            painter.drawPolygon(mark, 3);
        }
    }
}

void TextBox::wheelEvent(QWheelEvent *event)
{
    if (!event->modifiers().testFlag(Qt::ControlModifier)) {
        QPlainTextEdit::wheelEvent(event);
        return;
    }
    // A wheel's notch is 120; a touchpad gives less at a time.
    m_wheelAngle += event->angleDelta().y();
    const int steps = m_wheelAngle / 120;
    m_wheelAngle %= 120;
    if (steps != 0)
        emit zoomRequested(steps);
    event->accept();
}

void TextBox::contextMenuEvent(QContextMenuEvent *event)
{
    const std::unique_ptr<QMenu> menu(createStandardContextMenu(event->pos()));
    if (!m_menuActions.isEmpty())
        menu->addSeparator();
    for (QAction *action : std::as_const(m_menuActions)) {
        if (action)
            menu->addAction(action);
        else
            menu->addSeparator();
    }
    if (m_menuHook)
        m_menuHook(*menu, event->reason() == QContextMenuEvent::Mouse ? cursorForPosition(event->pos()) : textCursor());
    menu->exec(event->globalPos());
}

QMimeData *TextBox::createMimeDataFromSelection() const
{
    // The note's own characters, exactly: Qt's copy would give no-break spaces as
    // spaces and U+2028 as a line break, and offer HTML holding the stand-ins. Line
    // breaks go as LF, the form other programs on the desktop take.
    QString text = textCursor().selectedText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    StandIns::restoreOriginals(text.data(), text.size());
    auto *copied = new QMimeData;
    copied->setText(text);
    return copied;
}

bool TextBox::canInsertFromMimeData(const QMimeData *source) const
{
    return source->hasUrls() || QPlainTextEdit::canInsertFromMimeData(source);
}

// The text of files dropped from a file manager, read as a note is read; the
// addresses, as any text pasted, when one is not the user's to read; nothing, once
// the user has been told why, when one is not a text file that can be read.
std::optional<QString> TextBox::droppedFilesText(const QMimeData &source)
{
    QString text;
    for (const QUrl &url : source.urls()) {
        const QString path = url.toLocalFile();
        QFile file;
        FileVersion version;
        QString problem;
        if (!RegularFile::openForReading(path, file, version, problem)) {
            emit dropRefused(tr("\"%1\" cannot be put in the note.\n\nReason: %2").arg(path, problem));
            return std::nullopt;
        }
        // Root reads any file: an address given it on another user's display must
        // not show whoever sits there a file that not everyone may read, root's own
        // included. Judged on the file opened.
        if (m_readsPastPermissions && !RegularFile::readableByAll(version))
            return source.text();
        const QByteArray bytes = file.readAll();
        if (file.error() != QFileDevice::NoError) {
            emit dropRefused(tr("\"%1\" cannot be put in the note.\n\nReason: %2").arg(path, file.errorString()));
            return std::nullopt;
        }
        if (bytes.contains('\0')) {
            emit dropRefused(tr("\"%1\" is not a text file, so it is not put in the note.").arg(path));
            return std::nullopt;
        }
        text += TextDecoding::decodeFileBytes(bytes);
    }
    return text;
}

void TextBox::insertFromMimeData(const QMimeData *source)
{
    // Files dropped give their text, not their addresses; other addresses stay text.
    const QList<QUrl> urls = source->urls();
    if (!urls.isEmpty() && std::all_of(urls.begin(), urls.end(), [](const QUrl &url) { return url.isLocalFile(); })) {
        if (std::optional<QString> text = droppedFilesText(*source))
            insertPasted(std::move(*text));
        return;
    }
    if (!source->hasText()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    insertPasted(source->text());
}

// Pasted text keeps every character, as a loaded note does, but for the stand-ins
// it held, which the user is told of.
void TextBox::insertPasted(QString text)
{
    const bool heldStandIns = StandIns::putIn(text);
    m_mayHoldStandIns |= StandIns::anyStandIn(text);
    textCursor().insertText(text);
    ensureCursorVisible();
    if (heldStandIns)
        emit standInsPasted();
}

void TextBox::clearText()
{
    QTextCursor all(document());
    all.select(QTextCursor::Document);
    all.removeSelectedText();
}

void TextBox::replaceText(const QString &raw, const QString &lineBreak)
{
    m_mayHoldStandIns |= StandIns::anyStandIn(raw);
    QTextCursor all(document());
    all.select(QTextCursor::Document);
    all.insertText(raw);
    m_lineBreak = lineBreak;
}
