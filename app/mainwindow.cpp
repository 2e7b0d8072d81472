// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "app/mainwindow.h"

#include "app/version.h"
#include "controls/announcer.h"
#include "controls/commandbutton.h"
#include "controls/focuswatch.h"
#include "controls/frame.h"
#include "controls/palettecolor.h"
#include "controls/progressbar.h"
#include "controls/textbox.h"
#include "conventions/colorvalue.h"
#include "conventions/toolkittimer.h"
#include "conventions/ui/documentview.h"
#include "conventions/ui/scaledlayout.h"
#include "find/ui/finddialog.h"
#include "history/notehistory.h"
#include "history/ui/historydialog.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QShortcut>
#include <QTimer>
#include <QWindow>

namespace {

void setColor(QWidget *control, QPalette::ColorRole role, quint32 colorValue)
{
    PaletteColor::set(*control, role, ColorValue::toQColor(colorValue));
}

} // namespace

MainWindow::MainWindow(const QString &notesPath, std::function<void(QAccessibleEvent *)> accessibilityEvent,
                       QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral(QUILLET_WINDOW_TITLE));
    // The sizes in twips hold for the default font; a larger one scales them all.
    m_layout = new ScaledLayout(*this);
    m_layout->setWindowSize(6570, 6210);
    createControls(notesPath, std::move(accessibilityEvent));
}

MainWindow::~MainWindow() = default;

