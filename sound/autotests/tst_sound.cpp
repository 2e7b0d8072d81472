// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "actingasnobody.h"
#include "sound/pluginsoundplayer.h"
#include "sound/qtsoundplayer.h"

#include <QFile>
#include <QLoggingCategory>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <cmath>
#include <sys/stat.h>

// The completion chime made at build time, and the player that plays it.
class TestSound : public QObject
{
    Q_OBJECT

private slots:
    void chimeIsAShortRisingPcmSound();
    void defaultSoundStandsInForAMissingFile();
    void defaultSoundStandsInForAnUnplayableFile();
    void pluginIsLoadedAtTheFirstSound();
    void pluginIsLoadedOnlyWhereNoOtherUserCouldPutIt_data();
    void pluginIsLoadedOnlyWhereNoOtherUserCouldPutIt();
    void defaultSoundStandsInForAMissingPlugin();
};

namespace {

struct Wave
{
    quint16 format = 0, channels = 0, bits = 0;
    quint32 rate = 0;
    QList<qint16> samples;
};

Wave readWave(const QByteArray &bytes)
{
    Wave wave;
    if (bytes.size() < 44 || !bytes.startsWith("RIFF") || bytes.mid(8, 8) != "WAVEfmt ")
        return wave;
    const auto *b = reinterpret_cast<const uchar *>(bytes.constData());
    wave.format = qFromLittleEndian<quint16>(b + 20);
    wave.channels = qFromLittleEndian<quint16>(b + 22);
    wave.rate = qFromLittleEndian<quint32>(b + 24);
    wave.bits = qFromLittleEndian<quint16>(b + 34);
    if (bytes.mid(36, 4) != "data")
        return wave;
    const quint32 size = qFromLittleEndian<quint32>(b + 40);
    for (quint32 i = 0; i + 1 < size && 44 + i + 1 < quint32(bytes.size()); i += 2)
        wave.samples << qFromLittleEndian<qint16>(b + 44 + i);
    return wave;
}

// Sign changes per second: a rough measure of pitch.
double crossingRate(const QList<qint16> &samples, qsizetype from, qsizetype to, quint32 rate)
{
    int crossings = 0;
    for (qsizetype i = from + 1; i < to; ++i)
        crossings += (samples[i - 1] < 0) != (samples[i] < 0);
    return crossings * double(rate) / double(to - from);
}

// A copy of the built plugin in `folder`, as an install puts it.
bool copyPlugin(const QString &folder)
{
    const QString name = QStringLiteral("quillet_sound.so");
    return QFile::copy(QStringLiteral(QUILLET_PROGRAM_DIR "/") + name, folder + u'/' + name);
}

// Whether a library at `path` is mapped into this process.
bool isLoaded(const QString &path)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(QFile::encodeName(path));
}

int chmodOf(const QString &path, mode_t mode)
{
    return ::chmod(QFile::encodeName(path).constData(), mode);
}

} // namespace

void TestSound::chimeIsAShortRisingPcmSound()
{
    QFile file(QStringLiteral(QUILLET_CHIME_PATH));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const Wave wave = readWave(file.readAll());
    QCOMPARE(wave.format, quint16(1));
    QCOMPARE(wave.channels, quint16(1));
    QCOMPARE(wave.bits, quint16(16));
    QCOMPARE(wave.rate, quint32(44100));

    const double seconds = double(wave.samples.size()) / wave.rate;
    QVERIFY2(seconds > 0.3 && seconds < 1.0, qPrintable(QString::number(seconds)));

    int peak = 0;
    for (qint16 s : wave.samples)
        peak = std::max(peak, std::abs(int(s)));
    QVERIFY2(peak > 32767 * 0.4 && peak < 32767 * 0.95, qPrintable(QString::number(peak))); // loud, not clipped
    QCOMPARE(wave.samples.last(), qint16(0));                                               // ends without a click

    const qsizetype early = wave.rate * 8 / 100;
    const double start = crossingRate(wave.samples, 0, early, wave.rate);
    const double end = crossingRate(wave.samples, wave.samples.size() / 2, wave.samples.size(), wave.rate);
    QVERIFY2(end > start * 1.4, qPrintable(QStringLiteral("%1 Hz then %2 Hz").arg(start).arg(end)));
}

void TestSound::defaultSoundStandsInForAMissingFile()
{
    int defaults = 0;
    QtSoundPlayer player([&] { ++defaults; });
    QTemporaryDir folder;
    player.playAsync(folder.filePath("tada.wav"));
    QCOMPARE(defaults, 1);           // at once, without waiting for the audio system
    player.playAsync(folder.path()); // a folder is not a sound either
    QCOMPARE(defaults, 2);
}

