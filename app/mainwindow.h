#pragma once

#include "app/seams.h"

#include <QWidget>

#include <memory>

class CommandButton;
class DocumentView;
class EventRouter;
class FocusWatch;
class Frame;
class ProgressBar;
class QLabel;
class TextBox;
class ToolkitTimer;

// The program's one window: a fixed-size form holding the note's text area, a frame
// with the clock, the "Clear All" and "Save Changes" buttons and the save progress
// bar, two timers, and the document view that reads the note, placed beyond the
// right edge so that it is never seen.
class MainWindow : public QWidget
{
    Q_OBJECT
public:
    explicit MainWindow(Seams seams, QWidget *parent = nullptr);
    ~MainWindow() override;

    DocumentView &webBrowser1() const { return *m_webBrowser1; }
    ToolkitTimer &timer1() const { return *m_timer1; }
    ToolkitTimer &timer2() const { return *m_timer2; }
    TextBox &notes1() const { return *m_notes1; }
    Frame &notes() const { return *m_notes; }
    CommandButton &command1() const { return *m_command1; }
    CommandButton &command2() const { return *m_command2; }
    ProgressBar &progressBar1() const { return *m_progressBar1; }
    QLabel &label1() const { return *m_label1; }
    FocusWatch &command1Focus() const { return *m_command1Focus; }

    void setVisible(bool visible) override;

signals:
    // Raised once, after the controls exist and before the window is first shown.
    void load();

private:
    void createControls();

    Seams m_seams;
    DocumentView *m_webBrowser1 = nullptr;
    ToolkitTimer *m_timer2 = nullptr;
    ToolkitTimer *m_timer1 = nullptr;
    TextBox *m_notes1 = nullptr;
    Frame *m_notes = nullptr;
    CommandButton *m_command2 = nullptr;
    ProgressBar *m_progressBar1 = nullptr;
    CommandButton *m_command1 = nullptr;
    QLabel *m_label1 = nullptr;
    FocusWatch *m_command1Focus = nullptr;
    std::unique_ptr<EventRouter> m_router;
    bool m_loadRaised = false;
};
