// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "document/notedocument.h"

#include "document/standins.h"
#include "document/textintake.h"

#include <QScopeGuard>
#include <QTextBlock>

#include <algorithm>
#include <utility>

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

NoteDocument::NoteDocument(QObject *parent)
    : QObject(parent), m_text(this), m_intake(std::make_unique<TextIntake>(*this))
{
    // A text document raises contentsChange(), which the drafts follow, only once it
    // has a layout: Qt's own until a view puts its layout in place.
    m_text.documentLayout();
}

NoteDocument::~NoteDocument() = default;

QString NoteDocument::text() const
{
    QString text;
    textInPieces([&text](QStringView piece) { text += piece; });
    return text;
}

void NoteDocument::textInPieces(const PieceTaker &take, qsizetype pieceSize) const
{
    // The raw text keeps every character as typed (toPlainText() would turn
    // no-break spaces into spaces); only the block separators need converting.
    const QString raw = m_text.toRawText();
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

void NoteDocument::setText(const QString &text)
{
    setTextInPieces([&text](const PieceTaker &take) { take(text); });
}

void NoteDocument::setTextInPieces(const std::function<void(const PieceTaker &)> &give)
{
    beginIntake(Intake::Load);
    beginSlice();
    give([this](QStringView text) { takeIn(text); });
    endSlice();
    endIntake();
}

void NoteDocument::beginIntake(Intake how, const QTextCursor &at)
{
    emit intakeBegun(how);
    m_intakeState.emplace();
    IntakeState &state = *m_intakeState;
    state.how = how;
    state.undoWasOn = m_text.isUndoRedoEnabled();
    m_loading = how != Intake::Paste && how != Intake::Replace;
    switch (how) {
    case Intake::Follow:
    case Intake::Load: m_loadedStandIns = false; [[fallthrough]];
    case Intake::PutBack:
        // As a view's setPlainText() does with a whole text: the document emptied and
        // its undo history with it, the text put in as one change that undo cannot
        // take back.
        m_text.setUndoRedoEnabled(false);
        m_text.setPlainText(QString());
        state.cursor = QTextCursor(&m_text);
        m_mayHoldStandIns = false;
        break;
    case Intake::AsEdit: m_loadedStandIns = false; [[fallthrough]];
    case Intake::Replace:
        state.cursor = QTextCursor(&m_text);
        state.cursor.select(QTextCursor::Document);
        break;
    case Intake::Paste: state.cursor = at.isNull() ? QTextCursor(&m_text) : at; break;
    }
}

void NoteDocument::beginSlice()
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

void NoteDocument::endSlice()
{
    m_intakeState->cursor.endEditBlock();
}

void NoteDocument::putPiece(QString &piece)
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

// The document lays out the whole paragraph a piece goes into again at each slice:
// a line of megabytes without a break, put in a piece at a time, would be laid out
// hundreds of times over, its cost growing with the square of the line. Once a line
// holds a piece, the rest of it is held back until it ends or the intake does, so
// that it is laid out twice: with its first piece, on the first screen, and whole.
void NoteDocument::putOrHold(QString &piece)
{
    IntakeState &state = *m_intakeState;
    const bool endsLine = piece.contains(u'\n') || piece.contains(u'\r');
    if (!state.heldLine.isEmpty()) {
        state.heldLine += piece;
        if (endsLine) {
            QString held = std::exchange(state.heldLine, QString());
            putPiece(held);
        }
        return;
    }
    if (!endsLine && !state.cursor.hasSelection() && state.cursor.block().length() > PieceSize) {
        state.heldLine = std::move(piece);
        return;
    }
    putPiece(piece);
}

void NoteDocument::takeIn(QStringView text)
{
    // The text document takes CR LF, LF and a lone CR each as one line break, but
    // only when CR and LF are put in together: a CR that ends what came so far waits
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
            putOrHold(piece);
        from = to;
    }
}

void NoteDocument::endIntake()
{
    IntakeState &state = *m_intakeState;
    const auto ended = qScopeGuard([this] {
        m_intakeState.reset();
        m_loading = false;
    });
    // What is left to do goes in as a last slice: the held CR, or AsEdit's removal of
    // the old text when the new one is empty.
    if (state.heldCr || !state.heldLine.isEmpty()
        || ((state.how == Intake::AsEdit || state.how == Intake::Replace) && state.cursor.hasSelection())) {
        beginSlice();
        if (!state.heldLine.isEmpty()) {
            QString held = std::exchange(state.heldLine, QString());
            putPiece(held);
        }
        if (state.heldCr) {
            QString cr = QStringLiteral("\r");
            putPiece(cr);
        } else {
            state.cursor.removeSelectedText();
        }
        endSlice();
    }
    switch (state.how) {
    case Intake::Load:
    case Intake::Follow:
        m_text.setUndoRedoEnabled(state.undoWasOn);
        m_text.setModified(false);
        m_lineBreak = state.lineBreak.value_or(QStringLiteral("\n"));
        break;
    case Intake::AsEdit:
        // CR LF, LF and a lone CR each break the line once, as in setText().
        m_lineBreak = state.lineBreak.value_or(QStringLiteral("\n"));
        m_text.setModified(false);
        break;
    case Intake::Replace:
    case Intake::Paste: break;
    case Intake::PutBack:
        m_text.setUndoRedoEnabled(state.undoWasOn);
        m_text.setModified(true);
        break;
    }
    emit intakeEnded(state.how, state.cursor);
    if (state.how == Intake::Paste && state.heldStandIns)
        emit standInsPasted();
}

void NoteDocument::putBackEarlierText()
{
    if (m_earlierText)
        std::exchange(m_earlierText, {})();
}

void NoteDocument::clearText()
{
    QTextCursor all(&m_text);
    all.select(QTextCursor::Document);
    all.removeSelectedText();
}

void NoteDocument::replaceText(const QString &raw, const QString &lineBreak)
{
    m_mayHoldStandIns |= StandIns::anyStandIn(raw);
    QTextCursor all(&m_text);
    all.select(QTextCursor::Document);
    all.insertText(raw);
    m_lineBreak = lineBreak;
}
