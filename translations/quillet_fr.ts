<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>AppPath</name>
    <message>
        <source>The name of the folder that holds Quillet is not valid text in the system&apos;s file name encoding (UTF-8), so Quillet cannot find its note there. Nothing is shown, and Save Changes saves nowhere else.

Folder, as far as it can be shown: %1

Move Quillet to a folder with a plain name to use it.</source>
        <translation>Le nom du dossier qui contient Quillet n&apos;est pas un texte valide dans l&apos;encodage des noms de fichiers du système (UTF-8)&#x202f;; Quillet ne peut donc pas y trouver sa note. Rien n&apos;est affiché, et «&#xa0;Enregistrer&#xa0;» n&apos;enregistre pas ailleurs.

Dossier (tel qu&apos;il peut être affiché)&#xa0;: %1

Pour utiliser Quillet, déplacez-le dans un dossier au nom simple.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Keeps one plain-text note.</source>
        <translation>Conserve une note en texte brut.</translation>
    </message>
    <message>
        <source>An option of Qt&apos;s, for every Qt program.</source>
        <translation>Option de Qt, valable pour tout programme Qt.</translation>
    </message>
    <message>
        <source>value</source>
        <translation>valeur</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument inattendu «&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>quillet: a graphical session is needed: %1</source>
        <translation>quillet&#xa0;: une session graphique est nécessaire&#xa0;: %1</translation>
    </message>
    <message>
        <source>the display cannot be reached (%1)</source>
        <translation>impossible d&apos;accéder à l&apos;affichage (%1)</translation>
    </message>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>ni DISPLAY ni WAYLAND_DISPLAY n&apos;est défini</translation>
    </message>
</context>
<context>
    <name>DocumentView</name>
    <message>
        <source>No such file</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>The document could not be opened.</source>
        <translation>Impossible d&apos;ouvrir le document.</translation>
    </message>
</context>
<context>
    <name>DraftRecovery</name>
    <message>
        <source>Changes to the note were not saved before Quillet ended.

File: %1
Last changed: %2

Restore them to the text area, to look at them and save them, or discard them for good?</source>
        <translation>Des modifications de la note n&apos;ont pas été enregistrées avant la fermeture de Quillet.

Fichier&#xa0;: %1
Dernière modification&#xa0;: %2

Les restaurer dans la zone de texte, pour les examiner et les enregistrer, ou les abandonner définitivement&#x202f;?</translation>
    </message>
    <message>
        <source>
- last changed %1</source>
        <translation>
- dernière modification le %1</translation>
    </message>
    <message numerus="yes">
        <source>Changes to the note were not saved in %n windows of Quillet that were open at the same time and have ended.

File: %1%2

Restore puts their texts into the text area one after another, the newest first, for you to keep what you need and save it; Discard removes them all for good.</source>
        <translation>
            <numerusform>Des modifications de la note n&apos;ont pas été enregistrées dans %n fenêtre de Quillet qui était ouverte en même temps et s&apos;est fermée.

Fichier&#xa0;: %1%2

«&#xa0;Restaurer&#xa0;» place son texte dans la zone de texte, pour que vous gardiez ce dont vous avez besoin et l&apos;enregistriez&#x202f;; «&#xa0;Abandonner&#xa0;» le supprime définitivement.</numerusform>
            <numerusform>Des modifications de la note n&apos;ont pas été enregistrées dans %n fenêtres de Quillet qui étaient ouvertes en même temps et se sont fermées.

Fichier&#xa0;: %1%2

«&#xa0;Restaurer&#xa0;» place leurs textes l&apos;un après l&apos;autre dans la zone de texte, du plus récent au plus ancien, pour que vous gardiez ce dont vous avez besoin et l&apos;enregistriez&#x202f;; «&#xa0;Abandonner&#xa0;» les supprime tous définitivement.</numerusform>
        </translation>
    </message>
    <message>
        <source>--- Unsaved text of another window, last changed %1 ---</source>
        <translation>--- Texte non enregistré d&apos;une autre fenêtre, dernière modification le %1 ---</translation>
    </message>
    <message>
        <source>Quillet ended after Load Theirs had put the other version of the note in the text area, in place of your text, which it had set aside.

