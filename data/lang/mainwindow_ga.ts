<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ga">
<context>
    <name>MainWidget</name>
    <message>
        <source>Main</source>
        <comment>Caption - Main Toolbar</comment>
        <translation>Príomhbharra</translation>
    </message>
    <message>
        <source>Options</source>
        <comment>Caption - Options Toolbar</comment>
        <translation>Roghanna</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>Caption - Help Toolbar</comment>
        <translation>Cabhair</translation>
    </message>
    <message>
        <source>New Game</source>
        <comment>Action</comment>
        <translation>Cluiche nua</translation>
    </message>
    <message>
        <source>Study Map</source>
        <comment>Action</comment>
        <translation>Déan staidéar ar an léarscáil</translation>
    </message>
    <message>
        <source>Statistics</source>
        <comment>Action</comment>
        <translation>Staitisticí</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>Action</comment>
        <translation>Socruithe</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <comment>Action</comment>
        <translation>Lánscáileán</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>Action</comment>
        <translation>Cabhair</translation>
    </message>
    <message>
        <source>About</source>
        <comment>Action</comment>
        <translation>Maidir le Quorvia</translation>
    </message>
    <message>
        <source>Exit Quorvia</source>
        <comment>Action</comment>
        <translation>Scoir de Quorvia</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <comment>Action</comment>
        <translation>Zúmáil isteach</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <comment>Action</comment>
        <translation>Zúmáil amach</translation>
    </message>
    <message>
        <source>Really exit Quorvia?</source>
        <comment>Message Box</comment>
        <translation>An bhfuil tú cinnte gur mian leat scor de Quorvia?</translation>
    </message>
</context>
<context>
    <name>ScoreWidget</name>
    <message>
        <source>Player</source>
        <translation>Imreoir</translation>
    </message>
    <message>
        <source>Find </source>
        <translation>Aimsigh </translation>
    </message>
    <message>
        <source>Previous Answer</source>
        <translation>Freagra roimhe seo</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Scór</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Leibhéal</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Léarscáil</translation>
    </message>
    <message>
        <source>Feature</source>
        <translation>Gné</translation>
    </message>
    <message>
        <source>in Progress</source>
        <comment>game status</comment>
        <translation>ar siúl</translation>
    </message>
    <message>
        <source>Over</source>
        <comment>game status</comment>
        <translation>críochnaithe</translation>
    </message>
    <message>
        <source>(studied map)</source>
        <comment>game status</comment>
        <translation>(staidéar déanta ar an léarscáil)</translation>
    </message>
    <message>
        <source>Game</source>
        <comment>Caption</comment>
        <translation>Cluiche</translation>
    </message>
</context>
</TS>
