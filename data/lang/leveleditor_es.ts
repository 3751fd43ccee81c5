<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Level Editor</name>
    <message>
        <location filename="../../dialogs/LevelEditorDialog.cpp" line="85"/>
        <source>&quot;%1&quot; are Quorvia standard levels. Please chose something else</source>
        <comment>error msg dialog</comment>
        <translation>&quot;%1&quot; son los niveles estándar de Quorvia. Elija otro nombre, por favor</translation>
    </message>
    <message>
        <location filename="../../dialogs/LevelEditorDialog.cpp" line="92"/>
        <source>Standard Level Name</source>
        <comment> error msg dialog caption</comment>
        <translation>Nombre de nivel estándar</translation>
    </message>
    <message>
        <location filename="../../dialogs/LevelEditorDialog.cpp" line="362"/>
        <source>Cant remove all items</source>
        <comment>error message</comment>
        <translation>No se pueden quitar todos los elementos</translation>
    </message>
    <message>
        <location filename="../../dialogs/LevelEditorDialog.cpp" line="363"/>
        <source>At least one item must remain checked in each (sub) list</source>
        <comment>error message</comment>
        <translation>Al menos un elemento debe quedar marcado en cada (sub)lista</translation>
    </message>
    <message>
        <source>Level</source>
        <comment>New Level Dlg Caption</comment>
        <translation>nivel</translation>
    </message>
    <message>
        <source>New Level</source>
        <comment>Caption - name dialog</comment>
        <translation>Nuevo nivel</translation>
    </message>
    <message>
        <source>Save Level As</source>
        <comment>Caption - name dialog</comment>
        <translation>Guardar nivel como</translation>
    </message>
</context>
<context>
    <name>LevelEditorDialog</name>
    <message>
        <location filename="../../dialogs/LevelEditorDialog.cpp" line="586"/>
        <source>Level Editor</source>
        <comment>Caption</comment>
        <translation>Editor de niveles</translation>
    </message>
</context>
<context>
    <name>LevelEditorLv</name>
    <message>
        <location filename="../../dialogs/LevelEditorLv.cpp" line="252"/>
        <source>Map</source>
        <comment>column header</comment>
        <translation>Mapa</translation>
    </message>
    <message>
        <location filename="../../dialogs/LevelEditorLv.cpp" line="253"/>
        <source>Feature</source>
        <comment>column header</comment>
        <translation>Elemento</translation>
    </message>
    <message>
        <location filename="../../dialogs/LevelEditorLv.cpp" line="254"/>
        <source>Question</source>
        <comment>column header</comment>
        <translation>Pregunta</translation>
    </message>
</context>
<context>
    <name>LevelEditorNamesWidget</name>
    <message>
        <location filename="../../dialogs/LevelEditorDialog.cpp" line="149"/>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <location filename="../../dialogs/LevelEditorDialog.cpp" line="150"/>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
</context>
<context>
    <name>LevelEditorWidget</name>
    <message>
        <location filename="../../dialogs/LevelEditorDialog.cpp" line="248"/>
        <source>All Levels</source>
        <comment>Label - currently not visible</comment>
        <translation>Todos los niveles</translation>
    </message>
    <message>
        <location filename="../../dialogs/LevelEditorDialog.cpp" line="260"/>
        <source>Selected Level:</source>
        <comment> Label - currently not visible</comment>
        <translation>Nivel elegido:</translation>
    </message>
    <message>
        <location filename="../../dialogs/LevelEditorDialog.cpp" line="423"/>
        <source>Save changes to &quot;%1&quot;?</source>
        <translation>¿Guardar los cambios de &quot;%1&quot;?</translation>
    </message>
    <message>
        <location filename="../../dialogs/LevelEditorDialog.cpp" line="428"/>
        <source>The level &quot;%1&quot; was edited. Would you like to save the changes?</source>
        <translation>Se ha editado el nivel &quot;%1&quot;. ¿Desea guardar los cambios?</translation>
    </message>
    <message>
        <location filename="../../dialogs/LevelEditorDialog.cpp" line="487"/>
        <source>Maximum number of custom levels reached</source>
        <comment>error message</comment>
        <translation>Se ha alcanzado el número máximo de niveles personalizados</translation>
    </message>
</context>
<context>
    <name>QPushButton</name>
    <message>
        <location filename="../../dialogs/LevelEditorDialog.cpp" line="252"/>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <location filename="../../dialogs/LevelEditorDialog.cpp" line="254"/>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <location filename="../../dialogs/LevelEditorDialog.cpp" line="255"/>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <location filename="../../dialogs/LevelEditorDialog.cpp" line="257"/>
        <source>Delete</source>
        <comment>Level Editor</comment>
        <translation>Eliminar</translation>
    </message>
    <message>
        <location filename="../../dialogs/LevelEditorDialog.cpp" line="272"/>
        <source>Check</source>
        <translation>Marcar</translation>
    </message>
    <message>
        <location filename="../../dialogs/LevelEditorDialog.cpp" line="275"/>
        <source>Uncheck</source>
        <translation>Desmarcar</translation>
    </message>
</context>
</TS>
