<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ga">
<context>
    <name>Game Over</name>
    <message>
        <source>After studying the map you must start a new game</source>
        <translation>Tar éis duit staidéar a dhéanamh ar an léarscáil, caithfidh tú cluiche nua a thosú</translation>
    </message>
    <message>
        <source>You scored</source>
        <comment>eg 3/4 answers right</comment>
        <translation>Fuair tú</translation>
    </message>
    <message>
        <source>Game Over</source>
        <comment>Caption</comment>
        <translation>Cluiche críochnaithe</translation>
    </message>
</context>
<context>
    <name>Game Type</name>
    <message>
        <source>Single Map</source>
        <comment>not used in current gui</comment>
        <translation>Léarscáil aonair</translation>
    </message>
    <message>
        <source>Grand Slam</source>
        <comment>not used in current gui</comment>
        <translation>Slam mór</translation>
    </message>
</context>
<context>
    <name>QPushButton</name>
    <message>
        <source>New Game</source>
        <translation>Cluiche nua</translation>
    </message>
</context>
<context>
    <name>StatsWidget</name>
    <message>
        <source>Yes</source>
        <comment>in &apos;Answer&apos; Column</comment>
        <translation>Tá</translation>
    </message>
    <message>
        <source>No</source>
        <comment>in &apos;Answer&apos; Column</comment>
        <translation>Níl</translation>
    </message>
</context>
</TS>
