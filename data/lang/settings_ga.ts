<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ga">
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
        <translation>Meán oíche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Silver</source>
        <translation>Airgead</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Platinum</source>
        <translation>Platanam</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Windows</source>
        <translation>Windows</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Celtic Wood</source>
        <translation>Adhmad Ceilteach</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Celtic Wood - Round</source>
        <translation>Adhmad Ceilteach - Cruinn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Metal</source>
        <translation>Miotal</translation>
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
        <translation>Tá an cháipéis stóráilte %1 níos mó ná %2 MB agus níor léadh í. Coinnítear í mar %1_bak i do bhunachar sonraí úsáideora; leanann Quorvia ar aghaidh gan í.</translation>
    </message>
    <message>
        <source>Stored document kept</source>
        <comment>message box caption</comment>
        <translation>Cáipéis stóráilte curtha i leataobh</translation>
    </message>
</context>
</TS>
