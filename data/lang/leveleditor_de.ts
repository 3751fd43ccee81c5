<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Level Editor</name>
    <message>
        <location filename="../../dialogs/LevelEditorDialog.cpp" line="85"/>
        <source>&quot;%1&quot; are Quorvia standard levels. Please chose something else</source>
        <comment>error msg dialog</comment>
        <translation>&quot;%1&quot; sind die Standardstufen von Quorvia. Bitte wählen Sie einen anderen Namen</translation>
    </message>
    <message>
        <location filename="../../dialogs/LevelEditorDialog.cpp" line="92"/>
        <source>Standard Level Name</source>
        <comment> error msg dialog caption</comment>
        <translation>Name einer Standardstufe</translation>
    </message>
    <message>
        <location filename="../../dialogs/LevelEditorDialog.cpp" line="362"/>
        <source>Cant remove all items</source>
        <comment>error message</comment>
        <translation>Nicht alle Einträge können entfernt werden</translation>
    </message>
    <message>
        <location filename="../../dialogs/LevelEditorDialog.cpp" line="363"/>
        <source>At least one item must remain checked in each (sub) list</source>
        <comment>error message</comment>
        <translation>In jeder (Unter-)Liste muss mindestens ein Eintrag markiert bleiben</translation>
    </message>
    <message>
        <source>Level</source>
        <comment>New Level Dlg Caption</comment>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>New Level</source>
        <comment>Caption - name dialog</comment>
        <translation>Neue Stufe</translation>
    </message>
    <message>
        <source>Save Level As</source>
        <comment>Caption - name dialog</comment>
        <translation>Stufe speichern unter</translation>
    </message>
</context>
<context>
    <name>LevelEditorDialog</name>
    <message>
        <location filename="../../dialogs/LevelEditorDialog.cpp" line="586"/>
        <source>Level Editor</source>
        <comment>Caption</comment>
        <translation>Stufen-Editor</translation>
    </message>
</context>
<context>
    <name>LevelEditorLv</name>
    <message>
        <location filename="../../dialogs/LevelEditorLv.cpp" line="252"/>
        <source>Map</source>
        <comment>column header</comment>
        <translation>Karte</translation>
    </message>
    <message>
        <location filename="../../dialogs/LevelEditorLv.cpp" line="253"/>
        <source>Feature</source>
        <comment>column header</comment>
        <translation>Merkmal</translation>
    </message>
    <message>
        <location filename="../../dialogs/LevelEditorLv.cpp" line="254"/>
        <source>Question</source>
        <comment>column header</comment>
        <translation>Frage</translation>
    </message>
</context>
<context>
    <name>LevelEditorNamesWidget</name>
    <message>
        <location filename="../../dialogs/LevelEditorDialog.cpp" line="149"/>
        <source>Type</source>
        <translation>Art</translation>
    </message>
    <message>
        <location filename="../../dialogs/LevelEditorDialog.cpp" line="150"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>LevelEditorWidget</name>
    <message>
        <location filename="../../dialogs/LevelEditorDialog.cpp" line="248"/>
        <source>All Levels</source>
        <comment>Label - currently not visible</comment>
        <translation>Alle Stufen</translation>
    </message>
    <message>
        <location filename="../../dialogs/LevelEditorDialog.cpp" line="260"/>
        <source>Selected Level:</source>
        <comment> Label - currently not visible</comment>
        <translation>Gewählte Stufe:</translation>
    </message>
    <message>
        <location filename="../../dialogs/LevelEditorDialog.cpp" line="423"/>
        <source>Save changes to &quot;%1&quot;?</source>
        <translation>Änderungen an &quot;%1&quot; speichern?</translation>
    </message>
    <message>
        <location filename="../../dialogs/LevelEditorDialog.cpp" line="428"/>
        <source>The level &quot;%1&quot; was edited. Would you like to save the changes?</source>
        <translation>Die Stufe &quot;%1&quot; wurde bearbeitet. Möchten Sie die Änderungen speichern?</translation>
    </message>
    <message>
        <location filename="../../dialogs/LevelEditorDialog.cpp" line="487"/>
        <source>Maximum number of custom levels reached</source>
        <comment>error message</comment>
        <translation>Die Höchstzahl eigener Stufen ist erreicht</translation>
    </message>
</context>
<context>
    <name>QPushButton</name>
    <message>
        <location filename="../../dialogs/LevelEditorDialog.cpp" line="252"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location filename="../../dialogs/LevelEditorDialog.cpp" line="254"/>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <location filename="../../dialogs/LevelEditorDialog.cpp" line="255"/>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <location filename="../../dialogs/LevelEditorDialog.cpp" line="257"/>
        <source>Delete</source>
        <comment>Level Editor</comment>
        <translation>Löschen</translation>
    </message>
    <message>
        <location filename="../../dialogs/LevelEditorDialog.cpp" line="272"/>
        <source>Check</source>
        <translation>Markieren</translation>
    </message>
    <message>
        <location filename="../../dialogs/LevelEditorDialog.cpp" line="275"/>
        <source>Uncheck</source>
        <translation>Demarkieren</translation>
    </message>
</context>
</TS>
