// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "actingasnobody.h"
#include "app/pluginsearch.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Run as this argument, the program starts as Quillet does and prints the platform
// it got and the library paths Qt searches, one a line.
constexpr const char *ShowPaths = "--show-library-paths";

int showPaths(int argc, char *argv[])
{
    PluginSearch::beforeApplication();
    QGuiApplication app(argc, argv);
    std::printf("%s\n", qPrintable(QGuiApplication::platformName()));
    for (const QString &path : QCoreApplication::libraryPaths())
        std::printf("%s\n", qPrintable(path));
    return 0;
}

bool setMode(const QString &path, int mode)
{
    return ::chmod(QFile::encodeName(path).constData(), mode_t(mode)) == 0;
}

bool giveToNobody(const QString &path)
{
    return ::lchown(QFile::encodeName(path).constData(), ActingAsNobody::Nobody, gid_t(-1)) == 0;
}

} // namespace

// Qt's search for its plugins beside the program: only where no other user may add.
class TestPluginSearch : public QObject
{
    Q_OBJECT

private slots:
    void onlyAWayNoOtherUserMayChangeIsTrusted_data();
    void onlyAWayNoOtherUserMayChangeIsTrusted();
    void theProgramsFolderIsSearchedOnlyWhenTrusted_data();
    void theProgramsFolderIsSearchedOnlyWhenTrusted();
};

void TestPluginSearch::onlyAWayNoOtherUserMayChangeIsTrusted_data()
{
    // The program's folder is "outer/program"; a link, when there is one, is
    // "outer/link" and leads there.
    QTest::addColumn<int>("outerMode");
    QTest::addColumn<int>("programMode");
    QTest::addColumn<QString>("ofAnotherUser"); // "outer", "program", "link" or none
    QTest::addColumn<bool>("throughLink");
    QTest::addColumn<bool>("homeIsProgram"); // the folders above it are the system's
    QTest::addColumn<bool>("trusted");

    QTest::newRow("the user's own") << 0755 << 0755 << "" << false << false << true;
    QTest::newRow("the user's alone") << 0700 << 0700 << "" << false << false << true;
    QTest::newRow("its group may add") << 0755 << 0775 << "" << false << false << false;
    QTest::newRow("others may add") << 0755 << 0757 << "" << false << false << false;
    QTest::newRow("open to all, sticky") << 0755 << 01777 << "" << false << false << false;
    QTest::newRow("another user's") << 0755 << 0755 << "program" << false << false << false;
    QTest::newRow("in a folder others may write") << 0777 << 0755 << "" << false << false << false;
    QTest::newRow("in a folder of another user's") << 0755 << 0755 << "outer" << false << false << false;
    // Only the owner of an entry of a sticky folder may rename or remove it.
    QTest::newRow("in a sticky folder open to all") << 01777 << 0755 << "" << false << false << true;
    QTest::newRow("through the user's link") << 0755 << 0755 << "" << true << false << true;
    QTest::newRow("through another user's link") << 01777 << 0755 << "link" << true << false << false;
    QTest::newRow("through a link to a folder others may add to") << 0755 << 0777 << "" << true << false << false;
    QTest::newRow("under a home in a folder others may write") << 0777 << 0755 << "" << false << true << true;
    QTest::newRow("a home others may write") << 0755 << 0777 << "" << false << true << false;
}

void TestPluginSearch::onlyAWayNoOtherUserMayChangeIsTrusted()
{
    QFETCH(int, outerMode);
    QFETCH(int, programMode);
    QFETCH(QString, ofAnotherUser);
    QFETCH(bool, throughLink);
    QFETCH(bool, homeIsProgram);
    QFETCH(bool, trusted);
    if (!ofAnotherUser.isEmpty() && geteuid() != 0)
        QSKIP("only root can give a file to another user");

    QTemporaryDir top;
    const QString outer = top.filePath("outer"), program = outer + "/program", link = outer + "/link";
    QVERIFY(QDir().mkpath(program));
    if (throughLink)
        QVERIFY(QFile::link("program", link));
    if (ofAnotherUser == "outer")
        QVERIFY(giveToNobody(outer));
    if (ofAnotherUser == "program")
        QVERIFY(giveToNobody(program));
    if (ofAnotherUser == "link")
        QVERIFY(giveToNobody(link));
    QVERIFY(setMode(program, programMode));
    QVERIFY(setMode(outer, outerMode));

    QString problem;
    const bool given
        = PluginSearch::trusts(throughLink ? link : program, geteuid(), homeIsProgram ? program : QString(), problem);
    QCOMPARE(given, trusted);
    QCOMPARE(problem.isEmpty(), trusted);
    if (!trusted)
        QVERIFY2(problem.contains(top.path()), qPrintable(problem)); // names the folder or link at fault
}

