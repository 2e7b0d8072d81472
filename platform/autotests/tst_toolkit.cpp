// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "platform/apppath.h"
#include "platform/colorvalue.h"
#include "platform/frame.h"
#include "platform/progressbar.h"
#include "platform/textbox.h"
#include "platform/timetext.h"
#include "platform/toolkiterror.h"
#include "platform/toolkittimer.h"
#include "platform/toplevelerrorpath.h"
#include "platform/twips.h"
#include "recordingmessages.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <new>

class TestToolkit : public QObject
{
    Q_OBJECT

private slots:
    void colorValue_data();
    void colorValue();
    void unknownSystemColorIsAnError();
    void twips_data();
    void twips();
    void timerRules();
    void progressBarRange_data();
    void progressBarRange();
    void timeTextHasSecondsAndNoZone_data();
    void timeTextHasSecondsAndNoZone();
    void appPath();
    void topLevelErrorPath_data();
    void topLevelErrorPath();
    void frameSetsItsCaptionIntoItsLine();
    void textInPieces_data();
    void textInPieces();
    void setTextInPieces_data();
    void setTextInPieces();
    void textBoxKeepsTheNotesOwnCharacters();
    void standInsAreMarkedWhereTheyStand();
};

void TestToolkit::colorValue_data()
{
    QTest::addColumn<quint32>("value");
    QTest::addColumn<QColor>("expected");

    QTest::newRow("black") << quint32(0x00000000) << QColor(0, 0, 0);
    QTest::newRow("red in the low byte") << quint32(0x000000FF) << QColor(255, 0, 0);
    QTest::newRow("green") << quint32(0x0000C000) << QColor(0, 192, 0);
    QTest::newRow("blue in the third byte") << quint32(0x00FF0000) << QColor(0, 0, 255);
    QTest::newRow("mixed") << quint32(0x00123456) << QColor(0x56, 0x34, 0x12);
    QTest::newRow("button face") << quint32(0x8000000F) << QColor(10, 20, 30);
    QTest::newRow("info background") << quint32(0x80000018) << QColor(250, 240, 200);
}

void TestToolkit::colorValue()
{
    QFETCH(quint32, value);
    QFETCH(QColor, expected);
    QPalette palette;
    palette.setColor(QPalette::Button, QColor(10, 20, 30));
    palette.setColor(QPalette::ToolTipBase, QColor(250, 240, 200));
    QCOMPARE(ColorValue::toQColor(value, palette), expected);
}

void TestToolkit::unknownSystemColorIsAnError()
{
    QVERIFY_THROWS_EXCEPTION(ToolkitError, ColorValue::toQColor(0x800000FE));
    QVERIFY_THROWS_EXCEPTION(ToolkitError, ColorValue::toQColor(0x8001000F));
}

void TestToolkit::twips_data()
{
    QTest::addColumn<int>("twips");
    QTest::addColumn<qreal>("dpi");
    QTest::addColumn<int>("pixels");

    QTest::newRow("15 to a pixel at 96 dpi") << 6570 << 96.0 << 438;
    QTest::newRow("rounds down below a half") << 6145 << 96.0 << 410; // 409.67
    QTest::newRow("rounds a third down") << 140 << 96.0 << 9;       // 9.33
    QTest::newRow("rounds two thirds up") << 6400 << 96.0 << 427;   // 426.67
    QTest::newRow("scaled at 120 dpi") << 1440 << 120.0 << 120;
    QTest::newRow("scaled at 144 dpi") << 375 << 144.0 << 38;       // 37.5
    QTest::newRow("zero") << 0 << 96.0 << 0;
}

void TestToolkit::twips()
{
    QFETCH(int, twips);
    QFETCH(qreal, dpi);
    QFETCH(int, pixels);
    QCOMPARE(Twips::toPixels(twips, dpi), pixels);
}

