<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>AppPath</name>
    <message>
        <source>The name of the folder that holds Quillet is not valid text in the system&apos;s file name encoding (UTF-8), so Quillet cannot find its note there. Nothing is shown, and Save Changes saves nowhere else.

Folder, as far as it can be shown: %1

Move Quillet to a folder with a plain name to use it.</source>
        <translation>El nombre de la carpeta que contiene Quillet no es texto válido en la codificación de nombres de archivo del sistema (UTF-8), así que Quillet no puede encontrar allí su nota. No se muestra nada, y Guardar cambios tampoco guarda en ningún otro sitio.

Carpeta, hasta donde se puede mostrar: %1

Para usar Quillet, muévalo a una carpeta con un nombre sencillo.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Keeps one plain-text note.</source>
        <translation>Conserva una única nota de texto sin formato.</translation>
    </message>
    <message>
        <source>An option of Qt&apos;s, for every Qt program.</source>
        <translation>Una opción de Qt, común a todos los programas Qt.</translation>
    </message>
    <message>
        <source>value</source>
        <translation>valor</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado «%1»</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>quillet: a graphical session is needed: %1</source>
        <translation>quillet: se necesita una sesión gráfica: %1</translation>
    </message>
    <message>
        <source>the display cannot be reached (%1)</source>
        <translation>no se puede acceder a la pantalla (%1)</translation>
    </message>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>no está definida ni DISPLAY ni WAYLAND_DISPLAY</translation>
    </message>
</context>
<context>
    <name>DocumentView</name>
    <message>
        <source>No such file</source>
        <translation>No existe el archivo</translation>
    </message>
    <message>
        <source>The document could not be opened.</source>
        <translation>No se ha podido abrir el documento.</translation>
    </message>
</context>
<context>
    <name>DraftRecovery</name>
    <message>
        <source>Changes to the note were not saved before Quillet ended.

File: %1
Last changed: %2

Restore them to the text area, to look at them and save them, or discard them for good?</source>
        <translation>Hay cambios en la nota que no se guardaron antes de que Quillet se cerrara.

Archivo: %1
Último cambio: %2

¿Quiere restaurarlos en el área de texto, para revisarlos y guardarlos, o descartarlos definitivamente?</translation>
    </message>
    <message>
        <source>
- last changed %1</source>
        <translation>
- último cambio: %1</translation>
    </message>
    <message numerus="yes">
        <source>Changes to the note were not saved in %n windows of Quillet that were open at the same time and have ended.

File: %1%2

Restore puts their texts into the text area one after another, the newest first, for you to keep what you need and save it; Discard removes them all for good.</source>
        <translation>
            <numerusform>Hay cambios en la nota que no se guardaron en %n ventana de Quillet que estaba abierta al mismo tiempo y se ha cerrado.

Archivo: %1%2

Restaurar pone su texto en el área de texto para que conserve lo que necesite y lo guarde; Descartar lo elimina definitivamente.</numerusform>
            <numerusform>Hay cambios en la nota que no se guardaron en %n ventanas de Quillet que estaban abiertas al mismo tiempo y se han cerrado.

Archivo: %1%2

Restaurar pone sus textos en el área de texto uno tras otro, el más reciente primero, para que conserve lo que necesite y lo guarde; Descartar los elimina todos definitivamente.</numerusform>
        </translation>
    </message>
    <message>
        <source>--- Unsaved text of another window, last changed %1 ---</source>
        <translation>--- Texto sin guardar de otra ventana, último cambio: %1 ---</translation>
    </message>
    <message>
        <source>Quillet ended after Load Theirs had put the other version of the note in the text area, in place of your text, which it had set aside.

File: %1
Set aside: %2

Restore your text to the text area, to look at it and save it, or discard it for good?</source>
        <translation>Quillet se cerró después de que «Cargar la otra» pusiera la otra versión de la nota en el área de texto en lugar de su texto, que se guardó aparte.

Archivo: %1
Guardado aparte: %2

¿Quiere restaurar su texto en el área de texto, para revisarlo y guardarlo, o descartarlo definitivamente?</translation>
    </message>
    <message>
        <source>
- your text from before Load Theirs, set aside %1</source>
        <translation>
- su texto de antes de «Cargar la otra», guardado aparte: %1</translation>
    </message>
    <message>
        <source>
- changes not saved, last changed %1</source>
        <translation>
