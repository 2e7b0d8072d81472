#include "app/eventrouter.h"

#include "app/mainwindow.h"
#include "app/seams.h"
#include "platform/commandbutton.h"
#include "platform/documentview.h"
#include "platform/focuswatch.h"
#include "platform/toolkittimer.h"

#include <QCoreApplication>

EventRouter::EventRouter(MainWindow &window, Seams &seams)
    : m_window(window),
      m_messages(*seams.messages),
      m_errorPath(*seams.messages, &window, seams.endProgram),
      m_startUp(window.timer2(), window.label1(), seams.appPath, window.webBrowser1()),
      m_noteLoader(window, seams.appPath, window.webBrowser1(), window.notes1()),
      m_noteCommands(seams.appPath, window.notes1(), window.timer1()),
      m_saveAnimation(window.progressBar1(), window.timer1(), seams.appPath, *seams.sound),
      m_saveButtonLook(window.command1()),
      m_clockDisplay(*seams.clock, window.label1())
{
    route(&window, &MainWindow::load, [this] { m_startUp.onLoad(); });

    connect(&window.webBrowser1(), &DocumentView::documentComplete, this,
            [this](ViewFrame *frame, const QVariant &url) {
                m_errorPath.run([&] { m_noteLoader.onDocumentComplete(frame, url); });
            });
    connect(&window.webBrowser1(), &DocumentView::navigateError, this,
            [this](const QString &address, const QString &reason) {
                m_errorPath.run([&] {
                    if (const std::optional<QString> message = m_noteLoader.onNavigateError(address, reason))
                        tell(*message);
                });
            });

    route(&window.command1(), &QPushButton::clicked, [this] { onSaveClick(); });
    route(&window.command2(), &QPushButton::clicked, [this] { m_noteCommands.clear(); });

    route(&window.command1Focus(), &FocusWatch::gotFocus, [this] { m_saveButtonLook.onGotFocus(); });
    route(&window.command1Focus(), &FocusWatch::lostFocus, [this] { m_saveButtonLook.onLostFocus(); });

    route(&window.timer1(), &ToolkitTimer::timer, [this] { m_saveAnimation.onTick(); });
    route(&window.timer2(), &ToolkitTimer::timer, [this] { m_clockDisplay.onTick(); });
}

void EventRouter::onSaveClick()
{
    const std::optional<QString> failure = m_noteCommands.save();
    if (!failure)
        return;
    // "Saved!!" must not stand over a note that was not saved; the button takes its
    // ordinary look until the focus next enters it.
    m_saveButtonLook.onLostFocus();
    tell(*failure);
}

void EventRouter::tell(const QString &message)
{
    m_messages.showError(&m_window, QCoreApplication::applicationName(), message);
}