File: %1
Set aside: %2

Restore your text to the text area, to look at it and save it, or discard it for good?</source>
        <translation>Quillet s&apos;est fermé après que « Charger l&apos;autre version » a placé l&apos;autre version de la note dans la zone de texte, à la place de votre texte, qui a été mis de côté.

Fichier : %1
Mis de côté : %2

Restaurer votre texte dans la zone de texte, pour l&apos;examiner et l&apos;enregistrer, ou l&apos;abandonner définitivement ?</translation>
    </message>
    <message>
        <source>
- your text from before Load Theirs, set aside %1</source>
        <translation>
- votre texte d&apos;avant « Charger l&apos;autre version », mis de côté le %1</translation>
    </message>
    <message>
        <source>
- changes not saved, last changed %1</source>
        <translation>
- modifications non enregistrées, dernière modification le %1</translation>
    </message>
    <message>
        <source>Texts of the note were not saved before Quillet ended.

File: %1%2

Restore puts them into the text area one after another, the newest first, for you to keep what you need and save it; Discard removes them all for good.</source>
        <translation>Des textes de la note n&apos;ont pas été enregistrés avant la fermeture de Quillet.

Fichier : %1%2

« Restaurer » les place l&apos;un après l&apos;autre dans la zone de texte, du plus récent au plus ancien, pour que vous gardiez ce dont vous avez besoin et l&apos;enregistriez ; « Abandonner » les supprime tous définitivement.</translation>
    </message>
    <message>
        <source>--- Your text from before Load Theirs, set aside %1 ---</source>
        <translation>--- Votre texte d&apos;avant « Charger l&apos;autre version », mis de côté le %1 ---</translation>
    </message>
    <message>
        <source>--- Unsaved changes, last changed %1 ---</source>
        <translation>--- Modifications non enregistrées, dernière modification le %1 ---</translation>
    </message>
</context>
<context>
    <name>FileVersion</name>
    <message>
        <source>It is a loop of symbolic links</source>
        <translation>C&apos;est une boucle de liens symboliques</translation>
    </message>
    <message>
        <source>It is a folder, not a file</source>
        <translation>C&apos;est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>It is a pipe, not a file</source>
        <translation>C&apos;est un tube, pas un fichier</translation>
    </message>
    <message>
        <source>It is a device, not a file</source>
        <translation>C&apos;est un périphérique, pas un fichier</translation>
    </message>
    <message>
        <source>It is not a regular file</source>
        <translation>Ce n&apos;est pas un fichier ordinaire</translation>
    </message>
</context>
<context>
    <name>FindDialog</name>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>&amp;Rechercher&#xa0;:</translation>
    </message>
    <message>
        <source>Re&amp;place with:</source>
        <translation>Remplacer &amp;par&#xa0;:</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>Respecter la &amp;casse</translation>
    </message>
    <message>
        <source>&amp;Whole words</source>
        <translation>&amp;Mots entiers</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>Vers le &amp;haut</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>Vers le &amp;bas</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>R&amp;emplacer</translation>
    </message>
    <message>
        <source>Replace &amp;All</source>
        <translation>&amp;Tout remplacer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Find what</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Replace with</source>
        <translation>Remplacer par</translation>
    </message>
    <message>
        <source>Match case</source>
        <translation>Respecter la casse</translation>
    </message>
    <message>
        <source>Whole words</source>
        <translation>Mots entiers</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Vers le haut</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Vers le bas</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Tout remplacer</translation>
    </message>
    <message>
        <source>Search result</source>
        <translation>Résultat de la recherche</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