void TestToolkit::timerRules()
{
    ToolkitTimer timer;
    QSignalSpy ticks(&timer, &ToolkitTimer::timer);

    // A new timer is enabled with interval 0: silent.
    QVERIFY(timer.isEnabled());
    QVERIFY(!timer.isTicking());
    QTest::qWait(60);
    QCOMPARE(ticks.count(), 0);

    // Writing the interval while enabled starts it.
    timer.setInterval(10);
    QTRY_VERIFY(ticks.count() >= 2);

    // Writing Enabled false stops it.
    timer.setEnabled(false);
    QVERIFY(!timer.isTicking());
    ticks.clear();
    QTest::qWait(60);
    QCOMPARE(ticks.count(), 0);

    // An interval written while disabled starts nothing; enabling then does.
    timer.setInterval(20);
    QVERIFY(!timer.isTicking());
    timer.setEnabled(true);
    QTRY_VERIFY(ticks.count() >= 1);

    // Interval 0 silences an enabled timer, and enabling it again starts nothing.
    timer.setInterval(0);
    timer.setEnabled(true);
    QVERIFY(!timer.isTicking());
    ticks.clear();
    QTest::qWait(60);
    QCOMPARE(ticks.count(), 0);

    QVERIFY_THROWS_EXCEPTION(ToolkitError, timer.setInterval(-1));
    QVERIFY_THROWS_EXCEPTION(ToolkitError, timer.setInterval(65536));
}

void TestToolkit::progressBarRange_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("minimum") << 0.0f << true;
    QTest::newRow("half") << 50.0f << true;
    QTest::newRow("a fraction") << 33.25f << true;
    QTest::newRow("maximum") << 100.0f << true;
    QTest::newRow("just below") << -0.001f << false;
    QTest::newRow("just above") << 100.001f << false;
    QTest::newRow("one step past the top") << 150.0f << false;
    QTest::newRow("not a number") << std::numeric_limits<float>::quiet_NaN() << false;
}

void TestToolkit::progressBarRange()
{
    QFETCH(float, value);
    QFETCH(bool, accepted);

    ProgressBar bar(0, 100);
    QVERIFY(!bar.isTextVisible());
    bar.setExactValue(50);
    if (accepted) {
        bar.setExactValue(value);
        QCOMPARE(bar.exactValue(), value);
        QCOMPARE(bar.value(), qRound(value));
    } else {
        QVERIFY_THROWS_EXCEPTION(ToolkitError, bar.setExactValue(value));
        QCOMPARE(bar.exactValue(), 50.0f); // a refused write changes nothing
    }
}

void TestToolkit::timeTextHasSecondsAndNoZone_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("expected");

    QTest::newRow("C") << QLocale::c() << QStringLiteral("13:45:07");
    QTest::newRow("English (US)") << QLocale(QLocale::English, QLocale::UnitedStates)
                                  << QStringLiteral("1:45:07 PM");
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << QStringLiteral("13:45:07");
}

void TestToolkit::timeTextHasSecondsAndNoZone()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, expected);
    QCOMPARE(TimeText::toText(QTime(13, 45, 7), locale), expected);
}

void TestToolkit::appPath()
{
    // The running executable's folder, without a trailing separator.
    const QString ours = QFileInfo(QCoreApplication::applicationFilePath()).canonicalPath();
    QCOMPARE(AppPath().path(), QDir::toNativeSeparators(ours));
    QCOMPARE(AppPath().notesPath(), QDir::toNativeSeparators(ours + "/Notes.txt"));

    QCOMPARE(AppPath().problem(), QString());

    QCOMPARE(AppPath("/srv/notes #1 [a]/").path(), QStringLiteral("/srv/notes #1 [a]"));
    QCOMPARE(AppPath("/srv/notes #1 [a]").notesPath(), QStringLiteral("/srv/notes #1 [a]/Notes.txt"));
    QCOMPARE(AppPath("/srv/notes").chimePath(), QStringLiteral("/srv/notes/tada.wav"));

    // A folder whose name is valid UTF-8 is found; one that is not has no name that
    // would reach it, so it has none at all rather than another file's.
    QCOMPARE(AppPath::folderOfExecutable("/srv/caf\xC3\xA9/quillet"), std::optional<QString>(QStringLiteral("/srv/café")));
    QCOMPARE(AppPath::folderOfExecutable("/srv/caf\xE9/quillet"), std::nullopt);
    QCOMPARE(AppPath::folderOfExecutable("/srv/ok/\xFF\xFE/quillet"), std::nullopt);
}

