<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>AppPath</name>
    <message>
        <source>The name of the folder that holds Quillet is not valid text in the system&apos;s file name encoding (UTF-8), so Quillet cannot find its note there. Nothing is shown, and Save Changes saves nowhere else.

Folder, as far as it can be shown: %1

Move Quillet to a folder with a plain name to use it.</source>
        <translation>Der Name des Ordners, in dem Quillet liegt, ist in der Dateinamen-Kodierung des Systems (UTF-8) kein gültiger Text, daher findet Quillet dort seine Notiz nicht. Es wird nichts angezeigt, und „Speichern“ legt die Notiz auch nicht an einem anderen Ort ab.

Ordner, soweit er sich anzeigen lässt: %1

Verschieben Sie Quillet in einen Ordner mit einfachem Namen, um es zu benutzen.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Keeps one plain-text note.</source>
        <translation>Bewahrt eine Notiz als reinen Text auf.</translation>
    </message>
    <message>
        <source>An option of Qt&apos;s, for every Qt program.</source>
        <translation>Eine Option von Qt, gültig für jedes Qt-Programm.</translation>
    </message>
    <message>
        <source>value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument „%1“</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>quillet: a graphical session is needed: %1</source>
        <translation>quillet: Eine grafische Sitzung wird benötigt: %1</translation>
    </message>
    <message>
        <source>the display cannot be reached (%1)</source>
        <translation>Die Anzeige ist nicht erreichbar (%1)</translation>
    </message>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>Weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt</translation>
    </message>
</context>
<context>
    <name>DocumentView</name>
    <message>
        <source>No such file</source>
        <translation>Datei nicht vorhanden</translation>
    </message>
    <message>
        <source>The document could not be opened.</source>
        <translation>Das Dokument konnte nicht geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>DraftRecovery</name>
    <message>
        <source>Changes to the note were not saved before Quillet ended.

File: %1
Last changed: %2

Restore them to the text area, to look at them and save them, or discard them for good?</source>
        <translation>Änderungen an der Notiz wurden nicht gespeichert, bevor Quillet beendet wurde.

Datei: %1
Zuletzt geändert: %2

Sollen sie im Textbereich wiederhergestellt werden, damit Sie sie ansehen und speichern können, oder endgültig verworfen werden?</translation>
    </message>
    <message>
        <source>
- last changed %1</source>
        <translation>
- zuletzt geändert am %1</translation>
    </message>
    <message numerus="yes">
        <source>Changes to the note were not saved in %n windows of Quillet that were open at the same time and have ended.

File: %1%2

Restore puts their texts into the text area one after another, the newest first, for you to keep what you need and save it; Discard removes them all for good.</source>
        <translation>
            <numerusform>In %n Fenster von Quillet, das gleichzeitig geöffnet war und inzwischen beendet ist, wurden Änderungen an der Notiz nicht gespeichert.

Datei: %1%2

„Wiederherstellen“ fügt seinen Text in den Textbereich ein, damit Sie behalten können, was Sie brauchen, und es speichern; „Verwerfen“ entfernt ihn endgültig.</numerusform>
            <numerusform>In %n Fenstern von Quillet, die gleichzeitig geöffnet waren und inzwischen beendet sind, wurden Änderungen an der Notiz nicht gespeichert.

Datei: %1%2

„Wiederherstellen“ fügt ihre Texte nacheinander in den Textbereich ein, den neuesten zuerst, damit Sie behalten können, was Sie brauchen, und es speichern; „Verwerfen“ entfernt sie alle endgültig.</numerusform>
        </translation>
    </message>
    <message>
        <source>--- Unsaved text of another window, last changed %1 ---</source>
        <translation>--- Nicht gespeicherter Text eines anderen Fensters, zuletzt geändert am %1 ---</translation>
    </message>
    <message>
        <source>Quillet ended after Load Theirs had put the other version of the note in the text area, in place of your text, which it had set aside.

File: %1
Set aside: %2