</context>
<context>
    <name>FindFeedback</name>
    <message>
        <source>Cannot find &quot;%1&quot;.</source>
        <translation>Impossible de trouver «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Passed the start of the note; found again from its end.</source>
        <translation>Début de la note dépassé&#x202f;; trouvé en reprenant à partir de la fin.</translation>
    </message>
    <message>
        <source>Passed the end of the note; found again from its start.</source>
        <translation>Fin de la note dépassée&#x202f;; trouvé en reprenant à partir du début.</translation>
    </message>
    <message numerus="yes">
        <source>Replaced %n occurrence(s).</source>
        <translation>
            <numerusform>%n occurrence remplacée.</numerusform>
            <numerusform>%n occurrences remplacées.</numerusform>
        </translation>
    </message>
    <message>
        <source>Search stopped.</source>
        <translation>Recherche interrompue.</translation>
    </message>
    <message numerus="yes">
        <source>Stopped after replacing %n occurrence(s).</source>
        <translation>
            <numerusform>Remplacement interrompu après %n occurrence.</numerusform>
            <numerusform>Remplacement interrompu après %n occurrences.</numerusform>
        </translation>
    </message>
    <message>
        <source>Searching… Press Esc to stop.</source>
        <translation>Recherche en cours… Appuyez sur Échap pour l&apos;arrêter.</translation>
    </message>
</context>
<context>
    <name>HistoryBox</name>
    <message>
        <source>The version could not be read.

File: %1
Reason: %2</source>
        <translation>La version n&apos;a pas pu être lue.

Fichier : %1
Raison : %2</translation>
    </message>
</context>
<context>
    <name>HistoryDialog</name>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>No earlier versions of the note have been kept yet: each save keeps the version it replaces.</source>
        <translation>Aucune version antérieure de la note n&apos;a encore été conservée : chaque enregistrement conserve la version qu&apos;il remplace.</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Earlier versions</source>
        <translation>Versions antérieures</translation>
    </message>
    <message>
        <source>Selected version</source>
        <translation>Version sélectionnée</translation>
    </message>
    <message>
        <source>No versions</source>
        <translation>Aucune version</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Puts the selected version into the text area, one undo away</source>
        <translation>Place la version sélectionnée dans la zone de texte ; une annulation la retire</translation>
    </message>
</context>
<context>
    <name>LeavingVersions</name>
    <message>
        <source>Another machine&apos;s save won: the note now holds its version. Your save of %1 is kept in the conflict copy and in the note&apos;s history.

Conflict copy: %2
History: %3</source>
        <translation>L&apos;enregistrement d&apos;une autre machine l&apos;a emporté : la note contient désormais sa version. Votre enregistrement de %1 est conservé dans la copie de conflit et dans l&apos;historique de la note.

Copie de conflit : %2
Historique : %3</translation>
    </message>
    <message>
        <source>Another machine&apos;s save won: the note now holds its version. Your save of %1 is kept in the conflict copy.

Conflict copy: %2</source>
        <translation>L&apos;enregistrement d&apos;une autre machine l&apos;a emporté : la note contient désormais sa version. Votre enregistrement de %1 est conservé dans la copie de conflit.

Copie de conflit : %2</translation>
    </message>
    <message>
        <source>Put Back adds the lines your save had and this version lacks to the end of the note, as one edit that Ctrl+Z takes back; Save Changes then keeps them in the note.</source>
        <translation>Remettre ajoute à la fin de la note les lignes que votre enregistrement contenait et qui manquent à cette version, en une seule modification que Ctrl+Z annule ; Enregistrer les garde ensuite dans la note.</translation>
    </message>
    <message>
        <source>The text you saved at %1 was replaced by a version written outside Quillet. Your save is kept in the note&apos;s history.

History: %2</source>
        <translation>Le texte que vous avez enregistré à %1 a été remplacé par une version écrite hors de Quillet. Votre enregistrement est conservé dans l’historique de la note.

Historique : %2</translation>
    </message>
    <message>
        <source>The text you saved at %1 was replaced by a version written outside Quillet.</source>
        <translation>Le texte que vous avez enregistré à %1 a été remplacé par une version écrite hors de Quillet.</translation>
    </message>
