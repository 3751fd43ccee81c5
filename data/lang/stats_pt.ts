<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>QPushButton</name>
    <message>
        <source>Expand</source>
        <translation>Expandir</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Recolher</translation>
    </message>
</context>
<context>
    <name>StatsWidget</name>
    <message>
        <source>Player</source>
        <comment>column header</comment>
        <translation>Jogador</translation>
    </message>
    <message>
        <source>Map</source>
        <comment>column header</comment>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>Level</source>
        <comment>column header</comment>
        <translation>Nível</translation>
    </message>
    <message>
        <source>Score</source>
        <comment>column header</comment>
        <translation>Pontuação</translation>
    </message>
    <message>
        <source>Answer</source>
        <comment>column header</comment>
        <translation>Resposta</translation>
    </message>
    <message>
        <source>Question</source>
        <comment>column header</comment>
        <translation>Pergunta</translation>
    </message>
    <message>
        <source>Statistics</source>
        <comment>Caption</comment>
        <translation>Estatísticas</translation>
    </message>
</context>
</TS>
