// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include "files/textdecoding.h"

#include <QObject>
#include <QString>
#include <QStringView>
#include <QTextCursor>
#include <QTextDocument>

#include <functional>
#include <memory>
#include <optional>

class TextIntake;

// The note's text, apart from any view of it. text() gives the text back with its
// line breaks in the form the text was last written with (CR LF, LF or CR: the
// first line break of the written text decides; LF when it had none), so that a
// note keeps the line breaks of its file while the text document itself works with
// plain line feeds. The characters the text document would take for its own
// separators are held as stand-ins (see StandIns) and given back as they were, so
// that every character of a note is kept.
//
// A view shows textDocument() and keeps its own cursor and scrolling; what the
// document does to them at the end of an intake it says with intakeEnded().
class NoteDocument : public QObject
{
    Q_OBJECT
public:
    explicit NoteDocument(QObject *parent = nullptr);
    ~NoteDocument() override;

    QTextDocument &textDocument() { return m_text; }
    const QTextDocument &textDocument() const { return m_text; }

    QString text() const;
    // Replaces the text and the undo history; the text's first line break sets the
    // form text() gives line breaks in.
    void setText(const QString &text);
    // The same with the text handed over in pieces, so that a large note need never
    // be whole in memory on its way in: `give` calls the function it is given once for
    // each piece, in order. Pieces may end anywhere, even between CR and LF.
    using PieceTaker = std::function<void(QStringView)>;
    void setTextInPieces(const std::function<void(const PieceTaker &)> &give);
    // Empties the text in one edit, which undo takes back. Line breaks typed
    // afterwards keep the form of the text that was there.
    void clearText();
    // Replaces the whole text in one edit, which undo takes back, with `raw` (line
    // breaks as U+2029), whose line breaks go to a file as `lineBreak`.
    void replaceText(const QString &raw, const QString &lineBreak);

    // The same text as text(), handed to `take` in pieces of at most about
    // `pieceSize` characters (more only where line breaks grow), so that a large
    // note can be written out without a converted copy of it all. A piece never
    // ends inside a surrogate pair, so each can be encoded on its own.
    static constexpr qsizetype PieceSize = TextDecoding::PieceSize;
    // The most characters the text holds (its positions are int), with room to
    // spare for editing: a file that would take the text past it is refused.
    static constexpr qint64 MaxCharacters = qint64(1) << 30;
    void textInPieces(const PieceTaker &take, qsizetype pieceSize = PieceSize) const;

    // A text put in piece by piece, the pieces perhaps coming between the window's
    // events (TextIntake drives it): beginIntake(), then takeIn() with each piece,
    // inside beginSlice() and endSlice() around any run of them, then endIntake().
    //   Load    as setTextInPieces()
    //   Follow  as Load, for a new version of the text shown: a view keeps its
    //           cursor on its line and column, and its scrolling, as far as the new
    //           text allows
    //   AsEdit  the whole text replaced, as setText() reads it (its first line break
    //           sets the form of line breaks), in one edit which undo takes back; the
    //           text is then unmodified, as after a load, and undo makes it
    //           modified again
    //   Paste   at the cursor given to beginIntake(), in place of its selection, in
    //           one edit, as a paste
    //   Replace the whole text replaced in one edit by raw text (line breaks as
    //           U+2029, stand-ins already in), as replaceText() does
    //   PutBack the whole text and the undo history replaced by raw text, as a load
    //           replaces them, the text then modified: a text of the user's brought
    //           back from disk
    enum class Intake { Load, Follow, AsEdit, Paste, Replace, PutBack };
    Q_ENUM(Intake)
    void beginIntake(Intake how, const QTextCursor &at = QTextCursor());
    void beginSlice();
    void takeIn(QStringView text);
    void endSlice();
    void endIntake();
    // Puts pieces in between the window's events.
    TextIntake &intake() const { return *m_intake; }

    // What undo does once the document's own history is spent: puts back a text kept
    // elsewhere (on disk), once; setEarlierText({}) drops it.
    void setEarlierText(std::function<void()> putBack) { m_earlierText = std::move(putBack); }
    bool hasEarlierText() const { return bool(m_earlierText); }
    // Puts the earlier text back, once.
    void putBackEarlierText();

    QString lineBreak() const { return m_lineBreak; }
    // How line breaks go to a file from now on, as replaceText() sets it.
    void setLineBreak(const QString &lineBreak) { m_lineBreak = lineBreak; }
    // Whether the text last written already held stand-ins, which text() gives back
    // as the characters they stand in for.
    bool loadedStandIns() const { return m_loadedStandIns; }
    // Whether a stand-in may be in the text: one was put in since the last load.
    bool mayHoldStandIns() const { return m_mayHoldStandIns; }
    // Whether the note itself is going in (any intake but Paste and Replace), which
    // is no edit.
    bool loading() const { return m_loading; }

signals:
    // Raised as an intake begins, before the text changes.
    void intakeBegun(NoteDocument::Intake how);
    // Raised as an intake ends; `cursor`: for Paste, after what went in.
    void intakeEnded(NoteDocument::Intake how, const QTextCursor &cursor);
    // Text pasted or dropped held one of the stand-ins, which a save writes as the
    // character it stands in for.
    void standInsPasted();

private:
    void putPiece(QString &piece);
    void putOrHold(QString &piece);

    QTextDocument m_text;
    QString m_lineBreak = QStringLiteral("\n");
    bool m_loadedStandIns = false;
    bool m_loading = false;
    bool m_mayHoldStandIns = false; // a stand-in was put in since the last load
    std::function<void()> m_earlierText;
    struct IntakeState
    {
        // Declared, so that std::optional may make one before the class is complete
        // (clang judges it not constructible otherwise).
        IntakeState() { }
        Intake how = Intake::Load;
        QTextCursor cursor;
        bool heldCr = false;  // a CR ended what came so far
        QString heldLine;     // the latest part of a line too long to lay out at each piece
        bool started = false; // AsEdit and Paste: their edit has begun
        std::optional<QString> lineBreak;
        bool undoWasOn = true;
        bool heldStandIns = false; // Paste
    };
    std::optional<IntakeState> m_intakeState;
    std::unique_ptr<TextIntake> m_intake;
};