</context>
<context>
    <name>LimitedRead</name>
    <message>
        <source>It is %1, more than the text area holds: at most %2 million characters.</source>
        <translation>Elle fait %1, plus que ce que contient la zone de texte&#x202f;: au plus %2 millions de caractères.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save progress</source>
        <translation>Progression de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Horloge</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Réinitialiser le zoom</translation>
    </message>
    <message>
        <source>Find…</source>
        <translation>Rechercher…</translation>
    </message>
    <message>
        <source>Replace…</source>
        <translation>Remplacer…</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Rechercher le suivant</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Rechercher le précédent</translation>
    </message>
    <message>
        <source>Reload from Disk</source>
        <translation>Recharger depuis le disque</translation>
    </message>
    <message>
        <source>History…</source>
        <translation>Historique…</translation>
    </message>
</context>
<context>
    <name>NoteCommands</name>
    <message>
        <source>The note already in the file cannot be read (%1), so it is not replaced.</source>
        <translation>La note déjà présente dans le fichier ne peut pas être lue (%1)&#x202f;; elle n&apos;est donc pas remplacée.</translation>
    </message>
    <message>
        <source>The note was changed outside Quillet since it was loaded.

File: %1

Replace it with the text in this window? Cancel keeps the other version in the file and your text in the window.</source>
        <translation>La note a été modifiée en dehors de Quillet depuis son chargement.

Fichier&#xa0;: %1

La remplacer par le texte de cette fenêtre&#x202f;? «&#xa0;Annuler&#xa0;» garde l&apos;autre version dans le fichier et votre texte dans la fenêtre.</translation>
    </message>
    <message>
        <source>Its folder cannot be made.</source>
        <translation>Impossible de créer son dossier.</translation>
    </message>
    <message>
        <source>The note was not saved.

File: %1
Reason: %2

Your text is still in the window.</source>
        <translation>La note n&apos;a pas été enregistrée.

Fichier&#xa0;: %1
Raison&#xa0;: %2

Votre texte est toujours dans la fenêtre.</translation>
    </message>
    <message>
        <source>It is a symbolic link that another user owns, so Quillet does not write through it.</source>
        <translation>C&apos;est un lien symbolique qui appartient à un autre utilisateur ; Quillet n&apos;écrit donc pas à travers lui.</translation>
    </message>
    <message>
        <source>It has become a symbolic link to %1 since Quillet loaded the note, so Quillet does not write through it. Reload from Disk, in the text area&apos;s menu, loads the note through it.</source>
        <translation>C&apos;est devenu un lien symbolique vers %1 depuis que Quillet a chargé la note ; Quillet n&apos;écrit donc pas à travers lui. « Recharger depuis le disque », dans le menu de la zone de texte, charge la note à travers lui.</translation>
    </message>
    <message>
        <source>Another program put a new version of the note in place while Quillet was saving it. Your text is saved; the other version is kept beside it:

%1</source>
        <translation>Un autre programme a mis en place une nouvelle version de la note pendant que Quillet l&apos;enregistrait. Votre texte est enregistré ; l&apos;autre version est conservée à côté :

%1</translation>
    </message>
    <message>
        <source>The note in the file is too large to show, so it is not replaced. %1</source>
        <translation>La note dans le fichier est trop volumineuse pour être affichée&#x202f;; elle n&apos;est donc pas remplacée. %1</translation>
    </message>
</context>
<context>
    <name>NoteHistory</name>
    <message>
        <source>Earlier versions of the note are not being kept: the history folder, %1, cannot be written (%2).

Your saves are not affected.</source>
        <translation>Les versions antérieures de la note ne sont pas conservées : impossible d’écrire dans le dossier de l’historique, %1 (%2).

Vos enregistrements n’en sont pas affectés.</translation>
    </message>
</context>
<context>
    <name>NoteLoader</name>
    <message>
        <source>The note could not be read, so it is not shown.

File: %1
Reason: %2

