<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ga_IE">
<context>
    <name>HelpWindow</name>
    <message>
        <location filename="../../help/HelpWindow.cpp" line="214"/>
        <source>Close</source>
        <comment>Menu</comment>
        <translation>Dún</translation>
    </message>
    <message>
        <location filename="../../help/HelpWindow.cpp" line="214"/>
        <source>Close Help Viewer</source>
        <comment>Tooltip</comment>
        <translation>Dún an t-amharcán cabhrach</translation>
    </message>
    <message>
        <location filename="../../help/HelpWindow.cpp" line="215"/>
        <source>Back</source>
        <comment>Menu</comment>
        <translation>Siar</translation>
    </message>
    <message>
        <location filename="../../help/HelpWindow.cpp" line="215"/>
        <source>Navigate backwards</source>
        <comment>Tooltip</comment>
        <translation>Téigh siar</translation>
    </message>
    <message>
        <location filename="../../help/HelpWindow.cpp" line="216"/>
        <source>Forward</source>
        <comment>Menu</comment>
        <translation>Ar aghaidh</translation>
    </message>
    <message>
        <location filename="../../help/HelpWindow.cpp" line="216"/>
        <source>Navigate forwards</source>
        <comment>Tooltip</comment>
        <translation>Téigh ar aghaidh</translation>
    </message>
    <message>
        <location filename="../../help/HelpWindow.cpp" line="217"/>
        <source>Home</source>
        <comment>Menu</comment>
        <translation>Baile</translation>
    </message>
    <message>
        <location filename="../../help/HelpWindow.cpp" line="217"/>
        <source>Show start page</source>
        <comment>Tooltip</comment>
        <translation>Taispeáin an leathanach tosaigh</translation>
    </message>
    <message>
        <location filename="../../help/HelpWindow.cpp" line="218"/>
        <source>Print</source>
        <comment>Menu</comment>
        <translation>Priontáil</translation>
    </message>
    <message>
        <location filename="../../help/HelpWindow.cpp" line="218"/>
        <source>Print Current Page</source>
        <comment>Tooltip</comment>
        <translation>Priontáil an leathanach seo</translation>
    </message>
    <message>
        <location filename="../../help/HelpWindow.cpp" line="219"/>
        <source>About</source>
        <comment>Menu</comment>
        <translation>Maidir le Quorvia</translation>
    </message>
    <message>
        <location filename="../../help/HelpWindow.cpp" line="219"/>
        <source>About</source>
        <comment>Tooltip</comment>
        <translation>Maidir le Quorvia</translation>
    </message>
    <message>
        <location filename="../../help/HelpWindow.cpp" line="220"/>
        <source>Website</source>
        <comment>Menu</comment>
        <translation>Suíomh gréasáin</translation>
    </message>
    <message>
        <location filename="../../help/HelpWindow.cpp" line="220"/>
        <source>Website</source>
        <comment>Tooltip</comment>
        <translation>Suíomh gréasáin</translation>
    </message>
    <message>
        <location filename="../../help/HelpWindow.cpp" line="223"/>
        <source>&amp;File</source>
        <comment>Menu</comment>
        <translation>&amp;Comhad</translation>
    </message>
    <message>
        <location filename="../../help/HelpWindow.cpp" line="224"/>
        <source>&amp;Go</source>
        <comment>Menu</comment>
        <translation>&amp;Téigh</translation>
    </message>
    <message>
        <location filename="../../help/HelpWindow.cpp" line="225"/>
        <source>&amp;Help</source>
        <comment>Menu</comment>
        <translation>C&amp;abhair</translation>
    </message>
    <message>
        <source>Navigation</source>
        <comment>Caption - Toolbar</comment>
        <translation>Barra nascleanúna</translation>
    </message>
    <message>
        <source>Address</source>
        <comment>Caption - Toolbar</comment>
        <translation>Barra seoltaí</translation>
    </message>
    <message>
        <source>Page not found</source>
        <comment>Caption</comment>
        <translation>Níor aimsíodh an leathanach</translation>
    </message>
    <message>
        <source>The page %1 is not part of this manual.</source>
        <comment>Message - page not found</comment>
        <translation>Níl an leathanach %1 sa lámhleabhar seo.</translation>
    </message>
    <message>
        <source>Contents</source>
        <comment>Link to the start page</comment>
        <translation>Clár ábhair</translation>
    </message>
</context>
<context>
    <name>QPushButton</name>
    <message>
        <location filename="../../help/AboutDialog.cpp" line="105"/>
        <location filename="../../help/AboutDialog.cpp" line="171"/>
        <source>Contributors</source>
        <translation>Rannpháirtithe</translation>
    </message>
</context>
</TS>