Restore your text to the text area, to look at it and save it, or discard it for good?</source>
        <translation>Quillet wurde beendet, nachdem „Andere Version laden“ die andere Version der Notiz anstelle Ihres Textes in den Textbereich geladen hatte; Ihr Text wurde dabei beiseitegelegt.

Datei: %1
Beiseitegelegt: %2

Soll Ihr Text im Textbereich wiederhergestellt werden, damit Sie ihn ansehen und speichern können, oder endgültig verworfen werden?</translation>
    </message>
    <message>
        <source>
- your text from before Load Theirs, set aside %1</source>
        <translation>
- Ihr Text von vor „Andere Version laden“, beiseitegelegt am %1</translation>
    </message>
    <message>
        <source>
- changes not saved, last changed %1</source>
        <translation>
- nicht gespeicherte Änderungen, zuletzt geändert am %1</translation>
    </message>
    <message>
        <source>Texts of the note were not saved before Quillet ended.

File: %1%2

Restore puts them into the text area one after another, the newest first, for you to keep what you need and save it; Discard removes them all for good.</source>
        <translation>Texte der Notiz wurden nicht gespeichert, bevor Quillet beendet wurde.

Datei: %1%2

„Wiederherstellen“ fügt sie nacheinander in den Textbereich ein, den neuesten zuerst, damit Sie behalten können, was Sie brauchen, und es speichern; „Verwerfen“ entfernt sie alle endgültig.</translation>
    </message>
    <message>
        <source>--- Your text from before Load Theirs, set aside %1 ---</source>
        <translation>--- Ihr Text von vor „Andere Version laden“, beiseitegelegt am %1 ---</translation>
    </message>
    <message>
        <source>--- Unsaved changes, last changed %1 ---</source>
        <translation>--- Nicht gespeicherte Änderungen, zuletzt geändert am %1 ---</translation>
    </message>
</context>
<context>
    <name>FileVersion</name>
    <message>
        <source>It is a loop of symbolic links</source>
        <translation>Es ist eine Schleife symbolischer Verknüpfungen</translation>
    </message>
    <message>
        <source>It is a folder, not a file</source>
        <translation>Es ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>It is a pipe, not a file</source>
        <translation>Es ist eine Pipe, keine Datei</translation>
    </message>
    <message>
        <source>It is a device, not a file</source>
        <translation>Es ist ein Gerät, keine Datei</translation>
    </message>
    <message>
        <source>It is not a regular file</source>
        <translation>Es ist keine reguläre Datei</translation>
    </message>
</context>
<context>
    <name>FindDialog</name>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>&amp;Suchen nach:</translation>
    </message>
    <message>
        <source>Re&amp;place with:</source>
        <translation>Ersetzen &amp;durch:</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>Groß-/&amp;Kleinschreibung beachten</translation>
    </message>
    <message>
        <source>&amp;Whole words</source>
        <translation>Nur &amp;ganze Wörter</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>&amp;Weitersuchen</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Ersetzen</translation>
    </message>
    <message>
        <source>Replace &amp;All</source>
        <translation>&amp;Alle ersetzen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Find what</source>
        <translation>Suchen nach</translation>
    </message>
    <message>
        <source>Replace with</source>
        <translation>Ersetzen durch</translation>
    </message>
    <message>
        <source>Match case</source>
        <translation>Groß-/Kleinschreibung beachten</translation>
    </message>
    <message>
        <source>Whole words</source>
        <translation>Nur ganze Wörter</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Weitersuchen</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Alle ersetzen</translation>
    </message>
    <message>
        <source>Search result</source>
        <translation>Suchergebnis</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