- cambios sin guardar, último cambio: %1</translation>
    </message>
    <message>
        <source>Texts of the note were not saved before Quillet ended.

File: %1%2

Restore puts them into the text area one after another, the newest first, for you to keep what you need and save it; Discard removes them all for good.</source>
        <translation>Hay textos de la nota que no se guardaron antes de que Quillet se cerrara.

Archivo: %1%2

Restaurar los pone en el área de texto uno tras otro, el más reciente primero, para que conserve lo que necesite y lo guarde; Descartar los elimina todos definitivamente.</translation>
    </message>
    <message>
        <source>--- Your text from before Load Theirs, set aside %1 ---</source>
        <translation>--- Su texto de antes de «Cargar la otra», guardado aparte: %1 ---</translation>
    </message>
    <message>
        <source>--- Unsaved changes, last changed %1 ---</source>
        <translation>--- Cambios sin guardar, último cambio: %1 ---</translation>
    </message>
</context>
<context>
    <name>FileVersion</name>
    <message>
        <source>It is a loop of symbolic links</source>
        <translation>Es un bucle de enlaces simbólicos</translation>
    </message>
    <message>
        <source>It is a folder, not a file</source>
        <translation>Es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>It is a pipe, not a file</source>
        <translation>Es una tubería, no un archivo</translation>
    </message>
    <message>
        <source>It is a device, not a file</source>
        <translation>Es un dispositivo, no un archivo</translation>
    </message>
    <message>
        <source>It is not a regular file</source>
        <translation>No es un archivo normal</translation>
    </message>
</context>
<context>
    <name>FindDialog</name>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>&amp;Buscar:</translation>
    </message>
    <message>
        <source>Re&amp;place with:</source>
        <translation>Reemplazar &amp;con:</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>Distinguir &amp;mayúsculas y minúsculas</translation>
    </message>
    <message>
        <source>&amp;Whole words</source>
        <translation>Solo &amp;palabras completas</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>&amp;Arriba</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>Aba&amp;jo</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>Buscar &amp;siguiente</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Reemplazar</translation>
    </message>
    <message>
        <source>Replace &amp;All</source>
        <translation>Reemplazar &amp;todo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Find what</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Replace with</source>
        <translation>Reemplazar con</translation>
    </message>
    <message>
        <source>Match case</source>
        <translation>Distinguir mayúsculas y minúsculas</translation>
    </message>
    <message>
        <source>Whole words</source>
        <translation>Solo palabras completas</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Buscar siguiente</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Reemplazar todo</translation>
    </message>
    <message>
        <source>Search result</source>
        <translation>Resultado de la búsqueda</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
</context>
<context>
    <name>FindFeedback</name>
    <message>
        <source>Cannot find &quot;%1&quot;.</source>
        <translation>No se encuentra «%1».</translation>
    </message>
    <message>
        <source>Passed the start of the note; found again from its end.</source>
        <translation>Se ha llegado al principio de la nota; encontrado al continuar desde el final.</translation>
    </message>
    <message>
        <source>Passed the end of the note; found again from its start.</source>
        <translation>Se ha llegado al final de la nota; encontrado al continuar desde el principio.</translation>
    </message>
    <message numerus="yes">
        <source>Replaced %n occurrence(s).</source>
        <translation>
            <numerusform>Se ha reemplazado %n coincidencia.</numerusform>
            <numerusform>Se han reemplazado %n coincidencias.</numerusform>
        </translation>
    </message>
    <message>
        <source>Search stopped.</source>
        <translation>Búsqueda detenida.</translation>
    </message>
    <message numerus="yes">
        <source>Stopped after replacing %n occurrence(s).</source>
        <translation>
            <numerusform>Búsqueda detenida tras reemplazar %n coincidencia.</numerusform>
            <numerusform>Búsqueda detenida tras reemplazar %n coincidencias.</numerusform>
        </translation>
    </message>
    <message>
        <source>Searching… Press Esc to stop.</source>
        <translation>Buscando… Pulse Esc para detener la búsqueda.</translation>
    </message>
</context>
<context>
    <name>HistoryBox</name>
    <message>
        <source>The version could not be read.

File: %1
Reason: %2</source>
        <translation>No se pudo leer la versión.

Archivo: %1
Motivo: %2</translation>
    </message>
