// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "controls/textbox.h"

#include "document/standins.h"
#include "document/textfeed.h"
#include "document/textintake.h"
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
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolTip>
#include <QUrl>
#include <QWheelEvent>

#include <algorithm>

TextBox::TextBox(NoteDocument &note, QWidget *parent)
    : QPlainTextEdit(parent), m_note(note), m_readsPastPermissions(RegularFile::readsPastPermissions())
{
    QTextDocument &document = note.textDocument();
    document.setDocumentLayout(new QPlainTextDocumentLayout(&document));
    setDocument(&document);
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, &TextBox::keepCursorBlockLaidOut);
    connect(&note, &NoteDocument::intakeBegun, this, &TextBox::onIntakeBegun);
    connect(&note, &NoteDocument::intakeEnded, this, &TextBox::onIntakeEnded);
    connect(&note.intake(), &TextIntake::busyChanged, this, &TextBox::holdEdits);
    connect(&note.intake(), &TextIntake::progressChanged, this, &TextBox::setBusyWords);
}

// Its document a child made after the text area's own parts, so that it goes after
// them.
TextBox::TextBox(QWidget *parent) : TextBox(*new NoteDocument, parent)
{
    m_note.setParent(this);
}

TextBox::~TextBox() = default;

void TextBox::onIntakeBegun(NoteDocument::Intake how)
{
    if (how != NoteDocument::Intake::Follow)
        return;
    const QTextCursor was = textCursor();
    m_followed = {was.blockNumber(), was.positionInBlock(), verticalScrollBar()->value()};
}

void TextBox::onIntakeEnded(NoteDocument::Intake how, const QTextCursor &cursor)
{
    switch (how) {
    case NoteDocument::Intake::Load:
    case NoteDocument::Intake::PutBack: moveCursor(QTextCursor::Start); break;
    case NoteDocument::Intake::Follow: {
        const QTextDocument &document = *this->document();
        const QTextBlock block = document.findBlockByNumber(std::min(m_followed.line, document.blockCount() - 1));
        QTextCursor at(block);
        at.setPosition(block.position() + std::min(m_followed.column, block.length() - 1));
        setTextCursor(at);
        verticalScrollBar()->setValue(m_followed.scrolled);
        break;
    }
    case NoteDocument::Intake::Paste:
        setTextCursor(cursor);
        ensureCursorVisible();
        break;
    case NoteDocument::Intake::AsEdit:
    case NoteDocument::Intake::Replace: break;
    }
}

void TextBox::holdEdits(bool hold)
{
    if (hold) {
        if (m_holds++ > 0)
            return;
        m_wasReadOnly = isReadOnly();
        m_cursorWas = viewport()->cursor();
        setReadOnly(true);
        viewport()->setCursor(Qt::BusyCursor);
        return;
    }
    if (m_holds == 0 || --m_holds > 0)
        return;
    setReadOnly(m_wasReadOnly);
    viewport()->setCursor(m_cursorWas);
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

void TextBox::undoEdit()
{
    if (document()->isUndoAvailable())
        undo();
    else
        m_note.putBackEarlierText();
}

void TextBox::setCaret(const QTextCursor &cursor, bool inSight)
{
    setTextCursor(cursor);
    if (inSight)
        ensureCursorVisible();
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
    if (event->key() == Qt::Key_Escape && m_note.intake().busy()) {
        m_note.intake().stop();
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
    if (!m_note.mayHoldStandIns())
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
    if (auto *undoEntry = menu->findChild<QAction *>(QStringLiteral("edit-undo"));
        undoEntry && m_note.hasEarlierText()) {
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
    const auto give = [files, room, tooLarge](const NoteDocument::PieceTaker &take) {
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
    m_note.intake().paste(textCursor(), give, total, [this](const QString &problem) {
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
    m_note.intake().paste(textCursor(), std::move(text));
}
