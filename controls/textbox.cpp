// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "controls/textbox.h"

#include "controls/standins.h"
#include "controls/textfeed.h"
#include "controls/textintake.h"
#include "files/fileversion.h"
#include "files/limitedread.h"
#include "files/regularfile.h"
#include "files/textdecoding.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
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

TextBox::TextBox(QWidget *parent)
    : QPlainTextEdit(parent), m_readsPastPermissions(RegularFile::readsPastPermissions()),
      m_intake(std::make_unique<TextIntake>(*this))
{
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, &TextBox::keepCursorBlockLaidOut);
}

TextBox::~TextBox() = default;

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
    beginIntake(Intake::Load);
    beginSlice();
    give([this](QStringView text) { takeIn(text); });
    endSlice();
    endIntake();
}

void TextBox::beginIntake(Intake how)
{
    m_intakeState.emplace();
    IntakeState &state = *m_intakeState;
    state.how = how;
    QTextDocument &document = *this->document();
    state.undoWasOn = document.isUndoRedoEnabled();
    m_loading = how != Intake::Paste && how != Intake::Replace;
    switch (how) {
    case Intake::Follow: {
        const QTextCursor was = textCursor();
        state.line = was.blockNumber();
        state.column = was.positionInBlock();
        state.scrolled = verticalScrollBar()->value();
        [[fallthrough]];
    }
    case Intake::Load: m_loadedStandIns = false; [[fallthrough]];
    case Intake::PutBack:
        // As setPlainText() does with a whole text: the document emptied and its undo
        // history with it, the text put in as one change that undo cannot take back,
        // the cursor at the start.
        setPlainText(QString());
        document.setUndoRedoEnabled(false);
        state.cursor = QTextCursor(&document);
        m_mayHoldStandIns = false;
        break;
    case Intake::AsEdit: m_loadedStandIns = false; [[fallthrough]];
    case Intake::Replace:
        state.cursor = QTextCursor(&document);
        state.cursor.select(QTextCursor::Document);
        break;
    case Intake::Paste: state.cursor = textCursor(); break;
    }
}

void TextBox::beginSlice()
{
    IntakeState &state = *m_intakeState;
    // AsEdit, Paste and Replace are one edit however many slices they take.
    if (state.how != Intake::Load && state.how != Intake::Follow && state.how != Intake::PutBack && state.started) {
        state.cursor.joinPreviousEditBlock();
        return;
    }
    state.started = true;
    state.cursor.beginEditBlock();
}

void TextBox::endSlice()
{
    m_intakeState->cursor.endEditBlock();
}

void TextBox::putPiece(QString &piece)
{
    IntakeState &state = *m_intakeState;
    if (state.how == Intake::Replace || state.how == Intake::PutBack) {
        m_mayHoldStandIns |= StandIns::anyStandIn(piece);
        state.cursor.insertText(piece);
        return;
    }
    if (state.how != Intake::Paste && !state.lineBreak)
        state.lineBreak = firstLineBreak(piece);
    const bool heldStandIns = StandIns::putIn(piece);
    if (state.how == Intake::Paste)
        state.heldStandIns |= heldStandIns;
    else
        m_loadedStandIns |= heldStandIns;
    m_mayHoldStandIns |= StandIns::anyStandIn(piece);
    state.cursor.insertText(piece);
}

void TextBox::takeIn(QStringView text)
{
    // The editor takes CR LF, LF and a lone CR each as one line break, but only
    // when CR and LF are put in together: a CR that ends what came so far waits
    // until what follows shows whether LF does.
    IntakeState &state = *m_intakeState;
    for (qsizetype from = 0; from < text.size();) {
        qsizetype to = std::min(text.size(), from + PieceSize);
        if (to < text.size() && text[to - 1].isHighSurrogate())
            ++to;
        QString piece = state.heldCr ? QStringLiteral("\r") : QString();
        piece += text.sliced(from, to - from);
        state.heldCr = piece.endsWith(u'\r');
        if (state.heldCr)
            piece.chop(1);
        if (!piece.isEmpty())
            putPiece(piece);
        from = to;
    }
}