Save Changes will not replace it while it cannot be read.</source>
        <translation>La note n&apos;a pas pu être lue&#x202f;; elle n&apos;est donc pas affichée.

Fichier&#xa0;: %1
Raison&#xa0;: %2

«&#xa0;Enregistrer&#xa0;» ne la remplacera pas tant qu&apos;elle ne pourra pas être lue.</translation>
    </message>
</context>
<context>
    <name>NoteWatch</name>
    <message>
        <source>The file was being written while it was read.</source>
        <translation>Le fichier était en cours d&apos;écriture pendant sa lecture.</translation>
    </message>
</context>
<context>
    <name>OutsideFlow</name>
    <message>
        <source>The other version is not loaded: a text is still going in.</source>
        <translation>L’autre version n’est pas chargée : un texte est encore en cours d’insertion.</translation>
    </message>
    <message>
        <source>The note could not be read again from disk.

File: %1
Reason: %2</source>
        <translation>La note n&apos;a pas pu être relue depuis le disque.

Fichier&#xa0;: %1
Raison&#xa0;: %2</translation>
    </message>
    <message>
        <source>Changes made to the note by other programs cannot be watched for, so they may be seen only when you save; Save Changes still asks before replacing one.

Not watched: %1</source>
        <translation>Les modifications apportées à la note par d&apos;autres programmes ne peuvent pas être surveillées ; elles ne seront peut-être remarquées qu&apos;à l&apos;enregistrement. « Enregistrer » demande toujours avant d&apos;en remplacer une.

Non surveillé : %1</translation>
    </message>
</context>
<context>
    <name>OutsideNotice</name>
    <message>
        <source>Notes.txt was changed by another program.
Your text stays as it is; Save Changes asks which to keep.</source>
        <translation>Notes.txt a été modifié par un autre programme.
Votre texte reste tel quel&#x202f;; «&#xa0;Enregistrer&#xa0;» demandera quelle version garder.</translation>
    </message>
    <message>
        <source>Notes.txt was deleted by another program.
Your text stays; Save Changes writes it again.</source>
        <translation>Notes.txt a été supprimé par un autre programme.
Votre texte est conservé&#x202f;; «&#xa0;Enregistrer&#xa0;» réécrira le fichier.</translation>
    </message>
    <message>
        <source>Notes.txt was changed by another program and is too large to show. %1
Your text stays as it is; Save Changes does not replace the file.</source>
        <translation>Notes.txt a été modifié par un autre programme et est trop volumineux pour être affiché. %1
Votre texte reste tel quel&#x202f;; «&#xa0;Enregistrer&#xa0;» ne remplace pas le fichier.</translation>
    </message>
</context>
<context>
    <name>PathTarget</name>
    <message>
        <source>The link changed as it was read</source>
        <translation>Le lien a changé pendant sa lecture</translation>
    </message>
</context>
<context>
    <name>PutBackBox</name>
    <message>
        <source>&amp;Put Back</source>
        <translation>&amp;Remettre</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Adds the lines of your save that the note lacks to its end, one undo away</source>
        <translation>Ajoute à la fin de la note les lignes de votre enregistrement qui lui manquent ; Annuler les retire</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>It is reached through a symbolic link that another user owns</source>
        <translation>On y accède par un lien symbolique qui appartient à un autre utilisateur</translation>
    </message>
    <message>
        <source>It kept changing as it was opened</source>
        <translation>Le fichier changeait sans cesse pendant son ouverture</translation>
    </message>
</context>
<context>
    <name>ReplacingFile</name>
    <message>
        <source>A symbolic link took its place</source>
        <translation>Un lien symbolique a pris sa place</translation>
    </message>
</context>
<context>
    <name>SaveAnimation</name>
    <message>
        <source>Saved</source>
        <translation>Enregistré</translation>
    </message>
</context>
<context>
    <name>SaveButtonLook</name>
    <message>
        <source>Saved!!</source>
        <translation>Enregistré&#x202f;!!</translation>
    </message>
