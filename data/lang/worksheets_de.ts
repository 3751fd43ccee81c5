<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>PrintDialog</name>
    <message>
        <location filename="../../mapview/PrintDialog.cpp" line="126"/>
        <source>Worksheets</source>
        <comment>Caption</comment>
        <translation>Arbeitsblätter</translation>
    </message>
    <message>
        <location filename="../../mapview/PrintDialog.cpp" line="128"/>
        <source>Questions</source>
        <comment>QCheckbox</comment>
        <translation>Fragen</translation>
    </message>
    <message>
        <location filename="../../mapview/PrintDialog.cpp" line="131"/>
        <source>Solutions</source>
        <comment>QCheckbox</comment>
        <translation>Lösungen</translation>
    </message>
    <message>
        <location filename="../../mapview/PrintDialog.cpp" line="134"/>
        <source>Print</source>
        <comment>QPushButton</comment>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>The worksheet could not be printed.</source>
        <comment>error message</comment>
        <translation>Das Arbeitsblatt konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>The worksheet could not be written to &quot;%1&quot;.</source>
        <comment>error message</comment>
        <translation>Das Arbeitsblatt konnte nicht in &quot;%1&quot; geschrieben werden.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <comment>error message</comment>
        <translation>Der Ordner &quot;%1&quot; existiert nicht.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a folder.</source>
        <comment>error message</comment>
        <translation>&quot;%1&quot; ist kein Ordner.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder.</source>
        <comment>error message</comment>
        <translation>&quot;%1&quot; ist ein Ordner.</translation>
    </message>
    <message>
        <source>You have no permission to write &quot;%1&quot;.</source>
        <comment>error message</comment>
        <translation>Sie haben keine Berechtigung, in &quot;%1&quot; zu schreiben.</translation>
    </message>
    <message>
        <source>questions</source>
        <comment>file name</comment>
        <translation>Fragen</translation>
    </message>
    <message>
        <source>solutions</source>
        <comment>file name</comment>
        <translation>Lösungen</translation>
    </message>
</context>
</TS>
