<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ga">
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Style</source>
        <translation>Stíl</translation>
    </message>
    <message>
        <source>Size of Map Buttons</source>
        <translation>Méid na gcnaipí léarscáile</translation>
    </message>
    <message>
        <source>Flash Incorrect Answers</source>
        <translation>Las freagraí míchearta</translation>
    </message>
    <message>
        <source>Use Sound Effects</source>
        <translation>Úsáid maisíochtaí fuaime</translation>
    </message>
    <message>
        <source>Hide any map items not in current level</source>
        <translation>Folaigh míreanna léarscáile nach bhfuil sa leibhéal reatha</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>Caption</comment>
        <translation>Socruithe</translation>
    </message>
</context>
</TS>