</context>
<context>
    <name>FindFeedback</name>
    <message>
        <source>Cannot find &quot;%1&quot;.</source>
        <translation>„%1“ wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Passed the start of the note; found again from its end.</source>
        <translation>Anfang der Notiz überschritten; ab dem Ende weitergesucht und gefunden.</translation>
    </message>
    <message>
        <source>Passed the end of the note; found again from its start.</source>
        <translation>Ende der Notiz überschritten; ab dem Anfang weitergesucht und gefunden.</translation>
    </message>
    <message numerus="yes">
        <source>Replaced %n occurrence(s).</source>
        <translation>
            <numerusform>%n Stelle ersetzt.</numerusform>
            <numerusform>%n Stellen ersetzt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Search stopped.</source>
        <translation>Suche abgebrochen.</translation>
    </message>
    <message numerus="yes">
        <source>Stopped after replacing %n occurrence(s).</source>
        <translation>
            <numerusform>Abgebrochen, nachdem %n Stelle ersetzt wurde.</numerusform>
            <numerusform>Abgebrochen, nachdem %n Stellen ersetzt wurden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Searching… Press Esc to stop.</source>
        <translation>Suche läuft … Zum Abbrechen Esc drücken.</translation>
    </message>
</context>
<context>
    <name>HistoryBox</name>
    <message>
        <source>The version could not be read.

File: %1
Reason: %2</source>
        <translation>Die Fassung konnte nicht gelesen werden.

Datei: %1
Grund: %2</translation>
    </message>
</context>
<context>
    <name>HistoryDialog</name>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>No earlier versions of the note have been kept yet: each save keeps the version it replaces.</source>
        <translation>Bisher wurden keine früheren Fassungen der Notiz aufbewahrt: Jedes Speichern bewahrt die Fassung auf, die es ersetzt.</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Earlier versions</source>
        <translation>Frühere Fassungen</translation>
    </message>
    <message>
        <source>Selected version</source>
        <translation>Ausgewählte Fassung</translation>
    </message>
    <message>
        <source>No versions</source>
        <translation>Keine Fassungen</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Puts the selected version into the text area, one undo away</source>
        <translation>Setzt die ausgewählte Fassung in den Textbereich ein; ein Rückgängigmachen nimmt sie zurück</translation>
    </message>
</context>
<context>
    <name>LeavingVersions</name>
    <message>
        <source>Another machine&apos;s save won: the note now holds its version. Your save of %1 is kept in the conflict copy and in the note&apos;s history.

Conflict copy: %2
History: %3</source>
        <translation>Die Fassung eines anderen Geräts hat sich durchgesetzt: Die Notiz enthält jetzt diese Fassung. Was Sie um %1 gespeichert haben, ist in der Konfliktkopie und im Verlauf der Notiz erhalten.

Konfliktkopie: %2
Verlauf: %3</translation>
    </message>
    <message>
        <source>Another machine&apos;s save won: the note now holds its version. Your save of %1 is kept in the conflict copy.

Conflict copy: %2</source>
        <translation>Die Fassung eines anderen Geräts hat sich durchgesetzt: Die Notiz enthält jetzt diese Fassung. Was Sie um %1 gespeichert haben, ist in der Konfliktkopie erhalten.

Konfliktkopie: %2</translation>
    </message>
    <message>
        <source>Put Back adds the lines your save had and this version lacks to the end of the note, as one edit that Ctrl+Z takes back; Save Changes then keeps them in the note.</source>
        <translation>„Zurückholen“ fügt die Zeilen, die Ihr gespeicherter Text enthielt und dieser Fassung fehlen, am Ende der Notiz an, als eine einzige Bearbeitung, die Strg+Z zurücknimmt; „Speichern“ behält sie dann in der Notiz.</translation>
    </message>
    <message>
        <source>The text you saved at %1 was replaced by a version written outside Quillet. Your save is kept in the note&apos;s history.

History: %2</source>
        <translation>Der Text, den Sie um %1 gespeichert haben, wurde durch eine Fassung ersetzt, die außerhalb von Quillet geschrieben wurde. Ihr gespeicherter Text bleibt im Verlauf der Notiz erhalten.

Verlauf: %2</translation>
    </message>
    <message>
        <source>The text you saved at %1 was replaced by a version written outside Quillet.</source>
        <translation>Der Text, den Sie um %1 gespeichert haben, wurde durch eine Fassung ersetzt, die außerhalb von Quillet geschrieben wurde.</translation>
    </message>