</context>
<context>
    <name>SaveFlow</name>
    <message>
        <source>Nothing was saved: the note is still loading.</source>
        <translation>Rien n’a été enregistré : la note est encore en cours de chargement.</translation>
    </message>
    <message>
        <source>Nothing was saved: the text is still going in.</source>
        <translation>Rien n’a été enregistré : le texte est encore en cours d’insertion.</translation>
    </message>
    <message>
        <source>Load Theirs shows the other version in the window, one undo away from your text.</source>
        <translation>«&#xa0;Charger l&apos;autre version&#xa0;» affiche celle-ci dans la fenêtre&#x202f;; une simple annulation vous ramène à votre texte.</translation>
    </message>
</context>
<context>
    <name>SetAsideTexts</name>
    <message>
        <source>Your text from before Load Theirs could not be read back from disk.

File: %1</source>
        <translation>Votre texte d&apos;avant « Charger l&apos;autre version » n&apos;a pas pu être relu depuis le disque.

Fichier : %1</translation>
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
        <translation>Aucun correcteur orthographique n’est installé</translation>
    </message>
    <message>
        <source>No dictionary is installed</source>
        <translation>Aucun dictionnaire n’est installé</translation>
    </message>
    <message>
        <source>No dictionary for this language is installed</source>
        <translation>Aucun dictionnaire n’est installé pour cette langue</translation>
    </message>
    <message>
        <source>Added words are kept until Quillet closes: another user may change the word list&apos;s folder</source>
        <translation>Les mots ajoutés sont gardés jusqu’à la fermeture de Quillet : un autre utilisateur peut modifier le dossier de la liste de mots</translation>
    </message>
    <message>
        <source>No Suggestions</source>
        <translation>Aucune suggestion</translation>
    </message>
    <message>
        <source>Add to Dictionary</source>
        <translation>Ajouter au dictionnaire</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Spelling</source>
        <translation>Orthographe</translation>
    </message>
    <message>
        <source>Check Spelling</source>
        <translation>Vérifier l’orthographe</translation>
    </message>
</context>
<context>
    <name>StandInWarning</name>
    <message>
        <source>The note</source>
        <translation>La note</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>The pasted or dropped text</source>
        <translation>Le texte collé ou déposé</translation>
    </message>
    <message>
        <source>%1 holds one of the characters U+FDD2, U+FDD3 and U+FDD4, which Quillet uses in the text area in place of U+2029, U+FDD0 and U+FDD1. The next save writes each of them as the character it stands in for.</source>
        <extracomment>%1 is &quot;The note&quot; or &quot;The pasted or dropped text&quot;</extracomment>
        <translation>%1 contient l&apos;un des caractères U+FDD2, U+FDD3 et U+FDD4, que Quillet utilise dans la zone de texte à la place de U+2029, U+FDD0 et U+FDD1. Le prochain enregistrement écrira chacun d&apos;eux sous la forme du caractère qu&apos;il remplace.</translation>
    </message>
</context>
<context>
    <name>StateFolder</name>
    <message>
        <source>Unsaved text is not kept as a draft in this run: the folder for drafts, %1, belongs to another user, so Quillet does not use it.

Save your changes to keep them, or set XDG_STATE_HOME to a folder of your own.</source>
        <translation>Le texte non enregistré n&apos;est pas conservé comme brouillon pendant cette session&#xa0;: le dossier des brouillons, %1, appartient à un autre utilisateur, Quillet ne l&apos;utilise donc pas.

Enregistrez vos modifications pour les conserver, ou faites pointer XDG_STATE_HOME vers un dossier qui vous appartient.</translation>
    </message>
    <message>
        <source>Unsaved text is not kept as a draft in this run: the folder for drafts, %1, cannot be closed to other users (%2).

Save your changes to keep them.</source>
        <translation>Le texte non enregistré n&apos;est pas conservé comme brouillon pendant cette session&#xa0;: le dossier des brouillons, %1, ne peut pas être fermé aux autres utilisateurs (%2).

Enregistrez vos modifications pour les conserver.</translation>
    </message>
