<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>AppPath</name>
    <message>
        <source>The name of the folder that holds Quillet is not valid text in the system&apos;s file name encoding (UTF-8), so Quillet cannot find its note there. Nothing is shown, and Save Changes saves nowhere else.

Folder, as far as it can be shown: %1

Move Quillet to a folder with a plain name to use it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Keeps one plain-text note.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An option of Qt&apos;s, for every Qt program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>quillet: a graphical session is needed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the display cannot be reached (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DocumentView</name>
    <message>
        <source>No such file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The document could not be opened.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DraftRecovery</name>
    <message>
        <source>Changes to the note were not saved before Quillet ended.

File: %1
Last changed: %2

Restore them to the text area, to look at them and save them, or discard them for good?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
- last changed %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Changes to the note were not saved in %n windows of Quillet that were open at the same time and have ended.

File: %1%2

Restore puts their texts into the text area one after another, the newest first, for you to keep what you need and save it; Discard removes them all for good.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>--- Unsaved text of another window, last changed %1 ---</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DraftWriter</name>
    <message>
        <source>Drafts are off: the folder of %1 cannot be made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drafts are off: %1 cannot be written</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileVersion</name>
    <message>
        <source>It is a loop of symbolic links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is a folder, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is a pipe, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is a device, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FindDialog</name>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re&amp;place with:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Whole words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find what</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match case</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whole words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload from Disk</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NoteCommands</name>
    <message>
        <source>The note already in the file cannot be read (%1), so it is not replaced.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The note was changed outside Quillet since it was loaded.

File: %1

Replace it with the text in this window? Cancel keeps the other version in the file and your text in the window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its folder cannot be made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The note was not saved.

File: %1
Reason: %2

Your text is still in the window.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NoteLoader</name>
    <message>
        <source>The note could not be read, so it is not shown.

File: %1
Reason: %2

Save Changes will not replace it while it cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NoteWatch</name>
    <message>
        <source>The file was being written while it was read.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PluginSoundPlayer</name>
    <message>
        <source>No sound: the program&apos;s folder is unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No sound: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaveButtonLook</name>
    <message>
        <source>Saved!!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>The note beside the program could not be copied to %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextBox</name>
    <message>
        <source>&quot;%1&quot; cannot be put in the note.

Reason: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a text file, so it is not put in the note.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextFileWriter</name>
    <message>
        <source>File not found</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextStream</name>
    <message>
        <source>The text holds characters that cannot be written in the system&apos;s encoding.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be written in full.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ToolkitError</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object variable or With block variable not set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TopLevelErrorPath</name>
    <message>
        <source>Run-time error &apos;%1&apos;:

%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WidgetMessages</name>
    <message>
        <source>&amp;Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Load Theirs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WindowBehaviour</name>
    <message>
        <source>Cannot find &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Replaced %n occurrence(s).</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Search stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Stopped after replacing %n occurrence(s).</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Load Theirs shows the other version in the window, one undo away from your text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The note holds one of the characters U+FDD2, U+FDD3 and U+FDD4, which Quillet uses in the text area in place of U+2029, U+FDD0 and U+FDD1. The next save writes each of them as the character it stands in for.

File: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searching… Press Esc to stop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passed the start of the note; found again from its end.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passed the end of the note; found again from its start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes.txt was changed by another program.
Your text stays as it is; Save Changes asks which to keep.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes.txt was deleted by another program.
Your text stays; Save Changes writes it again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The note could not be read again from disk.

File: %1
Reason: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
