<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>MainWidget</name>
    <message>
        <source>Main</source>
        <comment>Caption - Main Toolbar</comment>
        <translation>Principal</translation>
    </message>
    <message>
        <source>Options</source>
        <comment>Caption - Options Toolbar</comment>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>Caption - Help Toolbar</comment>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>New Game</source>
        <comment>Action</comment>
        <translation>Novo jogo</translation>
    </message>
    <message>
        <source>Study Map</source>
        <comment>Action</comment>
        <translation>Estudar o mapa</translation>
    </message>
    <message>
        <source>Statistics</source>
        <comment>Action</comment>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>Action</comment>
        <translation>Definições</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <comment>Action</comment>
        <translation>Ecrã inteiro</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>Action</comment>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>About</source>
        <comment>Action</comment>
        <translation>Acerca do Quorvia</translation>
    </message>
    <message>
        <source>Exit Quorvia</source>
        <comment>Action</comment>
        <translation>Sair do Quorvia</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <comment>Action</comment>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <comment>Action</comment>
        <translation>Reduzir</translation>
    </message>
    <message>
        <source>Really exit Quorvia?</source>
        <comment>Message Box</comment>
        <translation>Deseja mesmo sair do Quorvia?</translation>
    </message>
</context>
<context>
    <name>ScoreWidget</name>
    <message>
        <source>Player</source>
        <translation>Jogador</translation>
    </message>
    <message>
        <source>Find </source>
        <translation>Encontre </translation>
    </message>
    <message>
        <source>Previous Answer</source>
        <translation>Resposta anterior</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Pontuação</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nível</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>Feature</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>in Progress</source>
        <comment>game status</comment>
        <translation>em curso</translation>
    </message>
    <message>
        <source>Over</source>
        <comment>game status</comment>
        <translation>terminado</translation>
    </message>
    <message>
        <source>(studied map)</source>
        <comment>game status</comment>
        <translation>(mapa estudado)</translation>
    </message>
    <message>
        <source>Game</source>
        <comment>Caption</comment>
        <translation>Jogo</translation>
    </message>
</context>
</TS>