void TestSound::defaultSoundStandsInForAnUnplayableFile()
{
    int defaults = 0;
    QtSoundPlayer player([&] { ++defaults; });
    QTemporaryDir folder;
    QFile file(folder.filePath("tada.wav"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("this is not a sound");
    file.close();

    player.playAsync(file.fileName());
    QTRY_COMPARE(defaults, 1);
}

void TestSound::pluginIsLoadedAtTheFirstSound()
{
    QTemporaryDir program;
    QVERIFY(copyPlugin(program.path()));
    int folderReads = 0, defaults = 0;
    PluginSoundPlayer player(
        [&] {
            ++folderReads;
            return program.path();
        },
        [&] { ++defaults; });
    QCOMPARE(folderReads, 0); // nothing is loaded before a sound is asked for

    // The plugin's own player takes the sound (and its own stand-in for a missing
    // file), so ours is not used.
    QTemporaryDir folder;
    player.playAsync(folder.filePath("tada.wav"));
    player.playAsync(folder.filePath("tada.wav"));
    QCOMPARE(folderReads, 1);
    QCOMPARE(defaults, 0);
}

void TestSound::pluginIsLoadedOnlyWhereNoOtherUserCouldPutIt_data()
{
    QTest::addColumn<int>("folderMode");
    QTest::addColumn<int>("pluginMode");
    QTest::addColumn<bool>("pluginOfAnotherUser");
    QTest::addColumn<bool>("link"); // the plugin a link to the user's own plugin elsewhere
    QTest::addColumn<bool>("loaded");

    QTest::newRow("the user's own folder and plugin") << 0755 << 0755 << false << false << true;
    QTest::newRow("a sticky folder open to everyone, like /tmp") << 01777 << 0755 << false << false << false;
    QTest::newRow("a folder its group may write") << 0775 << 0755 << false << false << false;
    QTest::newRow("a plugin anyone may write") << 0755 << 0757 << false << false << false;
    QTest::newRow("another user's plugin") << 0755 << 0755 << true << false << false;
    QTest::newRow("a link, which another could point elsewhere") << 0755 << 0755 << false << true << false;
}

void TestSound::pluginIsLoadedOnlyWhereNoOtherUserCouldPutIt()
{
    QFETCH(int, folderMode);
    QFETCH(int, pluginMode);
    QFETCH(bool, pluginOfAnotherUser);
    QFETCH(bool, link);
    QFETCH(bool, loaded);
    if (pluginOfAnotherUser && geteuid() != 0)
        QSKIP("only root can give the plugin to another user");

    QTemporaryDir program, elsewhere;
    const QString plugin = program.filePath("quillet_sound.so");
    if (link) {
        QVERIFY(copyPlugin(elsewhere.path()));
        QVERIFY(QFile::link(elsewhere.filePath("quillet_sound.so"), plugin));
    } else {
        QVERIFY(copyPlugin(program.path()));
        QCOMPARE(chmodOf(plugin, mode_t(pluginMode)), 0);
    }
    if (pluginOfAnotherUser)
        QCOMPARE(::chown(QFile::encodeName(plugin).constData(), ActingAsNobody::Nobody, gid_t(-1)), 0);
    QCOMPARE(chmodOf(program.path(), mode_t(folderMode)), 0);

    int defaults = 0;
    PluginSoundPlayer player([&] { return program.path(); }, [&] { ++defaults; });
    if (!loaded)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^No sound: "));
    player.playAsync(program.filePath("tada.wav"));
    QCOMPARE(isLoaded(link ? elsewhere.filePath("quillet_sound.so") : plugin), loaded);
    QCOMPARE(defaults, loaded ? 0 : 1);
    // Said once: the plugin is not looked for again.
    player.playAsync(program.filePath("tada.wav"));
    QCOMPARE(defaults, loaded ? 0 : 2);
}

void TestSound::defaultSoundStandsInForAMissingPlugin()
{
    QTemporaryDir empty;
    int defaults = 0;
    PluginSoundPlayer player([&] { return empty.path(); }, [&] { ++defaults; });
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^No sound: "));
    player.playAsync(QStringLiteral(QUILLET_CHIME_PATH));
    QCOMPARE(defaults, 1);
    player.playAsync(QStringLiteral(QUILLET_CHIME_PATH));
    QCOMPARE(defaults, 2);

    // Said in the category quillet.sound, which logging rules (QT_LOGGING_RULES) silence.
    QLoggingCategory::setFilterRules(QStringLiteral("quillet.sound.warning=false"));
    const auto rules = qScopeGuard([] { QLoggingCategory::setFilterRules(QString()); });
    QTest::failOnWarning(QRegularExpression("^No sound: "));
    PluginSoundPlayer quiet([&] { return empty.path(); }, [&] { ++defaults; });
    quiet.playAsync(QStringLiteral(QUILLET_CHIME_PATH));
    QCOMPARE(defaults, 3);
}

QTEST_MAIN(TestSound)
#include "tst_sound.moc"
