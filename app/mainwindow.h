// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

#include <functional>
#include <memory>

class Announcer;
class CommandButton;
class DocumentView;
class NoteDocument;
class FindDialog;
class HistoryDialog;
class FocusWatch;
class Frame;
class ProgressBar;
class QAccessibleEvent;
class QLabel;
class QAction;
class QShortcut;
class ScaledLayout;
class TextBox;
class ToolkitTimer;

// The program's one window: a fixed-size form holding the note's text area, a frame
// with the clock, the "Clear All" and "Save Changes" buttons and the save progress
// bar, two timers, and the document view that reads the note, placed beyond the
// right edge so that it is never seen.
//
// Each control has a fixed objectName, which the unit tests find it by (the desktop
// tests click at its place in the window and read it over AT-SPI by its accessible
// name):
//
//   role              objectName
//   documentView()    WebBrowser1
//   clockTimer()      Timer2
//   saveTimer()       Timer1
//   noteEdit()        Notes1
//   notesFrame()      Notes
//   clearButton()     Command2
//   saveProgress()    ProgressBar1
//   saveButton()      Command1
//   clockLabel()      Label1
class MainWindow : public QWidget
{
    Q_OBJECT
public:
    // `notesPath`: the note's file, which the text area is named after for a screen
    // reader; `accessibilityEvent`: where what the window says to a screen reader goes
    // (left empty, to the accessibility bridge).
    MainWindow(const QString &notesPath, std::function<void(QAccessibleEvent *)> accessibilityEvent,
               QWidget *parent = nullptr);
    ~MainWindow() override;

    DocumentView &documentView() const { return *m_documentView; }
    ToolkitTimer &clockTimer() const { return *m_clockTimer; }
    ToolkitTimer &saveTimer() const { return *m_saveTimer; }
    // The note's text, which the text area shows.
    NoteDocument &note() const { return *m_note; }
    TextBox &noteEdit() const { return *m_noteEdit; }
    Frame &notesFrame() const { return *m_notesFrame; }
    CommandButton &clearButton() const { return *m_clearButton; }
    ProgressBar &saveProgress() const { return *m_saveProgress; }
    CommandButton &saveButton() const { return *m_saveButton; }
    QLabel &clockLabel() const { return *m_clockLabel; }
    // Tells when the focus moves onto or off the save button.
    FocusWatch &saveButtonFocus() const { return *m_saveButtonFocus; }
    // Ctrl+S anywhere in the window.
    QShortcut &saveShortcut() const { return *m_saveShortcut; }
    // Ctrl+Q anywhere in the window: the window closes as its close box closes it.
    QShortcut &quitShortcut() const { return *m_quitShortcut; }
    // Undo (Ctrl+Z) and redo (Ctrl+Shift+Z, Ctrl+Y) of the text area's edits while
    // the focus is elsewhere in the window: the text area takes them itself.
    QShortcut &undoShortcut() const { return *m_undoShortcut; }
    QShortcut &redoShortcut() const { return *m_redoShortcut; }
    QShortcut &stopSearchShortcut() const { return *m_stopSearchShortcut; }
    // The text area's zoom, by key anywhere in the window (Ctrl+plus, Ctrl+=,
    // Ctrl+minus, Ctrl+0, and the keypad's) and from its context menu.
    QAction &zoomInAction() const { return *m_zoomInAction; }
    QAction &zoomOutAction() const { return *m_zoomOutAction; }
    QAction &zoomResetAction() const { return *m_zoomResetAction; }
    // Find (Ctrl+F) and Replace (Ctrl+H) open the find box; F3 and Shift+F3 find the
    // next and the previous occurrence without it.
    QAction &findAction() const { return *m_findAction; }
    QAction &replaceAction() const { return *m_replaceAction; }
    QAction &findNextAction() const { return *m_findNextAction; }
    QAction &findPreviousAction() const { return *m_findPreviousAction; }
    QAction &reloadAction() const { return *m_reloadAction; }
    FindDialog &findDialog() const { return *m_findDialog; }
    // The window's size and its controls' places, scaled with its font.
    ScaledLayout &layout() const { return *m_layout; }
    // Says a message to a screen reader without moving the focus.
    Announcer &announcer() const { return *m_announcer; }
    // History… (Ctrl+Shift+H, and in the text area's context menu) opens the box of
    // the note's earlier versions.
    QAction &historyAction() const { return *m_historyAction; }
    HistoryDialog &historyDialog() const { return *m_historyDialog; }

    void setVisible(bool visible) override;

    // Whether the window has been on screen, painted.
    bool shownOnScreen() const { return m_shownOnScreen; }

signals:
    // Raised once, after the controls exist and before the window is first shown.
    void load();
    // Raised once, when the window is first on screen and painted: boxes shown from
    // here on open over it.
    void onScreen();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createControls(const QString &notesPath, std::function<void(QAccessibleEvent *)> accessibilityEvent);

    ScaledLayout *m_layout = nullptr;
    // The controls, in the order they are made.
    DocumentView *m_documentView = nullptr;
    ToolkitTimer *m_clockTimer = nullptr;
    ToolkitTimer *m_saveTimer = nullptr;
    NoteDocument *m_note = nullptr;
    TextBox *m_noteEdit = nullptr;
    Frame *m_notesFrame = nullptr;
    CommandButton *m_clearButton = nullptr;
    ProgressBar *m_saveProgress = nullptr;
    CommandButton *m_saveButton = nullptr;
    QLabel *m_clockLabel = nullptr;
    FocusWatch *m_saveButtonFocus = nullptr;
    QShortcut *m_saveShortcut = nullptr;
    QShortcut *m_quitShortcut = nullptr;
    QShortcut *m_undoShortcut = nullptr;
    QShortcut *m_redoShortcut = nullptr;
    QShortcut *m_stopSearchShortcut = nullptr;
    QAction *m_zoomInAction = nullptr;
    QAction *m_zoomOutAction = nullptr;
    QAction *m_zoomResetAction = nullptr;
    QAction *m_findAction = nullptr;
    QAction *m_replaceAction = nullptr;
    QAction *m_findNextAction = nullptr;
    QAction *m_findPreviousAction = nullptr;
    QAction *m_reloadAction = nullptr;
    FindDialog *m_findDialog = nullptr;
    std::unique_ptr<Announcer> m_announcer;
    QAction *m_historyAction = nullptr;
    HistoryDialog *m_historyDialog = nullptr;
    bool m_loadRaised = false;
    bool m_shownOnScreen = false;
};