void TextBox::endIntake()
{
    IntakeState &state = *m_intakeState;
    const auto ended = qScopeGuard([this] {
        m_intakeState.reset();
        m_loading = false;
    });
    // What is left to do goes in as a last slice: the held CR, or AsEdit's removal of
    // the old text when the new one is empty.
    if (state.heldCr
        || ((state.how == Intake::AsEdit || state.how == Intake::Replace) && state.cursor.hasSelection())) {
        beginSlice();
        if (state.heldCr) {
            QString cr = QStringLiteral("\r");
            putPiece(cr);
        } else {
            state.cursor.removeSelectedText();
        }
        endSlice();
    }
    QTextDocument &document = *this->document();
    switch (state.how) {
    case Intake::Load:
    case Intake::Follow: {
        document.setUndoRedoEnabled(state.undoWasOn);
        document.setModified(false);
        m_lineBreak = state.lineBreak.value_or(QStringLiteral("\n"));
        if (state.how == Intake::Load) {
            moveCursor(QTextCursor::Start);
            break;
        }
        const QTextBlock block = document.findBlockByNumber(std::min(state.line, document.blockCount() - 1));
        QTextCursor cursor(block);
        cursor.setPosition(block.position() + std::min(state.column, block.length() - 1));
        setTextCursor(cursor);
        verticalScrollBar()->setValue(state.scrolled);
        break;
    }
    case Intake::AsEdit:
        // CR LF, LF and a lone CR each break the line once, as in setText().
        m_lineBreak = state.lineBreak.value_or(QStringLiteral("\n"));
        document.setModified(false);
        break;
    case Intake::Replace: break;
    case Intake::PutBack:
        document.setUndoRedoEnabled(state.undoWasOn);
        document.setModified(true);
        moveCursor(QTextCursor::Start);
        break;
    case Intake::Paste:
        setTextCursor(state.cursor);
        ensureCursorVisible();
        if (state.heldStandIns)
            emit standInsPasted();
        break;
    }
}

void TextBox::undoEdit()
{
    if (document()->isUndoAvailable())
        undo();
    else if (m_earlierText)
        std::exchange(m_earlierText, {})();
}

void TextBox::setBusyWords(const QString &words)
{
    if (words == m_busyWords)
        return;
    m_busyWords = words;
    viewport()->update();
}

void TextBox::keyPressEvent(QKeyEvent *event)
{
    // A notice shown over the text area goes at the next key, as the user goes on.
    if (QToolTip::isVisible())
        QToolTip::hideText();
    if (event->key() == Qt::Key_Escape && m_intake->busy()) {
        m_intake->stop();
        return;
    }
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
    // The text area takes Ctrl+Z itself, for the document's history alone.
    if (event->matches(QKeySequence::Undo) && !isReadOnly()) {
        undoEdit();
        return;
    }
    // Shift+F10 asks for the context menu as the Menu key does, by keyboard, which
    // the text area opens at its text cursor.
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, QPoint(), mapToGlobal(QPoint()), event->modifiers());
        QCoreApplication::sendEvent(this, &menu);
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
    if (!m_busyWords.isEmpty())
        paintBusyWords();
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

