// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "conventions/toolkiterror.h"
#include "conventions/viewdocument.h"
#include "conventions/viewframe.h"
#include "document/notedocument.h"
#include "files/apppath.h"
#include "notefiles.h"
#include "notes/notefilestate.h"
#include "notes/noteloader.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// The loader takes the note from the view's top-level completion of the note's path
// alone.
class TestNoteLoader : public QObject
{
    Q_OBJECT

private slots:
    void otherCompletionsAreIgnored();
};

void TestNoteLoader::otherCompletionsAreIgnored()
{
    QTemporaryDir folder;
    QVERIFY(NoteFiles::write(folder.filePath("Notes.txt"), "the note"));

    // A view's document and a note of its own, so that nothing else takes the document.
    QObject window;
    ViewDocument view(QStringLiteral("http:///"), &window);
    NoteDocument notes;
    const AppPath appPath(folder.path());
    NoteFileState fileState(0);
    NoteLoader loader(window, appPath, view, notes, fileState);
    QSignalSpy completions(&view, &ViewDocument::documentComplete);
    view.navigate(appPath.notesPath());
    QTRY_COMPARE(completions.count(), 2);
    notes.setText("edited");
    auto *topFrame = completions[0][0].value<ViewFrame *>();

    QObject elsewhere;
    ViewFrame innerFrame(&elsewhere);
    const QVariant notesUrl(appPath.notesPath());
    QVERIFY(!loader.onDocumentComplete(&innerFrame, notesUrl));                             // an inner frame
    QVERIFY(!loader.onDocumentComplete(topFrame, QVariant("http:///")));                    // start location
    QVERIFY(!loader.onDocumentComplete(topFrame, QVariant()));                              // no URL
    QVERIFY(!loader.onDocumentComplete(topFrame, QVariant(appPath.notesPath().toUpper()))); // other case
    QCOMPARE(notes.text(), QStringLiteral("edited"));

    // The top-level completion of the notes path itself is the one that loads; the
    // error document of a note that could not be loaded also ends the loading.
    QVERIFY(loader.onDocumentComplete(topFrame, QVariant(ViewDocument::errorUrl())));
    QCOMPARE(notes.text(), QStringLiteral("edited"));
    // Until then the view gives its body to whoever asks.
    QCOMPARE(view.bodyInnerHtml(), QStringLiteral("<PRE>the note</PRE>"));
    QVERIFY(loader.onDocumentComplete(topFrame, notesUrl));
    QCOMPARE(notes.text(), QStringLiteral("the note"));
    // Once the note is in the text area, the view holds no copy of it.
    QVERIFY_THROWS_EXCEPTION(ToolkitError, view.bodyInnerHtml());
}
QTEST_MAIN(TestNoteLoader)
#include "tst_noteloader.moc"
