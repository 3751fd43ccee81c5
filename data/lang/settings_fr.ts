<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
        <translation>Minuit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Silver</source>
        <translation>Argent</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Platinum</source>
        <translation>Platine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Windows</source>
        <translation>Windows</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Celtic Wood</source>
        <translation>Bois celtique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Celtic Wood - Round</source>
        <translation>Bois celtique - Rond</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Metal</source>
        <translation>Métal</translation>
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
        <translation>Le document enregistré %1 dépasse %2 Mo et n'a pas été lu. Il est conservé sous le nom %1_bak dans votre base de données utilisateur ; Quorvia continue sans lui.</translation>
    </message>
    <message>
        <source>Stored document kept</source>
        <comment>message box caption</comment>
        <translation>Document enregistré mis de côté</translation>
    </message>
</context>
</TS>