void TestPluginSearch::theProgramsFolderIsSearchedOnlyWhenTrusted_data()
{
    QTest::addColumn<int>("folderMode");
    QTest::addColumn<QString>("pluginPath"); // QT_PLUGIN_PATH: "folder" for the copy's own
    QTest::addColumn<bool>("qtConf");        // beside the copy, naming "elsewhere" for Qt's plugins
    QTest::addColumn<bool>("searched");

    QTest::newRow("the user's own folder") << 0755 << "" << false << true;
    QTest::newRow("a folder others may add to") << 0777 << "" << false << false;
    QTest::newRow("others may add, paths of the user's") << 0777 << "elsewhere" << false << false;
    QTest::newRow("others may add, named in the user's paths") << 0777 << "folder" << false << false;
    QTest::newRow("others may add, a qt.conf of theirs") << 0777 << "" << true << false;
}

void TestPluginSearch::theProgramsFolderIsSearchedOnlyWhenTrusted()
{
    QFETCH(int, folderMode);
    QFETCH(QString, pluginPath);
    QFETCH(bool, qtConf);
    QFETCH(bool, searched);

    // A copy of this program, so that the folder Qt finds beside it is the test's.
    QTemporaryDir top;
    const QString folder = QFileInfo(top.filePath("copy")).absoluteFilePath();
    const QString elsewhere = top.filePath("elsewhere");
    QVERIFY(QDir().mkpath(folder) && QDir().mkpath(elsewhere));
    const QString copy = folder + "/tst_pluginsearch";
    QVERIFY(QFile::copy(QFile::symLinkTarget("/proc/self/exe"), copy));
    if (qtConf) {
        QFile conf(folder + "/qt.conf");
        QVERIFY(conf.open(QIODevice::WriteOnly));
        conf.write("[Paths]\nPrefix=" + QFile::encodeName(elsewhere) + "\nPlugins=" + QFile::encodeName(elsewhere)
                   + "\n");
    }
    QVERIFY(setMode(folder, folderMode));

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    if (pluginPath == "folder")
        environment.insert("QT_PLUGIN_PATH", folder);
    else if (!pluginPath.isEmpty())
        environment.insert("QT_PLUGIN_PATH", elsewhere);
    child.setProcessEnvironment(environment);
    child.start(copy, {ShowPaths});
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitCode(), 0);
    const QStringList lines = QString::fromLocal8Bit(child.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    QVERIFY(!lines.isEmpty());
    // Qt's own plugins still load, from where Qt keeps them.
    QCOMPARE(lines.first(), QStringLiteral("offscreen"));
    const QStringList paths = lines.mid(1);
    QVERIFY2(paths.contains(QDir(QLibraryInfo::path(QLibraryInfo::PluginsPath)).canonicalPath()),
             qPrintable(paths.join(',')));
    QVERIFY2(paths.contains(QDir(folder).canonicalPath()) == searched, qPrintable(paths.join(',')));
    QVERIFY2(paths.contains(QDir(elsewhere).canonicalPath()) == (pluginPath == "elsewhere"),
             qPrintable(paths.join(',')));
    if (!searched) // and says why, once
        QCOMPARE(child.readAllStandardError().count("not looked for beside the program"), 1);
}

int main(int argc, char *argv[])
{
    if (argc == 2 && qstrcmp(argv[1], ShowPaths) == 0)
        return showPaths(argc, argv);
    TestPluginSearch test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_pluginsearch.moc"