</context>
<context>
    <name>HistoryDialog</name>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>No earlier versions of the note have been kept yet: each save keeps the version it replaces.</source>
        <translation>Todavía no se ha conservado ninguna versión anterior de la nota: cada guardado conserva la versión que reemplaza.</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Earlier versions</source>
        <translation>Versiones anteriores</translation>
    </message>
    <message>
        <source>Selected version</source>
        <translation>Versión seleccionada</translation>
    </message>
    <message>
        <source>No versions</source>
        <translation>Ninguna versión</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Puts the selected version into the text area, one undo away</source>
        <translation>Pone la versión seleccionada en el área de texto; deshacer una vez la retira</translation>
    </message>
</context>
<context>
    <name>LeavingVersions</name>
    <message>
        <source>Another machine&apos;s save won: the note now holds its version. Your save of %1 is kept in the conflict copy and in the note&apos;s history.

Conflict copy: %2
History: %3</source>
        <translation>Ha prevalecido el guardado de otra máquina: la nota contiene ahora su versión. Su guardado de las %1 se conserva en la copia de conflicto y en el historial de la nota.

Copia de conflicto: %2
Historial: %3</translation>
    </message>
    <message>
        <source>Another machine&apos;s save won: the note now holds its version. Your save of %1 is kept in the conflict copy.

Conflict copy: %2</source>
        <translation>Ha prevalecido el guardado de otra máquina: la nota contiene ahora su versión. Su guardado de las %1 se conserva en la copia de conflicto.

Copia de conflicto: %2</translation>
    </message>
    <message>
        <source>Put Back adds the lines your save had and this version lacks to the end of the note, as one edit that Ctrl+Z takes back; Save Changes then keeps them in the note.</source>
        <translation>Reponer añade al final de la nota las líneas que tenía su guardado y que faltan en esta versión, como una sola edición que Ctrl+Z deshace; después, Guardar cambios las conserva en la nota.</translation>
    </message>
    <message>
        <source>The text you saved at %1 was replaced by a version written outside Quillet. Your save is kept in the note&apos;s history.

History: %2</source>
        <translation>El texto que guardó a las %1 fue sustituido por una versión escrita fuera de Quillet. Lo que guardó se conserva en el historial de la nota.

Historial: %2</translation>
    </message>
    <message>
        <source>The text you saved at %1 was replaced by a version written outside Quillet.</source>
        <translation>El texto que guardó a las %1 fue sustituido por una versión escrita fuera de Quillet.</translation>
    </message>
</context>
<context>
    <name>LimitedRead</name>
    <message>
        <source>It is %1, more than the text area holds: at most %2 million characters.</source>
        <translation>Ocupa %1, más de lo que admite el área de texto: como máximo %2 millones de caracteres.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Guardar cambios</translation>
    </message>
    <message>
        <source>Save progress</source>
        <translation>Progreso del guardado</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Reloj</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Reducir</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Restablecer el zoom</translation>
    </message>
    <message>
        <source>Find…</source>
        <translation>Buscar…</translation>
    </message>
    <message>
        <source>Replace…</source>
        <translation>Reemplazar…</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Buscar siguiente</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Buscar anterior</translation>
    </message>
    <message>
        <source>Reload from Disk</source>
        <translation>Recargar desde el disco</translation>
    </message>
    <message>
        <source>History…</source>
        <translation>Historial…</translation>
    </message>
</context>
<context>
    <name>NoteCommands</name>
    <message>
        <source>The note already in the file cannot be read (%1), so it is not replaced.</source>
        <translation>No se puede leer la nota que ya hay en el archivo (%1), así que no se reemplaza.</translation>
    </message>
    <message>
        <source>The note was changed outside Quillet since it was loaded.

File: %1

Replace it with the text in this window? Cancel keeps the other version in the file and your text in the window.</source>
        <translation>La nota se ha modificado fuera de Quillet desde que se cargó.

Archivo: %1

¿Quiere reemplazarla por el texto de esta ventana? Cancelar mantiene la otra versión en el archivo y su texto en la ventana.</translation>
    </message>
    <message>
        <source>Its folder cannot be made.</source>
        <translation>No se puede crear su carpeta.</translation>
    </message>
    <message>
        <source>The note was not saved.

File: %1
Reason: %2

Your text is still in the window.</source>
        <translation>No se ha guardado la nota.

Archivo: %1
Motivo: %2