</context>
<context>
    <name>LimitedRead</name>
    <message>
        <source>It is %1, more than the text area holds: at most %2 million characters.</source>
        <translation>Sie ist %1 groß, mehr als das Textfeld fasst: höchstens %2 Millionen Zeichen.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save progress</source>
        <translation>Speicherfortschritt</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Uhr</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>Find…</source>
        <translation>Suchen …</translation>
    </message>
    <message>
        <source>Replace…</source>
        <translation>Ersetzen …</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Weitersuchen</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Rückwärts suchen</translation>
    </message>
    <message>
        <source>Reload from Disk</source>
        <translation>Vom Datenträger neu laden</translation>
    </message>
    <message>
        <source>History…</source>
        <translation>Verlauf …</translation>
    </message>
</context>
<context>
    <name>NoteCommands</name>
    <message>
        <source>The note already in the file cannot be read (%1), so it is not replaced.</source>
        <translation>Die Notiz, die bereits in der Datei steht, kann nicht gelesen werden (%1), daher wird sie nicht ersetzt.</translation>
    </message>
    <message>
        <source>The note was changed outside Quillet since it was loaded.

File: %1

Replace it with the text in this window? Cancel keeps the other version in the file and your text in the window.</source>
        <translation>Die Notiz wurde außerhalb von Quillet geändert, seit sie geladen wurde.

Datei: %1

Soll sie durch den Text in diesem Fenster ersetzt werden? „Abbrechen“ belässt die andere Version in der Datei und Ihren Text im Fenster.</translation>
    </message>
    <message>
        <source>Its folder cannot be made.</source>
        <translation>Der Ordner der Datei kann nicht erstellt werden.</translation>
    </message>
    <message>
        <source>The note was not saved.

File: %1
Reason: %2

Your text is still in the window.</source>
        <translation>Die Notiz wurde nicht gespeichert.

Datei: %1
Grund: %2

Ihr Text ist noch im Fenster.</translation>
    </message>
    <message>
        <source>It is a symbolic link that another user owns, so Quillet does not write through it.</source>
        <translation>Es ist eine symbolische Verknüpfung, die einem anderen Benutzer gehört; Quillet schreibt daher nicht durch sie hindurch.</translation>
    </message>
    <message>
        <source>It has become a symbolic link to %1 since Quillet loaded the note, so Quillet does not write through it. Reload from Disk, in the text area&apos;s menu, loads the note through it.</source>
        <translation>Seit Quillet die Notiz geladen hat, ist daraus eine symbolische Verknüpfung auf %1 geworden; Quillet schreibt daher nicht durch sie hindurch. „Vom Datenträger neu laden“ im Menü des Textbereichs lädt die Notiz über sie.</translation>
    </message>
    <message>
        <source>Another program put a new version of the note in place while Quillet was saving it. Your text is saved; the other version is kept beside it:

%1</source>
        <translation>Ein anderes Programm hat eine neue Fassung der Notiz abgelegt, während Quillet sie speicherte. Ihr Text ist gespeichert; die andere Fassung liegt daneben:

%1</translation>
    </message>
    <message>
        <source>The note in the file is too large to show, so it is not replaced. %1</source>
        <translation>Die Notiz in der Datei ist zu groß, um angezeigt zu werden, daher wird sie nicht ersetzt. %1</translation>
    </message>
</context>
<context>
    <name>NoteHistory</name>
    <message>
        <source>Earlier versions of the note are not being kept: the history folder, %1, cannot be written (%2).

Your saves are not affected.</source>
        <translation>Frühere Fassungen der Notiz werden nicht aufbewahrt: In den Verlaufsordner %1 kann nicht geschrieben werden (%2).

Ihre Speichervorgänge sind davon nicht betroffen.</translation>
    </message>
</context>
<context>
    <name>NoteLoader</name>
    <message>
        <source>The note could not be read, so it is not shown.

File: %1
Reason: %2

Save Changes will not replace it while it cannot be read.</source>
        <translation>Die Notiz konnte nicht gelesen werden und wird daher nicht angezeigt.

Datei: %1
Grund: %2

