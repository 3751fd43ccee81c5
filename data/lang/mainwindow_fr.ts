<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>MainWidget</name>
    <message>
        <source>Main</source>
        <comment>Caption - Main Toolbar</comment>
        <translation>Principale</translation>
    </message>
    <message>
        <source>Options</source>
        <comment>Caption - Options Toolbar</comment>
        <translation>Options</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>Caption - Help Toolbar</comment>
        <translation>Aide</translation>
    </message>
    <message>
        <source>New Game</source>
        <comment>Action</comment>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Study Map</source>
        <comment>Action</comment>
        <translation>Étudier la carte</translation>
    </message>
    <message>
        <source>Statistics</source>
        <comment>Action</comment>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>Action</comment>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <comment>Action</comment>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>Action</comment>
        <translation>Aide</translation>
    </message>
    <message>
        <source>About</source>
        <comment>Action</comment>
        <translation>À propos de Quorvia</translation>
    </message>
    <message>
        <source>Exit Quorvia</source>
        <comment>Action</comment>
        <translation>Quitter Quorvia</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <comment>Action</comment>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <comment>Action</comment>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Really exit Quorvia?</source>
        <comment>Message Box</comment>
        <translation>Voulez-vous vraiment quitter Quorvia ?</translation>
    </message>
</context>
<context>
    <name>ScoreWidget</name>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Find </source>
        <translation>Trouvez </translation>
    </message>
    <message>
        <source>Previous Answer</source>
        <translation>Réponse précédente</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Carte</translation>
    </message>
    <message>
        <source>Feature</source>
        <translation>Élément</translation>
    </message>
    <message>
        <source>in Progress</source>
        <comment>game status</comment>
        <translation>en cours</translation>
    </message>
    <message>
        <source>Over</source>
        <comment>game status</comment>
        <translation>terminée</translation>
    </message>
    <message>
        <source>(studied map)</source>
        <comment>game status</comment>
        <translation>(carte étudiée)</translation>
    </message>
    <message>
        <source>Game</source>
        <comment>Caption</comment>
        <translation>Partie</translation>
    </message>
</context>
</TS>