Su texto sigue en la ventana.</translation>
    </message>
    <message>
        <source>It is a symbolic link that another user owns, so Quillet does not write through it.</source>
        <translation>Es un enlace simbólico que pertenece a otro usuario, así que Quillet no escribe a través de él.</translation>
    </message>
    <message>
        <source>It has become a symbolic link to %1 since Quillet loaded the note, so Quillet does not write through it. Reload from Disk, in the text area&apos;s menu, loads the note through it.</source>
        <translation>Se ha convertido en un enlace simbólico a %1 desde que Quillet cargó la nota, así que Quillet no escribe a través de él. «Recargar desde el disco», en el menú del área de texto, carga la nota a través de él.</translation>
    </message>
    <message>
        <source>Another program put a new version of the note in place while Quillet was saving it. Your text is saved; the other version is kept beside it:

%1</source>
        <translation>Otro programa puso una nueva versión de la nota en su lugar mientras Quillet la guardaba. Su texto está guardado; la otra versión se conserva a su lado:

%1</translation>
    </message>
    <message>
        <source>The note in the file is too large to show, so it is not replaced. %1</source>
        <translation>La nota del archivo es demasiado grande para mostrarla, así que no se reemplaza. %1</translation>
    </message>
</context>
<context>
    <name>NoteHistory</name>
    <message>
        <source>Earlier versions of the note are not being kept: the history folder, %1, cannot be written (%2).

Your saves are not affected.</source>
        <translation>No se guardan las versiones anteriores de la nota: no se puede escribir en la carpeta del historial, %1 (%2).

Sus guardados no se ven afectados.</translation>
    </message>
</context>
<context>
    <name>NoteLoader</name>
    <message>
        <source>The note could not be read, so it is not shown.

File: %1
Reason: %2

Save Changes will not replace it while it cannot be read.</source>
        <translation>No se ha podido leer la nota, así que no se muestra.

Archivo: %1
Motivo: %2

Guardar cambios no la reemplazará mientras no se pueda leer.</translation>
    </message>
</context>
<context>
    <name>NoteWatch</name>
    <message>
        <source>The file was being written while it was read.</source>
        <translation>Se estaba escribiendo en el archivo mientras se leía.</translation>
    </message>
</context>
<context>
    <name>OutsideFlow</name>
    <message>
        <source>The other version is not loaded: a text is still going in.</source>
        <translation>La otra versión no se carga: todavía se está insertando un texto.</translation>
    </message>
    <message>
        <source>The note could not be read again from disk.

File: %1
Reason: %2</source>
        <translation>No se ha podido volver a leer la nota del disco.

Archivo: %1
Motivo: %2</translation>
    </message>
    <message>
        <source>Changes made to the note by other programs cannot be watched for, so they may be seen only when you save; Save Changes still asks before replacing one.

Not watched: %1</source>
        <translation>No se pueden vigilar los cambios que otros programas hagan en la nota, así que quizá solo se noten al guardar; Guardar cambios sigue preguntando antes de reemplazar uno.

Sin vigilar: %1</translation>
    </message>
</context>
<context>
    <name>OutsideNotice</name>
    <message>
        <source>Notes.txt was changed by another program.
Your text stays as it is; Save Changes asks which to keep.</source>
        <translation>Otro programa ha modificado Notes.txt.
Su texto se queda como está; Guardar cambios preguntará cuál conservar.</translation>
    </message>
    <message>
        <source>Notes.txt was deleted by another program.
Your text stays; Save Changes writes it again.</source>
        <translation>Otro programa ha eliminado Notes.txt.
Su texto se mantiene; Guardar cambios lo volverá a escribir.</translation>
    </message>
    <message>
        <source>Notes.txt was changed by another program and is too large to show. %1
Your text stays as it is; Save Changes does not replace the file.</source>
        <translation>Otro programa ha modificado Notes.txt y ahora es demasiado grande para mostrarlo. %1
Su texto se queda como está; Guardar cambios no reemplaza el archivo.</translation>
    </message>
</context>
<context>
    <name>PathTarget</name>
    <message>
        <source>The link changed as it was read</source>
        <translation>El enlace cambió mientras se leía</translation>
    </message>