// In the viewport's lower right corner, in the window's own colours rather than the
// text's, so that the window's layout stays as it is, the first lines of the text
// stay in sight, and the words are not taken for a part of the note.
void TextBox::paintBusyWords()
{
    QPainter painter(viewport());
    const QRect area = viewport()->rect().adjusted(4, 4, -4, -4);
    const QFontMetrics metrics(font());
    const QRect needed = metrics.boundingRect(area, Qt::AlignRight | Qt::AlignBottom | Qt::TextWordWrap, m_busyWords);
    const QRect box = needed.adjusted(-6, -3, 6, 3).intersected(viewport()->rect());
    painter.setPen(palette().color(QPalette::Mid));
    painter.setBrush(palette().color(QPalette::Window));
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(needed, Qt::AlignRight | Qt::AlignBottom | Qt::TextWordWrap, m_busyWords);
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
    // Qt's Undo knows only the document's history.
    if (auto *undoEntry = menu->findChild<QAction *>(QStringLiteral("edit-undo")); undoEntry && m_earlierText) {
        undoEntry->disconnect();
        undoEntry->setEnabled(!isReadOnly());
        connect(undoEntry, &QAction::triggered, this, &TextBox::undoEdit);
    }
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

// The text of files dropped from a file manager, read as a note is read, off the
// window's thread and put in in pieces; the addresses, as any text pasted, when one
// is not the user's to read; nothing, once the user has been told why, when one is
// not a text file that can be read or is more than the text area can hold, however
// large it said it was when opened: no more is read than the text area has room for.
void TextBox::insertDroppedFiles(const QMimeData &source)
{
    const auto tooLarge = [limit = m_maxCharacters](const QString &path) {
        return tr("\"%1\" is too large to be put in the note: the text area holds at most %2 million characters.")
            .arg(path)
            .arg(limit / 1000000);
    };
    auto files = std::make_shared<std::vector<std::pair<QString, std::unique_ptr<QFile>>>>();
    // A file's bytes give at most as many characters.
    const qint64 room = m_maxCharacters - document()->characterCount();
    qint64 total = 0;
    for (const QUrl &url : source.urls()) {
        const QString path = url.toLocalFile();
        auto file = std::make_unique<QFile>();
        FileVersion version;
        QString problem;
        if (!RegularFile::openForReading(path, *file, version, problem)) {
            emit dropRefused(tr("\"%1\" cannot be put in the note.\n\nReason: %2").arg(path, problem));
            return;
        }
        // Root reads any file: an address given it on another user's display must
        // not show whoever sits there a file that not everyone may read, root's own
        // included. Judged on the file opened.
        if (m_readsPastPermissions && !RegularFile::readableByAll(version)) {
            insertPasted(source.text());
            return;
        }
        total += version.size();
        if (total > room) {
            emit dropRefused(tooLarge(path));
            return;
        }
        files->emplace_back(path, std::move(file));
    }
    // Every file is read and checked before any of its text goes in: all or nothing.
    const auto give = [files, room, tooLarge](const PieceTaker &take) {
        std::vector<QByteArray> texts;
        qint64 left = room;
        for (const auto &[path, file] : *files) {
            QByteArray bytes;
            QString problem;
            switch (LimitedRead::readAtMost(int(file->handle()), left, bytes, problem, file->size())) {
            case LimitedRead::Outcome::Read: break;
            case LimitedRead::Outcome::TooLarge: throw TextFeed::Failed{tooLarge(path)};
            case LimitedRead::Outcome::Failed:
                throw TextFeed::Failed{tr("\"%1\" cannot be put in the note.\n\nReason: %2").arg(path, problem)};
            }
            left -= bytes.size();
            if (bytes.contains('\0'))
                throw TextFeed::Failed{tr("\"%1\" is not a text file, so it is not put in the note.").arg(path)};
            file->close();
            texts.push_back(std::move(bytes));
        }
        for (QByteArray &bytes : texts) {
            TextDecoding::decodeFileBytesInPieces(bytes, take);
            bytes = QByteArray();
        }
    };
    m_intake->start(Intake::Paste, give, total, [this](const QString &problem) {
        if (!problem.isEmpty())
            emit dropRefused(problem);
    });
}

void TextBox::insertFromMimeData(const QMimeData *source)
{
    // Files dropped give their text, not their addresses; other addresses stay text.
    const QList<QUrl> urls = source->urls();
    if (!urls.isEmpty() && std::all_of(urls.begin(), urls.end(), [](const QUrl &url) { return url.isLocalFile(); })) {
        insertDroppedFiles(*source);
        return;
    }
    if (!source->hasText()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    insertPasted(source->text());
}

// Pasted text keeps every character, as a loaded note does, but for the stand-ins
// it held, which the user is told of; a large one goes in in pieces.
void TextBox::insertPasted(QString text)
{
    m_intake->start(Intake::Paste, std::move(text));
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
