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
        <translation>Suíomh gréasáin Quorvia</translation>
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