</context>
<context>
    <name>PutBackBox</name>
    <message>
        <source>&amp;Put Back</source>
        <translation>&amp;Reponer</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Adds the lines of your save that the note lacks to its end, one undo away</source>
        <translation>Añade al final de la nota las líneas de lo que guardó que le faltan; Deshacer las quita</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>It is reached through a symbolic link that another user owns</source>
        <translation>Se llega a él a través de un enlace simbólico que pertenece a otro usuario</translation>
    </message>
    <message>
        <source>It kept changing as it was opened</source>
        <translation>El archivo cambiaba una y otra vez mientras se abría</translation>
    </message>
</context>
<context>
    <name>ReplacingFile</name>
    <message>
        <source>A symbolic link took its place</source>
        <translation>Un enlace simbólico ocupó su lugar</translation>
    </message>
</context>
<context>
    <name>SaveAnimation</name>
    <message>
        <source>Saved</source>
        <translation>Guardado</translation>
    </message>
</context>
<context>
    <name>SaveButtonLook</name>
    <message>
        <source>Saved!!</source>
        <translation>¡¡Guardado!!</translation>
    </message>
</context>
<context>
    <name>SaveFlow</name>
    <message>
        <source>Nothing was saved: the note is still loading.</source>
        <translation>No se ha guardado nada: la nota todavía se está cargando.</translation>
    </message>
    <message>
        <source>Nothing was saved: the text is still going in.</source>
        <translation>No se ha guardado nada: el texto todavía se está insertando.</translation>
    </message>
    <message>
        <source>Load Theirs shows the other version in the window, one undo away from your text.</source>
        <translation>Cargar la otra muestra la otra versión en la ventana; basta con deshacer una vez para volver a su texto.</translation>
    </message>
</context>
<context>
    <name>SetAsideTexts</name>
    <message>
        <source>Your text from before Load Theirs could not be read back from disk.

File: %1</source>
        <translation>Su texto de antes de «Cargar la otra» no se pudo volver a leer del disco.

Archivo: %1</translation>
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
        <translation>No hay ningún corrector ortográfico instalado</translation>
    </message>
    <message>
        <source>No dictionary is installed</source>
        <translation>No hay ningún diccionario instalado</translation>
    </message>
    <message>
        <source>No dictionary for this language is installed</source>
        <translation>No hay ningún diccionario instalado para este idioma</translation>
    </message>
    <message>
        <source>Added words are kept until Quillet closes: another user may change the word list&apos;s folder</source>
        <translation>Las palabras añadidas se guardan hasta que se cierre Quillet: otro usuario puede cambiar la carpeta de la lista de palabras</translation>
    </message>
    <message>
        <source>No Suggestions</source>
        <translation>Sin sugerencias</translation>
    </message>
    <message>
        <source>Add to Dictionary</source>
        <translation>Añadir al diccionario</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Spelling</source>
        <translation>Ortografía</translation>
    </message>
    <message>
        <source>Check Spelling</source>
        <translation>Revisar la ortografía</translation>
    </message>
</context>
<context>
    <name>StandInWarning</name>
    <message>
        <source>The note</source>
        <translation>La nota</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Archivo: %1</translation>
    </message>
    <message>
        <source>The pasted or dropped text</source>
        <translation>El texto pegado o arrastrado</translation>
    </message>
    <message>
        <source>%1 holds one of the characters U+FDD2, U+FDD3 and U+FDD4, which Quillet uses in the text area in place of U+2029, U+FDD0 and U+FDD1. The next save writes each of them as the character it stands in for.</source>
        <extracomment>%1 is &quot;The note&quot; or &quot;The pasted or dropped text&quot;</extracomment>
        <translation>%1 contiene alguno de los caracteres U+FDD2, U+FDD3 y U+FDD4, que Quillet usa en el área de texto en lugar de U+2029, U+FDD0 y U+FDD1. Al guardar la próxima vez, cada uno se escribirá como el carácter al que sustituye.</translation>
    </message>
</context>
<context>
    <name>StateFolder</name>
    <message>
        <source>Unsaved text is not kept as a draft in this run: the folder for drafts, %1, belongs to another user, so Quillet does not use it.

Save your changes to keep them, or set XDG_STATE_HOME to a folder of your own.</source>
        <translation>El texto sin guardar no se conserva como borrador en esta sesión: la carpeta de borradores, %1, pertenece a otro usuario, así que Quillet no la usa.

