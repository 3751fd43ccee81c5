<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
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
        <translation>Meia-noite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Silver</source>
        <translation>Prata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Platinum</source>
        <translation>Platina</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Windows</source>
        <translation>Windows</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Celtic Wood</source>
        <translation>Madeira celta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Celtic Wood - Round</source>
        <translation>Madeira celta - Redondo</translation>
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
        <translation>O documento guardado %1 é maior do que %2 MB e não foi lido. Fica guardado como %1_bak na sua base de dados de utilizador; o Quorvia continua sem ele.</translation>
    </message>
    <message>
        <source>Stored document kept</source>
        <comment>message box caption</comment>
        <translation>Documento guardado posto de parte</translation>
    </message>
</context>
</TS>