„Speichern“ ersetzt sie nicht, solange sie nicht gelesen werden kann.</translation>
    </message>
</context>
<context>
    <name>NoteWatch</name>
    <message>
        <source>The file was being written while it was read.</source>
        <translation>Die Datei wurde geschrieben, während sie gelesen wurde.</translation>
    </message>
</context>
<context>
    <name>OutsideFlow</name>
    <message>
        <source>The other version is not loaded: a text is still going in.</source>
        <translation>Die andere Fassung wird nicht geladen: Es wird noch ein Text eingefügt.</translation>
    </message>
    <message>
        <source>The note could not be read again from disk.

File: %1
Reason: %2</source>
        <translation>Die Notiz konnte nicht erneut vom Datenträger gelesen werden.

Datei: %1
Grund: %2</translation>
    </message>
    <message>
        <source>Changes made to the note by other programs cannot be watched for, so they may be seen only when you save; Save Changes still asks before replacing one.

Not watched: %1</source>
        <translation>Änderungen, die andere Programme an der Notiz vornehmen, können nicht überwacht werden; sie fallen daher womöglich erst beim Speichern auf. „Speichern“ fragt weiterhin, bevor es eine solche Änderung ersetzt.

Nicht überwacht: %1</translation>
    </message>
</context>
<context>
    <name>OutsideNotice</name>
    <message>
        <source>Notes.txt was changed by another program.
Your text stays as it is; Save Changes asks which to keep.</source>
        <translation>Notes.txt wurde von einem anderen Programm geändert.
Ihr Text bleibt, wie er ist; „Speichern“ fragt, welche Fassung behalten werden soll.</translation>
    </message>
    <message>
        <source>Notes.txt was deleted by another program.
Your text stays; Save Changes writes it again.</source>
        <translation>Notes.txt wurde von einem anderen Programm gelöscht.
Ihr Text bleibt erhalten; „Speichern“ schreibt ihn erneut.</translation>
    </message>
    <message>
        <source>Notes.txt was changed by another program and is too large to show. %1
Your text stays as it is; Save Changes does not replace the file.</source>
        <translation>Notes.txt wurde von einem anderen Programm geändert und ist zu groß, um angezeigt zu werden. %1
Ihr Text bleibt, wie er ist; „Speichern“ ersetzt die Datei nicht.</translation>
    </message>
</context>
<context>
    <name>PathTarget</name>
    <message>
        <source>The link changed as it was read</source>
        <translation>Die Verknüpfung hat sich beim Lesen geändert</translation>
    </message>
</context>
<context>
    <name>PutBackBox</name>
    <message>
        <source>&amp;Put Back</source>
        <translation>&amp;Zurückholen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Adds the lines of your save that the note lacks to its end, one undo away</source>
        <translation>Fügt die Zeilen Ihres gespeicherten Textes, die der Notiz fehlen, an ihrem Ende an; Rückgängig nimmt das zurück</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>It is reached through a symbolic link that another user owns</source>
        <translation>Der Weg dorthin führt über eine symbolische Verknüpfung, die einem anderen Benutzer gehört</translation>
    </message>
    <message>
        <source>It kept changing as it was opened</source>
        <translation>Die Datei änderte sich ständig, während sie geöffnet wurde</translation>
    </message>
</context>
<context>
    <name>ReplacingFile</name>
    <message>
        <source>A symbolic link took its place</source>
        <translation>Eine symbolische Verknüpfung hat ihren Platz eingenommen</translation>
    </message>
</context>
<context>
    <name>SaveAnimation</name>
    <message>
        <source>Saved</source>
        <translation>Gespeichert</translation>
    </message>
</context>
<context>
    <name>SaveButtonLook</name>
    <message>
        <source>Saved!!</source>
        <translation>Gespeichert!!</translation>
    </message>
