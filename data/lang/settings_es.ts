<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Style</name>
    <message>
        <location filename="../../look/StyleManager.cpp" line="+39"/>
        <location line="+1"/>
        <source>Motif Plus</source>
        <translation>Motif Plus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Midnight</source>
        <translation>Medianoche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Silver</source>
        <translation>Plata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Platinum</source>
        <translation>Platino</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Windows</source>
        <translation>Windows</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Celtic Wood</source>
        <translation>Madera celta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Celtic Wood - Round</source>
        <translation>Madera celta - Redondo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Metal</source>
        <translation>Metal</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Macintosh</source>
        <translation>Macintosh</translation>
    </message>
</context>
<context>
    <name>tSettingsFile</name>
    <message>
        <source>The stored document %1 is larger than %2 MB and was not read. It is kept as %1_bak in your user database; Quorvia goes on without it.</source>
        <comment>message box at start-up; %1 is a file name, %2 a number</comment>
        <translation>El documento guardado %1 supera los %2 MB y no se ha leído. Se conserva como %1_bak en su base de datos de usuario; Quorvia continúa sin él.</translation>
    </message>
    <message>
        <source>Stored document kept</source>
        <comment>message box caption</comment>
        <translation>Documento guardado apartado</translation>
    </message>
</context>
</TS>
