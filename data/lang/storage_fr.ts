<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Storage</name>
    <message>
        <source>Settings not read</source>
        <comment>Caption</comment>
        <translation>Paramètres non lus</translation>
    </message>
    <message>
        <source>The file with your settings, players and levels was damaged and could not be read.&lt;br&gt;It has been kept as&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;and Quorvia starts afresh.</source>
        <comment>Message Box</comment>
        <translation>Le fichier contenant vos paramètres, joueurs et niveaux était endommagé et n&apos;a pas pu être lu.&lt;br&gt;Il a été conservé sous le nom&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;et Quorvia repart de zéro.</translation>
    </message>
    <message>
        <source>Your settings, players and levels could not be read because another program holds the file&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;.&lt;br&gt;They will not be saved when Quorvia ends.</source>
        <comment>Message Box</comment>
        <translation>Vos paramètres, joueurs et niveaux n&apos;ont pas pu être lus car un autre programme utilise le fichier&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;.&lt;br&gt;Ils ne seront pas enregistrés à la fermeture de Quorvia.</translation>
    </message>
    <message>
        <source>Settings not saved</source>
        <comment>Caption</comment>
        <translation>Paramètres non enregistrés</translation>
    </message>
    <message>
        <source>Your settings, players and levels could not be saved in&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;.&lt;br&gt;The disk may be full or the file may be read-only or held by another program.</source>
        <comment>Message Box</comment>
        <translation>Vos paramètres, joueurs et niveaux n&apos;ont pas pu être enregistrés dans&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;.&lt;br&gt;Le disque est peut-être plein, ou le fichier est en lecture seule ou utilisé par un autre programme.</translation>
    </message>
</context>
</TS>
