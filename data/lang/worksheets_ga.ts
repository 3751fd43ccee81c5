<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ga">
<context>
    <name>PrintDialog</name>
    <message>
        <location filename="../../mapview/PrintDialog.cpp" line="126"/>
        <source>Worksheets</source>
        <comment>Caption</comment>
        <translation>Bileoga oibre</translation>
    </message>
    <message>
        <location filename="../../mapview/PrintDialog.cpp" line="128"/>
        <source>Questions</source>
        <comment>QCheckbox</comment>
        <translation>Ceisteanna</translation>
    </message>
    <message>
        <location filename="../../mapview/PrintDialog.cpp" line="131"/>
        <source>Solutions</source>
        <comment>QCheckbox</comment>
        <translation>Freagraí</translation>
    </message>
    <message>
        <location filename="../../mapview/PrintDialog.cpp" line="134"/>
        <source>Print</source>
        <comment>QPushButton</comment>
        <translation>Priontáil</translation>
    </message>
    <message>
        <source>The worksheet could not be printed.</source>
        <comment>error message</comment>
        <translation>Níorbh fhéidir an bhileog oibre a phriontáil.</translation>
    </message>
    <message>
        <source>The worksheet could not be written to &quot;%1&quot;.</source>
        <comment>error message</comment>
        <translation>Níorbh fhéidir an bhileog oibre a scríobh chuig &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <comment>error message</comment>
        <translation>Níl an fillteán &quot;%1&quot; ann.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a folder.</source>
        <comment>error message</comment>
        <translation>Ní fillteán é &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder.</source>
        <comment>error message</comment>
        <translation>Is fillteán é &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>You have no permission to write &quot;%1&quot;.</source>
        <comment>error message</comment>
        <translation>Níl cead agat scríobh chuig &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>questions</source>
        <comment>file name</comment>
        <translation>ceisteanna</translation>
    </message>
    <message>
        <source>solutions</source>
        <comment>file name</comment>
        <translation>freagraí</translation>
    </message>
</context>
</TS>
