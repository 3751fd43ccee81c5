<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutDialog</name>
    <message>
        <location filename="../../help/AboutDialog.cpp" line="109"/>
        <source>Licensed under the GNU GPL, version 3 or later</source>
        <extracomment>About dialog: the line under the version that names the program&apos;s licence.</extracomment>
        <translation>Lizenziert unter der GNU GPL, Version 3 oder später</translation>
    </message>
</context>
</TS>
