// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "controls/commandbutton.h"
#include "controls/frame.h"
#include "controls/textbox.h"
#include "conventions/ui/toolkitfont.h"
#include "feedback/timetext.h"
#include "find/ui/finddialog.h"
#include "loadedwindow.h"
#include "translations/translations.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>

// In every language the program speaks, each caption fits its control, in width
// and in height, at the default font and at larger desktop fonts: the window's
// buttons, label and frame have fixed sizes, scaled with the font, so a long word
// or a large font would otherwise be cut off.
class TestCaptions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_desktopFont = QApplication::font(); }
    void cleanup() { QApplication::setFont(m_desktopFont); }
    void everyCaptionFits_data();
    void everyCaptionFits();

private:
    QFont m_desktopFont;
};

namespace {

QString withoutMnemonic(QString text)
{
    return text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
}

// Why `widget`'s caption does not fit, or nothing when it does.
QString clipped(const QWidget &widget)
{
    const QFontMetrics metrics(widget.font());
    const QString name = widget.metaObject()->className() + QStringLiteral(" ") + widget.objectName();
    QSize needed, room;
    QString text;
    if (const auto *button = qobject_cast<const QPushButton *>(&widget)) {
        // Inside the style's margins. Not sizeFromContents: Fusion asks 80 pixels of
        // any button with a caption, more than the drawn Clear All button has.
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).size();
        text = withoutMnemonic(button->text());
        needed = QSize(metrics.horizontalAdvance(text), metrics.height());
    } else if (const auto *frame = qobject_cast<const Frame *>(&widget)) {
        text = frame->title();
        // The caption stands in the top edge, between the frame's corners.
        room = QSize(frame->width() - 2 * metrics.averageCharWidth(), frame->height());
        needed = QSize(metrics.horizontalAdvance(text), metrics.height());
    } else if (const auto *choice = qobject_cast<const QAbstractButton *>(&widget)) {
        text = withoutMnemonic(choice->text());
        room = choice->size();
        needed = choice->sizeHint();
    } else if (const auto *label = qobject_cast<const QLabel *>(&widget)) {
        if (label->wordWrap() || label->text().isEmpty())
            return QString();
        text = label->text();
        room = label->size();
        needed = label->sizeHint();
    } else {
        return QString();
    }
    if (needed.width() <= room.width() && needed.height() <= room.height())
        return QString();
    return QStringLiteral("%1 \"%2\" needs %3x%4 px, has %5x%6")
        .arg(name, text)
        .arg(needed.width())
        .arg(needed.height())
        .arg(room.width())
        .arg(room.height());
}

QStringList clippedIn(const QWidget &top)
{
    QStringList problems;
    for (const QWidget *widget : top.findChildren<QWidget *>())
        if (widget->isVisibleTo(&top))
            if (const QString problem = clipped(*widget); !problem.isEmpty())
                problems << problem;
    return problems;
}

} // namespace

void TestCaptions::everyCaptionFits_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("points"); // the desktop's font; 9 is Qt's own without a theme
    // English twice: under C, and with the 12-hour clock of the United States.
    const QStringList languages = QStringList{QStringLiteral("C"), QStringLiteral("en_US")} + Translations::available();
    for (const int points : {9, 12, 16})
        for (const QString &language : languages)
            QTest::addRow("%s %d pt", qPrintable(language), points) << language << points;
}

void TestCaptions::everyCaptionFits()
{
    QFETCH(QString, language);
    QFETCH(int, points);
    QFont desktopFont = m_desktopFont;
    desktopFont.setPointSize(points);
    QApplication::setFont(desktopFont);
    ToolkitFont::useDefaultFont();
    QTemporaryDir folder;
    QStringList englishEntries;
    {
        TextBox plain;
        const std::unique_ptr<QMenu> menu(plain.createStandardContextMenu());
        for (const QAction *action : menu->actions())
            if (!action->isSeparator())
                englishEntries << action->text();
    }
    const bool english = language == QLatin1String("C") || language.startsWith(QLatin1String("en"));
    Translations translations{QLocale(language)};
    QCOMPARE(translations.language().isEmpty(), english);
    translations.install(*qApp);

    // Qt's own entries of the text area's menu come from Qt's translations.
    if (!english) {
        TextBox translated;
        const std::unique_ptr<QMenu> menu(translated.createStandardContextMenu());
        for (const QAction *action : menu->actions())
            QVERIFY2(!englishEntries.contains(action->text()), qPrintable(action->text()));
    }

    LoadedWindow loaded(folder.path());
    QVERIFY(loaded.waitForNote());
    MainWindow &window = loaded.window;
    QStringList problems = clippedIn(window);
    // The clock at its widest in the language's own format: two-digit hours, and
    // either half of the day where the format tells them apart.
    for (const QTime time : {QTime(10, 58, 58), QTime(22, 58, 58)}) {
        window.clockLabel().setText(TimeText::toText(time, QLocale(language)));
        problems << clipped(window.clockLabel());
    }
    problems.removeAll(QString());

    // The save button's other caption, while it holds the focus after a save.
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const QString ordinary = window.saveButton().text();
    window.saveButton().setFocus();
    window.saveButton().click();
    QTRY_VERIFY(window.saveButton().text() != ordinary);
    problems << clippedIn(window);

    for (const bool replacing : {false, true}) {
        window.findDialog().showFor(replacing, QString());
        QVERIFY(QTest::qWaitForWindowExposed(&window.findDialog()));
        problems << clippedIn(window.findDialog());
        window.findDialog().hide();
    }
    if (!problems.isEmpty())
        QFAIL(qPrintable(problems.join(u'\n')));
}

QTEST_MAIN(TestCaptions)
#include "tst_captions.moc"
