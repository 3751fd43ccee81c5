<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ga">
<context>
    <name>Level Editor</name>
    <message>
        <location filename="../../dialogs/LevelEditorDialog.cpp" line="85"/>
        <source>&quot;%1&quot; are Quorvia standard levels. Please chose something else</source>
        <comment>error msg dialog</comment>
        <translation>Is iad &quot;%1&quot; leibhéil chaighdeánacha Quorvia. Roghnaigh ainm eile</translation>
    </message>
    <message>
        <location filename="../../dialogs/LevelEditorDialog.cpp" line="92"/>
        <source>Standard Level Name</source>
        <comment> error msg dialog caption</comment>
        <translation>Ainm Leibhéil Chaighdeánaigh</translation>
    </message>
    <message>
        <location filename="../../dialogs/LevelEditorDialog.cpp" line="362"/>
        <source>Cant remove all items</source>
        <comment>error message</comment>
        <translation>Ní féidir gach mír a bhaint</translation>
    </message>
    <message>
        <location filename="../../dialogs/LevelEditorDialog.cpp" line="363"/>
        <source>At least one item must remain checked in each (sub) list</source>
        <comment>error message</comment>
        <translation>Caithfidh mír amháin ar a laghad fanacht roghnaithe i ngach (fo-)liosta</translation>
    </message>
    <message>
        <source>Level</source>
        <comment>New Level Dlg Caption</comment>
        <translation>leibhéal</translation>
    </message>
    <message>
        <source>New Level</source>
        <comment>Caption - name dialog</comment>
        <translation>Leibhéal nua</translation>
    </message>
    <message>
        <source>Save Level As</source>
        <comment>Caption - name dialog</comment>
        <translation>Sábháil an leibhéal mar</translation>
    </message>
</context>
<context>
    <name>LevelEditorDialog</name>
    <message>
        <location filename="../../dialogs/LevelEditorDialog.cpp" line="586"/>
        <source>Level Editor</source>
        <comment>Caption</comment>
        <translation>Eagarthóir Leibhéal</translation>
    </message>
</context>
<context>
    <name>LevelEditorLv</name>
    <message>
        <location filename="../../dialogs/LevelEditorLv.cpp" line="252"/>
        <source>Map</source>
        <comment>column header</comment>
        <translation>Léarscáil</translation>
    </message>
    <message>
        <location filename="../../dialogs/LevelEditorLv.cpp" line="253"/>
        <source>Feature</source>
        <comment>column header</comment>
        <translation>Gné</translation>
    </message>
    <message>
        <location filename="../../dialogs/LevelEditorLv.cpp" line="254"/>
        <source>Question</source>
        <comment>column header</comment>
        <translation>Ceist</translation>
    </message>
</context>
<context>
    <name>LevelEditorNamesWidget</name>
    <message>
        <location filename="../../dialogs/LevelEditorDialog.cpp" line="149"/>
        <source>Type</source>
        <translation>Cineál</translation>
    </message>
    <message>
        <location filename="../../dialogs/LevelEditorDialog.cpp" line="150"/>
        <source>Name</source>
        <translation>Ainm</translation>
    </message>
</context>
<context>
    <name>LevelEditorWidget</name>
    <message>
        <location filename="../../dialogs/LevelEditorDialog.cpp" line="248"/>
        <source>All Levels</source>
        <comment>Label - currently not visible</comment>
        <translation>Gach Leibhéal</translation>
    </message>
    <message>
        <location filename="../../dialogs/LevelEditorDialog.cpp" line="260"/>
        <source>Selected Level:</source>
        <comment> Label - currently not visible</comment>
        <translation>Leibhéal Roghnaithe:</translation>
    </message>
    <message>
        <location filename="../../dialogs/LevelEditorDialog.cpp" line="423"/>
        <source>Save changes to &quot;%1&quot;?</source>
        <translation>Sábháil na hathruithe ar &quot;%1&quot;?</translation>
    </message>
    <message>
        <location filename="../../dialogs/LevelEditorDialog.cpp" line="428"/>
        <source>The level &quot;%1&quot; was edited. Would you like to save the changes?</source>
        <translation>Cuireadh an leibhéal &quot;%1&quot; in eagar. Ar mhaith leat na hathruithe a shábháil?</translation>
    </message>
    <message>
        <location filename="../../dialogs/LevelEditorDialog.cpp" line="487"/>
        <source>Maximum number of custom levels reached</source>
        <comment>error message</comment>
        <translation>Tá an líon is mó leibhéal saincheaptha bainte amach</translation>
    </message>
</context>
<context>
    <name>QPushButton</name>
    <message>
        <location filename="../../dialogs/LevelEditorDialog.cpp" line="252"/>
        <source>Save</source>
        <translation>Sábháil</translation>
    </message>
    <message>
        <location filename="../../dialogs/LevelEditorDialog.cpp" line="254"/>
        <source>Save As</source>
        <translation>Sábháil Mar</translation>
    </message>
    <message>
        <location filename="../../dialogs/LevelEditorDialog.cpp" line="255"/>
        <source>New</source>
        <translation>Nua</translation>
    </message>
    <message>
        <location filename="../../dialogs/LevelEditorDialog.cpp" line="257"/>
        <source>Delete</source>
        <comment>Level Editor</comment>
        <translation>Scrios</translation>
    </message>
    <message>
        <location filename="../../dialogs/LevelEditorDialog.cpp" line="272"/>
        <source>Check</source>
        <translation>Roghnaigh</translation>
    </message>
    <message>
        <location filename="../../dialogs/LevelEditorDialog.cpp" line="275"/>
        <source>Uncheck</source>
        <translation>Díroghnaigh</translation>
    </message>
</context>
</TS>