void TestToolkit::topLevelErrorPath_data()
{
    QTest::addColumn<std::function<void()>>("handler");
    QTest::addColumn<QString>("report");

    QTest::newRow("toolkit error")
        << std::function<void()>([] { throw ToolkitError(380, "Invalid property value"); })
        << QStringLiteral("Run-time error '380':\n\nInvalid property value");
    QTest::newRow("out of memory") << std::function<void()>([] { throw std::bad_alloc(); })
                                   << QStringLiteral("Run-time error '7':\n\nOut of memory");
    QTest::newRow("any other exception")
        << std::function<void()>([] { throw std::runtime_error("broken"); })
        << QStringLiteral("Run-time error '51':\n\nbroken");
}

void TestToolkit::topLevelErrorPath()
{
    QFETCH(std::function<void()>, handler);
    QFETCH(QString, report);

    RecordingMessages messages;
    QList<int> exits;
    TopLevelErrorPath errorPath(messages, nullptr, [&](int status) { exits << status; });

    bool afterThrow = false;
    errorPath.run([&] {
        handler();
        afterThrow = true;
    });

    QVERIFY(!afterThrow); // the rest of the handler is abandoned
    QCOMPARE(messages.errors, QStringList{QCoreApplication::applicationName() + "|" + report});
    QCOMPARE(exits, QList<int>{EXIT_FAILURE});

    // A handler that ends normally reports nothing.
    errorPath.run([] {});
    QCOMPARE(messages.errors.size(), 1);
}

void TestToolkit::frameSetsItsCaptionIntoItsLine()
{
    Frame frame(QStringLiteral("Notes"));
    frame.resize(200, 100);
    const QImage image = frame.grab().toImage();
    const auto at = [&image](int x, int y) { return image.pixel(x, y); };
    const QRgb dark = frame.palette().color(QPalette::Dark).rgb();
    const QRgb light = frame.palette().color(QPalette::Light).rgb();
    const int lineY = frame.fontMetrics().height() / 2;
    const int pastCaption = 6 + frame.fontMetrics().horizontalAdvance(frame.title()) + 20;

    QCOMPARE(at(0, 50), dark); // left edge, etched
    QCOMPARE(at(1, 50), light);
    QCOMPARE(at(198, 50), dark); // right edge, etched
    QCOMPARE(at(199, 50), light);
    QCOMPARE(at(3, lineY), dark); // top edge, before and after the caption
    QCOMPARE(at(pastCaption, lineY), dark);
    // The line stops for the caption: just inside its gap there is only the window.
    QCOMPARE(at(7, lineY), frame.palette().color(QPalette::Window).rgb());
}

void TestToolkit::textInPieces_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qsizetype>("pieceSize");

    QTest::newRow("CR LF breaks across pieces") << QStringLiteral("ab\r\ncd\r\n\r\nef") << qsizetype(3);
    QTest::newRow("only line breaks, each grows") << QStringLiteral("\r\n\r\n\r\n\r\n") << qsizetype(1);
    QTest::newRow("emoji on a piece boundary") << QStringLiteral("ab\U0001F36Ecd\U0001F36E") << qsizetype(3);
    QTest::newRow("emoji filling pieces of one") << QStringLiteral("\U0001F36E\U0001F36E\n") << qsizetype(1);
    QTest::newRow("LF, one piece") << QStringLiteral("one\ntwo\n") << TextBox::PieceSize;
    QTest::newRow("empty") << QString() << qsizetype(4);
    // Characters the editor would take for its own separators.
    QTest::newRow("paragraph and frame separators")
        << QStringLiteral("a\u2029b\uFDD0c\uFDD1\u2029\r\n\u2028d") << qsizetype(2);
}

void TestToolkit::textInPieces()
{
    QFETCH(QString, text);
    QFETCH(qsizetype, pieceSize);

    TextBox box;
    box.setText(text);
    QString joined;
    QByteArray encodedPieceByPiece;
    box.textInPieces(
        [&](QStringView piece) {
            QVERIFY(!piece.isEmpty());
            QVERIFY2(!piece.back().isHighSurrogate(), "a piece ends inside a surrogate pair");
            QVERIFY(piece.size() <= pieceSize * box.lineBreak().size() + 1);
            joined += piece;
            QStringEncoder encoder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
            encodedPieceByPiece += encoder.encode(piece);
            QVERIFY(!encoder.hasError());
        },
        pieceSize);
    QCOMPARE(joined, text);
    QCOMPARE(box.text(), text);
    QCOMPARE(encodedPieceByPiece, text.toUtf8());
}

