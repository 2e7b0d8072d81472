// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "controls/commandbutton.h"
#include "controls/finddialog.h"
#include "controls/frame.h"
#include "controls/textbox.h"
#include "controls/toolkitfont.h"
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

// In every language the program speaks, each caption fits its control at the
// controls' default font: the window's fixed-size buttons and frame keep their
// size, so a long word would be cut off.
class TestCaptions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ToolkitFont::useDefaultFont(); }
    void everyCaptionFits_data();
    void everyCaptionFits();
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
    int needed = 0, room = 0;
    QString text;
    if (const auto *button = qobject_cast<const QPushButton *>(&widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
        text = withoutMnemonic(button->text());
        needed = metrics.horizontalAdvance(text);
    } else if (const auto *frame = qobject_cast<const Frame *>(&widget)) {
        text = frame->title();
        // The caption stands in the top edge, between the frame's corners.
        room = frame->width() - 2 * metrics.averageCharWidth();
        needed = metrics.horizontalAdvance(text);
    } else if (const auto *choice = qobject_cast<const QAbstractButton *>(&widget)) {
        text = withoutMnemonic(choice->text());
        room = choice->width();
        needed = choice->sizeHint().width();
    } else if (const auto *label = qobject_cast<const QLabel *>(&widget)) {
        if (label->wordWrap() || label->text().isEmpty())
            return QString();
        text = label->text();
        room = label->width();
        needed = label->sizeHint().width();
    } else {
        return QString();
    }
    if (needed <= room)
        return QString();
    return QStringLiteral("%1 \"%2\" needs %3 px, has %4").arg(name, text).arg(needed).arg(room);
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
    QTest::newRow("C") << QStringLiteral("C");
    for (const QString &language : Translations::available())
        QTest::newRow(qPrintable(language)) << language;
}

void TestCaptions::everyCaptionFits()
{
    QFETCH(QString, language);
    QTemporaryDir folder;
    QStringList english;
    {
        TextBox plain;
        const std::unique_ptr<QMenu> menu(plain.createStandardContextMenu());
        for (const QAction *action : menu->actions())
            if (!action->isSeparator())
                english << action->text();
    }
    Translations translations{QLocale(language)};
    QVERIFY(language == QLatin1String("C") || !translations.language().isEmpty());
    translations.install(*qApp);

    // Qt's own entries of the text area's menu come from Qt's translations.
    if (language != QLatin1String("C")) {
        TextBox translated;
        const std::unique_ptr<QMenu> menu(translated.createStandardContextMenu());
        for (const QAction *action : menu->actions())
            QVERIFY2(!english.contains(action->text()), qPrintable(action->text()));
    }

    LoadedWindow loaded(folder.path());
    QVERIFY(loaded.waitForNote());
    MainWindow &window = loaded.window;
    QStringList problems = clippedIn(window);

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
