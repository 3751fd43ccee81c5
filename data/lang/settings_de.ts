<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
        <translation>Mitternacht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Platinum</source>
        <translation>Platin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Windows</source>
        <translation>Windows</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Celtic Wood</source>
        <translation>Keltisches Holz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Celtic Wood - Round</source>
        <translation>Keltisches Holz - Rund</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Metal</source>
        <translation>Metall</translation>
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
        <translation>Das gespeicherte Dokument %1 ist größer als %2 MB und wurde nicht gelesen. Es wird als %1_bak in Ihrer Benutzerdatenbank aufbewahrt; Quorvia arbeitet ohne es weiter.</translation>
    </message>
    <message>
        <source>Stored document kept</source>
        <comment>message box caption</comment>
        <translation>Gespeichertes Dokument beiseitegelegt</translation>
    </message>
</context>
</TS>
