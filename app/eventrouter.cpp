#include "app/eventrouter.h"

#include "app/mainwindow.h"
#include "app/seams.h"
#include "platform/commandbutton.h"
#include "platform/documentview.h"
#include "platform/focuswatch.h"
#include "platform/toolkittimer.h"

EventRouter::EventRouter(MainWindow &window, Seams &seams)
    : m_errorPath(*seams.messages, &window, seams.endProgram),
      m_startUp(window.timer2(), window.label1(), seams.appPath, window.webBrowser1()),
      m_noteLoader(window, seams.appPath, window.webBrowser1(), window.notes1()),
      m_saveButtonLook(window.command1()),
      m_clockDisplay(*seams.clock, window.label1())
{
    route(&window, &MainWindow::load, [this] { m_startUp.onLoad(); });

    connect(&window.webBrowser1(), &DocumentView::documentComplete, this,
            [this](ViewFrame *frame, const QVariant &url) {
                m_errorPath.run([&] { m_noteLoader.onDocumentComplete(frame, url); });
            });

    route(&window.command1Focus(), &FocusWatch::gotFocus, [this] { m_saveButtonLook.onGotFocus(); });
    route(&window.command1Focus(), &FocusWatch::lostFocus, [this] { m_saveButtonLook.onLostFocus(); });

    route(&window.timer2(), &ToolkitTimer::timer, [this] { m_clockDisplay.onTick(); });
}
