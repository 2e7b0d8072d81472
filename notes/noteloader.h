// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

class AppPath;
class ViewDocument;
class NoteFileState;
class NoteDocument;
class ViewFrame;

// Puts the note into the text area when the view has finished loading the notes
// file. Every other document the view completes (its start location, the error
// document of a missing file, an inner frame) is ignored.
class NoteLoader
{
public:
    // Remembers in `fileState` what the loaded file held.
    NoteLoader(const QObject &window, const AppPath &appPath, ViewDocument &view, NoteDocument &notes,
               NoteFileState &fileState);

    // True when the view is done with the note: it is going into the text area (see
    // TextIntake, whose whenDone() tells when it is all in), or the file could not be
    // loaded and the view completed its error document instead. `read` runs once the
    // note's bytes are in `fileState`, before they go in.
    [[nodiscard]] bool onDocumentComplete(ViewFrame *frame, const QVariant &url,
                                          const std::function<void()> &read = {});

    // The note held in the body of a text document, or in a piece of it that ends
    // inside no tag or entity: the text without the block's "<PRE>" and "</PRE>"
    // tags, and with the view's entities turned back into "&", "<" and ">".
    static QString noteFromBody(QString body);

    // A notes file that exists but cannot be read is not shown, and the user must
    // know it, or the next save would put an empty note in its place unnoticed.
    // Returns the message for the user; a missing file (a first start) needs none.
    [[nodiscard]] std::optional<QString> onNavigateError(const QString &address, const QString &reason) const;

private:
    const QObject &m_window;
    const AppPath &m_appPath;
    ViewDocument &m_view;
    NoteDocument &m_notes;
    NoteFileState &m_fileState;
};