</context>
<context>
    <name>TextBox</name>
    <message>
        <source>&quot;%1&quot; cannot be put in the note.

Reason: %2</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas être inséré dans la note.

Raison&#xa0;: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a text file, so it is not put in the note.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un fichier texte&#x202f;; il n&apos;est donc pas inséré dans la note.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large to be put in the note: the text area holds at most %2 million characters.</source>
        <translation>« %1 » est trop volumineux pour être inséré dans la note : la zone de texte contient au plus %2 millions de caractères.</translation>
    </message>
</context>
<context>
    <name>TextIntake</name>
    <message>
        <source>Stopped. What was put in is one edit, which Ctrl+Z takes back.</source>
        <translation>Arrêté. Ce qui a déjà été inséré forme une seule modification, que Ctrl+Z annule.</translation>
    </message>
    <message>
        <source>The note is loaded.</source>
        <translation>La note est chargée.</translation>
    </message>
    <message>
        <source>Putting the text in… Escape stops it.</source>
        <translation>Insertion du texte… Échap l’arrête.</translation>
    </message>
    <message>
        <source>The note is still loading…</source>
        <translation>La note est encore en cours de chargement…</translation>
    </message>
    <message>
        <source>Putting the text in… %1%. Escape stops it.</source>
        <translation>Insertion du texte… %1 %. Échap l’arrête.</translation>
    </message>
    <message>
        <source>The note is still loading… %1%</source>
        <translation>La note est encore en cours de chargement… %1 %</translation>
    </message>
</context>
<context>
    <name>TextStream</name>
    <message>
        <source>The text holds characters that cannot be written in the system&apos;s encoding.</source>
        <translation>Le texte contient des caractères qui ne peuvent pas être écrits dans l&apos;encodage du système.</translation>
    </message>
    <message>
        <source>The file could not be written in full.</source>
        <translation>Le fichier n&apos;a pas pu être écrit entièrement.</translation>
    </message>
</context>
<context>
    <name>ToolkitError</name>
    <message>
        <source>Invalid property value</source>
        <translation>Valeur de propriété non valide</translation>
    </message>
    <message>
        <source>Object variable or With block variable not set</source>
        <translation>Variable objet ou variable de bloc With non définie</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Erreur interne</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
</context>
<context>
    <name>TopLevelErrorPath</name>
    <message>
        <source>Run-time error &apos;%1&apos;:

%2</source>
        <translation>Erreur d&apos;exécution «&#xa0;%1&#xa0;»&#xa0;:

%2</translation>
    </message>
</context>
<context>
    <name>TrustedFolder</name>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 appartient à un autre utilisateur</translation>
    </message>
    <message>
        <source>%1 may be written by others than its owner</source>
        <translation>%1 peut être modifié par d&apos;autres que son propriétaire</translation>
    </message>
    <message>
        <source>%1 is a symbolic link that another user owns</source>
        <translation>%1 est un lien symbolique qui appartient à un autre utilisateur</translation>
    </message>
    <message>
        <source>%1 changed as it was read</source>
        <translation>%1 a changé pendant sa lecture</translation>
    </message>
    <message>
        <source>%1 is a loop of symbolic links</source>
        <translation>%1 est une boucle de liens symboliques</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 n&apos;est pas un fichier ordinaire</translation>
    </message>
</context>
<context>
    <name>VersionList</name>
    <message>
        <source>Today, %1</source>
        <translation>Aujourd&apos;hui, %1</translation>
    </message>
    <message>
        <source>Yesterday, %1</source>
        <translation>Hier, %1</translation>
    </message>
    <message>
        <source>Replaced</source>
        <translation>Remplacée</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>First line</source>
        <translation>Première ligne</translation>
    </message>
</context>
<context>
    <name>WidgetMessages</name>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Remplacer</translation>
    </message>
    <message>
        <source>&amp;Load Theirs</source>
        <translation>&amp;Charger l&apos;autre version</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurer</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Abandonner</translation>
    </message>
</context>
</TS>
