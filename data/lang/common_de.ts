<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>GetNameDialog</name>
    <message>
        <source>New %1</source>
        <comment>eg New &apos;Player&apos;, in Dialog Title</comment>
        <translation>%1 anlegen</translation>
    </message>
    <message>
        <source>Enter %1 Name</source>
        <comment>eg Enter &apos;Player&apos; Name</comment>
        <translation>Namen für %1 eingeben</translation>
    </message>
    <message>
        <source>Invalid Name</source>
        <translation>Ungültiger Name</translation>
    </message>
    <message>
        <source>Please enter a non-empty name</source>
        <translation>Bitte geben Sie einen nicht leeren Namen ein</translation>
    </message>
    <message>
        <source>%1 with this name already exists</source>
        <comment>eg &apos;Player&apos;</comment>
        <translation>Ein %1 mit diesem Namen existiert bereits</translation>
    </message>
    <message>
        <source>Name already exists</source>
        <translation>Name existiert bereits</translation>
    </message>
    <message>
        <source>are you sure you want to replace it?</source>
        <translation>wirklich ersetzen?</translation>
    </message>
    <message>
        <source>please enter a new/unique name</source>
        <translation>bitte geben Sie einen neuen, eindeutigen Namen ein</translation>
    </message>
</context>
<context>
    <name>QPushButton</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
</TS>