void MainWindow::createControls(const QString &notesPath, std::function<void(QAccessibleEvent *)> accessibilityEvent)
{
    m_documentView = new DocumentView(QStringLiteral("http:///"), this);
    m_documentView->setObjectName(QStringLiteral("WebBrowser1"));
    m_layout->place(*m_documentView, QRect(6720, 1080, 1695, 1695));

    m_clockTimer = new ToolkitTimer(this);
    m_clockTimer->setObjectName(QStringLiteral("Timer2"));
    m_saveTimer = new ToolkitTimer(this);
    m_saveTimer->setObjectName(QStringLiteral("Timer1"));

    m_note = new NoteDocument;
    m_noteEdit = new TextBox(*m_note, this);
    // A child from now, after the text area: children go in the order they came, and
    // the document outlives its view.
    m_note->setParent(this);
    m_noteEdit->setObjectName(QStringLiteral("Notes1"));
    m_layout->place(*m_noteEdit, QRect(240, 360, 6145, 4815));
    m_noteEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_noteEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_noteEdit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // A line with no place to break (a pasted key, a blob) breaks anywhere: laid out
    // whole it would keep the window from answering for minutes. Only the view
    // wraps; the text keeps its one line.
    m_noteEdit->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_noteEdit->setTabChangesFocus(true);
    setColor(m_noteEdit, QPalette::Base, ColorValue::InfoBackground);
    // The text in the colour the palette pairs with that background: the ordinary
    // text colour goes with the ordinary base, and a dark palette may have light
    // tool tips with light text.
    setColor(m_noteEdit, QPalette::Text, ColorValue::InfoText);

    // The frame and the clock draw in the palette's window colours, as the rest of
    // the window does, so that they read on light, dark and high-contrast palettes.
    m_notesFrame = new Frame(tr("Notes"), this);
    m_notesFrame->setObjectName(QStringLiteral("Notes"));
    m_layout->place(*m_notesFrame, QRect(80, 20, 6400, 6135));

    m_clearButton = new CommandButton(tr("Clear All"), ColorValue::ButtonFace, m_notesFrame);
    m_clearButton->setObjectName(QStringLiteral("Command2"));
    m_layout->place(*m_clearButton, QRect(3240, 5280, 975, 375));

    m_saveProgress = new ProgressBar(0, 100, m_notesFrame);
    m_saveProgress->setObjectName(QStringLiteral("ProgressBar1"));
    m_layout->place(*m_saveProgress, QRect(120, 5745, 6120, 195));

    m_saveButton = new CommandButton(tr("Save Changes"), ColorValue::ButtonFace, m_notesFrame);
    m_saveButton->setObjectName(QStringLiteral("Command1"));
    m_layout->place(*m_saveButton, QRect(4320, 5280, 1815, 375));
    m_saveButtonFocus = new FocusWatch(m_saveButton);

    m_clockLabel = new QLabel(QStringLiteral("Label1"), m_notesFrame);
    m_clockLabel->setObjectName(QStringLiteral("Label1"));
    m_layout->place(*m_clockLabel, QRect(140, 5320, 1215, 255));

    // What a screen reader says of each control: what it is, not its caption of
    // the moment ("Saved!!") or the time on the clock.
    m_noteEdit->setAccessibleName(QFileInfo(notesPath).fileName());
    m_clearButton->setAccessibleName(tr("Clear All"));
    m_saveProgress->setAccessibleName(tr("Save progress"));
    m_saveButton->setAccessibleName(tr("Save Changes"));
    m_clockLabel->setAccessibleName(tr("Clock"));

    // The text area is a sibling of the frame and covers its upper part.
    m_noteEdit->raise();

    setTabOrder(m_noteEdit, m_saveButton);
    setTabOrder(m_saveButton, m_clearButton);
    m_noteEdit->setFocus();

    m_saveShortcut = new QShortcut(QKeySequence::Save, this);
    m_quitShortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this);
    m_undoShortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z), this);
    // Escape stops a long search started with F3; enabled only while one runs.
    m_stopSearchShortcut = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    m_stopSearchShortcut->setEnabled(false);
    m_redoShortcut = new QShortcut(this);
    m_redoShortcut->setKeys({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});

    // Window shortcuts, so that they work wherever the focus is; Qt matches the
    // keypad's plus, minus and 0 with them too, which then type nothing.
    const auto action = [this](const QString &text, const QList<QKeySequence> &keys) {
        auto *made = new QAction(text, this);
        made->setShortcuts(keys);
        made->setShortcutContext(Qt::WindowShortcut);
        addAction(made);
        return made;
    };
    m_zoomInAction
        = action(tr("Zoom In"), {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    m_zoomOutAction = action(tr("Zoom Out"), {QKeySequence(Qt::CTRL | Qt::Key_Minus)});
    m_zoomResetAction = action(tr("Reset Zoom"), {QKeySequence(Qt::CTRL | Qt::Key_0)});
    m_findAction = action(tr("Find…"), {QKeySequence(Qt::CTRL | Qt::Key_F)});
    m_replaceAction = action(tr("Replace…"), {QKeySequence(Qt::CTRL | Qt::Key_H)});
    m_findNextAction = action(tr("Find Next"), {QKeySequence(Qt::Key_F3)});
    m_findPreviousAction = action(tr("Find Previous"), {QKeySequence(Qt::SHIFT | Qt::Key_F3)});
    m_reloadAction = action(tr("Reload from Disk"), {});
    m_historyAction = action(tr("History…"), {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_H)});
    m_noteEdit->setMenuActions({m_findAction, m_replaceAction, nullptr, m_zoomInAction, m_zoomOutAction,
                                m_zoomResetAction, nullptr, m_reloadAction, m_historyAction});
    m_findDialog = new FindDialog(this);
    m_announcer = std::make_unique<Announcer>(*this, std::move(accessibilityEvent));
    m_historyDialog = new HistoryDialog([](const QString &path) { return NoteHistory::firstLine(path); }, this);
}

void MainWindow::setVisible(bool visible)
{
    if (visible && !m_loadRaised) {
        m_loadRaised = true;
        emit load();
    }
    QWidget::setVisible(visible);
    if (visible && !m_shownOnScreen && windowHandle())
        windowHandle()->installEventFilter(this);
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == windowHandle() && event->type() == QEvent::Expose && windowHandle()->isExposed()) {
        windowHandle()->removeEventFilter(this);
        // The window paints itself as it handles this event; what follows it comes
        // after the paint.
        QTimer::singleShot(0, this, [this] {
            m_shownOnScreen = true;
            emit onScreen();
        });
    }
    return QWidget::eventFilter(watched, event);
}