void TestToolkit::setTextInPieces_data()
{
    QTest::addColumn<QStringList>("pieces");
    QTest::addColumn<QString>("lineBreak"); // what text() gives line breaks back as

    const QString big(TextBox::PieceSize - 1, u'x');
    QTest::newRow("CR LF split between pieces") << QStringList{"one\r", "\ntwo\r", "\n"} << "\r\n";
    QTest::newRow("a lone CR ends a piece") << QStringList{"one\r", "two\n"} << "\r";
    QTest::newRow("the text ends with CR") << QStringList{"one\ntwo\r"} << "\n";
    QTest::newRow("empty pieces between CR and LF") << QStringList{"a\r", "", "", "\nb"} << "\r\n";
    QTest::newRow("the first line break in a later piece") << QStringList{"no break", " yet", "\rthen\n"} << "\r";
    QTest::newRow("an emoji split between pieces") << QStringList{QStringLiteral("a") + QChar(0xD83C), QChar(0xDF6E) + QStringLiteral("\nb")} << "\n";
    QTest::newRow("no line break") << QStringList{"just", " words"} << "\n";
    QTest::newRow("nothing") << QStringList{} << "\n";
    // Pieces longer than the editor is given at once.
    QTest::newRow("CR LF where a long piece is cut") << QStringList{big + "\r\n" + big + "\r\n"} << "\r\n";
    QTest::newRow("an emoji where a long piece is cut") << QStringList{big + "\U0001F36E" + big} << "\n";
}

void TestToolkit::setTextInPieces()
{
    QFETCH(QStringList, pieces);
    QFETCH(QString, lineBreak);

    TextBox box;
    box.setText("an earlier text, with a change to undo");
    box.textCursor().insertText("!");
    box.setTextInPieces([&pieces](const TextBox::PieceTaker &take) {
        for (const QString &piece : pieces)
            take(piece);
    });

    // The same document as the stock editor makes of the whole text.
    QPlainTextEdit stock;
    stock.setPlainText(pieces.join(QString()));
    QCOMPARE(box.document()->toRawText(), stock.document()->toRawText());
    QCOMPARE(box.blockCount(), stock.blockCount());
    QCOMPARE(box.lineBreak(), lineBreak);
    QCOMPARE(box.textCursor().position(), 0);
    QVERIFY(!box.document()->isUndoAvailable());
    QVERIFY(!box.document()->isModified());
    // Still an editor that takes back what is typed next.
    box.textCursor().insertText("typed");
    QVERIFY(box.document()->isUndoAvailable());
}

void TestToolkit::textBoxKeepsTheNotesOwnCharacters()
{
    TextBox box;
    box.setText(QStringLiteral("a\u2029b\r\nc"));
    QVERIFY(!box.loadedStandIns());
    // Copied and pasted, the note's own characters stay what they are.
    box.selectAll();
    box.copy();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("a\u2029b\nc"));
    box.moveCursor(QTextCursor::End);
    box.paste();
    QCOMPARE(box.text(), QStringLiteral("a\u2029b\r\nca\u2029b\r\nc"));
    // Shift+Enter breaks the line as Enter does, in the note's own form.
    QTest::keyClick(&box, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClick(&box, Qt::Key_Enter, Qt::ShiftModifier | Qt::KeypadModifier);
    QTest::keyClick(&box, Qt::Key_Return);
    QVERIFY2(box.text().endsWith(QStringLiteral("c\r\n\r\n\r\n")), qPrintable(box.text()));

    // A note that already holds a stand-in says so: its save cannot keep it.
    box.setText(QStringLiteral("x\uFDD3"));
    QVERIFY(box.loadedStandIns());
}

void TestToolkit::standInsAreMarkedWhereTheyStand()
{
    TextBox box;
    box.resize(300, 100);
    const QRgb mark = box.palette().color(QPalette::Highlight).rgb();
    const auto marks = [&box, mark] {
        const QImage image = box.viewport()->grab().toImage();
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += image.pixel(x, y) == mark;
        return count;
    };
    box.setText(QStringLiteral("plain words"));
    QCOMPARE(marks(), 0);
    // A stand-in has no glyph: without its mark it would be there unseen.
    box.setText(QStringLiteral("plain\u2029words"));
    QVERIFY(marks() > 0);
}

QTEST_MAIN(TestToolkit)
#include "tst_toolkit.moc"
