<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Storage</name>
    <message>
        <source>Settings not read</source>
        <comment>Caption</comment>
        <translation>Einstellungen nicht gelesen</translation>
    </message>
    <message>
        <source>The file with your settings, players and levels was damaged and could not be read.&lt;br&gt;It has been kept as&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;and Quorvia starts afresh.</source>
        <comment>Message Box</comment>
        <translation>Die Datei mit Ihren Einstellungen, Spielern und Stufen war beschädigt und konnte nicht gelesen werden.&lt;br&gt;Sie wurde aufbewahrt als&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;und Quorvia beginnt von vorn.</translation>
    </message>
    <message>
        <source>Your settings, players and levels could not be read because another program holds the file&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;.&lt;br&gt;They will not be saved when Quorvia ends.</source>
        <comment>Message Box</comment>
        <translation>Ihre Einstellungen, Spieler und Stufen konnten nicht gelesen werden, weil ein anderes Programm die Datei&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;belegt.&lt;br&gt;Sie werden beim Beenden von Quorvia nicht gespeichert.</translation>
    </message>
    <message>
        <source>Settings not saved</source>
        <comment>Caption</comment>
        <translation>Einstellungen nicht gespeichert</translation>
    </message>
    <message>
        <source>Your settings, players and levels could not be saved in&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;.&lt;br&gt;The disk may be full or the file may be read-only or held by another program.</source>
        <comment>Message Box</comment>
        <translation>Ihre Einstellungen, Spieler und Stufen konnten nicht gespeichert werden in&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;.&lt;br&gt;Möglicherweise ist der Datenträger voll, die Datei schreibgeschützt oder von einem anderen Programm belegt.</translation>
    </message>
</context>
</TS>
