<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>Game Over</name>
    <message>
        <source>After studying the map you must start a new game</source>
        <translation>Depois de estudar o mapa, tem de começar um novo jogo</translation>
    </message>
    <message>
        <source>You scored</source>
        <comment>eg 3/4 answers right</comment>
        <translation>A sua pontuação:</translation>
    </message>
    <message>
        <source>Game Over</source>
        <comment>Caption</comment>
        <translation>Jogo terminado</translation>
    </message>
</context>
<context>
    <name>Game Type</name>
    <message>
        <source>Single Map</source>
        <comment>not used in current gui</comment>
        <translation>Mapa único</translation>
    </message>
    <message>
        <source>Grand Slam</source>
        <comment>not used in current gui</comment>
        <translation>Grand Slam</translation>
    </message>
</context>
<context>
    <name>QPushButton</name>
    <message>
        <source>New Game</source>
        <translation>Novo jogo</translation>
    </message>
</context>
<context>
    <name>StatsWidget</name>
    <message>
        <source>Yes</source>
        <comment>in &apos;Answer&apos; Column</comment>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <comment>in &apos;Answer&apos; Column</comment>
        <translation>Não</translation>
    </message>
</context>
</TS>
