// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "app/mainwindow.h"
#include "app/windowparts.h"
#include "controls/commandbutton.h"
#include "controls/contrast.h"
#include "controls/frame.h"
#include "controls/textbox.h"
#include "conventions/ui/toolkitfont.h"
#include "testseams.h"

#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

// Every text in the window reads on its background under the desktop's palette,
// whether light, dark or of high contrast, the green of the focused save button
// included.
class TestPalettes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void everyTextReadsOnItsBackground_data();
    void everyTextReadsOnItsBackground();

private:
    QPalette m_original;
};

void TestPalettes::initTestCase()
{
    ToolkitFont::useDefaultFont();
    m_original = QApplication::palette();
}

void TestPalettes::cleanup()
{
    QApplication::setPalette(m_original);
}

namespace {

QPalette palette(QRgb window, QRgb windowText, QRgb base, QRgb text, QRgb button, QRgb buttonText, QRgb toolTipBase,
                 QRgb toolTipText)
{
    QPalette made(QColor::fromRgb(button), QColor::fromRgb(window));
    made.setColor(QPalette::WindowText, QColor::fromRgb(windowText));
    made.setColor(QPalette::Base, QColor::fromRgb(base));
    made.setColor(QPalette::Text, QColor::fromRgb(text));
    made.setColor(QPalette::ButtonText, QColor::fromRgb(buttonText));
    made.setColor(QPalette::ToolTipBase, QColor::fromRgb(toolTipBase));
    made.setColor(QPalette::ToolTipText, QColor::fromRgb(toolTipText));
    return made;
}

// "name 2.1:1" for each pair of text and background colours below 4.5:1.
QStringList unreadable(const QList<std::tuple<const char *, QColor, QColor>> &pairs)
{
    QStringList found;
    for (const auto &[name, text, background] : pairs) {
        const double ratio = Contrast::ratio(text, background);
        if (ratio < 4.5)
            found << QStringLiteral("%1 %2:1").arg(QLatin1String(name)).arg(ratio, 0, 'f', 1);
    }
    return found;
}

} // namespace

void TestPalettes::everyTextReadsOnItsBackground_data()
{
    QTest::addColumn<QPalette>("palette");

    QTest::newRow("light") << m_original;
    // Light text on dark grey, tool tips dark too.
    QTest::newRow("dark") << palette(0x222020, 0xffffff, 0x3d3d3d, 0xffffff, 0x424245, 0xffffff, 0x3f3f36, 0xffffff);
    // White on black, with light tool tips in black text.
    QTest::newRow("high contrast") << palette(0x000000, 0xffffff, 0x000000, 0xffffff, 0x000000, 0xffffff, 0xffffe1,
                                              0x000000);
}

void TestPalettes::everyTextReadsOnItsBackground()
{
    QFETCH(QPalette, palette);
    QApplication::setPalette(palette);
    QTemporaryDir folder;
    TestSeams seams;
    WindowParts parts(seams.make(folder.path()));
    MainWindow &window = parts.window();
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    // The clock draws no background of its own: it shows the frame's.
    const QPalette frame = window.notesFrame().palette();
    QList<std::tuple<const char *, QColor, QColor>> pairs = {
        {"frame caption", frame.color(QPalette::WindowText), frame.color(QPalette::Window)},
        {"clock", window.clockLabel().palette().color(QPalette::WindowText), frame.color(QPalette::Window)},
        {"text area", window.noteEdit().palette().color(QPalette::Text),
         window.noteEdit().palette().color(QPalette::Base)},
    };
    const auto addButton = [&pairs](const char *name, const CommandButton &b) {
        pairs.append({name, b.palette().color(QPalette::ButtonText), b.palette().color(QPalette::Button)});
    };
    addButton("Clear All", window.clearButton());
    addButton("Save Changes", window.saveButton());
    QTest::keyClick(&window.noteEdit(), Qt::Key_Tab);
    QCOMPARE(window.saveButton().text(), QStringLiteral("Saved!!"));
    addButton("Saved!!", window.saveButton());
    QTest::keyClick(&window.saveButton(), Qt::Key_Tab);
    addButton("Save Changes after the focus left", window.saveButton());

    const QStringList found = unreadable(pairs);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral(", "))));
}

QTEST_MAIN(TestPalettes)
#include "tst_palettes.moc"