Guarde sus cambios para conservarlos, o haga que XDG_STATE_HOME apunte a una carpeta propia.</translation>
    </message>
    <message>
        <source>Unsaved text is not kept as a draft in this run: the folder for drafts, %1, cannot be closed to other users (%2).

Save your changes to keep them.</source>
        <translation>El texto sin guardar no se conserva como borrador en esta sesión: la carpeta de borradores, %1, no se puede cerrar a otros usuarios (%2).

Guarde sus cambios para conservarlos.</translation>
    </message>
</context>
<context>
    <name>TextBox</name>
    <message>
        <source>&quot;%1&quot; cannot be put in the note.

Reason: %2</source>
        <translation>No se puede insertar «%1» en la nota.

Motivo: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a text file, so it is not put in the note.</source>
        <translation>«%1» no es un archivo de texto, así que no se inserta en la nota.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large to be put in the note: the text area holds at most %2 million characters.</source>
        <translation>«%1» es demasiado grande para insertarlo en la nota: el área de texto admite como máximo %2 millones de caracteres.</translation>
    </message>
</context>
<context>
    <name>TextIntake</name>
    <message>
        <source>Stopped. What was put in is one edit, which Ctrl+Z takes back.</source>
        <translation>Detenido. Lo ya insertado es un solo cambio, que Ctrl+Z deshace.</translation>
    </message>
    <message>
        <source>The note is loaded.</source>
        <translation>La nota está cargada.</translation>
    </message>
    <message>
        <source>Putting the text in… Escape stops it.</source>
        <translation>Insertando el texto… Escape lo detiene.</translation>
    </message>
    <message>
        <source>The note is still loading…</source>
        <translation>La nota todavía se está cargando…</translation>
    </message>
    <message>
        <source>Putting the text in… %1%. Escape stops it.</source>
        <translation>Insertando el texto… %1 %. Escape lo detiene.</translation>
    </message>
    <message>
        <source>The note is still loading… %1%</source>
        <translation>La nota todavía se está cargando… %1 %</translation>
    </message>
</context>
<context>
    <name>TextStream</name>
    <message>
        <source>The text holds characters that cannot be written in the system&apos;s encoding.</source>
        <translation>El texto contiene caracteres que no se pueden escribir en la codificación del sistema.</translation>
    </message>
    <message>
        <source>The file could not be written in full.</source>
        <translation>No se ha podido escribir el archivo completo.</translation>
    </message>
</context>
<context>
    <name>ToolkitError</name>
    <message>
        <source>Invalid property value</source>
        <translation>Valor de propiedad no válido</translation>
    </message>
    <message>
        <source>Object variable or With block variable not set</source>
        <translation>Variable de objeto o variable de bloque With no establecida</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Error interno</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Memoria insuficiente</translation>
    </message>
</context>
<context>
    <name>TopLevelErrorPath</name>
    <message>
        <source>Run-time error &apos;%1&apos;:

%2</source>
        <translation>Error &apos;%1&apos; en tiempo de ejecución:

%2</translation>
    </message>
</context>
<context>
    <name>TrustedFolder</name>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 no es una carpeta</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 pertenece a otro usuario</translation>
    </message>
    <message>
        <source>%1 may be written by others than its owner</source>
        <translation>%1 puede ser modificado por otros además de su propietario</translation>
    </message>
    <message>
        <source>%1 is a symbolic link that another user owns</source>
        <translation>%1 es un enlace simbólico que pertenece a otro usuario</translation>
    </message>
    <message>
        <source>%1 changed as it was read</source>
        <translation>%1 cambió mientras se leía</translation>
    </message>
    <message>
        <source>%1 is a loop of symbolic links</source>
        <translation>%1 es un bucle de enlaces simbólicos</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 no es un archivo normal</translation>
    </message>
</context>
<context>
    <name>VersionList</name>
    <message>
        <source>Today, %1</source>
        <translation>Hoy, %1</translation>
    </message>
    <message>
        <source>Yesterday, %1</source>
        <translation>Ayer, %1</translation>
    </message>
    <message>
        <source>Replaced</source>
        <translation>Reemplazada</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>First line</source>
        <translation>Primera línea</translation>
    </message>
</context>
<context>
    <name>WidgetMessages</name>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Reemplazar</translation>
    </message>
    <message>
        <source>&amp;Load Theirs</source>
        <translation>Cargar la &amp;otra</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Descartar</translation>
    </message>
</context>
</TS>
