<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>HelpWindow</name>
    <message>
        <location filename="../../help/HelpWindow.cpp" line="214"/>
        <source>Close</source>
        <comment>Menu</comment>
        <translation>Schließen</translation>
    </message>
    <message>
        <location filename="../../help/HelpWindow.cpp" line="214"/>
        <source>Close Help Viewer</source>
        <comment>Tooltip</comment>
        <translation>Hilfefenster schließen</translation>
    </message>
    <message>
        <location filename="../../help/HelpWindow.cpp" line="215"/>
        <source>Back</source>
        <comment>Menu</comment>
        <translation>Zurück</translation>
    </message>
    <message>
        <location filename="../../help/HelpWindow.cpp" line="215"/>
        <source>Navigate backwards</source>
        <comment>Tooltip</comment>
        <translation>Eine Seite zurück</translation>
    </message>
    <message>
        <location filename="../../help/HelpWindow.cpp" line="216"/>
        <source>Forward</source>
        <comment>Menu</comment>
        <translation>Vor</translation>
    </message>
    <message>
        <location filename="../../help/HelpWindow.cpp" line="216"/>
        <source>Navigate forwards</source>
        <comment>Tooltip</comment>
        <translation>Eine Seite vor</translation>
    </message>
    <message>
        <location filename="../../help/HelpWindow.cpp" line="217"/>
        <source>Home</source>
        <comment>Menu</comment>
        <translation>Startseite</translation>
    </message>
    <message>
        <location filename="../../help/HelpWindow.cpp" line="217"/>
        <source>Show start page</source>
        <comment>Tooltip</comment>
        <translation>Startseite anzeigen</translation>
    </message>
    <message>
        <location filename="../../help/HelpWindow.cpp" line="218"/>
        <source>Print</source>
        <comment>Menu</comment>
        <translation>Drucken</translation>
    </message>
    <message>
        <location filename="../../help/HelpWindow.cpp" line="218"/>
        <source>Print Current Page</source>
        <comment>Tooltip</comment>
        <translation>Aktuelle Seite drucken</translation>
    </message>
    <message>
        <location filename="../../help/HelpWindow.cpp" line="219"/>
        <source>About</source>
        <comment>Menu</comment>
        <translation>Über Quorvia</translation>
    </message>
    <message>
        <location filename="../../help/HelpWindow.cpp" line="219"/>
        <source>About</source>
        <comment>Tooltip</comment>
        <translation>Über Quorvia</translation>
    </message>
    <message>
        <location filename="../../help/HelpWindow.cpp" line="220"/>
        <source>Website</source>
        <comment>Menu</comment>
        <translation>Webseite</translation>
    </message>
    <message>
        <location filename="../../help/HelpWindow.cpp" line="220"/>
        <source>Website</source>
        <comment>Tooltip</comment>
        <translation>Webseite</translation>
    </message>
    <message>
        <location filename="../../help/HelpWindow.cpp" line="223"/>
        <source>&amp;File</source>
        <comment>Menu</comment>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location filename="../../help/HelpWindow.cpp" line="224"/>
        <source>&amp;Go</source>
        <comment>Menu</comment>
        <translation>&amp;Gehe zu</translation>
    </message>
    <message>
        <location filename="../../help/HelpWindow.cpp" line="225"/>
        <source>&amp;Help</source>
        <comment>Menu</comment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Navigation</source>
        <comment>Caption - Toolbar</comment>
        <translation>Navigationsleiste</translation>
    </message>
    <message>
        <source>Address</source>
        <comment>Caption - Toolbar</comment>
        <translation>Adressleiste</translation>
    </message>
    <message>
        <source>Page not found</source>
        <comment>Caption</comment>
        <translation>Seite nicht gefunden</translation>
    </message>
    <message>
        <source>The page %1 is not part of this manual.</source>
        <comment>Message - page not found</comment>
        <translation>Die Seite %1 gehört nicht zu dieser Anleitung.</translation>
    </message>
    <message>
        <source>Contents</source>
        <comment>Link to the start page</comment>
        <translation>Inhalt</translation>
    </message>
</context>
<context>
    <name>QPushButton</name>
    <message>
        <location filename="../../help/AboutDialog.cpp" line="105"/>
        <location filename="../../help/AboutDialog.cpp" line="171"/>
        <source>Contributors</source>
        <translation>Mitwirkende</translation>
    </message>
</context>
</TS>