</context>
<context>
    <name>SaveFlow</name>
    <message>
        <source>Nothing was saved: the note is still loading.</source>
        <translation>Nichts wurde gespeichert: Die Notiz wird noch geladen.</translation>
    </message>
    <message>
        <source>Nothing was saved: the text is still going in.</source>
        <translation>Nichts wurde gespeichert: Der Text wird noch eingefügt.</translation>
    </message>
    <message>
        <source>Load Theirs shows the other version in the window, one undo away from your text.</source>
        <translation>„Andere Version laden“ zeigt die andere Version im Fenster an; Ihr Text ist nur einen Rückgängig-Schritt entfernt.</translation>
    </message>
</context>
<context>
    <name>SetAsideTexts</name>
    <message>
        <source>Your text from before Load Theirs could not be read back from disk.

File: %1</source>
        <translation>Ihr Text von vor „Andere Version laden“ konnte nicht von der Festplatte zurückgelesen werden.

Datei: %1</translation>
    </message>
</context>
<context>
    <name>SpellingMenu</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>No spelling checker is installed</source>
        <translation>Keine Rechtschreibprüfung installiert</translation>
    </message>
    <message>
        <source>No dictionary is installed</source>
        <translation>Kein Wörterbuch installiert</translation>
    </message>
    <message>
        <source>No dictionary for this language is installed</source>
        <translation>Kein Wörterbuch für diese Sprache installiert</translation>
    </message>
    <message>
        <source>Added words are kept until Quillet closes: another user may change the word list&apos;s folder</source>
        <translation>Hinzugefügte Wörter bleiben nur, bis Quillet geschlossen wird: Ein anderer Benutzer kann den Ordner der Wortliste ändern</translation>
    </message>
    <message>
        <source>No Suggestions</source>
        <translation>Keine Vorschläge</translation>
    </message>
    <message>
        <source>Add to Dictionary</source>
        <translation>Zum Wörterbuch hinzufügen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <source>Spelling</source>
        <translation>Rechtschreibung</translation>
    </message>
    <message>
        <source>Check Spelling</source>
        <translation>Rechtschreibung prüfen</translation>
    </message>
</context>
<context>
    <name>StandInWarning</name>
    <message>
        <source>The note</source>
        <translation>Die Notiz</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Datei: %1</translation>
    </message>
    <message>
        <source>The pasted or dropped text</source>
        <translation>Der eingefügte oder hineingezogene Text</translation>
    </message>
    <message>
        <source>%1 holds one of the characters U+FDD2, U+FDD3 and U+FDD4, which Quillet uses in the text area in place of U+2029, U+FDD0 and U+FDD1. The next save writes each of them as the character it stands in for.</source>
        <extracomment>%1 is &quot;The note&quot; or &quot;The pasted or dropped text&quot;</extracomment>
        <translation>%1 enthält eines der Zeichen U+FDD2, U+FDD3 und U+FDD4, die Quillet im Textbereich anstelle von U+2029, U+FDD0 und U+FDD1 verwendet. Beim nächsten Speichern wird jedes davon als das Zeichen geschrieben, für das es steht.</translation>
    </message>
</context>
<context>
    <name>StateFolder</name>
    <message>
        <source>Unsaved text is not kept as a draft in this run: the folder for drafts, %1, belongs to another user, so Quillet does not use it.

Save your changes to keep them, or set XDG_STATE_HOME to a folder of your own.</source>
        <translation>Ungespeicherter Text wird in dieser Sitzung nicht als Entwurf aufbewahrt: Der Ordner für Entwürfe, %1, gehört einem anderen Benutzer, daher verwendet Quillet ihn nicht.

Speichern Sie Ihre Änderungen, um sie zu behalten, oder setzen Sie XDG_STATE_HOME auf einen eigenen Ordner.</translation>
    </message>
    <message>
        <source>Unsaved text is not kept as a draft in this run: the folder for drafts, %1, cannot be closed to other users (%2).

Save your changes to keep them.</source>
        <translation>Ungespeicherter Text wird in dieser Sitzung nicht als Entwurf aufbewahrt: Der Ordner für Entwürfe, %1, lässt sich nicht für andere Benutzer sperren (%2).

Speichern Sie Ihre Änderungen, um sie zu behalten.</translation>
    </message>
