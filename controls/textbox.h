// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include "document/notedocument.h"
#include "document/textcaret.h"

#include <QCursor>
#include <QPlainTextEdit>
#include <QTextCursor>

#include <functional>

// The note's text area: a view of a NoteDocument, which holds the text. It takes
// the keys, the pastes and the drops, paints where stand-ins are, and keeps its
// cursor and scrolling through what the document does.
class TextBox : public QPlainTextEdit, public TextCaret
{
    Q_OBJECT
public:
    // A view of `note`, which outlives it.
    explicit TextBox(NoteDocument &note, QWidget *parent = nullptr);
    // A view of a document of its own.
    explicit TextBox(QWidget *parent = nullptr);
    ~TextBox() override;

    NoteDocument &note() const { return m_note; }
    // The document's undo, or else its earlier text put back.
    void undoEdit();
    QTextCursor caret() const override { return textCursor(); }
    void setCaret(const QTextCursor &cursor, bool inSight) override;
    void setTakesTyping(bool takes) override { setReadOnly(!takes); }
    // Holds edits off while something is on its way in or out (a text going in, a
    // text being set aside), the pointer busy: the text area takes edits again once
    // every hold is let go, as it was before the first.
    void holdEdits(bool hold);

    // The limit a paste or a drop of files is held to; tests lower it.
    qint64 maxCharacters() const { return m_maxCharacters; }
    void setMaxCharacters(qint64 characters) { m_maxCharacters = characters; }
    // Words painted in the text area's corner, over the text (what is going on while
    // the text comes in); empty, none.
    void setBusyWords(const QString &words);
    QString busyWords() const { return m_busyWords; }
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

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    QMimeData *createMimeDataFromSelection() const override;
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    void onIntakeBegun(NoteDocument::Intake how);
    void onIntakeEnded(NoteDocument::Intake how, const QTextCursor &cursor);
    void keepCursorBlockLaidOut();
    void insertDroppedFiles(const QMimeData &source);
    void insertPasted(QString text);
    void paintBusyWords();

    NoteDocument &m_note;
    int m_cachedBlockNumber = -1;
    QList<QAction *> m_menuActions;
    MenuHook m_menuHook;
    PaintHook m_paintHook;
    int m_wheelAngle = 0; // of a turn not yet a whole step
    bool m_readsPastPermissions;
    qint64 m_maxCharacters = NoteDocument::MaxCharacters;
    // Where the cursor and the scrolling were as a new version came in.
    struct Followed
    {
        int line = 0, column = 0, scrolled = 0;
    };
    Followed m_followed;
    int m_holds = 0;
    bool m_wasReadOnly = false;
    QCursor m_cursorWas;
    QString m_busyWords;
};
