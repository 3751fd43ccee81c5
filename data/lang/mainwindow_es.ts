<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>Caption - Help Toolbar</comment>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>New Game</source>
        <comment>Action</comment>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Study Map</source>
        <comment>Action</comment>
        <translation>Estudiar el mapa</translation>
    </message>
    <message>
        <source>Statistics</source>
        <comment>Action</comment>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>Action</comment>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <comment>Action</comment>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>Action</comment>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>About</source>
        <comment>Action</comment>
        <translation>Acerca de Quorvia</translation>
    </message>
    <message>
        <source>Exit Quorvia</source>
        <comment>Action</comment>
        <translation>Salir de Quorvia</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <comment>Action</comment>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <comment>Action</comment>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Really exit Quorvia?</source>
        <comment>Message Box</comment>
        <translation>¿Seguro que desea salir de Quorvia?</translation>
    </message>
</context>
<context>
    <name>ScoreWidget</name>
    <message>
        <source>Player</source>
        <translation>Jugador</translation>
    </message>
    <message>
        <source>Find </source>
        <translation>Busque </translation>
    </message>
    <message>
        <source>Previous Answer</source>
        <translation>Respuesta anterior</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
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
        <translation>en curso</translation>
    </message>
    <message>
        <source>Over</source>
        <comment>game status</comment>
        <translation>terminada</translation>
    </message>
    <message>
        <source>(studied map)</source>
        <comment>game status</comment>
        <translation>(mapa estudiado)</translation>
    </message>
    <message>
        <source>Game</source>
        <comment>Caption</comment>
        <translation>Partida</translation>
    </message>
</context>
</TS>
