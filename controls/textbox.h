// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QPlainTextEdit>
#include <QStringView>

#include <QTextCursor>

#include <functional>
#include <memory>
#include <optional>

class TextIntake;

// The note's text area. text() gives the text back with its line breaks in the form
// the text was last written with (CR LF, LF or CR: the first line break of the
// written text decides; LF when it had none), so that a note keeps the line breaks
// of its file while the editor itself works with plain line feeds. The characters
// the editor would take for its own separators are held as stand-ins (see StandIns)
// and given back as they were, so that every character of a note is kept.
class TextBox : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit TextBox(QWidget *parent = nullptr);
    ~TextBox() override;

    QString text() const;
    // Replaces the text and the undo history; the text's first line break sets the
    // form text() gives line breaks in.
    void setText(const QString &text);
    // The same with the text handed over in pieces, so that a large note need never
    // be whole in memory on its way in: `give` calls the function it is given once for
    // each piece, in order. Pieces may end anywhere, even between CR and LF.
    using PieceTaker = std::function<void(QStringView)>;
    void setTextInPieces(const std::function<void(const PieceTaker &)> &give);
    // Empties the text area in one edit, which undo takes back. Line breaks typed
    // afterwards keep the form of the text that was there.
    void clearText();
    // Replaces the whole text in one edit, which undo takes back, with `raw` (line
    // breaks as U+2029), whose line breaks go to a file as `lineBreak`.
    void replaceText(const QString &raw, const QString &lineBreak);

    // The same text as text(), handed to `take` in pieces of at most about
    // `pieceSize` characters (more only where line breaks grow), so that a large
    // note can be written out without a converted copy of it all. A piece never
    // ends inside a surrogate pair, so each can be encoded on its own.
    static constexpr qsizetype PieceSize = qsizetype(64) * 1024;
    // The most characters the text area holds (its positions are int), with room
    // to spare for editing: a file that would take the text past it is refused.
    static constexpr qint64 MaxCharacters = qint64(1) << 30;
    // The limit a paste or a drop of files is held to; tests lower it.
    qint64 maxCharacters() const { return m_maxCharacters; }
    void setMaxCharacters(qint64 characters) { m_maxCharacters = characters; }
    void textInPieces(const PieceTaker &take, qsizetype pieceSize = PieceSize) const;

    // A text put in piece by piece, the pieces perhaps coming between the window's
    // events (TextIntake drives it): beginIntake(), then takeIn() with each piece,
    // inside beginSlice() and endSlice() around any run of them, then endIntake().
    //   Load    as setTextInPieces()
    //   Follow  as Load, for a new version of the text shown: the cursor stays on its
    //           line and column, and the view scrolled as far down as it was, as far
    //           as the new text allows
    //   AsEdit  the whole text replaced, as setText() reads it (its first line break
    //           sets the form of line breaks), in one edit which undo takes back; the
    //           text area is then unmodified, as after a load, and undo makes it
    //           modified again
    //   Paste   at the cursor, in place of the selection, in one edit, as a paste
    //   Replace the whole text replaced in one edit by raw text (line breaks as
    //           U+2029, stand-ins already in), as replaceText() does
    //   PutBack the whole text and the undo history replaced by raw text, as a load
    //           replaces them, the text area then modified: a text of the user's
    //           brought back from disk
    enum class Intake { Load, Follow, AsEdit, Paste, Replace, PutBack };
    Q_ENUM(Intake)
    void beginIntake(Intake how);
    void beginSlice();
    void takeIn(QStringView text);
    void endSlice();
    void endIntake();
    // What undo does once the document's own history is spent: puts back a text kept
    // elsewhere (on disk), once; setEarlierText({}) drops it.
    void setEarlierText(std::function<void()> putBack) { m_earlierText = std::move(putBack); }
    // The document's undo, or else the earlier text put back.
    void undoEdit();
    // Puts pieces in between the window's events.
    TextIntake &intake() const { return *m_intake; }
    // Words painted in the text area's corner, over the text (what is going on while
    // the text comes in); empty, none.
    void setBusyWords(const QString &words);
    QString busyWords() const { return m_busyWords; }

    QString lineBreak() const { return m_lineBreak; }
    // How line breaks go to a file from now on, as replaceText() sets it.
    void setLineBreak(const QString &lineBreak) { m_lineBreak = lineBreak; }
    // Whether the text last written already held stand-ins, which text() gives back
    // as the characters they stand in for.
    bool loadedStandIns() const { return m_loadedStandIns; }
    // Whether setTextInPieces() is putting a text in: a load, which is no edit.
    bool loading() const { return m_loading; }
    // Actions the window adds to the text area's context menu, after Qt's own; a
    // null one stands for a separator.
    void setMenuActions(const QList<QAction *> &actions) { m_menuActions = actions; }
    // Adds entries of its own to the context menu as it opens, given the cursor at
    // the place the menu is opened for.
    using MenuHook = std::function<void(QMenu &menu, const QTextCursor &at)>;
    void setMenuHook(MenuHook hook) { m_menuHook = std::move(hook); }
    // Draws over the text once it is painted, within the viewport's `shown` part.
    using PaintHook = std::function<void(QPainter &painter, const QRect &shown)>;
    void setPaintHook(PaintHook hook) { m_paintHook = std::move(hook); }
    // Whether the process reads files past their permissions (root): a file dropped
    // or pasted then goes in only when every user may read it. The process's own,
    // unless a test stands in for root.
    void setReadsPastPermissions(bool reads) { m_readsPastPermissions = reads; }

signals:
    // Ctrl with the wheel: so many steps larger (positive) or smaller.
    void zoomRequested(int steps);
    // Files dropped onto the text area that it could not put in as text, and why.
    void dropRefused(const QString &problem);
    // Text pasted or dropped held one of the stand-ins, which a save writes as the
    // character it stands in for.
    void standInsPasted();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    QMimeData *createMimeDataFromSelection() const override;
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    void keepCursorBlockLaidOut();
    void insertDroppedFiles(const QMimeData &source);
    void insertPasted(QString text);
    void putPiece(QString &piece);
    void paintBusyWords();

    QString m_lineBreak = QStringLiteral("\n");
    int m_cachedBlockNumber = -1;
    bool m_loadedStandIns = false;
    bool m_loading = false;
    bool m_mayHoldStandIns = false; // a stand-in was put in since the last setText()
    QList<QAction *> m_menuActions;
    MenuHook m_menuHook;
    PaintHook m_paintHook;
    std::function<void()> m_earlierText;
    int m_wheelAngle = 0; // of a turn not yet a whole step
    bool m_readsPastPermissions;
    qint64 m_maxCharacters = MaxCharacters;
    struct IntakeState
    {
        // Declared, so that std::optional may make one before the class is complete
        // (clang judges it not constructible otherwise).
        IntakeState() { }
        Intake how = Intake::Load;
        QTextCursor cursor;
        bool heldCr = false;  // a CR ended what came so far
        bool started = false; // AsEdit and Paste: their edit has begun
        std::optional<QString> lineBreak;
        bool undoWasOn = true;
        bool heldStandIns = false;              // Paste
        int line = 0, column = 0, scrolled = 0; // Follow
    };
    std::optional<IntakeState> m_intakeState;
    QString m_busyWords;
    std::unique_ptr<TextIntake> m_intake;
};
