#include "app/mainwindow.h"

#include "app/eventrouter.h"
#include "platform/colorvalue.h"
#include "platform/commandbutton.h"
#include "platform/documentview.h"
#include "platform/focuswatch.h"
#include "platform/frame.h"
#include "platform/progressbar.h"
#include "platform/textbox.h"
#include "platform/toolkittimer.h"
#include "platform/twips.h"

#include <QLabel>

namespace {

constexpr quint32 Black = 0x00000000;

void place(QWidget *control, int left, int top, int width, int height)
{
    control->setGeometry(Twips::toPixels(left, top, width, height,
                                         control->logicalDpiX(), control->logicalDpiY()));
}

void setColor(QWidget *control, QPalette::ColorRole role, quint32 colorValue)
{
    QPalette palette = control->palette();
    palette.setColor(role, ColorValue::toQColor(colorValue));
    control->setPalette(palette);
}

} // namespace

MainWindow::MainWindow(Seams seams, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint
                          | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_seams(std::move(seams))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Quillet v1.0 By: Dravik"));
    setFixedSize(Twips::toPixels(6570, logicalDpiX()), Twips::toPixels(6210, logicalDpiY()));
    createControls();
    m_router = std::make_unique<EventRouter>(*this, m_seams);
}

// The router goes first, so that nothing the controls raise while they are torn
// down reaches a handler.
MainWindow::~MainWindow()
{
    m_router.reset();
}

void MainWindow::createControls()
{
    m_webBrowser1 = new DocumentView(QStringLiteral("http:///"), this);
    m_webBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    place(m_webBrowser1, 6720, 1080, 1695, 1695);

    m_timer2 = new ToolkitTimer(this);
    m_timer2->setObjectName(QStringLiteral("Timer2"));
    m_timer1 = new ToolkitTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));

    m_notes1 = new TextBox(this);
    m_notes1->setObjectName(QStringLiteral("Notes1"));
    place(m_notes1, 240, 360, 6145, 4815);
    m_notes1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_notes1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_notes1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_notes1->setTabChangesFocus(true);
    setColor(m_notes1, QPalette::Base, ColorValue::InfoBackground);

    m_notes = new Frame(QStringLiteral("Notes"), this);
    m_notes->setObjectName(QStringLiteral("Notes"));
    place(m_notes, 80, 20, 6400, 6135);
    setColor(m_notes, QPalette::WindowText, Black);

    m_command2 = new CommandButton(QStringLiteral("Clear All"), ColorValue::ButtonFace, m_notes);
    m_command2->setObjectName(QStringLiteral("Command2"));
    place(m_command2, 3240, 5280, 975, 375);

    m_progressBar1 = new ProgressBar(0, 100, m_notes);
    m_progressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    place(m_progressBar1, 120, 5745, 6120, 195);

    m_command1 = new CommandButton(QStringLiteral("Save Changes"), ColorValue::ButtonFace, m_notes);
    m_command1->setObjectName(QStringLiteral("Command1"));
    place(m_command1, 4320, 5280, 1815, 375);
    m_command1Focus = new FocusWatch(m_command1);

    m_label1 = new QLabel(QStringLiteral("Label1"), m_notes);
    m_label1->setObjectName(QStringLiteral("Label1"));
    place(m_label1, 140, 5320, 1215, 255);
    setColor(m_label1, QPalette::WindowText, Black);

    // The text area is a sibling of the frame and covers its upper part.
    m_notes1->raise();

    setTabOrder(m_notes1, m_command1);
    setTabOrder(m_command1, m_command2);
    m_notes1->setFocus();
}

void MainWindow::setVisible(bool visible)
{
    if (visible && !m_loadRaised) {
        m_loadRaised = true;
        emit load();
    }
    QWidget::setVisible(visible);
}
