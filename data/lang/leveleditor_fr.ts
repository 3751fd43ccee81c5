<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Level Editor</name>
    <message>
        <location filename="../../dialogs/LevelEditorDialog.cpp" line="85"/>
        <source>&quot;%1&quot; are Quorvia standard levels. Please chose something else</source>
        <comment>error msg dialog</comment>
        <translation>&quot;%1&quot; sont les niveaux standard de Quorvia. Veuillez choisir un autre nom</translation>
    </message>
    <message>
        <location filename="../../dialogs/LevelEditorDialog.cpp" line="92"/>
        <source>Standard Level Name</source>
        <comment> error msg dialog caption</comment>
        <translation>Nom de niveau standard</translation>
    </message>
    <message>
        <location filename="../../dialogs/LevelEditorDialog.cpp" line="362"/>
        <source>Cant remove all items</source>
        <comment>error message</comment>
        <translation>Impossible de tout retirer</translation>
    </message>
    <message>
        <location filename="../../dialogs/LevelEditorDialog.cpp" line="363"/>
        <source>At least one item must remain checked in each (sub) list</source>
        <comment>error message</comment>
        <translation>Au moins un élément doit rester coché dans chaque (sous-)liste</translation>
    </message>
    <message>
        <source>Level</source>
        <comment>New Level Dlg Caption</comment>
        <translation>niveau</translation>
    </message>
    <message>
        <source>New Level</source>
        <comment>Caption - name dialog</comment>
        <translation>Nouveau niveau</translation>
    </message>
    <message>
        <source>Save Level As</source>
        <comment>Caption - name dialog</comment>
        <translation>Enregistrer le niveau sous</translation>
    </message>
</context>
<context>
    <name>LevelEditorDialog</name>
    <message>
        <location filename="../../dialogs/LevelEditorDialog.cpp" line="586"/>
        <source>Level Editor</source>
        <comment>Caption</comment>
        <translation>Éditeur de niveaux</translation>
    </message>
</context>
<context>
    <name>LevelEditorLv</name>
    <message>
        <location filename="../../dialogs/LevelEditorLv.cpp" line="252"/>
        <source>Map</source>
        <comment>column header</comment>
        <translation>Carte</translation>
    </message>
    <message>
        <location filename="../../dialogs/LevelEditorLv.cpp" line="253"/>
        <source>Feature</source>
        <comment>column header</comment>
        <translation>Élément</translation>
    </message>
    <message>
        <location filename="../../dialogs/LevelEditorLv.cpp" line="254"/>
        <source>Question</source>
        <comment>column header</comment>
        <translation>Question</translation>
    </message>
</context>
<context>
    <name>LevelEditorNamesWidget</name>
    <message>
        <location filename="../../dialogs/LevelEditorDialog.cpp" line="149"/>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <location filename="../../dialogs/LevelEditorDialog.cpp" line="150"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
</context>
<context>
    <name>LevelEditorWidget</name>
    <message>
        <location filename="../../dialogs/LevelEditorDialog.cpp" line="248"/>
        <source>All Levels</source>
        <comment>Label - currently not visible</comment>
        <translation>Tous les niveaux</translation>
    </message>
    <message>
        <location filename="../../dialogs/LevelEditorDialog.cpp" line="260"/>
        <source>Selected Level:</source>
        <comment> Label - currently not visible</comment>
        <translation>Niveau choisi :</translation>
    </message>
    <message>
        <location filename="../../dialogs/LevelEditorDialog.cpp" line="423"/>
        <source>Save changes to &quot;%1&quot;?</source>
        <translation>Enregistrer les modifications de &quot;%1&quot; ?</translation>
    </message>
    <message>
        <location filename="../../dialogs/LevelEditorDialog.cpp" line="428"/>
        <source>The level &quot;%1&quot; was edited. Would you like to save the changes?</source>
        <translation>Le niveau &quot;%1&quot; a été modifié. Voulez-vous enregistrer les modifications ?</translation>
    </message>
    <message>
        <location filename="../../dialogs/LevelEditorDialog.cpp" line="487"/>
        <source>Maximum number of custom levels reached</source>
        <comment>error message</comment>
        <translation>Le nombre maximal de niveaux personnalisés est atteint</translation>
    </message>
</context>
<context>
    <name>QPushButton</name>
    <message>
        <location filename="../../dialogs/LevelEditorDialog.cpp" line="252"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location filename="../../dialogs/LevelEditorDialog.cpp" line="254"/>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <location filename="../../dialogs/LevelEditorDialog.cpp" line="255"/>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <location filename="../../dialogs/LevelEditorDialog.cpp" line="257"/>
        <source>Delete</source>
        <comment>Level Editor</comment>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location filename="../../dialogs/LevelEditorDialog.cpp" line="272"/>
        <source>Check</source>
        <translation>Cocher</translation>
    </message>
    <message>
        <location filename="../../dialogs/LevelEditorDialog.cpp" line="275"/>
        <source>Uncheck</source>
        <translation>Décocher</translation>
    </message>
</context>
</TS>
