<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>MainWidget</name>
    <message>
        <source>Main</source>
        <comment>Caption - Main Toolbar</comment>
        <translation>Haupt</translation>
    </message>
    <message>
        <source>Options</source>
        <comment>Caption - Options Toolbar</comment>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>Caption - Help Toolbar</comment>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>New Game</source>
        <comment>Action</comment>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Study Map</source>
        <comment>Action</comment>
        <translation>Karte studieren</translation>
    </message>
    <message>
        <source>Statistics</source>
        <comment>Action</comment>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>Action</comment>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <comment>Action</comment>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>Action</comment>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>About</source>
        <comment>Action</comment>
        <translation>Über Quorvia</translation>
    </message>
    <message>
        <source>Exit Quorvia</source>
        <comment>Action</comment>
        <translation>Quorvia beenden</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <comment>Action</comment>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <comment>Action</comment>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Really exit Quorvia?</source>
        <comment>Message Box</comment>
        <translation>Quorvia wirklich beenden?</translation>
    </message>
</context>
<context>
    <name>ScoreWidget</name>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Find </source>
        <translation>Gesucht: </translation>
    </message>
    <message>
        <source>Previous Answer</source>
        <translation>Vorige Antwort</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punktestand</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>Feature</source>
        <translation>Merkmal</translation>
    </message>
    <message>
        <source>in Progress</source>
        <comment>game status</comment>
        <translation>läuft</translation>
    </message>
    <message>
        <source>Over</source>
        <comment>game status</comment>
        <translation>beendet</translation>
    </message>
    <message>
        <source>(studied map)</source>
        <comment>game status</comment>
        <translation>(Karte studiert)</translation>
    </message>
    <message>
        <source>Game</source>
        <comment>Caption</comment>
        <translation>Spiel</translation>
    </message>
</context>
</TS>