</context>
<context>
    <name>TextBox</name>
    <message>
        <source>&quot;%1&quot; cannot be put in the note.

Reason: %2</source>
        <translation>„%1“ kann nicht in die Notiz eingefügt werden.

Grund: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a text file, so it is not put in the note.</source>
        <translation>„%1“ ist keine Textdatei und wird daher nicht in die Notiz eingefügt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large to be put in the note: the text area holds at most %2 million characters.</source>
        <translation>„%1“ ist zu groß, um in die Notiz eingefügt zu werden: Das Textfeld fasst höchstens %2 Millionen Zeichen.</translation>
    </message>
</context>
<context>
    <name>TextIntake</name>
    <message>
        <source>Stopped. What was put in is one edit, which Ctrl+Z takes back.</source>
        <translation>Abgebrochen. Was schon eingefügt ist, ist eine einzige Änderung, die Strg+Z zurücknimmt.</translation>
    </message>
    <message>
        <source>The note is loaded.</source>
        <translation>Die Notiz ist geladen.</translation>
    </message>
    <message>
        <source>Putting the text in… Escape stops it.</source>
        <translation>Der Text wird eingefügt … Esc bricht ab.</translation>
    </message>
    <message>
        <source>The note is still loading…</source>
        <translation>Die Notiz wird noch geladen …</translation>
    </message>
    <message>
        <source>Putting the text in… %1%. Escape stops it.</source>
        <translation>Der Text wird eingefügt … %1 %. Esc bricht ab.</translation>
    </message>
    <message>
        <source>The note is still loading… %1%</source>
        <translation>Die Notiz wird noch geladen … %1 %</translation>
    </message>
</context>
<context>
    <name>TextStream</name>
    <message>
        <source>The text holds characters that cannot be written in the system&apos;s encoding.</source>
        <translation>Der Text enthält Zeichen, die sich in der Kodierung des Systems nicht schreiben lassen.</translation>
    </message>
    <message>
        <source>The file could not be written in full.</source>
        <translation>Die Datei konnte nicht vollständig geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>ToolkitError</name>
    <message>
        <source>Invalid property value</source>
        <translation>Ungültiger Eigenschaftswert</translation>
    </message>
    <message>
        <source>Object variable or With block variable not set</source>
        <translation>Objektvariable oder With-Blockvariable nicht festgelegt</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Interner Fehler</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Nicht genügend Speicher</translation>
    </message>
</context>
<context>
    <name>TopLevelErrorPath</name>
    <message>
        <source>Run-time error &apos;%1&apos;:

%2</source>
        <translation>Laufzeitfehler &apos;%1&apos;:

%2</translation>
    </message>
</context>
<context>
    <name>TrustedFolder</name>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 ist kein Ordner</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>%1 may be written by others than its owner</source>
        <translation>%1 darf auch von anderen als seinem Eigentümer beschrieben werden</translation>
    </message>
    <message>
        <source>%1 is a symbolic link that another user owns</source>
        <translation>%1 ist eine symbolische Verknüpfung, die einem anderen Benutzer gehört</translation>
    </message>
    <message>
        <source>%1 changed as it was read</source>
        <translation>%1 hat sich beim Lesen geändert</translation>
    </message>
    <message>
        <source>%1 is a loop of symbolic links</source>
        <translation>%1 ist eine Schleife symbolischer Verknüpfungen</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 ist keine reguläre Datei</translation>
    </message>
</context>
<context>
    <name>VersionList</name>
    <message>
        <source>Today, %1</source>
        <translation>Heute, %1</translation>
    </message>
    <message>
        <source>Yesterday, %1</source>
        <translation>Gestern, %1</translation>
    </message>
    <message>
        <source>Replaced</source>
        <translation>Ersetzt</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>First line</source>
        <translation>Erste Zeile</translation>
    </message>
</context>
<context>
    <name>WidgetMessages</name>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Ersetzen</translation>
    </message>
    <message>
        <source>&amp;Load Theirs</source>
        <translation>Andere &amp;Version laden</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
</context>
</TS>
