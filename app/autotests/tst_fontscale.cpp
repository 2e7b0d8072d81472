// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "app/mainwindow.h"
#include "app/windowparts.h"
#include "controls/commandbutton.h"
#include "controls/frame.h"
#include "controls/progressbar.h"
#include "controls/textbox.h"
#include "conventions/ui/documentview.h"
#include "conventions/ui/scaledlayout.h"
#include "conventions/ui/toolkitfont.h"
#include "history/ui/historydialog.h"
#include "testseams.h"

#include <QApplication>
#include <QHash>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

// The window's fixed layout scales with the desktop's font by one factor: as drawn
// at the default font (and at a smaller one), larger in proportion at a larger
// one, also when the font changes while the window is open. Whether the captions
// then fit is tst_captions' concern; the drawn pixels, tst_mainwindow's.
class TestFontScale : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup() { useDesktopFont(m_defaultPoints); }

    void layoutScalesInProportion_data();
    void layoutScalesInProportion();
    void layoutFollowsTheFontWhileOpen();

private:
    using Geometry = QHash<QString, QRect>;
    void useDesktopFont(qreal points, bool bold = false);
    Geometry geometryAt(qreal points, bool bold = false);

    QTemporaryDir m_folder;
    QFont m_desktopFont;
    qreal m_defaultPoints = 0;
    Geometry m_drawn;
};

namespace {

// The window's size and every control's place, by objectName.
QHash<QString, QRect> geometryOf(const MainWindow &window)
{
    QHash<QString, QRect> geometry{{window.objectName(), QRect(QPoint(), window.size())}};
    const QList<const QWidget *> controls
        = {&window.documentView(), &window.noteEdit(),   &window.notesFrame(), &window.clearButton(),
           &window.saveProgress(), &window.saveButton(), &window.clockLabel()};
    for (const QWidget *control : controls)
        geometry.insert(control->objectName(), control->geometry());
    // The history box grows with the font as the window does.
    geometry.insert(QStringLiteral("history box"), QRect(QPoint(), window.historyDialog().size()));
    return geometry;
}

} // namespace

void TestFontScale::initTestCase()
{
    m_desktopFont = QApplication::font();
    m_defaultPoints = m_desktopFont.pointSizeF();
    // Qt's font without a theme, which the layout was drawn for.
    QCOMPARE(m_defaultPoints, ScaledLayout::ReferencePoints);
    m_drawn = geometryAt(m_defaultPoints);
    QCOMPARE(m_drawn.value(QStringLiteral("Form1")).size(), QSize(438, 414));
    QCOMPARE(m_drawn.value(QStringLiteral("history box")).size(), QSize(640, 480));
}

void TestFontScale::useDesktopFont(qreal points, bool bold)
{
    QFont font = m_desktopFont;
    font.setPointSizeF(points);
    font.setBold(bold);
    QApplication::setFont(font);
    ToolkitFont::useDefaultFont();
}

TestFontScale::Geometry TestFontScale::geometryAt(qreal points, bool bold)
{
    useDesktopFont(points, bold);
    TestSeams test;
    const WindowParts parts(test.make(m_folder.path()));
    const MainWindow &window = parts.window();
    return geometryOf(window);
}

void TestFontScale::layoutScalesInProportion_data()
{
    QTest::addColumn<qreal>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("larger");
    QTest::newRow("8 pt, never smaller than drawn") << 8.0 << false << false;
    QTest::newRow("9 pt, the default") << 9.0 << false << false;
    QTest::newRow("12 pt") << 12.0 << false << true;
    QTest::newRow("16 pt") << 16.0 << false << true;
    // Wider for its height: the width of its letters counts too.
    QTest::newRow("9 pt bold") << 9.0 << true << true;
}

void TestFontScale::layoutScalesInProportion()
{
    QFETCH(qreal, points);
    QFETCH(bool, bold);
    QFETCH(bool, larger);
    const Geometry geometry = geometryAt(points, bold);
    if (!larger) {
        QCOMPARE(geometry, m_drawn);
        return;
    }
    // One factor for everything: the window's width tells it.
    const qreal scale = geometry.value(QStringLiteral("Form1")).width() / 438.0;
    QVERIFY2(scale > 1.05, qPrintable(QString::number(scale)));
    const auto near = [](int scaled, int drawn, qreal factor) { return std::abs(scaled - drawn * factor) <= 1; };
    for (auto it = m_drawn.cbegin(); it != m_drawn.cend(); ++it) {
        const QRect drawn = it.value(), scaled = geometry.value(it.key());
        QVERIFY2(near(scaled.x(), drawn.x(), scale) && near(scaled.y(), drawn.y(), scale)
                     && near(scaled.width(), drawn.width(), scale) && near(scaled.height(), drawn.height(), scale),
                 qPrintable(QStringLiteral("%1: drawn %2,%3 %4x%5, now %6,%7 %8x%9 at %10")
                                .arg(it.key())
                                .arg(drawn.x())
                                .arg(drawn.y())
                                .arg(drawn.width())
                                .arg(drawn.height())
                                .arg(scaled.x())
                                .arg(scaled.y())
                                .arg(scaled.width())
                                .arg(scaled.height())
                                .arg(scale)));
    }
}

void TestFontScale::layoutFollowsTheFontWhileOpen()
{
    const Geometry at16 = geometryAt(16);
    useDesktopFont(m_defaultPoints);
    TestSeams test;
    WindowParts parts(test.make(m_folder.path()));
    MainWindow &window = parts.window();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Qt tells the windows of the new font through the event loop.
    useDesktopFont(16);
    QTRY_COMPARE(geometryOf(window), at16);
    QCOMPARE(window.minimumSize(), window.maximumSize());
    useDesktopFont(m_defaultPoints);
    QTRY_COMPARE(geometryOf(window), m_drawn);
}

QTEST_MAIN(TestFontScale)
#include "tst_fontscale.moc"
